#pragma once
#include "radiotexts/dictation_check.h"
#include "radiotexts/radio_text_file.h"
#include "radiotexts/translation_check.h"

#include <optional>
#include <string>
#include <vector>

/// One text in the trainer "Funktexte": what may be read aloud, the translation's time in the
/// exam mode, and the results of both checks. The window shows it and feeds it the time.
namespace tessaro::radiotexts {

class TrainerSession {
public:
    static constexpr int kExamReadings = 2;
    static constexpr long kTranslationMilliseconds = 15L * 60 * 1000;

    /// `withDictation` false: an English text is only translated (its dictation was left out).
    TrainerSession(RadioText text, bool examMode, bool withDictation = true);

    const RadioText& text() const { return m_text; }
    bool isExamMode() const { return m_examMode; }
    /// Only English texts are dictated.
    bool hasDictation() const { return m_withDictation && m_text.direction == Direction::EnglishToGerman; }

    /// The sentences as the trainer reads them aloud (see dictationSentences()); none for German texts.
    const std::vector<std::string>& spokenSentences() const { return m_sentences; }
    /// Whether the whole text may be read (again): in the exam mode twice only.
    bool canReadWhole() const;
    /// Single sentences are for practice only.
    bool canReadSentence() const { return !m_examMode; }
    /// Counts a reading of the whole text; false when none is left.
    bool startWholeReading();
    int readingsLeft() const { return m_examMode ? kExamReadings - m_readings : -1; }

    DictationResult checkDictation(std::string_view answer);
    const std::optional<DictationResult>& dictationResult() const { return m_dictation; }

    /// The translation clock of the exam mode: starts once, runs down with the time fed to it.
    void startTranslationClock();
    bool isTranslationClockRunning() const { return m_clockStarted && !isTimeUp(); }
    void elapse(long milliseconds);
    long remainingMilliseconds() const;
    bool isTimeUp() const { return m_examMode && m_clockStarted && m_elapsed >= kTranslationMilliseconds; }
    /// The answer may be changed: not after the time is up.
    bool canWriteTranslation() const { return !isTimeUp(); }

    TranslationResult checkTranslation(std::string_view answer);
    const std::optional<TranslationResult>& translationResult() const { return m_translation; }

private:
    RadioText m_text;
    bool m_examMode = false;
    bool m_withDictation = true;
    std::vector<std::string> m_sentences;
    int m_readings = 0;
    bool m_clockStarted = false;
    long m_elapsed = 0;
    std::optional<DictationResult> m_dictation;
    std::optional<TranslationResult> m_translation;
};

/// "mm:ss" of a remaining time, rounded up to whole seconds.
std::string clockText(long milliseconds);

} // namespace tessaro::radiotexts
