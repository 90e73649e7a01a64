// The per-frame update and drawing of the whole scene: every object's update and animation,
// then four drawing passes in ascending id (the 3-D world, screen sprites of layer -1, the
// screen's text, layer 0, and layer 1 on top).
#pragma once

// One update of every object; objects flagged for deletion go right after their own update.
void UpdateScene(float dt);
// One drawing of the whole scene into the back buffer; the caller clears before and swaps after.
void RenderScene();

// What the game draws itself, per state (indexed by CurrentState, nullptr for nothing): the
// screen's text between the layer -1 and layer 0 sprites, its overlay between layer 0 and 1.
using ScreenDrawer = void (*)();
void SetScreenDrawers(const ScreenDrawer* text, const ScreenDrawer* overlay, int stateCount);

// The game's say on whether an object of that kind animates this frame and with which dt (the
// dancers follow the dance's phase). Without a gate every object animates with dt.
using AnimationGate = bool (*)(int kind, float dt, float* step);
void SetAnimationGate(AnimationGate gate);
