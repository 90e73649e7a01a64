// The display: the video driver probe, the colour depth, the window with its OpenGL context,
// and the window events of the main loop.
#pragma once
#include <string>

namespace plat {

struct DisplayInfo {
  bool available = false;     // a video driver could be started (an X server or Wayland is there)
  std::string driverName;     // e.g. "x11"
  std::string description;    // free text naming the display adapter, when known
  std::string error;          // why it is not available
};
DisplayInfo ProbeDisplay();

// Bits per pixel of the current desktop mode; 0 when unknown.
int DesktopBitsPerPixel();

// Step results of window creation, so the shell can show the box of the step that failed.
enum class WindowStep {
  Ok,
  DisplayModeFailed,   // could not switch to the full-screen mode (the game shows no box)
  WindowFailed,
  ContextFailed,       // no OpenGL context with the requested buffers
  MakeCurrentFailed,
};
// Creates the window (full screen unless the environment says TANZORA_WINDOWED=1), with a
// double-buffered OpenGL context (colourBits, 16-bit depth at least, swap interval 1 where the
// driver offers it), and makes the context current. The mouse is captured in relative mode and the system cursor hidden.
WindowStep CreateGameWindow(const char* title, int width, int height, int colourBits);
void DestroyGameWindow();  // safe to call twice
// Why the latest CreateGameWindow failed, in the player's words ("no OpenGL visual with a 16-bit
// depth buffer"); empty after a success.
std::string WindowFailureReason();
bool HasGameWindow();
void SwapGameWindow();
// True when each swap waits for the refresh of a display of at most about 60 Hz, so that the
// swaps alone hold the game to about 60 frames a second.
bool SwapWaitsForDisplay();
// Size of the drawable in pixels (may differ from the requested size on a full-screen desktop).
void GameWindowDrawableSize(int* width, int* height);

// Test seam: make CreateGameWindow fail at a step (Ok: normal behaviour).
void FailWindowCreationAt(WindowStep step);

// Window events for the main loop. Keyboard and mouse events are taken by the input layer
// inside PollWindowEvent and never returned; everything else is one window message.
enum class WindowEventKind { Close, Resize, Other };
struct WindowEvent {
  WindowEventKind kind = WindowEventKind::Other;
  int width = 0, height = 0;  // Resize
};
// Pumps the event queue; returns true with one non-input event when there is one.
bool PollWindowEvent(WindowEvent* out);
// Test seam: queue a window event ahead of the real ones.
void InjectWindowEvent(const WindowEvent& event);

}  // namespace plat
