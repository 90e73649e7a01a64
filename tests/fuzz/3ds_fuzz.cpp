// Any bytes as a 3DS stage: the walk must end inside the bytes and every mesh must be drawable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/msgbox.h"
#include "render/formats/3ds.h"
#include "render/mesh.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  Model3ds model;
  SceneLoader3ds loader;
  loader.ImportBytes(&model, data, size, "fuzz.3ds");
  for (const MeshObject& mesh : model.objects) {
    for (const MeshFace& face : mesh.faces)
      for (int k = 0; k < 3; ++k)
        if (face.vertexIndex[k] < 0 || face.vertexIndex[k] >= mesh.vertexCount) std::abort();
    if (mesh.texCoords.size() < static_cast<size_t>(mesh.vertexCount) * 2) std::abort();
    if (mesh.normals.size() != static_cast<size_t>(mesh.vertexCount) * 3) std::abort();
  }
  return 0;
}
