// Dancer packs: the reader on hand-made packs (pumps, bad poses, packs that end early) and the
// loaders with their registries, loading pictures and progress dots.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frontend/progress.h"
#include "gameplay/dance_state.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/formats/dancer_pack.h"
#include "render/md3_model.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/paths.h"

using namespace fixtures;

namespace {

// Image i holds one mesh with frames + i % 3 frames, so with the default the counts run 2, 3, 4, 2
// and so on. Neighbouring images differ, and an animation tied to the wrong mesh shows up in its
// frame count.
Bytes PackOf(int images, int frames = 2) {
  std::vector<Bytes> list;
  for (int i = 0; i < images; ++i) list.push_back(Md3PackImage({TriangleMesh(frames + i % 3)}));
  return DancerPack(list);
}

// Pump indices are appended to the caller's vector, which is not cleared here; a test that reads
// twice with the same vector has to clear it in between.
PackReadResult Read(const Bytes& pack, Md3ModelData* data, std::vector<uint32_t>* pumps) {
  return ReadDancerPack(data, pack.data(), pack.size(), [pumps](uint32_t i) { pumps->push_back(i); });
}

}  // namespace

TEST(DancerPackReader, PumpsEverySixthImageAndMapsAnimationsToMeshes) {
  Md3ModelData data;
  std::vector<uint32_t> pumps;
  ASSERT_EQ(Read(PackOf(76), &data, &pumps), PackReadResult::Ok);
  EXPECT_EQ(data.meshCount, 76);
  // Pumps fall on images 0, 6, 12 and so on up to 72, which is 72 / 6 + 1 = 13 of them for 76
  // images.
  EXPECT_EQ(pumps.size(), 13u);
  EXPECT_EQ(pumps.front(), 0u);
  EXPECT_EQ(pumps.back(), 72u);
  // Image 4 was made with 2 + 1 = 3 frames. Each image here has a single mesh, so image number and
  // mesh number agree.
  EXPECT_EQ(data.frameCounts[4], 2 + 4 % 3) << "animation n is mesh n";

  Md3ModelData empty;
  // Read only appends, so the 13 entries of the first read must go before the emptiness check
  // below.
  pumps.clear();
  EXPECT_EQ(Read(DancerPack({}), &empty, &pumps), PackReadResult::Ok);
  EXPECT_EQ(empty.meshCount, 0);
  EXPECT_TRUE(pumps.empty());
}

TEST(DancerPackReader, BadAndShortPacksStopWithThePosesReadSoFar) {
  // Cutting ten bytes off this pack damages only the third image, so the two before it are still
  // read and two meshes remain.
  Bytes good = PackOf(3);
  // The good third pose is there to show that reading stops at the bad one: one mesh is kept, not
  // two.
  std::vector<Bytes> withBadPose = {Md3PackImage({TriangleMesh(2)}), Md3PackImage({TriangleMesh(2)}, 16),
                                    Md3PackImage({TriangleMesh(2)})};
  struct Case {
    const char* what;
    Bytes pack;
    PackReadResult result;
    // Meshes kept from the images before the stop. Each good image in this table has one mesh, so
    // this is also the number of poses read.
    int meshes;
  } cases[] = {
      {"second pose of the wrong version", DancerPack(withBadPose), PackReadResult::BadPose, 1},
      {"count beyond what the file can hold", DancerPack({Md3PackImage({TriangleMesh(2)})}, 1000000),
       PackReadResult::ShortPack, 0},
      {"count of 2^32 - 1", DancerPack({}, 0xFFFFFFFFll), PackReadResult::ShortPack, 0},
      {"pack that ends inside its last image", Bytes(good.begin(), good.end() - 10), PackReadResult::BadPose, 2},
      {"two bytes: no count", Bytes{1, 0}, PackReadResult::Ok, 0},
      {"count of images beyond the last", DancerPack({Md3PackImage({TriangleMesh(2)}), Bytes(108, 0)}, 2),
       PackReadResult::BadPose, 1},
  };
  for (const Case& c : cases) {
    Md3ModelData data;
    std::vector<uint32_t> pumps;
    EXPECT_EQ(Read(c.pack, &data, &pumps), c.result) << c.what;
    EXPECT_EQ(data.meshCount, c.meshes) << c.what;
    // The count and the vector must agree after a failed read too, so no half-read mesh may stay
    // behind in the vector.
    EXPECT_EQ(data.meshes.size(), static_cast<size_t>(c.meshes)) << c.what;
  }
}

