// Quick settings, call memory and sent-call viewer. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void QuickKeys(Controller&) {}

} // namespace tessaro
