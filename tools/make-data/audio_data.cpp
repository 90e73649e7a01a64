// Stand-ins for the sounds of the sound manager and the music tracks: the interface effects,
// the crowd cheer (under the media root, where LoadSound looks) and the songs (in the music
// folder of the working directory, and the options screen's preview under the media root).
#include <cstdio>
#include <string>

#include "tables/frontend_tables.h"
#include "tables/gameplay_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

// How each interface effect sounds, by its index in the front end's table of names.
struct UiEffect {
  int kind;
  double seconds;
};
const UiEffect UiEffects[UiSoundCount] = {
    {ToneRoll, 0.12},               // General_Roll
    {ToneClick, 0.10},              // General_Click
    {ToneNamedKinds + 0, 0.15},     // main_hub_Roll
    {ToneNamedKinds + 3, 0.12},     // main_hub_Click
    {ToneNamedKinds + 5, 0.10},     // orbit_arrow_Click
    {ToneNamedKinds + 7, 0.12},     // orbit_arrow_roll
    {ToneNamedKinds + 9, 0.15},     // orbit_choose_button_Click
    {ToneBuzz, 0.20},               // orbit_locked_Click
    {ToneNamedKinds + 2, 0.15},     // orbit_object_stop
    {ToneNamedKinds + 11, 0.40},    // orbit_rotate
    {ToneNamedKinds + 14, 0.12},    // orbit_portrait_Click
    {ToneNamedKinds + 16, 0.12},    // orbit_portrait_roll
    {ToneNamedKinds + 18, 0.12},    // quiz_answer_roll
    {ToneChime, 0.8},               // quiz_correct_answer
    {ToneCriticism, 0.6},           // quiz_wrong_answer
    {ToneNamedKinds + 20, 0.10},    // quiz_next_click
    {ToneNamedKinds + 22, 0.12},    // quiz_next_roll
    {TonePraise, 1.5},              // quiz_you_win
    {ToneBuzz, 1.2},                // quiz_you_lose
};

struct Song {
  const char* name;       // file in the music folder
  double secondsPerBeat;  // the song's beat
};

// The songs. The dance songs keep the beat lengths the song chooser gives them; the menu and
// finale music has no beat the game reads and ticks at 120 beats a minute.
const Song Songs[] = {
    {"velvix.kfa", 0.2727},
    {"starwoven.kfa", 0.3125},
    {"kettwhirl.kfa", 0.3093},
    {"lumora.kfa", 0.3226},
    {"lumo_orvathclubmix.kfa", 0.2419},
    {"kett_vandryrmxinst.kfa", 0.2609},
    {"tideborne.kfa", 0.2775},
    {"lumo_01_(Pux-2).kfa", 0.5},
    {"lumo_02_(Pux-4).kfa", 0.5},
    {"kett_02_(Pux9).kfa", 0.5},
    {"Kett_04_(Pux-13).kfa", 0.5},
};

// Long enough for a menu to breathe, short enough to keep the data small: the songs loop.
constexpr double SongSeconds = 48.0;

}  // namespace

bool WriteAudioData(const Target& target) {
  bool ok = true;
  for (int i = 0; i < UiSoundCount; ++i) {
    std::string path = GameFilePath(target.mediaRoot, std::string(UiSoundFolder) + UiSoundNames[i] + ".wav");
    ok = WriteToneWav(path, UiEffects[i].seconds, UiEffects[i].kind) && ok;
  }
  ok = WriteToneWav(GameFilePath(target.mediaRoot, "data//audio//cheer.wav"), 6.0, ToneCrowd) && ok;

  std::string encoder;
  int hum = 0;
  for (const Song& s : Songs) {
    std::string path = GameFilePath(target.root, std::string("data//audio//music//") + s.name);
    ok = WriteClickSong(path, SongSeconds, s.secondsPerBeat, hum++, &encoder) && ok;
  }
  ok = WriteClickSong(GameFilePath(target.root, std::string("data//audio//music//") + FinaleSongFile),
                      SongSeconds, 0.5, hum++, &encoder) && ok;
  // The options screen previews the menu song from the media root.
  ok = WriteClickSong(GameFilePath(target.mediaRoot, "data//audio//zelvane//lumo_01_(Pux-2).kfa"),
                      SongSeconds, 0.5, 7, &encoder) && ok;
  if (ok && !encoder.empty()) std::printf("make-data: songs encoded with FFmpeg's %s encoder\n", encoder.c_str());
  return ok;
}

}  // namespace makedata
