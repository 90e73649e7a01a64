// The ladder of dance modes played in one run of the game on the placeholder installation: a new
// game from the title menu through the dancer chooser to the hub, then every mode as the hub
// opens it, each danced to its end by a perfect player and left through the results screen's
// buttons, with the progress, the hub's mode column (objects and pixels) and the refused clicks
// on the mode not yet open checked after each dance.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/dancer_chooser.h"
#include "frontend/hub.h"
#include "frontend/loading_title.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/results.h"
#include "gameplay/dance.h"
#include "gameplay/lanes.h"
#include "render/dancer_packs.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/random.h"
#include "tables/frontend_tables.h"
#include "tests/support/dance_session.h"
#include "tests/support/gl_test.h"
#include "tests/support/screen_points.h"

namespace {

using dancesession::FrameDt;
using dancesession::Player;

using Point = testsupport::ScreenPoint;
using testsupport::Centre;
using testsupport::ChooserChoosePoint;
using testsupport::TitleNewGamePoint;

// Where the cursor rests between clicks: on no button of any screen, clear of the hub's labels.
constexpr Point Aside = {780, 10};

const char* NameOf(int state) { return state >= 0 && state < GameStateCount ? StateNames[state] : "no state"; }

// Frames with the cursor at rest until the game is in that state (the flip-books, loading
// screens and intro waits between screens pass meanwhile).
::testing::AssertionResult RunUntilState(int state, Point at = Aside, int maxFrames = 2000) {
  for (int i = 0; i < maxFrames && CurrentState != state; ++i) dancesession::Hover(at.x, at.y, FrameDt);
  if (CurrentState == state) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not in " << NameOf(state) << " after " << maxFrames << " frames, but in "
                                       << NameOf(CurrentState);
}

bool Visible(int id) {
  SceneObject* object = GetObject(id);
  return object && object->visible;
}

float ObjectY(int id) {
  SceneObject* object = GetObject(id);
  return object && object->kind != KindCamera ? static_cast<PlacedObject*>(object)->position.y : -99999.0f;
}

bool ModeOpen(const HubModeButton& row) { return Progress.Unlocked[row.progressFlag] != 0; }

// The hub's buttons of a mode (keep-up has two boxes).
std::vector<const HubButton*> HubButtonsOf(int mode) {
  std::vector<const HubButton*> buttons;
  for (const HubButton& b : HubButtons)
    if (b.gameMode == mode && b.nextState == StateDance) buttons.push_back(&b);
  return buttons;
}

int HubRowOf(int mode) {
  for (int row = 0; row < HubModeButtonCount; ++row)
    if (HubModeButtons[row].mode == mode) return row;
  return -1;
}

const ResultsButton* ResultsButtonOf(int set, int nextState, int modeChange) {
  const ResultsButtonSet& buttons = ResultsSets[set];
  for (int i = 0; i < buttons.count; ++i) {
    const ResultsButton& b = buttons.buttons[i];
    if (b.nextState == nextState && b.modeChange == modeChange && b.replayFlag == 0) return &b;
  }
  return nullptr;
}

bool SameProgress(const ProgressRecord& a, const ProgressRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Describe(const ProgressRecord& p) {
  std::string text = "unlocked";
  for (int32_t v : p.Unlocked) text += " " + std::to_string(v);
  text += ", banked";
  for (int32_t v : p.BankedScore) text += " " + std::to_string(v);
  return text + ", dancer " + std::to_string(p.ChosenDancer);
}

// A mode label's inner part on the hub, clear of its picture's edge.
constexpr int LabelProbeWidth = 40, LabelProbeHeight = 16;
std::vector<uint8_t> LabelPixels(const HubModeButton& row) {
  const PlacedObject* label = static_cast<PlacedObject*>(GetObject(row.labelObject));
  if (!label) return {};
  return testsupport::ReadRgba(static_cast<int>(label->position.x) + 8, static_cast<int>(label->position.y) + 8,
                               LabelProbeWidth, LabelProbeHeight);
}

class ModeLadder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(dancesession::Open());
    opened_ = true;
    // A fresh run of the game: the intro not yet seen, the hub never visited, no dancer loaded.
    ResetTitleForTest();
    ResetDancerChooserForTests();
    HubVisited = false;
    UnlockAllFlag = 0;
    ReleaseBackupDancerModel();
    LoadedBackupCharacter = -1;
    // The slow machine's scenes: no stage movie to decode, so a dance takes a second or two.
    MachineTier = TierSlow;
    SeedRandom(11);
  }
  void TearDown() override {
    if (!opened_) return;
    ReleaseBackupDancerModel();
    LoadedBackupCharacter = -1;
    dancesession::Close();
  }

