// What the state machine calls of free play: its enter and frame handlers, and the animation of
// its dancer kind, which the game hands to the engine.
#pragma once

struct SceneObject;

void FreePlayEnter();
void FreePlayFrame(float dt);
void AnimateFreePlayDancer(SceneObject* object, float dt);
