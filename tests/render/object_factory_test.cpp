// The object factory without a display: what each kind of row makes, sprite sizing, the model
// table's texture lists, and the dance loading pump's pacing.
#include "render/object_factory.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/clock.h"
#include "platform/msgbox.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/game_state.h"
#include "tables/render_tables.h"

namespace {

// These two do nothing; the tests compare their addresses to see that a row's callbacks reach the
// object.
void Noop(SceneObject*, float) {}
void NoDraw(SceneObject*) {}

// Everything but the kind is zero, so a test sets just the fields it is about. A zero scale
// matters for sprites: it means that no picture is loaded.
ObjectDescriptor Row(int kind) {
  ObjectDescriptor row{};
  row.kind = kind;
  return row;
}

// The scene, the current state and the clock are shared by the whole program, so they are reset
// around each test. The hub state keeps object creation free of the dance scene's waits.
class Factory : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearScene();
    CurrentState = StateHub;
  }
  void TearDown() override {
    ClearScene();
    CurrentState = StateHub;
    plat::UseTestClock(false);
  }
};

TEST_F(Factory, KindsWithoutAClassMakeNothing) {
  for (int kind : {7, 9, 10, 11, 16, 17, -1}) {
    EXPECT_EQ(CreateSceneObject(Row(kind), 5), nullptr) << kind;
  }
  // A kind that makes nothing must not leave an empty place behind for id 5 either.
  EXPECT_TRUE(SceneObjects.empty());
}

TEST_F(Factory, PlainAndCameraRows) {
  ObjectDescriptor plain = Row(KindPlain);
  plain.update = Noop;
  plain.draw = NoDraw;
  plain.x = 1.5f;
  plain.y = -2;
  plain.z = 3;
  plain.scale = 0.25f;
  auto* object = static_cast<PlacedObject*>(CreateSceneObject(plain, 4));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(GetObject(4), object);
  EXPECT_EQ(object->kind, KindPlain);
  EXPECT_EQ(object->update, &Noop);
  EXPECT_EQ(object->draw, &NoDraw);
  // In OpenGL's column-major layout elements 12 and 13 are the x and y of the translation, so the
  // position is held in the matrix as well as in its own field.
  EXPECT_EQ(object->matrix[12], 1.5f);
  EXPECT_EQ(object->matrix[13], -2.0f);
  EXPECT_EQ(object->position.z, 3.0f);
  EXPECT_EQ(object->scale.x, 0.25f);
  EXPECT_EQ(object->scale.z, 0.25f);
  EXPECT_EQ(object->visible, 1);

  ObjectDescriptor camera = Row(KindCamera);
  camera.update = Noop;
  camera.x = 9;
  SceneObject* view = CreateSceneObject(camera, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->kind, KindCamera);
  EXPECT_EQ(view->id, 0);
  EXPECT_EQ(view->update, &Noop);
}

// With the row's scale left at 0 the texture id stays -1, and the x scale becomes 0.035 instead of
// a size taken from the picture.
TEST_F(Factory, SpriteWithoutScaleWordTakesNoTexture) {
  ObjectDescriptor row = Row(KindSprite);
  row.spriteMode = SpriteScreen;
  row.fileName = "data//no_such_picture.tga";  // never opened
  row.x = 100;
  row.y = 50;
  row.z = 1;
  auto* sprite = static_cast<SpriteObject*>(CreateSceneObject(row, 2));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->textureId, -1);
  EXPECT_EQ(sprite->mode, SpriteScreen);
  EXPECT_FLOAT_EQ(sprite->scale.x, 0.035f);
  EXPECT_FLOAT_EQ(sprite->scale.z, 1.0f);
  EXPECT_EQ(sprite->position.z, 1.0f);
  EXPECT_EQ(sprite->visible, 1);
}

// On screen the scale is the picture's size in pixels and the word plays no part. In the world it
// is pixels * word / 1000: 64 * 5 / 1000 = 0.32 and 32 * 5 / 1000 = 0.16.
TEST_F(Factory, SpriteSizes) {
  const struct {
    int mode;
    float word;
    uint32_t w, h;
    float sx, sy;
  } cases[] = {
      {SpriteScreen, 3.09f, 64, 32, 64, 32},
      {SpriteWorld, 5.0f, 64, 32, 0.32f, 0.16f},
      {SpriteWorld, 1.0f, 640, 640, 0.64f, 0.64f},
  };
  for (const auto& c : cases) {
    float sx = 0, sy = 0;
    SpriteScaleFor(c.mode, c.word, c.w, c.h, &sx, &sy);
    EXPECT_FLOAT_EQ(sx, c.sx);
    EXPECT_FLOAT_EQ(sy, c.sy);
  }
}

TEST_F(Factory, UnknownPictureTypeStopsTheProgram) {
  ObjectDescriptor row = Row(KindSprite);
  // A scale other than 0 is what makes the factory go on to the picture file and look at its
  // extension.
  row.scale = 3.09f;
  row.fileName = "data//picture.png";
  // The block runs in a child process, so neither the exit nor the box capture reaches this one.
  // It passes only with exit code 1 and the message on stderr. Codes 7 and 8 both mean that
  // CreateSceneObject came back: 7 after the right box, 8 after a wrong one or none.
  EXPECT_EXIT(
      {
        plat::CaptureMessageBoxes(true);
        CreateSceneObject(row, 3);
        auto boxes = plat::CapturedMessageBoxes();
        if (boxes.size() == 1 && boxes[0].caption == "Unknown File Extension" &&
            boxes[0].text.find("data//picture.png") != std::string::npos) {
          std::exit(7);  // the box was right but the program went on
        }
        std::exit(8);
      },
      ::testing::ExitedWithCode(1), "\\[Unknown File Extension\\] data//picture\\.png \\(Error #-1\\)");
}

