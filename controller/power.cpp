// The power switch and the six-second modem test after switching on.
#include "controller/controller.h"

namespace tessaro {

namespace {
constexpr std::int32_t kModemTestStart = 105;
constexpr std::int32_t kModemTestDone = 107;
} // namespace

void PowerOff(Controller& c)
{
    c.panel.powerOn = false;
    Reset(c);
    ClockOff(c);
    c.display.MainDisplay.setLine(0, "");
    c.LockKeypad();
    c.panel.resetLabelVisible = false;
    c.setKeyEnabled(Key::Rst, false);
    c.panel.solutionsButtonEnabled = false;
    c.panel.configButtonEnabled = false;
    c.panel.channelButtonsEnabled = false;
    c.showPowerOff();
}

void PowerOn(Controller& c)
{
    c.panel.powerOn = true;
    c.state.ChannelNumber = kModemTestStart;
    c.display.MainDisplay.setLine(0, "  modem test");
    c.timers.setInterval(TimerId::PowerOnTest, 3000);
    c.timers.start(TimerId::PowerOnTest);
}

void PowerOnTestTick(Controller& c)
{
    ControllerState& s = c.state;
    ++s.ChannelNumber;
    c.display.MainDisplay.setLine(1, "  modem OK");
    if (s.ChannelNumber < kModemTestDone)
        return;
    c.timers.stop(TimerId::PowerOnTest);
    s.ChannelNumber = 0;
    c.panel.solutionsButtonEnabled = true;
    c.panel.configButtonEnabled = true;
    Reset(c);
    c.panel.channelButtonsEnabled = true;
    c.showChannel("16");
    c.panel.powerHintVisible = false;
}

} // namespace tessaro
