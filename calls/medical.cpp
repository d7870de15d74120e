// Medical transport and neutral craft calls. Not built yet: the keys pass through.
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void MedicalKeys(Controller&) {}

} // namespace tessaro
