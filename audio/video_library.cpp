/*
 * Plays movies through plat::Video and shows them in the game window through an OpenGL texture.
 * For a frame, BinkDoFrame decodes the picture that frameNumber names, BinkCopyToBuffer copies it
 * into the caller's pixels, and BinkNextFrame and BinkWait move on and pace the next one. With a
 * window buffer, the caller fills the pixels between lock and unlock, then BinkBufferBlit uploads
 * the changed rectangles, draws the whole buffer and swaps. Frames count from 1 here but from 0 in
 * the platform decoder, so decoding and pacing subtract one. A failed open leaves its reason in
 * one of two shared strings.
 */
#include "audio/video_library.h"

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "audio/sound_layer.h"
#include "platform/display.h"
#include "platform/video.h"
#include "shell/globals.h"

namespace {

std::string movieError;
std::string bufferError;
// Read by BinkOpen, so the sound system has to be set before a movie is opened for its sound to
// play.
bool soundSystemReady = false;
uint32_t ioSize = 0;  // kept for the record: the file layer reads as it needs

// The screen space the window buffer is placed in.
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
constexpr uint32_t kMaxBufferSide = 4096;

// Doubles from 64 until the square covers both sides: 640 by 480 gives 1024. The caller's limit of
// kMaxBufferSide keeps the doubling far from overflow.
uint32_t TextureSideFor(uint32_t width, uint32_t height) {
  uint32_t side = 64;
  while (side < width || side < height) side *= 2;
  return side;
}

}  // namespace

int BinkOpenDirectSound(uintptr_t) { return 1; }

// A null or failing opener also switches off a sound system that was ready before.
int BinkSetSoundSystem(BinkSoundSystemOpener opener, uintptr_t parameter) {
  soundSystemReady = opener && opener(parameter) != 0;
  return soundSystemReady ? 1 : 0;
}

void BinkSetIOSize(uint32_t bytes) { ioSize = bytes; }

// The caller owns the returned movie and gives it back with BinkClose. Without the full-window
// flag or a ready sound system the engine stays null.
BinkMovie* BinkOpen(const char* path, uint32_t flags) {
  if (!path || !*path) {
    movieError = "No movie file name given.";
    return nullptr;
  }
  // Only the full-window player plays a movie's sound; the song on the stage has its own track.
  plat::SoundEngine* engine = (flags & BinkOpenFullWindow) && soundSystemReady ? AudioEngine : nullptr;
  std::string why;
  plat::Video* video = plat::OpenVideo(path, engine, &why);
  if (!video) {
    movieError = why;
    return nullptr;
  }
  plat::VideoInfo info = plat::GetVideoInfo(video);
  BinkMovie* movie = new BinkMovie;
  movie->width = static_cast<uint32_t>(info.width);
  movie->height = static_cast<uint32_t>(info.height);
  movie->frameCount = static_cast<uint32_t>(info.frameCount);
  movie->framesPerSecond = info.framesPerSecond;
  movie->hasSound = info.hasSound;
  movie->video = video;
  return movie;
}

// The text is that of the latest failed open; a later success does not clear it. The pointer is
// good only until the next failure rewrites the string.
const char* BinkGetError() { return movieError.c_str(); }

int BinkDoFrame(BinkMovie* movie) {
  if (!movie) return 0;
  // Cleared before anything can fail, so a frame that was not decoded reports no changed
  // rectangles.
  movie->changedRects = 0;
  uint32_t number = std::max<uint32_t>(movie->frameNumber, 1);
  if (number > movie->frameCount) return 0;
  if (!plat::DecodeVideoFrame(movie->video, static_cast<int>(number - 1))) {
    // The file holds fewer frames than it claimed: from now on the count is what is there, so
    // the players see the end instead of waiting for frames that never come.
    int held = plat::DecodedVideoFrame(movie->video);
    // The held index is zero-based: if the last picture decoded is index 99, the count becomes
    // 100. A negative index means no picture at all, so the count is 0.
    movie->frameCount = held >= 0 ? static_cast<uint32_t>(held) + 1 : 0;
    return 0;
  }
  movie->lastFrameNumber = number;
  // The whole picture counts as changed, however little differs from the frame before.
  movie->frameRects[0] = {0, 0, static_cast<int32_t>(movie->width), static_cast<int32_t>(movie->height)};
  movie->changedRects = 1;
  return 1;
}

