// A stage made by the factory from a hand-made 3DS file, drawn in the scene on a real window
// and read back: which meshes show by venue and tier, the movie screen, and mesh 0's culling.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "audio/stage_movie.h"
#include "gameplay/phrase_table.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "render/dance_camera.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/stage.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "shell/gl_window.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/paths.h"
#include "tests/support/picture_files.h"

using namespace fixtures;

namespace {

const uint8_t Red[4] = {255, 0, 0, 255};
const uint8_t Green[4] = {0, 255, 0, 255};
const uint8_t Blue[4] = {0, 0, 255, 255};
const uint8_t Grey[4] = {128, 128, 128, 255};

using Rgb = testsupport::PixelRgb;

using Corner = std::array<float, 3>;

// A quad given in the stage's own frame after its turn, in world units; written back through
// the turn and the model scale into the file's z-up coordinates. Facing +z when front is true.
Bytes Quad(const std::string& name, const std::string& material, float x0, float x1, bool front, float turn) {
  // The corners run counter-clockwise seen from +z. Undoing a turn of 15 degrees takes corner
  // (1.2, -1, 0) to x 1.159 and z 0.311, and the axis swap with the division by 0.035 writes it as
  // about (33.1, -8.9, -28.6). Drawing has to apply the opposite turn and scale to bring the quad
  // back under the sampled column.
  Corner corners[4] = {{x0, -1, 0}, {x1, -1, 0}, {x1, 1, 0}, {x0, 1, 0}};
  const float a = -turn * 3.14159265f / 180.0f;
  std::vector<std::array<float, 3>> file;
  for (const Corner& c : corners) {
    float x = c[0] * std::cos(a) + c[2] * std::sin(a);
    float z = -c[0] * std::sin(a) + c[2] * std::cos(a);
    file.push_back({x / 0.035f, -z / 0.035f, c[1] / 0.035f});
  }
  // Both lists use the same corners. Swapping the last two indices of a triangle reverses its
  // winding, and winding is what back-face culling looks at.
  std::vector<std::array<uint16_t, 3>> faces = front ? std::vector<std::array<uint16_t, 3>>{{0, 1, 2}, {0, 2, 3}}
                                                     : std::vector<std::array<uint16_t, 3>>{{0, 2, 1}, {0, 3, 2}};
  return NamedObject(name, Concat({VertexList(file), TexCoordList({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
                                   FaceList(faces, MaterialGroup(material))}));
}

// A material's index is its position here, independent of mesh order: a quad given m4 refers to
// index 4 even when it is the second mesh. Red, green and blue tell the meshes apart in a single
// pixel.
Bytes Materials() {
  return Concat({Material("m0", "red.tga"), Material("m1", "grey.tga"), Material("m2", "green.tga"),
                 Material("m3", "grey.tga"), Material("m4", "blue.tga")});
}

class StageGl : public ::testing::Test {
 protected:
  // The picture paths are relative, so the window helper has to enter the fresh folder before
  // anything is written. Without a window the pictures are left out, and SetUp checks for the
  // window again before each test.
  static void SetUpTestSuite() {
    if (!testsupport::OpenGameTestWindowInFreshFolder("stage")) return;
    testsupport::WriteTgaPicture("data/red.tga", testsupport::SolidPicture(16, 16, Red), 24);
    testsupport::WriteTgaPicture("data/green.tga", testsupport::SolidPicture(16, 16, Green), 24);
    testsupport::WriteTgaPicture("data/blue.tga", testsupport::SolidPicture(16, 16, Blue), 24);
    testsupport::WriteTgaPicture("data/grey.tga", testsupport::SolidPicture(16, 16, Grey), 24);
    // The stage rows' own first pictures.
    testsupport::WriteBmpPicture("data/ceiling-tile.bmp", testsupport::SolidPicture(16, 16, Grey));
    testsupport::WriteTgaPicture("data/Backgrou.tga", testsupport::SolidPicture(16, 16, Grey), 24);
  }
  static void TearDownTestSuite() { testsupport::CloseSceneTestWindow(); }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    plat::CaptureMessageBoxes(true);
    testsupport::StartLitEmptyScene();
  }
  void TearDown() override {
    // The scene is cleared while the mode and tier it was made under still hold. Both globals are
    // then put back because MakeStage changes them for the whole process.
    ClearScene();
    MachineTier = TierFast;
    GameMode = ModeAudition1;
    plat::CaptureMessageBoxes(false);
  }

  // The stage file of the mode's venue (ModelTable row), made by the factory at z = -10.
  static void MakeStage(int mode, uint32_t tier, const Bytes& meshes, int row, const Bytes& materials = Materials()) {
    GameMode = mode;
    MachineTier = tier;
    const char* files[] = {"data/Stage1-14.3ds", "data/Kett-Stage05.3ds", "data/practice08.3ds"};
    ASSERT_TRUE(WriteFile(files[row - 4], Primary(Editor(Concat({materials, meshes})))));
    CreateSceneObject(ObjectDescriptor{}, 0);
    ObjectDescriptor stage{};
    stage.model = row;
    stage.kind = KindStage;
    stage.z = -10.0f;
    SceneObject* object = CreateSceneObject(stage, 1);
    ASSERT_NE(object, nullptr);
    // The callers each pass three quads, so a stage file that was only partly read is reported
    // here and not as a wrong colour later.
    ASSERT_EQ(static_cast<StageObject*>(object)->model.objectCount, 3);
    // The frame is drawn before returning, so the callers can read pixels straight away.
    testsupport::DrawSceneFrame();
  }
  static Rgb Pixel(int x, int y) { return testsupport::ReadPixel(x, y); }
  static bool Background(Rgb p) { return testsupport::IsBlack(p); }
  // Lighting changes the brightness, so the test compares channels instead of exact values. (90,
  // 20, 20) counts as 'r'; (128, 128, 128) fails for every channel because none leads the others
  // by more than 30. A letter other than 'r' or 'g' means blue.
  static bool Mostly(Rgb p, char channel) {
    int c = channel == 'r' ? p.r : channel == 'g' ? p.g : p.b;
    int others = channel == 'r' ? std::max(p.g, p.b) : channel == 'g' ? std::max(p.r, p.b) : std::max(p.r, p.g);
    return c > 40 && c > others + 30;
  }
  // Asks for near-equal channels above 100, which a red, green or blue picture cannot give.
  static bool White(Rgb p) { return p.r > 100 && std::abs(p.r - p.g) < 10 && std::abs(p.g - p.b) < 10; }
};

// Columns on screen: left x 255, middle 400, right 545, all at mid height.
constexpr int Left = 255, Middle = 400, Right = 545, Mid = 300;

}  // namespace

TEST_F(StageGl, AuditionHallShowsEveryMeshAndTheMovieOnMaterialFourOfFasterMachines) {
  const float turn = 15.0f;
  Bytes meshes = Concat({Quad("a", "m0", -2.8f, -1.2f, true, turn), Quad("screen", "m4", -0.8f, 0.8f, true, turn),
                         Quad("c", "m2", 1.2f, 2.8f, true, turn)});
  // The second mesh uses material 4, which shows that the material index and not the mesh index
  // picks the screen.
  MakeStage(ModeAudition1, TierSlow, meshes, 5);
  EXPECT_TRUE(Mostly(Pixel(Left, Mid), 'r'));
  EXPECT_TRUE(Mostly(Pixel(Middle, Mid), 'b')) << "a slow machine shows the screen's own picture";
  EXPECT_TRUE(Mostly(Pixel(Right, Mid), 'g'));
  EXPECT_TRUE(Background(Pixel(Middle, 550)));

  ClearScene();
  MakeStage(ModeAudition1, TierFast, meshes, 5);
  Rgb screen = Pixel(Middle, Mid);
  EXPECT_FALSE(Background(screen));
  EXPECT_FALSE(Mostly(screen, 'b')) << "the movie texture (none open: untextured) replaces it";
  // The left mesh is still red, so the movie texture took the place of one material and not of the
  // whole stage's.
  EXPECT_TRUE(Mostly(Pixel(Left, Mid), 'r'));
}

TEST_F(StageGl, ConcertHallNeverDrawsMeshOne) {
  const float turn = -140.0f;
  Bytes meshes = Concat({Quad("a", "m0", -2.8f, -1.2f, true, turn), Quad("b", "m1", -0.8f, 0.8f, true, turn),
                         Quad("c", "m2", 1.2f, 2.8f, true, turn)});
  // The middle quad faces the camera, so its absence cannot come from culling. The slow tier
  // matters as well: on faster machines material 0 is the concert screen, and the left quad would
  // not show red.
  MakeStage(ModeConcert1, TierSlow, meshes, 4);
  EXPECT_TRUE(Mostly(Pixel(Left, Mid), 'r'));
  EXPECT_TRUE(Background(Pixel(Middle, Mid)));
  EXPECT_TRUE(Mostly(Pixel(Right, Mid), 'g'));
}

TEST_F(StageGl, PracticeStudioCullsTheBackOfMeshZeroOnly) {
  const float turn = 180.0f;
  Bytes meshes = Concat({Quad("a", "m0", -2.8f, -1.2f, false, turn), Quad("b", "m1", -0.8f, 0.8f, true, turn),
                         Quad("c", "m2", 1.2f, 2.8f, false, turn)});
  // Meshes 0 and 2 are both turned away and mesh 1 faces the camera, so the two outer columns
  // differ only by the culling rule for mesh 0.
  MakeStage(ModePractice, TierFast, meshes, 6);
  EXPECT_TRUE(Background(Pixel(Left, Mid))) << "mesh 0 turned away is culled";
  EXPECT_FALSE(Background(Pixel(Middle, Mid)));
  EXPECT_TRUE(Mostly(Pixel(Right, Mid), 'g')) << "later meshes show both faces";
}

TEST_F(StageGl, EachImportDeletesThePreviousStagesMaterialTextures) {
  const float turn = 15.0f;
  const Bytes meshes = Concat({Quad("a", "m0", -2.8f, -1.2f, true, turn), Quad("b", "m1", -0.8f, 0.8f, true, turn),
                               Quad("c", "m2", 1.2f, 2.8f, true, turn)});
  MakeStage(ModeAudition1, TierSlow, meshes, 5);
  // The names are copied because the next import overwrites MaterialTextures.
  std::array<uint32_t, 5> first{};
  for (int i = 0; i < 5; ++i) {
    first[i] = MaterialTextures[i];
    EXPECT_TRUE(glIsTexture(first[i])) << i;
  }
  ClearScene();

  // The next stage's first material has no picture: it draws untextured, not in the red of the
  // stage before, and nothing of that stage's textures is left behind.
  const Bytes fewer = Concat({Material("m0", ""), Material("m1", "grey.tga"), Material("m2", "green.tga")});
  MakeStage(ModeAudition1, TierSlow, meshes, 5, fewer);
  EXPECT_EQ(MaterialTextures[0], 0u);
  for (int i = 3; i < 5; ++i) EXPECT_EQ(MaterialTextures[i], 0u) << i;
  for (int i = 0; i < 5; ++i) {
    // OpenGL may hand a deleted name out again. If the old names were 11 to 15 and the new stage
    // received 11 and 12, those two are live textures again and only 13, 14 and 15 must be gone.
    const bool reused = first[i] == MaterialTextures[1] || first[i] == MaterialTextures[2];
    if (!reused) {
      EXPECT_FALSE(glIsTexture(first[i])) << i;
    }
  }
  // A texture left over from the first stage would make this pixel red, and the near-equal
  // channels would fail.
  EXPECT_TRUE(White(Pixel(Left, Mid)));
  EXPECT_TRUE(Mostly(Pixel(Right, Mid), 'g'));
}
