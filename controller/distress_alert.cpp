// The distress alert's timers and the acknowledge click on the other station's panel.
// The alert's menus are not built yet: its timers do nothing.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void TransmissionTick(Controller&) {}
void ArmingTick(Controller&) {}
void ReceptionTick(Controller&) {}

void AcknowledgeHintPanel(Controller& c)
{
    ControllerState& s = c.state;
    c.timers.stop(TimerId::ReceivedBlink);
    c.panel.remoteLedRed = true;
    c.display.RemoteDisplay.text = Colour::Black;
    c.display.RemoteDisplay.background = Colour::Silver;
    c.panel.remoteAckEnabled = false;
    s.AlarmLedPhase = 0;
    c.setKeyEnabled(Key::Rst, true);
    c.panel.confirmLabelVisible = false;
    if (s.IncomingKind == 0) {
        c.panel.hintPanelVisible = false;
        c.display.MainDisplay.setLine(0, "D00:211271430;CH 16; S");
        c.display.MainDisplay.setLine(1, "distress ackn 002114211");
        c.LockKeypad();
    }
    ShowAcknowledgement(c);
    s.IncomingKind = 0;
}

} // namespace tessaro
