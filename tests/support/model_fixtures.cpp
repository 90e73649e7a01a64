/*
 * Builds small 3DS, MD3 and MD2 files as byte vectors in memory, from plain lists of vertices,
 * faces and names. The Put functions append little-endian values to a buffer the caller owns, and
 * everything else is made of them. 3DS files are built from the inside out, because a chunk's
 * length can be written only once its body exists; the MD3 and MD2 writers lay out their blocks
 * first and then write headers that point to them. Counts and lengths passed in by the caller are
 * written unchecked. WriteFile is the one step that touches the disk.
 */
#include "tests/support/model_fixtures.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fixtures {

// Low byte first by shifting, so the result does not depend on the host's byte order: 0x4110
// becomes 10 41.
void PutU16(Bytes& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(Bytes& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The cast keeps the two's complement bits, so -1 is written as FF FF.
void PutI16(Bytes& out, int16_t v) { PutU16(out, static_cast<uint16_t>(v)); }
void PutI32(Bytes& out, int32_t v) { PutU32(out, static_cast<uint32_t>(v)); }
// Copies the float's bit pattern instead of converting its value: 1.0f becomes 00 00 80 3F.
void PutF32(Bytes& out, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  PutU32(out, bits);
}
void PutCString(Bytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
}
// Always appends exactly size bytes: longer text is cut and shorter text is padded with zeros.
// Text that fills the field gets no terminator, which is how the four-letter file marks are
// written.
void PutFixed(Bytes& out, const std::string& text, size_t size) {
  for (size_t i = 0; i < size; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The length is written as given and never compared with the body, so a chunk can claim more or
// less than it holds.
Bytes ChunkWithLength(uint16_t id, uint32_t length, const Bytes& body) {
  Bytes out;
  PutU16(out, id);
  PutU32(out, length);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}
Bytes Chunk(uint16_t id, const Bytes& body) {
  // The 6 is the header itself, 2 bytes of id and 4 of length. A Version chunk has a 4-byte body,
  // so its length is 10.
  return ChunkWithLength(id, static_cast<uint32_t>(body.size() + 6), body);
}
Bytes Primary(const Bytes& children) { return Chunk(0x4D4D, children); }
Bytes Editor(const Bytes& children) {
  Bytes meshVersion;
  PutU32(meshVersion, 3);
  return Chunk(0x3D3D, Concat({Chunk(0x3D3E, meshVersion), children}));
}
Bytes Version(uint32_t version) {
  Bytes body;
  PutU32(body, version);
  return Chunk(0x0002, body);
}
Bytes VertexList(const std::vector<std::array<float, 3>>& vertices) {
  Bytes body;
  // The count has 16 bits, so a list must stay at or below 65535 entries for the count to match
  // what follows.
  PutU16(body, static_cast<uint16_t>(vertices.size()));
  for (const auto& v : vertices)
    for (float f : v) PutF32(body, f);
  return Chunk(0x4110, body);
}
// One face takes 8 bytes, three indices and the flags. The sub-chunks are appended before the
// chunk is wrapped, so its length covers them too: one face without sub-chunks gives 6 + 2 + 8 =
// 16.
Bytes FaceList(const std::vector<std::array<uint16_t, 3>>& faces, const Bytes& subChunks) {
  Bytes body;
  PutU16(body, static_cast<uint16_t>(faces.size()));
  for (const auto& f : faces) {
    for (uint16_t i : f) PutU16(body, i);
    PutU16(body, 7);  // flags
  }
  body.insert(body.end(), subChunks.begin(), subChunks.end());
  return Chunk(0x4120, body);
}
// The group names the material and lists one face, number 0, however many faces the mesh has.
Bytes MaterialGroup(const std::string& material) {
  Bytes body;
  PutCString(body, material);
  PutU16(body, 1);
  PutU16(body, 0);  // the group's face list, skipped by the reader
  return Chunk(0x4130, body);
}
Bytes TexCoordList(const std::vector<std::array<float, 2>>& coords) {
  Bytes body;
  PutU16(body, static_cast<uint16_t>(coords.size()));
  for (const auto& c : coords)
    for (float f : c) PutF32(body, f);
  return Chunk(0x4140, body);
}
Bytes NamedObject(const std::string& name, const Bytes& meshChildren) {
  Bytes body;
  PutCString(body, name);
  Bytes mesh = Chunk(0x4100, meshChildren);
  body.insert(body.end(), mesh.begin(), mesh.end());
  return Chunk(0x4000, body);
}
Bytes Material(const std::string& name, const std::string& mapFile, std::array<uint8_t, 3> color) {
  Bytes nameBody;
  PutCString(nameBody, name);
  Bytes rgb(color.begin(), color.end());
  // The colour is a chunk within a chunk: three bytes make an inner chunk of 9 and an outer one of
  // 15. The map's file name below is nested the same way.
  Bytes parts = Concat({Chunk(0xA000, nameBody), Chunk(0xA020, Chunk(0x0011, rgb))});
  if (!mapFile.empty()) {
    Bytes fileBody;
    PutCString(fileBody, mapFile);
    Bytes map = Chunk(0xA200, Chunk(0xA300, fileBody));
    parts.insert(parts.end(), map.begin(), map.end());
  }
  return Chunk(0xAFFF, parts);
}
// The quad is 2 * size wide, centred on x = 0, and rises from 0 to height. Its two faces share the
// diagonal from corner 0 to corner 2. An empty material name leaves the material group out of the
// face list.
Bytes QuadObject(const std::string& name, const std::string& material, float size, float height) {
  // File coordinates are z-up: the quad stands in the x-z plane of the file at y = 0, which the
  // reader turns into an upright wall facing +z of the game.
  std::vector<std::array<float, 3>> v = {
      {-size, 0, 0}, {size, 0, 0}, {size, 0, height}, {-size, 0, height}};
  std::vector<std::array<float, 2>> uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return NamedObject(name, Concat({VertexList(v), TexCoordList(uv),
                                   FaceList({{0, 1, 2}, {0, 2, 3}}, material.empty() ? Bytes() : MaterialGroup(material))}));
}

namespace {

// Fills three separate buffers, so the caller can measure the blocks and choose their order before
// anything goes into the file. Vertices of all frames follow one another at 8 bytes each: three
// 16-bit coordinates and the normal.
void PutMeshBlocks(Bytes& tris, Bytes& uvs, Bytes& verts, const Md3MeshContents& mesh) {
  for (const auto& t : mesh.triangles)
    for (int32_t i : t) PutI32(tris, i);
  for (const auto& c : mesh.texCoords)
    for (float f : c) PutF32(uvs, f);
  for (const auto& v : mesh.vertices) {
    for (int16_t c : v) PutI16(verts, c);
    PutU16(verts, 0);  // packed normal
  }
}

// Must come to 108 bytes: 4 + 4 + 64 for mark, version and name, 16 for flags and counts, 20 for
// the five zero words.
void PutMd3Header(Bytes& out, int32_t version, int32_t frames, int32_t tags, int32_t meshes) {
  PutFixed(out, "IDP3", 4);
  PutI32(out, version);
  PutFixed(out, "fixture", 64);
  PutI32(out, 0);  // flags
  PutI32(out, frames);
  PutI32(out, tags);
  PutI32(out, meshes);
  for (int i = 0; i < 5; ++i) PutI32(out, 0);  // skins and offsets, not read
}

// Also 108 bytes, which is why Md3File starts its offsets there. The offsets count from the start
// of this mesh header, not from the start of the file.
void PutMeshHeader(Bytes& out, const Md3MeshContents& mesh, int32_t tris, int32_t skins, int32_t uvs, int32_t verts,
                   int32_t end) {
  PutFixed(out, "IDP3", 4);
  PutFixed(out, mesh.name, 64);
  PutI32(out, 0);
  PutI32(out, mesh.frames);
  PutI32(out, mesh.skins);
  // The vertices of one frame, not of all frames together; a mesh with no frames gives 0.
  PutI32(out, mesh.VertexCount());
  PutI32(out, static_cast<int32_t>(mesh.triangles.size()));
  PutI32(out, tris);
  PutI32(out, skins);
  PutI32(out, uvs);
  PutI32(out, verts);
  PutI32(out, end);
}

}  // namespace

Bytes Md3File(const std::vector<Md3MeshContents>& meshes, int32_t headerFrames, int32_t tags, Md3BlockOrder order,
              int32_t version) {
  Bytes out;
  PutMd3Header(out, version, headerFrames, tags, static_cast<int32_t>(meshes.size()));
  // Zeroed room for the frame records, 56 bytes each, and the tags, 112 bytes per tag and frame.
  // With 2 frames and 1 tag that is 112 + 224 = 336 bytes. headerFrames is separate from each
  // mesh's own frame count, so the two can differ; neither it nor tags may be negative.
  out.resize(out.size() + static_cast<size_t>(headerFrames) * 56 + static_cast<size_t>(tags) * headerFrames * 112, 0);
  for (const Md3MeshContents& mesh : meshes) {
    Bytes tris, uvs, verts;
    PutMeshBlocks(tris, uvs, verts, mesh);
    const int32_t skinBytes = mesh.skins * 68;
    int32_t at = 108 + skinBytes;
    // blocks and offsets are filled in parallel: entry i of offsets points to the variable that
    // receives the start of block i. The header call below can then name the three offsets the
    // same way for each order.
    const Bytes* blocks[3];
    int32_t* offsets[3];
    int32_t trisAt = 0, uvsAt = 0, vertsAt = 0;
    switch (order) {
      case Md3BlockOrder::TrianglesFirst:
        blocks[0] = &tris, blocks[1] = &uvs, blocks[2] = &verts;
        offsets[0] = &trisAt, offsets[1] = &uvsAt, offsets[2] = &vertsAt;
        break;
      case Md3BlockOrder::VerticesFirst:
        blocks[0] = &verts, blocks[1] = &tris, blocks[2] = &uvs;
        offsets[0] = &vertsAt, offsets[1] = &trisAt, offsets[2] = &uvsAt;
        break;
      case Md3BlockOrder::TexCoordsFirst:
      // Sharing this case with the default leaves no path on which the pointers stay unset.
      default:
        blocks[0] = &uvs, blocks[1] = &verts, blocks[2] = &tris;
        offsets[0] = &uvsAt, offsets[1] = &vertsAt, offsets[2] = &trisAt;
        break;
    }
    for (int i = 0; i < 3; ++i) {
      *offsets[i] = at;
      // With a one-frame TriangleMesh and triangles first, the triangles (12 bytes) start at 108,
      // texture coordinates (24) at 120, vertices (24) at 144, and the mesh ends at 168.
      at += static_cast<int32_t>(blocks[i]->size());
    }
    // The header comes before its blocks in the file but can be written only now, when their
    // offsets are known. The skins follow it directly, hence 108.
    PutMeshHeader(out, mesh, trisAt, 108, uvsAt, vertsAt, at);
    out.resize(out.size() + static_cast<size_t>(skinBytes), 0);
    for (int i = 0; i < 3; ++i) out.insert(out.end(), blocks[i]->begin(), blocks[i]->end());
  }
  return out;
}

// Unlike Md3File this leaves no frame or tag records, and the block order is fixed. With the
// offsets zero, the position of each block follows from the counts in the mesh header alone.
Bytes Md3PackImage(const std::vector<Md3MeshContents>& meshes, int32_t version) {
  Bytes out;
  PutMd3Header(out, version, 0, 0, static_cast<int32_t>(meshes.size()));
  for (const Md3MeshContents& mesh : meshes) {
    Bytes tris, uvs, verts;
    PutMeshBlocks(tris, uvs, verts, mesh);
    PutMeshHeader(out, mesh, 0, 0, 0, 0, 0);  // offsets are not used in a pack
    out.resize(out.size() + static_cast<size_t>(mesh.skins) * 68, 0);
    out.insert(out.end(), tris.begin(), tris.end());
    out.insert(out.end(), uvs.begin(), uvs.end());
    out.insert(out.end(), verts.begin(), verts.end());
  }
  return out;
}

Bytes DancerPack(const std::vector<Bytes>& images, int64_t count) {
  Bytes out;
  // A negative count means the real number of images. Any other value is written as it stands, so
  // the pack can announce more or fewer images than it holds; 64 bits leave room for -1 beside the
  // whole u32 range.
  PutU32(out, static_cast<uint32_t>(count < 0 ? static_cast<int64_t>(images.size()) : count));
  for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

Md3MeshContents TriangleMesh(int32_t frames, int16_t step, const std::string& name) {
  Md3MeshContents mesh;
  mesh.name = name;
  mesh.frames = frames;
  for (int32_t f = 0; f < frames; ++f) {
    // With step 64, frames 0 to 3 put this vertex at 0, 64, 128 and 192. The product has to fit 16
    // bits; the other two vertices stay put.
    mesh.vertices.push_back({static_cast<int16_t>(f * step), 0, 0});
    mesh.vertices.push_back({64, 0, 0});
    mesh.vertices.push_back({0, 64, 0});
  }
  mesh.texCoords = {{0, 0}, {1, 0}, {0, 1}};
  mesh.triangles = {{0, 1, 2}};
  return mesh;
}

Bytes Md2Bytes(const std::vector<Md2FrameContents>& frames, const std::vector<int32_t>& commands, int32_t version) {
  // The first frame sets the vertex count for the whole file. A frame record has one fixed size,
  // so the other frames need as many vertices as the first.
  const int32_t vertexCount = frames.empty() ? 0 : static_cast<int32_t>(frames[0].vertices.size());
  // 40 is six floats (24) and the 16-byte name; each vertex adds three coordinates and a normal
  // index. Three vertices give 52.
  const int32_t frameSize = 40 + 4 * vertexCount;
  Bytes frameBytes;
  for (const Md2FrameContents& f : frames) {
    for (float s : f.scale) PutF32(frameBytes, s);
    for (float t : f.translate) PutF32(frameBytes, t);
    PutFixed(frameBytes, "frame", 16);
    for (const auto& v : f.vertices) {
      frameBytes.insert(frameBytes.end(), v.begin(), v.end());
      frameBytes.push_back(0);
    }
  }
  // The header is 17 four-byte words, 68 bytes, and the frames follow it at once.
  const int32_t frameOffset = 68;
  const int32_t commandOffset = frameOffset + static_cast<int32_t>(frameBytes.size());
  const int32_t end = commandOffset + static_cast<int32_t>(commands.size()) * 4;
  Bytes out;
  PutFixed(out, "IDP2", 4);
  PutI32(out, version);
  PutI32(out, 64);
  PutI32(out, 64);
  PutI32(out, frameSize);
  PutI32(out, 0);
  PutI32(out, vertexCount);
  PutI32(out, 0);
  PutI32(out, 1);
  PutI32(out, static_cast<int32_t>(commands.size()));
  PutI32(out, static_cast<int32_t>(frames.size()));
  // Skins, texture coordinates and triangles have no blocks here, so their three offsets all give
  // the end of the header.
  PutI32(out, 68);
  PutI32(out, 68);
  PutI32(out, 68);
  PutI32(out, frameOffset);
  PutI32(out, commandOffset);
  PutI32(out, end);
  out.insert(out.end(), frameBytes.begin(), frameBytes.end());
  for (int32_t w : commands) PutI32(out, w);
  return out;
}

// count is not compared with the number of vertices. A triangle takes 1 + 3 * 3 = 10 words; count
// 0 with no vertices adds the single zero word that ends an MD2 command list.
void PutMd2Command(std::vector<int32_t>& out, int32_t count, const std::vector<int32_t>& vertices) {
  out.push_back(count);
  float half = 0.5f;
  int32_t bits;
  std::memcpy(&bits, &half, 4);
  for (int32_t v : vertices) {
    out.push_back(bits);
    out.push_back(bits);
    out.push_back(v);
  }
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::error_code ec;
  // The error code only keeps this from throwing; a folder that could not be made shows up as a
  // failed fopen.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that the file is closed even after a short write, and because buffered
  // data may fail to reach the disk only at this point.
  return std::fclose(f) == 0 && ok;
}

// Vertices are pushed row by row, and the face indices below rely on that order. n must be at
// least 1, since the texture coordinates divide by it, and at most 254, since 255 * 255 vertices
// still fit the 16-bit count.
Bytes GridStage(int meshes, int n, const std::function<std::array<float, 3>(int m, int x, int y)>& vertexAt) {
  Bytes objects;
  for (int m = 0; m < meshes; ++m) {
    std::vector<std::array<float, 3>> v;
    std::vector<std::array<float, 2>> uv;
    std::vector<std::array<uint16_t, 3>> f;
    for (int y = 0; y <= n; ++y)
      for (int x = 0; x <= n; ++x) {
        v.push_back(vertexAt(m, x, y));
        uv.push_back({x / float(n), y / float(n)});
      }
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // a and b are neighbours in one row, c and d lie above them in the next. For n = 2, x = 1,
        // y = 0 they are 1, 2, 4 and 5, giving faces 1 2 5 and 1 5 4.
        uint16_t a = uint16_t(y * (n + 1) + x), b = uint16_t(a + 1), c = uint16_t(a + n + 1), d = uint16_t(c + 1);
        f.push_back({a, b, d});
        f.push_back({a, d, c});
      }
    objects = Concat({objects, NamedObject("mesh" + std::to_string(m),
                                           Concat({VertexList(v), TexCoordList(uv), FaceList(f, MaterialGroup("m"))}))});
  }
  return Primary(Editor(Concat({Material("m", ""), objects})));
}

Md3MeshContents MannequinMesh(int32_t frames, int step, const std::function<std::array<int16_t, 3>(int f, int i)>& vertexAt) {
  Md3MeshContents body;
  body.frames = frames;
  for (int f = 0; f < frames; ++f)
    for (int i = 0; i < 80; ++i) body.vertices.push_back(vertexAt(f, i));
  for (int i = 0; i < 80; ++i) body.texCoords.push_back({i / 80.0f, 0.5f});
  // Triangles from t = 80 on start again at vertex 0. The remainder of a negative number is
  // negative in C++, so a negative step would give negative indices from t = 0.
  for (int t = 0; t < 120; ++t) body.triangles.push_back({t % 80, (t + 1) % 80, (t + step) % 80});
  return body;
}

}  // namespace fixtures
