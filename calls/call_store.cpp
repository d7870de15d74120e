// A stored call shown again after the memory-occupied warning.
#include "calls/call_record.h"
#include "controller/controller.h"
#include "controller/modules.h"

namespace tessaro {

void ShowStoredCall(Controller& c, const char* store, int slot) { ShowCallMem(c, store, slot); }

} // namespace tessaro