int BinkCopyToBuffer(BinkMovie* movie, void* dest, int32_t pitch, uint32_t height, uint32_t x, uint32_t y,
                     uint32_t surfaceType) {
  if (!movie || !dest || pitch < 3 || height == 0 || surfaceType != BinkSurfaceRgb24) return 0;
  // Checked before the casts to int below, where larger values would turn negative.
  if (x > INT_MAX || y > INT_MAX || height > INT_MAX) return 0;
  // The rows hold pitch / 3 pixels: a wider picture is cut at the row's end instead of running
  // into the next row and past the buffer.
  int width = pitch / 3;
  return plat::CopyVideoFrameRgb(movie->video, static_cast<uint8_t*>(dest), static_cast<size_t>(pitch), width,
                                 static_cast<int>(height), static_cast<int>(x), static_cast<int>(y))
             ? 1
             : 0;
}

// A null movie reads as still waiting. Frame numbers 0 and 1 both ask the clock about index 0.
int BinkWait(BinkMovie* movie) {
  if (!movie) return 1;
  uint32_t number = std::max<uint32_t>(movie->frameNumber, 1);
  int index = number > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(number - 1);
  return plat::VideoFrameDue(movie->video, index) ? 0 : 1;
}

void BinkNextFrame(BinkMovie* movie) {
  // Stops at the top value; wrapping round to 0 would make BinkDoFrame start again at the first
  // frame.
  if (movie && movie->frameNumber < UINT32_MAX) ++movie->frameNumber;
}

void BinkClose(BinkMovie* movie) {
  if (!movie) return;
  plat::CloseVideo(movie->video);
  delete movie;
}

int32_t BinkGetRects(BinkMovie* movie, uint32_t) { return movie ? movie->changedRects : 0; }

BinkBuffer* BinkBufferOpen(uint32_t width, uint32_t height, uint32_t) {
  if (!plat::HasGameWindow()) {
    bufferError = "There is no game window to show the movie in.";
    return nullptr;
  }
  if (width == 0 || height == 0 || width > kMaxBufferSide || height > kMaxBufferSide) {
    bufferError = "The movie window buffer cannot be " + std::to_string(width) + " by " + std::to_string(height) + ".";
    return nullptr;
  }
  BinkBuffer* buffer = new BinkBuffer;
  buffer->width = width;
  buffer->height = height;
  // Rows are packed without padding: 640 pixels take 1920 bytes.
  buffer->bufferPitch = width * 3;
  buffer->pixels = new uint8_t[static_cast<size_t>(buffer->bufferPitch) * height]();
  buffer->textureSide = TextureSideFor(width, height);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glPushAttrib(GL_TEXTURE_BIT);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, buffer->textureSide, buffer->textureSide, 0, GL_RGB, GL_UNSIGNED_BYTE,
               nullptr);
  // The blit draws the whole buffer but uploads only what a frame changed: the rest (around a
  // 640 by 480 movie, or all of it before a first frame) must start black, not as whatever the
  // fresh texture holds.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  // With GL's default alignment of 4, a 641-pixel row of 1923 bytes would be read as 1924,
  // slanting the picture. The other three are reset because the caller may have left its own
  // values.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGB,
                  GL_UNSIGNED_BYTE, buffer->pixels);
  glPopClientAttrib();
  glPopAttrib();
  if (texture == 0 || glGetError() != GL_NO_ERROR) {
    bufferError = "The movie window buffer's texture cannot be made.";
    if (texture) glDeleteTextures(1, &texture);
    delete[] buffer->pixels;
    delete buffer;
    return nullptr;
  }
  buffer->texture = texture;
  return buffer;
}

