#include "frontend/progress.h"

// Loaded, saved and reset by the saved-games screens.
ProgressRecord Progress = {};
