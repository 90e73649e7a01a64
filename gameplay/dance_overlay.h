// What the dance state draws over its scene: the lead-in countdown cues and the running score,
// between the layer 0 and layer 1 sprites; under the pause menu, the options' volume values.
#pragma once

void DrawDanceOverlay();
// The x at which the dance score is printed so that its digits end at the same place.
int ScoreTextX(int score);
// The countdown cues of the lead-in due this frame, with t the seconds of lead-in left; fires
// and disarms each armed cue whose time has come, in order 3, 2, 1, go.
void FireCountDownCues(float t);
