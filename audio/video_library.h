// The video library the movie players call: movies opened by name, decoded frame by frame,
// copied into the caller's pixels, paced by the movie's frame clock, and shown in the game
// window through a window buffer. Frames are counted from 1.
#pragma once
#include <cstdint>

namespace plat {
class Video;
}

// BinkOpen flags.
constexpr uint32_t BinkOpenFullWindow = 0x01000000;  // the full-window player: the movie's sound plays
constexpr uint32_t BinkOpenSongMovie = 0x2000;       // the song movie on the stage: silent

// Surface types of BinkCopyToBuffer: 24-bit pixels, one byte each of red, green and blue.
// No other layout is made; a copy asked for another one writes nothing.
constexpr uint32_t BinkSurfaceRgb24 = 2;

struct BinkRect {
  int32_t left, top, width, height;
};

// One open movie. The game reads width, height and the frame numbers, and loops the song movie
// by writing 0 into frameNumber and lastFrameNumber.
struct BinkMovie {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t frameCount = 0;       // frames in the movie (lowered if the file holds fewer)
  uint32_t frameNumber = 1;      // the current frame; may run past frameCount after the last one
  uint32_t lastFrameNumber = 0;  // the frame whose picture is held, 0 for none
  double framesPerSecond = 0;
  bool hasSound = false;
  BinkRect frameRects[1] = {};   // the parts of the picture changed by the latest BinkDoFrame
  int32_t changedRects = 0;      // how many of frameRects BinkGetRects reports
  plat::Video* video = nullptr;  // the library's own
};

// The window buffer of the full-window player: pixels in memory that BinkBufferBlit shows in
// the game window, its top-left corner at (offsetX, offsetY) of the 800 by 600 screen.
struct BinkBuffer {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t surfaceType = BinkSurfaceRgb24;
  uint8_t* buffer = nullptr;  // the memory while locked, else null
  uint32_t bufferPitch = 0;   // bytes per row
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  uint8_t* pixels = nullptr;  // the library's own: height rows of bufferPitch bytes
  uint32_t texture = 0;       // the library's own: the GL texture the blit draws through
  uint32_t textureSide = 0;
  bool locked = false;
};

// The sound output a movie's sound goes to: DirectSound stands for the game's audio engine.
using BinkSoundSystemOpener = int (*)(uintptr_t);
int BinkOpenDirectSound(uintptr_t parameter);
int BinkSetSoundSystem(BinkSoundSystemOpener opener, uintptr_t parameter);
void BinkSetIOSize(uint32_t bytes);

// Null on failure; BinkGetError then tells why.
BinkMovie* BinkOpen(const char* path, uint32_t flags);
const char* BinkGetError();
// Decodes frameNumber's picture (frame 0 is taken as frame 1; a frame before the held one
// starts the movie again). 0 when the movie has no such frame: the held picture stays.
int BinkDoFrame(BinkMovie* movie);
// Copies the held picture to (x, y) of dest: rows of pitch bytes, at most height rows and
// pitch / 3 pixels a row. 0 when nothing was copied.
int BinkCopyToBuffer(BinkMovie* movie, void* dest, int32_t pitch, uint32_t height, uint32_t x, uint32_t y,
                     uint32_t surfaceType);
// 0 when frameNumber is due by the movie's frame clock, 1 while it is still to wait.
int BinkWait(BinkMovie* movie);
void BinkNextFrame(BinkMovie* movie);
void BinkClose(BinkMovie* movie);  // null is fine
// The rectangles changed by the latest BinkDoFrame (in movie->frameRects), and how many.
int32_t BinkGetRects(BinkMovie* movie, uint32_t surfaceType);

// Opens a buffer of that size for the game window; null (BinkBufferGetError says why) when
// there is no window.
BinkBuffer* BinkBufferOpen(uint32_t width, uint32_t height, uint32_t flags);
const char* BinkBufferGetError();
int BinkBufferSetOffset(BinkBuffer* buffer, int32_t x, int32_t y);
int BinkBufferSetHWND(BinkBuffer* buffer);  // the buffer draws into the game window
int BinkBufferLock(BinkBuffer* buffer);     // non-zero with buffer->buffer and bufferPitch set
int BinkBufferUnlock(BinkBuffer* buffer);
// Draws the rectangles of the buffer into the game window (the rest of the window black) and
// shows it: one buffer swap, counted in SwapCount.
void BinkBufferBlit(BinkBuffer* buffer, const BinkRect* rects, int32_t count);
void BinkBufferClose(BinkBuffer* buffer);  // null is fine
