#include "frontend/options.h"

// Filled in by the options screen.
void DrawVolumeValues() {}
