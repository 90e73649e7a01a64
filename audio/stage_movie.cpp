#include "audio/stage_movie.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "audio/sound_manager.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "render/formats/tga.h"
#include "shell/error_box.h"
#include "shell/globals.h"

// A zero marks an empty slot; ReleaseMaterialTextures skips those.
uint32_t MaterialTextures[MaxMaterialTextures] = {};
BinkMovie* StageMovie = nullptr;
MovieImage* StageMovieImage = nullptr;
WindowGLContext* StageMovieContext = nullptr;
uint32_t MovieSurfaceTypes[10] = {};

namespace {

// Keeps the 32-bit layout sums from overflowing: at 4096 a row is at most 12288 bytes, and
// one-pixel tiles number 16777216.
constexpr uint32_t kMaxImageSide = 4096;
constexpr uint32_t kSongMovieSize = 256;
constexpr int kFreePlayMode = 7;
uint32_t uploads = 0;

// Whether two names are the same, exactly as the stage files spell them.
bool Is(const char* name, const char* wanted) { return std::strcmp(name, wanted) == 0; }

// Opens the venue's song movie and puts its first frame on the screen texture.
void OpenSongMovie() {
  // A stage holds one screen; should another screen material come, it takes the movie over.
  ReleaseSongMovie();
  BinkSetSoundSystem(BinkOpenDirectSound, 0);
  const char* movie = SongMovieForMode(GameMode);
  if (movie) {
    std::string path = std::string(GetMediaRoot()) + movie;
    StageMovie = BinkOpen(path.c_str(), BinkOpenSongMovie);
  }
  // Leaves StageMovie and StageMovieImage both null, which the decode, blit and release functions
  // accept.
  if (!StageMovie) {
    plat::ShowMessageBox("Error opening foreground file...", BinkGetError(), plat::BoxIcon::Stop);
    return;
  }
  StageMovieContext = GetWindowGLContext();
  // Must come before the first decode, which looks up its surface type in this table.
  InitMovieSurfaceTypes();
  // Tile size equals image size, so the image is one full tile without edges and the blit only
  // binds and fills it.
  StageMovieImage = CreateMovieImage(StageMovieContext, kSongMovieSize, kSongMovieSize, 0, kSongMovieSize);
  DecodeMovieFrame(StageMovie, StageMovieImage);
  BinkNextFrame(StageMovie);
  // The decode left the image dirty, so this uploads the first frame and leaves its texture bound.
  BlitMovieImage(StageMovieImage, 0, 0, 1, 1, 1);
}

}  // namespace

const char* SongMovieForMode(int mode) {
  static const char* const kMovies[] = {
      "data\\movies//velvix.bik",     // Audition 1
      "data\\movies//Starwoven.bik",  // Audition 2
      "data\\movies//tideborne.bik",  // Audition 3
      "data\\movies//lumoratide.bik", // Concert 1
      "data\\movies//velvix.bik",     // Concert 2
      "data\\movies//lumoratide.bik", // Concert 3
      "data\\movies//kett.bik",       // keep-up
  };
  // The mode is the index: 6 gives the last movie, and a mode outside the table gives null.
  return mode >= 0 && mode < static_cast<int>(sizeof kMovies / sizeof kMovies[0]) ? kMovies[mode] : nullptr;
}

bool SceneTextureIsSongMovie(const char* name, int mode, uint32_t tier) {
  // The comparison is case-sensitive, so "screen1.tga" would not match.
  return name && Is(name, "SCREEN1.TGA") && tier != TierSlow && mode >= 0 && mode <= kFreePlayMode;
}

// A name without a replacement comes back as the same pointer, which CreateSceneTexture uses to
// tell whether anything changed.
const char* SceneTextureName(const char* name, int mode) {
  if (!name) return name;
  if (Is(name, "CHOREOG1.BMP")) return "black-girl-1.tga";
  if (Is(name, "SCREEN1.TGA")) {
    switch (mode) {
      case 0: case 3: return "stage_concert1.tga";
      case 1: case 4: return "stage_concert2.tga";
      case 2: case 5: return "stage_concert3.tga";
      default: return name;
    }
  }
  if (Is(name, "TOLEDIT2.TGA")) return "TOLEDIT3.tga";
  if (Is(name, "TILE-2.TGA")) return mode == 6 ? "TILE-3B.tga" : "TILE-3.tga";
  return name;
}

// Covers only the table; the movie's textures belong to its MovieImage.
void ReleaseMaterialTextures() {
  for (uint32_t& name : MaterialTextures) {
    if (name == 0) continue;
    GLuint texture = name;
    glDeleteTextures(1, &texture);
    name = 0;
  }
}

