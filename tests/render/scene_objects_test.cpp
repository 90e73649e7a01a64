// The scene registry and the per-frame walk: ids, lookups, deletion (flagged or direct) while
// the scene is being updated, what survives a state change, and the dance's frame rules.
#include "render/scene_objects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gameplay/countdown.h"
#include "gameplay/dance_overlay.h"
#include "gameplay/dancer_animation.h"
#include "gameplay/dance_state.h"
#include "gameplay/phrase_table.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "shell/game_state.h"

namespace {

std::vector<int> Updated;
int FlagTarget = -1;   // the id the flagging callback marks for deletion
int DeleteTarget = -1;  // the id the deleting callback removes at once

void Record(SceneObject* self, float) { Updated.push_back(self->id); }
void FlagSelf(SceneObject* self, float) {
  Updated.push_back(self->id);
  self->deletePending = 1;
}
void FlagOther(SceneObject* self, float) {
  Updated.push_back(self->id);
  if (SceneObject* other = GetObject(FlagTarget)) other->deletePending = 1;
}
void DeleteOtherNow(SceneObject* self, float) {
  Updated.push_back(self->id);
  auto it = SceneObjects.find(DeleteTarget);
  if (it != SceneObjects.end()) DeleteObject(it);
}
void ClearEverything(SceneObject* self, float) {
  Updated.push_back(self->id);
  ClearScene();
}

ObjectDescriptor Plain(UpdateCallback update = Record, float scale = 1.0f) {
  ObjectDescriptor row{};
  row.kind = KindPlain;
  row.update = update;
  row.scale = scale;
  return row;
}

// What a state change from inside the walk does: the scene goes and the next screen's is built.
void ChangeScreen(SceneObject* self, float) {
  Updated.push_back(self->id);
  ClearScene();
  const ObjectDescriptor next[4] = {Plain(), Plain(), Plain(), Plain()};
  LoadSceneObjects(next, 4);
}

std::vector<int> Ids() {
  std::vector<int> ids;
  for (auto& entry : SceneObjects) ids.push_back(entry.first);
  return ids;
}

class SceneRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearScene();
    Updated.clear();
    CurrentState = StateHub;
  }
  void TearDown() override { ClearScene(); }
};

TEST_F(SceneRegistry, TableRowsAndAppendsTakeConsecutiveIds) {
  const ObjectDescriptor table[3] = {Plain(), Plain(), Plain()};
  LoadSceneObjects(table, 3);
  EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2}));
  const ObjectDescriptor more[4] = {Plain(), Plain(), Plain(), Plain()};
  EXPECT_EQ(AppendSceneObjects(more, 4), 3);
  EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  for (int id : Ids()) EXPECT_EQ(GetObject(id)->id, id);
}

TEST_F(SceneRegistry, AppendAfterDeletionsLeavesLiveObjectsAlone) {
  const ObjectDescriptor table[5] = {Plain(), Plain(FlagSelf), Plain(FlagSelf), Plain(), Plain()};
  LoadSceneObjects(table, 5);
  SceneObject* three = GetObject(3);
  SceneObject* four = GetObject(4);
  UpdateScene(0.0f);
  ASSERT_EQ(Ids(), (std::vector<int>{0, 3, 4}));
  // Three objects live, but ids 3 and 4 are taken: the append goes past them.
  const ObjectDescriptor more[2] = {Plain(), Plain()};
  const int first = AppendSceneObjects(more, 2);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(Ids(), (std::vector<int>{0, 3, 4, 5, 6}));
  EXPECT_EQ(GetObject(3), three);
  EXPECT_EQ(GetObject(4), four);
}

TEST_F(SceneRegistry, AppendIgnoresAutomaticIdsAndTakenIdsAreRefused) {
  const ObjectDescriptor table[2] = {Plain(), Plain()};
  LoadSceneObjects(table, 2);
  SceneObject* automatic = CreateSceneObject(Plain(), -1);
  ASSERT_NE(automatic, nullptr);
  EXPECT_GE(automatic->id, 1000);
  const ObjectDescriptor more[1] = {Plain()};
  EXPECT_EQ(AppendSceneObjects(more, 1), 2);
  // A row for an id in use makes nothing and leaves the holder in place.
  SceneObject* one = GetObject(1);
  EXPECT_EQ(CreateSceneObject(Plain(), 1), nullptr);
  EXPECT_EQ(GetObject(1), one);
}

TEST_F(SceneRegistry, AutomaticIdsCountOnAcrossStateChanges) {
  SceneObject* a = CreateSceneObject(Plain(), -1);
  const int firstAuto = a->id;
  EXPECT_EQ(firstAuto, 1000 + AutoIdCounter - 1);
  ClearScene();
  SceneObject* b = CreateSceneObject(Plain(), -5);
  EXPECT_EQ(b->id, firstAuto + 1);
  // An automatic id never lands on an object that already holds it.
  CreateSceneObject(Plain(), 1000 + AutoIdCounter);
  SceneObject* c = CreateSceneObject(Plain(), -1);
  EXPECT_EQ(c->id, firstAuto + 3);
  EXPECT_EQ(SceneObjects.size(), 3u);
}