const char* BinkBufferGetError() { return bufferError.c_str(); }

int BinkBufferSetOffset(BinkBuffer* buffer, int32_t x, int32_t y) {
  if (!buffer) return 0;
  buffer->offsetX = x;
  buffer->offsetY = y;
  return 1;
}

int BinkBufferSetHWND(BinkBuffer* buffer) { return buffer && plat::HasGameWindow() ? 1 : 0; }

// Locking only publishes the pointer in buffer->buffer. The pixels stay at the same address
// between locks, and the blit reads them whether locked or not.
int BinkBufferLock(BinkBuffer* buffer) {
  if (!buffer) return 0;
  buffer->locked = true;
  buffer->buffer = buffer->pixels;
  return 1;
}

int BinkBufferUnlock(BinkBuffer* buffer) {
  if (!buffer || !buffer->locked) return 0;
  buffer->locked = false;
  buffer->buffer = nullptr;
  return 1;
}

// With null rects or a count of 0 nothing is uploaded, but the picture already in the texture is
// still drawn and the window swapped.
void BinkBufferBlit(BinkBuffer* buffer, const BinkRect* rects, int32_t count) {
  if (!buffer || !plat::HasGameWindow()) return;
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glBindTexture(GL_TEXTURE_2D, buffer->texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A rectangle may be narrower than the buffer, so GL must step by the full buffer row.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(buffer->width));
  // Only the changed parts of the picture go to the texture; the rest of it is kept.
  for (int32_t i = 0; rects && i < count; ++i) {
    int32_t left = std::max(rects[i].left, 0), top = std::max(rects[i].top, 0);
    // The sum is taken in 64 bits so that a large left plus width cannot overflow before the
    // clamp. A rectangle at left -10 with width 50 uploads columns 0 to 39.
    int32_t right = std::min<int64_t>(int64_t{rects[i].left} + rects[i].width, buffer->width);
    int32_t bottom = std::min<int64_t>(int64_t{rects[i].top} + rects[i].height, buffer->height);
    if (right <= left || bottom <= top) continue;
    // These skips move GL's reading start to (left, top), which is why the upload passes the start
    // of the pixels.
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, left);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, top);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, right - left, bottom - top, GL_RGB, GL_UNSIGNED_BYTE,
                    buffer->pixels);
  }

  // The attribute stack does not save matrix contents, so each of the three matrices is pushed
  // here and popped at the end.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, kScreenWidth, kScreenHeight, 0, -1, 1);  // the buffer's rows run down the screen
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_FOG);
  // Scissoring would also limit the clear below and leave old pixels outside the box.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // The picture fills only a corner of the square texture: 640 by 480 in 1024 gives s 0.625 and t
  // 0.46875.
  float s = static_cast<float>(buffer->width) / buffer->textureSide;
  float t = static_cast<float>(buffer->height) / buffer->textureSide;
  float x0 = static_cast<float>(buffer->offsetX), y0 = static_cast<float>(buffer->offsetY);
  float x1 = x0 + buffer->width, y1 = y0 + buffer->height;
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(x0, y0);
  glTexCoord2f(s, 0);
  glVertex2f(x1, y0);
  glTexCoord2f(s, t);
  glVertex2f(x1, y1);
  glTexCoord2f(0, t);
  glVertex2f(x0, y1);
  glEnd();

  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopClientAttrib();
  glPopAttrib();

  plat::SwapGameWindow();
  ++SwapCount;
}

void BinkBufferClose(BinkBuffer* buffer) {
  if (!buffer) return;
  // Deleting a texture needs the window's GL context; the memory is freed either way.
  if (buffer->texture && plat::HasGameWindow()) {
    GLuint texture = buffer->texture;
    glDeleteTextures(1, &texture);
  }
  delete[] buffer->pixels;
  delete buffer;
}