  // From the loading picture through the title's intro (logos skipped with Esc) to New game and
  // the dancer chooser's Choose, which opens the hub.
  void NewGameToHub() {
    SetGameState(StateLoading);
    ASSERT_TRUE(RunUntilState(StateTitle, Aside, 20));
    for (int i = 0; i < 40 && TitleStep < TitleLogo1; ++i) dancesession::Hover(Aside.x, Aside.y, FrameDt);
    ASSERT_EQ(TitleStep, TitleLogo1) << "the logo movies played";
    dancesession::Frame(FrameDt, {DIK_ESCAPE});
    dancesession::Frame(FrameDt, {DIK_ESCAPE});
    dancesession::Hover(Aside.x, Aside.y, FrameDt);  // the intro movies, then the menu
    ASSERT_EQ(TitleStep, TitleMenu);
    EXPECT_TRUE(SameProgress(Progress, ProgressRecord{})) << "a new run starts without progress";

    dancesession::Hover(TitleNewGamePoint.x, TitleNewGamePoint.y, FrameDt);
    dancesession::Click(TitleNewGamePoint.x, TitleNewGamePoint.y, FrameDt);
    ASSERT_TRUE(IsPressAnimationRunning()) << "new game took the click";
    ASSERT_TRUE(RunUntilState(StateDancerChooser));
    dancesession::Hover(ChooserChoosePoint.x, ChooserChoosePoint.y, FrameDt);
    const int front = ChooserSlots[0];
    dancesession::Click(ChooserChoosePoint.x, ChooserChoosePoint.y, FrameDt);
    ASSERT_TRUE(RunUntilState(StateHub, Aside, 10)) << "Choose goes straight to the hub";
    EXPECT_EQ(ChosenDancer, front);
    EXPECT_EQ(LoadedBackupCharacter, BackupCharacter) << "the chosen dancer's pack is loaded";

    ProgressRecord chosen{};
    chosen.Unlocked[ModeAudition1] = 1;
    chosen.Unlocked[HubDancerChosenFlag] = 1;
    chosen.ChosenDancer = front;
    EXPECT_TRUE(SameProgress(Progress, chosen)) << Describe(Progress);
  }

  // The hub as just entered: exactly the open modes have their eleven pictures, in the table's
  // order from id 89 on and hidden until a roll-over, and their labels; the closed modes neither.
  // The labels are drawn as they are shown.
  void CheckHub() {
    ASSERT_EQ(CurrentState, StateHub);
    SCOPED_TRACE(Describe(Progress));
    int next = HubSceneRows;
    for (int row = 0; row < HubModeButtonCount; ++row) {
      const HubModeButton& mode = HubModeButtons[row];
      SCOPED_TRACE(testing::Message() << "mode " << mode.mode);
      const bool open = ModeOpen(mode);
      EXPECT_EQ(Visible(mode.labelObject), open);
      if (!open) {
        EXPECT_EQ(ModeButtonFirstId[row], -1);
        continue;
      }
      EXPECT_EQ(ModeButtonFirstId[row], next);
      for (int id = next; id < next + ButtonPictureCount; ++id) {
        ASSERT_NE(GetObject(id), nullptr) << id;
        EXPECT_FALSE(Visible(id)) << id;
      }
      next += ButtonPictureCount;
    }
    EXPECT_EQ(static_cast<int>(SceneObjects.size()), next) << "nothing but the table and the open modes' buttons";
    EXPECT_STREQ(TrackName, LobbyMusicTrack);
    EXPECT_TRUE(TrackSoundId != -1 && IsSoundPlaying(TrackSoundId)) << "the lobby music plays";

    dancesession::Frame(FrameDt, {}, true);
    for (int row = 0; row < HubModeButtonCount; ++row) {
      const HubModeButton& mode = HubModeButtons[row];
      SCOPED_TRACE(testing::Message() << "label of mode " << mode.mode);
      const std::vector<uint8_t> pixels = LabelPixels(mode);
      ASSERT_FALSE(pixels.empty());
      const bool open = ModeOpen(mode);
      if (firstLook_[row].empty()) {
        firstLook_[row] = pixels;
        firstOpen_[row] = open;
      } else if (open == firstOpen_[row]) {
        EXPECT_EQ(pixels, firstLook_[row]) << (open ? "an open mode's label looks the same on every visit"
                                                     : "a closed mode's label is not drawn");
      } else {
        EXPECT_NE(pixels, firstLook_[row]) << "the label is drawn once its mode opens";
      }
    }
  }

