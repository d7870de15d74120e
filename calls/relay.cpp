// Distress relay. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void RelayKeys(Controller&) {}

} // namespace tessaro
