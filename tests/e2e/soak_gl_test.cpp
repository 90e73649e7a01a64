// A hundred dances in a row in one process, as a player has them: every mode in turn from the
// hub's buttons, now and then the replay of the dance just passed from its results, each danced
// to its end by the perfect player and left for the hub through the results' button. Whatever a
// dance loads it must let go again: back at the hub, the texture list, the sound list, the scene
// registry and the two dancer registries hold as many entries after every dance as after the
// first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "shell/random.h"
#include "tests/support/dance_session.h"
#include "tests/support/gl_test.h"
#include "tests/support/soak_loop.h"

namespace {

constexpr int DanceCount = 100;
// The sanitizer build dances fewer (TANZORA_SOAK_DANCES; 20 still take every mode on both kinds of
// machine, with replays).
int SoakDances() {
  const char* v = std::getenv("TANZORA_SOAK_DANCES");
  const int n = v ? std::atoi(v) : 0;
  return n > 0 ? n : DanceCount;
}

class Soak : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(dancesession::Open());
    opened_ = true;
    SeedRandom(7);
  }
  void TearDown() override {
    if (opened_) dancesession::Close();
  }
  bool opened_ = false;
};

TEST(SoakSchedule, TakesEveryModeInTurnWithReplaysOfPassedDancesOnBothKindsOfMachine) {
  const std::vector<soak::Dance> dances = soak::Schedule(DanceCount);
  ASSERT_EQ(dances.size(), static_cast<size_t>(DanceCount));
  int replays = 0;
  int modes[GameModeCount] = {};
  for (size_t i = 0; i < dances.size(); ++i) {
    EXPECT_EQ(dances[i].number, static_cast<int>(i) + 1);
    if (!dances[i].replay) {
      ++modes[dances[i].mode];
      continue;
    }
    ++replays;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(dances[i].mode, dances[i - 1].mode) << "a replay dances the dance before it again";
    EXPECT_FALSE(dances[i - 1].replay);
    EXPECT_NE(dances[i - 1].mode, ModePractice) << "the practice studio's results offer no replay";
  }
  // Every mode is danced on a slow machine and, with its song movie, on a faster one.
  bool onTier[GameModeCount][2] = {};
  for (const soak::Dance& d : dances) onTier[d.mode][d.tier == TierSlow ? 0 : 1] = true;
  EXPECT_GE(replays, DanceCount / 6);
  for (int mode : {ModeAudition1, ModeAudition2, ModeAudition3, ModeConcert1, ModeConcert2, ModeConcert3, ModeKeepUp,
                   ModePractice}) {
    EXPECT_GE(modes[mode], 9) << soak::ModeName(mode);
    EXPECT_TRUE(onTier[mode][0] && onTier[mode][1]) << soak::ModeName(mode);
  }
  EXPECT_EQ(modes[ModeFreePlay], 0);
}

TEST_F(Soak, AHundredDancesLeaveEveryListAsTheFirstDanceLeftIt) {
  const int count = SoakDances();
  const std::vector<soak::Dance> dances = soak::Schedule(count);
  soak::ListSizes first;
  int atHub = 0, last = 0;
  std::string why;
  const bool ran = soak::RunSchedule(
      dances,
      [&](const soak::Dance& dance, const soak::ListSizes& now) {
        last = dance.number;
        ++atHub;
        // The hub on screen: its pictures are drawn from the textures the list holds.
        testsupport::DrawSceneFrame();
        EXPECT_GT(testsupport::CountNonBlack(0, 0, 800, 600), 800 * 600 / 4)
            << "the hub after dance " << dance.number << " is not drawn";
        if (atHub == 1) {
          first = now;
          EXPECT_GT(first.textures, 0u);
          EXPECT_GT(first.sounds, 0u);
          EXPECT_GT(first.sceneObjects, 0u);
          EXPECT_EQ(first.leadModels, 1u) << "the lead dancer's model stays loaded between dances";
          EXPECT_EQ(first.backupModels, 1u) << "the back-up dancer's model stays loaded between dances";
          return true;
        }
        const std::string changes = soak::Changes(first, now);
        EXPECT_EQ(changes, "") << "back at the hub after dance " << dance.number << " ("
                               << soak::ModeName(dance.mode) << (dance.replay ? ", a replay" : "")
                               << (dance.tier == TierSlow ? "" : ", with the song movie")
                               << "): " << changes << "\n  after dance 1: " << soak::Describe(first)
                               << "\n  now:           " << soak::Describe(now) << "\n  the sounds now:\n"
                               << soak::SoundNames();
        return changes.empty();  // one dance's leftovers are enough to go on
      },
      &why);
  ASSERT_TRUE(ran) << why;
  EXPECT_EQ(last, count) << "the soak stopped early";
  EXPECT_GE(atHub, count * 3 / 4) << "most dances end at the hub; only those replayed go on to their replay";
}

}  // namespace
