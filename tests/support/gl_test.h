// What the drawing tests share: the one game window of a test program, the check that ends a
// drawing test without an X server, and the pixels read back from the back buffer.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/paths.h"

namespace testsupport {

// True when an X server is named (DISPLAY set and not empty).
bool HaveDisplay();

// Opens the windowed 800 x 600 game window, once a program: later calls give the first call's
// answer until CloseTestWindow. False without an X server or when no window can be made. What
// the display layer says while the window opens stays out of the test's output.
bool OpenTestWindow(const char* title);
// OpenTestWindow, then the game's own start-up drawing state: viewport and perspective for
// 800 x 600, InitGL's depth test and texturing, and lighting with white materials.
bool OpenGameTestWindow(const char* title);
bool TestWindowOpen();
void CloseTestWindow();

// What a scene drawing test program starts and ends with: OpenGameTestWindow, then a fresh
// folder named after the title made the working directory for the pictures the test writes
// (false when either fails); an empty hub scene under a white ambient light before each test;
// and the scene cleared and the window closed at the end.
bool OpenGameTestWindowInFreshFolder(const char* title);
void StartLitEmptyScene();
void CloseSceneTestWindow();

// One unit a pixel over the whole drawable, (0, 0) at its bottom left, viewport to match.
void UseScreenProjection();
// Clears colour and depth, draws the scene once and waits for the drawing to end.
void DrawSceneFrame();

struct PixelRgb {
  int r, g, b;
};
// The back buffer's colour at (x, y), counted from the bottom left.
PixelRgb ReadPixel(int x, int y);
// The same red, green and blue as an RGBA colour (its alpha not compared).
bool SameColour(PixelRgb p, const uint8_t rgba[4]);
bool IsBlack(PixelRgb p);
// The box x <= column < x + width, y <= row < y + height as RGBA, bottom row first, once every
// drawing command has finished.
std::vector<uint8_t> ReadRgba(int x, int y, int width, int height);
// A 2 x 2 RGBA texture of four texels (bottom row first), drawn without filtering, so that
// each quarter of whatever it covers shows one texel; bound on return. The caller deletes it.
uint32_t QuadrantTexture(const uint8_t texels[4][4]);
// How many pixels of the box x0 <= x < x1, y0 <= y < y1 are not black.
int CountNonBlack(int x0, int y0, int x1, int y1);

}  // namespace testsupport

// Ends the calling test (or its SetUp) without an X server: skipped, or failed where the drawing
// tests are required.
#define TESTSUPPORT_NEED_DISPLAY()                                                                    \
  do {                                                                                                \
    if (!::testsupport::HaveDisplay()) {                                                              \
      if (::testsupport::DisplayRequired()) FAIL() << "no X display, but the drawing tests are required"; \
      GTEST_SKIP() << "no X display";                                                                 \
    }                                                                                                 \
  } while (0)

// TESTSUPPORT_NEED_DISPLAY, then a failure unless OpenTestWindow made the window.
#define TESTSUPPORT_NEED_TEST_WINDOW()                                                        \
  do {                                                                                        \
    TESTSUPPORT_NEED_DISPLAY();                                                               \
    ASSERT_TRUE(::testsupport::TestWindowOpen()) << "no window with an OpenGL context";       \
  } while (0)
