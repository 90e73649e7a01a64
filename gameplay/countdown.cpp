#include "gameplay/countdown.h"

#include "gameplay/judge.h"
#include "render/scene_objects.h"
#include "render/textures.h"

int32_t CountDownCues[4] = {0, 0, 0, 0};
int32_t FaceState = FaceSmile;
float FaceTimer = 0.0f;

namespace {

PlacedObject* CountDownPicture(int n) {
  SceneObject* object = GetObject(FirstCountDownObject + n);
  // A dance scene holds sprites there; anything else is left alone.
  return object && object->kind == KindSprite ? static_cast<PlacedObject*>(object) : nullptr;
}

// Picture n (0 = "3" .. 3 = "GO") pops up in front of the stage; the one before it goes.
void ShowCountDown(int n) {
  if (n > 0) {
    if (PlacedObject* before = CountDownPicture(n - 1)) before->visible = 0;
  }
  PlacedObject* picture = CountDownPicture(n);
  if (!picture) return;
  picture->scale.x = picture->scale.y = 1.0f;
  picture->SetPosition(0.5f, 1.0f, -15.0f);
  picture->visible = 1;
}

void SetFace(int index) { FaceTexture = FaceBlinkTextures[index]; }

void ChangeFace(int state) {
  FaceState = state;
  FaceTimer = 0.0f;
}

// The four timed face states: the picture shown below each threshold, then the state after.
struct FaceRun {
  int pictures[4];
  int next;
};
constexpr float FaceThresholds[4] = {0.15f, 0.35f, 0.65f, 0.8f};
constexpr FaceRun FaceRuns[] = {
    {{0, 5, 6, 7}, FaceSmile},       // FaceToSmile
    {{7, 6, 5, 0}, FaceIdle},        // FaceFromSmile
    {{0, 1, 3, 1}, FaceIdle},        // FaceBlink
    {{7, 2, 4, 2}, FaceFromSmile},   // FaceSmileBlink
};

void StepFaceRun(const FaceRun& run) {
  const float t = FaceTimer;
  for (int i = 0; i < 4; ++i) {
    if (t < FaceThresholds[i]) {
      SetFace(run.pictures[i]);
      return;
    }
  }
  // Exactly at the last threshold the face keeps the picture it has.
  if (t > FaceThresholds[3]) ChangeFace(run.next);
}

}  // namespace

void ShowCountDown3() { ShowCountDown(0); }
void ShowCountDown2() { ShowCountDown(1); }
void ShowCountDown1() { ShowCountDown(2); }
void ShowCountDownGo() { ShowCountDown(3); }

void UpdateFaceAnimation(float dt) {
  FaceTimer += dt;
  if (Meter >= 8 && FaceState == FaceIdle) {
    ChangeFace(FaceToSmile);
    return;
  }
  if (Meter < 8 && FaceState == FaceSmile) {
    ChangeFace(FaceFromSmile);
    return;
  }
  switch (FaceState) {
    case FaceIdle:
      SetFace(0);
      if (FaceTimer > 3.0f) ChangeFace(FaceBlink);
      break;
    case FaceSmile:
      SetFace(7);
      if (FaceTimer > 2.7f) ChangeFace(FaceSmileBlink);
      break;
    case FaceToSmile:
    case FaceFromSmile:
    case FaceBlink:
    case FaceSmileBlink: StepFaceRun(FaceRuns[FaceState - FaceToSmile]); break;
    default: break;
  }
}
