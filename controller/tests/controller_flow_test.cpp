// Flows of the controller spine driven as a trainee would: keys, switch, channel buttons, time.
#include "controller/modules.h"
#include "simulator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <unistd.h>

using namespace tessaro;

namespace {

// Simulated wall time on one fixed day, so clock lines can be compared exactly; for example,
// at(10, 0, 0) gives 10:00:00 UTC.
WallTime at(int h, int m, int s)
{
    using namespace std::chrono;
    return sys_days(year(2026) / 12 / 13) + hours(h) + minutes(m) + seconds(s);
}

class ControllerFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder per test, named by process id and test name, so tests never share a settings
        // file. remove_all first clears a folder left behind by an aborted run.
        dir = std::filesystem::temp_directory_path()
              / ("tessaro-flow-" + std::to_string(::getpid()) + "-"
                 + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The screen file is copied in, so a test may delete its copy without touching the shared
        // test data.
        std::filesystem::copy_file(std::filesystem::path(TESSARO_TEST_DATA) / "Option1.txt",
                                   dir / "Option1.txt");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Starts the program with an optional settings file content.
    Simulator& start(const std::string& ini = "")
    {
        // With no content, no cdu.ini is written. A file written by an earlier start in the same
        // test then stays in place.
        if (!ini.empty())
            std::ofstream(dir / "cdu.ini", std::ios::binary) << ini;
        // A later call in the same test replaces the Simulator, giving a fresh start at 10:00:00.
        sim = std::make_unique<Simulator>(dir, dir / "cdu.ini", at(10, 0, 0));
        sim->start();
        return *sim;
    }
    Controller& c() { return sim->controller(); }
    std::string line(int i) { return c().display.MainDisplay.line(i); }
    std::string remote(int i) { return c().display.RemoteDisplay.line(i); }
    void press(Key k) { c().pressKey(k); }
    std::string iniText()
    {
        std::ifstream in(dir / "cdu.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
    std::unique_ptr<Simulator> sim;
};

// Standby expects 16 enabled keys, power off expects 0.
int enabledKeyCount(const Controller& c)
{
    int n = 0;
    for (bool e : c.keyEnabled)
        n += e;
    return n;
}

} // namespace

TEST_F(ControllerFlow, StartWritesTheInitialSettingsAndRunsTheClockLine)
{
    // Given a fresh start at 10:00:00
    start("[Position]\r\n1=12:34N\r\n[Notfall]\r\nTYP=sinking\r\n");
    EXPECT_EQ(line(0), "     DSC on watch");
    // The default "x" is not returned, so the keys still exist but were blanked at start. The GPS
    // position and UTC time are written fresh.
    EXPECT_EQ(c().ReadI("Position", "1", "x"), "");
    EXPECT_EQ(c().ReadI("Notfall", "TYP", "x"), "");
    EXPECT_EQ(c().ReadI("PositionGPS", "1"), "53:33N");
    EXPECT_EQ(c().ReadI("PositionGPS", "2"), "006:33E");
    EXPECT_EQ(c().ReadI("PositionGPS", "3"), "true");
    EXPECT_EQ(c().ReadI("Time", "UTC"), "10:00");
    // When a second passes, Then both clock lines show it
    sim->wait(1000);
    EXPECT_EQ(line(1), "     10:00:01 UTC");
    EXPECT_EQ(remote(1), "       10:00:01  UTC");
    // And EditStep 254 freezes only the other station's clock line
    c().state.EditStep = 254;
    sim->wait(2000);
    EXPECT_EQ(line(1), "     10:00:03 UTC");
    EXPECT_EQ(remote(1), "       10:00:01  UTC");
}

TEST_F(ControllerFlow, PowerOffLocksEverythingAndPowerOnRunsTheModemTest)
{
    start("[Konfig]\r\nTYP=0\r\n");
    // When the power goes off
    c().setPower(false);
    EXPECT_EQ(c().display.ChannelText(), "--");
    EXPECT_EQ(line(0), "");
    EXPECT_EQ(remote(0), "         DSC-Controller");
    EXPECT_EQ(remote(1), "           POWER OFF");
    EXPECT_EQ(enabledKeyCount(c()), 0);
    EXPECT_TRUE(c().panel.powerHintVisible);
    EXPECT_FALSE(c().panel.resetLabelVisible);
    EXPECT_FALSE(c().panel.channelButtonsEnabled);
    // Then keys, channel buttons and time do nothing
    press(Key::Digit2);
    c().channelUp();
    sim->wait(5000);
    EXPECT_EQ(c().display.ChannelText(), "--");
    EXPECT_FALSE(c().state.modes.SettingsMode);
    EXPECT_EQ(sim->soundsPlayed(), 0);

    // When it goes on again
    c().setPower(true);
    EXPECT_EQ(line(0), "  modem test");
    // The modem test takes exactly 3000 ms: the OK line is absent at 2999 ms and shown at 3000 ms.
    // Standby follows 3000 ms later, six seconds after power-on.
    sim->wait(2999);
    EXPECT_NE(line(1), "  modem OK");
    sim->wait(1);
    EXPECT_EQ(line(1), "  modem OK");
    EXPECT_EQ(enabledKeyCount(c()), 0); // keys stay locked during the test
    sim->wait(3000);
    // Then standby after six seconds with channel 16
    EXPECT_EQ(line(0), "     DSC on watch");
    EXPECT_EQ(c().display.ChannelText(), "16");
    EXPECT_EQ(enabledKeyCount(c()), 16);
    EXPECT_FALSE(c().panel.powerHintVisible);
    EXPECT_TRUE(c().panel.channelButtonsEnabled);
}

TEST_F(ControllerFlow, ChannelButtonsSkipTheGapAndStopAtTheEnds)
{
    // "Er" is a display off the channel list. From 28, one press up shows Er and the next one 60.
    // Past 01 or 88, further presses stay on Er, and one press back returns to the end channel.
    struct Case { const char* from; const char* presses; const char* expected; };
    // presses: u = up, d = down; expected: the channel after each press, blank separated
    const Case cases[] = {
        {"28", "uu", "Er 60"},
        {"60", "dd", "Er 28"},
        {"01", "ddd", "Er Er Er"},
        {"01", "du", "Er 01"},
        {"87", "uuuu", "88 Er Er Er"},
        {"88", "ud", "Er 88"},
        {"09", "u", "10"},
        {"10", "d", "09"},
    };
    start();
    for (const auto& cs : cases) {
        c().display.setChannelText(cs.from);
        std::string seen;
        for (const char* p = cs.presses; *p; ++p) {
            *p == 'u' ? c().channelUp() : c().channelDown();
            seen += (seen.empty() ? "" : " ") + c().display.ChannelText();
        }
        EXPECT_EQ(seen, cs.expected) << "from " << cs.from << " pressing " << cs.presses;
    }
    c().channel70();
    EXPECT_EQ(c().display.ChannelText(), "70");
    c().channel16();
    EXPECT_EQ(c().display.ChannelText(), "16");
}

TEST_F(ControllerFlow, StandbyTestsDecideWhichModuleAKeySwitchesOn)
{
    struct Case {
        const char* name;
        // Member pointers let one loop force any flag before the key and check any other after it.
        bool ModeFlags::*preset; // a flag already set, or null for standby
        Key key;
        bool ModeFlags::*expected;
        bool expectedSet;
    };
    using M = ModeFlags;
    const Case cases[] = {
        {"2 in standby opens settings", nullptr, Key::Digit2, &M::SettingsMode, true},
        {"2 with QuickModeA still opens settings", &M::QuickModeA, Key::Digit2, &M::SettingsMode, true},
        {"2 in a call menu does not", &M::CallMenuMode, Key::Digit2, &M::SettingsMode, false},
        // PosTimeMode opens the position menu at once, which then edits the position.
        {"4 with ReceiveModeE opens the position menu", &M::ReceiveModeE, Key::Digit4, &M::PositionEditMode, true},
        {"Next with ReceiveModeE does not set QuickModeC", &M::ReceiveModeE, Key::Next, &M::QuickModeC, false},
        {"Next in standby sets QuickModeC", nullptr, Key::Next, &M::QuickModeC, true},
        {"1 with RelayMode sets QuickModeA", &M::RelayMode, Key::Digit1, &M::QuickModeA, true},
        {"1 with QuickModeB does not", &M::QuickModeB, Key::Digit1, &M::QuickModeA, false},
        {"7 in standby sets ReceiveModeD", nullptr, Key::Digit7, &M::ReceiveModeD, true},
        {"8 with QuickModeA sets CallModeD", &M::QuickModeA, Key::Digit8, &M::CallModeD, true},
        {"9 in standby sets MemoryModeA", nullptr, Key::Digit9, &M::MemoryModeA, true},
        {"0 in standby sets QuickModeB", nullptr, Key::Digit0, &M::QuickModeB, true},
        {"Call in standby sets CallMenuMode", nullptr, Key::Call, &M::CallMenuMode, true},
        {"Call with SettingsModeC sets CallMenuMode", &M::SettingsModeC, Key::Call, &M::CallMenuMode, true},
        {"Call with SettingsMode does not", &M::SettingsMode, Key::Call, &M::CallMenuMode, false},
        {"sos sets DistressMode in any state", &M::CallModeG, Key::Sos, &M::DistressMode, true},
    };
    start();
    for (const auto& cs : cases) {
        // RST runs Reset first, which clears the mode flags, so only the preset flag is set when
        // the key arrives.
        press(Key::Rst);
        if (cs.preset)
            c().state.modes.*cs.preset = true;
        press(cs.key);
        EXPECT_EQ(c().state.modes.*cs.expected, cs.expectedSet) << cs.name;
    }
}

TEST_F(ControllerFlow, DigitTwoInStandbyStopsTheClockAndGoesNoFurther)
{
    start();
    press(Key::Digit2);
    EXPECT_TRUE(c().state.modes.SettingsMode);
    EXPECT_FALSE(c().timers.isEnabled(TimerId::Clock));
    EXPECT_EQ(c().state.KeyCode, KeyCodes::digit(2));
    // Digit 7 in standby marks the received-call list for Ent
    press(Key::Rst);
    press(Key::Digit7);
    EXPECT_EQ(c().state.AuxState, 70);
}

TEST_F(ControllerFlow, SosResetsOnlyOnTheFirstPress)
{
    start();
    c().WriteI("Safety", "CH", "CH 06");
    press(Key::Sos);
    EXPECT_EQ(c().ReadI("Safety", "CH", "x"), "") << "the first sos resets";
    EXPECT_TRUE(c().state.modes.DistressMode);
    EXPECT_FALSE(c().isKeyEnabled(Key::Sos));
    EXPECT_TRUE(c().timers.isEnabled(TimerId::Arming)) << "the alert handles the sos key";

    c().WriteI("Safety", "CH", "CH 06");
    // The first SOS disabled the key. Without re-enabling it, the next presses would be ignored
    // and the test would say nothing about reset.
    c().setKeyEnabled(Key::Sos, true);
    press(Key::Sos);
    EXPECT_EQ(c().ReadI("Safety", "CH", "x"), "CH 06") << "the second sos does not";
    press(Key::Sos);
    EXPECT_EQ(c().ReadI("Safety", "CH", "x"), "CH 06");
}

TEST_F(ControllerFlow, ResetClearsTheWorkingValuesInTheSettingsFile)
{
    start();
    for (const char* key : {"1", "5", "10", "TC"})
        c().WriteI("PROT", key, "entry");
    c().WriteI("WorkCH", "CH", "72");
    c().WriteI("CHAbeComp", "KK", "72");
    c().state.modes.CallModeB = true;
    c().state.StepCode = 51;
    press(Key::Rst);
    for (const char* key : {"1", "5", "10", "TC"})
        EXPECT_EQ(c().ReadI("PROT", key, "x"), "") << "PROT " << key;
    EXPECT_EQ(c().ReadI("WorkCH", "CH", "x"), "");
    EXPECT_EQ(c().ReadI("CHAbeComp", "KK", "x"), "");
    EXPECT_EQ(c().state.StepCode, 0);
    EXPECT_FALSE(c().state.modes.CallModeB);
    // The file on disk is current after the key press
    EXPECT_NE(iniText().find("TC="), std::string::npos);
}

TEST_F(ControllerFlow, KeyBeepFollowsTheConfiguration)
{
    struct Case { const char* ini; const char* expectedSound; };
    // TBeep 0 turns the key beep on and SD picks a tone or a wave. TBeep 1 or no Konfig entry
    // gives silence.
    const Case cases[] = {
        {"[Konfig]\r\nTBeep=0\r\nSD=0\r\n", "tone 1500 70"},
        {"[Konfig]\r\nTBeep=0\r\nSD=1\r\n", "wave"},
        {"[Konfig]\r\nTBeep=1\r\n", ""},
        {"", ""}, // a missing key beep setting means off
    };
    for (const auto& cs : cases) {
        start(cs.ini);
        press(Key::Digit5);
        press(Key::Rst); // RST never beeps
        const auto& log = sim->soundLog();
        if (*cs.expectedSound == '\0') {
            EXPECT_TRUE(log.empty()) << cs.ini;
            continue;
        }
        // Exactly one entry, from the Digit5 press. The expected text is matched as a prefix, so
        // whatever follows "tone 1500 70" in the log does not matter.
        ASSERT_EQ(log.size(), 1u) << cs.ini;
        EXPECT_EQ(log[0].rfind(cs.expectedSound, 0), 0u) << cs.ini << " gave " << log[0];
        // A disabled key makes no sound
        c().setKeyEnabled(Key::Digit5, false);
        press(Key::Digit5);
        EXPECT_EQ(log.size(), 1u) << cs.ini;
    }
}

TEST_F(ControllerFlow, AlarmBlinksTheLedAndIsSilentWithAuxStateMinus6)
{
    start("[Konfig]\r\nTYP=1\r\n");
    BeepON(c());
    // The blink toggles each 1000 ms: LED on with silver text, then LED off with black text.
    c().state.AlarmBlinkText = 1;
    sim->wait(1000);
    EXPECT_TRUE(c().panel.alarmLed);
    EXPECT_EQ(c().display.MainDisplay.text, Colour::Silver);
    EXPECT_EQ(sim->soundsPlayed(), 1);
    sim->wait(1000);
    EXPECT_FALSE(c().panel.alarmLed);
    EXPECT_EQ(c().display.MainDisplay.text, Colour::Black);

    c().state.AuxState = -6;
    sim->wait(2000);
    EXPECT_EQ(sim->soundsPlayed(), 2) << "silent while AuxState is -6";
    BeepOFF(c());
    EXPECT_FALSE(c().panel.alarmLed);
    EXPECT_FALSE(c().timers.isEnabled(TimerId::AlarmBlink));
}

TEST_F(ControllerFlow, TelephoneCallsAlternateBetweenConnectedAndNot)
{
    start();
    // Collects each call's third line, the only step whose text differs from call to call.
    std::vector<std::string> thirdStep;
    for (int call = 0; call < 3; ++call) {
        // CycleIndex 0 restarts the sequence. Its steps come 2000 ms apart, and the fourth, inside
        // the 5000 ms wait, returns to standby.
        c().state.CycleIndex = 0;
        c().timers.start(TimerId::Telephone);
        sim->wait(2000);
        EXPECT_EQ(line(0), "    waiting for ackn");
        sim->wait(2000);
        EXPECT_EQ(line(0), "  dialling");
        sim->wait(2000);
        thirdStep.push_back(line(0));
        sim->wait(5000); // the fourth step resets
        EXPECT_EQ(line(0), "     DSC on watch");
        EXPECT_EQ(c().timers.interval(TimerId::Telephone), 2000);
    }
    EXPECT_EQ(thirdStep, (std::vector<std::string>{"  connected", "  not connected", "  connected"}));
}

TEST_F(ControllerFlow, ChannelProposalShowsTheStoredChannel)
{
    start();
    // The proposal shows the channel stored under CHAbeComp KK, so the value is written before the
    // timer starts. StepCode 20 and the stopped timer show the proposal ran once.
    c().WriteI("CHAbeComp", "KK", "08");
    c().timers.start(TimerId::ChannelProposal);
    sim->wait(1000);
    EXPECT_EQ(line(0), "  proposal");
    EXPECT_EQ(line(1), "     channel#: 08");
    EXPECT_EQ(c().state.StepCode, 20);
    EXPECT_FALSE(c().timers.isEnabled(TimerId::ChannelProposal));
}

TEST_F(ControllerFlow, MissingScreenFileIsReportedAndTheProgramGoesOn)
{
    // Without the screen file the program must name it in a message and leave the display empty.
    // The clock must still run after RST.
    std::filesystem::remove(dir / "Option1.txt");
    start();
    ASSERT_FALSE(sim->messages().empty());
    EXPECT_NE(sim->messages()[0].find("Option1.txt"), std::string::npos);
    EXPECT_EQ(line(0), "");
    press(Key::Rst);
    sim->wait(1000);
    EXPECT_EQ(line(1), "     10:00:01 UTC");
}

TEST_F(ControllerFlow, SetDateAndTimeLetTheClockRunOnFromThere)
{
    start();
    sim->wait(5000); // 10:00:05
    // withDate and withTime replace parts of the clock value, with seconds set to 0. Waiting 61 s
    // from 23:59:00 crosses midnight at the end of the month, so both the time and the date roll
    // over.
    const WallTime set = withTime(withDate(c().clockValue(), 2027, 2, 28), 23, 59);
    EXPECT_EQ(formatTime(set), "23:59:00");
    setSimulatedClock(c(), set);
    sim->wait(61000);
    EXPECT_EQ(line(1), "     00:00:01 UTC");
    EXPECT_EQ(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(c().clockValue())),
              std::chrono::year(2027) / 3 / 1);
    // An impossible date changes nothing
    EXPECT_EQ(withDate(set, 2027, 2, 30), set);
}

TEST_F(ControllerFlow, AnotherWindowLeavesAndReturnsToTheSameState)
{
    struct Case { bool powerOn; int keysAfter; const char* channel; bool clockRuns; };
    // With power on, the round trip must restore 16 keys, channel 16 and the running clock. With
    // power off, everything stays locked.
    const Case cases[] = {{true, 16, "16", true}, {false, 0, "--", false}};
    for (const auto& cs : cases) {
        start("[Konfig]\r\nTYP=0\r\n");
        c().setPower(cs.powerOn);
        // When the question module opens and closes again
        c().leaveForOtherWindow();
        // While the other window is open the clock timer is stopped, whatever the power state.
        EXPECT_FALSE(c().timers.isEnabled(TimerId::Clock)) << "power " << cs.powerOn;
        c().returnFromOtherWindow();
        // Then the controller is as the trainee left it
        EXPECT_EQ(enabledKeyCount(c()), cs.keysAfter) << "power " << cs.powerOn;
        EXPECT_EQ(c().display.ChannelText(), cs.channel) << "power " << cs.powerOn;
        EXPECT_EQ(c().timers.isEnabled(TimerId::Clock), cs.clockRuns) << "power " << cs.powerOn;
    }
}

TEST_F(ControllerFlow, DeviceLabelFollowsTheDeviceType)
{
    start("[Konfig]\r\nTYP=0\r\n");
    // TYP 0 gives the label with "R". Re-reading the configuration after writing TYP 1 changes the
    // label and clears ControlsRadio together.
    EXPECT_EQ(c().panel.deviceLabel, "GMDSS 3817 R VHF DSC Controller");
    c().WriteI("Konfig", "TYP", "1");
    c().readConfiguration();
    EXPECT_EQ(c().panel.deviceLabel, "GMDSS 3817 VHF DSC Controller");
    EXPECT_FALSE(c().state.ControlsRadio);
}

TEST_F(ControllerFlow, AMenuEntryIsOneEventOfTheSettingsFile)
{
    start();
    const std::string before = iniText();
    // Inside the entry, ReadI sees its own writes while the file on disk still holds the old text.
    // After the entry both keys appear on disk together, in the order written.
    c().runMenuEntry([&](Controller& ctl) {
        ctl.WriteI("Safety", "typ", "all ships call");
        ctl.WriteI("Safety", "prio", "safety");
        EXPECT_EQ(ctl.ReadI("Safety", "typ"), "all ships call");
        EXPECT_EQ(iniText(), before) << "written before the event ended";
    });
    EXPECT_NE(iniText().find("typ=all ships call\r\nprio=safety\r\n"), std::string::npos);

    // A command that fails part-way keeps what it did, like a key press, and says why.
    c().runMenuEntry([](Controller& ctl) {
        ctl.WriteI("Safety", "CH", "CH 72");
        ctl.LoadMemo("[NO-SUCH-SCREEN]");
        throw std::runtime_error("Abbruch");
    });
    EXPECT_NE(iniText().find("CH=CH 72\r\n"), std::string::npos);
    ASSERT_FALSE(sim->messages().empty());
    EXPECT_EQ(sim->messages().back(), "Abbruch");
}