// Replacements are written over name itself, so it must be writable and hold the longest one,
// "stage_concert1.tga": 18 characters and the terminator.
void CreateSceneTexture(uint32_t* textureTable, char* name, int index) {
  if (!name) return;
  if (Is(name, "CHOREOG1.BMP")) std::strcpy(name, SceneTextureName(name, GameMode));
  // Tested before the general renaming, which in modes 0 to 5 would turn the screen's name into a
  // still picture. On a slow machine that still is what gets loaded.
  if (SceneTextureIsSongMovie(name, GameMode, MachineTier)) {
    OpenSongMovie();
    return;
  }
  const char* replaced = SceneTextureName(name, GameMode);
  if (replaced != name) std::strcpy(name, replaced);
  // Refused before loading, so no texture is created that no slot could hold and later release.
  if (!textureTable || index < 0 || index >= MaxMaterialTextures) {
    plat::DebugOutputf("CreateSceneTexture -- material %d has no place in the texture table (%s)", index, name);
    return;
  }

  std::string path = std::string("data\\") + name;
  GLenum format = GL_RGB;
  ImageRecord* image = LoadTGA(path.c_str(), &format);
  if (!image || !image->data) {
    // A stage without its picture cannot be shown: the same fatal report as any texture.
    FreeImageRecord(image);
    ShowErrorBox(0, "TEXTURE::LoadTexture", path.c_str(), true);
    return;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  textureTable[index] = texture;
  // Rows are taken as tightly packed. A 150-pixel RGB row has 450 bytes, where GL's default
  // alignment of 4 would expect 452.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, static_cast<GLsizei>(image->width), static_cast<GLsizei>(image->height), 0, format,
               GL_UNSIGNED_BYTE, image->data);
  // No mipmaps are supplied, so GL's default minifying filter would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // glTexImage2D has copied the pixels by now.
  FreeImageRecord(image);
}

// 3 gives 4, 200 gives 256 and 513 gives 1024. Zero stays zero, which the image code reads as "no
// edge tile".
uint32_t RoundUpToPowerOfTwo(uint32_t n) {
  if (n <= 2) return n;
  for (uint32_t p = 4; p <= 512; p *= 2) {
    if (p >= n) return p;
  }
  return 1024;
}

// Splits an image into full tiles plus a narrower right column and a lower bottom row. For 300 by
// 200 with tiles of 128, the pitch is 912, there are 2 by 1 full tiles, the remainders 44 and 72
// get edge textures of 64 and 128, and tileCount is 3 * 2 = 6. On failure neither output is
// written.
bool ComputeMovieImageLayout(uint32_t width, uint32_t height, uint32_t tileSize, MovieImage* layout,
                             size_t* pixelBytes) {
  if (!layout || width == 0 || height == 0 || tileSize == 0 || width > kMaxImageSide || height > kMaxImageSide ||
      tileSize > kMaxImageSide)
    return false;
  MovieImage m = {};
  m.width = width;
  m.height = height;
  m.tileSize = tileSize;
  m.bytesPerPixel = 3;
  // Rounds the row up to a multiple of 16 bytes: 900 becomes 912.
  m.pitch = (width * 3 + 15) & ~15u;
  m.fullTilesX = width / tileSize;
  m.fullTilesY = height / tileSize;
  m.remainderX = width % tileSize;
  m.remainderY = height % tileSize;
  m.edgeTileWidth = RoundUpToPowerOfTwo(m.remainderX);
  m.edgeTileHeight = RoundUpToPowerOfTwo(m.remainderY);
  m.tileCount = ((width + tileSize - 1) / tileSize) * ((height + tileSize - 1) / tileSize);
  m.surfaceIndex = 9;
  m.glFormat = GL_RGB;
  *layout = m;
  // Each new tile texture is first filled from the start of this buffer at its full size, so the
  // buffer must cover an edge tile larger than the image. A width of 20 with large tiles has a
  // pitch of 64, but its 32-pixel edge tile reads 96 bytes a row.
  if (pixelBytes) {
    *pixelBytes = static_cast<size_t>(std::max(height, m.edgeTileHeight)) *
                  std::max(m.pitch, m.edgeTileWidth * m.bytesPerPixel);
  }
  return true;
}

