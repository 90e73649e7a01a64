// The 32 dance scene tables: one layout by row, and the rows that vary by mode, back-up dancer
// parity and machine tier.
#include <gtest/gtest.h>

#include <cstring>

#include "gameplay/dance.h"
#include "gameplay/lanes.h"
#include "tables/gameplay_tables.h"

namespace {

// The position in this list is the mode's place in a table set. It parts from the mode number at
// the end: ModePractice is 8 but stands at place 7.
const int DanceModes[] = {ModeAudition1, ModeAudition2, ModeAudition3, ModeConcert1,
                          ModeConcert2,  ModeConcert3,  ModeKeepUp,    ModePractice};

// What differs from mode to mode; the rest of the layout is checked with the same values for all
// of them. The slow lead model applies to TierSlow, the fast one to both other tiers, and the two
// differ just for ModeKeepUp, 15 against 12.
struct ModeRows {
  int mode;
  int stageModel;
  float stageZ;
  int leadModelFast, leadModelSlow;
  const char* loading;
  const char* target;
};

const ModeRows Expected[] = {
    {ModeAudition1, 5, -10, 14, 14, "data//zd_audition.jpg", "data//target2.gym"},
    {ModeAudition2, 5, -10, 14, 14, "data//zd_audition2.jpg", "data//target3.gym"},
    {ModeAudition3, 5, -10, 14, 14, "data//zd_audition3.jpg", "data//target3.gym"},
    {ModeConcert1, 4, -10, 7, 7, "data//zd_concert1.jpg", "data//target3.gym"},
    {ModeConcert2, 4, -10, 7, 7, "data//zd_concert2.jpg", "data//target4.gym"},
    {ModeConcert3, 4, -10, 7, 7, "data//zd_concert3.jpg", "data//target5.gym"},
    {ModeKeepUp, 4, 0, 12, 15, "data//zd_zelvane.jpg", "data//target6.gym"},
    {ModePractice, 6, 0, 13, 13, "data//zd_practice.jpg", "data//target1.gym"},
};

TEST(DanceSceneTablesTest, EveryTableHoldsTheSharedLayoutWithItsVariations) {
  // 8 modes, 3 tiers and 2 parities make 48 rounds over 32 tables, as the medium and fast tiers
  // share a set and its tables are looked at twice.
  for (const ModeRows& e : Expected)
    for (uint32_t tier : {TierSlow, TierMedium, TierFast})
      for (int even : {1, 0}) {
        const ObjectDescriptor* t = DanceSceneTableFor(e.mode, even, tier);
        ASSERT_NE(t, nullptr);
        const bool slow = tier == TierSlow;
        SCOPED_TRACE(testing::Message() << "mode " << e.mode << " tier " << tier << " even " << even);
        EXPECT_EQ(t[0].kind, KindCamera);
        EXPECT_EQ(t[1].kind, KindPlain);
        EXPECT_EQ(t[1].draw, DrawPracticeQuad);
        EXPECT_EQ(t[1].z, even ? -10.0f : -1000.0f);
        EXPECT_EQ(t[2].kind, KindStage);
        EXPECT_EQ(t[2].model, e.stageModel);
        EXPECT_EQ(t[2].z, e.stageZ);
        EXPECT_EQ(t[3].kind, KindLeadDancer);
        EXPECT_EQ(t[3].model, slow ? e.leadModelSlow : e.leadModelFast);
        EXPECT_EQ(t[4].kind, KindBackupDancer);
        EXPECT_EQ(t[4].model, even ? 2 : 3);
        EXPECT_STREQ(t[7].fileName, e.loading);
        // These four sprites stand in the world rather than on the screen, which is why the loop
        // at the end leaves rows 13 to 16 out of its SpriteScreen check.
        for (int r = 13; r <= 16; ++r) {
          EXPECT_EQ(t[r].update, UpdatePopEffect);
          EXPECT_EQ(t[r].spriteMode, SpriteWorld);
          EXPECT_EQ(t[r].scale, 5.0f);
        }
        // The slow tier has its own .tga pictures for rows 17 and 38, and both must move by the
        // same 154 to stay in line.
        EXPECT_EQ(t[17].x, slow ? 154.0f : 0.0f);
        EXPECT_EQ(t[38].x, slow ? 154.0f : 0.0f);
        EXPECT_STREQ(t[17].fileName, slow ? "data//left_translucency.tga" : "data//left_translucency.gym");
        EXPECT_STREQ(t[38].fileName, slow ? "data//left_translucency_top.tga" : "data//left_translucency_top.gym");
        EXPECT_STREQ(t[18].fileName, e.target);
        for (int r = 19; r <= 29; ++r) {
          // Only the even tables of the three auditions move the meter by -256; ModeAudition2 with
          // even 0 expects 0. The test relies on the audition modes having the lowest numbers.
          EXPECT_EQ(t[r].y, even && e.mode <= ModeAudition3 ? -256.0f : 0.0f);
          // 11 is the length of "data//meter", so this compares the prefix alone; the two ends of
          // the run, meter10 and meter0, are compared in full below.
          EXPECT_EQ(std::strncmp(t[r].fileName, "data//meter", 11), 0);
        }
        EXPECT_STREQ(t[19].fileName, "data//meter10.tga");
        EXPECT_STREQ(t[29].fileName, "data//meter0.tga");
        EXPECT_STREQ(t[30].fileName, "data//esc_overlay.tga");
        EXPECT_STREQ(t[37].fileName, "data//common//dance//help_roll.GYM");
        EXPECT_STREQ(t[39].fileName, "data//target_top.gym");
        // Rows 0 to 4 are the camera, the quad, the stage and the two dancers; from row 5 on
        // everything is a sprite.
        for (int r = 5; r < DanceSceneRows; ++r) {
          EXPECT_EQ(t[r].kind, KindSprite) << r;
          if (r < 13 || r > 16) {
            EXPECT_EQ(t[r].spriteMode, SpriteScreen) << r;
          }
        }
      }
}

TEST(DanceSceneTablesTest, TablesAreChosenByTierSetAndModePlace) {
  // Table k of a set: the mode's place in 0, 1, 2, 3, 4, 5, 6, 8, plus 8 for the odd dancers.
  for (int place = 0; place < 8; ++place) {
    // These compare addresses, not contents: the lookup must return that very table. For example
    // ModePractice at place 7 with odd dancers is table 7 + 8 = 15 of its set.
    EXPECT_EQ(DanceSceneTableFor(DanceModes[place], 1, TierSlow), DanceSceneTable(0, place));
    EXPECT_EQ(DanceSceneTableFor(DanceModes[place], 0, TierSlow), DanceSceneTable(0, place + 8));
    EXPECT_EQ(DanceSceneTableFor(DanceModes[place], 1, TierMedium), DanceSceneTable(1, place));
    EXPECT_EQ(DanceSceneTableFor(DanceModes[place], 0, TierFast), DanceSceneTable(1, place + 8));
  }
  EXPECT_EQ(DanceSceneTableFor(ModeFreePlay, 1, TierFast), nullptr);
  EXPECT_EQ(DanceSceneTableFor(-1, 1, TierFast), nullptr);
  EXPECT_EQ(DanceSceneTableFor(9, 1, TierFast), nullptr);
  // Sets run from 0 to 1 and tables from 0 to 15, so 2 and 16 are the first values past each end
  // and must give null.
  EXPECT_EQ(DanceSceneTable(2, 0), nullptr);
  EXPECT_EQ(DanceSceneTable(0, 16), nullptr);
}

TEST(DanceSceneTablesTest, PerModeSettings) {
  // These lists are indexed by mode number, not by place, so they need nine entries; index 7 is
  // filler that the loops skip, since DanceModes goes from 6 to 8.
  const int lead[9] = {3, 3, 3, 1, 1, 1, 2, 0, 2};
  for (int mode : DanceModes) EXPECT_EQ(DanceLeadCharacters[mode], lead[mode]) << mode;
  const int phraseLevel[9] = {2, 3, 3, 3, 4, 4, 5, -1, 1};
  const char* const song[9] = {"velvix.kfa", "starwoven.kfa", "tideborne.kfa", "lumora.kfa", "velvix.kfa",
                               "lumo_orvathclubmix.kfa", "kett_vandryrmxinst.kfa", nullptr, "kettwhirl.kfa"};
  for (int mode : DanceModes) {
    EXPECT_EQ(StartPhraseLevel[mode], phraseLevel[mode]) << mode;
    EXPECT_STREQ(DanceSongFiles[mode], song[mode]) << mode;
  }
  EXPECT_STREQ(DanceSongFiles[ModeConcert2], DanceSongFiles[ModeAudition1]);
  EXPECT_STREQ(DanceSongFiles[ModeKeepUp], "kett_vandryrmxinst.kfa");
  EXPECT_STREQ(DanceSongFiles[ModePractice], "kettwhirl.kfa");
  // The pause menu's boxes do not overlap, so the order they are tested in decides nothing.
  for (int a = 0; a < PauseMenuBoxCount; ++a)
    for (int b = a + 1; b < PauseMenuBoxCount; ++b) {
      const PauseMenuBox &p = PauseMenuBoxes[a], &q = PauseMenuBoxes[b];
      // The comparisons are strict because a box includes its edges, so two boxes sharing an edge
      // would overlap. By the corners clicked in the pause menu tests, resume covers y 316 to 338
      // and hub 272 to 293, and 293 < 316 keeps them apart.
      EXPECT_TRUE(p.x1 < q.x0 || q.x1 < p.x0 || p.y1 < q.y0 || q.y1 < p.y0) << a << " " << b;
    }
}

}  // namespace
