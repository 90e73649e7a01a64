#include "render/formats/dancer_pack.h"

#include "render/formats/byte_cursor.h"
#include "render/formats/md3.h"
#include "render/mesh.h"

PackReadResult ReadDancerPack(Md3ModelData* model, const uint8_t* data, size_t size,
                              const std::function<void(uint32_t)>& pump, uint32_t* countOut) {
  ByteCursor cursor(data, size);
  uint32_t count = cursor.U32();  // 0 when the file is too short to hold it
  if (countOut) *countOut = count;
  // Every image has at least its 108-byte header: a count the file cannot hold is refused
  // before the first image, like a bad pose.
  if (static_cast<uint64_t>(count) * Md3HeaderSize > cursor.Remaining()) return PackReadResult::ShortPack;
  Md3Loader loader;
  for (uint32_t i = 0; i < count; ++i) {
    if (!loader.ReadMeshes(model, cursor)) return PackReadResult::BadPose;
    if (i % 6 == 0 && pump) pump(i);
  }
  return PackReadResult::Ok;
}
