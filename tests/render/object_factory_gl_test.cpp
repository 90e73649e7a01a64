// The factory's MD3 dancer kinds and the dance loading pump's one-time step, on a real window:
// which pictures each dancer kind acquires (named as the game's files, not read back from the
// table), where it stands and whether it shows, and what the pump does once per scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/msgbox.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "render/textures.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/paths.h"
#include "tests/support/picture_files.h"

namespace {

const uint8_t Grey[4] = {128, 128, 128, 255};

const char* const Skins[] = {"data/asian-boy.bmp",     "data/white-dude.bmp",   "data/latino5.bmp",
                             "data/back-up-dancer.bmp", "data/black-girl-1.bmp", "data/asiangirlpants.bmp",
                             "data/white-girl1.bmp",    "data/latina-girl1.bmp", "data/danceinst1.bmp",
                             "data/env3.bmp",           "data/choreog1.bmp",     "data/zelvblink0.bmp",
                             "data/zelvblink1.bmp",     "data/zelvblink1b.bmp",  "data/zelvblink2.bmp",
                             "data/zelvblink2b.bmp",    "data/zelvblink3.bmp",   "data/zelvblink4.bmp",
                             "data/zelvblink5.bmp"};

int introVoices = 0;
void CountIntroVoice() { ++introVoices; }

class FactoryGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!testsupport::OpenGameTestWindowInFreshFolder("factory")) return;
    for (const char* name : Skins) testsupport::WriteBmpPicture(name, testsupport::SolidPicture(8, 8, Grey));
  }
  static void TearDownTestSuite() { testsupport::CloseSceneTestWindow(); }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
    testsupport::StartLitEmptyScene();
  }
  void TearDown() override {
    ClearScene();
    CurrentState = StateHub;
    GameMode = ModeAudition1;
    SetModeIntroVoiceHook(nullptr);
    plat::UseTestClock(false);
    plat::CaptureMessageBoxes(false);
  }
  static std::vector<std::string> Acquired() {
    std::vector<std::string> names;
    for (const TEXTURE* texture : TextureList) names.push_back(texture->name);
    return names;
  }
  static uint32_t NameOf(const std::string& file) {
    for (const TEXTURE* texture : TextureList)
      if (texture->name == file) return texture->glName;
    return 0;
  }
};

TEST_F(FactoryGl, EachDancerKindTakesItsPicturesAndStandsWhereItsRowSays) {
  const std::vector<std::string> blinks = {"data/zelvblink0.bmp", "data/zelvblink1.bmp", "data/zelvblink1b.bmp",
                                           "data/zelvblink2.bmp", "data/zelvblink2b.bmp", "data/zelvblink3.bmp",
                                           "data/zelvblink4.bmp", "data/zelvblink5.bmp"};
  const struct Case {
    int kind;
    int model;
    int mode;
    std::vector<std::string> pictures;  // in the order acquired; the last is the dancer's own
    uint8_t visible;
  } cases[] = {
      {KindLeadDancer, 12, ModeKeepUp, blinks, 0},                 // keep-up: all eight faces
      {KindLeadDancer, 7, ModeConcert1, {"data/back-up-dancer.bmp"}, 0},  // elsewhere the first only
      {KindBackupDancer, 2, ModeAudition1,
       {"data/asian-boy.bmp", "data/white-dude.bmp", "data/latino5.bmp", "data/back-up-dancer.bmp"}, 0},
      {KindBackupDancer, 13, ModeAudition1, {"data/danceinst1.bmp", "data/env3.bmp"}, 0},  // the list's end
      {KindFreePlayDancer, 1, ModeFreePlay,
       {"data/black-girl-1.bmp", "data/asiangirlpants.bmp", "data/white-girl1.bmp", "data/latina-girl1.bmp"}, 1},
      {KindLoiterDancer, 11, ModeAudition1,
       {"data/latina-girl1.bmp", "data/asian-boy.bmp", "data/white-dude.bmp", "data/latino5.bmp"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", row " << c.model);
    ClearScene();
    GameMode = c.mode;
    ObjectDescriptor row{};
    row.kind = c.kind;
    row.model = c.model;
    row.x = 1.5f;
    row.y = -2.0f;
    row.z = 3.0f;
    auto* dancer = static_cast<Md3DancerObject*>(CreateSceneObject(row, 3));
    ASSERT_NE(dancer, nullptr);
    EXPECT_EQ(dancer->kind, c.kind);
    EXPECT_EQ(GetObject(3), dancer);
    EXPECT_EQ(dancer->visible, c.visible);
    EXPECT_EQ(dancer->position.x, 1.5f);
    EXPECT_EQ(dancer->position.z, 3.0f);
    EXPECT_EQ(dancer->model.base.y, -2.0f);
    EXPECT_EQ(Acquired(), c.pictures);
    EXPECT_EQ(dancer->textureId, static_cast<int32_t>(NameOf(c.pictures.back())));
  }
  // The keep-up lead's face starts on its first blink picture.
  ClearScene();
  GameMode = ModeKeepUp;
  ObjectDescriptor lead{};
  lead.kind = KindLeadDancer;
  lead.model = 15;
  CreateSceneObject(lead, 3);
  EXPECT_EQ(FaceTexture, NameOf("data/zelvblink0.bmp"));
  // The loiter dancer's animation file lives under the media root; here it is missing and said so.
  bool told = false;
  for (const plat::CapturedBox& box : plat::CapturedMessageBoxes())
    told = told || box.text.find("data/dancer/loiter_45.dan") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(FactoryGl, TheLoadingPumpsOneTimeStepRunsOncePerDanceScene) {
  plat::UseTestClock(true);
  plat::SetTestClock(20.0);
  SetModeIntroVoiceHook(CountIntroVoice);
  introVoices = 0;
  LeadCharacter = 1;
  LoadedLeadCharacter = LeadCharacter;  // the lead's pack is in already: nothing to read
  CurrentState = StateDance;
  std::vector<ObjectDescriptor> table(16);
  for (ObjectDescriptor& row : table) row.kind = KindPlain;
  const uint32_t swaps = SwapCount;
  LoadSceneObjects(table.data(), 12);  // ids 0 to 11: the pump has not reached its step
  EXPECT_EQ(DanceLoadStepDone, 0);
  EXPECT_EQ(introVoices, 0);
  EXPECT_EQ(SwapCount, swaps + 2) << "id 8 shows two loading frames";
  for (int id = 8; id <= 11; ++id) EXPECT_EQ(GetObject(id)->visible, 1) << id;

  AppendSceneObjects(table.data() + 12, 4);  // ids 12 to 15
  EXPECT_EQ(DanceLoadStepDone, 1);
  EXPECT_EQ(introVoices, 1) << "the mode's intro voice starts once";
  EXPECT_EQ(SwapCount, swaps + 4);
  for (int id = 8; id <= 11; ++id) EXPECT_EQ(GetObject(id)->visible, 0) << "the loading pictures go: " << id;
  EXPECT_EQ(LoadedLeadCharacter, LeadCharacter);
  EXPECT_NEAR(plat::NowSeconds(), 20.1, 1e-9) << "id 14 waits 0.1 s after the step";

  // The next dance scene runs the step again.
  ClearScene();
  LoadSceneObjects(table.data(), 16);
  EXPECT_EQ(introVoices, 2);
}

}  // namespace
