// The game window and its one OpenGL context, current on the game's thread from start to exit.
#include "shell/gl_window.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/display.h"
#include "platform/msgbox.h"

uint32_t ScreenWidth = 800;
uint32_t ScreenHeight = 600;

namespace {
void WindowErrorBox(const char* text) { plat::ShowMessageBox("ERROR", text, plat::BoxIcon::Exclamation); }
}  // namespace

bool CreateGLWindow(const char* title, int width, int height, int bits, int) {
  switch (plat::CreateGameWindow(title, width, height, bits)) {
    case plat::WindowStep::Ok:
      break;
    case plat::WindowStep::DisplayModeFailed:
      return false;  // the display-mode change fails without a box of its own
    case plat::WindowStep::WindowFailed:
      KillGLWindow();
      WindowErrorBox("Window Creation Error.");
      return false;
    case plat::WindowStep::ContextFailed:
      KillGLWindow();
      WindowErrorBox("Can't Create A GL Rendering Context.");
      return false;
    case plat::WindowStep::MakeCurrentFailed:
      KillGLWindow();
      WindowErrorBox("Can't Activate The GL Rendering Context.");
      return false;
  }

  // A full-screen desktop may give a drawable of its own size; the picture fills it.
  int drawWidth = 0, drawHeight = 0;
  plat::GameWindowDrawableSize(&drawWidth, &drawHeight);
  if (drawWidth > 0 && drawHeight > 0) {
    ReSizeGLScene(drawWidth, drawHeight);
  } else {
    ReSizeGLScene(width, height);
  }
  InitGL();
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_SMOOTH);
  return true;
}

void KillGLWindow() { plat::DestroyGameWindow(); }

void ReSizeGLScene(int width, int height) {
  if (height == 0) height = 1;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(width) / static_cast<double>(height), 0.1, 200.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

bool InitGL() {
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_TEXTURE_2D);
  return true;
}
