/*
 * Measures how far the lane symbols run from the song they are charted to. Start takes the song's
 * position, then BeforeFrame and AfterFrame must enclose each frame of the dance. AfterFrame notes
 * when a newly placed symbol is due, follows it down and records a crossing with the song time at
 * the line. Separately, ClickOnsets renders a song on an engine of its own to find its clicks,
 * against which the first crossing can be held.
 */
#include "tests/support/lane_sync.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/music_track.h"
#include "audio/sound_layer.h"
#include "audio/sound_manager.h"
#include "gameplay/lanes.h"
#include "platform/audio.h"
#include "render/sprites.h"
#include "shell/globals.h"
#include "tables/gameplay_tables.h"

namespace lanesync {

namespace {

// Seconds from t to the nearest onset (positive: t after it).
double FromNearestOnset(const std::vector<double>& onsets, double t) {
  // The onsets must be ascending; only the one at or after t and the one before it can be nearest.
  // With onsets 1.0 and 2.0, t = 1.2 gives -0.8, then 0.2, which wins.
  auto next = std::lower_bound(onsets.begin(), onsets.end(), t);
  double best = 1e9;
  if (next != onsets.end()) best = t - *next;
  if (next != onsets.begin() && std::fabs(t - *(next - 1)) < std::fabs(best)) best = t - *(next - 1);
  return best;
}

}  // namespace

void SyncMeter::Start() {
  placed_.clear();
  crossings_.clear();
  songLength_ = TrackSeconds();
  wraps_ = 0.0;
  // Both start at the present song time, so the first frame has a valid earlier point for the loop
  // check and for interpolation.
  lastRaw_ = lastSong_ = GetMusicTime();
}

void SyncMeter::BeforeFrame(float dt) {
  // A bonus freeze holds the symbols on the screen for exactly its length while the song and
  // the scroll run on: the chart gives each of them that much later.
  const double frozen = PauseMenuState == PauseNone ? std::min<double>(LaneFreeze, dt) : 0.0;
  // With 0.010 s of freeze left in a 0.016 s frame, each due time moves by 0.010.
  for (auto& entry : placed_) entry.second.due += frozen;
}

void SyncMeter::AfterFrame() {
  const double raw = GetMusicTime();
  // Only a fall of more than half the song counts as a loop, not a small step back. In a 60 s
  // song, 59.9 followed by 0.1 adds 60, and the song time goes on at 60.1.
  if (songLength_ > 0.0 && raw < lastRaw_ - songLength_ / 2) wraps_ += songLength_;  // the song started over
  lastRaw_ = raw;
  const double song = raw + wraps_;
  const float v = LaneSpeed[GameMode];
  const double laneClock = LaneScroll / v;
  for (const LaneSprite& symbol : LaneSprites) {
    const SpriteObject* s = LaneSymbolSprite(symbol);
    if (!s) continue;
    if (symbol.queueSlot < 0) {  // back in its lane's pool
      // Forgotten here, so that the same object is taken as new when it is next placed.
      placed_.erase(symbol.objectId);
      continue;
    }
    const float y = s->position.y;
    auto it = placed_.find(symbol.objectId);
    // Symbols move down, so a rise of more than one unit means the object was placed again between
    // two looks.
    if (it == placed_.end() || y > it->second.y + 1.0f) {  // newly placed
      // Due is the lane clock now plus the way left over the speed: 300 units above the line at
      // 200 a second is 1.5 s from now.
      placed_[symbol.objectId] = {y, laneClock + (y - LaneTargetLine) / v};
      continue;
    }
    if (it->second.y > LaneTargetLine && y <= LaneTargetLine) {
      // The crossing falls between two frames, so its time is interpolated. From 4 above the line
      // to 12 below, f = 4 / 16, a quarter of the way from lastSong_ to song. The divisor is
      // positive, as the old y was above the line and the new one is not.
      const double f = (it->second.y - LaneTargetLine) / (it->second.y - y);
      const double at = lastSong_ + f * (song - lastSong_);
      crossings_.push_back({symbol.queueSlot, at, at - it->second.due});
    }
    it->second.y = y;
  }
  // Moved on only after the loop, which needs the previous frame's song time.
  lastSong_ = song;
}

double SyncMeter::LargestDrift(size_t from, size_t to) const {
  double drift = 0.0;
  for (size_t i = from; i < std::min(to, crossings_.size()); ++i)
    drift = std::max(drift, std::fabs(crossings_[i].offset - crossings_[0].offset));
  return drift;
}

double SyncMeter::FirstFromItsClick(const std::vector<double>& onsets) const {
  if (crossings_.empty()) return 0.0;
  const double song = crossings_[0].song;
  // Crossing times count on across loops, while the onsets cover one pass, so the time is folded
  // back into the song.
  return FromNearestOnset(onsets, songLength_ > 0.0 ? std::fmod(song, songLength_) : song);
}

std::vector<double> ClickOnsets(const char* song) {
  std::vector<double> onsets;
  plat::SoundEngine engine;
  if (engine.Init(plat::AudioDeviceNone, 22000, 0) != plat::AudioOk || engine.InstallSoftwareMixer() != plat::AudioOk)
    return onsets;
  const std::string path = std::string(MusicFolder) + song;
  plat::StreamDescriptor descriptor;
  descriptor.path = path.c_str();
  plat::SoundStream* stream = nullptr;
  if (engine.GetSoundClass(plat::SoundClassMpegStream, &descriptor, &stream) != plat::AudioOk) return onsets;
  stream->Play();
  constexpr int Threshold = 12000;  // a click peaks near 21000, the hum under it below 6000
  // A tenth of a second in frames: 2200 at a mix rate of 22000.
  const uint64_t quiet = uint64_t(engine.MixRate()) / 10;
  std::vector<int16_t> block(2 * 1024);
  uint64_t at = 0, loud = 0;
  while (stream->State() == plat::StreamStatePlaying) {
    engine.Render(block.data(), 1024);
    for (size_t i = 0; i < 1024; ++i, ++at) {
      // Only the left sample of each stereo pair is looked at.
      if (std::abs(int(block[2 * i])) < Threshold) continue;
      // A click has many loud samples; one starts a new onset only after more than the quiet gap
      // since the last loud one.
      if (onsets.empty() || at - loud > quiet) onsets.push_back(double(at) / engine.MixRate());
      loud = at;
    }
  }
  stream->Release();
  return onsets;
}

double TrackSeconds() {
  SoundEntry* entry = FindSound(TrackSoundId);
  if (!entry || !entry->stream || entry->stream->SampleRate() <= 0) return 0.0;
  return double(entry->stream->LengthFrames()) / entry->stream->SampleRate();
}

}  // namespace lanesync
