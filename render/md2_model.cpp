/*
 * Holds MD2 animations in parallel vectors, one entry per loaded file, and draws a pose blended
 * between two keyframes. Drawing walks the first file's command list, asks InterpolatedVertex for
 * each corner and sends each strip or fan through the model's scratch buffer. The pose (curFrame,
 * nextFrame, t and the two animation numbers) is only read while drawing, so it must be set
 * beforehand.
 */
#include "render/md2_model.h"

#include <GL/gl.h>

#include <cstring>
#include <vector>

#include "platform/files.h"
#include "render/dancer_drawing.h"
#include "render/formats/md2.h"
#include "render/vertex_arrays.h"

namespace {

// Copies the bits instead of converting the value: the word 0x3F800000 comes out as 1.0. The
// command list keeps its texture coordinates this way among its integers.
float Bits(int32_t word) {
  float f;
  std::memcpy(&f, &word, sizeof f);
  return f;
}

}  // namespace

Md2Model::Md2Model() = default;
Md2Model::~Md2Model() { Free(); }

void Md2Model::Free() {
  commandLists.clear();
  frameBlocks.clear();
  frameCounts.clear();
  vertexCounts.clear();
}

bool Md2Model::LoadMD2(const char* path, float x, float y, float z) {
  std::vector<uint8_t> bytes;
  if (!path || !plat::ReadWholeFile(path, &bytes)) return false;  // read whole, closed at once
  return LoadMD2Bytes(bytes.data(), bytes.size(), x, y, z);
}

bool Md2Model::LoadMD2Bytes(const uint8_t* data, size_t size, float x, float y, float z) {
  Md2File file;
  if (!ParseMd2(data, size, &file)) return false;
  // The four lists grow together, and only after a successful parse, so one index stays valid
  // across them.
  frameBlocks.push_back(std::move(file.frames));
  commandLists.push_back(std::move(file.commands));
  frameCounts.push_back(file.frameCount);
  vertexCounts.push_back(file.vertexCount);
  frameSize = file.frameSize;
  triangleCount = file.triangleCount;
  baseX = x;
  baseY = y;
  baseZ = z;
  // The idle animation from its start.
  nextAnim = 0;
  nextFrame = 1;
  t = 0.0f;
  return true;
}

bool Md2Model::InterpolatedVertex(int a, int b, int v, float out[3]) const {
  const int animations = static_cast<int>(frameBlocks.size());
  if (a < 0 || b < 0 || a >= animations || b >= animations || v < 0) return false;
  if (curFrame < 0 || curFrame >= frameCounts[a] || nextFrame < 0 || nextFrame >= frameCounts[b]) return false;
  if (v >= vertexCounts[a] || v >= vertexCounts[b]) return false;
  // Each file keeps its own frame size: frames of a block are its bytes / its frame count.
  const std::vector<uint8_t>& blockA = frameBlocks[a];
  const std::vector<uint8_t>& blockB = frameBlocks[b];
  // The range test above also rules out a frame count of 0 here.
  size_t sizeA = blockA.size() / static_cast<size_t>(frameCounts[a]);
  size_t sizeB = blockB.size() / static_cast<size_t>(frameCounts[b]);
  const uint8_t* fa = blockA.data() + sizeA * curFrame;
  const uint8_t* fb = blockB.data() + sizeB * nextFrame;
  float sa[3], ta[3], sb[3], tb[3];
  std::memcpy(sa, fa, 12);
  std::memcpy(ta, fa + 12, 12);
  std::memcpy(sb, fb, 12);
  std::memcpy(tb, fb + 12, 12);
  const uint8_t* va = fa + Md2FrameHeaderSize + 4 * v;
  const uint8_t* vb = fb + Md2FrameHeaderSize + 4 * v;
  float p[3];
  for (int k = 0; k < 3; ++k) {
    // Unpacks each byte, then blends: byte 100 with scale 0.5 and translation -20 gives 30;
    // against 34 in the next frame, t = 0.25 yields 31.
    p[k] = (va[k] * sa[k] + ta[k]) * (1.0f - t) + (vb[k] * sb[k] + tb[k]) * t;
  }
  // Turns the file's z-up axes: (1, 2, 3) becomes (1, 3, -2).
  out[0] = p[0];
  out[1] = p[2];
  out[2] = -p[1];
  return true;
}

void Md2Model::DrawCommands(int a, int b) {
  if (commandLists.empty()) return;
  const std::vector<int32_t>& list = commandLists[0];
  size_t at = 0;
  while (at < list.size()) {
    int32_t n = list[at++];
    if (n == 0) break;
    // The sign picks strip or fan and the size is the corner count. Widening to 64 bits first lets
    // even the lowest int32 be negated.
    size_t count = static_cast<size_t>(n < 0 ? -static_cast<int64_t>(n) : n);
    if (count > Md2ScratchVertices || count * 3 > list.size() - at) break;  // checked at load
    size_t drawn = 0;
    for (size_t e = 0; e < count; ++e, at += 3) {
      float p[3];
      // A corner out of range is left out, while at still moves on to the next triple.
      if (!InterpolatedVertex(a, b, list[at + 2], p)) continue;
      scratch[drawn][0] = p[0];
      scratch[drawn][1] = p[1];
      scratch[drawn][2] = p[2];
      scratch[drawn][3] = Bits(list[at]);
      scratch[drawn][4] = Bits(list[at + 1]);
      ++drawn;
    }
    DrawTexturedCorners(n > 0 ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN, &scratch[0][0], drawn);
  }
}

void Md2Model::DrawMapped() { DrawCommands(DrawnSlotMove(curAnim), DrawnSlotMove(nextAnim)); }
void Md2Model::Draw() { DrawCommands(curAnim, nextAnim); }

void Md2DancerObject::Draw() {
  if (!visible) return;
  Place();
  glEnable(GL_TEXTURE_2D);
  if (textureId > 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
  glScalef(scale.x, scale.y, scale.z);
  model.DrawMapped();
}

void Md2BackupDancerObject::Draw() {
  if (!visible) return;
  Place();
  if (textureId > 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
  glScalef(scale.x, scale.y, scale.z);
  model.Draw();
}
