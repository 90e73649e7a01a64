/*
 * Reads MD3 images into a Md3ModelData by two routes. Import and ImportBytes take a single file,
 * where ReadData finds each block through the offsets in the mesh header. ReadMeshes takes one
 * image from a cursor the caller keeps, reading straight through without offsets. Both routes load
 * one mesh at a time into triangles_, texCoords_ and vertices_, and ConvertMesh turns that scratch
 * into a MeshObject. Append runs only after the last mesh has been read, so a refused image adds
 * nothing to the model.
 */
#include "render/formats/md3.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "audio/sound_manager.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "render/mesh.h"

namespace {

// The format is passed to snprintf with name as its one argument, so it must hold exactly one %s.
// Longer text is cut to fit the buffer.
void ShowError(const char* format, const char* name) {
  char text[1024];
  std::snprintf(text, sizeof text, format, name ? name : "");
  plat::ShowMessageBox("Error", text, plat::BoxIcon::None);
}

constexpr const char* MissingFileText = "Unable to find the file: %s!";
constexpr const char* BadFormatText = "Invalid file format (Version not 15): %s!";

bool Fits(const ByteCursor& cursor, uint64_t count, uint64_t size) {
  return count * size <= cursor.Remaining();
}

}  // namespace

bool Md3Loader::Import(Md3ModelData* model, const char* name) {
  std::string path = std::string(GetMediaRoot()) + (name ? name : "");
  std::vector<uint8_t> bytes;
  // Read whole and closed at once: no path of the reader leaves the file open.
  if (!name || !plat::ReadWholeFile(path.c_str(), &bytes)) {
    ShowError(MissingFileText, name);
    return false;
  }
  bool ok = ImportBytes(model, bytes.data(), bytes.size(), name);
  CleanUp();
  return ok;
}

bool Md3Loader::ImportBytes(Md3ModelData* model, const uint8_t* data, size_t size, const char* name) {
  ByteCursor cursor(data, size);
  int32_t numFrames = 0, numTags = 0, numMeshes = 0;
  std::vector<MeshObject> meshes;
  std::vector<int32_t> frameCounts;
  // A file whose counts, offsets or indices do not fit its bytes is refused like a wrong
  // version: the model keeps what it had.
  if (!ReadHeader(cursor, &numFrames, &numTags, &numMeshes) ||
      !ReadData(&meshes, &frameCounts, cursor, numFrames, numTags, numMeshes)) {
    ShowError(BadFormatText, name);
    CleanUp();
    return false;
  }
  Append(model, meshes, frameCounts);
  CleanUp();
  return true;
}

bool Md3Loader::ReadHeader(ByteCursor& cursor, int32_t* numFrames, int32_t* numTags, int32_t* numMeshes) {
  // The header is taken as one block and parsed through a second cursor, so the main cursor ends
  // up just behind it whichever fields are read.
  const uint8_t* header = cursor.Take(Md3HeaderSize);
  if (!header || std::memcmp(header, "IDP3", 4) != 0) return false;
  ByteCursor fields(header, Md3HeaderSize);
  fields.Seek(4);
  if (fields.I32() != Md3Version) return false;
  // From here the three counts follow each other, at bytes 76, 80 and 84.
  fields.Seek(76);
  *numFrames = fields.I32();
  *numTags = fields.I32();
  *numMeshes = fields.I32();
  return true;
}

