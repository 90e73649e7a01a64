// Plays the real game as a person would: an X server of its own at the game's 800 x 600, real
// key and pointer events through the XTest extension, and screenshots read back from the screen.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// An Xvfb of the test's own on a free display number, 800 x 600 x 24, so that the full-screen
// game window is the whole screen.
class OwnXServer {
 public:
  ~OwnXServer();
  bool Start(const std::string& logPath);
  void Stop();
  const std::string& Name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
};

struct Screenshot {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // top row first
  bool OneColour() const;
  // How many pixels differ from the other picture by more than a little (all of them when the
  // sizes differ).
  size_t PixelsDifferentFrom(const Screenshot& other) const;
  bool WritePpm(const std::string& path) const;
};

class XDriver {
 public:
  ~XDriver();
  bool Open(const std::string& display);
  void Close();
  // One key down and up by X key symbol name ("Escape", "Return", "Up", "a", "BackSpace").
  void Tap(const char* keysym, int holdMs = 60);
  void KeyDown(const char* keysym);
  void KeyUp(const char* keysym);
  // Puts the game's own cursor at (x, y) of its 800 x 600 screen, y up: the pointer is run into
  // the bottom-left corner, where the game's cursor stops, then moved by the difference.
  void MoveGameCursor(int x, int y);
  void Click(int holdMs = 80);
  void ClickAt(int x, int y);
  Screenshot Shoot();

 private:
  void MovePointerBy(int dx, int dy);
  void* display_ = nullptr;
};

}  // namespace testsupport
