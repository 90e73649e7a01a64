#include "render/formats/md2.h"

#include <cstring>

#include "render/formats/byte_cursor.h"

bool ParseMd2(const uint8_t* data, size_t size, Md2File* out) {
  ByteCursor cursor(data, size);
  const uint8_t* ident = cursor.Take(4);
  if (!ident || std::memcmp(ident, "IDP2", 4) != 0) return false;
  if (cursor.I32() != Md2Version) return false;
  cursor.I32();  // skin width
  cursor.I32();  // skin height
  int32_t frameSize = cursor.I32();
  cursor.I32();  // skins
  int32_t vertexCount = cursor.I32();
  cursor.I32();  // texture coordinates
  int32_t triangleCount = cursor.I32();
  int32_t commandCount = cursor.I32();
  int32_t frameCount = cursor.I32();
  cursor.I32();  // skin offset
  cursor.I32();  // texture-coordinate offset
  cursor.I32();  // triangle offset
  int32_t frameOffset = cursor.I32();
  int32_t commandOffset = cursor.I32();
  cursor.I32();  // end offset
  if (!cursor.Ok()) return false;

  // Counts and offsets must describe bytes the file has; each frame must hold its header and
  // four bytes per vertex.
  if (frameSize < 0 || vertexCount < 0 || frameCount < 0 || commandCount < 0 || frameOffset < 0 ||
      commandOffset < 0)
    return false;
  if (static_cast<int64_t>(frameSize) < Md2FrameHeaderSize + 4 * static_cast<int64_t>(vertexCount)) return false;
  uint64_t frameBytes = static_cast<uint64_t>(frameCount) * static_cast<uint64_t>(frameSize);
  if (static_cast<uint64_t>(frameOffset) > size || frameBytes > size - static_cast<uint64_t>(frameOffset)) return false;
  uint64_t commandBytes = static_cast<uint64_t>(commandCount) * 4;
  if (static_cast<uint64_t>(commandOffset) > size || commandBytes > size - static_cast<uint64_t>(commandOffset))
    return false;

  out->frameSize = frameSize;
  out->vertexCount = vertexCount;
  out->triangleCount = triangleCount;
  out->frameCount = frameCount;
  out->frames.assign(data + frameOffset, data + frameOffset + frameBytes);

  cursor.Seek(static_cast<size_t>(commandOffset));
  out->commands.assign(static_cast<size_t>(commandCount), 0);
  for (int32_t i = 0; i < commandCount; ++i) out->commands[i] = cursor.I32();
  if (!cursor.Ok()) return false;

  // The list is walked as the drawing walks it: each count's entries must lie inside the
  // words, fit the vertex scratch and name existing vertices, and a 0 must end the list.
  size_t at = 0;
  while (true) {
    if (at >= out->commands.size()) return false;  // no end marker
    int32_t n = out->commands[at++];
    if (n == 0) break;
    int64_t entries = n < 0 ? -static_cast<int64_t>(n) : n;
    if (entries > Md2MaxStripVertices) return false;
    if (static_cast<uint64_t>(entries) * 3 > out->commands.size() - at) return false;
    for (int64_t e = 0; e < entries; ++e) {
      int32_t v = out->commands[at + e * 3 + 2];
      if (v < 0 || v >= vertexCount) return false;
    }
    at += static_cast<size_t>(entries) * 3;
  }
  return true;
}
