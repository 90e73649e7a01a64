#include "frontend/menu_buttons.h"

// Filled in by the menu buttons and flip-books of the front end.
void ResetMenuAnimations() {}
