/*
 * Tracks the four exam parts in kParts order, each with one PartResult in a fixed array indexed by
 * the part's position. current() is the first part still Waiting or Running, so the parts go
 * strictly in order. startCurrent moves that part to Running. The record functions, and elapse for
 * a timed-out dictation, write its final result through finish, which takes a result only while
 * the part runs. skipCurrent overwrites the current result directly, and passed() needs all four
 * parts Passed.
 */
#include "exam_day.h"

#include "exam/practical_items.h"

#include <algorithm>
#include <cstddef>

namespace tessaro::examday {

namespace {

// Position of the part in kParts, which is also its index into m_results; Translation gives 2.
std::size_t indexOf(Part part)
{
    return static_cast<std::size_t>(std::find(kParts.begin(), kParts.end(), part) - kParts.begin());
}

// Builds one protocol line for a word that did not match; Right yields an empty line, but
// recordDictation never passes Right words. A Spelling word found as "vesel" for "vessel" gives
// "Schreibfehler: vesel statt vessel", and strict words get the suffix appended.
std::string errorLine(const radiotexts::ComparedWord& word)
{
    using radiotexts::WordStatus;
    std::string line;
    switch (word.status) {
    case WordStatus::Missing: line = "fehlt: " + word.expected; break;
    case WordStatus::Extra: line = "zu viel: " + word.found; break;
    case WordStatus::Spelling: line = "Schreibfehler: " + word.found + " statt " + word.expected; break;
    case WordStatus::Wrong: line = "falsch: " + word.found + " statt " + word.expected; break;
    case WordStatus::Right: break;
    }
    if (word.strict)
        line += " (strenger Fehler: Name, Zahl oder Position)";
    return line;
}

// Prefers the title of the task kind whose item and variant both match, so two variants of one
// item can carry different titles; without a match it falls back to the item's general title.
std::string itemTitle(const PracticalItem& item)
{
    for (const auto& kind : practicalTaskKinds())
        if (kind.item == item.item && kind.variant == item.variant)
            return std::string(kind.title);
    return practicalItemTitle(item.item);
}

// An empty list means the item was never tried. Otherwise the first true entry gives the attempt
// number: {false, true} yields "bestanden im 2. Versuch", and {false, false} yields "nicht
// bestanden (2 Versuche)". A single failed try uses the singular wording.
std::string attemptsText(const std::vector<bool>& attempts)
{
    if (attempts.empty())
        return "nicht bearbeitet";
    const auto right = std::find(attempts.begin(), attempts.end(), true);
    if (right != attempts.end())
        return "bestanden im " + std::to_string(right - attempts.begin() + 1) + ". Versuch";
    return attempts.size() == 1 ? "nicht bestanden (1 Versuch)"
                                : "nicht bestanden (" + std::to_string(attempts.size()) + " Versuche)";
}

} // namespace

ExamDay::ExamDay(std::string textTitle) : m_textTitle(std::move(textTitle)) {}

// Passed, Failed and Skipped parts are done and are passed over. Only the current part can be
// started, so at most one part is Running at a time.
std::optional<Part> ExamDay::current() const
{
    for (const Part part : kParts) {
        const PartState state = result(part).state;
        if (state == PartState::Waiting || state == PartState::Running)
            return part;
    }
    return std::nullopt;
}

const PartResult& ExamDay::result(Part part) const { return m_results[indexOf(part)]; }

PartResult& ExamDay::mutableResult(Part part) { return m_results[indexOf(part)]; }

bool ExamDay::isRunning(Part part) const { return result(part).state == PartState::Running; }

// Refuses when every part is done or the current part already runs, so each part starts only once.
bool ExamDay::startCurrent()
{
    const auto part = current();
    if (!part || isRunning(*part))
        return false;
    mutableResult(*part).state = PartState::Running;
    return true;
}

// Bypasses finish, so a Waiting or a Running part can be skipped. Skipped ends the part for
// current() and fails it for passed().
bool ExamDay::skipCurrent()
{
    const auto part = current();
    if (!part)
        return false;
    mutableResult(*part) = {PartState::Skipped, "ausgelassen: zählt als nicht bestanden", {}};
    return true;
}

// Counts only while the dictation runs, and ignores zero or negative steps. The sum is capped at
// kDictationMilliseconds (900000), so the remaining time never goes below zero. With 899999
// already elapsed, a step of 1 reaches the cap and fails the part; any later recordDictation is
// then refused because the part no longer runs.
void ExamDay::elapse(long milliseconds)
{
    if (!isRunning(Part::Dictation) || milliseconds <= 0)
        return;
    m_dictationElapsed = std::min(kDictationMilliseconds, m_dictationElapsed + milliseconds);
    if (m_dictationElapsed >= kDictationMilliseconds)
        finish(Part::Dictation, {PartState::Failed, "Zeit abgelaufen, kein Diktat abgegeben", {}});
}

// Stays at the full 900000 until the dictation runs, because elapse counts nothing before that.
long ExamDay::dictationRemainingMilliseconds() const { return kDictationMilliseconds - m_dictationElapsed; }

// The single gate for results: a part that is not Running keeps its result. This is why a second
// check of the same part, or a result that arrives after a timeout, changes nothing.
bool ExamDay::finish(Part part, PartResult result)
{
    if (!isRunning(part))
        return false;
    mutableResult(part) = std::move(result);
    return true;
}

// Without an outcome the theory fails with a fixed summary. Otherwise the state follows
// outcome->passed, and a non-empty wrong text becomes the only detail line.
bool ExamDay::recordTheory(const std::optional<TheoryOutcome>& outcome)
{
    if (!outcome)
        return finish(Part::Theory, {PartState::Failed, "kein Fragebogen ausgewertet", {}});
    PartResult part{outcome->passed ? PartState::Passed : PartState::Failed,
                    "Fragebogen " + outcome->sheet + ": " + (outcome->passed ? "bestanden" : "nicht bestanden"), {}};
    if (!outcome->wrong.empty())
        part.details.push_back(outcome->wrong);
    return finish(Part::Theory, std::move(part));
}

// A non-empty problem takes precedence: it fails the part with the problem as summary, and no word
// lines are added. Otherwise the state follows result.passed, and every non-Right word adds one
// line.
bool ExamDay::recordDictation(const radiotexts::DictationResult& result)
{
    if (!result.problem.empty())
        return finish(Part::Dictation, {PartState::Failed, result.problem, {}});
    PartResult part{result.passed ? PartState::Passed : PartState::Failed,
                    std::to_string(result.errors) + " Fehler bei " + std::to_string(result.words) + " Wörtern, davon "
                        + std::to_string(result.strictErrors) + " in Namen, Zahlen oder Positionen; höchstens "
                        + std::to_string(result.allowedErrors) + " andere Fehler erlaubt",
                    {}};
    for (const auto& word : result.comparison)
        if (word.status != radiotexts::WordStatus::Right)
            part.details.push_back(errorLine(word));
    return finish(Part::Dictation, std::move(part));
}

// The state comes from result.passed alone; found and figures only shape the text. With terms
// {Feuer found, Maschinenraum not found}, the summary says "1 von 2". timeUp adds a final detail
// line but does not change the state.
bool ExamDay::recordTranslation(const radiotexts::TranslationResult& result, bool timeUp)
{
    const auto found = std::count_if(result.terms.begin(), result.terms.end(), [](const auto& t) { return t.found; });
    PartResult part{result.passed ? PartState::Passed : PartState::Failed,
                    std::to_string(found) + " von " + std::to_string(result.terms.size())
                        + " Fachbegriffen übersetzt, Zahlen und Namen "
                        + (result.figures ? "vollständig" : "unvollständig"),
                    {}};
    for (const auto& term : result.terms)
        if (!term.found)
            part.details.push_back("Fachbegriff fehlt: " + term.term);
    for (const auto& figure : result.missingFigures)
        part.details.push_back("fehlt oder verändert: " + figure);
    if (timeUp)
        part.details.push_back("abgegeben nach Ablauf der 15 Minuten");
    return finish(Part::Translation, std::move(part));
}

// The state follows verdict.passed, whatever the attempt counts say. Items are matched to attempts
// by name, and the first entry with that name wins. Items without an entry count as not passed and
// are reported as "nicht bearbeitet".
bool ExamDay::recordPractical(const PracticalExam& exam, const std::vector<PracticalAttempts>& attempts,
                              const PracticalVerdict& verdict)
{
    auto attemptsOf = [&](const std::string& item) {
        for (const auto& entry : attempts)
            if (entry.item == item)
                return entry.attempts;
        return std::vector<bool>{};
    };
    // An item counts as passed when any of its attempts is true.
    auto passedOf = [&](const std::vector<PracticalItem>& items) {
        return std::count_if(items.begin(), items.end(), [&](const PracticalItem& item) {
            const auto tries = attemptsOf(item.item);
            return std::find(tries.begin(), tries.end(), true) != tries.end();
        });
    };
    PartResult part{verdict.passed ? PartState::Passed : PartState::Failed,
                    std::to_string(passedOf(exam.tasks)) + " von " + std::to_string(exam.tasks.size())
                        + " Pflichtaufgaben und " + std::to_string(passedOf(exam.skills)) + " von "
                        + std::to_string(exam.skills.size()) + " weiteren Fertigkeiten bestanden",
                    {}};
    // The detail order is fixed: tasks first, then skills, then the verdict's reasons at the end.
    for (const auto* items : {&exam.tasks, &exam.skills})
        for (const auto& item : *items)
            part.details.push_back(itemTitle(item) + ": " + attemptsText(attemptsOf(item.item)));
    part.details.insert(part.details.end(), verdict.reasons.begin(), verdict.reasons.end());
    return finish(Part::Practical, std::move(part));
}

// A part still Waiting or Running also makes this false, so a day that has not finished never
// counts as passed.
bool ExamDay::passed() const
{
    return std::all_of(m_results.begin(), m_results.end(), [](const auto& r) { return r.state == PartState::Passed; });
}

// The empty string after the switch is returned only for a value outside the enum.
std::string_view partTitle(Part part)
{
    switch (part) {
    case Part::Theory: return "Theorie (Fragebogen)";
    case Part::Dictation: return "Diktat";
    case Part::Translation: return "Übersetzung";
    case Part::Practical: return "Praktische Prüfung";
    }
    return "";
}

// The empty string after the switch is returned only for a value outside the enum, as in
// partTitle.
std::string_view stateText(PartState state)
{
    switch (state) {
    case PartState::Waiting: return "wartet";
    case PartState::Running: return "läuft";
    case PartState::Passed: return "bestanden";
    case PartState::Failed: return "nicht bestanden";
    case PartState::Skipped: return "ausgelassen";
    }
    return "";
}

} // namespace tessaro::examday