MovieImage* CreateMovieImage(WindowGLContext*, uint32_t width, uint32_t height, uint32_t, uint32_t tileSize) {
  MovieImage layout;
  size_t pixelBytes = 0;
  if (!ComputeMovieImageLayout(width, height, tileSize, &layout, &pixelBytes)) return nullptr;
  // No tile uploads more than tileSize pixels either way, nor more than the image has.
  const size_t uploadBytes = size_t{std::min(width, tileSize)} * std::min(height, tileSize) * 4;
  size_t namesOffset = sizeof(MovieImage);
  size_t pixelsOffset = (namesOffset + layout.tileCount * sizeof(uint32_t) + 7) & ~size_t{7};
  size_t uploadOffset = (pixelsOffset + pixelBytes + 7) & ~size_t{7};
  void* block = std::malloc(uploadOffset + uploadBytes);
  if (!block) return nullptr;
  MovieImage* image = static_cast<MovieImage*>(block);
  *image = layout;
  image->tileNames = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(block) + namesOffset);
  image->pixels = static_cast<uint8_t*>(block) + pixelsOffset;
  image->uploadPixels = static_cast<uint8_t*>(block) + uploadOffset;
  std::memset(image->pixels, 0x33, pixelBytes);
  std::memset(image->uploadPixels, 0xFF, uploadBytes);  // the alpha bytes stay 255
  image->dirty = 0;

  std::memset(image->tileNames, 0, layout.tileCount * sizeof(uint32_t));
  glGenTextures(static_cast<GLsizei>(layout.tileCount), image->tileNames);
  if (image->tileNames[layout.tileCount - 1] == 0) {
    std::free(block);
    return nullptr;
  }
  const uint32_t t = image->tileSize;
  uint32_t next = 0;
  auto setup = [&](uint32_t w, uint32_t h) {
    SetupImageTile(image->tileNames[next++], image->pitch, image->bytesPerPixel, w, h, image->glFormat, image->pixels);
  };
  for (uint32_t row = 0; row < image->fullTilesY; ++row) {
    for (uint32_t column = 0; column < image->fullTilesX; ++column) setup(t, t);
    if (image->edgeTileWidth) setup(image->edgeTileWidth, t);
  }
  if (image->edgeTileHeight) {
    for (uint32_t column = 0; column < image->fullTilesX; ++column) setup(t, image->edgeTileHeight);
    if (image->edgeTileWidth) setup(image->edgeTileWidth, image->edgeTileHeight);
  }
  return image;
}

void FreeMovieImage(MovieImage* image) {
  if (!image) return;
  // The names lie inside the block, so the textures go before the memory.
  glDeleteTextures(static_cast<GLsizei>(image->tileCount), image->tileNames);
  std::free(image);
}

// Hands out the image's own pixels without copying. Call UnlockMovieImage after writing, or the
// next blit will not upload the change.
bool LockMovieImage(MovieImage* image, uint8_t** pixels, uint32_t* pitch, uint32_t* surfaceIndex) {
  if (!image) return false;
  if (pixels) *pixels = image->pixels;
  if (pitch) *pitch = image->pitch;
  if (surfaceIndex) *surfaceIndex = image->surfaceIndex;
  return true;
}

void UnlockMovieImage(MovieImage* image) {
  if (image) image->dirty = 1;
}

namespace {

// The movie's held picture into the image, which is dirty afterwards; false for no image.
bool CopyHeldFrame(BinkMovie* movie, MovieImage* image) {
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0, surfaceIndex = 0;
  if (!LockMovieImage(image, &pixels, &pitch, &surfaceIndex)) return false;
  uint32_t rows = std::min(movie->height, image->height);
  uint32_t surface = MovieSurfaceTypes[surfaceIndex < 10 ? surfaceIndex : 9];
  // The copy is cut to the image's rows and to the pixels its pitch holds.
  BinkCopyToBuffer(movie, pixels, static_cast<int32_t>(pitch), rows, 0, 0, surface);
  UnlockMovieImage(image);
  return true;
}

// The w x h pixels from pixels (rows pitch bytes apart, 3 bytes a pixel) as 4-byte pixels, rows
// back to back, into out (whose alpha bytes are 255 already).
void WidenRows(const uint8_t* pixels, uint32_t pitch, uint32_t w, uint32_t h, uint8_t* out) {
  for (uint32_t row = 0; row < h; ++row) {
    const uint8_t* in = pixels + static_cast<size_t>(row) * pitch;
    for (uint32_t x = 0; x < w; ++x, in += 3, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
    }
  }
}

}  // namespace

void DecodeMovieFrame(BinkMovie* movie, MovieImage* image) {
  if (!movie) return;
  BinkDoFrame(movie);
  CopyHeldFrame(movie, image);
}

bool DecodeNewMovieFrame(BinkMovie* movie, MovieImage* image) {
  if (!movie) return false;
  const uint32_t held = movie->lastFrameNumber;
  // Decoding the held frame again is only a look: the decoder keeps its picture.
  if (!BinkDoFrame(movie) || movie->lastFrameNumber == held) return false;
  return CopyHeldFrame(movie, image);
}

