/*
 * Works out a mesh's frame count from its array size and loads MD3 files into a dancer's model.
 */
#include "render/md3_model.h"

#include "render/formats/md3.h"

int MeshObject::FrameCount() const {
  if (vertexCount <= 0) return 0;
  return static_cast<int>(vertices.size() / (static_cast<size_t>(vertexCount) * 3));
}

bool Md3Model::Load(const char* name, float x, float y, float z) {
  Md3Loader loader;
  bool ok = loader.Import(&data, name);
  // Set even when the import fails.
  base = Vector3{x, y, z};
  return ok;
}