  // Where the closed mode's button would be, neither a roll-over nor a click answers.
  void CheckRefused(int mode) {
    ASSERT_EQ(CurrentState, StateHub);
    SCOPED_TRACE(testing::Message() << "closed mode " << mode);
    ASSERT_FALSE(ModeOpen(HubModeButtons[HubRowOf(mode)]));
    const ProgressRecord before = Progress;
    const int modeBefore = GameMode;
    for (const HubButton* button : HubButtonsOf(mode)) {
      const Point p = Centre(button->click);
      dancesession::Hover(p.x, p.y, FrameDt);
      EXPECT_EQ(LastHubButton, 0) << "no roll-over at " << p.x << "," << p.y;
      dancesession::Click(p.x, p.y, FrameDt);
      EXPECT_FALSE(IsPressAnimationRunning()) << "a click at " << p.x << "," << p.y << " started a flip-book";
      for (int i = 0; i < 30; ++i) dancesession::Hover(p.x, p.y, FrameDt);
      EXPECT_EQ(CurrentState, StateHub) << NameOf(CurrentState);
      EXPECT_EQ(GameMode, modeBefore);
    }
    dancesession::Hover(Aside.x, Aside.y, FrameDt);
    EXPECT_TRUE(SameProgress(Progress, before));
  }

  // A click on the open mode's button: its roll-over first, then the press flip-book into the
  // dance, which carries the score over from the mode before.
  void EnterFromHub(int mode) {
    ASSERT_EQ(CurrentState, StateHub);
    const std::vector<const HubButton*> buttons = HubButtonsOf(mode);
    ASSERT_FALSE(buttons.empty());
    const Point p = Centre(buttons.front()->click);
    dancesession::Hover(p.x, p.y, FrameDt);
    EXPECT_EQ(LastHubButton, buttons.front()->number);
    EXPECT_TRUE(Visible(ModeButtonFirstId[HubRowOf(mode)])) << "its roll-over picture";
    dancesession::Click(p.x, p.y, FrameDt);
    ASSERT_TRUE(IsPressAnimationRunning()) << "mode " << mode << " refused the click";
    EXPECT_EQ(GameMode, mode);
    ASSERT_TRUE(RunUntilState(StateDance));
    CheckDanceStart(mode);
  }

  static void CheckDanceStart(int mode) {
    EXPECT_EQ(GameMode, mode);
    EXPECT_EQ(ReplayFlag, 0);
    EXPECT_EQ(DancePhase, PhaseLeadIn);
    const int carried = mode >= 1 ? Progress.BankedScore[mode - 1] : 0;
    EXPECT_EQ(Score, carried) << "the score carries over from the mode before";
    EXPECT_EQ(LoadedBackupCharacter, BackupCharacter);
  }

  // The dance to its end; on the results screen, the outcome's buttons and the banking.
  void DanceToResults(int mode) {
    SCOPED_TRACE(testing::Message() << "dance of mode " << mode);
    const ProgressRecord before = Progress;
    dancesession::PlayDance(Player::Perfect);
    ASSERT_EQ(CurrentState, StateResults) << NameOf(CurrentState);
    EXPECT_EQ(DancePassed, 1);
    EXPECT_EQ(DancePassedBefore, 0) << "each mode is passed for the first time";
    int failed = 0;
    for (int i = 0; i < MoveQueue.length; ++i) failed += MoveQueue.results[i] < 0;
    EXPECT_EQ(failed, 0) << "the perfect player misses nothing";

    ProgressRecord expected = before;
    if (mode != ModePractice) {
      expected.BankedScore[mode] = Score;
      if (mode < ModeKeepUp) expected.Unlocked[mode + 1] = 1;
      EXPECT_GT(Score, mode >= 1 ? before.BankedScore[mode - 1] : 0) << "the dance added points";
    }
    EXPECT_TRUE(SameProgress(Progress, expected)) << "got " << Describe(Progress) << "\nwanted " << Describe(expected);

    // The instructor welcomes a first pass back, but not from the practice studio.
    const SoundEntry* clip = FindSound(CurrentVoiceClip);
    if (mode == ModePractice) {
      EXPECT_TRUE(!clip || !std::strstr(clip->name, "instructor")) << clip->name;
    } else {
      ASSERT_NE(clip, nullptr) << "no instructor's comment";
      EXPECT_TRUE(IsSoundPlaying(CurrentVoiceClip));
      EXPECT_NE(std::strstr(clip->name, ResultsFirstPassClip + 6), nullptr) << clip->name;
    }
    dancesession::Hover(Aside.x, Aside.y, FrameDt);
    const int set = mode == ModePractice ? ResultsPracticeSet : mode == ModeKeepUp ? ResultsKeepUpSet : ResultsPassedSet;
    EXPECT_EQ(ResultsSetForOutcome(), set);
    EXPECT_EQ(ObjectY(ResultsSets[set].background), 0.0f) << "the outcome's background";
  }

