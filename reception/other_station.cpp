// The simulated other station. Not built yet: it shows nothing and never acknowledges.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void ShowOnOtherStation(Controller&, int) {}

void AutoAcknowledge(Controller&) {}

void AcknowledgementWaitTick(Controller&) {}

void ShowAcknowledgement(Controller&) {}

} // namespace tessaro
