// Placeholder pictures of the rendering engine: the font picture, the dancers' skins and faces
// and the stages' pictures of the model table, and the particle pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "render/particles.h"
#include "tables/render_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"

namespace makedata {

namespace {

// A particle is a soft round glow, white so the emitter's colours tint it, fading to clear.
bool WriteGlowPicture(const std::string& path, int side) {
  Picture p;
  p.width = p.height = side;
  p.rgba.assign(static_cast<size_t>(side) * side * 4, 255);
  const double centre = (side - 1) / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      double d = std::hypot(x - centre, y - centre) / (side / 2.0);
      double a = std::clamp(1.0 - d, 0.0, 1.0);
      p.rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * a * 255));
    }
  return WritePicture(path, p);
}

}  // namespace

bool WriteRenderData(const Target& target) {
  bool ok = WriteFontPicture(target.root);
  std::set<std::string> written;
  // Skins, faces and stage pictures: 256 x 256 each.
  for (const TexturePair& pair : ModelTexturePairs) {
    if (!pair.fileName || !written.insert(pair.fileName).second) continue;
    ok = WritePlaceholderPicture(JoinPath(target.root, pair.fileName), 256, 256, BaseName(pair.fileName)) && ok;
  }
  for (const EmitterPreset& preset : EmitterPresets) {
    if (!preset.texture || !written.insert(preset.texture).second) continue;
    ok = WriteGlowPicture(JoinPath(target.root, preset.texture), 64) && ok;
  }
  if (!ok) std::fprintf(stderr, "make-data: some pictures of the rendering engine could not be written\n");
  return ok;
}

}  // namespace makedata
