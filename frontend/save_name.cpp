#include "frontend/save_name.h"

// Filled in by the save-name entry.
void DrawTypedName() {}
