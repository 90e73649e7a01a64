// The help screen: the dance screen's picture with six areas; hovering one shows its panel and
// highlight, and resting on it for a second has the instructor explain it. Runs as the help state
// and inline in the dance's pause menu, where it is an overlay of the dance scene.
#pragma once
#include <cstdint>

extern float HelpClock;  // seconds of every HelpFrame; never reset
extern int32_t HelpTopic;  // the area under the cursor: 1, 3, 4, 5, 6 or 7; 0 none
extern float HelpHoverStart;
extern int32_t HelpClipPending;
// The pause overlay was appended to this dance's scene (the dance clears it when it starts).
extern int32_t HelpOverlayAdded;
extern int32_t HelpOverlayFirstId;

void HelpEnter();
void HelpFrame(float dt);
