// Which stage meshes each venue draws, with which texture and culling, by mode, machine tier and
// the camera's yaw (boundary yaws included).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/phrase_table.h"
#include "render/stage.h"
#include "shell/app.h"

namespace {

// Plan order is kept, so the comparisons below check the drawing order and catch a mesh listed
// twice, not just which meshes are present.
std::vector<int> Meshes(const std::vector<StageMeshDraw>& plan) {
  std::vector<int> meshes;
  for (const StageMeshDraw& s : plan) meshes.push_back(s.mesh);
  return meshes;
}

// One entry per mesh, so count is also the number of meshes the plan sees. The parentheses matter:
// braces would make a two-element vector of count and value.
std::vector<int32_t> Materials(int count, int value = 2) { return std::vector<int32_t>(count, value); }

}  // namespace

TEST(StageDrawing, VariantAndTurnByMode) {
  // The bare mode 9 pairs the venue variant with the 180 turn that practice has, so neither result
  // can be worked out from the other.
  struct Case {
    int mode;
    StageDrawVariant variant;
    float turn;
  } cases[] = {{ModeAudition1, StageDrawPlain, 15},   {ModeAudition3, StageDrawPlain, 15},
               {ModeConcert1, StageDrawVenue, -140},  {ModeKeepUp, StageDrawVenue, -140},
               {ModeFreePlay, StageDrawVenue, -140},  {ModePractice, StageDrawCulled, 180},
               {9, StageDrawVenue, 180}};
  for (const Case& c : cases) {
    EXPECT_EQ(StageVariantForMode(c.mode), c.variant) << "mode " << c.mode;
    EXPECT_FLOAT_EQ(StageTurnForMode(c.mode), c.turn) << "mode " << c.mode;
  }
}

TEST(StageDrawing, VenueMeshesByTierAndYaw) {
  // Meshes 0, 2, 3, 6 and 7 are in each row; the rest depend on tier and yaw. Rows a tenth of a
  // degree apart pin which side owns a boundary: 337.5 still lacks meshes 4 and 5, 337.6 has them.
  // Yaw 400 keeps meshes 9 and 11, which a wrap to 40 would lose going by the rows at 22.5 and
  // 117.5.
  struct Case {
    uint32_t tier;
    float yaw;
    std::vector<int> meshes;
  } cases[] = {
      {TierFast, 200.0f, {0, 2, 3, 6, 7, 10, 12, 13, 14, 15}},
      {TierFast, 10.0f, {0, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
      {TierMedium, 142.5f, {0, 2, 3, 6, 7, 10, 12, 13, 14, 15}},
      {TierFast, 337.5f, {0, 2, 3, 6, 7, 9, 10, 11}},
      {TierFast, 337.6f, {0, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
      {TierFast, 117.5f, {0, 2, 3, 4, 5, 6, 7, 10}},
      {TierFast, 282.5f, {0, 2, 3, 6, 7, 9, 10, 11}},
      {TierFast, 22.5f, {0, 2, 3, 4, 5, 6, 7, 10}},
      {TierFast, 237.5f, {0, 2, 3, 6, 7, 10, 12, 13, 14, 15}},
      {TierFast, 237.6f, {0, 2, 3, 6, 7, 9, 10, 11, 12, 13, 14, 15}},
      {TierFast, -30.0f, {0, 2, 3, 4, 5, 6, 7, 9, 10, 11}},  // no wrap into 0..360
      {TierFast, 400.0f, {0, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
      {TierSlow, 200.0f, {0, 2, 3, 6, 7}},
      {TierSlow, 10.0f, {0, 2, 3, 6, 7}},
  };
  for (const Case& c : cases) {
    // Sixteen materials give meshes 0 to 15, just enough for the highest number in the table.
    auto plan = PlanStageDraw(StageDrawVenue, Materials(16), c.tier, c.yaw);
    EXPECT_EQ(Meshes(plan), c.meshes) << "tier " << c.tier << " yaw " << c.yaw;
    // Stops the test before plan[0] is read from an empty plan.
    ASSERT_FALSE(plan.empty());
    EXPECT_TRUE(plan[0].culled);
    for (size_t i = 1; i < plan.size(); ++i) EXPECT_FALSE(plan[i].culled);
  }
  // A small model draws no mesh it does not have.
  EXPECT_EQ(Meshes(PlanStageDraw(StageDrawVenue, Materials(3), TierFast, 200.0f)), (std::vector<int>{0, 2}));
  EXPECT_TRUE(PlanStageDraw(StageDrawVenue, {}, TierFast, 200.0f).empty());
}

TEST(StageDrawing, MovieTextureGoesOnTheScreenMaterialOnFasterMachines) {
  // Materials by mesh: the audition screen is material 4, the concert screen material 0.
  std::vector<int32_t> materials = {0, 1, 4, 3, 4, 0, 2};
  struct Case {
    StageDrawVariant variant;
    uint32_t tier;
    std::vector<int> movieMeshes;
  } cases[] = {
      {StageDrawPlain, TierMedium, {2, 4}}, {StageDrawPlain, TierFast, {2, 4}}, {StageDrawPlain, TierSlow, {}},
      {StageDrawVenue, TierFast, {0, 5}},   {StageDrawVenue, TierSlow, {}},     {StageDrawCulled, TierFast, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> movie;
    // Yaw 0 matters for the venue rows: mesh 5 has the screen material but is not drawn at yaws
    // such as 200, where the list would be just mesh 0.
    for (const StageMeshDraw& s : PlanStageDraw(c.variant, materials, c.tier, 0.0f))
      if (s.movieTexture) movie.push_back(s.mesh);
    EXPECT_EQ(movie, c.movieMeshes) << "variant " << c.variant << " tier " << c.tier;
  }
}

TEST(StageDrawing, PracticeCullsMeshZeroOnlyAndAuditionsCullNothing) {
  auto culled = PlanStageDraw(StageDrawCulled, Materials(5), TierFast, 0.0f);
  // Mesh 1, which the venue plan leaves out, is drawn here.
  ASSERT_EQ(Meshes(culled), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(culled[0].culled);
  for (size_t i = 1; i < culled.size(); ++i) EXPECT_FALSE(culled[i].culled);
  for (const StageMeshDraw& s : PlanStageDraw(StageDrawPlain, Materials(20), TierFast, 200.0f))
    EXPECT_FALSE(s.culled);
  // The loop above would also pass on an empty plan; the size shows that all twenty meshes were
  // planned, even at a yaw where the venue drops some.
  EXPECT_EQ(PlanStageDraw(StageDrawPlain, Materials(20), TierFast, 200.0f).size(), 20u);
}

TEST(StageDrawing, APlanKeptFromFrameToFrameHoldsOnlyTheLatestFramesMeshes) {
  std::vector<StageMeshDraw> plan;
  PlanStageDraw(StageDrawPlain, Materials(20), TierFast, 0.0f, &plan);
  ASSERT_EQ(plan.size(), 20u);
  // The camera turns to 200 degrees: the concert hall's plan replaces the audition's.
  PlanStageDraw(StageDrawVenue, Materials(16), TierFast, 200.0f, &plan);
  // Twenty entries shrink to ten, so a call that appended, or left the old tail in place, would
  // fail here.
  EXPECT_EQ(Meshes(plan), (std::vector<int>{0, 2, 3, 6, 7, 10, 12, 13, 14, 15}));
  EXPECT_TRUE(plan[0].culled);
  // Having no materials must still empty the vector, not return early with the previous ten
  // entries in it.
  PlanStageDraw(StageDrawVenue, {}, TierFast, 200.0f, &plan);
  EXPECT_TRUE(plan.empty());
}
