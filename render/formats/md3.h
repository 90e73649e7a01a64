// The MD3 reader: a whole MD3 file (the loiter dancers' ".dan" files) or one MD3 image of a
// dancer pack, each mesh turned into the MeshObject record the stages also use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/formats/byte_cursor.h"

struct Md3ModelData;
struct MeshObject;

constexpr int Md3HeaderSize = 108;
constexpr int Md3MeshHeaderSize = 108;
constexpr int Md3FrameSize = 56;
constexpr int Md3TagSize = 112;
constexpr int Md3SkinSize = 68;
constexpr int Md3Version = 15;

// The fields of a mesh header that the reader uses.
struct Md3MeshHeader {
  char name[64];
  int32_t numFrames;
  int32_t numSkins;
  int32_t numVertices;
  int32_t numTriangles;
  int32_t triangleOffset;
  int32_t skinOffset;
  int32_t texCoordOffset;
  int32_t vertexOffset;
  int32_t endOffset;
};

class Md3Loader {
 public:
  // Opens MediaRoot + name and reads it into model. A missing file, a wrong ident or version,
  // or a file whose counts, offsets or indices do not fit its bytes shows its "Error" box and
  // returns false with the model unchanged.
  bool Import(Md3ModelData* model, const char* name);
  // The same on bytes in memory; name is only used in messages.
  bool ImportBytes(Md3ModelData* model, const uint8_t* data, size_t size, const char* name);
  // One MD3 image of a pack at the cursor's position: header, then each mesh's header, skins,
  // triangles, texture coordinates and vertices back to back. False for an image that is not
  // "IDP3" version 15 or that does not fit the bytes left; the model is then unchanged.
  bool ReadMeshes(Md3ModelData* model, ByteCursor& cursor);
  void CleanUp();
  // Why the latest read was refused, as the box words it ("Version not 15", "mesh 1 of 2: 40
  // triangles do not fit the file").
  const std::string& Failure() const { return failure_; }

 private:
  bool Refuse(const std::string& cause);  // false, with the cause kept
  bool ReadHeader(ByteCursor& cursor, int32_t* numFrames, int32_t* numTags, int32_t* numMeshes);
  bool ReadData(std::vector<MeshObject>* meshes, std::vector<int32_t>* frameCounts, ByteCursor& cursor,
                int32_t numFrames, int32_t numTags, int32_t numMeshes);
  bool ReadMeshHeader(ByteCursor& cursor, Md3MeshHeader* header);
  // Reads the triangles, texture coordinates and vertices at the cursor (each where the caller
  // has put it) and appends the converted mesh; false when a block does not fit or a triangle
  // names a vertex the mesh does not have.
  bool ReadTriangles(ByteCursor& cursor, const Md3MeshHeader& header);
  bool ReadTexCoords(ByteCursor& cursor, const Md3MeshHeader& header);
  bool ReadVertices(ByteCursor& cursor, const Md3MeshHeader& header);
  bool ConvertMesh(std::vector<MeshObject>* meshes, std::vector<int32_t>* frameCounts,
                   const Md3MeshHeader& header);
  static void Append(Md3ModelData* model, std::vector<MeshObject>& meshes, std::vector<int32_t>& frameCounts);

  // Working buffers of one mesh.
  std::vector<int32_t> triangles_;
  std::vector<float> texCoords_;
  std::vector<int16_t> vertices_;
  std::string mesh_;     // the mesh being read, for the causes ("mesh 2 of 3")
  std::string failure_;
};
