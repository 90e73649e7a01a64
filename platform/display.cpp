#include "platform/display.h"
#include "platform/sdl_input.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <SDL.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/debug.h"
#include "platform/exit_paths.h"
#include "platform/input.h"

namespace plat {

namespace {

bool videoStarted = false;  // this layer holds one start of SDL's video subsystem
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
WindowStep failAt = WindowStep::Ok;
bool swapSynced = false;  // each swap waits for a refresh of a display of about 60 Hz
// Displays up to this refresh rate hold the game to about 60 frames a second by themselves.
constexpr int kMaxSyncedRefreshHz = 61;
std::deque<WindowEvent> injectedEvents;
bool quitSignalDelivered = false;  // the close event of a quit signal went to the game
std::string windowFailure;  // why the latest window creation failed

bool HasDisplayVariable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

std::string NoScreenReason() {
  if (!HasDisplayVariable()) return "no X server or Wayland display: DISPLAY is not set";
  const char* x = std::getenv("DISPLAY");
  return std::string("the display ") + (x && *x ? x : std::getenv("WAYLAND_DISPLAY")) + " could not be opened";
}

// Starts the video subsystem once, for the life of the process; false with the reason in
// *error. SDL now and then fails to reopen the X display right after closing it, so it is
// neither closed between windows nor given up on at the first refusal.
bool StartVideo(std::string* error) {
  if (videoStarted) return true;
  // A quit signal is the game's own close event, whatever loop runs when it comes.
  WatchQuitSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::string why = SDL_GetError();
      if (!HasDisplayVariable()) why += " (" + NoScreenReason() + ")";
      if (error) *error = why;
      return false;
    }
    // SDL falls back on drivers that show nothing; the game needs a screen the player sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcasecmp(asked, driver) == 0)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      if (error) *error = NoScreenReason();
      if (!HasDisplayVariable()) return false;
      DebugOutputf("Display: the display did not open (attempt %d)", attempt + 1);
      continue;
    }
    videoStarted = true;
    DebugOutputf("Display: video driver %s", driver ? driver : "(none)");
    if (driver && std::strcmp(driver, "x11") == 0) EndOnLostDisplay();
    return true;
  }
  return false;
}

bool Windowed() {
  const char* v = std::getenv("TANZORA_WINDOWED");
  return v && std::strcmp(v, "1") == 0;
}

bool Failing(WindowStep step) {
  if (failAt != step) return false;
  DebugOutputf("Display: window creation made to fail at step %d (test)", static_cast<int>(step));
  return true;
}

int GlAttribute(SDL_GLattr attribute) {
  int value = -1;
  if (SDL_GL_GetAttribute(attribute, &value) != 0) return -1;
  return value;
}

const char* GlString(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "(none)";
}

// The buffers the game asks for: double-buffered RGB of the desktop's kind and a 16-bit depth
// buffer. Sizes are minimums; a driver that only offers 8 bits a channel still matches.
void SetGlAttributes(int colourBits) {
  SDL_GL_ResetAttributes();
  int red = 5, green = 6, blue = 5;
  if (colourBits > 16) red = green = blue = 8;
  else if (colourBits < 16) red = green = blue = 4;
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The game draws with the fixed pipeline of OpenGL 1.1.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  DebugOutputf("Display: asking for %d bits of colour (%d/%d/%d), 16-bit depth, double buffer",
               colourBits, red, green, blue);
}

SDL_Window* OpenWindow(const char* title, int width, int height, Uint32 modeFlag, const char* what) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | modeFlag;
  SDL_Window* made = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (made) {
    DebugOutputf("Display: %s window %dx%d made", what, width, height);
  } else {
    DebugOutputf("Display: %s window %dx%d failed: %s", what, width, height, SDL_GetError());
  }
  return made;
}

// Whatever way the process ends while the game window is up (a fatal box's exit, a hang-up, a
// crash), the window goes and the desktop gets its own display mode back. Ctrl+C and a polite
// kill arrive as a close event and leave through the game's own shutdown (exit_paths.h).
void RestoreDesktopMode() {
  if (!window) return;
  DestroyGameWindow();
  static const char line[] = "Display: the desktop's display mode is restored\n";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
}

void RestoreDesktopModeOnSignal(int number) {
  ::signal(number, SIG_DFL);  // a second fault inside the restore ends the process at once
  RestoreDesktopMode();
  raise(number);
}

void WatchExitPaths() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  std::atexit(RestoreDesktopMode);
  SetLastResortCleanup(RestoreDesktopMode);
  for (int number : {SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
    struct sigaction current {};
    // A handler someone else set (a sanitizer's, a debugger's) is left alone.
    if (sigaction(number, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) {
      continue;
    }
    ::signal(number, RestoreDesktopModeOnSignal);
  }
}

}  // namespace

