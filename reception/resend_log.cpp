// Saving calls to memory and re-sending logged calls. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void LogKeys(Controller&) {}

} // namespace tessaro
