// The lead-in countdown of a dance (3, 2, 1, GO) and the keep-up performer's face.
#pragma once
#include <cstdint>

// Armed (1) by the dance's enter handler, one per picture: 3, 2, 1, GO.
extern int32_t CountDownCues[4];
constexpr int FirstCountDownObject = 13;  // objects 13 to 16 of a dance scene: 3, 2, 1, GO

void ShowCountDown3();
void ShowCountDown2();
void ShowCountDown1();
void ShowCountDownGo();

// The keep-up lead's face: blinks at rest, smiles while the meter is high.
enum FaceStateValue : int32_t {
  FaceIdle = 0,
  FaceSmile = 1,
  FaceToSmile = 2,
  FaceFromSmile = 3,
  FaceBlink = 4,
  FaceSmileBlink = 5,
};
extern int32_t FaceState;  // FaceSmile at program start, never reset
extern float FaceTimer;    // seconds in the current face state

// One step of the face: may change FaceState and sets FaceTexture from FaceBlinkTextures.
void UpdateFaceAnimation(float dt);
