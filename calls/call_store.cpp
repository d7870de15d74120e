// Call record stores. Not built yet: showing a stored call leaves the display as it is.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void ShowStoredCall(Controller&, const char*, int) {}

} // namespace tessaro
