#include "controller/bleeper.h"
#include "controller/display_edit.h"
#include "simulator.h"

#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// A controller whose display holds the given entry lines.
struct EntryFixture {
    Simulator sim{TESSARO_TEST_DATA, std::filesystem::path(TESSARO_TEST_DATA) / "unused.ini", WallTime{}};

    EntryFixture(const std::string& line0, const std::string& line1)
    {
        sim.controller().display.LineBuffer1 = line0;
        sim.controller().display.LineBuffer2 = line1;
    }
    DisplayModel& display() { return sim.controller().display; }
};

} // namespace

TEST(WriteMemoL, PositionEntryFillsUnderscoresAndHemispheres)
{
    struct Case { std::string line0, line1; char digit; std::string want0, want1; int column; };
    const Case cases[] = {
        // latitude: the digit takes the first underscore
        {"  53:__.___ _", "", '5', "  53:5_.___ _", "", 6},
        {"  Lat _3:33 _", "", '5', "  Lat 53:33 _", "", 7},
        // only the hemisphere left: 2 north, 8 south, others nothing
        {"  Lat 53:33 _", "", '2', "  Lat 53:33 N", "", 13},
        {"  Lat 53:33 _", "", '8', "  Lat 53:33 S", "", 13},
        {"  Lat 53:33 _", "", '3', "  Lat 53:33 _", "", 13},
        // latitude complete: the longitude in line 1 (4 west, 6 east)
        {"  Lat 53:33 N", "  Lon 06:33 _", '6', "  Lat 53:33 N", "  Lon 06:33 E", 13},
        {"  Lat 53:33 N", "  Lon 06:33 _", '4', "  Lat 53:33 N", "  Lon 06:33 W", 13},
        {"  Lat 53:33 N", "  Lon 06:33 _", '2', "  Lat 53:33 N", "  Lon 06:33 _", 13},
        {"  Lat 53:33 N", "  Lon _6:33 _", '0', "  Lat 53:33 N", "  Lon 06:33 _", 7},
        // nothing left to fill
        {"complete", "complete", '1', "complete", "complete", 0},
    };
    for (const auto& c : cases) {
        EntryFixture f(c.line0, c.line1);
        WriteMemoL(f.sim.controller(), c.digit, EntryMode::Position);
        EXPECT_EQ(f.display().MainDisplay.line(0), c.want0) << c.line0 << " / " << c.line1 << " + " << c.digit;
        EXPECT_EQ(f.display().MainDisplay.line(1), c.want1) << c.line0 << " / " << c.line1 << " + " << c.digit;
        EXPECT_EQ(f.display().CursorColumn, c.column) << c.line0 << " + " << c.digit;
    }
}

TEST(WriteMemoL, TimeEntryRefusesImpossibleTimes)
{
    struct Case { std::string line0; char digit; std::string want; int stepAdded; };
    const Case cases[] = {
        {"  time:   __:__", '2', "  time:   2_:__", 1},
        {"  time:   __:__", '3', "  time:   __:__", 0}, // no hour 30
        {"  time:   2_:__", '4', "  time:   2_:__", 0}, // hours above 23 refused
        {"  time:   2_:__", '3', "  time:   23:__", 1},
        {"  time:   1_:__", '9', "  time:   19:__", 1},
        {"  time:   19:__", '6', "  time:   19:__", 0}, // no minute 60
        {"  time:   19:__", '5', "  time:   19:5_", 1},
        {"  time:   19:5_", '9', "  time:   19:59", 1},
    };
    for (const auto& c : cases) {
        EntryFixture f(c.line0, "");
        WriteMemoL(f.sim.controller(), c.digit, EntryMode::Time);
        EXPECT_EQ(f.display().MainDisplay.line(0), c.want) << c.line0 << " + " << c.digit;
        EXPECT_EQ(f.sim.controller().state.EditStep, c.stepAdded) << c.line0 << " + " << c.digit;
    }
}

TEST(TrimmString, RightJustifiesAndShortensNatureTexts)
{
    struct Case { const char* in; const char* trimmed; const char* shortened; };
    const Case cases[] = {
        {"flooding", "    flooding", "flooding"},
        {"undesignated", "undesignated", "undesignated"},
        {"sinking", "     sinking", "sinking"},
        {"fire, explosion", "fire, explosion", "fire, expl"},
        {"danger of capsizing", "danger of capsizing", "capsizing"},
        {"disabled and adrift", "disabled and adrift", "disabled"},
        {"abandoning ship", "abandoning ship", "abandoning"},
        {"person over board", "person over board", "over board"},
    };
    for (const auto& c : cases) {
        std::string a = c.in, b = c.in;
        TrimmString(a);
        TrimmString2(b);
        EXPECT_EQ(a, c.trimmed) << c.in;
        EXPECT_EQ(b, c.shortened) << c.in;
    }
}

TEST(Bleeper, RefusesTonesOutsideItsRange)
{
    struct Case { int hz, ms, minimum; const char* error; };
    const Case cases[] = {
        {1500, 70, 37, nullptr},
        {1500, -1, 37, nullptr}, // on until silenced
        {1500, -2, 37, "Bleeper: MSecs < -1"},
        {36, 70, 37, "Bleeper: Freq < 37"},
        {20, 70, 20, nullptr},   // hardware tone generators go down to 20 Hz
        {19, 70, 20, "Bleeper: Freq < 20"},
        {20001, 70, 37, "Bleeper: Freq > 20000"},
    };
    for (const auto& c : cases) {
        std::string error;
        try {
            checkToneRange(c.hz, c.ms, c.minimum);
        } catch (const std::range_error& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error ? c.error : "") << c.hz << " Hz " << c.ms << " ms";
    }
}
