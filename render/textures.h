// The texture manager: every texture a screen uses, made from a picture file and shared by file
// name with a reference count. The whole list is emptied at each game-state change and at exit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/formats/image.h"

// One texture of the list, one per distinct file name; made with new and owned by the list.
class TEXTURE {
 public:
  TEXTURE() = default;
  TEXTURE(const TEXTURE&) = delete;
  TEXTURE& operator=(const TEXTURE&) = delete;
  ~TEXTURE() { FreePixels(); }

  // Reads path with the reader of loaderType and uploads it; a picture that cannot be read ends
  // the program with the "TEXTURE::LoadTexture" box.
  uint32_t LoadTexture(int loaderType, const char* path, bool mipmaps);
  // The dancers' skin and face bitmaps: the program's own BMP reader, mipmapped RGB, whatever
  // loaderType and fresh say; fills the named slots below.
  uint32_t LoadNamedTexture(int loaderType, const char* path, bool fresh);
  void FreePixels();

  uint8_t* pixels = nullptr;  // the decoded picture, kept for the record's life (null when named)
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t glName = 0;
  uint32_t loaderType = LoaderTga;
  std::string name;           // the sharing key, a copy of the caller's string (case-sensitive)
  int32_t refCount = 0;
};

// In creation order; searches walk it from the front.
extern std::vector<TEXTURE*> TextureList;

// Named slots, written only by TEXTURE::LoadNamedTexture (FaceTexture also by the face animation).
extern uint32_t FaceBlinkTextures[8];
extern uint32_t FaceTexture;
extern uint32_t SkinTextures[9];

// Shares the texture of that name (refCount + 1, loader type not compared) unless fresh; else makes
// it. Returns its GL name.
uint32_t AcquireTexture(int loaderType, const char* name, bool fresh);
// The same sharing, filled by TEXTURE::LoadNamedTexture; the record keeps no pixels.
uint32_t AcquireNamedTexture(int loaderType, const char* name, bool fresh);
// GL name of the first record of that name with its refCount raised; -1 when there is none.
int32_t FindTextureByName(int loaderType, const char* name);
// Size of the record with that GL name; (0, 0) when none has it.
void GetTextureSize(uint32_t glName, uint32_t* width, uint32_t* height);
// Gives one reference back; the lane buttons ("data\button...") are never released.
void ReleaseTexture(int glName);
// Deletes every GL texture and record; the list ends empty.
void ReleaseAllTextures();
