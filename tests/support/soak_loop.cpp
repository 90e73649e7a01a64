/*
 * Plans a run of dances and drives the game through them with mouse input alone, moving between
 * hub, dance and results by the buttons a player would click. Schedule decides the modes, replays
 * and machine tiers; RunDance then carries out one entry and checks the game's state after every
 * step. It depends on where the previous call stopped: a fresh dance needs the hub on screen, a
 * replay needs the results left up. CountLists and Changes compare the game's global lists between
 * dances.
 */
#include "tests/support/soak_loop.h"

#include <cstdio>

#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/results.h"
#include "render/dancer_packs.h"
#include "render/scene_objects.h"
#include "render/textures.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "tables/frontend_tables.h"
#include "tests/support/dance_session.h"
#include "tests/support/screen_points.h"

namespace soak {

namespace {

using dancesession::FrameDt;

// Schedule walks this list in order and wraps round; a replay does not use up an entry.
constexpr int ModeCycle[] = {ModeAudition1, ModeAudition2, ModeAudition3, ModeConcert1,
                             ModeConcert2,  ModeConcert3,  ModeKeepUp,    ModePractice};
constexpr int ReplayEvery = 5;
constexpr int MovieEvery = 4;
// How long the player looks at a screen before clicking: the results are left while the
// instructor may still be speaking; the hub is looked at until no voice-over speaks any more.
constexpr float ResultsLook = 0.25f;
constexpr float HubLook = 0.5f;
constexpr int HubQuietFrames = 64 * 10;  // at most this long for the voice-over to end
constexpr int ScreenFrames = 64 * 10;    // at most this long for a press flip-book to end

using Point = testsupport::ScreenPoint;
using testsupport::Centre;


// Returns false so that a caller can record the reason and give up in one statement.
bool Fail(std::string* why, const std::string& text) {
  *why = text;
  return false;
}

// Names a dance in failure messages, for example "dance 5 (concert 1, replay, song movie)". Any
// tier other than TierSlow counts as having the movie.
std::string At(const Dance& dance) {
  return "dance " + std::to_string(dance.number) + " (" + ModeName(dance.mode) + (dance.replay ? ", replay" : "") +
         (dance.tier == TierSlow ? "" : ", song movie") + ")";
}

// Null when no button in the column starts a dance in this mode; RunDance reports that as a
// failure.
const HubButton* HubButtonOfMode(int mode) {
  for (const HubButton& button : HubButtons)
    if (button.nextState == StateDance && button.gameMode == mode && button.inColumn) return &button;
  return nullptr;
}

// The first button of the results on screen that leads to that state (with that replay flag).
const ResultsButton* ResultsButtonTo(int state, int replayFlag) {
  // The set on screen depends on how the dance ended, so the same request can find a button after
  // one dance and none after another.
  const ResultsButtonSet& set = ResultsSets[ResultsSetForOutcome()];
  for (int i = 0; i < set.count; ++i) {
    const ResultsButton& b = set.buttons[i];
    // The state alone does not identify a replay button, so the replay flag must match too; a
    // button that is not offered now is passed over.
    if (b.nextState == state && b.replayFlag == replayFlag && ResultsButtonOffered(b)) return &b;
  }
  return nullptr;
}

bool LeaveResults(const Dance& dance, int state, int replayFlag, std::string* why) {
  const ResultsButton* button = ResultsButtonTo(state, replayFlag);
  if (!button) return Fail(why, At(dance) + ": its results offer no such button");
  const Point p = Centre(button->box);
  Rest(p, ResultsLook);
  if (!ClickOut(p, StateResults)) return Fail(why, At(dance) + ": the results' button was not taken");
  // ClickOut only tells that the results were left, not where to, so the new state is checked
  // separately.
  if (CurrentState != state) {
    return Fail(why, At(dance) + ": the results' button led to state " + std::to_string(CurrentState));
  }
  return true;
}

// Adds nothing for an unchanged list, so Changes returns an empty string when all five sizes
// match. Sizes are unsigned, so the smaller is taken from the larger: 33 then 31 gives "shrank by
// 2 (33 -> 31)".
void Add(std::string* text, const char* list, size_t before, size_t now) {
  if (now == before) return;
  if (!text->empty()) *text += "; ";
  const bool grew = now > before;
  *text += std::string("the ") + list + (grew ? " grew by " : " shrank by ") +
           std::to_string(grew ? now - before : before - now) + " (" + std::to_string(before) + " -> " +
           std::to_string(now) + ")";
}

}  // namespace

ListSizes CountLists() {
  ListSizes sizes;
  sizes.textures = TextureList.size();
  sizes.sounds = SoundList.size();
  sizes.sceneObjects = SceneObjects.size();
  sizes.leadModels = LeadDancerModels.size();
  sizes.backupModels = BackupDancerModels.size();
  return sizes;
}

std::string Changes(const ListSizes& before, const ListSizes& now) {
  std::string text;
  Add(&text, "texture list", before.textures, now.textures);
  Add(&text, "sound list", before.sounds, now.sounds);
  Add(&text, "scene registry", before.sceneObjects, now.sceneObjects);
  Add(&text, "lead dancer registry", before.leadModels, now.leadModels);
  Add(&text, "back-up dancer registry", before.backupModels, now.backupModels);
  return text;
}

std::string Describe(const ListSizes& s) {
  char line[160];
  std::snprintf(line, sizeof line, "textures %zu, sounds %zu, scene objects %zu, lead models %zu, back-up models %zu",
                s.textures, s.sounds, s.sceneObjects, s.leadModels, s.backupModels);
  return line;
}

std::string SoundNames() {
  std::string names;
  for (const SoundEntry* entry : SoundList) names += "    " + std::to_string(entry->id) + " " + entry->name + "\n";
  return names;
}

// For a count of 10, dances 1 to 4 are the auditions and concert 1, 5 replays concert 1, and 6 to
// 9 are concerts 2 and 3, keep-up and practice. Dance 10 would be a replay, but it follows
// practice, so it is a fresh audition 1.
std::vector<Dance> Schedule(int count) {
  std::vector<Dance> dances;
  size_t next = 0;
  int danced[GameModeCount] = {};
  for (int number = 1; number <= count; ++number) {
    const bool replay = number % ReplayEvery == 0 && !dances.empty() && !dances.back().replay &&
                        dances.back().mode != ModePractice;
    if (replay) {
      dances.push_back({number, dances.back().mode, true, dances.back().tier});  // on the same machine
      continue;
    }
    const int mode = ModeCycle[next++ % (sizeof ModeCycle / sizeof ModeCycle[0])];
    // Counts fresh dances per mode, not overall: the first, fifth and ninth of a mode get
    // TierMedium. In a run of 10, dance 1 is audition 1 with the movie and dance 10 is audition 1
    // without it.
    const int tier = danced[mode]++ % MovieEvery == 0 ? TierMedium : TierSlow;
    dances.push_back({number, mode, false, tier});
  }
  return dances;
}

const char* ModeName(int mode) {
  switch (mode) {
    case ModeAudition1: return "audition 1";
    case ModeAudition2: return "audition 2";
    case ModeAudition3: return "audition 3";
    case ModeConcert1: return "concert 1";
    case ModeConcert2: return "concert 2";
    case ModeConcert3: return "concert 3";
    case ModeKeepUp: return "keep-up";
    case ModePractice: return "practice studio";
    default: return "free play";
  }
}

void EnterHub() {
  // Progress, dancer, sounds and preview model are all in place before the state change, because
  // this skips the screens that would normally set them up.
  Progress = ProgressRecord{};
  for (int32_t& open : Progress.Unlocked) open = 1;
  ChosenDancer = 0;
  EvenDancerFlag = 1;
  BackupCharacter = 0;
  LoadUiSounds();  // as the title loads them
  LoadPreviewModelIfChanged();  // as the dancer chooser does
  SetGameState(StateHub);
}

bool RunDance(const Dance& dance, bool replayNext, std::string* why) {
  // Set before the click, so the dance already starts on the tier it was scheduled for.
  MachineTier = dance.tier;
  if (dance.replay) {
    if (CurrentState != StateResults) return Fail(why, At(dance) + ": no results to replay from");
    if (!LeaveResults(dance, StateDance, 1, why)) return false;
  } else {
    if (CurrentState != StateHub) return Fail(why, At(dance) + ": not started from the hub");
    const HubButton* button = HubButtonOfMode(dance.mode);
    if (!button) return Fail(why, At(dance) + ": the hub has no button for it");
    const Point p = Centre(button->click);
    Rest(p, HubLook);
    if (!ClickOut(p, StateHub) || CurrentState != StateDance) {
      return Fail(why, At(dance) + ": the hub's button did not start the dance");
    }
  }
  // Reaching StateDance is not enough: a wrong mode or replay flag would make the rest of the run
  // test a different dance from the scheduled one.
  if (GameMode != dance.mode || ReplayFlag != (dance.replay ? 1 : 0)) {
    return Fail(why, At(dance) + ": the dance started in mode " + std::to_string(GameMode) + " with replay flag " +
                         std::to_string(ReplayFlag));
  }
  dancesession::PlayDance(dancesession::Player::Perfect);
  if (CurrentState != StateResults) return Fail(why, At(dance) + ": the dance did not end at its results");
  // Failing here would change which results buttons are offered. Replays and the practice studio
  // are not held to a pass.
  if (!dance.replay && !DancePassed && dance.mode != ModePractice) {
    return Fail(why, At(dance) + ": the perfect player did not pass");
  }
  // The results stay up, since the next call has to find its replay button there.
  if (replayNext) return true;
  if (!LeaveResults(dance, StateHub, 0, why)) return false;
  // The player looks at the hub while the instructor finishes what he was saying.
  const Point rest = {400, 300};
  Rest(rest, HubLook);
  // Waits for the voice-over queue to empty, so a line still being spoken is not counted as a
  // sound left behind. After 640 frames it goes on regardless.
  for (int i = 0; i < HubQuietFrames && !Channels[ChannelVoiceOver].queue.empty(); ++i) {
    dancesession::Hover(rest.x, rest.y, FrameDt);
  }
  if (CurrentState != StateHub) return Fail(why, At(dance) + ": the hub was left on its own");
  return true;
}

void Rest(testsupport::ScreenPoint at, float seconds) {
  // Runs whole frames, so the last one may go slightly past the requested time.
  for (float t = 0.0f; t < seconds; t += FrameDt) dancesession::Hover(at.x, at.y, FrameDt);
}

bool ClickOut(testsupport::ScreenPoint p, int from) {
  dancesession::Click(p.x, p.y, FrameDt);
  // Keeps the pointer on the button while its press plays out. After 640 frames without a state
  // change the click counts as not taken.
  for (int i = 0; i < ScreenFrames && CurrentState == from; ++i) dancesession::Hover(p.x, p.y, FrameDt);
  return CurrentState != from;
}

}  // namespace soak
