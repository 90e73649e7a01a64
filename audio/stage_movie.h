// The song movie on the stage's big screen, and the material texture loader of the 3DS stages
// that opens it for the screen material ("SCREEN1.TGA") and makes every other material's texture.
#pragma once
#include <cstddef>
#include <cstdint>

#include "audio/video_library.h"

// GL texture names of the current stage's materials, by material index.
constexpr int MaxMaterialTextures = 256;
extern uint32_t MaterialTextures[MaxMaterialTextures];
// Deletes every material texture of the stage imported last and empties the table; each stage
// import starts with it, so no stage leaks its textures or lends them to the next one.
void ReleaseMaterialTextures();

// A tiled RGB picture whose tiles are GL textures. One allocation holds the record, the tile
// names and then the pixel buffer (8-byte aligned).
struct MovieImage {
  uint32_t tileCount;
  uint32_t pitch;  // width * 3 rounded up to a multiple of 16
  uint32_t width;
  uint32_t height;
  uint32_t bytesPerPixel;  // 3
  uint32_t fullTilesX;
  uint32_t fullTilesY;
  uint32_t edgeTileWidth;   // RoundUpToPowerOfTwo(width % tileSize)
  uint32_t edgeTileHeight;  // RoundUpToPowerOfTwo(height % tileSize)
  uint32_t remainderX;
  uint32_t remainderY;
  uint32_t tileSize;
  uint32_t surfaceIndex;  // into MovieSurfaceTypes: 9, RGB bytes
  uint32_t glFormat;      // GL_RGB
  uint32_t* tileNames;    // tileCount GL texture names in tile order
  uint8_t* pixels;        // max(height, edgeTileHeight) rows of max(pitch, edgeTileWidth * 3) bytes
  uint32_t dirty;         // 1 when the pixels changed since the last upload
  // One tile's pixels at 4 bytes each (red, green, blue, 255), rows back to back: what a tile is
  // uploaded from, since GL takes 4-byte pixels into the tile's 4-byte texels without converting.
  uint8_t* uploadPixels;
};

// The game window and its rendering context, as the song movie found them.
struct WindowGLContext {
  bool hasWindow;
  int32_t colourBits;  // the display's bits per pixel, at least 16
};

extern BinkMovie* StageMovie;                // null when none
extern MovieImage* StageMovieImage;          // null when none; tileNames[0] is the movie texture
extern WindowGLContext* StageMovieContext;   // set when the song movie opened
extern uint32_t MovieSurfaceTypes[10];

// The material texture loader: called by the stage import for every material with a texture
// name; a substituted name is written back into name (a buffer of at least 19 characters).
void CreateSceneTexture(uint32_t* textureTable, char* name, int index);

MovieImage* CreateMovieImage(WindowGLContext* context, uint32_t width, uint32_t height, uint32_t reserved,
                             uint32_t tileSize);
void FreeMovieImage(MovieImage* image);
bool LockMovieImage(MovieImage* image, uint8_t** pixels, uint32_t* pitch, uint32_t* surfaceIndex);
void UnlockMovieImage(MovieImage* image);
void DecodeMovieFrame(BinkMovie* movie, MovieImage* image);
// DecodeMovieFrame for an image that holds the movie's last decoded picture already: the picture
// is copied only when the decode brings another frame (a new one, or the first after the movie
// was started again), so a frame shown for several game frames is copied and uploaded once.
// True when it copied.
bool DecodeNewMovieFrame(BinkMovie* movie, MovieImage* image);
void BlitMovieImage(MovieImage* image, float x, float y, float xScale, float yScale, float alpha);
void InitMovieSurfaceTypes();
WindowGLContext* GetWindowGLContext();
// Closes the song movie and frees its image, when there are any (the context stays).
void ReleaseSongMovie();

uint32_t RoundUpToPowerOfTwo(uint32_t n);
void SetupImageTile(uint32_t texture, uint32_t pitch, uint32_t bytesPerPixel, uint32_t w, uint32_t h, uint32_t format,
                    const uint8_t* pixels);
void UploadImageTile(const uint8_t* pixels, uint32_t rowLength, uint32_t w, uint32_t h, uint32_t format);
void DrawImageTileQuad(float x, float y, float xScale, float yScale, uint32_t w, uint32_t h, float alpha);

// Test seam: tile uploads (UploadImageTile calls) since the program started.
uint32_t MovieImageUploadCount();

// The parts of the loader that decide without OpenGL, for tests.
// The venue's song movie under the media root ("data\\movies//velvix.bik"); null for free play
// and any other mode.
const char* SongMovieForMode(int mode);
// Whether the material takes the song movie on this machine in this mode.
bool SceneTextureIsSongMovie(const char* name, int mode, uint32_t tier);
// The name a material's texture is read under; name itself when nothing replaces it.
const char* SceneTextureName(const char* name, int mode);
// The record fields CreateMovieImage computes (the pointers and dirty left 0), and the pixel
// buffer's size; false for a size the image cannot have (0, or a side above 4096).
bool ComputeMovieImageLayout(uint32_t width, uint32_t height, uint32_t tileSize, MovieImage* layout,
                             size_t* pixelBytes);
