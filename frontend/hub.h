// The hub: the lobby from which every dance mode and every side screen is reached.
#pragma once
#include <cstdint>

#include "tables/frontend_tables.h"

// Set by every entry of the hub and never cleared: a new game from the title then asks first.
extern bool HubVisited;
// First (roll-over) object of each open mode's button, by row of HubModeButtons; its press
// flip-book is the ten objects after it. -1 while the mode is closed.
extern int32_t ModeButtonFirstId[HubModeButtonCount];
