// Any bytes as an MD2 file: refused, or a model whose every frame can be interpolated in bounds.
#include <cstddef>
#include <cstdint>

#include "render/md2_model.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  static Md2Model* model = new Md2Model;
  model->Free();
  if (!model->LoadMD2Bytes(data, size, 0, 0, 0)) return 0;
  float p[3];
  const int frames = model->frameCounts[0];
  for (int f = 0; f < frames && f < 4; ++f) {
    model->curFrame = f;
    model->nextFrame = f + 1 < frames ? f + 1 : f;
    for (int v = 0; v < model->vertexCounts[0] && v < 64; ++v) model->InterpolatedVertex(0, 0, v, p);
  }
  return 0;
}
