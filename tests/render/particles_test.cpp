// Particle emitters on a seeded random source: the emission count and its carried remainder,
// pause and bursts, the clamps of a spawn, fading over a life, and the end of emission.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "render/particles.h"
#include "shell/random.h"

namespace {

// A record is living while its age is 0 or more and free once it is negative, so one spawned this
// instant with age 0 already counts.
int Alive(const ParticleEmitter& e) {
  int n = 0;
  for (const Particle& p : e.pool) n += p.age >= 0.0f ? 1 : 0;
  return n;
}

std::unique_ptr<ParticleEmitter> PresetZero() {
  auto e = std::make_unique<ParticleEmitter>();
  ApplyEmitterPresetSettings(e.get(), 0, 0.0f, 5.0f, -16.0f);
  return e;
}

}  // namespace

// The preset emits 400 a second. A step of 0.0166 s asks for 6.64: six spawn and 0.64 is carried.
// The next step makes 0.64 + 6.64 = 7.28, so seven more bring the total to 13.
TEST(Particles, PresetZeroEmitsSixThenSevenAtSixtyFrames) {
  SeedRandom(7);
  auto e = PresetZero();
  EXPECT_EQ(Alive(*e), ParticlePoolSize) << "a new pool counts as alive until the first update";
  EXPECT_TRUE(e->Update(0.0166f, 2, 0.0f));
  EXPECT_EQ(Alive(*e), 6);
  EXPECT_EQ(e->liveCount, 0);
  EXPECT_NEAR(e->remainder, 0.64f, 1e-4);
  e->Update(0.0166f, 2, 0.0f);
  EXPECT_EQ(Alive(*e), 13);
  // liveCount covers the particles that lived through the update, not those it has just spawned,
  // so it trails Alive by the seven new ones.
  EXPECT_EQ(e->liveCount, 6);
  EXPECT_FLOAT_EQ(e->posY, 5.0f) << "the emitter has moved to its target";

  const Particle& p = e->pool[0];
  EXPECT_FLOAT_EQ(p.g, 1.0f - 0.0166f / 3.0f);
  EXPECT_FLOAT_EQ(p.life, 3.0f);
  EXPECT_EQ(p.emitter, e.get());
  // The x and z components carry a factor of 1.02; dividing it out first gives back the plain
  // speed of 5 whatever direction was drawn.
  float speed = std::sqrt(p.vx * p.vx / (1.02f * 1.02f) + p.vy * p.vy + p.vz * p.vz / (1.02f * 1.02f));
  EXPECT_NEAR(speed, 5.0f, 1e-3);
}

TEST(Particles, SeededSpawnsRepeatExactly) {
  float first[3], second[3];
  for (float* out : {first, second}) {
    // Seeding again before each emitter makes both runs draw the same numbers, so the results are
    // compared exactly, without a tolerance.
    SeedRandom(99);
    auto e = PresetZero();
    e->Update(0.1f, 2, 0.0f);
    out[0] = e->pool[3].x;
    out[1] = e->pool[3].vy;
    out[2] = e->pool[3].z;
  }
  EXPECT_EQ(first[0], second[0]);
  EXPECT_EQ(first[1], second[1]);
  EXPECT_EQ(first[2], second[2]);
}

TEST(Particles, PauseAccumulatesAndReleasesAtOnceBurstsAndNegativeTime) {
  SeedRandom(3);
  auto e = PresetZero();
  e->Update(0.01f, 1, 0.0f);  // retire the new pool
  // While paused, each 0.1 s still adds 40 to the remainder, 400 after ten steps. The update with
  // mode 1 before it added nothing, or the sum would be 404.
  e->SetFlag(1, 1);
  for (int i = 0; i < 10; ++i) e->Update(0.1f, 2, 0.0f);
  EXPECT_EQ(Alive(*e), 0);
  EXPECT_NEAR(e->remainder, 400.0f, 1e-2);
  e->SetFlag(1, 0);
  e->Update(0.0f, 0, 0.0f);
  EXPECT_EQ(Alive(*e), 400) << "the whole accumulated count at once";

  e->Update(0.0001f, 0, 300.0f);
  EXPECT_EQ(Alive(*e), 700);
  // 700 living plus a burst of 500 asks for 1200; the pool size is the ceiling.
  e->Update(0.0001f, 0, 500.0f);
  EXPECT_EQ(Alive(*e), ParticlePoolSize) << "no more than the free records";

  float elapsed = e->elapsed;
  EXPECT_FALSE(e->Update(-0.5f, 2, 10.0f));
  EXPECT_EQ(e->elapsed, elapsed);
  EXPECT_EQ(Alive(*e), ParticlePoolSize);

  auto quiet = PresetZero();
  quiet->Update(0.01f, 1, 0.0f);
  quiet->Update(0.0f, 2, 0.0f);
  EXPECT_EQ(Alive(*quiet), 0) << "a dt of 0 spawns nothing unless a burst is given";
}

