// The MD2 reader: one keyframe animation per file, its frames kept as stored (scale, translate,
// name, packed vertices) and its GL command list checked entry by entry.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int Md2HeaderSize = 68;
constexpr int Md2Version = 8;
constexpr int Md2FrameHeaderSize = 40;  // scale, translate, 16-byte name
constexpr int Md2MaxStripVertices = 3200;

struct Md2File {
  int32_t frameSize = 0;
  int32_t vertexCount = 0;
  int32_t triangleCount = 0;
  int32_t frameCount = 0;
  std::vector<uint8_t> frames;     // frameCount x frameSize bytes
  std::vector<int32_t> commands;   // the GL command words, ending with the 0 marker
};

// False for a file that is not "IDP2" version 8, or whose frames or commands do not fit the
// bytes, whose frames are too small for their vertices, or whose command list runs past its
// words, has no end marker, a strip longer than the scratch, or a vertex index past the count.
bool ParseMd2(const uint8_t* data, size_t size, Md2File* out);
