// Screens not built yet: each pair does nothing until its screen replaces it (delete the pair
// here when the screen's own file defines it).
#include "frontend/screens.h"

