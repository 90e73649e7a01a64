/*
 * Simulates a pool of short-lived particles and draws them as additively blended squares. Animate
 * drives an emitter through Update, which first ages and moves the living particles and then
 * spawns new ones into free slots; Draw turns the pool into one indexed batch. A negative age
 * marks a slot as free, and spawning, ageing and drawing all rely on that.
 */
#include "render/particles.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "render/textures.h"
#include "render/vector_math.h"
#include "render/vertex_arrays.h"
#include "shell/random.h"

const EmitterPreset EmitterPresets[EmitterPresetCount] = {
    {1.0f, 0.0f, {1.02f, 1.0f, 1.02f}, LoaderTga, "data/flare.tga", 360.0f, 10.0f, {0.0f, 1.0f, 0.0f},
     {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 3.0f, 400, 1.0f, 0.5f, 5.0f, -100, 100, 200.0f, 0.0f, 0},
    {1.0f, 0.0f, {0.0f, 0.0f, 0.0f}, LoaderTga, "data/sparkle.tga", 360.0f, 10.0f, {0.8f, 0.8f, 1.0f},
     {0.8f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.0f}, 3.0f, 7, 1.0f, 0.5f, 5.0f, -150, 150, 300.0f, 0.0f, 0},
    {1.0f, 0.0f, {1.0f, 1.0f, 1.0f}, LoaderTga, "data/sparkle.tga", 360.0f, 10.0f, {0.4f, 0.8f, 1.0f},
     {0.4f, 0.8f, 1.0f}, {0.0f, -4.2f, 0.0f}, 3.0f, 0, 1.0f, 0.5f, 5.0f, -150, 150, 150.0f, 0.0f, 0},
};

namespace {

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

ParticleEmitter::ParticleEmitter() {
  InitHeader();
  kind = KindEmitter;
  // Age 0 with life 0 is not yet free: the first ageing pass retires every slot to -1, and only
  // then can Update spawn into it. In mode 2 both happen in the same call.
  for (Particle& p : pool) {
    p = Particle();
    p.age = 0.0f;
    p.life = 0.0f;
  }
}

void ParticleEmitter::SetTargetPosition(float x, float y, float z) {
  targetX = x;
  targetY = y;
  targetZ = z;
}

void ParticleEmitter::SetVelocityScale(float x, float y, float z) {
  scaleX = x;
  scaleY = y;
  scaleZ = z;
}

void ParticleEmitter::SetSizeRange(float start, float end) {
  sizeStart = start;
  sizeEnd = end;
}

void ParticleEmitter::SetAlphaRange(float start, float end) {
  alphaStart = start;
  alphaEnd = end;
}

void ParticleEmitter::SetColorRange(float r0, float g0, float b0, float r1, float g1, float b1) {
  colorStart[0] = r0;
  colorStart[1] = g0;
  colorStart[2] = b0;
  colorEnd[0] = r1;
  colorEnd[1] = g1;
  colorEnd[2] = b1;
}

void ParticleEmitter::SetGravity(float x, float y, float z) {
  gravityX = x;
  gravityY = y;
  gravityZ = z;
}

void ParticleEmitter::SetFlag(int which, int value) {
  if (which == 0) pull = value ? 1 : 0;
  if (which == 1) paused = value ? 1 : 0;
}

void ParticleEmitter::SetJitter(int low, int high, float divisor) {
  jitterLow = low;
  jitterHigh = high;
  // Spawn divides by this, so 0 becomes 1.
  jitterDivisor = divisor == 0.0f ? 1.0f : divisor;
}

float ParticleEmitter::GetTargetComponent(int i) const {
  switch (i) {
    case 0: return targetX;
    case 1: return targetY;
    case 2: return targetZ;
    default: return 0.0f;
  }
}

// Mode 0 only spawns, 1 only ages and 2 does both, while extra adds to this step's spawn count.
// Returns false, with nothing changed, for a negative dt.
bool ParticleEmitter::Update(float dt, int mode, float extra) {
  if (dt < 0.0f) return false;
  elapsed += dt;
  // Ageing comes first so that slots freed here can be reused below, and newborn particles do not
  // move until the next step.
  if (mode == 1 || mode == 2) {
    liveCount = 0;
    for (Particle& p : pool) {
      if (p.age >= 0.0f && p.Update(dt)) liveCount++;
    }
  }
  if (mode == 0 || mode == 2) {
    // The fraction carries over: at rate 7 and dt 0.1 the first step has n = 0.7 and spawns none,
    // the second has 1.4, spawns one and keeps 0.4.
    float n = static_cast<float>(rate) * dt + extra + remainder;
    // The pool holds 1000: a count beyond what any step could spawn is kept from overflowing.
    float whole = std::trunc(n);
    long count = whole > 1.0e9f ? 1000000000L : (whole < -1.0e9f ? -1000000000L : static_cast<long>(whole));
    if (paused) {
      remainder = n;  // nothing spawns; the count accumulates
    } else {
      remainder = n - static_cast<float>(count);
      for (Particle& p : pool) {
        if (count <= 0) break;
        if (p.age < 0.0f) {
          p.Spawn(this, dt);
          count--;
        }
      }
    }
    // Spawn moves the old position up to the target itself; with no birth due it must happen here,
    // or the next one would be placed along an outdated path.
    if (paused || count < 1) {
      posX = targetX;
      posY = targetY;
      posZ = targetZ;
    }
  }
  return true;
}

void ParticleEmitter::Animate(float dt) {
  // A duration of 0 never ends. Otherwise, once the time is up, mode 1 lets the living particles
  // run out without new ones.
  if (elapsed < duration || duration == 0.0f) {
    Update(dt, 2, 0.0f);
  } else {
    Update(dt, 1, 0.0f);
  }
}

void ParticleEmitter::Draw() {
  // The saved groups cover the depth test but neither blending nor lighting, so those are set by
  // hand after the pop. The method therefore leaves blending off and lighting and depth test on,
  // whatever the caller had.
  glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_PIXEL_MODE_BIT);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glDisable(GL_LIGHTING);
  glBindTexture(GL_TEXTURE_2D, texture);
  // All living particles in one batch: each square is the strip (top left, top right, bottom
  // left, bottom right) laid as its two triangles.
  static std::vector<float> positions, texCoords, colours;
  static std::vector<unsigned> indices;
  positions.clear();
  texCoords.clear();
  colours.clear();
  indices.clear();
  for (const Particle& p : pool) {
    if (p.age < 0.0f) continue;
    const float h = p.size * 0.5f;
    const unsigned first = static_cast<unsigned>(positions.size() / 3);
    const float corners[12] = {p.x - h, p.y + h, p.z, p.x + h, p.y + h, p.z, p.x - h, p.y - h, p.z, p.x + h, p.y - h, p.z};
    static const float cornerTexCoords[8] = {1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    positions.insert(positions.end(), corners, corners + 12);
    texCoords.insert(texCoords.end(), cornerTexCoords, cornerTexCoords + 8);
    for (int k = 0; k < 4; ++k) colours.insert(colours.end(), {p.r, p.g, p.b, p.alpha});
    // For the second particle first is 4, giving the triangles 4, 5, 6 and 6, 5, 7, both wound the
    // same way.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
  DrawIndexedCorners(GL_TRIANGLES, 3, positions.data(), texCoords.data(), colours.data(), indices.data(),
                     indices.size());
  glPopAttrib();
  glDisable(GL_BLEND);
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
}

void Particle::Spawn(ParticleEmitter* owner, float) {
  ParticleEmitter& e = *owner;
  age = 0.0f;
  // The lower limit keeps the divisions below away from 0.
  life = Clamp(e.life, 0.01f, 20.0f);
  r = Clamp(e.colorStart[0], 0.0f, 1.0f);
  g = Clamp(e.colorStart[1], 0.0f, 1.0f);
  b = Clamp(e.colorStart[2], 0.0f, 1.0f);
  // Rates per second that reach the end value as life runs out: a size going from 5 to 1 over 2 s
  // gets a step of -2.
  dr = (e.colorEnd[0] - r) / life;
  dg = (e.colorEnd[1] - g) / life;
  db = (e.colorEnd[2] - b) / life;
  alpha = Clamp(e.alphaStart, 0.0f, 1.0f);
  alphaStep = (e.alphaEnd - alpha) / life;
  size = Clamp(e.sizeStart, 0.1f, 100.0f);
  sizeStep = (e.sizeEnd - size) / life;

  // Born somewhere between where the emitter was and where it is heading, then jittered.
  x = e.posX + RandomSigned() * (e.targetX - e.posX);
  y = e.posY + RandomSigned() * (e.targetY - e.posY);
  z = e.posZ + RandomSigned() * (e.targetZ - e.posZ);
  x += static_cast<float>(RandomRange(e.jitterLow, e.jitterHigh)) / e.jitterDivisor;
  y += static_cast<float>(RandomRange(e.jitterLow, e.jitterHigh)) / e.jitterDivisor;
  z += static_cast<float>(RandomRange(e.jitterLow, e.jitterHigh)) / e.jitterDivisor;
  e.posX = e.targetX;
  e.posY = e.targetY;
  e.posZ = e.targetZ;

  float azimuth = 2.0f * Pi * RandomSigned();
  // polar is the angle away from the x axis: with a spread of 0 the particle flies straight along
  // x at scaleX x speed.
  float polar = DegToRad(RandomSigned() * e.spread);
  float speed = Clamp(e.speed, 0.0f, 300.0f);
  vx = std::cos(polar) * e.scaleX * speed;
  vy = std::sin(polar) * std::cos(azimuth) * e.scaleY * speed;
  vz = std::sin(polar) * std::sin(azimuth) * e.scaleZ * speed;
  emitter = owner;
}

bool Particle::Update(float dt) {
  age += dt;
  if (age >= life) {
    age = -1.0f;
    return false;
  }
  // Moves with the old velocity; gravity and pull count from the next step.
  x += vx * dt;
  y += vy * dt;
  z += vz * dt;
  if (emitter) {
    vx += emitter->gravityX * dt;
    vy += emitter->gravityY * dt;
    vz += emitter->gravityZ * dt;
    if (emitter->pull) {
      // The pull grows with distance: 2 units from the target and a dt of 0.1 add 2 x 5 x 0.1 = 1
      // to the velocity.
      vx += (emitter->targetX - x) * 5.0f * dt;
      vy += (emitter->targetY - y) * 5.0f * dt;
      vz += (emitter->targetZ - z) * 5.0f * dt;
    }
  }
  r += dr * dt;
  g += dg * dt;
  b += db * dt;
  alpha += alphaStep * dt;
  size += sizeStep * dt;
  return true;
}

void ApplyEmitterPreset(ParticleEmitter* emitter, int preset, float x, float y, float z) {
  if (!emitter || preset < 0 || preset >= EmitterPresetCount) return;
  const EmitterPreset& p = EmitterPresets[preset];
  uint32_t texture = AcquireTexture(p.loader, p.texture, false);
  ApplyEmitterPresetSettings(emitter, preset, x, y, z);
  emitter->SetTexture(texture);
}

// Colour, size and life reach only particles born later, while gravity, pull and target also act
// on those already living.
void ApplyEmitterPresetSettings(ParticleEmitter* emitter, int preset, float x, float y, float z) {
  if (!emitter || preset < 0 || preset >= EmitterPresetCount) return;
  const EmitterPreset& p = EmitterPresets[preset];
  emitter->SetAlphaRange(p.alphaStart, p.alphaEnd);
  emitter->SetVelocityScale(p.velocityScale[0], p.velocityScale[1], p.velocityScale[2]);
  emitter->SetSpreadAngle(p.spread);
  emitter->SetColorRange(p.colorStart[0], p.colorStart[1], p.colorStart[2], p.colorEnd[0], p.colorEnd[1],
                         p.colorEnd[2]);
  emitter->SetGravity(p.gravity[0], p.gravity[1], p.gravity[2]);
  emitter->SetLife(p.life);
  emitter->SetTargetPosition(x, y, z);
  emitter->SetRate(static_cast<uint32_t>(p.rate));
  emitter->SetSizeRange(p.sizeStart, p.sizeEnd);
  emitter->SetSpeed(p.speed);
  emitter->SetJitter(p.jitterLow, p.jitterHigh, p.jitterDivisor);
  // Bit 0 of flags is the pull and bit 1 the pause, so a value of 2 starts paused.
  emitter->SetFlag(0, p.flags & 1);
  emitter->SetFlag(1, (p.flags >> 1) & 1);
  emitter->duration = p.duration;
}
