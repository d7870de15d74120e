#pragma once
#include "exam/practical_draw.h"
#include "exam/practical_result.h"
#include "radiotexts/dictation_check.h"
#include "radiotexts/translation_check.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The exam day: the parts of the exam in the order they are held, what each part gave, and
/// the verdict. The window shows it, opens the trainer a part needs and feeds back its result.
namespace tessaro::examday {

enum class Part { Theory, Dictation, Translation, Practical };
inline constexpr std::array<Part, 4> kParts = {Part::Theory, Part::Dictation, Part::Translation, Part::Practical};

enum class PartState { Waiting, Running, Passed, Failed, Skipped };

/// What one part gave, in German for the window and the protocol.
struct PartResult {
    PartState state = PartState::Waiting;
    std::string summary;               ///< one line: "3 Fehler, höchstens 5 erlaubt"
    std::vector<std::string> details;  ///< further lines for the protocol
};

/// The evaluated question sheet as the question module recorded it.
struct TheoryOutcome {
    std::string sheet;   ///< the sheet as the module names it
    bool passed = false;
    std::string wrong;   ///< "3 Fragen falsch", empty when none was wrong
};

class ExamDay {
public:
    /// The dictation's time; the translation keeps its own clock in the radio text trainer.
    static constexpr long kDictationMilliseconds = 15L * 60 * 1000;

    /// `textTitle` names the radio text of the dictation and the translation.
    explicit ExamDay(std::string textTitle);

    const std::string& textTitle() const { return m_textTitle; }
    /// The part that runs or comes next; nullopt once every part has its result.
    std::optional<Part> current() const;
    bool isFinished() const { return !current(); }
    const PartResult& result(Part part) const;

    /// Starts the current part (a part runs once).
    bool startCurrent();
    /// Gives up the current part (running or not): it counts as not passed.
    bool skipCurrent();

    /// Time passing while the dictation runs; when its time is up without a result, the
    /// dictation counts as not handed in.
    void elapse(long milliseconds);
    long dictationRemainingMilliseconds() const;

    /// The results of the parts. Each is taken only while its part runs, and only the first
    /// one: a second check of the same dictation changes nothing. False when not taken.
    bool recordTheory(const std::optional<TheoryOutcome>& outcome);
    bool recordDictation(const radiotexts::DictationResult& result);
    bool recordTranslation(const radiotexts::TranslationResult& result, bool timeUp);
    bool recordPractical(const PracticalExam& exam, const std::vector<PracticalAttempts>& attempts,
                         const PracticalVerdict& verdict);

    /// Every part passed.
    bool passed() const;

private:
    PartResult& mutableResult(Part part);
    bool isRunning(Part part) const;
    bool finish(Part part, PartResult result);

    std::string m_textTitle;
    std::array<PartResult, kParts.size()> m_results;
    long m_dictationElapsed = 0;
};

/// "Theorie (Fragebogen)", "Diktat", "Übersetzung", "Praktische Prüfung".
std::string_view partTitle(Part part);
/// "wartet", "läuft", "bestanden", "nicht bestanden", "ausgelassen".
std::string_view stateText(PartState state);

} // namespace tessaro::examday
