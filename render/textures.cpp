#include "render/textures.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/debug.h"
#include "render/formats/bmp.h"
#include "render/formats/gym.h"
#include "render/formats/jpeg.h"
#include "render/formats/tga.h"
#include "shell/error_box.h"

std::vector<TEXTURE*> TextureList;
uint32_t FaceBlinkTextures[8];
uint32_t FaceTexture;
uint32_t SkinTextures[9];

namespace {

// The performer's face pictures, in the order the face animation indexes them.
const char* const FaceBitmapNames[8] = {
    "data/zelvblink0.bmp", "data/zelvblink1.bmp", "data/zelvblink1b.bmp", "data/zelvblink2.bmp",
    "data/zelvblink2b.bmp", "data/zelvblink3.bmp", "data/zelvblink4.bmp", "data/zelvblink5.bmp",
};
// Dancer skins by skin index; slot 7 is never written and slot 8 takes every other bitmap.
const char* const SkinBitmapNames[7] = {
    "data/asian-boy.bmp", "data/black-girl-1.bmp", "data/white-dude.bmp", "data/asiangirlpants.bmp",
    "data/latino5.bmp",   "data/latina-girl1.bmp", "data/white-girl1.bmp",
};

// The lane button textures stay for the whole dance, whoever gives them back.
const char ButtonTexturePrefix[] = "data\\button";

// The JPEG reader hands rows top row first; every other picture, and OpenGL's texture
// coordinates, start at the bottom, so the rows are turned over once here.
void FlipRows(uint8_t* data, uint32_t width, uint32_t height, size_t pixelBytes) {
  size_t stride = width * pixelBytes;
  std::vector<uint8_t> row(stride);
  for (uint32_t top = 0, bottom = height ? height - 1 : 0; top < bottom; ++top, --bottom) {
    uint8_t* a = data + top * stride;
    uint8_t* b = data + bottom * stride;
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}

TEXTURE* FindByName(const char* name) {
  if (!name) return nullptr;
  for (TEXTURE* texture : TextureList)
    if (texture->name == name) return texture;
  return nullptr;
}

TEXTURE* AppendRecord(int loaderType, const char* name) {
  TEXTURE* texture = new TEXTURE();
  texture->loaderType = static_cast<uint32_t>(loaderType);
  texture->name = name ? name : "";
  texture->refCount = 1;
  TextureList.push_back(texture);
  return texture;
}

// A texture already loaded under this name gains one more user and is handed back; a fresh
// load never shares.
TEXTURE* ShareLoaded(const char* name, bool fresh) {
  if (fresh) return nullptr;
  TEXTURE* shared = FindByName(name);
  if (shared) ++shared->refCount;
  return shared;
}

}  // namespace

void TEXTURE::FreePixels() {
  delete[] pixels;
  pixels = nullptr;
}

uint32_t TEXTURE::LoadTexture(int type, const char* path, bool mipmaps) {
  GLenum format = GL_RGB;
  ImageRecord* image = nullptr;
  switch (type) {
    case LoaderTga: image = LoadTGA(path, &format); break;
    case LoaderBmp: image = LoadBMPImage(path, &format); break;
    case LoaderJpeg: image = LoadJPEG(path, &format); break;
    case LoaderGym: image = LoadGymImage(path, &format); break;
    default: break;
  }
  if (!image || !image->data) {
    FreeImageRecord(image);
    ShowErrorBox(0, "TEXTURE::LoadTexture", path ? path : "", true);
    return 0;
  }
  if (type == LoaderJpeg) FlipRows(image->data, image->width, image->height, 3);

  GLuint texture = 0;
  glGenTextures(1, &texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, texture);
  GLint w = static_cast<GLint>(image->width), h = static_cast<GLint>(image->height);
  if (mipmaps) {
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, w, h, format, GL_UNSIGNED_BYTE, image->data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, w, h, 0, format, GL_UNSIGNED_BYTE, image->data);
  }
  FreePixels();
  width = image->width;
  height = image->height;
  pixels = image->data;
  glName = texture;
  delete image;  // the pixels now belong to the record
  return glName;
}

uint32_t TEXTURE::LoadNamedTexture(int, const char* path, bool) {
  // A bitmap that does not load leaves no texture behind; keeping its deleted GL name could
  // later delete a live texture that OpenGL handed the same name again.
  if (LoadBMPTexture(path, &glName, GL_RGB) != BmpOk) glName = 0;
  const char* p = path ? path : "";
  for (int i = 0; i < 8; ++i) {
    if (std::strcmp(p, FaceBitmapNames[i]) == 0) {
      FaceBlinkTextures[i] = glName;
      if (i == 0) FaceTexture = glName;
      break;
    }
  }
  int skin = 8;
  for (int i = 0; i < 7; ++i)
    if (std::strcmp(p, SkinBitmapNames[i]) == 0) skin = i;
  SkinTextures[skin] = glName;
  return glName;
}

uint32_t AcquireTexture(int loaderType, const char* name, bool fresh) {
  if (TEXTURE* shared = ShareLoaded(name, fresh)) return shared->glName;
  TEXTURE* texture = AppendRecord(loaderType, name);
  texture->LoadTexture(loaderType, name, fresh);
  return texture->glName;
}

uint32_t AcquireNamedTexture(int loaderType, const char* name, bool fresh) {
  if (TEXTURE* shared = ShareLoaded(name, fresh)) return shared->glName;
  TEXTURE* texture = AppendRecord(loaderType, name);
  texture->LoadNamedTexture(loaderType, name, fresh);
  texture->FreePixels();
  return texture->glName;
}

int32_t FindTextureByName(int, const char* name) {
  TEXTURE* texture = FindByName(name);
  if (!texture) return -1;
  ++texture->refCount;
  return static_cast<int32_t>(texture->glName);
}

void GetTextureSize(uint32_t glName, uint32_t* width, uint32_t* height) {
  uint32_t w = 0, h = 0;
  for (TEXTURE* texture : TextureList) {
    if (texture->glName == glName) {
      w = texture->width;
      h = texture->height;
      break;
    }
  }
  if (width) *width = w;
  if (height) *height = h;
}

void ReleaseTexture(int glName) {
  auto it = std::find_if(TextureList.begin(), TextureList.end(),
                         [glName](const TEXTURE* t) { return static_cast<int>(t->glName) == glName; });
  if (it == TextureList.end()) {
    plat::DebugOutputf("ReleaseTexture -- could not find ID #%i\n", glName);
    return;
  }
  TEXTURE* texture = *it;
  if (texture->name.compare(0, sizeof ButtonTexturePrefix - 1, ButtonTexturePrefix) == 0) return;
  if (--texture->refCount > 0) return;
  GLuint name = texture->glName;
  glDeleteTextures(1, &name);
  delete texture;
  TextureList.erase(it);
}

void ReleaseAllTextures() {
  for (TEXTURE* texture : TextureList) {
    GLuint name = texture->glName;
    if (name) glDeleteTextures(1, &name);
    delete texture;
  }
  TextureList.clear();
  // The slots named textures that are gone now; a draw before the next load binds no texture
  // rather than a deleted name OpenGL may already have given to another picture.
  std::fill(std::begin(FaceBlinkTextures), std::end(FaceBlinkTextures), 0u);
  FaceTexture = 0;
  std::fill(std::begin(SkinTextures), std::end(SkinTextures), 0u);
}
