// Received distress alerts as a trainee handles them: the scenarios, the list of stored
// alerts, the detail pages, acknowledging, choosing a relay and relaying on both devices.
#include "controller/modules.h"
#include "controller/screen_file.h"
#include "calls/protocol.h"
#include "scenarios/scenarios.h"
#include "sim_fixture.h"

#include <fstream>
#include <iterator>

using namespace tessaro;
using tessaro::testing::SimFixture;

namespace {

const std::string kShipped = TESSARO_SHIPPED_SETTINGS;

class ReceivedAlert : public SimFixture {
protected:
    /// Starts with the installed settings file's stored alerts behind the device choice.
    void begin(bool device3817R, const std::string& extraIni = "")
    {
        std::ifstream in(kShipped, std::ios::binary);
        std::string shipped{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        shipped.erase(0, shipped.find("[SimNot]"));
        start(device3817R, extraIni + shipped);
    }
    static std::string shown(std::string_view name)
    {
        const auto lines = readScreen(TESSARO_SHIPPED_SCREENS, name);
        return lines ? (*lines)[0] + "|" + (*lines)[1] : "";
    }
    void scenario(void (*entry)(Controller&)) { c().runMenuEntry(entry); }
    void wait(int ms) { sim->wait(ms); }
    bool enabled(Key k) { return c().isKeyEnabled(k); }
};

TEST_F(ReceivedAlert, DistressAlertScenarioArrivesWithAlarmAndBlinking)
{
    for (bool radio : {false, true}) {
        SCOPED_TRACE(radio ? "3817 R" : "3817");
        begin(radio);
        scenario(StartDistressAlertScenario);
        EXPECT_EQ(screen(), "D00: 211234560; CH16; S| distress undesignate");
        EXPECT_EQ(c().panel.requestedGuide, 6);
        EXPECT_EQ(c().display.ChannelText(), radio ? "70" : "16");
        EXPECT_TRUE(c().timers.isEnabled(TimerId::AlarmBlink));
        EXPECT_FALSE(c().timers.isEnabled(TimerId::Clock));
        EXPECT_EQ(ini("NotDetail", "tim0"), "13 dec 2026  10:00:00");
        EXPECT_EQ(ini("SimNot", "time"), "13 dec 2026  10:00:00");
        EXPECT_EQ(ini("NotDetail", "pos0"), "57:35N 007:50E  10:00");
        EXPECT_FALSE(enabled(Key::Ent));
        EXPECT_TRUE(enabled(Key::Next));
        wait(1000);
        const Colour first = c().display.MainDisplay.text;
        wait(1000);
        EXPECT_NE(c().display.MainDisplay.text, first) << "the display blinks with the alarm";

        // Ent while the alarm still blinks shows the alert again and nothing else.
        keys("NEXT");
        EXPECT_EQ(screen(), "     call received| 13 dec 2026  10:00:00");
        keys("ENT");
        EXPECT_EQ(screen(), "D00: 211234560; CH16; S| distress undesignate");
        EXPECT_EQ(c().state.StepCode, 0);

        keys("CLR");
        EXPECT_FALSE(c().timers.isEnabled(TimerId::AlarmBlink));
        EXPECT_EQ(screen(), "D00: 211234560; CH16; S| show: ENT  ackn: CALL");
        EXPECT_EQ(c().state.StepCode, 71);
    }
}

TEST_F(ReceivedAlert, DetailPagesCycleAndRestartAfterClr)
{
    begin(false);
    scenario(StartDistressAlertScenario);
    keys("CLR ENT");
    const char* pages[] = {
        "     call received| 13 dec 2026  10:00:00",
        "    ship in distress|        211234560",
        "   nature of distress|      undesignated",
        "   distress position| 57:35N 007:50E  10:00",
        "  communication type|  phone      simplex",
        "      typ of call|     distress call",
        "     call received| 13 dec 2026  10:00:00",
    };
    for (const char* page : pages) {
        keys("NEXT");
        EXPECT_EQ(screen(), page);
    }
    keys("ENT ENT NEXT");
    EXPECT_EQ(screen(), pages[0]) << "back on the alert, the pages start again";
}

TEST_F(ReceivedAlert, TheExamsAlertComesFromItsStationWithoutAGuide)
{
    begin(false);
    const int guides = c().panel.guideRequests;
    c().runMenuEntry([](Controller& ctl) { StartExamDistressAlert(ctl, "211345670"); });
    EXPECT_EQ(screen(), "D00: 211345670; CH16; S| distress undesignate");
    EXPECT_EQ(c().panel.guideRequests, guides) << "no guide helps in an exam";
    keys("NEXT NEXT");
    EXPECT_EQ(screen(), "    ship in distress|        211345670");
    keys("NEXT");
    EXPECT_EQ(screen(), "   nature of distress|      undesignated");
    keys("CLR");
    EXPECT_EQ(screen(), "D00: 211345670; CH16; S| show: ENT  ackn: CALL");

    // The guides' scenarios afterwards show their own alerts again.
    c().runMenuEntry([](Controller& ctl) { StartExamDistressAlert(ctl, "211345670"); });
    scenario(StartRelayScenario);
    keys("ENT NEXT NEXT");
    EXPECT_EQ(screen(), "    ship in distress|        211234560");
    scenario(StartDistressAlertScenario);
    keys("CLR");
    EXPECT_EQ(screen(), "D00: 211234560; CH16; S| show: ENT  ackn: CALL");
}

TEST_F(ReceivedAlert, AcknowledgeOnBothDevices)
{
    for (bool radio : {true, false}) {
        SCOPED_TRACE(radio ? "3817 R" : "3817");
        begin(radio);
        scenario(StartDistressAlertScenario);
        keys("CLR CALL");
        EXPECT_EQ(screen(), shown("[MAY1]"));
        keys("CALL");
        EXPECT_EQ(screen(), shown("[MAY2]"));
        keys("4");
        EXPECT_EQ(screen(), shown("[MAY3]"));
        keys("CALL");
        EXPECT_EQ(screen(), shown("[MAY4]"));
        keys("CALL");
        if (radio) {
            EXPECT_EQ(screen(), "      transmitting| distr. ackn. 211234560");
            wait(1500);
            EXPECT_TRUE(modesClearExcept(c().state.modes)) << "standby 1.5 s later";
        } else {
            EXPECT_EQ(screen(), shown("[SOS2]")) << "tune by hand first";
            EXPECT_TRUE(c().timers.isEnabled(TimerId::AlarmBlink));
            keys("ENT");
            EXPECT_EQ(screen(), "      transmitting| distr. ackn. 211234560");
            EXPECT_FALSE(c().timers.isEnabled(TimerId::AlarmBlink));
            wait(1000);
            EXPECT_EQ(screen(), shown("[DRSI8]"));
            keys("ENT");
            EXPECT_TRUE(modesClearExcept(c().state.modes));
        }
    }
}

TEST_F(ReceivedAlert, ChoosingAcknowledgeThenEntSkipsTheFirstQuestion)
{
    begin(true);
    scenario(StartDistressAlertScenario);
    keys("CLR CALL CALL 4 ENT");
    EXPECT_EQ(screen(), "D00: 211234560; CH16; S| show: ENT  ackn: CALL");
    keys("CALL");
    EXPECT_EQ(screen(), shown("[MAY4]")) << "[MAY1] skipped";
    EXPECT_NE(c().state.AuxState, -56) << "without arming the confirmation";
}

TEST_F(ReceivedAlert, StoredAlertListWrapsAndOpensAnEntry)
{
    begin(true);
    keys("7");
    EXPECT_FALSE(c().timers.isEnabled(TimerId::Clock));
    keys("NEXT");
    EXPECT_EQ(screen(), "D01: 211376250; CH16; S|   distress sinking");
    for (int i = 2; i <= 19; ++i)
        keys("NEXT");
    EXPECT_EQ(line(0).substr(0, 4), "D19:");
    keys("NEXT");
    EXPECT_EQ(line(0).substr(0, 4), "D01:") << "after entry 19 comes entry 01";
    for (int i = 2; i <= 5; ++i)
        keys("NEXT");
    keys("ENT");
    EXPECT_EQ(screen(), "D05: 211529830; CH16; S| show: ENT  ackn: CALL");
    EXPECT_EQ(c().state.ReceivedIndex, 5);
    keys("CALL CALL 4 CALL CALL");
    EXPECT_EQ(screen(), "      transmitting| distr. ackn. 211529830");
}

TEST_F(ReceivedAlert, ListTextsAreCentredOnTwentyThreeColumns)
{
    struct Case { std::string zz; std::string line1; };
    const Case cases[] = {
        {std::string(22, 'z'), std::string(22, 'z')},
        {std::string(23, 'z'), std::string(23, 'z')},
        {"sinking", "        sinking"},
        {"", std::string(11, ' ')},
    };
    for (const auto& cs : cases) {
        start(true, "[SimNot]\r\nEZ1=211000001; CH16; S\r\nZZ1=" + cs.zz + "\r\n");
        keys("7 NEXT");
        EXPECT_EQ(line(1), cs.line1) << cs.zz.size();
    }
}

TEST_F(ReceivedAlert, NatureCentringOnTheDetailPage)
{
    struct Case { std::string nature; std::size_t blanks; };
    const Case cases[] = {{"undesignate", 7}, {std::string(23, 'n'), 1}, {std::string(60, 'n'), 1}};
    for (const auto& cs : cases) {
        start(true, "[SimNot]\r\nEZ1=x\r\n[NotDetail]\r\nnat1=" + cs.nature + "\r\n");
        keys("7 NEXT ENT ENT NEXT NEXT NEXT");
        EXPECT_EQ(line(1), (std::string(cs.blanks, ' ') + cs.nature).substr(0, 35)) << cs.nature.size();
    }
}

TEST_F(ReceivedAlert, RelayChoiceAlternatesAcrossAlerts)
{
    begin(true);
    const char* expected[] = {"   distress relay all", "   distress relay sel", "   distress relay all"};
    for (const char* first : expected) {
        scenario(StartRelayScenario);
        EXPECT_EQ(c().panel.requestedGuide, 7);
        keys("CALL CALL 3");
        EXPECT_EQ(screen(), shown("[MAY6]"));
        keys("CALL");
        EXPECT_EQ(screen(), shown("[MAY7]"));
        keys("NEXT");
        EXPECT_EQ(line(1), first) << "the choice goes on from the last alert";
    }
    keys("NEXT");
    EXPECT_EQ(line(1), "   distress relay sel");
    EXPECT_TRUE(c().state.modes.ReceiveModeA);
    keys("NEXT");
    EXPECT_EQ(line(1), "   distress relay all");
    EXPECT_FALSE(c().state.modes.ReceiveModeA);
    EXPECT_TRUE(c().state.modes.ReceiveModeF);
}

TEST_F(ReceivedAlert, RelayToAllShipsOnBothDevices)
{
    for (bool radio : {true, false}) {
        SCOPED_TRACE(radio ? "3817 R" : "3817");
        begin(radio);
        c().state.RelayChoice = 2;
        keys("7 NEXT NEXT ENT");
        keys("CALL CALL 3 CALL NEXT");
        EXPECT_EQ(line(1), "   distress relay all");
        keys("ENT");
        EXPECT_EQ(screen(), shown("[MAY8]"));
        keys("CALL");
        if (radio) {
            EXPECT_EQ(screen(), "      transmitting| relay all   244670918");
            EXPECT_EQ(c().display.ChannelText(), "70");
            wait(1000);
            EXPECT_EQ(line(0), "     DSC on watch");
            EXPECT_EQ(c().display.ChannelText(), "16");
        } else {
            EXPECT_EQ(screen(), shown("[SOS2]"));
            keys("ENT");
            EXPECT_EQ(screen(), shown("[ALLXX]"));
            EXPECT_TRUE(c().panel.animationVisible);
            wait(3000);
            EXPECT_EQ(screen(), shown("[DRSI8]"));
            keys("ENT");
            EXPECT_TRUE(modesClearExcept(c().state.modes));
        }
    }
}

TEST_F(ReceivedAlert, AKeyPressedWhileThe3817RRelaysToAllShipsDoesNotMakeItAskForTuning)
{
    for (const char* between : {"", "NEXT", "CALL", "1", "ENT"}) {
        begin(true);
        c().state.RelayChoice = 2;
        keys("7 NEXT NEXT ENT CALL CALL 3 CALL NEXT ENT CALL");
        EXPECT_EQ(c().state.KeyCode, KeyCodes::None) << between;
        keys(between);
        wait(1500);
        EXPECT_EQ(line(0), "     DSC on watch") << between;
        EXPECT_EQ(c().display.ChannelText(), "16") << between;
        EXPECT_TRUE(c().panel.remoteAckEnabled) << between;
    }
}

TEST_F(ReceivedAlert, RelaySelectiveHandsOverToTheSelectiveCall)
{
    begin(true);
    c().state.RelayChoice = 1;
    scenario(StartRelayScenario);
    keys("CALL CALL 3 CALL NEXT");
    EXPECT_EQ(line(1), "   distress relay sel");
    keys("ENT");
    EXPECT_EQ(screen(), shown("[DRSI13]"));
    EXPECT_TRUE(c().state.modes.CallModeE);
    EXPECT_TRUE(c().state.RelayTarget);
    EXPECT_FALSE(c().state.modes.ReceiveModeA);
    EXPECT_TRUE(enabled(Key::Digit5));
}

TEST_F(ReceivedAlert, MenuEntriesResetAndNameTheirGuides)
{
    struct Case { void (*entry)(Controller&); int guide; };
    const Case cases[] = {{StartObservedDistressScenario, 9}, {StartTelephoneScenario, 13}, {StartRelayAllEntry, 8}};
    begin(true);
    for (const auto& cs : cases) {
        scenario(StartDistressAlertScenario);
        scenario(cs.entry);
        EXPECT_EQ(c().panel.requestedGuide, cs.guide);
        EXPECT_FALSE(c().state.modes.ReceiveModeA);
        EXPECT_FALSE(c().timers.isEnabled(TimerId::AlarmBlink));
    }
    EXPECT_TRUE(c().state.modes.ReceiveModeD) << "relay to all ships opens the list as key 7";
    EXPECT_EQ(c().state.AuxState, 70);
}

TEST_F(ReceivedAlert, HandEditedAlertsShowWhatTheyCan)
{
    start(true, "[SimNot]\r\nEZ1=" + std::string(200, 'e') + "\r\nEZ2=only the head\r\n[NotDetail]\r\n"
                "msi1=" + std::string(90, '9') + "\r\npos1=99:99X 999:99Y  99:99\r\nnat1=" + std::string(200, 'n')
                + "\r\ntim1=\r\nmsi25=211000000\r\nmsi-1=211000001\r\n[After]\r\nkeep=1\r\n");
    const auto checkLines = [&](const char* where) {
        for (int i = 0; i < 2; ++i)
            ASSERT_LE(line(i).size(), DisplayModel::kBufferLength) << where;
    };
    keys("7 NEXT");
    checkLines("list entry 1");
    EXPECT_EQ(line(0), ("D01: " + std::string(200, 'e')).substr(0, 35));
    keys("NEXT");
    EXPECT_EQ(screen(), "D02: only the head|" + std::string(11, ' ')) << "EZ without ZZ: an empty text";
    keys("RST 7 NEXT ENT ENT");
    for (int page = 1; page <= 6; ++page) {
        keys("NEXT");
        checkLines("detail page");
    }
    keys("NEXT NEXT NEXT NEXT");
    EXPECT_EQ(line(1), " 99:99X 999:99Y  99:99");
    keys("CLR");
    keys("CALL CALL 4 CALL CALL");
    checkLines("acknowledgement");
    EXPECT_EQ(ini("After", "keep"), "1");
}

// The relay as the second type-of-call list starts it: list entry recorded, "[MAY9]" or
// "[DRSI13]" shown, the relay mode with its entry marker and the position for the call.
class Relay : public ReceivedAlert {
protected:
    void fromMenu(bool all)
    {
        Controller& k = c();
        ClockOff(k);
        k.display.MainDisplay.setLine(1, all ? "   distress relay all" : "   distress relay sel");
        RecordProtocol(k, 5);
        k.LoadMemo(all ? "[MAY9]" : "[DRSI13]");
        k.state.StepCode = 0;
        k.state.modes.CallModeF = true;
        k.state.FlowMarker = "corr";
        k.state.PositionForCall = 1;
        k.state.RelayAll = all;
        k.setDigitKeysEnabled(true);
        k.setKeyEnabled(Key::Clr, true);
        k.setKeyEnabled(Key::Ent, all);
    }
};

TEST_F(Relay, AllShipsOn3817WithReviewPagesAndTheOtherStationKeepingIt)
{
    begin(false);
    fromMenu(true);
    keys("NEXT");
    EXPECT_EQ(screen(), shown("[MAY9]")) << "Next does nothing while the MMSI is entered";
    keys("2 1 1 2 3 4 5 6 0 ENT");
    EXPECT_EQ(ini("TMPNotSave", "SMSI"), "2 1 1 2 3 4 5 6 0");
    EXPECT_EQ(screen(), shown("[SOS5]"));
    for (int i = 0; i < 10; ++i)
        keys("NEXT");
    EXPECT_EQ(line(1), "   person over board");
    keys("ENT");
    EXPECT_EQ(screen(), " 53:33N 006:33E 10:00|edit: CLR  accept: ENT") << "straight to the confirmation";
    keys("ENT");
    EXPECT_EQ(screen(), shown("[MAY8]"));
    const char* pages[] = {
        "      type of call|   distress relay all",
        "    ship in distress|    2 1 1 2 3 4 5 6 0",
        "   nature of distress|    person over board",
        "   distress position| 53:33N 006:33E 10:00",
        "   communication type|   phone      simplex",
        "   communication type|   phone      simplex",
    };
    for (const char* page : pages) {
        keys("NEXT");
        EXPECT_EQ(screen(), page);
    }
    keys("ENT");
    EXPECT_EQ(screen(), shown("[MAY8]"));
    keys("CALL");
    EXPECT_EQ(screen(), shown("[SOS2]"));
    EXPECT_EQ(ini("CallWas", "TC0"), "57");
    keys("ENT");
    EXPECT_EQ(screen(), shown("[MAY10]"));
    wait(1000);
    EXPECT_EQ(screen(), shown("[DRSI8]"));
    const std::string relayShown = remote(0) + "|" + remote(1);
    keys("ENT");
    EXPECT_TRUE(modesClearExcept(c().state.modes));
    EXPECT_EQ(remote(0) + "|" + remote(1), relayShown) << "kept across the reset";
    wait(2000);
    EXPECT_EQ(remote(0) + "|" + remote(1), relayShown) << "its clock line is frozen";
    EXPECT_NE(line(1).find("UTC"), std::string::npos) << "while the own clock runs";
}

TEST_F(Relay, SelectiveOn3817RSendsAtOnceAndKeepsTheOtherStation)
{
    begin(true);
    fromMenu(false);
    keys("2 1 1 2 2 2 3 3 0 ENT");
    EXPECT_EQ(ini("TMPNotSave", "RMSI"), "2 1 1 2 2 2 3 3 0");
    EXPECT_EQ(screen(), shown("[MAY9]"));
    keys("2 1 1 2 3 4 5 6 0 ENT ENT ENT");
    EXPECT_EQ(screen(), shown("[MAY8]"));
    keys("CALL");
    EXPECT_EQ(screen(), shown("[MAY789]"));
    EXPECT_EQ(c().display.ChannelText(), "70");
    EXPECT_EQ(ini("CallWas", "TC0"), "58");
    wait(3000);
    EXPECT_TRUE(modesClearExcept(c().state.modes));
    EXPECT_EQ(c().state.EditStep, 254);
    const std::string relayShown = remote(0) + "|" + remote(1);
    wait(2000);
    EXPECT_EQ(remote(0) + "|" + remote(1), relayShown);
}

TEST_F(Relay, ReviewDigitSavesAndResentRelayIsNotLoggedAgain)
{
    begin(true);
    fromMenu(true);
    keys("2 1 1 2 3 4 5 6 0 ENT ENT ENT");
    keys("4");
    EXPECT_TRUE(c().state.modes.LogMode) << "a digit in the review saves the relay";

    keys("RST");
    fromMenu(true);
    keys("2 1 1 2 3 4 5 6 0 ENT ENT ENT");
    c().WriteI("CallWas", "Typ0", "earlier");
    c().state.ProtocolLock = true;
    keys("CALL");
    EXPECT_EQ(ini("CallWas", "Typ0"), "earlier");
}

} // namespace
