#include "audio/movie_player.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>

#include "audio/sound_manager.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "platform/exit_paths.h"
#include "platform/msgbox.h"
#include "platform/video.h"
#include "shell/globals.h"
#include "shell/input.h"

BinkMovie* MovieHandle = nullptr;
BinkBuffer* MovieBuffer = nullptr;
int32_t SleepOwed = 0;
int32_t SleepOvershoot = 0;

namespace {

void (*frameHook)(const BinkMovie*) = nullptr;

// The player's keyboard test between frames; the keyboard read takes the key events itself,
// since the loop's message pump is not running. A quit signal ends the movie as Esc does, so the
// game's own shutdown follows at once.
bool EscPressed() {
  PollKeyboard();
  return KeyPressed(DIK_ESCAPE) || plat::QuitSignalReceived() != 0;
}

int32_t ClampToInt32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace

void SetMovieFrameHook(void (*hook)(const BinkMovie* movie)) { frameHook = hook; }

void SleepMicroseconds(uint32_t microseconds) {
  SleepOwed = ClampToInt32(int64_t{SleepOwed} + microseconds);
  int32_t due = ClampToInt32(int64_t{SleepOwed} - SleepOvershoot);
  if (due <= 1000) return;  // less than a millisecond: carried into the next call
  SleepOwed = due;
  double start = plat::NowSeconds();
  plat::SleepMs(static_cast<uint32_t>(due / 1000));
  int64_t elapsed = std::llround((plat::NowSeconds() - start) * 1e6);
  SleepOvershoot = ClampToInt32(elapsed - due);
  SleepOwed = due % 1000;
}

int ShowNextMovieFrame(BinkMovie* movie, BinkBuffer* buffer) {
  if (!movie || !buffer) return 0;
  BinkDoFrame(movie);
  if (BinkBufferLock(buffer)) {
    BinkCopyToBuffer(movie, buffer->buffer, static_cast<int32_t>(buffer->bufferPitch), buffer->height, 0, 0,
                     buffer->surfaceType);
    BinkBufferUnlock(buffer);
  }
  BinkBufferBlit(buffer, movie->frameRects, BinkGetRects(movie, buffer->surfaceType));
  // At or past the count: a movie that claims no frames, or whose file ran out before its
  // count (the library then lowers it), ends here instead of waiting for frames forever.
  if (movie->frameNumber >= movie->frameCount) return 0;
  BinkNextFrame(movie);
  return 1;
}

void CloseMovie(WindowGLContext*) {
  if (MovieHandle) {
    BinkClose(MovieHandle);
    MovieHandle = nullptr;
  }
  if (MovieBuffer) {
    BinkBufferClose(MovieBuffer);
    MovieBuffer = nullptr;
  }
}

int PlayMovie(const char* name, int nameAsIs) {
  if (!plat::HasGameWindow()) {
    plat::ShowMessageBox("Windows", "Error creating window.", plat::BoxIcon::Stop);
    return 1;
  }
  BinkSetSoundSystem(BinkOpenDirectSound, 0);
  BinkSetIOSize(750000);

  char path[256];
  const int length = std::snprintf(path, sizeof path, "%s%s", nameAsIs ? "" : GetMediaRoot(), name ? name : "");
  // A cut path could name another file: a path that does not fit is refused, not shortened.
  if (length < 0 || static_cast<size_t>(length) >= sizeof path) {
    plat::DebugOutputf("PlayMovie -- the path of %s is longer than %zu characters; not played", name ? name : "",
                       sizeof path - 1);
    return 3;
  }
  MovieHandle = BinkOpen(path, BinkOpenFullWindow);
  if (!MovieHandle) {
    plat::ShowMessageBox("Bink Error", BinkGetError(), plat::BoxIcon::Stop);
    return 3;
  }
  MovieBuffer = BinkBufferOpen(800, 600, 0);
  if (!MovieBuffer) {
    plat::ShowMessageBox("Bink Error", BinkBufferGetError(), plat::BoxIcon::Stop);
    BinkClose(MovieHandle);
    MovieHandle = nullptr;
    return 4;
  }
  // The game window is already 800 by 600 and on top; a 640 by 480 movie is centred in it.
  if (MovieHandle->height == 480) BinkBufferSetOffset(MovieBuffer, 80, 60);
  BinkBufferSetHWND(MovieBuffer);

  // Blank the screen; with a driver other than the GeForce one the swap count ends even.
  if (SwapCount > 1000000) SwapCount -= 1000000;
  int blanks = (SwapCount % 2 == 1 && GeForceDriver == 0) ? 1 : 2;
  for (int i = 0; i < blanks; ++i) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    plat::SwapGameWindow();
    ++SwapCount;
  }
  SleepMicroseconds(1000000);

  if (!EscPressed()) {
    for (;;) {
      if (BinkWait(MovieHandle) == 0) {
        int more = ShowNextMovieFrame(MovieHandle, MovieBuffer);
        if (frameHook) frameHook(MovieHandle);
        if (!more) break;
      } else {
        SleepMicroseconds(5000);
      }
      if (EscPressed()) break;
    }
  }
  CloseMovie();
  return 0;
}
