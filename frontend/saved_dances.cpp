#include "frontend/saved_dances.h"

// Filled in by the saved-dances list.
void DrawDanceList() {}
void DrawDanceListLower() {}
