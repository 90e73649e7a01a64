/*
 * Runs a private Xvfb server and plays the user on it: key presses, pointer moves and clicks go in
 * through the XTest extension, and screenshots come back from the root window. OwnXServer finds a
 * free display and owns the server process until Stop or its destructor; XDriver holds one
 * connection, which Open must make before input has any effect. Short sleeps after the input give
 * the game time to notice each event.
 */
#include "tests/support/x_driver.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tests/support/game_process.h"

namespace testsupport {

namespace {
void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
Display* Dpy(void* d) { return static_cast<Display*>(d); }

// The process id an X server wrote into its display's lock file, or -1.
long LockOwner(const std::string& lockPath) {
  FILE* file = std::fopen(lockPath.c_str(), "r");
  if (!file) return -1;
  long owner = -1;
  // The lock file holds the id as padded decimal text; %ld skips the leading spaces.
  if (std::fscanf(file, "%ld", &owner) != 1) owner = -1;
  std::fclose(file);
  return owner;
}
}  // namespace

OwnXServer::~OwnXServer() { Stop(); }

bool OwnXServer::Start(const std::string& logPath) {
  for (int n = 150; n < 200; ++n) {
    const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
    // Either file means that the display number is in use, or was left behind by a server, so the
    // next number is tried.
    if (::access(lock.c_str(), F_OK) == 0 || ::access(sock.c_str(), F_OK) == 0) continue;
    name_ = ":" + std::to_string(n);
    pid_ = StartProgram("/usr/bin/Xvfb", {name_, "-screen", "0", "800x600x24", "-nolisten", "tcp"}, "/",
                        {}, logPath);
    for (int i = 0; i < 100; ++i) {
      // Ours only when the lock names our server: another test starting at the same moment may
      // have taken the number, and its socket is there before ours gives up.
      if (::access(sock.c_str(), F_OK) == 0 && LockOwner(lock) == pid_) {
        SleepMs(200);
        return true;
      }
      // This wait also paces the loop: -1 means that the server is still running and its socket is
      // looked for again.
      if (WaitForExit(pid_, 0.1) != -1) break;  // it ended: the number was taken after all
    }
    Stop();
  }
  return false;
}

void OwnXServer::Stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  // SIGTERM lets the server remove its lock and socket files; SIGKILL follows only if it has not
  // ended by then.
  if (WaitForExit(pid_, 5) == -1) {
    ::kill(pid_, SIGKILL);
    WaitForExit(pid_, 5);
  }
  // Makes a second Stop, such as the destructor's, do nothing.
  pid_ = -1;
}

bool Screenshot::OneColour() const {
  // Compares each pixel with the first one, so an empty picture counts as one colour.
  for (size_t i = 3; i + 2 < rgb.size(); i += 3) {
    if (rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2]) return false;
  }
  return true;
}

size_t Screenshot::PixelsDifferentFrom(const Screenshot& other) const {
  // Pictures that cannot be compared give one more than this picture's pixel count, a result no
  // real comparison can reach.
  if (other.rgb.size() != rgb.size() || rgb.empty()) return rgb.size() / 3 + 1;
  size_t differ = 0;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
    const int d = std::abs(rgb[i] - other.rgb[i]) + std::abs(rgb[i + 1] - other.rgb[i + 1]) +
                  std::abs(rgb[i + 2] - other.rgb[i + 2]);
    // Small shifts in shade are let through: a difference of 8 in each channel sums to 24 and
    // counts as equal, while 9, 8 and 8 make 25 and count.
    if (d > 24) ++differ;
  }
  return differ;
}

bool Screenshot::WritePpm(const std::string& path) const {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", width, height);
  const bool ok = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
  // fclose comes first in the expression, so the file is closed even after a short write, and an
  // error in the final flush makes the result false.
  return std::fclose(f) == 0 && ok;
}

XDriver::~XDriver() { Close(); }

