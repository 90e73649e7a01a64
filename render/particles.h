// Particle emitters: a fixed pool of 1000 particles born at the emitter's position at a steady
// rate, moved under gravity (optionally pulled towards the target), fading colour, alpha and
// size over their life, drawn as additive textured squares.
#pragma once
#include <cstdint>

#include "render/scene_objects.h"

class ParticleEmitter;

constexpr int ParticlePoolSize = 1000;

struct Particle {
  ParticleEmitter* emitter = nullptr;
  float x = 0, y = 0, z = 0;
  float vx = 0, vy = 0, vz = 0;
  float r = 0, g = 0, b = 0;
  float dr = 0, dg = 0, db = 0;  // colour step per second
  float alpha = 0, alphaStep = 0;
  float size = 0, sizeStep = 0;
  float age = 0;   // below 0: dead, free for spawning
  float life = 0;

  void Spawn(ParticleEmitter* owner, float dt);
  bool Update(float dt);
  void SetEmitter(ParticleEmitter* owner) { emitter = owner; }
};

// Kind KindEmitter: the scene-object header, then the emitter's state.
class ParticleEmitter : public SceneObject {
 public:
  ParticleEmitter();
  ~ParticleEmitter() = default;

  void SetTargetPosition(float x, float y, float z);
  void SetTexture(uint32_t glName) { texture = glName; }
  void SetRate(uint32_t n) { rate = n; }
  void SetVelocityScale(float x, float y, float z);
  void SetSizeRange(float start, float end);
  void SetAlphaRange(float start, float end);
  void SetSpeed(float s) { speed = s; }
  void SetSpreadAngle(float degrees) { spread = degrees; }
  void SetLife(float seconds) { life = seconds; }
  void SetColorRange(float r0, float g0, float b0, float r1, float g1, float b1);
  void SetGravity(float x, float y, float z);
  void SetFlag(int which, int value);  // 0 pull, 1 paused
  void SetJitter(int low, int high, float divisor);
  float GetTargetComponent(int i) const;

  // mode 0 emits only, 1 moves only, 2 moves then emits; extra particles are added to this
  // step's emission (a burst). False for a negative dt.
  bool Update(float dt, int mode, float extra);
  void Animate(float dt);
  void Draw();

  uint8_t pull = 0;
  uint8_t paused = 0;
  uint32_t texture = 0;
  uint32_t rate = 0;
  int32_t liveCount = 0;
  float remainder = 0;
  Particle pool[ParticlePoolSize];
  float posX = 0, posY = 0, posZ = 0;
  float targetX = 0, targetY = 0, targetZ = 0;
  float scaleX = 0, scaleY = 0, scaleZ = 0;  // velocity scale
  float sizeStart = 0, sizeEnd = 0;
  float alphaStart = 0, alphaEnd = 0;
  float colorStart[3] = {0, 0, 0};
  float colorEnd[3] = {0, 0, 0};
  float speed = 0;
  float life = 0;
  float spread = 0;
  int32_t jitterLow = 0, jitterHigh = 0;
  float jitterDivisor = 1;
  float gravityX = 0, gravityY = 0, gravityZ = 0;
  float duration = 0;  // seconds of emission, 0 for ever
  float elapsed = 0;
};

struct EmitterPreset {
  float alphaStart, alphaEnd;
  float velocityScale[3];
  int32_t loader;
  const char* texture;
  float spread;
  float variation;  // percent; carried by every row, no effect
  float colorStart[3];
  float colorEnd[3];
  float gravity[3];
  float life;
  int32_t rate;
  float sizeStart, sizeEnd;
  float speed;
  int32_t jitterLow, jitterHigh;
  float jitterDivisor;
  float duration;
  int32_t flags;  // bit 0 pull, bit 1 paused
};
constexpr int EmitterPresetCount = 3;
extern const EmitterPreset EmitterPresets[EmitterPresetCount];

void ApplyEmitterPreset(ParticleEmitter* emitter, int preset, float x, float y, float z);
// Every setting of a preset except its texture.
void ApplyEmitterPresetSettings(ParticleEmitter* emitter, int preset, float x, float y, float z);
