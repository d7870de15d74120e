// Scenario starters: the situations the solution guides begin with.
#include "scenarios/scenarios.h"

#include "controller/controller.h"
#include "controller/modules.h"

#include <string>

namespace tessaro {

namespace {

// A routine selective call arrives; the reply (MemoryKeys) takes over at step 14.
void startRoutineCall(Controller& c, const char* upper, std::int8_t auxState, int guide)
{
    ControllerState& s = c.state;
    Reset(c);
    ClockOff(c);
    s.modes.ReceiveModeB = true;
    s.StepCode = 14;
    for (Key k : {Key::Next, Key::Clr, Key::Digit4, Key::Digit3, Key::Digit0, Key::Digit1, Key::Ent})
        c.setKeyEnabled(k, false);
    s.CycleIndex = 0;
    c.WriteI("SimNot", "art", "");
    s.ReasonShown = false;
    c.display.MainDisplay.setLine(0, upper);
    c.display.MainDisplay.setLine(1, " selcall      routine ");
    s.AuxState = auxState;
    c.openGuide(guide);
}

// A distress alert arrives with alarm and blinking display; entry 0 of the received alerts.
void receiveDistressAlert(Controller& c, std::string_view mmsi)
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
    c.WriteI("NotDetail", "msi0", mmsi);
    c.WriteI("NotDetail", "nat0", "undesignated");
    c.display.MainDisplay.setLine(0, "D00: " + std::string(mmsi) + "; CH16; S");
    c.display.MainDisplay.setLine(1, " distress undesignate");
    s.RelayFromList = 10;
}

} // namespace

void StartDistressAlertScenario(Controller& c)
{
    receiveDistressAlert(c, "211234560");
    c.openGuide(6);
}

void StartExamDistressAlert(Controller& c, std::string_view mmsi)
{
    receiveDistressAlert(c, mmsi);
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
    // The alert's details name the ship in distress of guide 6, whichever alert came before.
    c.WriteI("NotDetail", "msi0", "211234560");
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

void StartRefusalScenario(Controller& c) { startRoutineCall(c, "R00: 211222440; CH72; S", 0, 10); }

void StartAcceptNoChannelScenario(Controller& c) { startRoutineCall(c, "R00: 211222330; CH__; S", 100, 59); }

void StartAcceptChannelScenario(Controller& c) { startRoutineCall(c, "R00: 211222330; CH72; S", 0, 12); }

} // namespace tessaro
