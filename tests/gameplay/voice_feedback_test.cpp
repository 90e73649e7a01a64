#include "gameplay/voice_feedback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gameplay/phrase_table.h"
#include "platform/msgbox.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"

namespace {

// The pool and index of a returned path; {-1, -1} when no pool has it.
std::pair<int, int> Locate(const char* path) {
  for (int p = 0; p < VoicePoolCount; ++p)
    for (int i = 0; i < VoicePools[p].count; ++i)
      if (std::strcmp(VoicePools[p].paths[i], path) == 0) return {p, i};
  return {-1, -1};
}

class VoiceFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetVoiceHistoryForTest();
    SeedRandom(42);
  }
};

TEST_F(VoiceFeedbackTest, NoClipRepeatsAnyOfTheSpeakersLastThree) {
  struct Case {
    int mode, kind, negative;
    std::set<int> pools;
  };
  const Case cases[] = {
      {ModeAudition1, 1, 0, {PoolStarPraise, PoolChoreographerPraise}},
      {ModeAudition3, 1, 1, {PoolChoreographerCriticism}},
      {ModeKeepUp, 1, 0, {PoolStarKeepUpPraise}},
      {ModeKeepUp, 1, 1, {PoolStarKeepUpCriticism}},
      {ModePractice, 0, 0, {PoolInstructorLevelUp}},
      {ModePractice, 0, 1, {PoolInstructorLevelDown}},
      {ModePractice, 1, 0, {PoolInstructorPraise}},
      {ModePractice, 1, 1, {PoolInstructorCriticism}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.kind * 2 + c.negative);
    ResetVoiceHistoryForTest();
    std::vector<int> picks[3];  // per speaker
    std::set<int> poolsSeen;
    for (int i = 0; i < 200; ++i) {
      auto [pool, index] = Locate(GetVoiceOverClip(c.mode, c.kind, c.negative));
      ASSERT_GE(pool, 0);
      poolsSeen.insert(pool);
      std::vector<int>& mine = picks[VoicePools[pool].speaker];
      for (size_t back = 1; back <= 3 && back <= mine.size(); ++back)
        EXPECT_NE(index, mine[mine.size() - back]);
      mine.push_back(index);
    }
    EXPECT_EQ(poolsSeen, c.pools);
  }
}

TEST_F(VoiceFeedbackTest, HistoryIsSharedByEveryPoolOfASpeaker) {
  // Level-up has five clips: with 0, 1 and 2 in the instructor's history only 3 and 4 remain.
  std::set<int> seen;
  for (uint32_t seed = 0; seed < 60; ++seed) {
    ResetVoiceHistoryForTest();
    GetVoiceOverClip(ModePractice, 1, 1);  // first call clears the history
    VoiceHistory[VoiceInstructor][0] = 0;
    VoiceHistory[VoiceInstructor][1] = 1;
    VoiceHistory[VoiceInstructor][2] = 2;
    SeedRandom(seed);
    int index = Locate(GetVoiceOverClip(ModePractice, 0, 0)).second;
    seen.insert(index);
    EXPECT_EQ(VoiceHistory[VoiceInstructor][0], index);
    EXPECT_EQ(VoiceHistory[VoiceInstructor][1], 0);
    EXPECT_EQ(VoiceHistory[VoiceInstructor][2], 1);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

TEST_F(VoiceFeedbackTest, HistoryCarriesOverBetweenDances) {
  GetVoiceOverClip(ModeKeepUp, 1, 0);
  int newest = VoiceHistory[VoiceStar][0];
  ASSERT_GE(newest, 0);
  ReleaseDanceVoiceClips();
  GetVoiceOverClip(ModeKeepUp, 1, 1);
  EXPECT_EQ(VoiceHistory[VoiceStar][1], newest);
}

TEST_F(VoiceFeedbackTest, ModeWithoutPoolsGetsNoClipAndAReport) {
  plat::CaptureMessageBoxes(true);
  struct Case {
    int mode;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {ModeFreePlay, {"Should not be called from FreePlay... (Error #7)", "selectionArray == NULL (Error #7)"}},
      {9, {"Unknown level... (Error #9)", "selectionArray == NULL (Error #9)"}},
      {ModeConcert2, {"selectionArray == NULL (Error #4)"}},
  };
  for (const Case& c : cases) {
    plat::ClearCapturedMessageBoxes();
    const char* path = GetVoiceOverClip(c.mode, 1, 0);
    ASSERT_NE(path, nullptr);
    EXPECT_STREQ(path, "");
    std::vector<plat::CapturedBox> boxes = plat::CapturedMessageBoxes();
    ASSERT_EQ(boxes.size(), c.texts.size()) << c.mode;
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].caption, "GetVoiceOverClip");
      EXPECT_EQ(boxes[i].text, c.texts[i]);
    }
  }
  plat::CaptureMessageBoxes(false);
}

TEST_F(VoiceFeedbackTest, ReleaseTwiceLeavesEveryClipAtNone) {
  PraiseClips[3] = 123456;  // names no loaded sound
  OutroClip = 123457;
  ReleaseDanceVoiceClips();
  ReleaseDanceVoiceClips();
  for (int i = 0; i < VoiceCommentCount; ++i) {
    EXPECT_EQ(PraiseClips[i], -1);
    EXPECT_EQ(CriticismClips[i], -1);
  }
  EXPECT_EQ(OutroClip, -1);
  EXPECT_EQ(FinaleClip, -1);
  EXPECT_EQ(LevelUpClip, -1);
  EXPECT_EQ(LevelDownClip, -1);
  EXPECT_EQ(PracticeIntroClip, -1);
}

}  // namespace
