// Meshes shared by the 3DS stages and the MD3 dancers, as the readers leave them: the stage's
// scene of materials and meshes, and the MD3 meshes of a dancer's model.
#pragma once
#include <cstdint>
#include <vector>

constexpr int MeshNameSize = 255;

struct MeshFace {
  int32_t vertexIndex[3] = {0, 0, 0};
  int32_t texCoordIndex[3] = {0, 0, 0};  // the 3DS reader leaves these 0
};

// One mesh. The arrays always hold what the counts say: vertices vertexCount triples per frame
// (MD3: frame-major, frames x vertexCount), normals vertexCount triples (3DS only),
// texCoords at least vertexCount pairs (indexed by vertex number), faces faceCount entries whose
// indices are all below vertexCount.
struct MeshObject {
  int32_t vertexCount = 0;
  int32_t faceCount = 0;
  int32_t texCoordCount = 0;
  int32_t materialIndex = 0;
  uint8_t hasTexture = 0;
  char name[MeshNameSize] = {};
  std::vector<float> vertices;
  std::vector<float> normals;
  std::vector<float> texCoords;
  std::vector<MeshFace> faces;

  // Whole frames of vertices the mesh holds (1 for a stage mesh, 0 when it has no vertices).
  int FrameCount() const;
};

struct Material3ds {
  char name[MeshNameSize] = {};
  char mapFile[MeshNameSize] = {};  // texture file name, empty when the material has none
  uint8_t color[3] = {0, 0, 0};
};

// A stage's 3DS scene: its materials and meshes (one frame each, with normals).
struct Model3ds {
  int32_t objectCount = 0;
  int32_t materialCount = 0;
  std::vector<Material3ds> materials;
  std::vector<MeshObject> objects;

  // The three ways the venues draw a stage, within the stage's transform (render/stage.cpp).
  void DrawCulled();  // practice studio
  void Draw();        // auditions
  void DrawVenue();   // concerts, keep-up and free play
};

// Laid out like the start of a stage's model: the MD3 meshes in reading order, animation n of a
// pack of one-mesh images being mesh n.
struct Md3ModelData {
  int32_t meshCount = 0;
  int32_t materialCount = 0;  // 0 for MD3
  std::vector<Material3ds> materials;
  std::vector<MeshObject> meshes;
  std::vector<int32_t> frameCounts;  // one per mesh
};