// The count given is the one wanted, cut to what is left of the row's list: row 13 has two pairs
// left, so asking for 8 or for 4 gives 2. Rows outside the table give 0.
TEST_F(Factory, DancerTextureListsStopAtTheEndOfThePairList) {
  const struct {
    int row;
    uint32_t wanted, got;
  } cases[] = {
      {12, 8, 8}, {15, 8, 8}, {7, 8, 8},  // keep-up leads read eight faces
      {13, 8, 2}, {13, 4, 2},             // the instructor's row begins two pairs from the end
      {2, 4, 4},  {14, 1, 1},
      {16, 8, 0}, {-1, 4, 0}, {17, 4, 0},  // no list, or no such row
  };
  for (const auto& c : cases) EXPECT_EQ(DancerTexturePairCount(c.row, c.wanted), c.got) << "row " << c.row;
  // Each row's list begins at its own pair of the shared list of 36 and runs to that list's end.
  const struct {
    // The count also tells where a row begins in the shared list: 36 - 2 puts row 13 at index 34,
    // and row 6 with all 36 begins at 0.
    int row;
    const char* first;
    uint32_t loader;
    uint32_t count;
  } rows[] = {
      {0, "data/asian-boy.bmp", LoaderBmp, 23},     {1, "data/black-girl-1.bmp", LoaderBmp, 27},
      {2, "data/asian-boy.bmp", LoaderBmp, 23},     {3, "data/black-girl-1.bmp", LoaderBmp, 27},
      {4, "data/Backgrou.tga", LoaderTga, 35},      {5, "data/ceiling-tile.bmp", LoaderBmp, 28},
      {6, "data/ceiling-tile.bmp", LoaderBmp, 36},  {7, "data/back-up-dancer.bmp", LoaderBmp, 20},
      {8, "data/choreog1.bmp", LoaderBmp, 19},      {9, "data/asian-boy.bmp", LoaderBmp, 23},
      {10, "data/black-girl-1.bmp", LoaderBmp, 27}, {11, "data/latina-girl1.bmp", LoaderBmp, 24},
      {12, "data/zelvblink0.bmp", LoaderBmp, 18},   {13, "data/danceinst1.bmp", LoaderBmp, 2},
      {14, "data/choreog1.bmp", LoaderBmp, 19},     {15, "data/zelvblink0.bmp", LoaderBmp, 10},
  };
  for (const auto& r : rows) {
    const ModelEntry& entry = ModelTable[r.row];
    // Stops the test here, since the next lines read through the pointer.
    ASSERT_NE(entry.textures, nullptr) << "row " << r.row;
    EXPECT_STREQ(entry.textures[0].fileName, r.first) << "row " << r.row;
    EXPECT_EQ(entry.textures[0].loaderType, r.loader) << "row " << r.row;
    EXPECT_EQ(entry.textureCount, r.count) << "row " << r.row;
    // All the lists share one end, so the entry at count - 1 must be the same picture for every
    // row; a count off by one would miss it.
    EXPECT_STREQ(entry.textures[entry.textureCount - 1].fileName, "data/env3.bmp") << "row " << r.row;
  }
  EXPECT_EQ(ModelTable[16].textures, nullptr);
  EXPECT_STREQ(ModelTable[4].files[0], "data/Stage1-14.3ds");
  EXPECT_STREQ(ModelTable[4].textures[0].fileName, "data/Backgrou.tga");
  EXPECT_EQ(ModelTable[4].textures[0].loaderType, LoaderTga);
  // Index 7 is the last of the eight faces that a keep-up lead asks for.
  EXPECT_STREQ(ModelTable[15].textures[7].fileName, "data/zelvblink5.bmp");
  EXPECT_STREQ(ModelTable[13].textures[0].fileName, "data/danceinst1.bmp");
}

TEST_F(Factory, LoadingPumpPacesOnlyTheDanceScene) {
  plat::UseTestClock(true);
  plat::SetTestClock(10.0);
  // Marks the one-time loading step as done, so that creating these objects shows the waits alone.
  DanceLoadStepDone = 1;
  for (int id : {13, 14, 21, 22}) CreateSceneObject(Row(KindPlain), id);
  EXPECT_DOUBLE_EQ(plat::NowSeconds(), 10.0);  // outside the dance: no waits

  ClearScene();
  CurrentState = StateDance;
  DanceLoadStepDone = 1;
  // Each wait is 0.1 s and moves the test clock. Of these ids 14, 21 and 1001 wait, which makes
  // 0.3 s; 7 does not, though it is a multiple of 7 too.
  for (int id : {7, 13, 14, 15, 21, 22, 1001}) CreateSceneObject(Row(KindPlain), id);
  EXPECT_NEAR(plat::NowSeconds(), 10.3, 1e-9);  // ids 14, 21 and 1001 = 7 x 143

  const ObjectDescriptor more[1] = {Row(KindPlain)};
  // Appending keeps the step marked as done, while the LoadSceneObjects call below clears the mark
  // even with no rows, so that the next dance scene can run its step again.
  AppendSceneObjects(more, 1);
  EXPECT_EQ(DanceLoadStepDone, 1);
  CurrentState = StateHub;
  LoadSceneObjects(more, 0);
  EXPECT_EQ(DanceLoadStepDone, 0);
}

}  // namespace
