/*
 * Keeps one game window for the whole test program and reads back what is drawn in it. Two flags
 * hold the answer of the first attempt to open it, and both opening functions go by them until
 * CloseTestWindow resets them. Tests then set a projection or draw the scene, and compare pixels
 * read from the back buffer.
 */
#include "tests/support/gl_test.h"

#include <GL/gl.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/debug.h"
#include "platform/display.h"
#include "render/lights.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/app.h"
#include "shell/gl_window.h"

namespace testsupport {

namespace {
// Set by the first attempt even when it fails, so a failed opening is not tried again for each
// test.
bool asked = false;
bool open = false;
}  // namespace

bool HaveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

bool OpenTestWindow(const char* title) {
  if (asked) return open;
  asked = true;
  if (!HaveDisplay()) return false;
  setenv("TANZORA_WINDOWED", "1", 1);
  plat::CaptureDebugOutput(true);
  open = plat::CreateGameWindow(title, 800, 600, 32) == plat::WindowStep::Ok;
  plat::CaptureDebugOutput(false);
  return open;
}

bool OpenGameTestWindow(const char* title) {
  // An earlier attempt's answer is returned as it is, without the set-up below; a window opened
  // through OpenTestWindow alone does not get that state here.
  if (asked) return open;
  if (!OpenTestWindow(title)) return false;
  ReSizeGLScene(800, 600);
  InitGL();
  SetFixedLightingState();
  return true;
}

bool TestWindowOpen() { return open; }

bool OpenGameTestWindowInFreshFolder(const char* title) {
  if (!OpenGameTestWindow(title)) return false;
  const std::string dir = FreshTempDir(std::string(title) + "_gl");
  // The working directory changes for the whole process, so relative paths used afterwards count
  // from the new folder.
  return chdir(dir.c_str()) == 0;
}

void StartLitEmptyScene() {
  CurrentState = StateHub;
  ClearScene();
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  ApplyLights(0.0f);
}

void CloseSceneTestWindow() {
  ClearScene();
  CloseTestWindow();
}

void CloseTestWindow() {
  plat::DestroyGameWindow();
  // With both flags cleared, the next opening call makes a new window.
  asked = open = false;
}

void UseScreenProjection() {
  int w = 0, h = 0;
  // The drawable's real size is asked for, so that one unit stays one pixel even if it is not 800
  // x 600.
  plat::GameWindowDrawableSize(&w, &h);
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, w, 0, h, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void DrawSceneFrame() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  RenderScene();
  glFinish();
}

PixelRgb ReadPixel(int x, int y) {
  uint8_t p[4] = {1, 2, 3, 4};  // not black: a read that fails shows
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return PixelRgb{p[0], p[1], p[2]};
}

bool SameColour(PixelRgb p, const uint8_t rgba[4]) { return p.r == rgba[0] && p.g == rgba[1] && p.b == rgba[2]; }

bool IsBlack(PixelRgb p) { return p.r == 0 && p.g == 0 && p.b == 0; }

std::vector<uint8_t> ReadRgba(int x, int y, int width, int height) {
  glFinish();
  // Filled with 1, not 0, so that a read that fails does not pass for black.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 1);
  // Rows of four-byte pixels already meet GL's default pack alignment of 4, so the buffer needs no
  // padding.
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

uint32_t QuadrantTexture(const uint8_t texels[4][4]) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default minifying filter needs mipmaps; with only level 0 loaded the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  return name;
}

int CountNonBlack(int x0, int y0, int x1, int y1) {
  const std::vector<uint8_t> box = ReadRgba(x0, y0, x1 - x0, y1 - y0);
  int count = 0;
  // The or of the three channels adds 0 or 1 per pixel; alpha is left out, so opaque black is not
  // counted.
  for (size_t i = 0; i < box.size(); i += 4) count += box[i] || box[i + 1] || box[i + 2];
  return count;
}

}  // namespace testsupport
