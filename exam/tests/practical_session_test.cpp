// The run of one practical exam: attempts, refusals, the current item and the verdict.
#include "exam/practical_session.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

PracticalExam exam()
{
    PracticalExam e;
    for (const char* slot : {"slot1", "slot2", "slot3", "slot4"})
        e.tasks.push_back({slot, 'a', std::nullopt, std::nullopt, ""});
    for (const char* skill : {"silence", "polling", "group-call"})
        e.skills.push_back({skill, 0, std::nullopt, std::nullopt, ""});
    return e;
}

AttemptCheck outcome(bool passed)
{
    AttemptCheck check;
    check.parts.push_back({"DSC-Teil", passed, {passed ? "Ruftyp: richtig" : "Ruftyp: erwartet 1, gesendet nichts"},
                           std::nullopt});
    return check;
}

// Plays a script of "item index: + or -" attempts ("0+ 1-1+ ...") and returns the attempts accepted.
std::string play(PracticalSession& session, const std::string& script)
{
    std::string accepted;
    for (std::size_t i = 0; i + 1 < script.size(); i += 2) {
        if (script[i] == ' ') {
            --i;
            continue;
        }
        session.setCurrent(static_cast<std::size_t>(script[i] - '0'));
        accepted += session.recordAttempt(outcome(script[i + 1] == '+')) ? 'y' : 'n';
    }
    return accepted;
}

TEST(PracticalSession, AttemptsAndVerdictTable)
{
    struct Case {
        std::string script;
        std::string accepted;
        bool finished;
        bool passed;
        std::string firstReason;
    };
    const std::vector<Case> cases = {
        {"0+1+2+3+4+5+6+", "yyyyyyy", true, true, ""},
        {"0-0+1+2+3+4+5-5-6+", "yyyyyyyyy", true, true, ""},
        {"0-0-0+", "yyn", false, false, "Pflichtaufgabe 1: zweimal nicht bestanden"},
        {"0+0+", "yn", false, false, "Pflichtaufgabe 2: nicht abgelegt"},
        {"0+1+2+3+4-4-5-5-6+", "yyyyyyyyy", true, false, "Weitere Fertigkeiten: 1 bestanden, mindestens 2 sind nötig"},
        {"0+1+2+3-", "yyyy", false, false, "Pflichtaufgabe 4: nicht bestanden, der zweite Versuch fehlt"},
    };
    for (const Case& c : cases) {
        PracticalSession session(exam());
        EXPECT_EQ(play(session, c.script), c.accepted) << c.script;
        EXPECT_EQ(session.isFinished(), c.finished) << c.script;
        const PracticalVerdict verdict = session.verdict();
        EXPECT_EQ(verdict.passed, c.passed) << c.script;
        EXPECT_EQ(verdict.reasons.empty() ? std::string() : verdict.reasons.front(), c.firstReason) << c.script;
        for (const auto& item : session.attempts())
            EXPECT_LE(item.attempts.size(), 2u) << c.script << " " << item.item;
    }
}

TEST(PracticalSession, ItemsRunInOrderAndADoneItemTakesNoMoreAttempts)
{
    PracticalSession session(exam());
    ASSERT_EQ(session.itemCount(), 7u);
    EXPECT_EQ(session.item(0).item, "slot1");
    EXPECT_EQ(session.item(4).item, "silence");
    EXPECT_EQ(session.current(), 0u);

    // A failed first attempt keeps the item; its lines say what was wrong.
    EXPECT_TRUE(session.recordAttempt(outcome(false)));
    EXPECT_EQ(session.current(), 0u);
    EXPECT_EQ(session.state(0), PracticalItemState::Open);
    EXPECT_EQ(session.lastResultLines(0),
              (std::vector<std::string>{"DSC-Teil: nicht bestanden", "  Ruftyp: erwartet 1, gesendet nichts"}));
    // The second failed attempt locks it; it stays shown with its result.
    EXPECT_TRUE(session.recordAttempt(outcome(false)));
    EXPECT_EQ(session.state(0), PracticalItemState::Failed);
    EXPECT_EQ(session.current(), 0u);
    EXPECT_FALSE(session.canAttempt(0));
    EXPECT_FALSE(session.recordAttempt(outcome(true)));
    EXPECT_EQ(session.attemptsUsed(0), 2);

    // A passed item is done at once.
    session.setCurrent(6);
    EXPECT_TRUE(session.recordAttempt(outcome(true)));
    EXPECT_EQ(session.state(6), PracticalItemState::Passed);
    EXPECT_FALSE(session.recordAttempt(outcome(true)));
    EXPECT_EQ(session.attemptsUsed(6), 1);
    session.setCurrent(99);
    EXPECT_EQ(session.current(), 6u);
}

TEST(PracticalSession, WhatCouldNotBeCheckedAndAnEndedExamTakeNoAttempt)
{
    PracticalSession session(exam());
    AttemptCheck unchecked;
    unchecked.notChecked = "Schreiben Sie zuerst Ihre Funkmeldung so, wie Sie sie sprechen würden.";
    EXPECT_FALSE(session.recordAttempt(unchecked));
    EXPECT_EQ(session.attemptsUsed(0), 0);
    EXPECT_EQ(session.lastCheck(0), nullptr);

    EXPECT_TRUE(session.recordAttempt(outcome(true)));
    EXPECT_FALSE(session.isFinished());
    session.end();
    EXPECT_TRUE(session.isFinished());
    EXPECT_TRUE(session.wasEndedEarly());
    EXPECT_FALSE(session.recordAttempt(outcome(true)));
    EXPECT_FALSE(session.verdict().passed);
    EXPECT_EQ(session.verdict().reasons.front(), "Pflichtaufgabe 2: nicht abgelegt");
}

} // namespace
} // namespace tessaro