void BlitMovieImage(MovieImage* image, float x, float y, float xScale, float yScale, float alpha) {
  if (!image) return;
  glDisable(GL_BLEND);
  const uint32_t t = image->tileSize, bpp = image->bytesPerPixel;
  const bool dirty = image->dirty != 0;
  uint32_t tile = 0;
  const uint8_t* rowStart = image->pixels;
  // A tile goes up from the 4-byte copy of its window of the image, row for row.
  auto upload = [&](const uint8_t* from, uint32_t w, uint32_t h) {
    WidenRows(from, image->pitch, w, h, image->uploadPixels);
    UploadImageTile(image->uploadPixels, w, w, h, GL_RGBA);
  };
  // Full tiles are only bound and filled (the stage draws the song movie's tile itself); edge
  // tiles are drawn here.
  auto rowOfTiles = [&](uint32_t height, uint32_t edgeHeight) {
    float tileX = x;
    for (uint32_t column = 0; column < image->fullTilesX; ++column) {
      glBindTexture(GL_TEXTURE_2D, image->tileNames[tile++]);
      if (dirty) upload(rowStart + static_cast<size_t>(column) * t * bpp, t, height);
      tileX += t * xScale;
    }
    if (image->edgeTileWidth) {
      glBindTexture(GL_TEXTURE_2D, image->tileNames[tile++]);
      if (dirty) upload(rowStart + static_cast<size_t>(image->fullTilesX) * t * bpp, image->remainderX, height);
      DrawImageTileQuad(tileX, y, xScale, yScale, image->edgeTileWidth, edgeHeight, alpha);
    }
  };
  for (uint32_t row = 0; row < image->fullTilesY; ++row) {
    rowOfTiles(t, t);
    y += t * yScale;
    rowStart += static_cast<size_t>(t) * image->pitch;
  }
  if (image->edgeTileHeight) rowOfTiles(image->remainderY, image->edgeTileHeight);
  image->dirty = 0;
}

void InitMovieSurfaceTypes() {
  static const uint32_t kTypes[10] = {3, 5, 9, 10, 8, 7, 4, 6, 1, 2};
  std::memcpy(MovieSurfaceTypes, kTypes, sizeof kTypes);
}

WindowGLContext* GetWindowGLContext() {
  // One record serves every dance: the window and its context never change while the game runs.
  static WindowGLContext context;
  // Callers share one static record, so the pointer must not be freed. Its colour depth is raised
  // to at least 16.
  if (!plat::HasGameWindow()) return nullptr;
  context.hasWindow = true;
  context.colourBits = std::max(plat::DesktopBitsPerPixel(), 16);
  return &context;
}

void SetupImageTile(uint32_t texture, uint32_t pitch, uint32_t bytesPerPixel, uint32_t w, uint32_t h, uint32_t format,
                    const uint8_t* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  GLint alignment = bytesPerPixel ? static_cast<GLint>(pitch % bytesPerPixel + 1) : 1;
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment == 3 ? 1 : alignment);  // 3 is no alignment GL takes
  // Four bytes a texel, alpha 1 as an RGB texture has it: the frames then go up as they are
  // instead of being converted texel by texel.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(w), static_cast<GLsizei>(h), 0, format,
               GL_UNSIGNED_BYTE, pixels);
}

uint32_t MovieImageUploadCount() { return uploads; }

void UploadImageTile(const uint8_t* pixels, uint32_t rowLength, uint32_t w, uint32_t h, uint32_t format) {
  ++uploads;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The tile is a window of the image's rows; for the song movie's single tile the rows are
  // back to back anyway.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(rowLength));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(w), static_cast<GLsizei>(h), format, GL_UNSIGNED_BYTE,
                  pixels);
  // Row length is global GL state: left set, it would make later uploads such as
  // CreateSceneTexture's step through their rows wrongly.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Draws with whatever texture is bound, so the tile must be bound first. At x 10, a width of 64
// and a scale of 0.5 put the right side at 42.
void DrawImageTileQuad(float x, float y, float xScale, float yScale, uint32_t w, uint32_t h, float alpha) {
  float x1 = x + w * xScale, y1 = y + h * yScale;
  glColor4f(1, 1, 1, alpha);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(x, y, 0);
  glTexCoord2f(1, 0);
  glVertex3f(x1, y, 0);
  glTexCoord2f(1, 1);
  glVertex3f(x1, y1, 0);
  glTexCoord2f(0, 1);
  glVertex3f(x, y1, 0);
  glEnd();
}

// Can be called with nothing open, as OpenSongMovie does before each start. StageMovieContext is
// left alone because it points to a static record.
void ReleaseSongMovie() {
  if (StageMovie) {
    BinkClose(StageMovie);
    StageMovie = nullptr;
  }
  if (StageMovieImage) {
    FreeMovieImage(StageMovieImage);
    StageMovieImage = nullptr;
  }
}
