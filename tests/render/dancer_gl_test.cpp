// The MD3 dancers drawn in the scene from hand-made packs on a real window and read back: the
// frame shown (and kept within the mesh), the animation of the chart slot, the lead's two-mesh
// body with its culling, and a holder without meshes.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "frontend/progress.h"
#include "gameplay/dance_state.h"
#include "gameplay/dancer_animation.h"
#include "gameplay/lanes.h"
#include "gameplay/phrase_table.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "render/dancer_drawing.h"
#include "render/formats/dancer_pack.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/textures.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "shell/gl_window.h"
#include "tests/support/gl_test.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/paths.h"

using namespace fixtures;

namespace {

// An upright triangle of the back-up dancer's model frame (z up, drawn turned -90 about x):
// world (x, y) = model (x, z). Frame f moves it by shift x f in world x.
Md3MeshContents PartnerTriangle(int frames, float x, float shift, bool front = true) {
  Md3MeshContents mesh;
  mesh.frames = frames;
  for (int f = 0; f < frames; ++f) {
    float cx = x + shift * f;
    mesh.vertices.push_back({static_cast<int16_t>((cx - 0.6f) * 64), 0, static_cast<int16_t>(-0.6f * 64)});
    mesh.vertices.push_back({static_cast<int16_t>((cx + 0.6f) * 64), 0, static_cast<int16_t>(-0.6f * 64)});
    mesh.vertices.push_back({static_cast<int16_t>(cx * 64), 0, static_cast<int16_t>(0.8f * 64)});
  }
  mesh.texCoords = {{0, 0}, {1, 0}, {0.5f, 1}};
  // Seen from +z, 0 1 2 runs counter-clockwise: a front face.
  mesh.triangles = {front ? std::array<int32_t, 3>{0, 1, 2} : std::array<int32_t, 3>{0, 2, 1}};
  return mesh;
}

// The lead's frame turns once more: world (x, y) = model (-y, z).
Md3MeshContents LeadTriangle(float x, bool front) {
  Md3MeshContents mesh;
  mesh.frames = 1;
  mesh.vertices = {{0, static_cast<int16_t>(-(x - 0.6f) * 64), static_cast<int16_t>(-0.6f * 64)},
                   {0, static_cast<int16_t>(-(x + 0.6f) * 64), static_cast<int16_t>(-0.6f * 64)},
                   {0, static_cast<int16_t>(-x * 64), static_cast<int16_t>(0.8f * 64)}};
  mesh.texCoords = {{0, 0}, {1, 0}, {0.5f, 1}};
  mesh.triangles = {front ? std::array<int32_t, 3>{0, 1, 2} : std::array<int32_t, 3>{0, 2, 1}};
  return mesh;
}

class DancerGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testsupport::OpenGameTestWindow("dancers");
  }
  static void TearDownTestSuite() { testsupport::CloseTestWindow(); }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    plat::CaptureMessageBoxes(true);
    InstallDancerHooks();  // the lead's drawing asks the game which move a chart slot holds
    CurrentState = StateDance;
    DancePhase = PhaseDancing;
    GameMode = ModeConcert1;
    ClearScene();
    AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
    ApplyLights(0.0f);
    CreateSceneObject(ObjectDescriptor{}, 0);
  }
  void TearDown() override {
    ClearScene();
    for (DancerRegistry* r : {&LeadDancerModels, &BackupDancerModels})
      while (!r->empty()) {
        delete r->begin()->second;
        r->erase(r->begin());
      }
    CurrentState = StateHub;
    DancePhase = PhaseLeadIn;
    plat::CaptureMessageBoxes(false);
  }

  static LeadDancerObject* Holder(DancerRegistry& registry, int character, const std::vector<Bytes>& images) {
    auto* holder = new LeadDancerObject;
    holder->kind = KindDancerPack;
    Bytes pack = DancerPack(images);
    EXPECT_EQ(ReadDancerPack(&holder->model.data, pack.data(), pack.size(), nullptr), PackReadResult::Ok);
    registry[character] = holder;
    return holder;
  }
  template <class Dancer>
  static Dancer* Place(Dancer* d, int id) {
    d->id = id;
    d->position = Vector3{0, 0, -5};
    d->scale = Vector3{1, 1, 1};
    d->visible = 1;
    EXPECT_TRUE(RegisterObject(d));
    return d;
  }
  static void Frame() { testsupport::DrawSceneFrame(); }
  static bool Drawn(int x, int y) { return !testsupport::IsBlack(testsupport::ReadPixel(x, y)); }
  // World x at z = -5 to a window column (45 degrees of height, 4:3).
  static int Column(float x) { return static_cast<int>(400 + x / (5 * 0.41421356f * 4 / 3) * 400); }
};

}  // namespace

TEST_F(DancerGl, PartnerShowsItsCurrentFrameKeptWithinTheMesh) {
  BackupCharacter = 0;
  Holder(BackupDancerModels, 0, {Md3PackImage({PartnerTriangle(3, -2.0f, 2.0f)})});
  auto* partner = Place(new BackupDancerObject, 4);
  const int y = 300;
  struct Case {
    int anim, frame;
    float shownX;
  } cases[] = {
      {0, 0, -2.0f}, {0, 1, 0.0f}, {0, 2, 2.0f},
      {0, 40, 2.0f},  // past the frame count: the last frame
      {0, -3, -2.0f},
      {9, 1, 0.0f},  // an animation the pack does not hold: the idle one
  };
  for (const Case& c : cases) {
    partner->model.curAnim = c.anim;
    partner->model.curFrame = c.frame;
    Frame();
    for (float x : {-2.0f, 0.0f, 2.0f}) {
      EXPECT_EQ(Drawn(Column(x), y), x == c.shownX) << "anim " << c.anim << " frame " << c.frame << " at x " << x;
    }
  }
  partner->visible = 0;
  Frame();
  EXPECT_FALSE(Drawn(Column(-2.0f), y)) << "a hidden dancer is not drawn";
}

