// The dance camera: framing two dancers (near and far shots, practice and finale), shot poses,
// glides, follow moves and orbits, with the worked numbers of the camera's design, and the
// degenerate inputs that must not produce a NaN.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/camera_director.h"
#include "gameplay/dance_state.h"
#include "gameplay/judge.h"
#include "gameplay/phrase_table.h"
#include "render/dancer_drawing.h"
#include "render/scene_objects.h"

namespace {

// The camera reads these globals, so the fixture pins a concert outside the finale, and tests of
// practice, the finale or the after-song phase overwrite them. TearDown empties the scene because
// a back-up dancer left at id 4 would make a later after-song shot jump.
class Camera : public ::testing::Test {
 protected:
  void SetUp() override {
    GameMode = ModeConcert1;
    DancePhase = PhaseDancing;
    FinaleState = FinaleOff;
  }
  void TearDown() override {
    ClearScene();
    DancePhase = PhaseLeadIn;
    GameMode = ModeAudition1;
  }
  // The 1e-6 slack keeps rounding in t from adding a step: 2 s at the default step is 16 updates.
  void Run(DanceCamera& c, float seconds, float step = 0.125f) {
    for (float t = 0; t < seconds - 1e-6f; t += step) Update(c, step);
  }
  // Elements 12 to 14 of the matrix hold the eye that is drawn, which an orbit moves apart from
  // position, so both are tested.
  static bool Finite(const DanceCamera& c) {
    const float values[] = {c.position.x, c.position.y, c.position.z, c.pitch, c.yaw, c.roll,
                            c.matrix[12], c.matrix[13], c.matrix[14], c.yawSweep, c.velocity.x};
    for (float v : values)
      if (!std::isfinite(v)) return false;
    return true;
  }
};

}  // namespace

// The matrix starts as the identity, with no trace of the 0.5 eye height. An idle camera stays
// idle when updated.
TEST_F(Camera, StartsIdleAtTheDefaultPose) {
  DanceCamera c;
  EXPECT_EQ(c.kind, KindCamera);
  EXPECT_EQ(c.mode, CameraIdle);
  EXPECT_FLOAT_EQ(c.position.y, 0.5f);
  EXPECT_FLOAT_EQ(c.shotTarget.y, 0.5f);
  EXPECT_FLOAT_EQ(c.matrix[0], 1.0f);
  EXPECT_FLOAT_EQ(c.matrix[12], 0.0f);
  Update(c, 1.0f);
  EXPECT_EQ(c.mode, CameraIdle);
}

// Each case frames p1 (lead) and p2 (back-up); with the placement pose ShotRight the camera
// lands at x = T.x + D / 2, which shows both the framed point T and the distance D.
TEST_F(Camera, FramingTwoDancersByTheWorkedNumbers) {
  // In these rows T.z is the framed dancer's z plus D: the near shot gives -8 + 7.225 = -0.775,
  // and practice, raised to z 0, needs D = 8. The far and finale rows take T.x from p2 and a fixed
  // D of 8 or 6, so swapping the points would change those results, while the near shot moves by a
  // few thousandths.
  struct Case {
    const char* what;
    int mode;
    int finale;
    Vector3 p1, p2;
    float tx, tz, d;
  } cases[] = {
      {"near shot", ModeConcert1, FinaleOff, {2.5f, 0, -8}, {-1.2f, 0, -8}, -0.210f, -0.775f, 7.225f},
      {"near shot, points swapped", ModeConcert1, FinaleOff, {-1.2f, 0, -8}, {2.5f, 0, -8}, -0.212f, -0.771f, 7.229f},
      {"practice raises z to 0", ModePractice, FinaleOff, {2.5f, 0, -8}, {-1.2f, 0, -8}, -0.210f, 0.0f, 8.0f},
      {"far by the odd measure", ModeConcert1, FinaleOff, {0, 0, -8}, {2, 0, -5.5f}, 2.0f, 2.5f, 8.0f},
      {"far in x", ModeConcert1, FinaleOff, {-4, 0, -8}, {5, 0, -8}, 5.0f, 0.0f, 8.0f},
      {"finale frames the second point", ModeKeepUp, FinaleScheduled, {2.5f, 0, -8}, {-1.2f, 0, -8}, -1.2f, -2.0f, 6.0f},
  };
  for (const Case& c : cases) {
    GameMode = c.mode;
    FinaleState = c.finale;
    DanceCamera cam;
    cam.placementShot = ShotRight;
    cam.movingShot = ShotFront;
    FrameTwoDancers(cam, c.p1, c.p2, 2.0f);
    EXPECT_NEAR(cam.shotTarget.x, c.tx, 2e-3) << c.what;
    EXPECT_FLOAT_EQ(cam.shotTarget.y, 0.5f) << c.what;
    EXPECT_NEAR(cam.shotTarget.z, c.tz, 2e-3) << c.what;
    // For the near shot the eye stands 7.225 / 2 = 3.6125 to the right of T.x = -0.210, at about
    // 3.40. A wrong D therefore shows here even when T is right.
    EXPECT_NEAR(cam.position.x - cam.shotTarget.x, 0.5f * c.d, 2e-3) << c.what;
    EXPECT_FLOAT_EQ(cam.yaw, -30.0f) << c.what;
    EXPECT_EQ(cam.mode, CameraShot) << c.what;
    // No Update has run yet, so framing itself must rebuild the matrix; otherwise the first frame
    // would be drawn from the old eye.
    EXPECT_FLOAT_EQ(cam.matrix[12], cam.position.x) << "the eye follows the placement";
  }
}

