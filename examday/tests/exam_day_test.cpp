/*
 * Google Test cases that drive an ExamDay through startCurrent, skipCurrent, elapse and the record
 * calls, using hand-built trainer results, and then check states, summaries and detail lines. The
 * helpers build a dictation result with a chosen number of missing words, a translation with two
 * terms, and a practical draw of four tasks and two skills. runAllPassed completes all four parts
 * in order. A last case checks the HTML protocol for titles, the verdict, the notice and escaping.
 */
#include "examday/exam_day.h"
#include "examday/protocol.h"

#include <gtest/gtest.h>

namespace tessaro::examday {
namespace {

// Builds a result for 60 words with 3 allowed errors. Each error is a Missing "vessel" entry, so
// the details get one "fehlt: vessel" line per error. strictErrors is not set here, and the
// summaries expect it to read 0.
radiotexts::DictationResult dictation(bool passed, std::size_t errors)
{
    radiotexts::DictationResult result;
    result.words = 60;
    result.errors = errors;
    result.allowedErrors = 3;
    result.passed = passed;
    for (std::size_t i = 0; i < errors; ++i)
        result.comparison.push_back({radiotexts::WordStatus::Missing, "vessel", "", false, 0, 0, 0, 0});
    return result;
}

// Two terms; the second counts as found only when passed is true, so a failing translation reports
// "1 von 2". Figures are always complete.
radiotexts::TranslationResult translation(bool passed)
{
    radiotexts::TranslationResult result;
    result.terms = {{"Feuer", true, {}}, {"Maschinenraum", passed, {}}};
    result.figures = true;
    result.passed = passed;
    return result;
}

// The item names slot1 to slot4, silence and group-call are what PracticalAttempts entries are
// matched against.
PracticalExam practicalExam()
{
    PracticalExam exam;
    exam.tasks = {{"slot1", 'a', 3, std::nullopt, ""}, {"slot2", 'b', std::nullopt, "mayday-relay-01", ""},
                  {"slot3", 'a', std::nullopt, "seelonce-feenee-01", ""}, {"slot4", 'b', 42, "securite-01", ""}};
    exam.skills = {{"silence", 0, std::nullopt, "seelonce-01", ""}, {"group-call", 0, 72, std::nullopt, ""}};
    return exam;
}

// ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on. The
// practical gets no attempts, yet it passes because the state follows the verdict alone.
void runAllPassed(ExamDay& day)
{
    ASSERT_TRUE(day.startCurrent());
    ASSERT_TRUE(day.recordTheory(TheoryOutcome{"SRC 7", true, ""}));
    ASSERT_TRUE(day.startCurrent());
    ASSERT_TRUE(day.recordDictation(dictation(true, 1)));
    ASSERT_TRUE(day.startCurrent());
    ASSERT_TRUE(day.recordTranslation(translation(true), false));
    ASSERT_TRUE(day.startCurrent());
    ASSERT_TRUE(day.recordPractical(practicalExam(), {}, {true, {}}));
}

// dictation(true, 1) gives 1 error in 60 words with 0 strict and 3 allowed, which is the summary
// expected below.
TEST(ExamDay, PartsRunInTheOrderOfTheExamAndTheDayPassesWhenEveryPartPasses)
{
    ExamDay day("Fire in the engine room");
    EXPECT_EQ(day.current(), Part::Theory);
    runAllPassed(day);
    EXPECT_TRUE(day.isFinished());
    EXPECT_TRUE(day.passed());
    EXPECT_EQ(day.result(Part::Dictation).summary,
              "1 Fehler bei 60 Wörtern, davon 0 in Namen, Zahlen oder Positionen; höchstens 3 andere Fehler erlaubt");
    EXPECT_EQ(day.result(Part::Dictation).details, std::vector<std::string>{"fehlt: vessel"});
}

// The sequence checks both gates: before its start the theory refuses a result, and a running part
// does not start again. The dictation refuses a result while the theory is current. After a failed
// dictation is recorded, the corrected second result is dropped.
TEST(ExamDay, AResultCountsOnlyForThePartThatRunsAndOnlyTheFirstTime)
{
    ExamDay day("t");
    EXPECT_FALSE(day.recordTheory(TheoryOutcome{"SRC 1", true, ""})) << "theory not started";
    ASSERT_TRUE(day.startCurrent());
    EXPECT_FALSE(day.startCurrent()) << "a running part does not start again";
    EXPECT_FALSE(day.recordDictation(dictation(true, 0))) << "the dictation has not begun";
    ASSERT_TRUE(day.recordTheory(std::nullopt));
    EXPECT_EQ(day.result(Part::Theory).state, PartState::Failed);
    EXPECT_EQ(day.result(Part::Theory).summary, "kein Fragebogen ausgewertet");

    ASSERT_TRUE(day.startCurrent());
    ASSERT_TRUE(day.recordDictation(dictation(false, 9)));
    EXPECT_FALSE(day.recordDictation(dictation(true, 0))) << "a corrected second check changes nothing";
    EXPECT_EQ(day.result(Part::Dictation).state, PartState::Failed);
}

// The theory is started and then skipped. The full time passed to elapse before the dictation runs
// is ignored. Once the dictation runs, 899999 ms leave 1 ms; one more fails it, a late result is
// refused, and current() moves on to the translation.
TEST(ExamDay, TheDictationTimeRunsOutAndALateResultIsRefused)
{
    ExamDay day("t");
    day.startCurrent();
    day.skipCurrent();
    day.elapse(ExamDay::kDictationMilliseconds);
    EXPECT_EQ(day.dictationRemainingMilliseconds(), ExamDay::kDictationMilliseconds) << "the clock waits for its part";
    ASSERT_TRUE(day.startCurrent());
    day.elapse(ExamDay::kDictationMilliseconds - 1);
    EXPECT_EQ(day.result(Part::Dictation).state, PartState::Running);
    EXPECT_EQ(day.dictationRemainingMilliseconds(), 1);
    day.elapse(1);
    EXPECT_EQ(day.result(Part::Dictation).state, PartState::Failed);
    EXPECT_EQ(day.result(Part::Dictation).summary, "Zeit abgelaufen, kein Diktat abgegeben");
    EXPECT_FALSE(day.recordDictation(dictation(true, 0)));
    EXPECT_EQ(day.current(), Part::Translation);
}

// The theory passes and the translation and practical are recorded as passing, but the skipped
// dictation alone fails the day. timeUp true adds the last detail line and leaves the state
// untouched.
TEST(ExamDay, ASkippedPartFailsTheDay)
{
    ExamDay skipped("t");
    skipped.startCurrent();
    skipped.recordTheory(TheoryOutcome{"SRC 7", true, ""});
    ASSERT_TRUE(skipped.skipCurrent());
    EXPECT_EQ(skipped.result(Part::Dictation).state, PartState::Skipped);
    skipped.startCurrent();
    skipped.recordTranslation(translation(true), true);
    skipped.startCurrent();
    skipped.recordPractical(practicalExam(), {}, {true, {}});
    EXPECT_TRUE(skipped.isFinished());
    EXPECT_FALSE(skipped.passed());
    EXPECT_EQ(skipped.result(Part::Translation).details.back(), "abgegeben nach Ablauf der 15 Minuten");
}

// The first three parts are skipped so that the practical is current. Attempts cover slot3 twice
// failed and leave out group-call, which gives "nicht bestanden (2 Versuche)" and "nicht
// bearbeitet". The verdict's reason comes last, and the summary counts 3 of 4 tasks and 1 of 2
// skills. The state is Failed because the verdict says so.
TEST(ExamDay, ThePracticalPartListsEveryDrawnItemWithItsAttemptsAndTheReasons)
{
    ExamDay day("t");
    for (int i = 0; i < 3; ++i) {
        day.startCurrent();
        day.skipCurrent();
    }
    day.startCurrent();
    const std::vector<PracticalAttempts> attempts = {
        {"slot1", {true}}, {"slot2", {false, true}}, {"slot3", {false, false}}, {"slot4", {true}}, {"silence", {true}}};
    ASSERT_TRUE(day.recordPractical(practicalExam(), attempts, {false, {"Pflichtaufgabe 3: zweimal nicht bestanden"}}));
    const std::vector<std::string> expected = {
        "Pflichtaufgabe 1: DSC-Notalarm: bestanden im 1. Versuch",
        "Pflichtaufgabe 2: Weitergabe einer Notmeldung (MAYDAY RELAY): bestanden im 2. Versuch",
        "Pflichtaufgabe 3: Ende des Notverkehrs: nicht bestanden (2 Versuche)",
        "Pflichtaufgabe 4: Sicherheitsanruf und Sicherheitsmeldung: bestanden im 1. Versuch",
        "Funkstille gebieten: bestanden im 1. Versuch",
        "Gruppenruf: nicht bearbeitet",
        "Pflichtaufgabe 3: zweimal nicht bestanden"};
    EXPECT_EQ(day.result(Part::Practical).details, expected);
    EXPECT_EQ(day.result(Part::Practical).summary, "3 von 4 Pflichtaufgaben und 1 von 2 weiteren Fertigkeiten bestanden");
    EXPECT_EQ(day.result(Part::Practical).state, PartState::Failed);
}

// The title's <, > and & must appear escaped. A fresh day that has not started yields the
// unfinished verdict.
TEST(Protocol, NamesEveryPartTheVerdictAndTheNoticeAndEscapesWhatItQuotes)
{
    ExamDay day("Fire <aft> & smoke");
    runAllPassed(day);
    const std::string html = protocolHtml(day, "14.12.2026, 10:30");
    for (const Part part : kParts)
        EXPECT_NE(html.find(std::string(partTitle(part))), std::string::npos) << partTitle(part);
    EXPECT_NE(html.find("Gesamtergebnis: bestanden"), std::string::npos);
    EXPECT_NE(html.find("Fire &lt;aft&gt; &amp; smoke"), std::string::npos);
    EXPECT_NE(html.find(std::string(rulesNotice())), std::string::npos);

    ExamDay open("t");
    EXPECT_NE(protocolHtml(open, "").find("Gesamtergebnis: noch nicht abgeschlossen"), std::string::npos);
}

} // namespace
} // namespace tessaro::examday