bool Md3Loader::ReadData(std::vector<MeshObject>* meshes, std::vector<int32_t>* frameCounts, ByteCursor& cursor,
                         int32_t numFrames, int32_t numTags, int32_t numMeshes) {
  // Negative counts must go first, since the unsigned casts below would turn them into huge
  // values.
  if (numFrames < 0 || numTags < 0 || numMeshes < 0) return false;
  if (!Fits(cursor, static_cast<uint64_t>(numFrames), Md3FrameSize) ||
      !cursor.Skip(static_cast<size_t>(numFrames) * Md3FrameSize))
    return false;
  uint64_t tagBytes = static_cast<uint64_t>(numTags) * static_cast<uint64_t>(numFrames) * Md3TagSize;
  if (tagBytes > cursor.Remaining() || !cursor.Skip(static_cast<size_t>(tagBytes))) return false;
  // Every mesh needs at least its header: a count the rest of the file cannot hold is refused
  // before anything is allocated for it.
  if (!Fits(cursor, static_cast<uint64_t>(numMeshes), Md3MeshHeaderSize)) return false;

  // Offsets in a mesh header count from the start of that mesh. With start at 1000, a
  // triangleOffset of 200 is read at 1200, and an endOffset of 5000 puts the next mesh at 6000.
  uint64_t start = cursor.Offset();
  for (int32_t i = 0; i < numMeshes; ++i) {
    Md3MeshHeader header;
    if (start > cursor.Size() || !cursor.Seek(static_cast<size_t>(start)) || !ReadMeshHeader(cursor, &header)) return false;
    // An endOffset of at least one header also makes start advance on each pass, so a mesh cannot
    // point back to itself.
    if (header.triangleOffset < 0 || header.texCoordOffset < 0 || header.vertexOffset < 0 ||
        header.endOffset < Md3MeshHeaderSize)
      return false;
    // Skin records are not kept. The skip checks that they fit, and the seek to the triangles then
    // sets the position anew.
    if (!Fits(cursor, static_cast<uint64_t>(header.numSkins), Md3SkinSize) ||
        !cursor.Skip(static_cast<size_t>(header.numSkins) * Md3SkinSize))
      return false;
    uint64_t at = start + static_cast<uint64_t>(header.triangleOffset);
    if (at > cursor.Size() || !cursor.Seek(static_cast<size_t>(at)) || !ReadTriangles(cursor, header)) return false;
    at = start + static_cast<uint64_t>(header.texCoordOffset);
    if (at > cursor.Size() || !cursor.Seek(static_cast<size_t>(at)) || !ReadTexCoords(cursor, header)) return false;
    at = start + static_cast<uint64_t>(header.vertexOffset);
    if (at > cursor.Size() || !cursor.Seek(static_cast<size_t>(at)) || !ReadVertices(cursor, header)) return false;
    // This has to run before the next pass, which overwrites the scratch arrays.
    if (!ConvertMesh(meshes, frameCounts, header)) return false;
    start += static_cast<uint64_t>(header.endOffset);
  }
  return true;
}

bool Md3Loader::ReadMeshes(Md3ModelData* model, ByteCursor& cursor) {
  int32_t numFrames = 0, numTags = 0, numMeshes = 0;
  if (!ReadHeader(cursor, &numFrames, &numTags, &numMeshes)) return false;
  // An image without meshes counts as read and adds nothing; the cursor stays right behind its
  // header.
  if (numMeshes < 1) return true;
  if (!Fits(cursor, static_cast<uint64_t>(numMeshes), Md3MeshHeaderSize)) return false;
  std::vector<MeshObject> meshes;
  std::vector<int32_t> frameCounts;
  for (int32_t i = 0; i < numMeshes; ++i) {
    Md3MeshHeader header;
    if (!ReadMeshHeader(cursor, &header)) return false;
    if (!Fits(cursor, static_cast<uint64_t>(header.numSkins), Md3SkinSize) ||
        !cursor.Skip(static_cast<size_t>(header.numSkins) * Md3SkinSize))
      return false;
    // The order of the calls is the order of the blocks in the image, since each read starts where
    // the one before it stopped. Swapping two of them would misread the data.
    if (!ReadTriangles(cursor, header) || !ReadTexCoords(cursor, header) || !ReadVertices(cursor, header) ||
        !ConvertMesh(&meshes, &frameCounts, header))
      return false;
  }
  Append(model, meshes, frameCounts);
  CleanUp();
  return true;
}

void Md3Loader::CleanUp() {
  triangles_.clear();
  texCoords_.clear();
  vertices_.clear();
  // clear alone keeps the capacity; shrink_to_fit asks for the memory back.
  triangles_.shrink_to_fit();
  texCoords_.shrink_to_fit();
  vertices_.shrink_to_fit();
}

bool Md3Loader::ReadMeshHeader(ByteCursor& cursor, Md3MeshHeader* header) {
  const uint8_t* p = cursor.Take(Md3MeshHeaderSize);
  if (!p) return false;
  ByteCursor fields(p, Md3MeshHeaderSize);
  fields.Seek(4);
  std::string name = fields.FixedString(64);
  std::memset(header->name, 0, sizeof header->name);
  // At most 63 bytes are copied over the zeroed field, so the name keeps a terminating NUL.
  std::memcpy(header->name, name.data(), name.size() < 63 ? name.size() : 63);
  fields.Seek(72);
  header->numFrames = fields.I32();
  header->numSkins = fields.I32();
  header->numVertices = fields.I32();
  header->numTriangles = fields.I32();
  header->triangleOffset = fields.I32();
  header->skinOffset = fields.I32();
  header->texCoordOffset = fields.I32();
  header->vertexOffset = fields.I32();
  header->endOffset = fields.I32();
  // The callers cast these counts to unsigned, which relies on this sign check. The offsets are
  // not checked here; ReadData does that before it uses them.
  return header->numFrames >= 0 && header->numSkins >= 0 && header->numVertices >= 0 && header->numTriangles >= 0;
}