// With D = 6 the plain side shots stand D / 2 = 3 from the target's x of 1, at -2 and 4. The high
// and low left shots stand 2.4 away, at -1.4, while their right counterparts keep the 3, so left
// and right are not mirror images. High shots rise by 3 and low ones sink by 2.4; z stays the
// target's.
TEST_F(Camera, ShotPoses) {
  Vector3 t{1, 0.5f, -2};
  struct Case {
    int type;
    float x, y, pitch, yaw;
  } cases[] = {
      {ShotFront, 1, 0.5f, 0, 0},          {ShotLeft, -2, 0.5f, 0, 30},        {ShotRight, 4, 0.5f, 0, -30},
      {ShotHighLeft, -1.4f, 3.5f, 30, 30}, {ShotHighRight, 4, 3.5f, 30, -30},  {ShotLowRight, 4, -1.9f, -20.8f, -30},
      {ShotLowLeft, -1.4f, -1.9f, -20.8f, 30},
  };
  for (const Case& c : cases) {
    ShotPose pose = ShotPoseFor(c.type, t, 6.0f);
    EXPECT_NEAR(pose.position.x, c.x, 1e-4) << c.type;
    EXPECT_NEAR(pose.position.y, c.y, 1e-4) << c.type;
    EXPECT_FLOAT_EQ(pose.position.z, -2.0f) << c.type;
    EXPECT_NEAR(pose.pitch, c.pitch, 0.05) << c.type;
    EXPECT_FLOAT_EQ(pose.yaw, c.yaw) << c.type;
  }
}

// The glide runs from x = -2 to 2 and from yaw 30 to -30 in 2 s, hence the rates 2 and -30. After
// 1.75 s the eye is at 1.5 with 0.25 s left. The last frame snaps to the target's x of 0 and adds
// 2 * 0.25 = 0.5, so the camera ends there and not at the right-hand pose's x of 2. The yaw ends
// at 0 and the moving shot falls back to the front.
TEST_F(Camera, AShotGlidesTurnsAndEndsSnappedToItsTarget) {
  DanceCamera c;
  c.placementShot = ShotLeft;
  c.movingShot = ShotRight;
  PlaceForShot(c, Vector3{0, 0.5f, 0}, 4.0f);
  EXPECT_FLOAT_EQ(c.position.x, -2.0f);
  EXPECT_FLOAT_EQ(c.yaw, 30.0f);
  c.shotTarget = Vector3{0, 0.5f, 0};
  StartShot(c, Vector3{0, 0.5f, 0}, 2.0f, 4.0f);
  EXPECT_FLOAT_EQ(c.velocity.x, 2.0f);
  EXPECT_FLOAT_EQ(c.yawRate, -30.0f);
  Update(c, 1.0f);
  EXPECT_FLOAT_EQ(c.position.x, 0.0f);
  EXPECT_FLOAT_EQ(c.yaw, 0.0f);
  Update(c, 0.75f);
  Update(c, 0.5f);  // only 0.25 s was left
  EXPECT_EQ(c.mode, CameraIdle);
  EXPECT_EQ(c.movingShot, ShotFront);
  EXPECT_FLOAT_EQ(c.position.x, 0.5f) << "the target plus the last frame's remainder of the move";
  EXPECT_FLOAT_EQ(c.yaw, 0.0f);
  EXPECT_FLOAT_EQ(c.matrix[12], 0.5f);

  // The rates are distances divided by the duration, so a zero or negative duration must start no
  // move and leave the pose alone.
  DanceCamera idle;
  StartShot(idle, Vector3{1, 1, 1}, 0.0f, 4.0f);
  EXPECT_EQ(idle.mode, CameraIdle);
  MoveTo(idle, Vector3{1, 1, 1}, -1.0f);
  EXPECT_EQ(idle.mode, CameraIdle);
  EXPECT_FLOAT_EQ(idle.position.x, 0.0f);
}

