// Stand-ins for the pictures of the dance scenes (every sprite row of the 32 dance scene tables:
// loading pictures, countdown, target lines, translucencies, the pause menu and its highlights,
// the bonus pictures). Each picture's look follows the row it stands in, so it sits where the
// game puts it: the target line at the lanes' line, the pause menu's words over its click boxes.
#include <algorithm>
#include <set>
#include <string>

#include "gameplay/lanes.h"
#include "platform/files.h"
#include "tables/gameplay_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

constexpr int GymSide(int v) {
  int side = 1;
  while (side < v) side <<= 1;
  return side;
}

void Fill(Picture& p, int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // (x0, y0) counted from the bottom left, as the game places screen pictures.
  for (int y = std::max(0, y0); y < std::min(p.height, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(p.width, x0 + w); ++x) {
      uint8_t* px = &p.rgba[(static_cast<size_t>(p.height - 1 - y) * p.width + x) * 4];
      px[0] = r, px[1] = g, px[2] = b, px[3] = a;
    }
}

void Frame(Picture& p, int x0, int y0, int w, int h, int t, uint8_t r, uint8_t g, uint8_t b) {
  Fill(p, x0, y0, w, t, r, g, b, 255);
  Fill(p, x0, y0 + h - t, w, t, r, g, b, 255);
  Fill(p, x0, y0, t, h, r, g, b, 255);
  Fill(p, x0 + w - t, y0, t, h, r, g, b, 255);
}

void Paste(Picture& dst, const Picture& src, int x0, int y0) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      const int dx = x0 + x, dy = y0 + (src.height - 1 - y);  // src rows run top down
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      const uint8_t* s = &src.rgba[(static_cast<size_t>(y) * src.width + x) * 4];
      uint8_t* d = &dst.rgba[(static_cast<size_t>(dst.height - 1 - dy) * dst.width + dx) * 4];
      std::copy(s, s + 4, d);
    }
}

bool IsGym(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".gym") == 0;
}

// The lanes' target line (over the symbols' layer): a frame round the place where each lane's
// symbol sits when it is due, joined by a line that runs between them, never across a lane.
Picture TargetPicture() {
  Picture p = ClearPicture(256, 256);
  constexpr int Symbol = 32;
  int lanes[LaneCount];
  for (int lane = 0; lane < LaneCount; ++lane) lanes[lane] = lane;
  std::sort(lanes, lanes + LaneCount, [](int a, int b) { return LaneColumnLeft(a) < LaneColumnLeft(b); });
  int x = 0;
  for (int lane : lanes) {
    const int left = LaneColumnLeft(lane), width = LaneColumnWidth(lane);
    Fill(p, x, LaneTargetLine + Symbol / 2 - 1, left - 3 - x, 2, 255, 255, 255, 200);
    Frame(p, left - 3, LaneTargetLine - 3, width + 6, Symbol + 6, 2, 255, 255, 255);
    x = left + width + 3;
  }
  return p;
}

// The pause menu (placed at 221, 157): a panel with each box's words where its click box lies.
Picture PauseMenuPicture() {
  constexpr int Left = 221, Bottom = 157;
  Picture p = ClearPicture(400, 230);
  Fill(p, 0, 0, p.width, p.height, 20, 20, 40, 220);
  Frame(p, 0, 0, p.width, p.height, 3, 200, 200, 255);
  Paste(p, MakeLabelPicture(200, 30, "PAUSED"), 100, 192);
  static const char* const Words[PauseMenuBoxCount] = {"RETURN TO DANCE", "EXIT TO HUB", "OPTIONS", "HELP"};
  for (const PauseMenuBox& box : PauseMenuBoxes)
    Paste(p, MakeLabelPicture(box.x1 - box.x0 + 1, box.y1 - box.y0 + 1, Words[box.id]), box.x0 - Left,
          box.y0 - Bottom);
  return p;
}

// A highlight: a bright frame around its box, clear inside.
Picture HighlightPicture(int row) {
  Picture p = ClearPicture(256, 32);
  for (const PauseMenuBox& box : PauseMenuBoxes) {
    if (box.highlight != row) continue;
    const int x = box.x0 - static_cast<int>(box.highlightX) - 4, y = box.y0 - static_cast<int>(box.highlightY) - 3;
    Frame(p, x, y, box.x1 - box.x0 + 9, box.y1 - box.y0 + 7, 2, 255, 230, 60);
  }
  return p;
}

Picture Translucency(int w, int h) {
  Picture p = ClearPicture(w, h);
  Fill(p, 0, 0, w, h, 0, 0, 30, 70);
  return p;
}

Picture LoadingLine(int dots) {
  Picture p = ClearPicture(256, 32);
  Paste(p, MakeLabelPicture(256, 32, "LOADING" + std::string(static_cast<size_t>(dots), '.')), 0, 0);
  return p;
}

// The picture of a dance scene row, sized and drawn for where the row puts it.
Picture PictureForRow(int row, const std::string& name) {
  const std::string label = BaseName(name);
  switch (row) {
    case 6: {  // the cursor: an arrow whose tip is its top-left corner
      Picture p = ClearPicture(32, 32);
      for (int y = 0; y < 24; ++y) Fill(p, 0, 31 - y, std::max(1, (24 - y) / 2), 1, 255, 255, 255, 255);
      return p;
    }
    case 7: return MakeLabelPicture(800, 600, label);
    case 8: case 9: case 10: case 11: return LoadingLine(row - 8);
    case 13: case 14: case 15: case 16: return MakeLabelPicture(128, 128, label.substr(label.find('_') + 1));
    case 17: return Translucency(256, 512);
    case 18: return TargetPicture();
    case 30: return PauseMenuPicture();
    case 34: case 35: case 36: case 37: return HighlightPicture(row);
    case 38: return Translucency(256, 128);
    case 39: {
      Picture p = ClearPicture(256, 128);
      Fill(p, 0, 0, 256, 128, 0, 0, 30, 110);
      Paste(p, MakeLabelPicture(150, 40, "SCORE"), 8, 80);
      return p;
    }
    default: return MakeLabelPicture(IsGym(name) ? 256 : 356, IsGym(name) ? 64 : 80, label);
  }
}

}  // namespace

bool WriteDanceSceneData(const Target& target) {
  bool ok = true;
  std::set<std::string> written;
  for (int set = 0; set < DanceSceneSetCount; ++set)
    for (int k = 0; k < DanceSceneTablesPerSet; ++k) {
      const ObjectDescriptor* table = DanceSceneTable(set, k);
      for (int row = 0; row < DanceSceneRows; ++row) {
        const ObjectDescriptor& d = table[row];
        if (d.kind != 6 || !d.fileName || d.scale == 0.0f) continue;
        if (row >= 19 && row <= 29) continue;  // the meter pictures are the lanes' data
        const std::string path = GameFilePath(target.root, d.fileName);
        if (!written.insert(path).second) continue;
        // A picture another screen shares (the cursor, the hub's exit button) keeps its writer's.
        if (KeepsExistingFile(path)) continue;
        Picture p = PictureForRow(row, d.fileName);
        if (IsGym(d.fileName) && (p.width != GymSide(p.width) || p.height != GymSide(p.height))) {
          Picture sized = ClearPicture(GymSide(p.width), GymSide(p.height));
          Paste(sized, p, 0, 0);
          p = sized;
        }
        ok = WritePicture(path, p) && ok;
      }
    }
  return ok;
}

}  // namespace makedata
