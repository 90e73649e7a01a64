// The lead-in countdown pictures and the keep-up performer's face.
#include "gameplay/countdown.h"

#include <gtest/gtest.h>

#include "gameplay/dance_overlay.h"
#include "gameplay/judge.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "render/textures.h"

namespace {

class CountDownTest : public ::testing::Test {
 protected:
  // The pictures start hidden and at scale 0.7, so a test can tell that a cue both showed its
  // picture and set it to full size.
  void SetUp() override {
    for (int n = 0; n < 4; ++n) {
      auto* s = new SpriteObject();
      s->kind = KindSprite;
      s->id = FirstCountDownObject + n;
      s->visible = 0;
      s->scale = Vector3{0.7f, 0.7f, 1.0f};
      RegisterObject(s);
    }
    // 1 marks a cue as still waiting; firing it leaves 0, which is what the tests read back.
    for (int32_t& cue : CountDownCues) cue = 1;
  }
  void TearDown() override {
    // DeleteObject hands back the iterator to go on from, so the loop empties the scene without
    // using an erased one. The next SetUp registers the same four ids again.
    auto it = SceneObjects.begin();
    while (it != SceneObjects.end()) it = DeleteObject(it);
  }
  static SpriteObject* Picture(int n) { return static_cast<SpriteObject*>(GetObject(FirstCountDownObject + n)); }
  // Packs the four visible flags into one number, so a single comparison also catches an earlier
  // picture left up: pictures 0 and 2 together give 0b0101, which matches no step.
  static int Shown() {
    int mask = 0;
    for (int n = 0; n < 4; ++n) mask |= Picture(n)->visible ? 1 << n : 0;
    return mask;
  }
};

TEST_F(CountDownTest, EachCueShowsItsPictureFullSizeInFrontOfTheStageAndHidesTheOneBefore) {
  struct Step {
    float left;  // seconds of lead-in left
    int shown;   // bit n: picture n visible
  };
  // Each cue fires once strictly fewer than 4, 3, 2 and 1 s are left.
  const Step steps[] = {{5.0f, 0},      {4.0f, 0},      {3.99f, 0b0001}, {3.0f, 0b0001}, {2.9f, 0b0010},
                        {2.0f, 0b0010}, {1.99f, 0b0100}, {1.5f, 0b0100}, {1.0f, 0b0100}, {0.99f, 0b1000},
                        {0.9f, 0b1000}, {0.0f, 0b1000}, {-0.5f, 0b1000}};
  // The steps share one run, so their falling order matters: at 3.0 s picture 0 is still up
  // because 3.0 is not below 3, and at 2.9 s the second cue replaces it.
  for (const Step& step : steps) {
    FireCountDownCues(step.left);
    EXPECT_EQ(Shown(), step.shown) << step.left;
  }
  // All four cues have fired by now, so the scale and position are checked on the three hidden
  // pictures as well as on the last one.
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(CountDownCues[n], 0);
    EXPECT_EQ(Picture(n)->scale.x, 1.0f);
    EXPECT_EQ(Picture(n)->scale.y, 1.0f);
    EXPECT_EQ(Picture(n)->position.z, -15.0f);
    EXPECT_EQ(Picture(n)->position.x, 0.5f);
    EXPECT_EQ(Picture(n)->position.y, 1.0f);
  }
}

TEST_F(CountDownTest, OneLongFrameFiresEveryCueInOrderAndEachOnlyOnce) {
  // 0.5 is below 4, 3, 2 and 1 at once, so this one call has to run all four cues, and just the
  // last picture may stay up.
  FireCountDownCues(0.5f);
  EXPECT_EQ(Shown(), 0b1000) << "3, 2 and 1 were each hidden by the next";
  Picture(3)->visible = 0;
  FireCountDownCues(0.2f);
  EXPECT_EQ(Shown(), 0) << "a fired cue does not fire again";
}

