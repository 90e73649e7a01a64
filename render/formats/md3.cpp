/*
 * Decodes MD3 data into MeshObject records and appends them, each with its frame count, to an
 * Md3ModelData. Import reads a file and hands it to ImportBytes, which finds the blocks of each
 * mesh by stored offsets; ReadMeshes instead takes one image from a caller's cursor, front to
 * back. Both fill the shared scratch vectors triangles_, texCoords_ and vertices_ for one mesh,
 * then have ConvertMesh build the mesh from them before the next one overwrites them. Append runs
 * only after the last mesh has decoded, so a refused file or image adds nothing to the model.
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

// format must hold exactly one %s, which receives name (empty for null). Text beyond 1023
// characters is cut off.
void ShowError(const char* format, const char* name) {
  char text[1024];
  std::snprintf(text, sizeof text, format, name ? name : "");
  plat::ShowMessageBox("Error", text, plat::BoxIcon::None);
}

constexpr const char* MissingFileText = "Unable to find the file: %s!";
// A wrong ident or version keeps the reader's own words; every other refusal names its cause in
// the same form.
constexpr const char* WrongVersionCause = "Version not 15";

// Takes unsigned values only: a count that may still be negative goes through std::to_string
// instead, or -1 would print as a huge number.
std::string Str(uint64_t n) { return std::to_string(n); }

// Multiplies in 64 bits, so an int32 count times a record size stays exact: 12 indices of 4 bytes
// need 48 bytes left. Called before allocating, which bounds each allocation by what the file
// really holds.
bool Fits(const ByteCursor& cursor, uint64_t count, uint64_t size) {
  return count * size <= cursor.Remaining();
}

}  // namespace

// The media root and name are joined with no separator added between them. A null name is reported
// like a missing file, without trying to read one.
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
  // Meshes collect here first and move to the model only when all of them are good.
  std::vector<MeshObject> meshes;
  std::vector<int32_t> frameCounts;
  // A file whose counts, offsets or indices do not fit its bytes is refused like a wrong
  // version: the model keeps what it had.
  if (!ReadHeader(cursor, &numFrames, &numTags, &numMeshes) ||
      !ReadData(&meshes, &frameCounts, cursor, numFrames, numTags, numMeshes)) {
    // The cause becomes part of a printf format, so it must never contain a percent sign. Causes
    // are built from fixed words and numbers, not from names stored in the file.
    const std::string text = "Invalid file format (" + failure_ + "): %s!";
    ShowError(text.c_str(), name);
    CleanUp();
    return false;
  }
  Append(model, meshes, frameCounts);
  CleanUp();
  return true;
}

bool Md3Loader::ReadHeader(ByteCursor& cursor, int32_t* numFrames, int32_t* numTags, int32_t* numMeshes) {
  const uint8_t* header = cursor.Take(Md3HeaderSize);
  if (header && std::memcmp(header, "IDP3", 4) != 0) return Refuse(WrongVersionCause);
  if (!header) return Refuse("the file ends inside its " + Str(Md3HeaderSize) + "-byte header");
  ByteCursor fields(header, Md3HeaderSize);
  fields.Seek(4);
  if (fields.I32() != Md3Version) return Refuse(WrongVersionCause);
  // Past the ident, the version, the 64-byte name and the flags: 4 + 4 + 64 + 4 = 76.
  fields.Seek(76);
  *numFrames = fields.I32();
  *numTags = fields.I32();
  *numMeshes = fields.I32();
  return true;
}

// Expects the cursor just past the file header. Frames and tags are checked for size and skipped;
// only the meshes after them are decoded.
bool Md3Loader::ReadData(std::vector<MeshObject>* meshes, std::vector<int32_t>* frameCounts, ByteCursor& cursor,
                         int32_t numFrames, int32_t numTags, int32_t numMeshes) {
  if (numFrames < 0) return Refuse("a frame count of " + std::to_string(numFrames));
  if (numTags < 0) return Refuse("a tag count of " + std::to_string(numTags));
  if (numMeshes < 0) return Refuse("a mesh count of " + std::to_string(numMeshes));
  if (!Fits(cursor, static_cast<uint64_t>(numFrames), Md3FrameSize) ||
      !cursor.Skip(static_cast<size_t>(numFrames) * Md3FrameSize))
    return Refuse(Str(numFrames) + " frames do not fit the file");
  // Tags are stored once per frame: 2 tags in 10 frames make 20 records.
  uint64_t tagBytes = static_cast<uint64_t>(numTags) * static_cast<uint64_t>(numFrames) * Md3TagSize;
  if (tagBytes > cursor.Remaining() || !cursor.Skip(static_cast<size_t>(tagBytes)))
    return Refuse(Str(numTags) + " tags in each of " + Str(numFrames) + " frames do not fit the file");
  // Every mesh needs at least its header: a count the rest of the file cannot hold is refused
  // before anything is allocated for it.
  if (!Fits(cursor, static_cast<uint64_t>(numMeshes), Md3MeshHeaderSize))
    return Refuse(Str(numMeshes) + " meshes do not fit the file");

  // Absolute offset of the current mesh; the first one is taken to follow the tags directly. Block
  // offsets and endOffset are relative to it.
  uint64_t start = cursor.Offset();
  for (int32_t i = 0; i < numMeshes; ++i) {
    // Counted from 1 for the messages ("mesh 1 of 3"). Set before the helpers run, since they put
    // it in their causes.
    mesh_ = "mesh " + Str(i + 1) + " of " + Str(numMeshes);
    Md3MeshHeader header;
    if (start > cursor.Size() || !cursor.Seek(static_cast<size_t>(start)) || !cursor.Has(Md3MeshHeaderSize))
      return Refuse(mesh_ + " starts at " + Str(start) + ", past the end of the file");
    if (!ReadMeshHeader(cursor, &header)) return false;
    // Refused before the cast to unsigned below, where a negative offset would wrap and could
    // point in front of the mesh.
    if (header.triangleOffset < 0 || header.texCoordOffset < 0 || header.vertexOffset < 0)
      return Refuse(mesh_ + ": a negative block offset");
    // Guarantees that start moves forward by at least a header for each mesh; a 0 here would
    // decode the same mesh again.
    if (header.endOffset < Md3MeshHeaderSize)
      return Refuse(mesh_ + ": end offset " + std::to_string(header.endOffset) + " lies inside its header");
    if (!Fits(cursor, static_cast<uint64_t>(header.numSkins), Md3SkinSize) ||
        !cursor.Skip(static_cast<size_t>(header.numSkins) * Md3SkinSize))
      return Refuse(mesh_ + ": " + Str(header.numSkins) + " skins do not fit the file");
    // Each block where its offset says, inside the file.
    auto seekTo = [&](int32_t offset, const char* block) {
      // With a mesh at 1000 and an offset of 108, the block is sought at 1108.
      const uint64_t at = start + static_cast<uint64_t>(offset);
      if (at <= cursor.Size() && cursor.Seek(static_cast<size_t>(at))) return true;
      return Refuse(mesh_ + ": the " + block + " block starts past the end of the file");
    };
    if (!seekTo(header.triangleOffset, "triangle") || !ReadTriangles(cursor, header)) return false;
    if (!seekTo(header.texCoordOffset, "texture coordinate") || !ReadTexCoords(cursor, header)) return false;
    if (!seekTo(header.vertexOffset, "vertex") || !ReadVertices(cursor, header)) return false;
    if (!ConvertMesh(meshes, frameCounts, header)) return false;
    // endOffset is the mesh's whole length: from 1000, a value of 500 puts the next mesh at 1500.
    start += static_cast<uint64_t>(header.endOffset);
  }
  return true;
}

// Uses no offsets: mesh headers must directly follow the image header, and the skins, triangles,
// texture coordinates and vertices must lie in that order. On success the cursor stands just past
// the image, where the next one of a pack begins. Shows no message on failure.
bool Md3Loader::ReadMeshes(Md3ModelData* model, ByteCursor& cursor) {
  int32_t numFrames = 0, numTags = 0, numMeshes = 0;
  if (!ReadHeader(cursor, &numFrames, &numTags, &numMeshes)) return false;
  // An image without meshes is valid: only its header is consumed and the model gains nothing.
  if (numMeshes < 1) return true;
  if (!Fits(cursor, static_cast<uint64_t>(numMeshes), Md3MeshHeaderSize))
    return Refuse(Str(numMeshes) + " meshes do not fit the image");
  std::vector<MeshObject> meshes;
  std::vector<int32_t> frameCounts;
  for (int32_t i = 0; i < numMeshes; ++i) {
    mesh_ = "mesh " + Str(i + 1) + " of " + Str(numMeshes);
    Md3MeshHeader header;
    if (!cursor.Has(Md3MeshHeaderSize)) return Refuse(mesh_ + " starts past the end of the image");
    if (!ReadMeshHeader(cursor, &header)) return false;
    if (!Fits(cursor, static_cast<uint64_t>(header.numSkins), Md3SkinSize) ||
        !cursor.Skip(static_cast<size_t>(header.numSkins) * Md3SkinSize))
      return Refuse(mesh_ + ": " + Str(header.numSkins) + " skins do not fit the image");
    if (!ReadTriangles(cursor, header) || !ReadTexCoords(cursor, header) || !ReadVertices(cursor, header) ||
        !ConvertMesh(&meshes, &frameCounts, header))
      return false;
  }
  Append(model, meshes, frameCounts);
  CleanUp();
  return true;
}

// Always returns false, so a check can record its cause and leave in one statement.
bool Md3Loader::Refuse(const std::string& cause) {
  failure_ = cause;
  return false;
}

void Md3Loader::CleanUp() {
  triangles_.clear();
  texCoords_.clear();
  vertices_.clear();
  // clear() alone keeps the capacity; this asks for the memory to be given back as well.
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
  // At most 63 bytes over the zeroed field, so a name that fills all 64 stored bytes still ends in
  // a NUL.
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
  // Negative counts stop here because the readers cast them to unsigned, which would turn -1 into
  // an enormous count.
  const struct {
    const char* what;
    int32_t count;
  } counts[] = {{"frame", header->numFrames}, {"skin", header->numSkins}, {"vertex", header->numVertices},
                {"triangle", header->numTriangles}};
  for (const auto& c : counts) {
    if (c.count < 0) return Refuse(mesh_ + ": a " + c.what + " count of " + std::to_string(c.count));
  }
  return true;
}

bool Md3Loader::ReadTriangles(ByteCursor& cursor, const Md3MeshHeader& header) {
  uint64_t count = static_cast<uint64_t>(header.numTriangles) * 3;
  if (!Fits(cursor, count, 4)) return Refuse(mesh_ + ": " + Str(header.numTriangles) + " triangles do not fit the file");
  triangles_.assign(static_cast<size_t>(count), 0);
  for (size_t i = 0; i < triangles_.size(); ++i) {
    int32_t index = cursor.I32();
    // A triangle may only name vertices of its own mesh.
    if (index < 0 || index >= header.numVertices) {
      // Index 7 belongs to triangle 7 / 3 + 1 = 3, counted from 1; the vertex number is shown as
      // stored, counted from 0.
      return Refuse(mesh_ + ": triangle " + Str(i / 3 + 1) + " names vertex " + std::to_string(index) + " of " +
                    Str(header.numVertices));
    }
    triangles_[i] = index;
  }
  return cursor.Ok();
}

bool Md3Loader::ReadTexCoords(ByteCursor& cursor, const Md3MeshHeader& header) {
  uint64_t count = static_cast<uint64_t>(header.numVertices) * 2;
  if (!Fits(cursor, count, 4))
    return Refuse(mesh_ + ": " + Str(header.numVertices) + " texture coordinates do not fit the file");
  texCoords_.assign(static_cast<size_t>(count), 0.0f);
  for (size_t i = 0; i < texCoords_.size(); ++i) texCoords_[i] = cursor.F32();
  return cursor.Ok();
}

// Reads all frames one after another, 8 bytes per vertex in the file and three values in
// vertices_. Two frames of 100 vertices take 1600 bytes and give 600 values; vertex 5 of frame 1
// starts at (100 + 5) * 3 = 315.
bool Md3Loader::ReadVertices(ByteCursor& cursor, const Md3MeshHeader& header) {
  uint64_t count = static_cast<uint64_t>(header.numFrames) * static_cast<uint64_t>(header.numVertices);
  if (!Fits(cursor, count, 8)) {
    return Refuse(mesh_ + ": " + Str(header.numFrames) + " frames of " + Str(header.numVertices) +
                  " vertices do not fit the file");
  }
  vertices_.assign(static_cast<size_t>(count) * 3, 0);
  for (uint64_t i = 0; i < count; ++i) {
    vertices_[i * 3 + 0] = cursor.I16();
    vertices_[i * 3 + 1] = cursor.I16();
    vertices_[i * 3 + 2] = cursor.I16();
    cursor.U16();  // packed normal, not used
  }
  return cursor.Ok();
}

bool Md3Loader::ConvertMesh(std::vector<MeshObject>* meshes, std::vector<int32_t>* frameCounts,
                            const Md3MeshHeader& header) {
  MeshObject mesh;
  std::memcpy(mesh.name, header.name, sizeof header.name);
  // Vertices per frame: mesh.vertices holds this many for each frame in turn, so the frame count
  // kept beside the mesh is needed to index it.
  mesh.vertexCount = header.numVertices;
  mesh.texCoordCount = header.numVertices;
  mesh.faceCount = header.numTriangles;
  mesh.vertices.resize(vertices_.size());
  // Positions are fixed point in 1/64 units: 640 becomes 10.0, and the range is -512 to just under
  // 512.
  for (size_t i = 0; i < vertices_.size(); ++i) mesh.vertices[i] = vertices_[i] * (1.0f / 64.0f);
  mesh.texCoords.resize(texCoords_.size());
  for (size_t i = 0; i + 1 < texCoords_.size(); i += 2) {
    mesh.texCoords[i] = texCoords_[i];
    // Turns the vertical direction round: 0.25 becomes -0.25, which under a repeating texture
    // samples the same place as 0.75.
    mesh.texCoords[i + 1] = -texCoords_[i + 1];
  }
  mesh.faces.resize(static_cast<size_t>(header.numTriangles));
  for (size_t f = 0; f < mesh.faces.size(); ++f) {
    for (int k = 0; k < 3; ++k) {
      mesh.faces[f].vertexIndex[k] = triangles_[f * 3 + k];
      // MD3 stores one texture coordinate per vertex, so the same index serves both lists.
      mesh.faces[f].texCoordIndex[k] = triangles_[f * 3 + k];
    }
  }
  meshes->push_back(std::move(mesh));
  // Pushed together with the mesh: entry i of both vectors describes the same mesh, which Append
  // relies on.
  frameCounts->push_back(header.numFrames);
  return true;
}

// Adds behind what the model already holds, so the images of a pack pile up in reading order.
// meshes is left with moved-from entries, and meshCount grows in step with both model vectors.
void Md3Loader::Append(Md3ModelData* model, std::vector<MeshObject>& meshes, std::vector<int32_t>& frameCounts) {
  for (size_t i = 0; i < meshes.size(); ++i) {
    model->meshes.push_back(std::move(meshes[i]));
    model->frameCounts.push_back(frameCounts[i]);
    model->meshCount++;
  }
}