  // A results screen button as a player uses it: the roll-over, then the click into its state.
  static void PressResults(int nextState, int modeChange) {
    ASSERT_EQ(CurrentState, StateResults);
    const ResultsButton* button = ResultsButtonOf(ResultsSetForOutcome(), nextState, modeChange);
    ASSERT_NE(button, nullptr) << "the results screen offers no button to " << NameOf(nextState);
    const Point p = Centre(button->box);
    dancesession::Hover(p.x, p.y, FrameDt);
    EXPECT_EQ(ObjectY(button->rollPicture), button->y) << "its roll-over picture";
    dancesession::Click(p.x, p.y, FrameDt);
    ASSERT_TRUE(IsPressAnimationRunning());
    ASSERT_TRUE(RunUntilState(nextState));
  }

  void BackToHub() {
    ASSERT_NO_FATAL_FAILURE(PressResults(StateHub, ResultsSameMode));
    ASSERT_NO_FATAL_FAILURE(CheckHub());
  }

  bool opened_ = false;
  // The hub's pixels at each label's place on the first visit, and whether its mode was open.
  std::vector<uint8_t> firstLook_[HubModeButtonCount];
  bool firstOpen_[HubModeButtonCount] = {};
};

TEST_F(ModeLadder, ANewGameClimbsEveryModeAsTheHubOpensItAndBanksEachOnce) {
  ASSERT_NO_FATAL_FAILURE(NewGameToHub());
  ASSERT_NO_FATAL_FAILURE(CheckHub());
  ASSERT_NO_FATAL_FAILURE(CheckRefused(ModeAudition2));
  ASSERT_NO_FATAL_FAILURE(CheckRefused(ModeKeepUp));

  // The practice studio, offered from the start, changes nothing.
  ASSERT_NO_FATAL_FAILURE(EnterFromHub(ModePractice));
  ASSERT_NO_FATAL_FAILURE(DanceToResults(ModePractice));
  ASSERT_NO_FATAL_FAILURE(BackToHub());

  // Audition 1 from the hub and back; audition 2 from the hub, on to audition 3 by the results'
  // continue; then each concert and keep-up from the hub as it opens.
  struct Step {
    int mode;
    bool fromHub;      // else the previous results' continue started it
    bool continueOn;   // the results' continue, else back to the hub
  };
  const Step ladder[] = {
      {ModeAudition1, true, false}, {ModeAudition2, true, true},  {ModeAudition3, false, false},
      {ModeConcert1, true, false},  {ModeConcert2, true, false},  {ModeConcert3, true, false},
      {ModeKeepUp, true, false},
  };
  for (const Step& step : ladder) {
    SCOPED_TRACE(testing::Message() << "mode " << step.mode);
    if (step.fromHub) {
      ASSERT_NO_FATAL_FAILURE(EnterFromHub(step.mode));
    } else {
      ASSERT_EQ(CurrentState, StateDance);
      CheckDanceStart(step.mode);
    }
    ASSERT_NO_FATAL_FAILURE(DanceToResults(step.mode));
    if (step.continueOn) {
      ASSERT_NO_FATAL_FAILURE(PressResults(StateDance, ResultsNextMode));
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(BackToHub());
    // The mode after the one just opened stays shut.
    if (step.mode + 2 <= ModeKeepUp) {
      ASSERT_NO_FATAL_FAILURE(CheckRefused(step.mode + 2));
    }
  }

  // Every mode of the ladder banked, each above the one before; keep-up opened nothing; the
  // quiz flag, free play's and the practice studio's slots untouched; the dancer kept.
  SCOPED_TRACE(Describe(Progress));
  for (int mode = ModeAudition1; mode <= ModeKeepUp; ++mode) {
    EXPECT_EQ(Progress.Unlocked[mode], 1) << mode;
    EXPECT_GT(Progress.BankedScore[mode], mode >= 1 ? Progress.BankedScore[mode - 1] : 0) << mode;
  }
  EXPECT_EQ(Progress.Unlocked[7], 0) << "the quiz was not won";
  EXPECT_EQ(Progress.Unlocked[HubDancerChosenFlag], 1);
  EXPECT_EQ(Progress.BankedScore[ModeFreePlay], 0);
  EXPECT_EQ(Progress.BankedScore[ModePractice], 0);
  EXPECT_EQ(Progress.ChosenDancer, ChosenDancer);
  EXPECT_EQ(UnlockAllFlag, 0u);
}

}  // namespace