TEST_F(CountDownTest, NoCueFiresPastTheEndOfTheLeadIn) {
  // -0.01 is below all four thresholds too, yet the waiting cues must stay at 1: a lead-in that is
  // already over shows no late countdown.
  FireCountDownCues(-0.01f);
  EXPECT_EQ(Shown(), 0);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(CountDownCues[n], 1);
}

// ---- the face ----

class FaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Texture ids 100 to 107 let a test read the picture from FaceTexture: 103 is picture 3. The
    // values 0 and 55 used elsewhere lie outside that range.
    for (int i = 0; i < 8; ++i) FaceBlinkTextures[i] = 100u + static_cast<uint32_t>(i);
    FaceTexture = 0;
  }
  static void Start(int state, int meter) {
    FaceState = state;
    FaceTimer = 0.0f;
    Meter = meter;
  }
};

// One timed state: the picture expected in each of its four time windows, as an index into
// FaceBlinkTextures, and the state that follows.
struct FaceRunCase {
  int state;
  int pictures[4];  // shown below 0.15, 0.35, 0.65 and 0.8 s
  int next;
};

TEST_F(FaceTest, TransitionsShowFourPicturesThenChangeState) {
  const FaceRunCase cases[] = {
      {FaceToSmile, {0, 5, 6, 7}, FaceSmile},
      {FaceFromSmile, {7, 6, 5, 0}, FaceIdle},
      {FaceBlink, {0, 1, 3, 1}, FaceIdle},
      {FaceSmileBlink, {7, 2, 4, 2}, FaceFromSmile},
  };
  for (const FaceRunCase& c : cases) {
    // The meter matters only at rest: 8 keeps a smile, and is never tested here.
    Start(c.state, c.next == FaceIdle ? 5 : 9);
    // The calls add up in FaceTimer, so each lands in the next window: 0.1 is below 0.15, 0.3
    // below 0.35, 0.6 below 0.65 and 0.75 below 0.8.
    const float times[4] = {0.1f, 0.2f, 0.3f, 0.15f};  // to 0.1, 0.3, 0.6, 0.75 s
    for (int i = 0; i < 4; ++i) {
      UpdateFaceAnimation(times[i]);
      EXPECT_EQ(FaceTexture, 100u + c.pictures[i]) << c.state << " step " << i;
      EXPECT_EQ(FaceState, c.state);
    }
    // 0.75 + 0.1 = 0.85 s is past 0.8, so the state changes and the timer starts again from zero.
    UpdateFaceAnimation(0.1f);
    EXPECT_EQ(FaceState, c.next) << c.state;
    EXPECT_EQ(FaceTimer, 0.0f);
  }
}

// Just below and just above each of the thresholds 0.15, 0.35, 0.65 and 0.8 s, for each of the
// four timed states; the timer is set directly and the call given no time.
TEST_F(FaceTest, EachTransitionPictureHoldsUpToItsThresholdAndNoFurther) {
  const FaceRunCase cases[] = {
      {FaceToSmile, {0, 5, 6, 7}, FaceSmile},
      {FaceFromSmile, {7, 6, 5, 0}, FaceIdle},
      {FaceBlink, {0, 1, 3, 1}, FaceIdle},
      {FaceSmileBlink, {7, 2, 4, 2}, FaceFromSmile},
  };
  // For FaceBlink, 0.349 s gives index 1, picture 1, texture 101; 0.351 s gives index 2, picture
  // 3, texture 103.
  const struct {
    float t;
    int picture;  // index into the case's pictures; -1: the state changes
  } probes[] = {{0.0f, 0},   {0.149f, 0}, {0.151f, 1}, {0.349f, 1}, {0.351f, 2},
                {0.649f, 2}, {0.651f, 3}, {0.799f, 3}, {0.801f, -1}};
  for (const FaceRunCase& c : cases) {
    for (const auto& p : probes) {
      Start(c.state, c.next == FaceIdle ? 5 : 9);
      FaceTimer = p.t;
      // 55 is no face texture, so below 0.8 s it proves the call wrote a picture, and past 0.8 s
      // that it wrote none.
      FaceTexture = 55;
      UpdateFaceAnimation(0.0f);
      if (p.picture >= 0) {
        EXPECT_EQ(FaceTexture, 100u + c.pictures[p.picture]) << c.state << " at " << p.t;
        EXPECT_EQ(FaceState, c.state) << c.state << " at " << p.t;
      } else {
        EXPECT_EQ(FaceState, c.next) << c.state << " at " << p.t;
        EXPECT_EQ(FaceTimer, 0.0f);
        EXPECT_EQ(FaceTexture, 55u) << "the change shows no picture of its own";
      }
    }
  }
}

