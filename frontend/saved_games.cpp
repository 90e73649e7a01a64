#include "frontend/saved_games.h"

// Filled in by the saved-games list.
void DrawGameList() {}