DisplayInfo ProbeDisplay() {
  DisplayInfo info;
  if (!StartVideo(&info.error)) {
    DebugOutputf("Display: no video driver: %s", info.error.c_str());
    return info;
  }
  info.available = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  info.driverName = driver ? driver : "";
  const char* name = SDL_GetNumVideoDisplays() > 0 ? SDL_GetDisplayName(0) : nullptr;
  info.description = name ? name : "";
  DebugOutputf("Display: driver %s, display \"%s\"", info.driverName.c_str(), info.description.c_str());
  return info;
}

int DesktopBitsPerPixel() {
  std::string error;
  if (!StartVideo(&error)) return 0;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    DebugOutputf("Display: desktop mode unknown: %s", SDL_GetError());
    return 0;
  }
  int bits = SDL_BITSPERPIXEL(mode.format);
  DebugOutputf("Display: desktop %dx%d, %s, %d bits per pixel", mode.w, mode.h,
               SDL_GetPixelFormatName(mode.format), bits);
  return bits;
}

WindowStep CreateGameWindow(const char* title, int width, int height, int colourBits) {
  if (window) DestroyGameWindow();
  const bool windowed = Windowed();

  std::string error;
  if (!StartVideo(&error)) {
    DebugOutputf("Display: no video driver: %s", error.c_str());
    windowFailure = "no display: " + error;
    return WindowStep::WindowFailed;
  }

  // The display mode: the desktop must report one, so that a full-screen window can be made.
  SDL_DisplayMode desktop;
  if (Failing(WindowStep::DisplayModeFailed) || (!windowed && SDL_GetDesktopDisplayMode(0, &desktop) != 0)) {
    DebugOutputf("Display: no display mode for %dx%d: %s", width, height, SDL_GetError());
    windowFailure = std::string("the desktop reports no display mode (") + SDL_GetError() + ")";
    return WindowStep::DisplayModeFailed;
  }

  SetGlAttributes(colourBits);
  windowFailure = "the window could not be made";
  if (Failing(WindowStep::WindowFailed)) return WindowStep::WindowFailed;
  if (windowed) {
    window = OpenWindow(title, width, height, 0, "windowed");
  } else {
    window = OpenWindow(title, width, height, SDL_WINDOW_FULLSCREEN, "full-screen");
    if (!window) window = OpenWindow(title, width, height, SDL_WINDOW_FULLSCREEN_DESKTOP, "desktop full-screen");
  }
  if (!window) {
    windowFailure = std::string("the window could not be made (") + SDL_GetError() + ")";
    return WindowStep::WindowFailed;
  }
  WatchExitPaths();
  windowFailure = "no OpenGL visual with a 16-bit depth buffer";

  if (Failing(WindowStep::ContextFailed)) {
    DestroyGameWindow();
    return WindowStep::ContextFailed;
  }
  context = SDL_GL_CreateContext(window);
  if (!context) {
    DebugOutputf("Display: OpenGL context failed: %s", SDL_GetError());
    windowFailure += std::string(" (") + SDL_GetError() + ")";
    DestroyGameWindow();
    return WindowStep::ContextFailed;
  }

  if (Failing(WindowStep::MakeCurrentFailed) || SDL_GL_MakeCurrent(window, context) != 0) {
    DebugOutputf("Display: making the OpenGL context current failed: %s", SDL_GetError());
    windowFailure = std::string("the OpenGL context could not be made current (") + SDL_GetError() + ")";
    DestroyGameWindow();
    return WindowStep::MakeCurrentFailed;
  }

  const int red = GlAttribute(SDL_GL_RED_SIZE), green = GlAttribute(SDL_GL_GREEN_SIZE);
  const int blue = GlAttribute(SDL_GL_BLUE_SIZE), alpha = GlAttribute(SDL_GL_ALPHA_SIZE);
  const int depth = GlAttribute(SDL_GL_DEPTH_SIZE), doubleBuffer = GlAttribute(SDL_GL_DOUBLEBUFFER);
  DebugOutputf("Display: OpenGL %s, vendor %s, renderer %s", GlString(GL_VERSION), GlString(GL_VENDOR),
               GlString(GL_RENDERER));
  DebugOutputf("Display: got colour %d/%d/%d/%d, depth %d, double buffer %d", red, green, blue, alpha, depth,
               doubleBuffer);
  if (depth >= 0 && depth < 16) {
    DebugOutput("Display: the depth buffer is smaller than 16 bits");
    DestroyGameWindow();
    return WindowStep::ContextFailed;
  }
  if (doubleBuffer == 0) {
    DebugOutput("Display: the context is not double-buffered");
    windowFailure = "no double-buffered OpenGL visual";
    DestroyGameWindow();
    return WindowStep::ContextFailed;
  }

  // Each swap waits for the display's refresh where the driver can; the main loop paces the
  // frames itself where it cannot.
  swapSynced = false;
  if (SDL_GL_SetSwapInterval(1) != 0) {
    DebugOutputf("Display: no vertical sync (swap interval 1 refused: %s)", SDL_GetError());
  } else {
    SDL_DisplayMode current;
    const int refresh = SDL_GetWindowDisplayMode(window, &current) == 0 ? current.refresh_rate : 0;
    swapSynced = refresh > 0 && refresh <= kMaxSyncedRefreshHz;
    DebugOutputf("Display: vertical sync on, display refresh %d Hz%s", refresh,
                 swapSynced ? "" : " (not known to be at most 60 Hz)");
  }
  // The game draws its own cursor and reads relative motion, so it reaches every edge.
  if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) {
    DebugOutputf("Display: relative mouse mode refused: %s", SDL_GetError());
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_DisableScreenSaver();
  SDL_StopTextInput();
  SDL_RaiseWindow(window);

  int sdlW = 0, sdlH = 0, drawW = 0, drawH = 0;
  SDL_GL_GetDrawableSize(window, &sdlW, &sdlH);
  GameWindowDrawableSize(&drawW, &drawH);
  DebugOutputf("Display: drawable %dx%d", drawW, drawH);
  if (sdlW != drawW || sdlH != drawH) {
    DebugOutputf("Display: the window was not made %dx%d (no window manager?); drawing at %dx%d", sdlW, sdlH,
                 drawW, drawH);
  }
  windowFailure.clear();
  return WindowStep::Ok;
}