TEST(Particles, FadeOverALifeAndSpawnClamps) {
  SeedRandom(5);
  auto e = PresetZero();
  e->Update(0.01f, 1, 0.0f);
  e->Update(0.0f, 0, 1.0f);
  Particle& p = e->pool[0];
  ASSERT_GE(p.age, 0.0f);
  // Steps of 0.125 are exact in binary. Twelve make 1.5 s, 23 make 2.875 s with 1/24 of the life
  // left, and the 24th lands on 3 s exactly, which already ends the particle.
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(p.Update(0.125f));
  EXPECT_NEAR(p.size, 0.75f, 1e-5) << "half way through a life of 3 s";
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(p.Update(0.125f));
  EXPECT_NEAR(p.alpha, 0.125f / 3.0f, 1e-4) << "alpha falls towards 0 as the life ends";
  EXPECT_FALSE(p.Update(0.125f));
  EXPECT_LT(p.age, 0.0f);

  // Life is held to 0.01..20, speed to 0..300 and size to 0.1..100. The first two rows break each
  // range at opposite ends; the third passes unchanged.
  struct Case {
    float life, speed, size;
    float wantLife, wantSpeed, wantSize;
  } cases[] = {{25, 400, 0.01f, 20, 300, 0.1f}, {0, -5, 500, 0.01f, 0, 100}, {3, 5, 1, 3, 5, 1}};
  for (const Case& c : cases) {
    ParticleEmitter q;
    q.SetVelocityScale(1, 1, 1);
    q.SetSpreadAngle(0);  // straight along x
    q.SetLife(c.life);
    q.SetSpeed(c.speed);
    // Equal ends leave the size nothing to vary by, so it can be compared directly.
    q.SetSizeRange(c.size, c.size);
    Particle s;
    s.Spawn(&q, 0.0f);
    EXPECT_FLOAT_EQ(s.life, c.wantLife);
    EXPECT_FLOAT_EQ(s.vx, c.wantSpeed);
    EXPECT_FLOAT_EQ(s.size, c.wantSize);
  }
}

TEST(Particles, EmissionEndsAfterItsDurationAndTheLiveCountRunsOut) {
  SeedRandom(11);
  auto e = PresetZero();
  e->duration = 2.0f;
  // Each step emits 0.125 x 400 = 50, and sixteen steps reach the duration of 2 s.
  for (int i = 0; i < 16; ++i) e->Animate(0.125f);
  int alive = Alive(*e);
  EXPECT_EQ(alive, 16 * 50);
  e->Animate(0.125f);
  EXPECT_EQ(Alive(*e), alive) << "no new particle after 2 s, and none has died yet";
  // With the step above, even the last spawns have now aged 25 x 0.125 = 3.125 s, past their life
  // of 3 s.
  for (int i = 0; i < 24; ++i) e->Animate(0.125f);
  EXPECT_EQ(Alive(*e), 0);
  EXPECT_EQ(e->liveCount, 0);
}

TEST(Particles, GravityPullAndSetters) {
  ParticleEmitter e;
  e.SetGravity(0, -4, 0);
  e.SetTargetPosition(10, 0, 0);
  e.SetFlag(0, 1);
  // A divisor of 0 is stored as 1.
  e.SetJitter(-1, 1, 0.0f);
  EXPECT_FLOAT_EQ(e.jitterDivisor, 1.0f);
  EXPECT_FLOAT_EQ(e.GetTargetComponent(0), 10.0f);
  EXPECT_FLOAT_EQ(e.GetTargetComponent(3), 0.0f);
  Particle p;
  p.SetEmitter(&e);
  // This particle was never spawned, so it gets a life long enough to outlast the half-second
  // step.
  p.life = 10;
  ASSERT_TRUE(p.Update(0.5f));
  EXPECT_FLOAT_EQ(p.vy, -2.0f);
  EXPECT_FLOAT_EQ(p.vx, 10.0f * 5.0f * 0.5f) << "pulled towards the target";
  e.SetFlag(2, 1);  // no such flag
  EXPECT_EQ(e.pull, 1);
  EXPECT_EQ(e.paused, 0);
}
