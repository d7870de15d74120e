#pragma once

namespace tessaro {

class Controller;

/// Module key handlers called by the key dispatch. Each reads KeyCode and its own mode
/// flags, acts only when one of them is set, and usually consumes the key (KeyCode = 0).
void DOIT(Controller& c);             // position and time entry, distress alert
void MemoryKeys(Controller& c);       // number memories
void CallMenuKeys(Controller& c);     // type-of-call menu and call composition
void SettingsKeys(Controller& c);     // device settings and self-tests
void ShowSettingsMenu(Controller& c);
void QuickKeys(Controller& c);        // quick settings, call memory and sent-call viewer
void GroupAreaKeys(Controller& c);    // group and geographic area calls
void LogKeys(Controller& c);          // saving and re-sending logged calls
void PollingKeys(Controller& c);      // polling and position request
void MedicalKeys(Controller& c);      // medical transport and neutral craft
void ReceiveKeys(Controller& c);      // simulated incoming calls
void ShowReceivedCall(Controller& c);
/// A received distress alert on the own display; run by CallMenuKeys after its own handlers.
void ReceivedDistressKeys(Controller& c);
/// The distress relay; run by CallMenuKeys last, for every key while CallModeF is set.
void RelayKeys(Controller& c);

// The three parts of MemoryKeys, each acting only in its own modes.
/// Reply to a received routine selective call (ReceiveModeB).
void RoutineReplyKeys(Controller& c);
/// The number memories and their name entry (MemoryModeA to MemoryModeE).
void NumberMemoryKeys(Controller& c);

// Operations of the other station and the timers' partners.
void ShowOnOtherStation(Controller& c, int kind);
void AutoAcknowledge(Controller& c);
void ShowAcknowledgement(Controller& c);
/// Timer 15 while a position request, medical, polling or neutral call waits for its answer.
void AcknowledgementWaitTick(Controller& c);
/// Acknowledges the received-call hint panel, as a click on its acknowledge picture.
void AcknowledgeHintPanel(Controller& c);
void ShowStoredCall(Controller& c, const char* store, int slot);
void TransmissionTick(Controller& c);
void ArmingTick(Controller& c);
void ReceptionTick(Controller& c);
/// The other station receives the trainee's distress alert (the reception timer's end).
void ShowCon(Controller& c);
/// OK of the own-position dialog with choice 1 (no position entered yet) or 2 (navigator).
void OwnPositionChosen(Controller& c, int choice);

} // namespace tessaro
