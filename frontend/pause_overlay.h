// What the options and help screens share as overlays of the dance's pause menu: both run as a
// state of their own and inline in the pause menu, appending their objects to the dance scene
// once per dance, and both leave by a back button that differs between the two settings.
#pragma once
#include <cstdint>

#include "tables/frontend_tables.h"

// True while the screen runs inside the dance's pause menu.
bool InPauseMenu(const PauseOverlayBack& back);
// Appends the overlay rows to the dance scene unless this dance has them already; *firstId is
// the id of the first.
void AppendOverlayOnce(const ObjectDescriptor* rows, int count, int32_t* added, int32_t* firstId);
// The back button's part of a roll-over pass (a frame without a click): its roll-over sound and
// picture, or the roll-played flag cleared when the cursor is elsewhere.
void BackButtonRollOver(const PauseOverlayBack& back);
// Back was clicked: in the state the press flip-book into the title starts; in the pause menu
// the menu comes back.
void LeaveByBack(const PauseOverlayBack& back);
