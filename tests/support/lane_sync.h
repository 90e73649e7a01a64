// Lanes against the song. The lane symbols move on the frame clock and the song plays on the
// sound device's; the chart is laid out in seconds of the song. A meter watches a dance frame by
// frame: each symbol, when it is placed, is due on the target line at a time of the lane clock,
// and when it really crosses the line the meter reads the song time heard then. In sync, the two
// differ by the same amount for every symbol of the chart.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace lanesync {

struct Crossing {
  int slot;
  double song;    // song time heard at the crossing, counted on across the song's loops
  double offset;  // that, less the lane-clock time at which the symbol was due on the line
};

class SyncMeter {
 public:
  // At the start of a dance (the dance state entered, no frame run yet).
  void Start();
  // Around each frame of the dance, dt the frame's time.
  void BeforeFrame(float dt);
  void AfterFrame();

  const std::vector<Crossing>& Crossings() const { return crossings_; }
  // The largest distance of a crossing's offset from the first one's, over crossings [from, to).
  double LargestDrift(size_t from = 0, size_t to = SIZE_MAX) const;
  // Seconds from the song's nearest click (onsets from ClickOnsets) to the first crossing, in
  // the song's own time (positive: after the click); 0 without crossings.
  double FirstFromItsClick(const std::vector<double>& onsets) const;

 private:
  struct Placed {
    float y;
    double due;  // lane clock (s) at which the symbol reaches the line
  };
  std::map<int, Placed> placed_;
  std::vector<Crossing> crossings_;
  double songLength_ = 0.0, wraps_ = 0.0, lastRaw_ = 0.0, lastSong_ = 0.0;
};

// The onsets of a song's clicks in seconds of the song, found in the song as the game's mixer
// renders it (its decoder and resampler), on an engine of the caller's own. Empty when the song
// cannot be opened.
std::vector<double> ClickOnsets(const char* song);
// The playing track's length in seconds (0 with no track).
double TrackSeconds();

}  // namespace lanesync
