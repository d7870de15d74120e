// Type-of-call menu and call composition. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void CallMenuKeys(Controller&) {}

} // namespace tessaro
