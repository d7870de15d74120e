// Group and geographic area calls. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void GroupAreaKeys(Controller&) {}

} // namespace tessaro
