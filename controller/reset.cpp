// RST: returns the controller to standby. Many modules call it when they are done.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

// Returns the controller to standby. It acknowledges an open hint panel, stops sound and the
// listed timers, and clears the working values and mode flags in state. It shows the standby
// screen and blanks the event keys in the settings file. It then enables the RST, Ent and main
// keys.
void Reset(Controller& c)
{
    ControllerState& s = c.state;
    if (c.panel.hintPanelVisible)
        AcknowledgeHintPanel(c);
    s.CallKindCode = 0;
    s.MenuSub = 0;

    BeepOFF(c);
    c.ports.sound.silence();
    c.timers.stop(TimerId::PowerOnTest);
    s.CallExtraFlag = false;
    ClockON(c);
    c.setKeyEnabled(Key::Rst, true);

    s.FlowMarker.clear();
    s.ReceivedIndexText.clear();
    s.MemoryCounter = 0;
    s.RecallByDigit = false;
    s.RelayFromList = 0;
    s.PositionForCall = 0;
    s.AuxState = 0;
    s.RecallSlot = 0;
    s.DelayedAction = 0;
    s.DelayedSlot = 0;
    s.DistressSent = false;
    s.RecallStep = 0;
    s.TypeCode = 0;
    s.PageIndex = 0;
    s.PageCount = 0;
    s.QuickCounter = 0;
    s.ProtocolLock = false;
    s.RecallBrowsing = false;

    c.panel.resetLabelVisible = false;
    c.timers.stop(TimerId::ReceivedBlink);
    s.PositionAccepted = false;
    s.IncomingKind = 0;

    c.display.MainDisplay.text = Colour::Black;
    c.display.RemoteDisplay.text = Colour::Black;
    c.display.RemoteDisplay.background = Colour::Silver;

    // Loads the standby screen from the screen file; the flow tests expect its first line to read
    // "DSC on watch". The remote display's first line is set directly, not from the file.
    c.LoadMemo("[SCREEN1]");
    c.display.RemoteDisplay.setLine(0, "       DSC on watch");

    clearModes(s.modes);
    s.PositionFromMenu = false;
    s.DistressReady = false;
    s.KeyCode = 0;
    s.CycleIndex = 0;
    s.StepCode = 0;

    // SettingsStep and Telephone are stopped with the others and then given fresh intervals. The
    // telephone flow test reads 2000 ms again after each call's reset.
    for (TimerId id : {TimerId::Transmission, TimerId::AlarmBlink, TimerId::Arming, TimerId::Reception,
                       TimerId::OtherStationAnswer, TimerId::AckWait, TimerId::ChannelProposal,
                       TimerId::DelayedAction, TimerId::Telephone, TimerId::ModemAnswer,
                       TimerId::SettingsStep})
        c.timers.stop(id);
    c.timers.setInterval(TimerId::SettingsStep, 1000);
    c.timers.setInterval(TimerId::Telephone, 2000);
    ClockON(c);
    c.setKeyEnabled(Key::Ent, true);

    s.EntryActive = false;
    c.WriteI("Notfall", "TYP", "");
    s.DistressArmed = false;

    c.readDeviceConfiguration();

    c.stopAnimation();
    s.DistressBrowsing = false;
    s.AlarmBlinkText = 0;
    s.EditStep = 0;
    s.ReceiveShown = false;
    s.MemoryFlag = false;
    // Working values of the call composer, the number memories and the replies.
    s.ChannelDone = false;
    s.PrioPrompt = false;
    s.RelayTarget = false;
    s.RelayAll = false;
    s.OwnIdOpen = false;
    s.EntryCursor = 0;
    s.UnderscoreFound = false;
    s.TypeBuffer.clear();
    s.UnableChosen = false;
    s.ReasonShown = false;
    s.ReasonSelection = false;
    s.SelectToggle = false;
    s.NumberTyped = false;

    // Only a controller that drives the radio returns to channel 16. With Konfig TYP=1
    // ControlsRadio is false, and the shown channel is left as it is.
    if (s.ControlsRadio) {
        c.showChannel("16");
        s.ChannelNumber = 16;
    }

    // Each key is kept with an empty value rather than removed. ReadI then returns "" even when
    // given a default, which is what the reset flow test checks.
    c.WriteI("Safety", "CH", "");
    c.WriteI("Safety", "typ", "");
    c.WriteI("Safety", "msi", "");
    c.WriteI("Safety", "prio", "");
    c.WriteI("WorkCH", "CH", "");
    c.WriteI("Safety", "msi", "");
    c.WriteI("CHAbeComp", "KK", "");

    c.panel.lowerPanelVisible = true;
    s.BlinkPhase = 0;

    // Blanks protocol entries PROT 1 to 10 and PROT TC. The keys stay in the file as "TC=" and the
    // like.
    for (int i = 1; i <= 10; ++i)
        c.WriteI("PROT", std::to_string(i), "");
    c.WriteI("PROT", "TC", "");

    // Re-enables SOS, which its first press disables, along with the digit, CLR, CALL and NEXT
    // keys. Together with RST and Ent these make 16 keys, the count the flow tests expect in
    // standby.
    for (Key k : {Key::Sos, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                  Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0, Key::Clr,
                  Key::Call, Key::Next})
        c.setKeyEnabled(k, true);
}

} // namespace tessaro
