/*
 * Checks how spoken feedback is chosen, loaded and played. GetVoiceOverClip picks a path from the
 * pools that fit a mode, a kind and a good or bad result, and avoids recent picks through
 * VoiceHistory, which is kept per speaker. The first fixture tests that choice alone, with a
 * cleared history and a fixed seed. The second writes small wave files, starts silent sound and
 * follows the global clip handles back to their paths after loading or playing. GameMode selects
 * the clips there, so it is set before each load or intro.
 */
#include "gameplay/voice_feedback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "audio/sound_layer.h"
#include "audio/sound_manager.h"
#include "gameplay/phrase_table.h"
#include "platform/msgbox.h"
#include "shell/random.h"
#include "shell/globals.h"
#include "tables/gameplay_tables.h"
#include "tests/support/paths.h"
#include "tests/support/silent_sound.h"
#include "tests/support/wave_files.h"

namespace {

// The pool and index of a returned path; {-1, -1} when no pool has it.
std::pair<int, int> Locate(const char* path) {
  // Paths are compared by text, and the first pool that holds the path wins. The index is the
  // clip's place within that pool, the same number VoiceHistory stores.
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
    // In practice mode, kind 0 asks for a level change and kind 1 for a comment; negative picks
    // the level-down or criticism side.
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
    // Gives each case its own number in a failure message: kind 1 with negative 1 adds 3 to ten
    // times the mode.
    SCOPED_TRACE(c.mode * 10 + c.kind * 2 + c.negative);
    ResetVoiceHistoryForTest();
    std::vector<int> picks[3];  // per speaker
    std::set<int> poolsSeen;
    for (int i = 0; i < 200; ++i) {
      auto [pool, index] = Locate(GetVoiceOverClip(c.mode, c.kind, c.negative));
      ASSERT_GE(pool, 0);
      poolsSeen.insert(pool);
      // Picks are grouped by speaker, not by pool, because audition praise alternates at random
      // between two speakers, each with a separate history.
      std::vector<int>& mine = picks[VoicePools[pool].speaker];
      // The size check covers the first picks: after two, only those two are compared.
      for (size_t back = 1; back <= 3 && back <= mine.size(); ++back)
        EXPECT_NE(index, mine[mine.size() - back]);
      mine.push_back(index);
    }
    // Equality works both ways: every expected pool must turn up in the 200 picks, and no other
    // pool may.
    EXPECT_EQ(poolsSeen, c.pools);
  }
}

