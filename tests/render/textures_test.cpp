// The texture manager's paths that end or report before any OpenGL call; sharing and drawing
// are in textures_gl_test.cpp.
#include "render/textures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "platform/debug.h"
#include "platform/msgbox.h"
#include "tests/support/paths.h"

namespace {

TEST(Textures, LoaderTypeComesFromTheThirdLetterFromTheEnd) {
  struct Case {
    const char* name;
    int type;
  } cases[] = {
      {"data//perfect.tga", LoaderTga},
      {"data//zd_Concert1.jpg", LoaderJpeg},
      {"data//common//dance//continue_click.GYM", LoaderGym},
      {"data/Screen1.BMP", LoaderBmp},
      {"tga", LoaderTga},
      {"data//picture.png", -1},
      {"ga", -1},  // too short to have a type letter: nothing before the name is read
      {"", -1},
      {nullptr, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(LoaderTypeForName(c.name), c.type) << (c.name ? c.name : "(null)");
}

// A picture that cannot be made ends the program with the fatal box, after the reader's own
// report. Boxes are captured so nothing waits for a click; the captured box still goes to stderr.
void AcquireOrDie(int loaderType, const char* name) {
  plat::CaptureMessageBoxes(true);
  AcquireTexture(loaderType, name, false);
  std::fprintf(stderr, "still running\n");
  std::exit(0);
}

TEST(TexturesDeathTest, APictureThatCannotBeReadEndsTheProgramWithTheFatalBox) {
  const std::string dir = testsupport::FreshTempDir("textures_fatal");
  ASSERT_EQ(chdir(dir.c_str()), 0);
  FILE* f = std::fopen("broken.jpg", "wb");
  std::fputs("not a picture", f);
  std::fclose(f);
  struct Case {
    int type;
    const char* name;
    const char* stderrPattern;
  } cases[] = {
      {LoaderTga, "data//none.tga", "Texture does not exist\\..*\\[TEXTURE::LoadTexture\\] data//none\\.tga \\(Error #0\\)"},
      {LoaderBmp, "data/none.bmp", "\\[TEXTURE::LoadTexture\\] data/none\\.bmp \\(Error #0\\)"},
      {LoaderJpeg, "broken.jpg", "\\[broken\\.jpg\\] Bad JPEG data.*\\[TEXTURE::LoadTexture\\] broken\\.jpg \\(Error #0\\)"},
      {LoaderGym, "data//none.gym", "\\[TEXTURE::LoadTexture\\] data//none\\.gym \\(Error #0\\)"},
      {7, "broken.jpg", "\\[TEXTURE::LoadTexture\\] broken\\.jpg \\(Error #0\\)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(AcquireOrDie(c.type, c.name), ::testing::ExitedWithCode(1), c.stderrPattern);
  }
}

TEST(Textures, LookupsOfAbsentTexturesChangeNothing) {
  ReleaseAllTextures();
  plat::CaptureDebugOutput(true);
  plat::ClearCapturedDebugLines();
  ReleaseTexture(-1);
  ReleaseTexture(7);
  EXPECT_EQ(plat::CapturedDebugLines(),
            (std::vector<std::string>{"ReleaseTexture -- could not find ID #-1", "ReleaseTexture -- could not find ID #7"}));
  plat::CaptureDebugOutput(false);
  uint32_t w = 9, h = 9;
  GetTextureSize(3, &w, &h);
  EXPECT_EQ(w, 0u);
  EXPECT_EQ(h, 0u);
  EXPECT_EQ(FindTextureByName(LoaderTga, "data//none.tga"), -1);
  EXPECT_TRUE(TextureList.empty());
}

}  // namespace
