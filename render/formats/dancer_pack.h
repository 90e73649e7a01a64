// A dancer pack (".bil"): a u32 count, then that many MD3 images back to back, one per
// animation. Read front to back; no offsets are used.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

struct Md3ModelData;

enum class PackReadResult { Ok, BadPose, ShortPack };

// Reads every image of the pack into model. pump(i) runs after image i is read when i is a
// multiple of 6. A pose that is not a valid MD3 image ends the read (BadPose); a count that the
// bytes cannot hold is refused before any image is read (ShortPack). The model keeps the poses
// read so far.
PackReadResult ReadDancerPack(Md3ModelData* model, const uint8_t* data, size_t size,
                              const std::function<void(uint32_t)>& pump, uint32_t* count = nullptr);