// Points the loaders at a fresh directory through a settings file, so the packs they open are
// those the test has written. Registries, loaded character numbers and captured boxes are global
// state, which is why both ends of a test reset them.
class DancerPackLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
    dir_ = testsupport::FreshTempDir("dancer_pack_loading");
    // The root ends in a slash, which gives the same paths as the dir_ + "/" + name that WritePack
    // writes to.
    std::string cfg = "MediaRoot = " + dir_ + "/\n";
    ASSERT_TRUE(WriteFile(dir_ + "/tanzora.cfg", Bytes(cfg.begin(), cfg.end())));
    plat::SetSettingsFile(dir_ + "/tanzora.cfg");
    CurrentState = StateFreePlay;  // loading frames are not drawn here
  }
  void TearDown() override {
    ReleaseLeadDancerModel();
    ReleaseBackupDancerModel();
    // A loader that finds its character already loaded reads nothing, so a number left here would
    // make the next test skip its load. No character has the number -1.
    LoadedLeadCharacter = -1;
    LoadedBackupCharacter = -1;
    ClearScene();
    plat::SetSettingsFile("");
    plat::CaptureMessageBoxes(false);
  }
  // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
  // without the pack.
  void WritePack(int character, int images) {
    ASSERT_TRUE(WriteFile(dir_ + "/" + DancerPackPaths[character], PackOf(images)));
  }
  // The object is handed to the scene's registry and no test deletes it. Use the returned pointer
  // only within the test body, as TearDown clears the scene.
  PlacedObject* AddPicture(int id) {
    PlacedObject* p = new PlacedObject;
    p->kind = KindPlain;
    p->id = id;
    // EXPECT is needed here because ASSERT can only be used in functions that return void.
    EXPECT_TRUE(RegisterObject(p));
    return p;
  }
  std::string dir_;
};

TEST_F(DancerPackLoading, LeadLoadFillsTheRegistryAndCyclesTheLoadingPictures) {
  WritePack(1, 13);  // pumps at 0, 6 and 12
  PlacedObject* pictures[4];
  for (int k = 0; k < 4; ++k) pictures[k] = AddPicture(8 + k);
  LoadingSpriteIndex = 0;
  LeadCharacter = 1;
  LoadDanceModelIfChanged();
  LeadDancerObject* holder = GetLeadDancerModel(1);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->kind, KindLeadDancer);
  EXPECT_EQ(holder->id, 1);
  EXPECT_EQ(holder->model.data.meshCount, 13);
  EXPECT_FLOAT_EQ(holder->position.x, 2.5f);
  EXPECT_FLOAT_EQ(holder->matrix[14], -8.0f);
  EXPECT_EQ(LoadedLeadCharacter, 1);
  // Starting from 0, the three pumps show pictures 0, 1 and 2 and leave the index on the next one.
  // Only the last picture shown stays visible.
  EXPECT_EQ(LoadingSpriteIndex, 3);
  EXPECT_EQ(pictures[2]->visible, 1);
  EXPECT_EQ(pictures[0]->visible + pictures[1]->visible + pictures[3]->visible, 0);

  // The same character again reads nothing, even with the file gone.
  std::remove((dir_ + "/" + DancerPackPaths[1]).c_str());
  LoadDanceModelIfChanged();
  EXPECT_EQ(GetLeadDancerModel(1), holder);

  // Another character replaces it and the picture cycle goes on where it was.
  WritePack(0, 1);
  LeadCharacter = 0;
  LoadDanceModelIfChanged();
  EXPECT_EQ(GetLeadDancerModel(1), nullptr);
  ASSERT_NE(GetLeadDancerModel(0), nullptr);
  EXPECT_EQ(LeadDancerModels.size(), 1u);
  // One image means one pump: it shows picture 3, where the index stood, and the index wraps round
  // to 0.
  EXPECT_EQ(LoadingSpriteIndex, 0);
  EXPECT_EQ(pictures[3]->visible, 1);
  // This also covers the repeated load above: had it tried to open the removed file, a box would
  // be waiting here.
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