void DestroyGameWindow() {
  if (context) {
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    context = nullptr;
  }
  if (window) {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_ShowCursor(SDL_ENABLE);
    SDL_DestroyWindow(window);  // also gives the desktop its own mode back
    window = nullptr;
    swapSynced = false;
  }
  injectedEvents.clear();
}

std::string WindowFailureReason() { return windowFailure; }

bool SwapWaitsForDisplay() { return window != nullptr && swapSynced; }

bool HasGameWindow() { return window != nullptr && context != nullptr; }

void SwapGameWindow() {
  if (window) SDL_GL_SwapWindow(window);
}

void GameWindowDrawableSize(int* width, int* height) {
  int w = 0, h = 0;
  if (window) {
    SDL_GL_GetDrawableSize(window, &w, &h);
    // On X the window's real size: without a window manager a full-screen request is not
    // carried out, yet SDL reports the screen's size.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0 && SDL_GL_GetCurrentContext() == context) {
      Display* display = glXGetCurrentDisplay();
      GLXDrawable drawable = glXGetCurrentDrawable();
      unsigned int glxW = 0, glxH = 0;
      if (display && drawable) {
        glXQueryDrawable(display, drawable, GLX_WIDTH, &glxW);
        glXQueryDrawable(display, drawable, GLX_HEIGHT, &glxH);
      }
      if (glxW > 0 && glxH > 0) {
        w = static_cast<int>(glxW);
        h = static_cast<int>(glxH);
      }
    }
  }
  if (width) *width = w;
  if (height) *height = h;
}

void FailWindowCreationAt(WindowStep step) { failAt = step; }

bool PollWindowEvent(WindowEvent* out) {
  if (!injectedEvents.empty()) {
    if (out) *out = injectedEvents.front();
    injectedEvents.pop_front();
    return true;
  }
  if (QuitSignalReceived() != 0 && !quitSignalDelivered) {
    quitSignalDelivered = true;
    DebugOutputf("Display: signal %d asks the game to quit", QuitSignalReceived());
    QuitTaken();
    if (out) *out = WindowEvent{WindowEventKind::Close, 0, 0};
    return true;
  }
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (FeedInputEvent(event)) continue;
    WindowEvent result;
    switch (event.type) {
      case SDL_QUIT:
        result.kind = WindowEventKind::Close;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          result.kind = WindowEventKind::Close;
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          result.kind = WindowEventKind::Resize;
          GameWindowDrawableSize(&result.width, &result.height);
          if (!window) {
            result.width = event.window.data1;
            result.height = event.window.data2;
          }
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          ReleaseHeldKeys();
        }
        break;
      default:
        break;
    }
    if (out) *out = result;
    return true;
  }
  return false;
}

void InjectWindowEvent(const WindowEvent& event) { injectedEvents.push_back(event); }

}  // namespace plat
