// The model table that object descriptors index (stage files, loiter-dancer animation files,
// dancer skin lists) and the shared list of texture pairs its rows begin in.
#pragma once
#include <cstdint>

#include "render/formats/image.h"

constexpr int ModelFileNameSize = 256;
using ModelFileName = char[ModelFileNameSize];

// One row of ModelTable. textures points into ModelTexturePairs; textureCount is how many pairs
// remain in that list from the row's first pair, so no reader can run past its end.
struct ModelEntry {
  uint32_t fileCount;
  const ModelFileName* files;
  const TexturePair* textures;  // null for a row without textures
  uint32_t textureCount;
};

constexpr int ModelTableSize = 17;
constexpr int ModelTexturePairCount = 36;

extern const TexturePair ModelTexturePairs[ModelTexturePairCount];
extern const ModelEntry ModelTable[ModelTableSize];

// The row, or null for an index outside the table.
const ModelEntry* ModelRow(int index);