TEST_F(SceneRegistry, LookupOfAbsentIdAddsNothing) {
  const ObjectDescriptor table[2] = {Plain(), Plain()};
  LoadSceneObjects(table, 2);
  EXPECT_EQ(GetObject(7), nullptr);
  EXPECT_EQ(GetObject(-1), nullptr);
  EXPECT_EQ(GetLeadDancerModel(3), nullptr);
  EXPECT_EQ(GetBackupDancerModel(3), nullptr);
  EXPECT_EQ(SceneObjects.size(), 2u);
  EXPECT_TRUE(LeadDancerModels.empty());
  UpdateScene(0.1f);
  EXPECT_EQ(Updated, (std::vector<int>{0, 1}));
  OrientObject(7, 1, 0, 0);
  EXPECT_EQ(SceneObjects.size(), 2u);
}

TEST_F(SceneRegistry, DeletionFlaggedDuringUpdate) {
  // 1 flags itself; 2 flags 4 (later) and 0 (earlier); 4 still runs its update this frame
  // and goes right after it; 0 goes after its update of the next frame.
  const ObjectDescriptor table[5] = {Plain(), Plain(FlagSelf), Plain(FlagOther), Plain(), Plain()};
  LoadSceneObjects(table, 5);
  FlagTarget = 4;
  UpdateScene(0.1f);
  EXPECT_EQ(Updated, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 3}));
  FlagTarget = 0;
  Updated.clear();
  UpdateScene(0.1f);
  EXPECT_EQ(Updated, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(GetObject(0)->deletePending, 1);
  Updated.clear();
  UpdateScene(0.1f);
  EXPECT_EQ(Updated, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Ids(), (std::vector<int>{2, 3}));
}

TEST_F(SceneRegistry, DirectDeletionsInsideTheWalkAreSafe) {
  // 1 deletes the object right after it; the walk goes on with the next live id.
  const ObjectDescriptor table[4] = {Plain(), Plain(DeleteOtherNow), Plain(), Plain()};
  LoadSceneObjects(table, 4);
  DeleteTarget = 2;
  UpdateScene(0.1f);
  EXPECT_EQ(Updated, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 3}));
  // A callback that deletes itself is not touched again.
  DeleteTarget = 1;
  Updated.clear();
  UpdateScene(0.1f);
  EXPECT_EQ(Updated, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(Ids(), (std::vector<int>{0, 3}));
  // Even a cleared scene mid-walk ends the walk cleanly.
  const ObjectDescriptor clearing[3] = {Plain(), Plain(ClearEverything), Plain()};
  ClearScene();
  LoadSceneObjects(clearing, 3);
  Updated.clear();
  UpdateScene(0.1f);
  EXPECT_EQ(Updated, (std::vector<int>{0, 1}));
  EXPECT_TRUE(SceneObjects.empty());
}

TEST_F(SceneRegistry, AStateChangeInsideTheWalkEndsIt) {
  // Object 1 changes the screen: the new screen's objects 2 and 3 are not updated by the walk
  // that began on the old scene; the next frame updates all of them.
  const ObjectDescriptor table[3] = {Plain(), Plain(ChangeScreen), Plain()};
  LoadSceneObjects(table, 3);
  UpdateScene(0.1f);
  EXPECT_EQ(Updated, (std::vector<int>{0, 1}));
  EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 3}));
  Updated.clear();
  UpdateScene(0.1f);
  EXPECT_EQ(Updated, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SceneRegistry, ClearSceneKeepsTheDancerRegistries) {
  auto* lead = new LeadDancerObject();
  lead->kind = KindDancerPack;
  LeadDancerModels[2] = lead;
  auto* backup = new LeadDancerObject();
  backup->kind = KindDancerPack;
  BackupDancerModels[5] = backup;
  const ObjectDescriptor first[3] = {Plain(), Plain(), Plain()};
  const ObjectDescriptor second[2] = {Plain(FlagSelf), Plain()};
  LoadSceneObjects(first, 3);
  ClearScene();
  LoadSceneObjects(second, 2);
  EXPECT_EQ(Ids(), (std::vector<int>{0, 1}));
  ClearScene();
  EXPECT_TRUE(SceneObjects.empty());
  EXPECT_EQ(GetLeadDancerModel(2), lead);
  EXPECT_EQ(GetBackupDancerModel(5), backup);

  const int32_t savedLead = LoadedLeadCharacter, savedBackup = LoadedBackupCharacter;
  LoadedLeadCharacter = 2;
  LoadedBackupCharacter = -1;  // nothing loaded: that registry is left alone
  ReleaseDancerModels();
  EXPECT_TRUE(LeadDancerModels.empty());
  EXPECT_EQ(GetBackupDancerModel(5), backup);
  LoadedBackupCharacter = 5;
  ReleaseDancerModels();
  EXPECT_TRUE(BackupDancerModels.empty());
  LoadedLeadCharacter = savedLead;
  LoadedBackupCharacter = savedBackup;
}

