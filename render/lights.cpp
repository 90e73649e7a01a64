/*
 * Keeps the table of scene lights and feeds it to OpenGL's fixed-function lighting. AddLight fills
 * the slots, with LightCount marking the last one taken, and ApplyLights steps the colour fades
 * before it sends colours and positions. Slot 0 is handled apart because LightCount does not
 * include it.
 */
#include "render/lights.h"

#include <GL/gl.h>

SceneLight SceneLights[SceneLightSlots];
int32_t LightCount = 0;

SceneLight::SceneLight() { state = LightFree; }

void SceneLight::SetColor(float r, float g, float b, float a) {
  auto unit = [](float c) { return c >= 0.0f && c <= 1.0f; };
  // A refused colour leaves the old one in place, alpha included.
  if (!unit(r) || !unit(g) || !unit(b)) return;
  color[0] = r;
  color[1] = g;
  color[2] = b;
  color[3] = a;
}

void SceneLight::UpdateFade(float dt) {
  if (fadeTimeLeft <= 0.0f) return;
  // The last step is cut to the time left: with 0.02 s remaining, a dt of 0.05 adds rate x 0.02
  // and the time lands on 0.
  const float step = dt < fadeTimeLeft ? dt : fadeTimeLeft;
  for (int i = 0; i < 4; ++i) color[i] += fadeRate[i] * step;
  fadeTimeLeft -= step;
}

SceneLight* AddLight(int kind, float r, float g, float b, float a, float x, float y, float z) {
  if (kind == LightAmbient) {
    SceneLight& ambient = SceneLights[0];
    ambient.SetColor(r, g, b, a);
    ambient.kind = LightAmbient;
    ambient.state = LightInUse;
    return &ambient;
  }
  if (kind != LightDirectional && kind != LightPositional) return nullptr;
  if (LightCount >= MaxSceneLights) return nullptr;
  // Counting before indexing skips slot 0, so the eighth light lands in slot 8.
  ++LightCount;
  SceneLight& light = SceneLights[LightCount];
  light.SetColor(r, g, b, a);
  light.kind = kind;
  light.position[0] = x;
  light.position[1] = y;
  light.position[2] = z;
  light.state = LightInUse;
  return &light;
}

void UpdateLightFades(float dt) {
  if (SceneLights[0].state == LightInUse) SceneLights[0].UpdateFade(dt);
  for (int i = 1; i <= LightCount; ++i) SceneLights[i].UpdateFade(dt);
}

void ApplyLights(float dt) {
  UpdateLightFades(dt);
  SceneLight& ambient = SceneLights[0];
  if (ambient.state == LightInUse) glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient.color);
  for (int i = 1; i <= LightCount; ++i) {
    SceneLight& light = SceneLights[i];
    if (light.kind != LightDirectional && light.kind != LightPositional) continue;
    const GLenum gl = static_cast<GLenum>(GL_LIGHT0 + i - 1);
    // OpenGL reads w = 0 as a direction and w = 1 as a point.
    const float w = light.kind == LightDirectional ? 0.0f : 1.0f;
    const float where[4] = {light.position[0], light.position[1], light.position[2], w};
    glEnable(gl);
    glLightfv(gl, GL_POSITION, where);
    glLightfv(gl, GL_AMBIENT, light.color);
    glLightfv(gl, GL_DIFFUSE, light.color);
    glLightfv(gl, GL_SPECULAR, light.color);
  }
}

void ResetSceneLights() {
  for (SceneLight& light : SceneLights) light = SceneLight();
  LightCount = 0;
}
