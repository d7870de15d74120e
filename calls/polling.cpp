// Polling and position request calls. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void PollingKeys(Controller&) {}

} // namespace tessaro