TEST_F(VoiceFeedbackTest, HistoryIsSharedByEveryPoolOfASpeaker) {
  // Level-up has five clips: with 0, 1 and 2 in the instructor's history only 3 and 4 remain.
  std::set<int> seen;
  for (uint32_t seed = 0; seed < 60; ++seed) {
    ResetVoiceHistoryForTest();
    // The three slots must be filled after this call, or the clearing would wipe them. The call
    // also draws from the criticism pool, while the tested pick below comes from the level-up
    // pool.
    GetVoiceOverClip(ModePractice, 1, 1);  // first call clears the history
    VoiceHistory[VoiceInstructor][0] = 0;
    VoiceHistory[VoiceInstructor][1] = 1;
    VoiceHistory[VoiceInstructor][2] = 2;
    SeedRandom(seed);
    int index = Locate(GetVoiceOverClip(ModePractice, 0, 0)).second;
    seen.insert(index);
    // The new pick goes in front and the oldest drops out: 0, 1, 2 becomes 3, 0, 1 when clip 3 is
    // picked.
    EXPECT_EQ(VoiceHistory[VoiceInstructor][0], index);
    EXPECT_EQ(VoiceHistory[VoiceInstructor][1], 0);
    EXPECT_EQ(VoiceHistory[VoiceInstructor][2], 1);
  }
  // Indexes are blocked whichever pool they came from, so a clip can be passed over although it
  // was not itself played.
  EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

TEST_F(VoiceFeedbackTest, HistoryCarriesOverBetweenDances) {
  GetVoiceOverClip(ModeKeepUp, 1, 0);
  int newest = VoiceHistory[VoiceStar][0];
  // Makes sure a real index was recorded, so the last check cannot match on an unused slot.
  ASSERT_GE(newest, 0);
  ReleaseDanceVoiceClips();
  GetVoiceOverClip(ModeKeepUp, 1, 1);
  // Releasing the clips leaves the history alone, so the earlier pick has only moved back one
  // slot.
  EXPECT_EQ(VoiceHistory[VoiceStar][1], newest);
}

TEST_F(VoiceFeedbackTest, ModeWithoutPoolsGetsNoClipAndAReport) {
  plat::CaptureMessageBoxes(true);
  struct Case {
    int mode;
    std::vector<std::string> texts;
  };
  // Free play and the unknown mode 9 give a specific report and then the general one; the concert
  // mode gives only the general one.
  const Case cases[] = {
      {ModeFreePlay, {"Should not be called from FreePlay... (Error #7)", "selectionArray == NULL (Error #7)"}},
      {9, {"Unknown level... (Error #9)", "selectionArray == NULL (Error #9)"}},
      {ModeConcert2, {"selectionArray == NULL (Error #4)"}},
  };
  for (const Case& c : cases) {
    plat::ClearCapturedMessageBoxes();
    const char* path = GetVoiceOverClip(c.mode, 1, 0);
    ASSERT_NE(path, nullptr);
    // The caller still gets a valid pointer, to an empty string, when there is nothing to say.
    EXPECT_STREQ(path, "");
    std::vector<plat::CapturedBox> boxes = plat::CapturedMessageBoxes();
    // Stops the test on a wrong count, since the loop below uses the same index for both lists.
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
  // The second call meets handles that are already -1 and must leave them so.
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

// The clips of each mode loaded for real on the silent mixer, from a media root of six characters
// ("media/"), so each sound's log name is its game path.
class DanceVoiceClips : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Enter(""));
    // All files get the same four samples: the tests tell clips apart by path, not by sound.
    const std::vector<uint8_t> clip = testsupport::MakeWave16(22050, 1, {0, 1, 2, 3});
    std::vector<const char*> paths(PracticeIntroClipFiles, PracticeIntroClipFiles + PracticeIntroClipCount);
    for (int p = 0; p < VoicePoolCount; ++p) paths.insert(paths.end(), VoicePools[p].paths, VoicePools[p].paths + VoicePools[p].count);
    for (const char* const* list : {OutroClipFiles, IntroClipFiles}) paths.insert(paths.end(), list, list + 9);
    paths.push_back(FinaleClipFile);
    paths.push_back("data//audio//cheer.wav");
    for (const char* path : paths) {
      // The outro and intro lists have one entry per mode, and a mode without such a clip holds
      // null.
      if (!path) continue;
      std::string file = std::string("media/") + path;
      ASSERT_TRUE(testsupport::WriteFileBytes(file, clip)) << file;
    }
    ASSERT_TRUE(testsupport::UseMediaRootSettings(folder_.Path() + "/tanzora.cfg", "media/"));
    // A fatal failure inside a helper only leaves that helper; this wrapper makes it end SetUp
    // too.
    ASSERT_NO_FATAL_FAILURE(testsupport::StartSilentSound());
    ResetVoiceHistoryForTest();
    SeedRandom(11);
    ReplayFlag = 0;
  }
  void TearDown() override {
    // Clips are released while the sound system is still running, and the folder is left last.
    ReleaseDanceVoiceClips();
    GameMode = ModeAudition1;
    testsupport::StopSilentSound();
    ASSERT_TRUE(folder_.Leave());
  }
  // The game path a clip handle names; "" for none.
  static std::string PathOf(int32_t id) {
    const SoundEntry* entry = FindSound(id);
    return entry ? entry->name : "";
  }
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  static bool Starts(const std::string& path, const char* prefix) { return path.rfind(prefix, 0) == 0; }
  testsupport::TestFolder folder_;
};

