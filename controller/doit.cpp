// Position and time entry and the distress alert. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void DOIT(Controller&) {}

void OwnPositionChosen(Controller&, int) {}

} // namespace tessaro
