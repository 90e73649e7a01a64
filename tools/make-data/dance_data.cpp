// Stand-ins for the dance's own files: the lane symbols in each colour, the meter pictures, and
// every voice clip the dance draws from (under the media root, where LoadSound looks). Names
// come from the gameplay tables, so a clip added there gets its placeholder here.
#include <string>

#include "tables/gameplay_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

constexpr int LaneSymbolSize = 32;  // fits between the lanes' x positions
constexpr int MeterWidth = 64;
constexpr int MeterHeight = 256;

bool LanePicture(const Target& target, const char* gamePath, int width, int height) {
  return WritePlaceholderPicture(GameFilePath(target.root, gamePath), width, height, BaseName(gamePath));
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
    ok = LanePicture(target, LaneHitTextureFiles[lane], LaneSymbolSize, LaneSymbolSize) && ok;
    ok = LanePicture(target, LaneMissedTextureFiles[lane], LaneSymbolSize, LaneSymbolSize) && ok;
    for (int set = 0; set < LanePendingSetCount; ++set)
      ok = LanePicture(target, LanePendingTextureFiles[set][lane], LaneSymbolSize, LaneSymbolSize) && ok;
  }
  for (const char* meter : MeterPictureFiles) ok = LanePicture(target, meter, MeterWidth, MeterHeight) && ok;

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
