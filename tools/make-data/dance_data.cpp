// Stand-ins for the dance's own files: the lane symbols in each colour, the meter pictures, and
// every voice clip the dance draws from (under the media root, where LoadSound looks). Names
// come from the gameplay tables, so a clip added there gets its placeholder here.
#include <string>

#include "gameplay/move_table.h"
#include "tables/gameplay_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

constexpr int MeterWidth = 64;
constexpr int MeterHeight = 256;

// The lane symbols' sprites stand at only three x places (Up, Down and Space share one), so, as
// in the game's own pictures, each lane's symbol sits at its own place inside a wide transparent
// picture: the five lanes then show side by side, Left, Up, Down, Right, Space, 46 pixels apart.
constexpr int LanePictureWidth = 256;
constexpr int LaneSymbolSize = 32;
constexpr int LaneColumnStep = 46;
constexpr int LaneLeft = ButtonLeft - 1, LaneSpace = ButtonSpace - 1;
constexpr int LaneScreenOrder[LaneCount] = {1, 2, 0, 3, 4};  // Up, Down, Left, Right, Space
const char* const LaneSymbolLabels[LaneCount] = {"UP", "DN", "LT", "RT", "SPACE"};

// The symbol's colour is the one its file names: g(reen) hit, r(ed) missed, y(ellow), b(lue) and
// o(range) pending.
void LaneColour(const char* gamePath, uint8_t rgb[3]) {
  const std::string name = BaseName(gamePath);
  const char letter = name.empty() ? 'y' : name.back();
  const uint8_t colours[][4] = {{'g', 40, 190, 60}, {'r', 210, 40, 40}, {'y', 230, 200, 40},
                                {'b', 50, 90, 220}, {'o', 240, 140, 30}};
  for (const auto& c : colours) {
    if (c[0] != letter) continue;
    rgb[0] = c[1], rgb[1] = c[2], rgb[2] = c[3];
    return;
  }
  rgb[0] = rgb[1] = rgb[2] = 200;
}

}  // namespace

int LaneColumnLeft(int lane) { return static_cast<int>(LaneSymbolX[LaneLeft]) + LaneScreenOrder[lane] * LaneColumnStep; }
int LaneColumnWidth(int lane) { return lane == LaneSpace ? 2 * LaneSymbolSize : LaneSymbolSize; }

namespace {

// The meter picture of value n (0 to 10) stands at (0, 0) over the lanes' layer: a narrow gauge
// left of the Left lane, clear everywhere else, so no lane symbol is hidden on its way down.
constexpr int MeterGaugeLeft = 1, MeterGaugeRight = 5;

bool MeterPicture(const Target& target, const char* gamePath, int value) {
  Picture p;
  p.width = MeterWidth;
  p.height = MeterHeight;
  p.rgba.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
  const int filled = MeterHeight * value / 10;
  for (int row = 0; row < MeterHeight; ++row) {  // row 0 at the bottom
    const bool tick = row % (MeterHeight / 10) == 0;
    for (int x = MeterGaugeLeft - 1; x <= MeterGaugeRight + 1; ++x) {
      uint8_t* px = &p.rgba[(static_cast<size_t>(MeterHeight - 1 - row) * p.width + x) * 4];
      const bool edge = x < MeterGaugeLeft || x > MeterGaugeRight || tick;
      // Red when low, green when the dance would pass (6 or more).
      const bool lit = row < filled;
      px[0] = edge ? 20 : lit ? (value >= 6 ? 40 : 220) : 50;
      px[1] = edge ? 20 : lit ? (value >= 6 ? 210 : 60) : 50;
      px[2] = edge ? 20 : lit ? 50 : 60;
      px[3] = 255;
    }
  }
  return WritePicture(GameFilePath(target.root, gamePath), p);
}

bool LaneSymbolPicture(const Target& target, const char* gamePath, int lane) {
  const int left = LaneColumnLeft(lane);
  const int offset = left - static_cast<int>(LaneSymbolX[lane]);
  const int symbolWidth = LaneColumnWidth(lane);
  Picture picture;
  picture.width = LanePictureWidth;
  picture.height = LaneSymbolSize;
  picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);  // clear
  const Picture symbol = MakeLabelPicture(symbolWidth, LaneSymbolSize, LaneSymbolLabels[lane]);
  uint8_t colour[3];
  LaneColour(gamePath, colour);
  const uint8_t* edge = symbol.rgba.data();  // the border's colour, at the top left
  for (int y = 0; y < symbol.height; ++y)
    for (int x = 0; x < symbol.width && offset + x < picture.width; ++x) {
      const uint8_t* from = &symbol.rgba[(static_cast<size_t>(y) * symbol.width + x) * 4];
      uint8_t* to = &picture.rgba[(static_cast<size_t>(y) * picture.width + offset + x) * 4];
      const bool label = from[0] == 255 && from[1] == 255 && from[2] == 255;
      const bool border = from[0] == edge[0] && from[1] == edge[1] && from[2] == edge[2];
      for (int k = 0; k < 3; ++k) to[k] = label ? 255 : border ? colour[k] / 2 : colour[k];
      to[3] = 255;
    }
  return WritePicture(GameFilePath(target.root, gamePath), picture);
}

bool Clip(const Target& target, const char* gamePath, double seconds, int kind) {
  if (!gamePath) return true;  // a mode without that clip
  return WriteToneWav(GameFilePath(target.mediaRoot, gamePath), seconds, kind);
}

int PoolTone(int pool) {
  switch (pool) {
    case PoolStarPraise:
    case PoolStarKeepUpPraise:
    case PoolChoreographerPraise:
    case PoolInstructorPraise:
    case PoolInstructorLevelUp:
      return TonePraise;
    default:
      return ToneCriticism;
  }
}

}  // namespace

bool WriteDanceData(const Target& target) {
  bool ok = true;
  for (int lane = 0; lane < LaneCount; ++lane) {
    ok = LaneSymbolPicture(target, LaneHitTextureFiles[lane], lane) && ok;
    ok = LaneSymbolPicture(target, LaneMissedTextureFiles[lane], lane) && ok;
    for (int set = 0; set < LanePendingSetCount; ++set)
      ok = LaneSymbolPicture(target, LanePendingTextureFiles[set][lane], lane) && ok;
  }
  // Object 19 + n shows value n (its file is named meter(10 - n)).
  for (int n = 0; n < MeterPictureCount; ++n) ok = MeterPicture(target, MeterPictureFiles[n], n) && ok;

  for (int pool = 0; pool < VoicePoolCount; ++pool)
    for (int i = 0; i < VoicePools[pool].count; ++i)
      ok = Clip(target, VoicePools[pool].paths[i], 0.8, PoolTone(pool)) && ok;
  for (const char* clip : PracticeIntroClipFiles) ok = Clip(target, clip, 1.5, ToneVoice) && ok;
  for (const char* clip : OutroClipFiles) ok = Clip(target, clip, 2.0, ToneVoice) && ok;
  // The dance waits for its intro clip before the song starts: keep it short.
  for (const char* clip : IntroClipFiles) ok = Clip(target, clip, 1.5, ToneVoice) && ok;
  ok = Clip(target, FinaleClipFile, 2.0, ToneChime) && ok;
  return ok;
}

}  // namespace makedata
