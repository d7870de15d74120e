// Simulated incoming calls. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void ReceiveKeys(Controller&) {}

void ShowReceivedCall(Controller&) {}

void ReceivedDistressKeys(Controller&) {}

} // namespace tessaro