TEST_F(SceneRegistry, OrientTurnsOnlyTheKindsThatTurn) {
  auto* lead = new LeadDancerObject();
  lead->id = 3;
  auto* backup = new BackupDancerObject();
  backup->id = 4;
  ASSERT_TRUE(RegisterObject(lead));
  ASSERT_TRUE(RegisterObject(backup));
  lead->SetPosition(2, 0, 1);
  backup->SetPosition(2, 0, 1);
  float before[16];
  std::memcpy(before, backup->matrix, sizeof before);
  OrientObject(4, 1, 0, 0);
  EXPECT_EQ(std::memcmp(before, backup->matrix, sizeof before), 0);
  OrientObject(3, 1, 0, 0);
  EXPECT_NEAR(lead->matrix[2], 1.0f, 1e-6f);   // forward along x
  EXPECT_NEAR(lead->matrix[8], -1.0f, 1e-6f);  // side
  // The orientation drops the translation; the next placed draw writes it back.
  EXPECT_EQ(lead->matrix[12], 0.0f);
  lead->SetPosition(lead->position.x, lead->position.y, lead->position.z);
  EXPECT_EQ(lead->matrix[12], 2.0f);
  EXPECT_EQ(lead->matrix[14], 1.0f);
}

TEST(PlacedObjects, StartAtTheOriginAtDancerScale) {
  PlacedObject placed;
  EXPECT_EQ(placed.textureId, -1);
  EXPECT_EQ(placed.visible, 1);
  EXPECT_EQ(placed.deletePending, 0);
  EXPECT_EQ(placed.update, nullptr);
  EXPECT_FLOAT_EQ(placed.scale.y, 0.035f);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(placed.matrix[i], (i % 5 == 0) ? 1.0f : 0.0f);
  placed.SetPosition(1, 2, 3);
  EXPECT_EQ(placed.matrix[13], 2.0f);
  EXPECT_EQ(placed.position.z, 3.0f);
}

// The engine animates a kind only through what the game registered for it; particles animate
// themselves, and a kind without an animator holds still.
TEST(SceneUpdate, KindsAnimateThroughTheirRegisteredAnimators) {
  static int calls = 0;
  static float seen = 0.0f;
  const KindAnimator saved = GetKindAnimator(KindPlain);
  SetKindAnimator(KindPlain, [](SceneObject*, float dt) {
    ++calls;
    seen = dt;
  });
  EXPECT_EQ(GetKindAnimator(KindEmitter), nullptr);
  SetKindAnimator(KindEmitter, [](SceneObject*, float) { ++calls; });  // refused: its own
  EXPECT_EQ(GetKindAnimator(KindEmitter), nullptr);
  EXPECT_EQ(GetKindAnimator(-1), nullptr);
  EXPECT_EQ(GetKindAnimator(ObjectKindCount), nullptr);
  ObjectDescriptor row{};
  row.kind = KindPlain;
  ASSERT_NE(CreateSceneObject(row, 7), nullptr);
  UpdateScene(0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(seen, 0.25f);
  SetKindAnimator(KindPlain, nullptr);
  UpdateScene(0.25f);
  EXPECT_EQ(calls, 1);
  SetKindAnimator(KindPlain, saved);
  ClearScene();
}

TEST(DanceFrame, ScoreEndsAtTheSamePlace) {
  const struct {
    int score, x;
  } cases[] = {{0, 136}, {9, 136}, {10, 122}, {99, 122}, {100, 108}, {999, 108}, {1000, 94},
               {9999, 94}, {10000, 80}, {99999, 80}, {100000, 66}, {2000000, 66}};
  for (const auto& c : cases) EXPECT_EQ(ScoreTextX(c.score), c.x) << c.score;
}

TEST(DanceFrame, CountDownCuesFireOnceEachAsTheirTimeComes) {
  const struct {
    float left;
    int32_t armed[4];
  } steps[] = {
      {5.0f, {1, 1, 1, 1}}, {4.0f, {1, 1, 1, 1}}, {3.99f, {0, 1, 1, 1}},
      {3.5f, {0, 1, 1, 1}}, {0.5f, {0, 0, 0, 0}},  // one long frame fires the rest
  };
  for (int& cue : CountDownCues) cue = 1;
  for (const auto& s : steps) {
    FireCountDownCues(s.left);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CountDownCues[i], s.armed[i]) << s.left << " cue " << i;
  }
  // Past the lead-in nothing fires, however the cues stand.
  for (int& cue : CountDownCues) cue = 1;
  FireCountDownCues(-0.01f);
  for (int cue : CountDownCues) EXPECT_EQ(cue, 1);
}

}  // namespace