TEST_F(DanceVoiceClips, EachModeLoadsItsOwnClips) {
  for (int mode : {ModeAudition1, ModeConcert2, ModeKeepUp, ModePractice, ModeFreePlay}) {
    SCOPED_TRACE(mode);
    // Puts the handles back to -1, so that nothing loaded for the previous mode can satisfy the
    // checks below.
    ReleaseDanceVoiceClips();
    GameMode = mode;
    // Taken after the release, so the difference counts only what this load adds.
    const size_t before = SoundList.size();
    LoadDanceVoiceClips();
    const bool comments = mode == ModeAudition1 || mode == ModeKeepUp || mode == ModePractice;
    // 24 covers the praise and criticism slots together. Practice adds level-up, level-down and
    // its intro, and keep-up adds the finale; practice with an outro thus makes 24 + 3 + 1 = 28.
    const size_t loads = (comments ? 24 : 0) + (mode == ModePractice ? 3 : 0) + (mode == ModeKeepUp ? 1 : 0) +
                         (OutroClipFiles[mode] ? 1 : 0);
    EXPECT_EQ(SoundList.size() - before, loads);
    EXPECT_EQ(PathOf(OutroClip), OutroClipFiles[mode] ? OutroClipFiles[mode] : "");
    EXPECT_EQ(PathOf(FinaleClip), mode == ModeKeepUp ? FinaleClipFile : "");
    for (int i = 0; i < VoiceCommentCount; ++i) {
      const std::string praise = PathOf(PraiseClips[i]), criticism = PathOf(CriticismClips[i]);
      if (!comments) {
        EXPECT_EQ(praise, "");
        EXPECT_EQ(criticism, "");
      } else if (mode == ModeAudition1) {
        // Each audition praise slot may come from either of two speakers, while criticism has just
        // one.
        EXPECT_TRUE(Starts(praise, "data//audio//Choreographer//Chore_corr_") ||
                    Starts(praise, "data//audio//zelvane//GenMov")) << praise;
        EXPECT_TRUE(Starts(criticism, "data//audio//Choreographer//Chore_wrng_")) << criticism;
      } else if (mode == ModeKeepUp) {
        EXPECT_TRUE(Starts(praise, "data//audio//zelvane//CorMov")) << praise;
        EXPECT_TRUE(Starts(criticism, "data//audio//zelvane//WrgMov")) << criticism;
      } else {
        EXPECT_TRUE(Starts(praise, "data//audio//instructor//instr_corr")) << praise;
        EXPECT_TRUE(Starts(criticism, "data//audio//instructor//instr_wrng")) << criticism;
      }
    }
    if (mode == ModePractice) {
      EXPECT_TRUE(Starts(PathOf(LevelUpClip), "data//audio//instructor//instr_pos")) << PathOf(LevelUpClip);
      EXPECT_TRUE(Starts(PathOf(LevelDownClip), "data//audio//instructor//instr_neg")) << PathOf(LevelDownClip);
      EXPECT_TRUE(Starts(PathOf(PracticeIntroClip), "data//audio//instructor//instr_beg")) << PathOf(PracticeIntroClip);
    } else {
      EXPECT_EQ(LevelUpClip, -1);
      EXPECT_EQ(LevelDownClip, -1);
      EXPECT_EQ(PracticeIntroClip, -1);
    }
  }
}

TEST_F(DanceVoiceClips, TheIntroVoiceSpeaksOnTheVoiceOverChannelAndTheCrowdJoinsTheShows) {
  for (int mode = 0; mode < GameModeCount; ++mode) {
    SCOPED_TRACE(mode);
    KillAllSounds();
    // Both handles are cleared for each mode, so an id left from the previous one cannot pass as a
    // new sound.
    CurrentVoiceClip = -1;
    CheerSoundId = -1;
    CheerFadeIn = 0;
    GameMode = mode;
    PlayModeIntroVoice();
    // Without an intro clip neither the voice nor the crowd starts, and there is no path to
    // compare.
    if (!IntroClipFiles[mode]) {
      EXPECT_EQ(CurrentVoiceClip, -1);
      EXPECT_EQ(CheerSoundId, -1);
      continue;
    }
    EXPECT_EQ(PathOf(CurrentVoiceClip), IntroClipFiles[mode]);
    EXPECT_TRUE(IsSoundPlaying(CurrentVoiceClip));
    // Must stop the test here, because front() on an empty queue is undefined.
    ASSERT_FALSE(Channels[ChannelVoiceOver].queue.empty());
    EXPECT_EQ(Channels[ChannelVoiceOver].queue.front(), CurrentVoiceClip);
    // The range test relies on the mode constants from the first concert to keep-up being
    // consecutive.
    const bool crowd = mode >= ModeConcert1 && mode <= ModeKeepUp;
    EXPECT_EQ(CheerSoundId != -1, crowd);
  }
}

}  // namespace
