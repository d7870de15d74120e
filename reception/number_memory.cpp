// Number memories and input line. Not built yet: only the telephone call acts.
#include "controller/controller.h"
#include "controller/modules.h"
#include "reception/telephone.h"

namespace tessaro {

void MemoryKeys(Controller& c) { TelephoneKeys(c); }

} // namespace tessaro