// At rest the face blinks once more than 3.0 s have passed, and the smile once more than 2.7 s.
TEST_F(FaceTest, RestAndSmileLastUpToTheirTimes) {
  // The last four cases stay far below both times, so the meter alone decides: 7 and 8 lie on
  // either side of the limit, for rest and for smile.
  const struct {
    int state, meter;
    float t;
    int after;
  } cases[] = {
      {FaceIdle, 5, 2.99f, FaceIdle},   {FaceIdle, 5, 3.01f, FaceBlink},
      {FaceSmile, 9, 2.69f, FaceSmile}, {FaceSmile, 9, 2.71f, FaceSmileBlink},
      {FaceIdle, 7, 0.5f, FaceIdle},    {FaceIdle, 8, 0.5f, FaceToSmile},
      {FaceSmile, 8, 0.5f, FaceSmile},  {FaceSmile, 7, 0.5f, FaceFromSmile},
  };
  for (const auto& c : cases) {
    Start(c.state, c.meter);
    FaceTimer = c.t;
    UpdateFaceAnimation(0.0f);
    EXPECT_EQ(FaceState, c.after) << c.state << " meter " << c.meter << " at " << c.t;
  }
}

TEST_F(FaceTest, ExactlyAtTheLastThresholdNothingChanges) {
  Start(FaceBlink, 5);
  // 0.7 s falls in the fourth window, where a blink shows picture 1, hence texture 101.
  UpdateFaceAnimation(0.7f);
  ASSERT_EQ(FaceTexture, 101u);
  FaceTexture = 55;  // what the previous call left
  // The timer goes back to zero so that the next call brings it to exactly 0.8f; adding 0.1 to 0.7
  // could round to either side of the threshold.
  FaceTimer = 0.0f;
  FaceState = FaceBlink;
  UpdateFaceAnimation(0.8f);
  EXPECT_EQ(FaceTexture, 55u);
  EXPECT_EQ(FaceState, FaceBlink);
}

TEST_F(FaceTest, RestBlinksEveryThreeSecondsAndSmilesWhileTheMeterIsHigh) {
  Start(FaceIdle, 5);
  UpdateFaceAnimation(1.0f);
  EXPECT_EQ(FaceTexture, 100u);
  // 1.0 + 2.0 is exactly 3.0 in floating point, so this really tests the equal case; the 0.01
  // after it starts the blink.
  UpdateFaceAnimation(2.0f);
  EXPECT_EQ(FaceState, FaceIdle) << "3.0 s is not past 3.0";
  UpdateFaceAnimation(0.01f);
  EXPECT_EQ(FaceState, FaceBlink);

  Start(FaceIdle, 8);
  UpdateFaceAnimation(0.01f);
  EXPECT_EQ(FaceState, FaceToSmile);

  Start(FaceSmile, 9);
  UpdateFaceAnimation(1.0f);
  EXPECT_EQ(FaceTexture, 107u);
  // 1.0 + 1.75 = 2.75 s, just past the smile's 2.7 s.
  UpdateFaceAnimation(1.75f);
  EXPECT_EQ(FaceState, FaceSmileBlink);

  Start(FaceSmile, 7);
  UpdateFaceAnimation(0.01f);
  EXPECT_EQ(FaceState, FaceFromSmile) << "a meter below 8 ends the smile at once";
}

}  // namespace
