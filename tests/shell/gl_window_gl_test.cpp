// The real game window and its OpenGL context on an X server: the fixed state, the projection,
// a lit picture read back, and the failures of window creation.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <csignal>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/msgbox.h"
#include "shell/app.h"
#include "shell/error_box.h"
#include "shell/gl_window.h"
#include "tests/support/gl_test.h"

namespace {

// Gives each test captured boxes and no forced failure, and closes the window afterwards even when
// an assertion ended the test early.
class GlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    setenv("TANZORA_WINDOWED", "1", 1);
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
    // Ok as the failing step means that no step fails.
    plat::FailWindowCreationAt(plat::WindowStep::Ok);
  }
  void TearDown() override {
    KillGLWindow();
    // The forced failure is process-wide, so it is cleared here lest it reach the next test.
    plat::FailWindowCreationAt(plat::WindowStep::Ok);
  }
};

// The perspective of 45 degrees, written out rather than asked of GLU.
void ExpectPerspective(const double* m, double aspect) {
  // This is the cotangent of half the angle, about 2.4142; at 800 by 600 the first element is
  // 2.4142 / 1.3333, about 1.8107.
  const double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
  const double near = 0.1, far = 200.0;
  // The order is by columns, so the -1 that copies -z into w is element 11. The depth terms come
  // to about -1.001 and -0.2001.
  const double expected[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (far + near) / (near - far), -1,
                               0, 0, 2 * far * near / (near - far), 0};
  // The tolerance grows with values above 1 and stays at 1e-6 for smaller ones, so zeros are
  // compared absolutely.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected[i], 1e-6 * std::max(1.0, std::fabs(expected[i]))) << i;
}

TEST_F(GlWindowTest, FixedStateAndProjection) {
  ASSERT_TRUE(CreateGLWindow("Zelvane", 800, 600, 16, 1));
  ASSERT_TRUE(plat::HasGameWindow());
  SetFixedLightingState();

  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 800);
  EXPECT_EQ(viewport[3], 600);
  double projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  ExpectPerspective(projection, 800.0 / 600.0);
  double modelview[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  // Indices divisible by five are the diagonal, so this expects the identity.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(modelview[i], i % 5 == 0 ? 1.0 : 0.0) << i;

  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  GLint value = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &value);
  EXPECT_EQ(value, GL_LEQUAL);
  glGetIntegerv(GL_SHADE_MODEL, &value);
  EXPECT_EQ(value, GL_SMOOTH);
  // Four floats are needed for the colours; the single-valued queries fill only the first.
  GLfloat f[4];
  glGetFloatv(GL_LIGHT_MODEL_LOCAL_VIEWER, f);
  EXPECT_EQ(f[0], 1.0f);
  glGetFloatv(GL_DEPTH_CLEAR_VALUE, f);
  EXPECT_EQ(f[0], 1.0f);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f[i], 0.0f);
  for (GLenum face : {GL_FRONT, GL_BACK}) {
    for (GLenum what : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR}) {
      glGetMaterialfv(face, what, f);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(f[i], 1.0f) << "face " << face << " colour " << what;
    }
  }
  // GL keeps an error until it is read, so this one check covers the calls made since the window
  // opened.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

TEST_F(GlWindowTest, TheAmbientLightTintsTheWhiteMaterial) {
  ASSERT_TRUE(CreateGLWindow("Zelvane", 800, 600, 16, 1));
  SetFixedLightingState();
  const GLfloat red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
  // With no light enabled by the test, the white material times this red ambient term should give
  // pure red.
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, red);
  glDisable(GL_TEXTURE_2D);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3f(0.0f, 1.0f, 0.0f);  // ignored: lighting decides
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  // At distance 5 the view reaches about 2.07 up and 2.76 sideways, so a square of half-size 1
  // covers the centre pixel and leaves the corner at the clear colour.
  glVertex3f(-1, -1, -5);
  glVertex3f(1, -1, -5);
  glVertex3f(1, 1, -5);
  glVertex3f(-1, 1, -5);
  glEnd();
  glFinish();
  // The picture is read before the swap, because the back buffer's contents are undefined after
  // it.
  glReadBuffer(GL_BACK);
  const testsupport::PixelRgb centre = testsupport::ReadPixel(400, 300);
  const testsupport::PixelRgb corner = testsupport::ReadPixel(2, 2);
  EXPECT_GE(centre.r, 240);
  EXPECT_EQ(centre.g, 0);
  EXPECT_EQ(centre.b, 0);
  EXPECT_EQ(corner.r + corner.g + corner.b, 0);
  plat::SwapGameWindow();
}

TEST_F(GlWindowTest, AZeroHeightGetsOnePixelAndAFiniteAspect) {
  ASSERT_TRUE(CreateGLWindow("Zelvane", 800, 600, 16, 1));
  ReSizeGLScene(800, 0);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 800);
  EXPECT_EQ(viewport[3], 1);
  double projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  for (double v : projection) EXPECT_TRUE(std::isfinite(v));
  // The height of 0 counts as 1, so the aspect is 800 / 1 and the first element about 0.003.
  ExpectPerspective(projection, 800.0);
}