// The jump needs both the after-song phase and a back-up dancer at id 4. Without one the shot
// still starts, but from the place where the camera stood.
TEST_F(Camera, AfterTheSongAShotJumpsInFrontOfTheBackupDancerWhenThereIsOne) {
  DancePhase = PhaseAfterSong;
  DanceCamera lonely;
  StartShot(lonely, Vector3{1, 0.5f, 1}, 2.0f, 6.0f);  // no object 4: no jump
  EXPECT_FLOAT_EQ(lonely.position.z, 0.0f);
  EXPECT_TRUE(Finite(lonely));

  // Object 4 that is no back-up dancer (a sprite of another scene) is not taken for one.
  PlacedObject* sprite = new PlacedObject;
  sprite->kind = KindPlain;
  sprite->id = 4;
  sprite->position = Vector3{-1.2f, -2, -8};
  ASSERT_TRUE(RegisterObject(sprite));
  DanceCamera plain;
  StartShot(plain, Vector3{1, 0.5f, 1}, 2.0f, 6.0f);
  EXPECT_FLOAT_EQ(plain.position.z, 0.0f);
  // The plain object has to leave id 4 before the dancer is registered under it.
  ClearScene();

  BackupDancerObject* partner = new BackupDancerObject;
  partner->id = 4;
  partner->position = Vector3{-1.2f, -2, -8};
  ASSERT_TRUE(RegisterObject(partner));
  DanceCamera c;
  c.yaw = 20.0f;
  // The eye lands at once at the dancer's x and at z = -8 + 6 = -2. The turn still starts from the
  // old yaw: from 20 to the front shot's 0 in 2 s is -10 a second.
  StartShot(c, Vector3{-1.2f, 0.5f, -2}, 2.0f, 6.0f);
  EXPECT_FLOAT_EQ(c.position.x, -1.2f);
  EXPECT_FLOAT_EQ(c.position.y, 0.5f);
  EXPECT_FLOAT_EQ(c.position.z, -2.0f);
  EXPECT_FLOAT_EQ(c.yawRate, -10.0f);
}

// The target's height of 3 is ignored: x and z get rates of 5 / 2 and -2 / 2, y gets none and
// stays at 0.5.
TEST_F(Camera, FollowMoveKeepsTheHeight) {
  DanceCamera c;
  MoveTo(c, Vector3{5, 3, -2}, 2.0f);
  EXPECT_EQ(c.mode, CameraFollow);
  EXPECT_FLOAT_EQ(c.velocity.x, 2.5f);
  EXPECT_FLOAT_EQ(c.velocity.y, 0.0f);
  EXPECT_FLOAT_EQ(c.velocity.z, -1.0f);
  Run(c, 2.0f);
  // One more frame than the move lasts, so the check holds whether the move closes when its time
  // reaches zero or on the frame after.
  Update(c, 0.125f);
  EXPECT_EQ(c.mode, CameraIdle);
  EXPECT_FLOAT_EQ(c.position.x, 5.0f);
  EXPECT_FLOAT_EQ(c.position.y, 0.5f);
  EXPECT_FLOAT_EQ(c.position.z, -2.0f);
  EXPECT_FLOAT_EQ(c.matrix[14], -2.0f);
}

