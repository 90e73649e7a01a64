// Menu buttons: roll-over and press flip-book animations shared by the menu screens.
#pragma once

// Stops every roll-over and press flip-book, so none carries over into a new screen.
void ResetMenuAnimations();