TEST_F(DancerPackLoading, MissingAndBadPacksLeaveAHolderAndReturnNothing) {
  // A null result does not mean that nothing was registered: the holder is in the registry before
  // the file is read successfully, and it stays there.
  EXPECT_EQ(LoadLeadDancerPack(DancerModelDescriptors[2], 2), nullptr);
  ASSERT_NE(GetLeadDancerModel(2), nullptr) << "the empty holder stays";
  EXPECT_EQ(GetLeadDancerModel(2)->model.data.meshCount, 0);
  auto boxes = plat::CapturedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  // The message gives the pack's relative path, without the MediaRoot directory in front.
  EXPECT_EQ(boxes[0].text, "Unable to find the file: data/dancer/zelvane.bil!");

  // The first image has two meshes and the second is bad, so the count of 2 checked below comes
  // from a single pose.
  ASSERT_TRUE(WriteFile(dir_ + "/" + DancerPackPaths[3],
                        DancerPack({Md3PackImage({TriangleMesh(2), TriangleMesh(2)}), Md3PackImage({}, 9)})));
  EXPECT_EQ(LoadBackupDancerPack(DancerModelDescriptors[3], 3), nullptr);
  ASSERT_NE(GetBackupDancerModel(3), nullptr);
  EXPECT_EQ(GetBackupDancerModel(3)->model.data.meshCount, 2) << "poses before the bad one are kept";
  // The one box is still that of the missing file above, since the list is not cleared between the
  // two loads.
  EXPECT_EQ(plat::CapturedMessageBoxes().size(), 1u) << "a bad pose ends the load silently";
}

TEST_F(DancerPackLoading, BackupLoadPlacesTheProgressDots) {
  WritePack(0, 13);
  PlacedObject* dots[3];
  for (int k = 0; k < 3; ++k) dots[k] = AddPicture(65 + k);
  LoadingDotIds[0] = 65;
  LoadingDotStep = 0;
  BackupCharacter = 0;
  LoadPreviewModelIfChanged();
  ASSERT_NE(GetBackupDancerModel(0), nullptr);
  EXPECT_EQ(LoadedBackupCharacter, 0);
  // Three pumps: one, two, then three dots; the step has moved on to 3.
  EXPECT_EQ(LoadingDotStep, 3);
  // The places are 17 and then 18 apart, so they cannot be worked out from one fixed spacing.
  EXPECT_FLOAT_EQ(dots[0]->position.x, 466.0f);
  EXPECT_FLOAT_EQ(dots[1]->position.x, 483.0f);
  EXPECT_FLOAT_EQ(dots[2]->position.x, 501.0f);
  EXPECT_FLOAT_EQ(dots[2]->position.y, 59.0f);

  WritePack(1, 1);
  BackupCharacter = 1;
  LoadPreviewModelIfChanged();
  EXPECT_EQ(BackupDancerModels.size(), 1u);
  // The single pump of this pack finds the step at 3 and takes it back to 0, while the dots end up
  // at the same x positions as before.
  EXPECT_EQ(LoadingDotStep, 0);
  EXPECT_FLOAT_EQ(dots[0]->position.x, 466.0f);
  EXPECT_FLOAT_EQ(dots[1]->position.x, 483.0f);
  EXPECT_FLOAT_EQ(dots[2]->position.x, 501.0f);
}

TEST_F(DancerPackLoading, WithoutDotIdsNoObjectIsMoved) {
  // Seven images give two pumps, at 0 and 6, so there are two occasions on which an object could
  // be moved.
  WritePack(1, 7);
  PlacedObject* stage = AddPicture(1);
  // These values differ from every dot position, so a move to one of them would show.
  stage->position = Vector3{5, 6, 7};
  LoadingDotIds[0] = -1;
  LoadBackupDancerModel(DancerModelDescriptors, 1);
  ASSERT_NE(GetBackupDancerModel(1), nullptr);
  EXPECT_FLOAT_EQ(stage->position.x, 5.0f);
  EXPECT_FLOAT_EQ(stage->position.y, 6.0f);
}