TEST_F(GlWindowTest, KillingTwiceIsSafeAndTheWindowCanBeMadeAgain) {
  ASSERT_TRUE(CreateGLWindow("Zelvane", 800, 600, 16, 1));
  KillGLWindow();
  // The second call finds no window left and must neither fail nor raise a box.
  KillGLWindow();
  EXPECT_FALSE(plat::HasGameWindow());
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
  ASSERT_TRUE(CreateGLWindow("Zelvane", 800, 600, 16, 1));
  EXPECT_TRUE(plat::HasGameWindow());
}

TEST_F(GlWindowTest, EachFailingStepShowsItsBox) {
  const struct {
    plat::WindowStep step;
    const char* text;  // null: no box
  } cases[] = {
      {plat::WindowStep::DisplayModeFailed, nullptr},
      {plat::WindowStep::WindowFailed, "Window Creation Error."},
      {plat::WindowStep::ContextFailed, "Can't Create A GL Rendering Context."},
      {plat::WindowStep::MakeCurrentFailed, "Can't Activate The GL Rendering Context."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    // Boxes from the previous case would spoil the count, and each case arms its own step.
    plat::ClearCapturedMessageBoxes();
    plat::FailWindowCreationAt(c.step);
    EXPECT_FALSE(CreateGLWindow("Zelvane", 800, 600, 16, 1));
    // The later steps fail when earlier ones have already succeeded, so this also checks that the
    // half-made window is taken down.
    EXPECT_FALSE(plat::HasGameWindow());
    const auto boxes = plat::CapturedMessageBoxes();
    if (!c.text) {
      EXPECT_TRUE(boxes.empty());
      // With no box expected, the indexing below must be skipped.
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "ERROR");
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].icon, plat::BoxIcon::Exclamation);
  }
}

TEST(GameStart, AWindowThatCannotBeMadeTwiceIsReportedAndEndsWithOne) {
  TESTSUPPORT_NEED_DISPLAY();
  // In this style the child starts the test program afresh and runs up to the death statement,
  // instead of continuing from a fork of a process that may have threads and an X connection.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child gets a runtime folder of its own, apart from the one a running game would use.
  const std::string runtime = testsupport::FreshTempDir("shell_gl_window_lock");
  EXPECT_EXIT(
      {
        setenv("TANZORA_WINDOWED", "1", 1);
        setenv("TANZORA_CAPTURE_BOXES", "1", 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        plat::FailWindowCreationAt(plat::WindowStep::DisplayModeFailed);
        std::exit(WinMain(0, nullptr));
      },
      ::testing::ExitedWithCode(1), "\\[ERROR\\] Unable to create the game window: the desktop reports no display mode");
}

// However the game ends while its full-screen window is up, the desktop gets its display mode back.
TEST(GameExit, EveryWayOutRestoresTheDesktopsDisplayMode) {
  TESTSUPPORT_NEED_DISPLAY();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* const restored = "the desktop's display mode is restored";
  const auto openFullScreen = [] {
    // The fixture above sets this variable in the same process, so it is removed to get a
    // full-screen window.
    unsetenv("TANZORA_WINDOWED");
    setenv("TANZORA_CAPTURE_BOXES", "1", 1);
    // Code 3 matches none of the expected endings, so a window that did not open cannot pass for a
    // proper exit.
    if (!CreateGLWindow("Zelvane", 800, 600, 16, 1)) std::_Exit(3);
  };
  EXPECT_EXIT(
      {
        openFullScreen();
        ShowErrorBox(-1, "Display Settings too low", "too low", true);
      },
      ::testing::ExitedWithCode(1), restored);
  // The mode must be restored and the process must still die from the same signal, so a handler
  // that simply exited would fail here.
  EXPECT_EXIT(
      {
        openFullScreen();
        raise(SIGHUP);
      },
      ::testing::KilledBySignal(SIGHUP), restored);
  // An abort skips exit handlers and destructors, so restoring cannot depend on those alone.
  EXPECT_EXIT(
      {
        openFullScreen();
        std::abort();
      },
      ::testing::KilledBySignal(SIGABRT), restored);
  // A polite kill is the window's close message: the loop ends through the game's own shutdown.
  EXPECT_EXIT(
      {
        openFullScreen();
        raise(SIGTERM);
        plat::WindowEvent event;
        for (int pass = 0; pass < 1000; ++pass) {
          // The signal must arrive as a Close event within 1000 polls. Code 0 means that it did,
          // and 4 that the polls ran out.
          if (plat::PollWindowEvent(&event) && event.kind == plat::WindowEventKind::Close) std::_Exit(0);
        }
        std::_Exit(4);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
