// The free-play fountain's driver, frame by frame through the scene update of the free-play
// scene's own rows: each frame it draws, in order, a 1-in-21 chance of a colour fade to the next
// disco colour, 1 in 101 of a burst of 300 particles, 1 in 201 of switching the pull, 1 in 501 of
// switching gravity (0, -10, 0) and 1 in 251 of swaying the target to x = 9 sin(clock). The
// game's seeded generator, asked for the same five draws, says in which frames each must happen.
// The emitter is held paused, so that spawning draws no numbers and a burst shows as 300 more
// particles owed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/free_play_state.h"
#include "render/object_factory.h"
#include "render/particles.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/textures.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"
#include "tests/support/gl_test.h"
#include "tests/support/picture_files.h"

namespace {

constexpr float Dt = 1.0f / 64.0f;
constexpr int FrameCount = 4000;
constexpr uint32_t Seed = 2024;

// The four disco colours, in the order the fades take them.
const float Disco[4][3] = {{1.0f, 0.0f, 0.0f}, {0.08235f, 0.0588f, 0.576f}, {0.964f, 0.808f, 0.051f},
                           {0.925f, 0.396f, 0.145f}};

struct Draws {
  bool fade, burst, pull, gravity, sway;
};

class FreePlayParticles : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    ASSERT_TRUE(testsupport::OpenGameTestWindowInFreshFolder("free play particles"));
    testsupport::TestPicture flare;
    flare.width = flare.height = 16;
    flare.rgba.assign(16 * 16 * 4, 255);
    ASSERT_TRUE(testsupport::WriteTgaPicture("data/flare.tga", flare, 32));
  }
  void TearDown() override {
    ClearScene();
    ReleaseAllTextures();
    testsupport::CloseSceneTestWindow();
  }
};

TEST_F(FreePlayParticles, EachFramesFiveDrawsFadeBurstPullSwitchGravityAndSwayTheFountain) {
  // What the generator will say, frame by frame.
  SeedRandom(Seed);
  std::vector<Draws> draws(FrameCount);
  int counts[5] = {};
  for (Draws& d : draws) {
    d.fade = RandomRange(0, 20) == 0;
    d.burst = RandomRange(0, 100) == 0;
    d.pull = RandomRange(0, 200) == 0;
    d.gravity = RandomRange(0, 500) == 0;
    d.sway = RandomRange(0, 250) == 0;
    counts[0] += d.fade, counts[1] += d.burst, counts[2] += d.pull, counts[3] += d.gravity, counts[4] += d.sway;
  }
  for (int c : counts) ASSERT_GE(c, 3) << "every effect happens a few times in the frames run";

  // The free-play scene's camera, floor and fountain rows, as the free-play state loads them.
  LoadSceneObjects(FreePlayScene[0], 3);
  SceneObject* object = GetObject(2);
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->kind, KindEmitter);
  auto* emitter = static_cast<ParticleEmitter*>(object);
  ASSERT_EQ(object->update, FreePlayParticleDriver);
  emitter->SetFlag(1, 1);
  DiscoColourIndex = 0;
  ParticleClock = 0.0f;
  ParticlePullOn = ParticleGravityOn = 0;
  SeedRandom(Seed);

  int fades = 0;
  bool pull = false, gravity = false;
  float clock = 0.0f;
  for (int frame = 0; frame < FrameCount; ++frame) {
    const Draws& d = draws[frame];
    const float endBefore[3] = {emitter->colorEnd[0], emitter->colorEnd[1], emitter->colorEnd[2]};
    const float startBefore[3] = {emitter->colorStart[0], emitter->colorStart[1], emitter->colorStart[2]};
    const float targetXBefore = emitter->targetX;
    const float owedBefore = emitter->remainder;
    UpdateScene(Dt);
    clock += Dt;
    SCOPED_TRACE(testing::Message() << "frame " << frame);

    const float* end = d.fade ? Disco[fades % 4] : endBefore;
    const float* start = d.fade ? endBefore : startBefore;
    for (int i = 0; i < 3; ++i) {
      ASSERT_NEAR(emitter->colorEnd[i], end[i], 1e-4f) << "end colour " << i << (d.fade ? ", a fade" : "");
      ASSERT_NEAR(emitter->colorStart[i], start[i], 1e-4f) << "start colour " << i << (d.fade ? ", a fade" : "");
    }
    fades += d.fade;

    // The emission owed grows by the rate's share of the frame, and by 300 in a burst.
    const float burst = d.burst ? 300.0f + 400.0f * 0.0001f : 0.0f;
    ASSERT_NEAR(emitter->remainder - owedBefore, 400.0f * Dt + burst, 0.05f) << (d.burst ? "a burst" : "no burst");

    if (d.pull) pull = !pull;
    ASSERT_EQ(emitter->pull != 0, pull) << (d.pull ? "the pull switches" : "the pull stays");
    if (d.gravity) gravity = !gravity;
    ASSERT_FLOAT_EQ(emitter->gravityY, gravity ? -10.0f : 0.0f) << (d.gravity ? "gravity switches" : "gravity stays");
    ASSERT_FLOAT_EQ(emitter->gravityX, 0.0f);
    ASSERT_FLOAT_EQ(emitter->gravityZ, 0.0f);

    ASSERT_NEAR(emitter->targetX, d.sway ? std::sin(clock) * 9.0f : targetXBefore, 1e-3f)
        << (d.sway ? "a sway" : "no sway");
    ASSERT_FLOAT_EQ(emitter->targetY, 5.0f);
    ASSERT_FLOAT_EQ(emitter->targetZ, -16.0f);
  }
  EXPECT_EQ(DiscoColourIndex, fades % 4);
  EXPECT_NEAR(ParticleClock, clock, 1e-2f);
}

}  // namespace