bool Md3Loader::ReadTriangles(ByteCursor& cursor, const Md3MeshHeader& header) {
  // Three indices per triangle, four bytes each: 2 triangles need 6 indices, or 24 bytes.
  uint64_t count = static_cast<uint64_t>(header.numTriangles) * 3;
  if (!Fits(cursor, count, 4)) return false;
  triangles_.assign(static_cast<size_t>(count), 0);
  for (size_t i = 0; i < triangles_.size(); ++i) {
    int32_t index = cursor.I32();
    // A triangle may only name vertices of its own mesh.
    if (index < 0 || index >= header.numVertices) return false;
    triangles_[i] = index;
  }
  return cursor.Ok();
}

bool Md3Loader::ReadTexCoords(ByteCursor& cursor, const Md3MeshHeader& header) {
  uint64_t count = static_cast<uint64_t>(header.numVertices) * 2;
  if (!Fits(cursor, count, 4)) return false;
  texCoords_.assign(static_cast<size_t>(count), 0.0f);
  for (size_t i = 0; i < texCoords_.size(); ++i) texCoords_[i] = cursor.F32();
  return cursor.Ok();
}

bool Md3Loader::ReadVertices(ByteCursor& cursor, const Md3MeshHeader& header) {
  uint64_t count = static_cast<uint64_t>(header.numFrames) * static_cast<uint64_t>(header.numVertices);
  if (!Fits(cursor, count, 8)) return false;
  // All frames lie one after another, three values per vertex. With 100 vertices, vertex 5 of
  // frame 2 is entry 205 and starts at element 615.
  vertices_.assign(static_cast<size_t>(count) * 3, 0);
  for (uint64_t i = 0; i < count; ++i) {
    vertices_[i * 3 + 0] = cursor.I16();
    vertices_[i * 3 + 1] = cursor.I16();
    vertices_[i * 3 + 2] = cursor.I16();
    // It must still be read, to bring the cursor to the next 8-byte vertex.
    cursor.U16();  // packed normal, not used
  }
  return cursor.Ok();
}

bool Md3Loader::ConvertMesh(std::vector<MeshObject>* meshes, std::vector<int32_t>* frameCounts,
                            const Md3MeshHeader& header) {
  MeshObject mesh;
  std::memcpy(mesh.name, header.name, sizeof header.name);
  // This is the count for one frame, while mesh.vertices holds every frame; the number of frames
  // goes into frameCounts.
  mesh.vertexCount = header.numVertices;
  mesh.texCoordCount = header.numVertices;
  mesh.faceCount = header.numTriangles;
  mesh.vertices.resize(vertices_.size());
  // Positions are stored in steps of 1/64, so 640 becomes 10.0.
  for (size_t i = 0; i < vertices_.size(); ++i) mesh.vertices[i] = vertices_[i] * (1.0f / 64.0f);
  mesh.texCoords.resize(texCoords_.size());
  for (size_t i = 0; i + 1 < texCoords_.size(); i += 2) {
    mesh.texCoords[i] = texCoords_[i];
    // The second coordinate changes sign, so 0.25 is kept as -0.25.
    mesh.texCoords[i + 1] = -texCoords_[i + 1];
  }
  mesh.faces.resize(static_cast<size_t>(header.numTriangles));
  for (size_t f = 0; f < mesh.faces.size(); ++f) {
    for (int k = 0; k < 3; ++k) {
      mesh.faces[f].vertexIndex[k] = triangles_[f * 3 + k];
      // The file has one texture coordinate pair per vertex, so one index serves both lists.
      mesh.faces[f].texCoordIndex[k] = triangles_[f * 3 + k];
    }
  }
  meshes->push_back(std::move(mesh));
  frameCounts->push_back(header.numFrames);
  return true;
}

// Entry i of model->frameCounts describes entry i of model->meshes, so both lists and meshCount
// must grow together. The meshes are moved, which leaves the caller's list with emptied objects.
void Md3Loader::Append(Md3ModelData* model, std::vector<MeshObject>& meshes, std::vector<int32_t>& frameCounts) {
  for (size_t i = 0; i < meshes.size(); ++i) {
    model->meshes.push_back(std::move(meshes[i]));
    model->frameCounts.push_back(frameCounts[i]);
    model->meshCount++;
  }
}
