// Any bytes as a dancer pack: the read stops inside the bytes, and the meshes kept are whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "render/formats/dancer_pack.h"
#include "render/mesh.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  Md3ModelData model;
  ReadDancerPack(&model, data, size, nullptr);
  for (const MeshObject& mesh : model.meshes) {
    if (mesh.texCoords.size() != static_cast<size_t>(mesh.vertexCount) * 2) std::abort();
    for (const MeshFace& face : mesh.faces)
      for (int k = 0; k < 3; ++k)
        if (face.vertexIndex[k] < 0 || face.vertexIndex[k] >= mesh.vertexCount) std::abort();
  }
  return 0;
}
