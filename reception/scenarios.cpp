// Scenario starters: the situations the solution guides begin with.
#include "reception/scenarios.h"

#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void StartDistressAlertScenario(Controller& c)
{
    ControllerState& s = c.state;
    Reset(c);
    ClockOff(c);
    // Both device types sound and blink: a 3817 R also switches to channel 70.
    BeepON(c);
    c.timers.start(TimerId::AlarmBlink);
    s.AlarmBlinkText = 1;
    s.modes.ReceiveModeA = true;
    s.ReceivedIndex = 0;
    s.ReceivedIndexText = "00";
    c.setKeyEnabled(Key::Next, true);
    c.setKeyEnabled(Key::Ent, false);
    c.setKeyEnabled(Key::Call, false);
    c.setDigitKeysEnabled(false);
    const WallTime now = c.clockValue();
    c.WriteI("SimNot", "time", formatDateTime(now));
    c.WriteI("NotDetail", "tim0", formatDateTime(now));
    c.WriteI("NotDetail", "pos0", "57:35N 007:50E  " + formatTime(now, false));
    c.display.MainDisplay.setLine(0, "D00: 211234560; CH16; S");
    c.display.MainDisplay.setLine(1, " distress undesignate");
    s.RelayFromList = 10;
    c.openGuide(6);
}

void StartRelayScenario(Controller& c)
{
    ControllerState& s = c.state;
    Reset(c);
    ClockOff(c);
    s.modes.ReceiveModeA = true;
    s.ReceivedIndexText = "00";
    s.StepCode = 71;
    s.ReceiveShown = true;
    for (Key k : {Key::Next, Key::Clr, Key::Digit4, Key::Digit3})
        c.setKeyEnabled(k, false);
    c.display.MainDisplay.setLine(0, "D00: 211222330; CH16; S");
    c.display.MainDisplay.setLine(1, " show: ENT  ackn: CALL");
    c.openGuide(7);
}

void StartObservedDistressScenario(Controller& c)
{
    Reset(c);
    c.openGuide(9);
}

void StartTelephoneScenario(Controller& c)
{
    Reset(c);
    c.openGuide(13);
}

void StartRelayAllEntry(Controller& c)
{
    Reset(c);
    dispatchKey(c, Key::Digit7);
    c.openGuide(8);
}

} // namespace tessaro
