// The scene lights: slot 0 is the ambient light, whose colour becomes OpenGL's global ambient
// light and so tints everything lit (every material is white); slots 1 to 8 map onto the eight
// OpenGL lights. A light's colour can fade at a rate per second.
#pragma once
#include <cstdint>

enum LightKind : int32_t { LightAmbient = 0, LightDirectional = 1, LightPositional = 2 };
enum LightSlotState : int32_t { LightInUse = 1, LightFree = 2 };

class SceneLight {
 public:
  SceneLight();
  // Stores the colour only when r, g and b each lie from 0 to 1 (a is not tested).
  void SetColor(float r, float g, float b, float a);
  // While fade time is left: colour += rate x min(dt, time left).
  void UpdateFade(float dt);

  float color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float position[3] = {0.0f, 0.0f, 0.0f};
  int32_t state = LightFree;
  int32_t kind = LightAmbient;
  float fadeTimeLeft = 0.0f;
  float fadeRate[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

constexpr int SceneLightSlots = 9;
constexpr int MaxSceneLights = 8;

extern SceneLight SceneLights[SceneLightSlots];
extern int32_t LightCount;  // slots from 1 upwards in use; never lowered

// The ambient kind sets slot 0; the others take the next of slots 1 to 8 (null when full).
SceneLight* AddLight(int kind, float r, float g, float b, float a, float x, float y, float z);
// Steps the fades and hands the lights to OpenGL; after RenderScene each frame.
void ApplyLights(float dt);
// Steps every fade in use without touching OpenGL (ApplyLights' arithmetic).
void UpdateLightFades(float dt);
// Back to the start of the run: every slot free, no lights counted.
void ResetSceneLights();
