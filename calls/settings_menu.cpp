// Device settings and self-test menus. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void SettingsKeys(Controller&) {}

void ShowSettingsMenu(Controller&) {}

} // namespace tessaro
