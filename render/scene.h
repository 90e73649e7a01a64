// The per-frame update and drawing of the whole scene: every object's update and animation,
// then four drawing passes in ascending id (the 3-D world, screen sprites of layer -1, the
// screen's text, layer 0, and layer 1 on top).
#pragma once

// One update of every object; objects flagged for deletion go right after their own update.
void UpdateScene(float dt);
// One drawing of the whole scene into the back buffer; the caller clears before and swaps after.
void RenderScene();

// Whether an object of that kind animates this frame, and with which dt: the lead and back-up
// dancers are gated by the dance's phase and clock, every other kind animates with dt.
bool AnimationStep(int kind, float dt, float* step);
// The x at which the dance score is printed so that its digits end at the same place.
int ScoreTextX(int score);
// The countdown cues of the lead-in due this frame, with t the seconds of lead-in left; fires
// and disarms each armed cue whose time has come, in order 3, 2, 1, go.
void FireCountDownCues(float t);
