#include "platform/keylib.h"

#include "platform/debug.h"

namespace plat {

bool LoadKeyLibrary() { return true; }

// The system keys the original library switched off and on again are the desktop's business
// here; the call is only noted.
void KeyKill(int code) { DebugOutputf("Key library: Kill(%d)", code); }

void FreeKeyLibrary() {}

}  // namespace plat
