// The 3DS stage reader: chunks of (u16 id, u32 length including the 6 header bytes), walked at
// scene, object and material level into a stage's meshes and materials.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/formats/byte_cursor.h"

struct Model3ds;
struct MeshObject;

// A chunk being walked: bytesRead counts what has been consumed of it, its header included.
struct Chunk3ds {
  uint16_t id = 0;
  uint32_t length = 0;
  uint32_t bytesRead = 0;
};

class SceneLoader3ds {
 public:
  SceneLoader3ds();
  ~SceneLoader3ds();

  // Reads the file (relative to the working directory) into model, then makes every material's
  // texture. Failures are reported by "Error"/"Warning" message boxes only; the model keeps what
  // was read. Texture names lose any directory part on the way.
  void Import(Model3ds* model, const char* name);
  // The same walk over bytes in memory, without making textures; returns false when the data
  // is not a 3DS scene (the "PRIMARY" box was shown). name is only used in messages.
  bool ImportBytes(Model3ds* model, const uint8_t* data, size_t size, const char* name);
  void CleanUp();

 private:
  void ProcessNextChunk(Model3ds* model, Chunk3ds* parent);
  void ProcessObjectChunk(Model3ds* model, MeshObject* mesh, Chunk3ds* parent);
  void ProcessMaterialChunk(Model3ds* model, Chunk3ds* parent);
  template <typename Handle>
  void WalkChildren(Chunk3ds* parent, Handle handle);
  bool ReadChunkHeader(Chunk3ds* chunk, const Chunk3ds* parent);
  uint16_t PeekChunkId() const;
  bool ReadEntryCount(Chunk3ds* chunk, uint32_t entrySize, uint32_t* count);
  const uint8_t* TakeRest(Chunk3ds* chunk, uint32_t* size);
  uint32_t ReadString(std::string* out, uint32_t available);
  void ReadColorChunk(uint8_t color[3], Chunk3ds* chunk);
  void ReadVertices(MeshObject* mesh, Chunk3ds* chunk);
  void ReadFaces(MeshObject* mesh, Chunk3ds* chunk);
  void ReadUvCoordinates(MeshObject* mesh, Chunk3ds* chunk);
  void ReadObjectMaterial(Model3ds* model, MeshObject* mesh, Chunk3ds* chunk);
  void SkipRest(Chunk3ds* chunk);
  void FinishMeshes(Model3ds* model);
  void ComputeNormals(Model3ds* model);

  ByteCursor cursor_;
  Chunk3ds* current_ = nullptr;
  Chunk3ds* temp_ = nullptr;
  bool stopped_ = false;  // a broken or short chunk ends every level of the walk
  int depth_ = 0;         // walkers currently nested
};

// Makes the texture of every material that names one (render/stage.cpp).
void MakeMaterialTextures(Model3ds* model);

// The file name part of a path as stored in a material ("maps\\SCREEN1.TGA" -> "SCREEN1.TGA").
std::string StripDirectory(const std::string& path);