TEST_F(DancerGl, LeadDrawsTheMoveOfItsChartSlotWithBodyAndPonytail) {
  LeadCharacter = 3;
  // Animation 0: two meshes on the left; animation 1: a front-facing body in the middle and a
  // back-facing ponytail on the right. The two-mesh drawing culls front faces.
  Holder(LeadDancerModels, 3,
         {Md3PackImage({LeadTriangle(-2.0f, false), LeadTriangle(-2.0f, false)}),
          Md3PackImage({LeadTriangle(0.0f, true), LeadTriangle(2.0f, false)})});
  auto* lead = Place(new LeadDancerObject, 3);
  MoveQueue.ids[5] = 1;
  lead->model.curAnim = 5;
  lead->model.curFrame = 0;
  Frame();
  EXPECT_FALSE(Drawn(Column(-2.0f), 300)) << "animation 0 is not the slot's move";
  EXPECT_FALSE(Drawn(Column(0.0f), 300)) << "front faces are culled";
  EXPECT_TRUE(Drawn(Column(2.0f), 300));

  MoveQueue.ids[5] = 0;
  Frame();
  EXPECT_TRUE(Drawn(Column(-2.0f), 300));
  EXPECT_FALSE(Drawn(Column(2.0f), 300));
  MoveQueue.ids[5] = 0;
}

TEST_F(DancerGl, AHolderWithoutMeshesDrawsNothing) {
  BackupCharacter = 1;
  Holder(BackupDancerModels, 1, {});
  auto* partner = Place(new BackupDancerObject, 4);
  partner->model.curFrame = 3;
  Frame();
  for (float x : {-2.0f, 0.0f, 2.0f}) EXPECT_FALSE(Drawn(Column(x), 300));
}

// Each kind wears the skin it is meant to, laid by the pose's texture coordinates: the MD3 rows
// run downwards, so the triangle's feet, near t = 0, show the picture's top row, wrapped round.
TEST_F(DancerGl, DancersWearTheirSkins) {
  const uint8_t first[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  const uint8_t second[4][4] = {{0, 255, 255, 255}, {255, 0, 255, 255}, {255, 255, 0, 255}, {80, 80, 80, 255}};
  const GLuint skinA = testsupport::QuadrantTexture(first), skinB = testsupport::QuadrantTexture(second);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  const uint32_t savedSkins[9] = {SkinTextures[0], SkinTextures[1], SkinTextures[2], SkinTextures[3], SkinTextures[4],
                                  SkinTextures[5], SkinTextures[6], SkinTextures[7], SkinTextures[8]};
  const uint32_t savedFace = FaceTexture;
  SkinTextures[4] = skinA;
  SkinTextures[2] = skinB;
  FaceTexture = skinB;
  BackupCharacter = 0;
  LeadCharacter = 0;
  ChosenDancer = 2;
  Holder(BackupDancerModels, 0, {Md3PackImage({PartnerTriangle(1, 0.0f, 0.0f)})});
  Holder(LeadDancerModels, 0, {Md3PackImage({LeadTriangle(0.0f, true)})});
  MoveQueue.ids[0] = 0;

  enum Who { Partner, Lead, FreePlay };
  struct Case {
    const char* what;
    Who who;
    int32_t textureId;
    int32_t mode;
    GLuint boundBefore;
    const uint8_t (*skin)[4];
  };
  const Case cases[] = {
      {"partner: skin 4", Partner, 1, ModeConcert1, skinB, first},
      {"partner without a texture: the one bound last", Partner, 0, ModeConcert1, skinB, second},
      {"lead: its own texture", Lead, static_cast<int32_t>(skinA), ModeConcert1, skinB, first},
      {"lead in keep-up: the face", Lead, static_cast<int32_t>(skinA), ModeKeepUp, skinA, second},
      {"free-play dancer: the chosen dancer's skin", FreePlay, 1, ModeFreePlay, skinA, second},
  };
  const int row = static_cast<int>(300 + -0.5f / (5 * 0.41421356f) * 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameMode = c.mode;
    Md3DancerObject* dancer = nullptr;
    if (c.who == Partner) dancer = Place(new BackupDancerObject, 4);
    if (c.who == Lead) dancer = Place(new LeadDancerObject, 4);
    if (c.who == FreePlay) dancer = Place(new FreePlayDancerObject, 4);
    dancer->textureId = c.textureId;
    glBindTexture(GL_TEXTURE_2D, c.boundBefore);
    Frame();
    const testsupport::PixelRgb left = testsupport::ReadPixel(Column(-0.4f), row);
    const testsupport::PixelRgb right = testsupport::ReadPixel(Column(0.4f), row);
    EXPECT_TRUE(testsupport::SameColour(left, c.skin[2])) << left.r << " " << left.g << " " << left.b;
    EXPECT_TRUE(testsupport::SameColour(right, c.skin[3])) << right.r << " " << right.g << " " << right.b;
    DeleteObject(SceneObjects.find(4));
  }
  for (int i = 0; i < 9; ++i) SkinTextures[i] = savedSkins[i];
  FaceTexture = savedFace;
  GameMode = ModeConcert1;
  glDeleteTextures(1, &skinA);
  glDeleteTextures(1, &skinB);
}
