// Many dances in a row in one process, as a player has them: each mode's button clicked in the
// hub, the dance played to its end by the perfect player, and the results screen's button back
// to the hub; now and then the results' replay button first, for a replay of the dance just
// passed. Between dances the game's lists are counted, so whatever one dance leaves behind shows.
// Runs inside a dancesession (Open or Start first, Close afterwards).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/screen_points.h"

namespace soak {

// The mouse as a player moves it: resting at a point for a while (frames of the dance session's
// frame time), and a click there followed by rest until the state is no longer from (the
// button's press flip-book, then its state change; false when the state did not change).
void Rest(testsupport::ScreenPoint at, float seconds);
bool ClickOut(testsupport::ScreenPoint p, int from);

// The sizes of the game's own lists: what a dance loads and must let go again.
struct ListSizes {
  size_t textures = 0;      // TextureList
  size_t sounds = 0;        // SoundList
  size_t sceneObjects = 0;  // SceneObjects
  size_t leadModels = 0;    // LeadDancerModels
  size_t backupModels = 0;  // BackupDancerModels
};
ListSizes CountLists();
// "" when every list of now is as large as before; else each list that grew or shrank, by how
// much and from what to what, e.g. "the sound list grew by 2 (31 -> 33)".
std::string Changes(const ListSizes& before, const ListSizes& now);
// One line of all five sizes, for logs and bench counters.
std::string Describe(const ListSizes& sizes);
// The sound list's entries by their log names, one a line, for telling which sound stayed.
std::string SoundNames();

struct Dance {
  int number;   // 1 up
  int mode;     // GameMode
  bool replay;  // the replay of the dance before it, started from that dance's results
  int tier;     // MachineTier: the faster machines also play the song movie on the stage
};
// count dances: the modes in turn (the three auditions, the three concerts, keep-up, the practice
// studio), and every fifth dance a replay of the one before, unless that one was the practice
// studio, whose results offer no replay. Every fourth dance of a mode, from its first, runs as on a
// faster machine, with the song movie (which takes most of a dance's time here); a replay runs on
// the machine of the dance it replays.
std::vector<Dance> Schedule(int count);
const char* ModeName(int mode);

// A fresh progress with every mode open and a dancer chosen, the interface effects loaded as the
// title loads them, and the hub entered.
void EnterHub();

// Plays one dance of the schedule to its results: a dance from the hub through its mode button,
// a replay through the replay button of the results on screen. Then, unless replayNext, the
// results' back-to-hub button. False, with why, when the game did not go where a player expects.
bool RunDance(const Dance& dance, bool replayNext, std::string* why);

// Runs the whole schedule from the hub: after each dance that ends at the hub, afterDance is
// called (with the dance; the sizes counted there). Stops at the first step that goes wrong or
// when afterDance returns false; false with why in the first case.
template <typename AfterDance>
bool RunSchedule(const std::vector<Dance>& dances, AfterDance afterDance, std::string* why) {
  EnterHub();
  for (size_t i = 0; i < dances.size(); ++i) {
    const bool replayNext = i + 1 < dances.size() && dances[i + 1].replay;
    if (!RunDance(dances[i], replayNext, why)) return false;
    if (!replayNext && !afterDance(dances[i], CountLists())) return true;
  }
  return true;
}

}  // namespace soak
