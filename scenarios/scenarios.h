#pragma once
#include <string_view>

namespace tessaro {

class Controller;

// Scenario starters of the solution-guide menu: each puts a simulated situation on the
// controller and asks for its solution guide. Run them through Controller::runMenuEntry.

/// A distress alert of 211234560 arrives with alarm and blinking display (guide 6).
void StartDistressAlertScenario(Controller& c);
/// The same alert from `mmsi`, nature undesignated, without a guide: the practical exam's
/// received alert, to be read and answered unaided.
void StartExamDistressAlert(Controller& c, std::string_view mmsi);
/// A distress alert of 211222330 is shown, ready to be acknowledged or relayed (guide 7).
void StartRelayScenario(Controller& c);
/// The trainee observes a distress and alerts all ships: standby only (guide 9).
void StartObservedDistressScenario(Controller& c);
/// Direct dialling of a telephone call: standby only (guide 13).
void StartTelephoneScenario(Controller& c);
/// Relay of a distress alert to all ships: standby, then the list of received alerts
/// as key 7 opens it (guide 8).
void StartRelayAllEntry(Controller& c);

/// A routine selective call from 211222440 on channel 72, to be refused (guide 10).
void StartRefusalScenario(Controller& c);
/// A routine selective call from 211222330 proposing no channel: the reply enters one
/// (guide 59).
void StartAcceptNoChannelScenario(Controller& c);
/// A routine selective call from 211222330 on channel 72, to be accepted (guide 12).
void StartAcceptChannelScenario(Controller& c);

} // namespace tessaro