bool XDriver::Open(const std::string& display) {
  Close();
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  int event, error, major, minor;
  // Without XTest no input could be sent, so the connection is dropped and display_ stays null.
  if (!XTestQueryExtension(d, &event, &error, &major, &minor)) {
    XCloseDisplay(d);
    return false;
  }
  display_ = d;
  return true;
}

void XDriver::Close() {
  if (display_) XCloseDisplay(Dpy(display_));
  display_ = nullptr;
}

void XDriver::KeyDown(const char* keysym) {
  if (!display_) return;
  KeyCode code = XKeysymToKeycode(Dpy(display_), XStringToKeysym(keysym));
  XTestFakeKeyEvent(Dpy(display_), code, True, CurrentTime);
  // Xlib buffers requests, and nothing here waits for a reply, so without the flush the key event
  // could stay in this process.
  XFlush(Dpy(display_));
}

void XDriver::KeyUp(const char* keysym) {
  if (!display_) return;
  KeyCode code = XKeysymToKeycode(Dpy(display_), XStringToKeysym(keysym));
  XTestFakeKeyEvent(Dpy(display_), code, False, CurrentTime);
  XFlush(Dpy(display_));
}

void XDriver::Tap(const char* keysym, int holdMs) {
  KeyDown(keysym);
  SleepMs(holdMs);
  KeyUp(keysym);
  // Leaves the key up for a moment, so two taps in a row stay separate presses.
  SleepMs(60);
}

// Does not check for an open display itself; MoveGameCursor does that before calling it.
void XDriver::MovePointerBy(int dx, int dy) {
  XTestFakeRelativeMotionEvent(Dpy(display_), dx, dy, CurrentTime);
  XFlush(Dpy(display_));
  SleepMs(20);
}

void XDriver::MoveGameCursor(int x, int y) {
  if (!display_) return;
  // Small steps, each seen by the game, so no acceleration or coalescing changes the sum.
  for (int i = 0; i < 40; ++i) MovePointerBy(-25, 25);
  // The 40 moves add up to 1000 pixels left and down, more than the 800 x 600 screen, so x and y
  // are counted from its lower left corner.
  int left = x, up = y;
  while (left > 0 || up > 0) {
    const int sx = left > 20 ? 20 : left;
    const int sy = up > 20 ? 20 : up;
    // X counts y downwards and the game upwards, hence the minus. For (110, 80) this sends four
    // moves of (20, -20), then (20, 0) and (10, 0).
    MovePointerBy(sx, -sy);
    left -= sx;
    up -= sy;
  }
  SleepMs(80);
}

void XDriver::Click(int holdMs) {
  if (!display_) return;
  XTestFakeButtonEvent(Dpy(display_), 1, True, CurrentTime);
  XFlush(Dpy(display_));
  SleepMs(holdMs);
  XTestFakeButtonEvent(Dpy(display_), 1, False, CurrentTime);
  XFlush(Dpy(display_));
  SleepMs(80);
}

void XDriver::ClickAt(int x, int y) {
  MoveGameCursor(x, y);
  Click();
}

Screenshot XDriver::Shoot() {
  Screenshot shot;
  // With no connection, or when the image cannot be fetched, the caller gets a picture with no
  // pixels.
  if (!display_) return shot;
  Display* d = Dpy(display_);
  Window root = DefaultRootWindow(d);
  XWindowAttributes attributes;
  XGetWindowAttributes(d, root, &attributes);
  XImage* image = XGetImage(d, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return shot;
  shot.width = attributes.width;
  shot.height = attributes.height;
  shot.rgb.resize(static_cast<size_t>(shot.width) * shot.height * 3);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      uint8_t* out = &shot.rgb[(static_cast<size_t>(y) * shot.width + x) * 3];
      // The shifts fit pixels with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
      // 0x336699 gives 0x33, 0x66, 0x99.
      out[0] = static_cast<uint8_t>((p & image->red_mask) >> 16);
      out[1] = static_cast<uint8_t>((p & image->green_mask) >> 8);
      out[2] = static_cast<uint8_t>(p & image->blue_mask);
    }
  }
  XDestroyImage(image);
  return shot;
}

}  // namespace testsupport
