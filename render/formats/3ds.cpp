#include "render/formats/3ds.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "audio/stage_movie.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "render/mesh.h"

namespace {

constexpr uint16_t ChunkPrimary = 0x4D4D;
constexpr uint16_t ChunkVersion = 0x0002;
constexpr uint16_t ChunkEditor = 0x3D3D;
constexpr uint16_t ChunkMeshVersion = 0x3D3E;
constexpr uint16_t ChunkObject = 0x4000;
constexpr uint16_t ChunkTriMesh = 0x4100;
constexpr uint16_t ChunkVertices = 0x4110;
constexpr uint16_t ChunkFaces = 0x4120;
constexpr uint16_t ChunkFaceMaterial = 0x4130;
constexpr uint16_t ChunkTexCoords = 0x4140;
constexpr uint16_t ChunkMaterial = 0xAFFF;
constexpr uint16_t ChunkMaterialName = 0xA000;
constexpr uint16_t ChunkDiffuse = 0xA020;
constexpr uint16_t ChunkTextureMap = 0xA200;
constexpr uint16_t ChunkMapFile = 0xA300;

constexpr uint32_t ChunkHeaderSize = 6;
constexpr int MaxChunkDepth = 64;

void ShowBox(const char* caption, const char* format, const char* name) {
  char text[1024];
  std::snprintf(text, sizeof text, format, name ? name : "");
  plat::ShowMessageBox(caption, text, plat::BoxIcon::None);
}

// Copies a name into a fixed field, cut so it always ends with a NUL.
void CopyField(char* field, const std::string& text) {
  size_t n = text.size() < MeshNameSize - 1 ? text.size() : MeshNameSize - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

uint32_t Rest(const Chunk3ds* chunk) { return chunk->length - chunk->bytesRead; }

}  // namespace

std::string StripDirectory(const std::string& path) {
  size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

SceneLoader3ds::SceneLoader3ds() : current_(new Chunk3ds), temp_(new Chunk3ds) {}

SceneLoader3ds::~SceneLoader3ds() { CleanUp(); }

void SceneLoader3ds::CleanUp() {
  delete current_;
  delete temp_;
  current_ = nullptr;
  temp_ = nullptr;
  cursor_ = ByteCursor();
}

void SceneLoader3ds::Import(Model3ds* model, const char* name) {
  ReleaseMaterialTextures();
  std::vector<uint8_t> bytes;
  // The whole file is read at once and closed before the walk, so no path leaves it open.
  if (!name || !plat::ReadWholeFile(name, &bytes)) {
    ShowBox("Error", "Unable to find the file: %s!", name);
    return;
  }
  bool read = ImportBytes(model, bytes.data(), bytes.size(), name);
  CleanUp();
  if (read) MakeMaterialTextures(model);
}

bool SceneLoader3ds::ImportBytes(Model3ds* model, const uint8_t* data, size_t size, const char* name) {
  if (!current_) current_ = new Chunk3ds;
  if (!temp_) temp_ = new Chunk3ds;
  cursor_ = ByteCursor(data, size);
  stopped_ = false;
  depth_ = 0;

  Chunk3ds primary;
  primary.id = cursor_.U16();
  primary.length = cursor_.U32();
  primary.bytesRead = ChunkHeaderSize;
  if (!cursor_.Ok() || primary.id != ChunkPrimary) {
    ShowBox("Error", "Unable to load PRIMARY chuck from file: %s!", name);
    return false;
  }
  // A primary chunk that claims more than the file holds is walked to the end of the file.
  if (primary.length > size) primary.length = static_cast<uint32_t>(size);
  if (primary.length < ChunkHeaderSize) primary.length = ChunkHeaderSize;

  ProcessNextChunk(model, &primary);
  FinishMeshes(model);
  ComputeNormals(model);
  return true;
}

// A child's header must be whole, at least 6 bytes long and lie within what is left of its
// parent; anything else ends the walk at every level, as the end of the file does.
bool SceneLoader3ds::ReadChunkHeader(Chunk3ds* chunk, const Chunk3ds* parent) {
  chunk->id = 0;
  chunk->length = 0;
  chunk->bytesRead = 0;
  if (stopped_ || !cursor_.Has(ChunkHeaderSize) || Rest(parent) < ChunkHeaderSize) {
    stopped_ = true;
    return false;
  }
  chunk->id = cursor_.U16();
  chunk->length = cursor_.U32();
  chunk->bytesRead = ChunkHeaderSize;
  if (chunk->length < ChunkHeaderSize || chunk->length > Rest(parent) ||
      chunk->length - ChunkHeaderSize > cursor_.Remaining()) {
    stopped_ = true;
    return false;
  }
  return true;
}

// The id of the chunk that starts at the cursor, without consuming it; 0 when there is none.
uint16_t SceneLoader3ds::PeekChunkId() const {
  if (!cursor_.Has(2)) return 0;
  const uint8_t* p = cursor_.Data() + cursor_.Offset();
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Reads a list's u16 entry count and checks that count entries of entrySize bytes fit in what
// is left of chunk; anything else stops the walk.
bool SceneLoader3ds::ReadEntryCount(Chunk3ds* chunk, uint32_t entrySize, uint32_t* count) {
  if (Rest(chunk) < 2) {
    stopped_ = true;
    return false;
  }
  *count = cursor_.U16();
  chunk->bytesRead += 2;
  if (static_cast<uint64_t>(*count) * entrySize > Rest(chunk)) {
    stopped_ = true;
    return false;
  }
  return true;
}

// Takes what is left of chunk as one block (its size in *size); a short file stops the walk.
const uint8_t* SceneLoader3ds::TakeRest(Chunk3ds* chunk, uint32_t* size) {
  *size = Rest(chunk);
  const uint8_t* p = cursor_.Take(*size);
  if (!p) {
    stopped_ = true;
    return nullptr;
  }
  chunk->bytesRead += *size;
  return p;
}

void SceneLoader3ds::SkipRest(Chunk3ds* chunk) {
  uint32_t rest = Rest(chunk);
  if (!cursor_.Skip(rest)) {
    stopped_ = true;
    return;
  }
  chunk->bytesRead += rest;
}

uint32_t SceneLoader3ds::ReadString(std::string* out, uint32_t available) {
  if (!cursor_.CString(out, available)) {
    stopped_ = true;
    return 0;
  }
  return static_cast<uint32_t>(out->size() + 1);
}

// Hands each child of parent to handle, adding what it consumed to parent, until parent is used
// up or the walk stops. Every level of the scene is walked this way.
template <typename Handle>
void SceneLoader3ds::WalkChildren(Chunk3ds* parent, Handle handle) {
  // Scenes nest a handful of levels; a chunk buried deeper is passed over whole, so a file of
  // nested headers cannot run the walk off the end of the stack.
  if (depth_ >= MaxChunkDepth) {
    SkipRest(parent);
    return;
  }
  ++depth_;
  Chunk3ds chunk;
  while (!stopped_ && parent->bytesRead < parent->length) {
    if (!ReadChunkHeader(&chunk, parent)) break;
    handle(chunk);
    if (stopped_) break;
    parent->bytesRead += chunk.bytesRead;
  }
  --depth_;
}

void SceneLoader3ds::ProcessNextChunk(Model3ds* model, Chunk3ds* parent) {
  WalkChildren(parent, [&](Chunk3ds& chunk) {
    switch (chunk.id) {
      case ChunkVersion: {
        uint32_t rest = Rest(&chunk);
        uint8_t bytes[4] = {0, 0, 0, 0};
        uint32_t keep = rest < 4 ? rest : 4;
        cursor_.ReadBytes(bytes, keep);
        chunk.bytesRead += keep;
        SkipRest(&chunk);
        uint32_t version = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
        if ((version & 0xFFFF) >= 4) {
          plat::ShowMessageBox("Warning", "This 3DS file is over version 3 so it may load incorrectly",
                               plat::BoxIcon::None);
        }
        break;
      }
      case ChunkEditor: {
        // Our stages open the editor block with its mesh version chunk, which is dropped whole.
        // Files from other tools may start straight with a material or an object: that child
        // is walked like the rest. (An editor block too short for a child ends the walk.)
        if (Rest(&chunk) < ChunkHeaderSize || PeekChunkId() == ChunkMeshVersion) {
          Chunk3ds version;
          if (!ReadChunkHeader(&version, &chunk)) break;
          SkipRest(&version);
          chunk.bytesRead += version.bytesRead;
        }
        ProcessNextChunk(model, &chunk);
        break;
      }
      case ChunkObject: {
        model->objectCount++;
        model->objects.emplace_back();
        std::string name;
        chunk.bytesRead += ReadString(&name, Rest(&chunk));
        CopyField(model->objects.back().name, name);
        if (!stopped_) ProcessObjectChunk(model, &model->objects.back(), &chunk);
        break;
      }
      case ChunkMaterial:
        model->materialCount++;
        model->materials.emplace_back();
        ProcessMaterialChunk(model, &chunk);
        break;
      default:
        SkipRest(&chunk);
        break;
    }
  });
}

void SceneLoader3ds::ProcessObjectChunk(Model3ds* model, MeshObject* mesh, Chunk3ds* parent) {
  WalkChildren(parent, [&](Chunk3ds& chunk) {
    switch (chunk.id) {
      case ChunkTriMesh:
        ProcessObjectChunk(model, mesh, &chunk);
        break;
      case ChunkVertices:
        ReadVertices(mesh, &chunk);
        break;
      case ChunkFaces:
        // Only the count and the entries are consumed: the material groups inside the face
        // list are then met by this walker as if they were siblings.
        ReadFaces(mesh, &chunk);
        break;
      case ChunkFaceMaterial:
        ReadObjectMaterial(model, mesh, &chunk);
        break;
      case ChunkTexCoords:
        ReadUvCoordinates(mesh, &chunk);
        break;
      default:
        SkipRest(&chunk);
        break;
    }
  });
}

void SceneLoader3ds::ProcessMaterialChunk(Model3ds* model, Chunk3ds* parent) {
  WalkChildren(parent, [&](Chunk3ds& chunk) {
    Material3ds& material = model->materials.back();
    switch (chunk.id) {
      case ChunkMaterialName:
      case ChunkMapFile: {
        uint32_t rest = 0;
        const uint8_t* p = TakeRest(&chunk, &rest);
        if (!p) break;
        size_t n = 0;
        while (n < rest && p[n]) ++n;
        std::string text(reinterpret_cast<const char*>(p), n);
        if (chunk.id == ChunkMaterialName) {
          CopyField(material.name, text);
        } else {
          // A texture name becomes a path under the data folder: any folder part is dropped.
          CopyField(material.mapFile, StripDirectory(text));
        }
        break;
      }
      case ChunkDiffuse:
        ReadColorChunk(material.color, &chunk);
        break;
      case ChunkTextureMap:
        ProcessMaterialChunk(model, &chunk);
        break;
      default:
        SkipRest(&chunk);
        break;
    }
  });
}

void SceneLoader3ds::ReadColorChunk(uint8_t color[3], Chunk3ds* chunk) {
  Chunk3ds* sub = temp_;
  if (!ReadChunkHeader(sub, chunk)) return;
  uint32_t rest = 0;
  const uint8_t* p = TakeRest(sub, &rest);
  if (!p) return;
  for (uint32_t i = 0; i < 3; ++i) color[i] = i < rest ? p[i] : 0;
  chunk->bytesRead += sub->bytesRead;
}

void SceneLoader3ds::ReadVertices(MeshObject* mesh, Chunk3ds* chunk) {
  uint32_t count = 0;
  if (!ReadEntryCount(chunk, 12, &count)) return;
  mesh->vertexCount = static_cast<int32_t>(count);
  mesh->vertices.assign(static_cast<size_t>(count) * 3, 0.0f);
  for (uint32_t i = 0; i < count; ++i) {
    float x = cursor_.F32();
    float y = cursor_.F32();
    float z = cursor_.F32();
    // The file's z axis is up; the game's y axis is.
    mesh->vertices[i * 3 + 0] = x;
    mesh->vertices[i * 3 + 1] = z;
    mesh->vertices[i * 3 + 2] = -y;
  }
  chunk->bytesRead += count * 12;
  SkipRest(chunk);
}

void SceneLoader3ds::ReadFaces(MeshObject* mesh, Chunk3ds* chunk) {
  uint32_t count = 0;
  if (!ReadEntryCount(chunk, 8, &count)) return;
  mesh->faceCount = static_cast<int32_t>(count);
  mesh->faces.assign(count, MeshFace());
  for (uint32_t i = 0; i < count; ++i) {
    for (int k = 0; k < 3; ++k) mesh->faces[i].vertexIndex[k] = cursor_.U16();
    cursor_.U16();  // flags
  }
  chunk->bytesRead += count * 8;
}

void SceneLoader3ds::ReadUvCoordinates(MeshObject* mesh, Chunk3ds* chunk) {
  uint32_t count = 0;
  if (!ReadEntryCount(chunk, 8, &count)) return;
  mesh->texCoordCount = static_cast<int32_t>(count);
  mesh->texCoords.assign(static_cast<size_t>(count) * 2, 0.0f);
  for (uint32_t i = 0; i < count * 2; ++i) mesh->texCoords[i] = cursor_.F32();
  chunk->bytesRead += count * 8;
  SkipRest(chunk);
}

void SceneLoader3ds::ReadObjectMaterial(Model3ds* model, MeshObject* mesh, Chunk3ds* chunk) {
  std::string name;
  chunk->bytesRead += ReadString(&name, Rest(chunk));
  if (stopped_) return;
  std::string field(name.substr(0, MeshNameSize - 1));
  for (size_t i = 0; i < model->materials.size(); ++i) {
    if (field == model->materials[i].name) {
      mesh->materialIndex = static_cast<int32_t>(i);
      mesh->hasTexture = model->materials[i].mapFile[0] ? 1 : 0;
      break;
    }
  }
  SkipRest(chunk);
}

// Makes every mesh safe to draw: faces that name a vertex the mesh does not have are dropped,
// and a mesh with fewer texture coordinates than vertices gets zeroed ones for the rest.
void SceneLoader3ds::FinishMeshes(Model3ds* model) {
  for (MeshObject& mesh : model->objects) {
    std::vector<MeshFace> kept;
    kept.reserve(mesh.faces.size());
    for (const MeshFace& face : mesh.faces) {
      bool inside = true;
      for (int k = 0; k < 3; ++k) inside = inside && face.vertexIndex[k] >= 0 && face.vertexIndex[k] < mesh.vertexCount;
      if (inside) kept.push_back(face);
    }
    mesh.faces.swap(kept);
    mesh.faceCount = static_cast<int32_t>(mesh.faces.size());
    if (mesh.texCoords.size() < static_cast<size_t>(mesh.vertexCount) * 2) {
      mesh.texCoords.resize(static_cast<size_t>(mesh.vertexCount) * 2, 0.0f);
    }
  }
}

void SceneLoader3ds::ComputeNormals(Model3ds* model) {
  for (MeshObject& mesh : model->objects) {
    size_t vertexCount = static_cast<size_t>(mesh.vertexCount);
    std::vector<float> sum(vertexCount * 3, 0.0f);
    std::vector<int> shared(vertexCount, 0);
    const float* v = mesh.vertices.data();
    for (const MeshFace& face : mesh.faces) {
      const float* p0 = v + face.vertexIndex[0] * 3;
      const float* p1 = v + face.vertexIndex[1] * 3;
      const float* p2 = v + face.vertexIndex[2] * 3;
      float a[3] = {p0[0] - p2[0], p0[1] - p2[1], p0[2] - p2[2]};
      float b[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
      float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
      for (int k = 0; k < 3; ++k) {
        int j = face.vertexIndex[k];
        sum[j * 3 + 0] += n[0];
        sum[j * 3 + 1] += n[1];
        sum[j * 3 + 2] += n[2];
        shared[j]++;
      }
    }
    mesh.normals.assign(vertexCount * 3, 0.0f);
    for (size_t j = 0; j < vertexCount; ++j) {
      if (shared[j] == 0) continue;  // a vertex of no face keeps a zero normal
      float c = -static_cast<float>(shared[j]);
      float n[3] = {sum[j * 3] / c, sum[j * 3 + 1] / c, sum[j * 3 + 2] / c};
      float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      if (!(length > 0.0f) || !std::isfinite(length)) continue;  // degenerate faces only
      for (int k = 0; k < 3; ++k) mesh.normals[j * 3 + k] = n[k] / length;
    }
  }
}
