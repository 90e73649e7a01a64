// Small hand-made writers of the model files the readers take: 3DS chunks, MD3 files and pack
// images, dancer packs and MD2 files. Each writes exactly the bytes its format names, so a test
// can also write them wrong on purpose.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<uint8_t>;

void PutU16(Bytes& out, uint16_t v);
void PutU32(Bytes& out, uint32_t v);
void PutI16(Bytes& out, int16_t v);
void PutI32(Bytes& out, int32_t v);
void PutF32(Bytes& out, float v);
void PutCString(Bytes& out, const std::string& text);  // with its NUL
void PutFixed(Bytes& out, const std::string& text, size_t size);
Bytes Concat(std::initializer_list<Bytes> parts);

// 3DS chunks: a header (u16 id, u32 length including the header) and a body.
Bytes Chunk(uint16_t id, const Bytes& body);
Bytes ChunkWithLength(uint16_t id, uint32_t length, const Bytes& body);
Bytes Primary(const Bytes& children);
Bytes Editor(const Bytes& children);  // 0x3D3D with its mesh-version chunk first
Bytes Version(uint32_t version);      // 0x0002
Bytes VertexList(const std::vector<std::array<float, 3>>& vertices);
// 0x4120: the face entries, then the sub-chunks (material groups) inside the face list.
Bytes FaceList(const std::vector<std::array<uint16_t, 3>>& faces, const Bytes& subChunks = {});
Bytes MaterialGroup(const std::string& material);
Bytes TexCoordList(const std::vector<std::array<float, 2>>& coords);
// 0x4000 with its name and a 0x4100 triangle mesh holding the children.
Bytes NamedObject(const std::string& name, const Bytes& meshChildren);
// 0xAFFF: name, diffuse colour (one 0x0011 sub-chunk) and, when mapFile is not empty, a texture
// map with its file name.
Bytes Material(const std::string& name, const std::string& mapFile, std::array<uint8_t, 3> color = {0, 0, 0});
// A one-mesh quad (two faces) of the given material, for drawing tests.
Bytes QuadObject(const std::string& name, const std::string& material, float size, float height);
// A whole stage file of `meshes` meshes named "mesh0" on, each an n x n grid of quads ((n + 1)^2
// vertices, 2 n^2 faces, texture coordinates over the grid) of the one material "m", which has
// no texture map. vertexAt(m, x, y) places mesh m's vertex at grid column x, row y.
Bytes GridStage(int meshes, int n, const std::function<std::array<float, 3>(int m, int x, int y)>& vertexAt);

// MD3.
struct Md3MeshContents {
  std::string name = "mesh";
  int32_t frames = 1;
  int32_t skins = 0;
  std::vector<std::array<int16_t, 3>> vertices;  // frames x vertex count, frame-major
  std::vector<std::array<float, 2>> texCoords;   // one per vertex
  std::vector<std::array<int32_t, 3>> triangles;
  int32_t VertexCount() const { return frames > 0 ? static_cast<int32_t>(vertices.size()) / frames : 0; }
};
// Where the blocks of each mesh lie after its header and skins.
enum class Md3BlockOrder { TrianglesFirst, VerticesFirst, TexCoordsFirst };
Bytes Md3File(const std::vector<Md3MeshContents>& meshes, int32_t headerFrames = 1, int32_t tags = 0,
              Md3BlockOrder order = Md3BlockOrder::TrianglesFirst, int32_t version = 15);
// One image of a dancer pack: header, then each mesh's header, skins, triangles, texture
// coordinates and vertices back to back.
Bytes Md3PackImage(const std::vector<Md3MeshContents>& meshes, int32_t version = 15);
// A mannequin-sized mesh over `frames` frames: 80 vertices, vertexAt(f, i) giving vertex i of
// frame f, and 120 triangles, triangle t joining vertices t, t + 1 and t + step (each mod 80).
Md3MeshContents MannequinMesh(int32_t frames, int step, const std::function<std::array<int16_t, 3>(int f, int i)>& vertexAt);
// A u32 count (the images' number unless given) and the images.
Bytes DancerPack(const std::vector<Bytes>& images, int64_t count = -1);
// A triangle of three vertices over a number of frames; vertex 0 moves by `step` per frame in x.
Md3MeshContents TriangleMesh(int32_t frames, int16_t step = 64, const std::string& name = "tri");

// MD2.
struct Md2FrameContents {
  float scale[3] = {1, 1, 1};
  float translate[3] = {0, 0, 0};
  std::vector<std::array<uint8_t, 3>> vertices;
};
// commands are the raw GL command words (a count, then s, t as float bits and a vertex index).
Bytes Md2Bytes(const std::vector<Md2FrameContents>& frames, const std::vector<int32_t>& commands, int32_t version = 8);
// One command: count (positive strip, negative fan) and its vertex indices (s = t = 0.5).
void PutMd2Command(std::vector<int32_t>& out, int32_t count, const std::vector<int32_t>& vertices);

// Writes bytes to a file (making its folders); false on failure.
bool WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace fixtures
