// Any bytes as an MD3 file: refused or read whole, and every mesh read holds what its counts say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/msgbox.h"
#include "render/formats/md3.h"
#include "render/mesh.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  Md3ModelData model;
  Md3Loader loader;
  loader.ImportBytes(&model, data, size, "fuzz.dan");
  if (model.meshes.size() != static_cast<size_t>(model.meshCount) || model.frameCounts.size() != model.meshes.size())
    std::abort();
  for (size_t i = 0; i < model.meshes.size(); ++i) {
    const MeshObject& mesh = model.meshes[i];
    if (mesh.FrameCount() != model.frameCounts[i] && mesh.vertexCount > 0) std::abort();
    for (const MeshFace& face : mesh.faces)
      for (int k = 0; k < 3; ++k)
        if (face.vertexIndex[k] < 0 || face.vertexIndex[k] >= mesh.vertexCount) std::abort();
  }
  return 0;
}
