// The MD2 keyframe dancers' moves: the free-play dancer records each composed move as it starts,
// as the MD3 free-play dancer does, and a full recording or a playback takes none.
#include <gtest/gtest.h>

#include "gameplay/dance_recording.h"
#include "gameplay/judge.h"
#include "gameplay/md2_dancers.h"
#include "render/md2_model.h"
#include "shell/globals.h"
#include "tests/support/model_fixtures.h"

namespace {

// An MD2 model of three animations of two frames each.
void LoadThreeAnimations(Md2Model& model) {
  fixtures::Md2FrameContents frame;
  frame.scale[0] = 1.0f;
  frame.vertices = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  std::vector<int32_t> commands;
  fixtures::PutMd2Command(commands, 3, {0, 1, 2});
  commands.push_back(0);
  const fixtures::Bytes bytes = fixtures::Md2Bytes({frame, frame}, commands);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(model.LoadMD2Bytes(bytes.data(), bytes.size(), 0, 0, 0));
}

// Steps of 0.06 s until the model shows the animation; false after 100.
bool RunUntilShown(Md2Model& model, int animation) {
  for (int i = 0; i < 100; ++i) {
    AdvancePlayerMove(model, 0.06f);
    if (model.curAnim == animation) return true;
  }
  return false;
}

}  // namespace

TEST(Md2FreePlayDancer, RecordsEachComposedMoveAsItStarts) {
  Md2Model model;
  ASSERT_NO_FATAL_FAILURE(LoadThreeAnimations(model));
  ReplayFlag = 0;
  ClearDanceRecording();
  FreePlayClock = 2.5f;
  ComposedMove = 2;
  ASSERT_TRUE(RunUntilShown(model, 2));
  EXPECT_EQ(ComposedMove, 0);
  ASSERT_EQ(DanceRecording.count, 1);
  EXPECT_FLOAT_EQ(DanceRecording.entries[0].time, 2.5f);
  EXPECT_EQ(DanceRecording.entries[0].moveId, 2);

  ReplayFlag = 1;  // a playback hands the moves over and records nothing
  ComposedMove = 1;
  ASSERT_TRUE(RunUntilShown(model, 1));
  EXPECT_EQ(DanceRecording.count, 1);
  ReplayFlag = 0;

  for (int i = 1; i < DanceRecordCapacity; ++i) ASSERT_TRUE(AppendDanceRecord(3.0f, 1));
  ComposedMove = 2;
  ASSERT_TRUE(RunUntilShown(model, 2));
  EXPECT_EQ(DanceRecording.count, DanceRecordCapacity) << "a full recording takes no more";
  EXPECT_EQ(DanceRecording.entries[DanceRecordCapacity - 1].moveId, 1);
  ClearDanceRecording();
}
