// Number memories and input line. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void MemoryKeys(Controller&) {}

} // namespace tessaro
