// The MD2 keyframe dancers' moves (kinds 2 to 4): the lead following the chart, the back-up
// dancer and the free-play dancer, with the same root motion and partner reactions as the MD3
// dancers. The engine draws the model in the pose these leave in it.
#pragma once

class Md2Model;
struct SceneObject;

void AdvanceDancer(Md2Model& m, float dt);               // lead (kind 2), lead-in and dancing
void AdvanceObject(Md2Model& m, float dt, int id);       // back-up dancer (kind 3)
void AdvanceObjectAlt(Md2Model& m, float dt, int id);    // lead after the song
void AdvancePlayerMove(Md2Model& m, float dt);           // free-play dancer (kind 4)
// Starts animation n at the next step (frame 1) and lets the partner react to the latest verdict.
void SetNextAnimation(Md2Model& m, int n);
// Starts animation n from frame 0, nothing else.
void SetNextAnimationPlain(Md2Model& m, int n);

// The kinds' animate operations, registered with the engine.
void AnimateMd2Dancer(SceneObject* object, float dt);
void AnimateMd2BackupDancer(SceneObject* object, float dt);
void AnimateMd2FreePlayDancer(SceneObject* object, float dt);