// Four beats last 3 s, so a full turn runs at 360 / 3 = 120 degrees a second. During the orbit the
// drawn eye is in the matrix, circling the point (1, 0, -8) at a distance of 8, while position and
// the old angles are kept for the end.
TEST_F(Camera, OrbitOfFourBeats) {
  DanceCamera c;
  c.position = Vector3{7, 1, 3};
  c.pitch = 5;
  StartOrbit(c, Vector3{1, 0, -8}, 4.0f);
  EXPECT_FLOAT_EQ(c.timeLeft, 3.0f);
  EXPECT_FLOAT_EQ(c.yawRate, 120.0f);
  EXPECT_FLOAT_EQ(c.pitch, 11.3f);
  EXPECT_FLOAT_EQ(c.savedAngles[0], 5.0f);
  Run(c, 0.75f);  // 90 degrees: to the side, sinking
  EXPECT_NEAR(c.matrix[12], 1.0f - 8.0f, 1e-4);
  // At 90 degrees the height is 6.5 - 4 = 2.5 and the pitch 36.87 - 24 = 12.87.
  EXPECT_NEAR(c.matrix[13], 6.5f - 90.0f * 0.044444446f, 1e-4);
  EXPECT_NEAR(c.pitch, 36.87f - 90.0f * 0.26667f, 1e-3);
  Run(c, 0.75f);  // 180 degrees: straight above, looking down
  EXPECT_FLOAT_EQ(c.yawSweep, 180.0f);
  EXPECT_NEAR(c.matrix[12], 1.0f, 1e-4);
  EXPECT_NEAR(c.matrix[13], 8.5f, 1e-4);
  EXPECT_NEAR(c.matrix[14], -8.0f, 1e-4);
  EXPECT_FLOAT_EQ(c.pitch, 90.0f);
  Run(c, 1.25f);  // 330 degrees: in front at eye height
  EXPECT_NEAR(c.matrix[13], 0.5f, 1e-4);
  EXPECT_NEAR(c.matrix[14], 0.0f, 1e-4);
  EXPECT_FLOAT_EQ(c.pitch, 0.0f);
  Run(c, 0.5f);
  Update(c, 0.125f);
  EXPECT_EQ(c.mode, CameraIdle);
  EXPECT_FLOAT_EQ(c.position.x, 7.0f) << "the position is restored";
  EXPECT_FLOAT_EQ(c.position.z, 3.0f);
  // The matrix still holds z = 0 although position.z is back at 3: the restore does not move the
  // drawn eye.
  EXPECT_FLOAT_EQ(c.matrix[14], 0.0f);
}

// A zero-beat orbit has no duration to divide the full turn by, and an infinite rate times a zero
// step would be NaN. Hence one update with no time and one with an ordinary frame.
TEST_F(Camera, DegenerateInputsStayFinite) {
  DanceCamera c;
  StartOrbit(c, Vector3{1, 0, 1}, 0.0f);
  Update(c, 0.0f);
  EXPECT_EQ(c.mode, CameraIdle) << "a zero-beat orbit ends at the next update";
  EXPECT_TRUE(Finite(c));

  DanceCamera d;
  StartOrbit(d, Vector3{1, 0, 1}, 0.0f);
  Update(d, 0.016f);
  EXPECT_EQ(d.mode, CameraIdle);
  EXPECT_TRUE(Finite(d));

  // Two dancers on one spot still give a finite framing.
  DanceCamera e;
  FrameTwoDancers(e, Vector3{1, 0, -8}, Vector3{1, 0, -8}, 1.0f);
  EXPECT_TRUE(Finite(e));
  Run(e, 1.5f);
  EXPECT_TRUE(Finite(e));
}

// Each line is given by two points. The parallel pair returns false but still writes x and y: (0,
// 1), midway between the first points (0, 0) and (0, 2), so a caller that ignores the result gets
// finite numbers.
TEST(IntersectLines2d, CrossingsVerticalAndParallelLines) {
  float x = 0, y = 0;
  EXPECT_TRUE(IntersectLines2d(0, 0, 1, 1, 0, 2, 1, 1, &x, &y));
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_TRUE(IntersectLines2d(1, 0, 1, 5, 0, 0, 2, 2, &x, &y));
  EXPECT_NEAR(x, 1.0f, 1e-3);
  EXPECT_NEAR(y, 1.0f, 1e-3);
  EXPECT_FALSE(IntersectLines2d(0, 0, 1, 1, 0, 2, 1, 3, &x, &y));
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
}
