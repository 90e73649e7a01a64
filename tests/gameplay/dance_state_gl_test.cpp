// Whole dances through the real dance state: the scene of every mode loaded from the placeholder
// installation, frames driven as the main loop drives them with a scripted player, the sound on
// the silent mixer and the clock a test clock.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <ostream>
#include <utility>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "audio/stage_movie.h"
#include "frontend/help.h"
#include "frontend/menu_buttons.h"
#include "frontend/options.h"
#include "frontend/progress.h"
#include "gameplay/countdown.h"
#include "gameplay/dance.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/meter_display.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "gameplay/voice_feedback.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "render/textures.h"
#include "shell/game_state.h"
#include "shell/preferences.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"
#include "tests/support/dance_harness.h"
#include "tests/support/dance_session.h"
#include "tests/support/gl_test.h"

namespace {

using dancesession::Player;

using DanceStateTest = dancesession::DanceTest;

// An id missing from the scene counts as not visible, so a false result does not prove that the
// object exists.
bool Visible(int id) {
  SceneObject* object = GetObject(id);
  return object && object->visible;
}

// The cast is unchecked: use it only for ids of placed objects. A missing id gives null.
PlacedObject* Placed(int id) { return static_cast<PlacedObject*>(GetObject(id)); }

// ---- whole dances of every mode ----

class WholeDanceTest : public DanceStateTest, public ::testing::WithParamInterface<int> {};

// Runs from entry to the results with no missed move. The previous mode's banked 500 becomes the
// opening score, so the new total has to exceed it; the first audition has no previous mode and
// starts from 0. The snapshot is taken after the 500 is planted, so the later comparisons see what
// the dance itself changed.
TEST_P(WholeDanceTest, PerfectPlayerPassesBanksOnTheFirstPassAndReachesTheResults) {
  const int mode = GetParam();
  if (mode >= 1) Progress.BankedScore[mode - 1] = 500;  // the previous mode was passed
  const ProgressRecord before = Progress;
  dancesession::StartDance(mode);
  ASSERT_EQ(CurrentState, StateDance);
  EXPECT_EQ(Score, mode >= 1 ? 500 : 0) << "the score carries over from the previous mode";
  dancesession::PlayDance(Player::Perfect);

  EXPECT_EQ(CurrentState, StateResults);
  EXPECT_EQ(DancePassed, 1);
  EXPECT_EQ(DancePassedBefore, 0);
  int failed = 0;
  // A negative result marks a failed move.
  for (int i = 0; i < MoveQueue.length; ++i) failed += MoveQueue.results[i] < 0;
  EXPECT_EQ(failed, 0);
  if (mode == ModePractice) {
    EXPECT_EQ(std::memcmp(&Progress, &before, sizeof Progress), 0) << "the practice studio banks nothing";
    return;
  }
  EXPECT_GT(Score, 500);
  EXPECT_EQ(Progress.BankedScore[mode], Score);
  for (int m = 0; m < 9; ++m) {
    // A first pass opens just the next mode, and only up to the third concert: passing mode 2 sets
    // Unlocked[3], while keep-up leaves the flags as they were.
    const int expected = mode <= ModeConcert3 && m == mode + 1 ? 1 : before.Unlocked[m];
    EXPECT_EQ(Progress.Unlocked[m], expected) << "mode " << m;
  }
}

// The practice studio's meter never falls: a dance there cannot be lost.
class LostDanceTest : public DanceStateTest, public ::testing::WithParamInterface<int> {};

// A lost dance goes to the results screen too; what tells it from a passed one is DancePassed and
// a progress record that is still blank.
TEST_P(LostDanceTest, PlayerWhoPressesNothingFailsAndBanksNothing) {
  const int mode = GetParam();
  dancesession::StartDance(mode);
  dancesession::PlayDance(Player::Idle);
  EXPECT_EQ(CurrentState, StateResults);
  EXPECT_EQ(DancePassed, 0);
  ProgressRecord none{};
  EXPECT_EQ(std::memcmp(&Progress, &none, sizeof Progress), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeDanceTest,
                         ::testing::Values(ModeAudition1, ModeAudition2, ModeAudition3, ModeConcert1, ModeConcert2,
                                           ModeConcert3, ModeKeepUp, ModePractice),
                         dancesession::ModeCaseName);
INSTANTIATE_TEST_SUITE_P(EveryModeButPractice, LostDanceTest,
                         ::testing::Values(ModeAudition1, ModeAudition2, ModeAudition3, ModeConcert1, ModeConcert2,
                                           ModeConcert3, ModeKeepUp),
                         dancesession::ModeCaseName);

TEST_F(DanceStateTest, ReplayOfAPassedDanceBanksNothing) {
  dancesession::StartDance(ModeAudition2);
  dancesession::PlayDance(Player::Perfect);
  ASSERT_EQ(DancePassed, 1);
  const int length = MoveQueue.length;
  Progress = ProgressRecord{};
  dancesession::StartDance(ModeAudition2, true);
  EXPECT_EQ(MoveQueue.length, length) << "a replay keeps the chart";
  for (int i = 0; i < MeterLevels; ++i)
    EXPECT_LT(Placed(FirstMeterObject + i)->position.y, -250.0f) << "a replay shows no meter";
  dancesession::PlayDance(Player::Idle);
  EXPECT_EQ(CurrentState, StateResults);
  ProgressRecord none{};
  EXPECT_EQ(std::memcmp(&Progress, &none, sizeof Progress), 0);
  EXPECT_EQ(MoveQueue.length, length) << "a replay schedules no move";
}

// A dance lost early leaves phrases unplayed; its replay still adds no move to the chart.
TEST_F(DanceStateTest, ReplayOfALostDanceSchedulesNoMove) {
  dancesession::StartDance(ModeAudition2);
  dancesession::PlayDance(Player::Idle);
  ASSERT_EQ(DancePassed, 0);
  const int length = MoveQueue.length;
  dancesession::StartDance(ModeAudition2, true);
  int frames = 0;
  while (CurrentState == StateDance && frames < 200000) {
    ASSERT_EQ(MoveQueue.length, length) << "frame " << frames;
    dancesession::Frame(dancesession::FrameDt);
    ++frames;
  }
  EXPECT_EQ(CurrentState, StateResults);
}

// A banked score marks the mode as passed before. The new dance then earns its own score, but the
// 1234 must stay, whichever of the two is higher.
TEST_F(DanceStateTest, SecondPassSetsPassedBeforeAndChangesNoProgress) {
  Progress.BankedScore[ModeAudition1] = 1234;
  Progress.Unlocked[0] = Progress.Unlocked[1] = 1;
  const ProgressRecord before = Progress;
  dancesession::StartDance(ModeAudition1);
  dancesession::PlayDance(Player::Perfect);
  EXPECT_EQ(CurrentState, StateResults);
  EXPECT_EQ(DancePassed, 1);
  EXPECT_EQ(DancePassedBefore, 1);
  EXPECT_EQ(std::memcmp(&Progress, &before, sizeof Progress), 0);
}

// Keep-up is a special case of the first pass: its score is banked, yet no mode follows it to be
// opened.
TEST_F(DanceStateTest, FirstPassOfKeepUpBanksItsScoreAndUnlocksNothing) {
  const ProgressRecord before = Progress;
  dancesession::StartDance(ModeKeepUp);
  dancesession::PlayDance(Player::Perfect);
  ASSERT_EQ(DancePassed, 1);
  EXPECT_EQ(Progress.BankedScore[ModeKeepUp], Score);
  EXPECT_EQ(std::memcmp(Progress.Unlocked, before.Unlocked, sizeof Progress.Unlocked), 0);
}

// ---- entering a dance ----

TEST_F(DanceStateTest, OpeningPhraseSnapsToTheClockOfTheStoppedTrack) {
  // The previous screen left a song playing, 3.37 s in.
  PlayTrack("lumora.kfa");
  dancesession::PlaySoundFor(3.37);
  const double leftPlaying = GetMusicTime();
  ASSERT_GT(leftPlaying, 3.0);

  dancesession::StartDance(ModeAudition1);
  // After the opening phrase the cursor stands at the snapped start plus the phrase's length, so
  // taking the move lengths off leaves the start to compare.
  ASSERT_GT(MoveQueue.length, 0);
  float phrase = 0.0f;  // the opening phrase's length on the chart
  for (int i = 0; i < MoveQueue.length; ++i) phrase += MoveSeconds(MoveQueue.ids[i]);
  const float start = OpeningMoveTime + 5.0f;
  // x is the start's place on the beat grid, and the formula moves it to the next beat: with a
  // fraction of 0.25 it goes on by 0.75 beat. A start exactly on a beat moves a whole beat.
  auto snapped = [&](double music) {
    const float s = SecondsPerBeat[ModeAudition1], v = LaneSpeed[ModeAudition1];
    const float x = (static_cast<float>(music) + start - (44.0f / v) * 3.0f) / s;
    return start - ((x - std::trunc(x)) * s - s);
  };
  EXPECT_NEAR(ChartCursor - phrase, snapped(0.0), 1e-4);
  // If 3.37 s happened to be a whole number of beats, both clocks would give the same start and
  // the check above would prove nothing.
  ASSERT_GT(std::fabs(snapped(0.0) - snapped(leftPlaying)), 0.01) << "the two clocks must differ for this test";
}

TEST_F(DanceStateTest, EnterClearsWhatTheLastDanceLeft) {
  LaneFreeze = 2.5f;
  FinaleState = FinaleSongPlaying;
  PraiseIndex = 11;
  CriticismIndex = 9;
  LastPraise = 7;
  LastCriticism = 3;
  DancePassedBefore = 1;
  LoadingDotIds[0] = 64;
  OptionsOverlayAdded = 1;
  HelpOverlayAdded = 1;
  ChosenDancer = 2;  // the skin, not the body: the loaded back-up model stays
  dancesession::StartDance(ModeConcert1);
  EXPECT_EQ(OptionsOverlayAdded, 0);
  EXPECT_EQ(HelpOverlayAdded, 0);
  auto* partner = static_cast<Md3DancerObject*>(GetObject(4));
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->model.skinIndex, 2) << "the back-up dancer wears the chosen dancer's skin";
  auto* camera = static_cast<DanceCamera*>(GetObject(0));
  ASSERT_EQ(camera->kind, KindCamera);
  EXPECT_EQ(camera->position.x, 0.0f);
  EXPECT_EQ(camera->position.y, 0.5f);
  EXPECT_EQ(camera->position.z, 0.0f);
  EXPECT_EQ(camera->Eye().y, 0.5f);
  EXPECT_EQ(camera->Eye().z, 0.0f);
  EXPECT_EQ(LaneFreeze, 0.0f);
  EXPECT_EQ(FinaleState, FinaleOff);
  EXPECT_EQ(PraiseIndex, 0);
  EXPECT_EQ(CriticismIndex, 0);
  EXPECT_EQ(LastPraise, -1);
  EXPECT_EQ(LastCriticism, -1);
  EXPECT_EQ(DancePassedBefore, 0);
  EXPECT_EQ(LoadingDotIds[0], 8) << "the dance scene's loading dots are objects 8 to 10";
  EXPECT_EQ(LeadCharacter, 1);
  EXPECT_EQ(PhraseLevel, StartPhraseLevel[ModeConcert1]);
  EXPECT_EQ(OddDancerFlag, 0);
  for (int cue = 0; cue < 4; ++cue) EXPECT_EQ(CountDownCues[cue], 1);
  for (int id : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 31, 32, 33}) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_TRUE(Visible(3));
  EXPECT_TRUE(Visible(4));
  EXPECT_EQ(Placed(7)->position.x, 800.0f);
  char track[256];
  GetTrackName(track);
  EXPECT_STREQ(track, "lumora.kfa");
  EXPECT_EQ(MusicFadeIn, 1) << "the song fades in";
  EXPECT_EQ(MusicFadeOut, 0);
}

// The mode's song starts muted and fades in from silence, also after another screen's song
// (choosing the new track clears the fade that was under way).
TEST_F(DanceStateTest, TheSongStartsMutedAndFadesInFromSilence) {
  PlayTrack("velvix.kfa");
  StartMusicFadeIn();
  MusicFadeLevel = 50.0f;
  dancesession::StartDance(ModeConcert1);
  char track[256];
  GetTrackName(track);
  ASSERT_STREQ(track, "lumora.kfa");
  EXPECT_EQ(MusicFadeIn, 1);
  EXPECT_EQ(MusicFadeLevel, 0.0f);
  EXPECT_EQ(Channels[ChannelMusic].volume, 0.0f);
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId));
}

TEST_F(DanceStateTest, ConcertTwoPlaysTheSongOfTheFirstAudition) {
  dancesession::StartDance(ModeConcert2);
  char track[256];
  GetTrackName(track);
  EXPECT_STREQ(track, "velvix.kfa");
}

// The hook moves the clock and the sound together by a sixtieth of a second, so the clip can
// really finish: 1.5 s is 90 frames, plus one to notice the end. The lambda captures nothing and
// reaches the count through a static pointer.
TEST_F(DanceStateTest, IntroWaitEndsWithTheClip) {
  int frames = 0;
  static int* counter = nullptr;
  counter = &frames;
  SetIntroWaitFrameHook([] {
    ++*counter;
    plat::AdvanceTestClock(1.0 / 60.0);
    dancesession::PlaySoundFor(1.0 / 60.0);
  });
  dancesession::StartDance(ModeAudition1);
  // The clip lasts 1.5 s; part of it was heard while the scene loaded.
  EXPECT_GT(frames, 0);
  EXPECT_LE(frames, 91);
  EXPECT_FALSE(IsSoundPlaying(CurrentVoiceClip));
}

// Only the clock moves here, so the wait must end by its own time limit. Without that limit, a
// sound device that stalls would hang the game before the dance.
TEST_F(DanceStateTest, IntroWaitEndsASecondAfterTheClipWhateverTheSoundSays) {
  // The sound layer never plays on: the clip seems to play for ever.
  SetIntroWaitFrameHook([] { plat::AdvanceTestClock(0.1); });
  const double before = plat::NowSeconds();
  dancesession::StartDance(ModeAudition1);
  ASSERT_EQ(CurrentState, StateDance);
  EXPECT_TRUE(IsSoundPlaying(CurrentVoiceClip));
  const double waited = plat::NowSeconds() - before;
  EXPECT_GE(waited, 2.5);  // the 1.5-s clip and a second
  EXPECT_LE(waited, 2.5 + 0.1 + 4.0);  // and the paced load before it
}

TEST_F(DanceStateTest, WindowCloseDuringTheIntroWaitEndsTheGame) {
  static int frames = 0;
  // The count is static because the hook captures nothing, and it keeps its old value if the test
  // is repeated in one process.
  frames = 0;
  SetIntroWaitFrameHook([] {
    if (++frames == 3) plat::InjectWindowEvent(plat::WindowEvent{plat::WindowEventKind::Close, 0, 0});
  });
  dancesession::StartDance(ModeAudition1);
  EXPECT_EQ(QuitFlag, 1);
  EXPECT_EQ(frames, 3) << "no frame is drawn after the close";
  // The flag is global and would end the next test's dance too.
  QuitFlag = 0;
}

// ---- the lead-in ----

TEST_F(DanceStateTest, LeadInHoldsTheClockForFiveFramesThenLastsFiveSecondsWithTheCountdown) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_EQ(DancePhase, PhaseLeadIn);
  GetObject(5)->visible = 1;
  GetObject(6)->visible = 1;
  dancesession::Frame(0.3f);
  EXPECT_FALSE(Visible(5)) << "the exit picture is hidden every frame";
  EXPECT_FALSE(Visible(6)) << "the cursor is hidden in the first frames";
  dancesession::Frame(0.3f);
  // A pause in the first frames: the frame count runs on, the clock stands still.
  PauseMenuState = PauseMenu;
  dancesession::Frame(0.0f);
  EXPECT_EQ(LeadInFrameCount, 3);
  PauseMenuState = PauseNone;
  for (int i = 0; i < 2; ++i) dancesession::Frame(0.3f);
  EXPECT_EQ(LeadInFrameCount, 5);
  EXPECT_EQ(StateTime, 0.0f);
  EXPECT_EQ(LaneScroll, 0.0f);

  int threeShownAt = -1;
  for (int frame = 1; frame <= 319; ++frame) {
    dancesession::Frame(dancesession::FrameDt, {}, true);
    if (threeShownAt < 0 && Visible(13)) threeShownAt = frame;
    ASSERT_EQ(DancePhase, PhaseLeadIn) << frame;
  }
  EXPECT_EQ(threeShownAt, 65) << "the 3 shows on the first frame past 1.0 s";
  EXPECT_EQ(CountDownCues[3], 0) << "GO has shown";
  dancesession::Frame(dancesession::FrameDt);
  EXPECT_EQ(DancePhase, PhaseDancing);
  EXPECT_EQ(StateTime, 0.0f);
  EXPECT_NEAR(LaneScroll, 320 * dancesession::FrameDt * LaneSpeed[ModeAudition1], 1e-2);
}

// The practice studio says its intro clip on the dance voice channel on the frame the dancing
// starts, not before.
TEST_F(DanceStateTest, PracticeSaysItsIntroClipAsTheDancingStarts) {
  dancesession::StartDance(ModePractice);
  for (int i = 0; i < MeterLevels; ++i)
    EXPECT_LT(Placed(FirstMeterObject + i)->position.y, -250.0f) << "the practice studio shows no meter";
  ASSERT_NE(FindSound(PracticeIntroClip), nullptr);
  for (int i = 0; i < 1000 && DancePhase == PhaseLeadIn; ++i) {
    ASSERT_FALSE(IsSoundPlaying(PracticeIntroClip)) << "frame " << i;
    dancesession::Frame(dancesession::FrameDt);
  }
  ASSERT_EQ(DancePhase, PhaseDancing);
  EXPECT_TRUE(IsSoundPlaying(PracticeIntroClip));
  ASSERT_FALSE(Channels[ChannelDanceVoice].queue.empty());
  EXPECT_EQ(Channels[ChannelDanceVoice].queue.front(), PracticeIntroClip);
}

// ---- dancing ----

// The next move is asked for once the state clock is strictly past NextMoveTime, one a frame.
TEST_F(DanceStateTest, TheNextMoveIsScheduledOnlyPastItsTime) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  dancesession::Frame(dancesession::FrameDt);
  const int length = MoveQueue.length;
  const float due = NextMoveTime;
  StateTime = due;
  dancesession::Frame(0.0f);
  EXPECT_EQ(MoveQueue.length, length) << "at its time: not yet";
  StateTime = due + 0.001f;
  dancesession::Frame(0.0f);
  EXPECT_EQ(MoveQueue.length, length + 1);
  EXPECT_GT(NextMoveTime, due);
  StateTime = NextMoveTime + 100.0f;
  dancesession::Frame(0.0f);
  EXPECT_EQ(MoveQueue.length, length + 2) << "one move a frame however late";
}

// The bonus pictures follow the move the lead dances next: a filler (77 and up) shows the
// bonus-dance and perfect pictures and hides the stylin one, outside the finale only; a move
// below 77 hides the two.
TEST_F(DanceStateTest, BonusPicturesShowOverAFillerOutsideTheFinale) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  for (int i = 0; i < 64; ++i) dancesession::Frame(dancesession::FrameDt);
  auto* lead = static_cast<Md3DancerObject*>(GetObject(3));
  const int slot = lead->model.nextAnim;
  ASSERT_GE(slot, 0);
  const int queued = MoveQueue.ids[slot];
  const struct {
    int move, finale;
    bool bonus, stylin;  // shown after the frame; stylin is shown before it
  } cases[] = {{80, FinaleOff, true, false}, {77, FinaleOff, true, false}, {76, FinaleOff, false, true},
               {85, FinaleOff, true, false}, {80, FinaleScheduled, false, true}, {3, FinaleOff, false, true}};
  for (const auto& c : cases) {
    MoveQueue.ids[slot] = c.move;
    FinaleState = c.finale;
    GetObject(31)->visible = 0;
    GetObject(12)->visible = 0;
    GetObject(32)->visible = 1;
    if (c.move == 3) {  // the pictures were up: a move below 77 takes them down
      GetObject(31)->visible = 1;
      GetObject(12)->visible = 1;
    }
    dancesession::Frame(0.0f);
    EXPECT_EQ(Visible(31), c.bonus) << "move " << c.move << " finale " << c.finale;
    EXPECT_EQ(Visible(12), c.bonus) << "move " << c.move << " finale " << c.finale;
    EXPECT_EQ(Visible(32), c.stylin) << "move " << c.move << " finale " << c.finale;
  }
  MoveQueue.ids[slot] = queued;
  FinaleState = FinaleOff;
}

// ---- after the song ----

// The after-song phase restarts the state clock on its first frame and lasts 8.0 s of it;
// only then is the score banked and the results screen entered.
TEST_F(DanceStateTest, AfterTheSongEightSecondsPassBeforeTheBankingAndTheResults) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseAfterSong));
  ASSERT_EQ(DancePassed, 1);
  int frames = 0;
  while (CurrentState == StateDance && frames < 2000) {
    ASSERT_EQ(Progress.BankedScore[ModeAudition1], 0) << "banked early, frame " << frames;
    dancesession::Frame(dancesession::FrameDt);
    ++frames;
  }
  EXPECT_EQ(frames, 1 + 512) << "the first frame, then 8.0 s of 1/64 s frames";
  EXPECT_EQ(CurrentState, StateResults);
  EXPECT_GT(Progress.BankedScore[ModeAudition1], 0);
  EXPECT_EQ(Progress.Unlocked[ModeAudition2], 1);
}

// A screen voice clip still playing at 8 s holds the results back until it ends.
TEST_F(DanceStateTest, AfterTheSongTheResultsWaitForTheVoiceClip) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseAfterSong, Player::Idle));
  dancesession::Frame(dancesession::FrameDt);
  ASSERT_EQ(StateTime, 0.0f);
  for (int i = 0; i < 480; ++i) dancesession::Frame(dancesession::FrameDt);  // to 7.5 s
  ASSERT_EQ(CurrentState, StateDance);
  CurrentVoiceClip = AddAndPlaySound(0, IntroClipFiles[ModeAudition1], ChannelVoiceOver, 0);  // 1.5 s
  ASSERT_TRUE(IsSoundPlaying(CurrentVoiceClip));
  int frames = 0;
  while (CurrentState == StateDance && frames < 1000) {
    dancesession::Frame(dancesession::FrameDt);
    ++frames;
  }
  EXPECT_EQ(CurrentState, StateResults);
  EXPECT_GT(frames, 80) << "past 8.0 s while the clip plays";
  EXPECT_LE(frames, 100) << "and on as it ends, 1.5 s after it started";
}

// The end of the after-song phase closes what the dance left: the finale, the crowd loop, the
// stage movie; the music and click channels get the player's volumes back.
TEST_F(DanceStateTest, TheEndOfTheAfterSongClosesWhatTheDanceLeft) {
  MachineTier = TierMedium;  // the song movie plays on the stage's screen
  const float music = MusicVolume, effects = EffectsVolume;
  MusicVolume = 70.0f;
  EffectsVolume = 60.0f;
  dancesession::StartDance(ModeConcert1);
  ASSERT_NE(StageMovie, nullptr);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseAfterSong, Player::Idle));
  dancesession::Frame(dancesession::FrameDt);
  PlayCheer();
  ASSERT_NE(FindSound(CheerSoundId), nullptr);
  FinaleState = FinaleSongPlaying;  // as a dance lost in the keep-up finale leaves it
  SetChannelVolume(ChannelMusic, 10.0f);
  SetChannelVolume(ChannelClick, 20.0f);
  for (int i = 0; i < 2000 && CurrentState == StateDance; ++i) {
    dancesession::Frame(dancesession::FrameDt);
    if (CurrentState == StateDance) SetChannelVolume(ChannelClick, 20.0f);
  }
  ASSERT_EQ(CurrentState, StateResults);
  EXPECT_EQ(FinaleState, FinaleOff);
  EXPECT_EQ(FindSound(CheerSoundId), nullptr) << "the crowd loop is gone";
  EXPECT_EQ(StageMovie, nullptr);
  EXPECT_EQ(StageMovieImage, nullptr);
  EXPECT_EQ(Channels[ChannelMusic].volume, 70.0f);
  EXPECT_EQ(Channels[ChannelClick].volume, 60.0f);
  MusicVolume = music;
  EffectsVolume = effects;
}

// The countdown is looked at as each frame is drawn, only in the lead-in and not while the
// pause menu is open.
TEST_F(DanceStateTest, TheCountdownWaitsWhilePausedAndIsOnlyForTheLeadIn) {
  dancesession::StartDance(ModeAudition1);
  for (int i = 0; i < 5; ++i) dancesession::Frame(dancesession::FrameDt);
  for (int i = 0; i < 96; ++i) dancesession::Frame(dancesession::FrameDt);  // 1.5 s, not drawn
  ASSERT_EQ(DancePhase, PhaseLeadIn);
  ASSERT_EQ(CountDownCues[0], 1);
  PauseMenuState = PauseMenu;
  dancesession::Frame(0.0f, {}, true);
  EXPECT_EQ(CountDownCues[0], 1) << "no cue while paused";
  EXPECT_FALSE(Visible(13));
  PauseMenuState = PauseNone;
  dancesession::Frame(0.0f, {}, true);
  EXPECT_EQ(CountDownCues[0], 0);
  EXPECT_TRUE(Visible(13));

  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  for (int32_t& cue : CountDownCues) cue = 1;
  StateTime = 4.5f;
  dancesession::Frame(0.0f, {}, true);
  for (int cue = 0; cue < 4; ++cue) EXPECT_EQ(CountDownCues[cue], 1) << "no countdown while dancing";
}

// ---- the pause menu ----

struct PauseClick {
  int x, y;
  int pause;  // PauseMenuState after the click
  int state;  // the game state after it
  const char* what;
};

// A failing case names itself, not its bytes.
void PrintTo(const PauseClick& c, std::ostream* os) { *os << c.what << " (" << c.x << ", " << c.y << ")"; }

class PauseMenuTest : public DanceStateTest, public ::testing::WithParamInterface<PauseClick> {};

TEST_P(PauseMenuTest, ClickActsOnlyInsideItsBox) {
  const PauseClick c = GetParam();
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  for (int i = 0; i < 64; ++i) dancesession::Frame(dancesession::FrameDt);
  PauseMenuState = PauseMenu;  // as the main loop's Esc does
  PauseResumeTrack();
  const float before = StateTime;
  dancesession::Click(c.x, c.y);
  EXPECT_EQ(PauseMenuState, c.pause) << c.what;
  EXPECT_EQ(CurrentState, c.state) << c.what;
  if (c.state == StateDance) {
    EXPECT_EQ(StateTime, before) << "a paused dance stands still";
  }
  if (c.state == StateDance && c.pause == PauseNone) {
    EXPECT_EQ(Placed(30)->position.x, 800.0f) << c.what;
    EXPECT_EQ(Placed(30)->position.y, 600.0f) << c.what;
    EXPECT_EQ(Placed(6)->position.x, 800.0f) << "the cursor goes " << c.what;
    EXPECT_EQ(Placed(6)->position.y, 600.0f) << "the cursor goes " << c.what;
  }
  if (c.pause == PauseMenu) {
    EXPECT_EQ(Placed(30)->position.x, 221.0f) << c.what;
    EXPECT_EQ(Placed(30)->position.y, 157.0f) << c.what;
  }
  if (c.pause == PauseOptions || c.pause == PauseHelp) {
    dancesession::Frame(0.0f);
    EXPECT_EQ(Placed(30)->position.x, 800.0f) << "the menu picture makes way " << c.what;
  }
}

// Test names may hold only letters, digits and underscores, so "left of hub" becomes left_of_hub.
// The cast is needed because isalnum is undefined for negative char values.
std::string PauseClickName(const ::testing::TestParamInfo<PauseClick>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// Both corners of a box belong to it and one pixel beyond does not: resume covers x 353 to 589 and
// y 316 to 338. Since y grows upward, a lower corner has the smaller y. A click between the boxes
// leaves the menu open.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PauseMenuTest,
    ::testing::Values(PauseClick{353, 316, PauseNone, StateDance, "resume, lower left corner"},
                      PauseClick{589, 338, PauseNone, StateDance, "resume, upper right corner"},
                      PauseClick{352, 320, PauseMenu, StateDance, "left of resume"},
                      PauseClick{590, 320, PauseMenu, StateDance, "right of resume"},
                      PauseClick{470, 339, PauseMenu, StateDance, "above resume"},
                      PauseClick{470, 315, PauseMenu, StateDance, "below resume"},
                      PauseClick{390, 272, PauseNone, StateHub, "hub, lower left corner"},
                      PauseClick{544, 293, PauseNone, StateHub, "hub, upper right corner"},
                      PauseClick{389, 280, PauseMenu, StateDance, "left of hub"},
                      PauseClick{545, 280, PauseMenu, StateDance, "right of hub"},
                      PauseClick{470, 271, PauseMenu, StateDance, "below hub"},
                      PauseClick{420, 226, PauseOptions, StateDance, "options, lower left corner"},
                      PauseClick{529, 248, PauseOptions, StateDance, "options, upper right corner"},
                      PauseClick{419, 240, PauseMenu, StateDance, "left of options"},
                      PauseClick{530, 240, PauseMenu, StateDance, "right of options"},
                      PauseClick{470, 249, PauseMenu, StateDance, "above options"},
                      PauseClick{445, 181, PauseHelp, StateDance, "help, lower left corner"},
                      PauseClick{506, 202, PauseHelp, StateDance, "help, upper right corner"},
                      PauseClick{444, 190, PauseMenu, StateDance, "left of help"},
                      PauseClick{507, 190, PauseMenu, StateDance, "right of help"},
                      PauseClick{470, 180, PauseMenu, StateDance, "below help"},
                      PauseClick{470, 203, PauseMenu, StateDance, "above help"}),
    PauseClickName);

TEST_F(DanceStateTest, HoverOverABoxPlacesItsHighlight) {
  dancesession::StartDance(ModeAudition1);
  PauseMenuState = PauseMenu;
  // Resume, back to hub, options and help: a point of the box, its highlight and where it goes.
  const struct {
    int x, y;
    int highlight;
    float hx, hy;
  } boxes[] = {{470, 327, 34, 342.0f, 311.0f},
               {467, 282, 35, 340.0f, 266.0f},
               {474, 237, 36, 413.0f, 220.0f},
               {475, 191, 37, 444.0f, 174.0f}};
  for (const auto& box : boxes) {
    dancesession::Hover(box.x, box.y);
    for (const auto& other : boxes) {
      const PlacedObject* highlight = Placed(other.highlight);
      ASSERT_NE(highlight, nullptr);
      EXPECT_EQ(highlight->position.y, &other == &box ? other.hy : 600.0f) << other.highlight;
      if (&other == &box) {
        EXPECT_EQ(highlight->position.x, other.hx) << other.highlight;
      }
    }
  }
  EXPECT_EQ(Placed(30)->position.x, 221.0f);
  EXPECT_EQ(Placed(30)->position.y, 157.0f);
  // The roll-over sound plays once per hover: a box marks it played, a point off every box
  // clears the mark.
  EXPECT_EQ(RollPlayed, 1);
  dancesession::Hover(300, 400);
  EXPECT_EQ(RollPlayed, 0);
  dancesession::Hover(470, 327);
  EXPECT_EQ(RollPlayed, 1);
}

// Leaving in mid-dance skips the normal ending, so the way to the hub has to release the movie and
// the clips itself. The medium tier is needed because the stage's movie does not play on every
// machine.
TEST_F(DanceStateTest, BackToHubLeavesNoMovieOpenAndNoVoiceClipLoaded) {
  MachineTier = TierMedium;  // the song movie plays on the stage's screen
  dancesession::StartDance(ModeConcert1);
  ASSERT_NE(StageMovie, nullptr);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  for (int i = 0; i < 64; ++i) dancesession::Frame(dancesession::FrameDt);
  std::vector<int> clips(PraiseClips, PraiseClips + VoiceCommentCount);
  clips.insert(clips.end(), CriticismClips, CriticismClips + VoiceCommentCount);
  clips.insert(clips.end(), {LevelUpClip, LevelDownClip, OutroClip});
  int loaded = 0;
  for (int id : clips) loaded += FindSound(id) != nullptr;
  // Without this guard the checks for unloaded clips would also pass if none had been loaded in
  // the first place.
  ASSERT_GT(loaded, 0);
  // Set by hand so that clearing it can be seen; left on, the next dance would count as a replay.
  ReplayFlag = 1;
  PauseMenuState = PauseMenu;
  dancesession::Click(470, 280);
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(StageMovie, nullptr);
  EXPECT_EQ(StageMovieImage, nullptr);
  for (int id : clips) EXPECT_EQ(FindSound(id), nullptr) << id;
  EXPECT_EQ(FindSound(CheerSoundId), nullptr);
  EXPECT_EQ(ReplayFlag, 0);
  EXPECT_EQ(PauseMenuState, PauseNone);
}

// Help from the pause menu gives the music channel the player's volume back (the track stays
// paused).
TEST_F(DanceStateTest, HelpFromThePauseMenuRestoresTheMusicVolume) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  PauseMenuState = PauseMenu;
  PauseResumeTrack();
  SetChannelVolume(ChannelMusic, 10.0f);
  dancesession::Click(470, 190);
  ASSERT_EQ(PauseMenuState, PauseHelp);
  EXPECT_EQ(Channels[ChannelMusic].volume, MusicVolume);
}

// Resume plays on the comment that the pause stopped, with the song.
TEST_F(DanceStateTest, ResumeGoesOnWithThePausedCommentAndTheSong) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  ASSERT_NE(FindSound(PraiseClips[3]), nullptr);
  PlaySound(PraiseClips[3], ChannelDanceVoice, 0);
  LastPraise = 3;
  LastCriticism = -1;
  // The main loop's Esc: the menu opens, the song and the comment pause.
  PauseMenuState = PauseMenu;
  PauseResumeTrack();
  PauseResumeSound(PraiseClips[3]);
  ASSERT_TRUE(IsSoundPaused(PraiseClips[3]));
  dancesession::Click(470, 320);
  EXPECT_EQ(PauseMenuState, PauseNone);
  EXPECT_FALSE(IsSoundPaused(PraiseClips[3]));
  EXPECT_TRUE(IsSoundPlaying(PraiseClips[3]));
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId));
}

TEST_F(DanceStateTest, ResumeWithCommentIndexesOfNoClipTouchesNoClip) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  PauseMenuState = PauseMenu;
  PauseResumeTrack();
  // One index lies past the end of the clip list and one in front of it. Resuming must test both
  // ends before looking a clip up, and still restart the song.
  LastPraise = VoiceCommentCount + 30;
  LastCriticism = -7;
  dancesession::Click(470, 320);
  EXPECT_EQ(PauseMenuState, PauseNone);
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId)) << "the song goes on";
}

// ---- keep-up ----

TEST_F(DanceStateTest, KeepUpFaceAnimatesOnlyOnFasterMachines) {
  for (uint32_t tier : {TierSlow, TierFast}) {
    MachineTier = tier;
    dancesession::StartDance(ModeKeepUp);
    EXPECT_EQ(Placed(3)->kind, KindLeadDancer);
    const uint32_t loaded = FaceTexture;
    FaceState = FaceIdle;
    FaceTimer = 0.0f;
    ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
    for (int i = 0; i < 64 * 4; ++i) dancesession::Frame(dancesession::FrameDt);
    if (tier == TierSlow) {
      EXPECT_EQ(FaceTexture, loaded);
      EXPECT_EQ(FaceState, FaceIdle);
    } else {
      EXPECT_NE(FaceState, FaceIdle) << "the meter is high: the face smiles";
    }
  }
}

// During the keep-up finale the director picks a new shot each frame the camera is idle.
TEST_F(DanceStateTest, KeepUpFinaleKeepsTheCameraBusy) {
  dancesession::StartDance(ModeKeepUp);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  for (int i = 0; i < 200000 && FinaleState == FinaleOff && DancePhase == PhaseDancing; ++i)
    dancesession::Frame(dancesession::FrameDt, dancetest::KeysDueThisFrame(dancesession::FrameDt, 2.0f));
  ASSERT_NE(FinaleState, FinaleOff) << "a perfect keep-up dance reaches its finale";
  auto* camera = static_cast<DanceCamera*>(GetObject(0));
  for (int i = 0; i < 3; ++i) {
    camera->mode = CameraIdle;
    dancesession::Frame(0.0f);
    EXPECT_NE(camera->mode, CameraIdle) << i;
  }
}

// ---- drawing ----

int CountDifferent(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int n = 0;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
  return n;
}

// Draws without advancing the dance, so two shots differ just by what the test changed between
// them.
std::vector<uint8_t> Shot() {
  testsupport::DrawSceneFrame();
  std::vector<uint8_t> px = testsupport::ReadRgba(0, 0, 800, 600);
  return px;
}

TEST_F(DanceStateTest, DanceFrameShowsStageBothDancersAndTheLanes) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  for (int i = 0; i < 64; ++i) dancesession::Frame(dancesession::FrameDt);
  const std::vector<uint8_t> all = Shot();
  // The frame drawn without one object (taken out of the scene and put back).
  auto without = [&](std::initializer_list<int> ids) {
    std::vector<std::pair<int, SceneObject*>> out;
    for (int id : ids) {
      out.emplace_back(id, GetObject(id));
      SceneObjects.erase(id);
    }
    std::vector<uint8_t> shot = Shot();
    for (auto& entry : out) SceneObjects[entry.first] = entry.second;
    return CountDifferent(all, shot);
  };
  EXPECT_GT(without({2}), 20000) << "the stage";
  EXPECT_GT(without({3}), 500) << "the lead dancer";
  EXPECT_GT(without({4}), 500) << "the back-up dancer";
  std::vector<int> symbols;
  // Symbols that are already hidden are left out, because turning them on again afterwards would
  // add symbols to the later shots.
  for (const LaneSprite& s : LaneSprites)
    if (Visible(s.objectId)) symbols.push_back(s.objectId);
  ASSERT_FALSE(symbols.empty()) << "no lane symbol on screen a second into the dance";
  for (int id : symbols) GetObject(id)->visible = 0;
  const std::vector<uint8_t> noLanes = Shot();
  EXPECT_GT(CountDifferent(all, noLanes), 200) << "the lane symbols";
  for (int id : symbols) GetObject(id)->visible = 1;

  // The score, its digits ending at the same place whatever its size.
  Score = 12345;
  const std::vector<uint8_t> big = Shot();
  int changed = 0, outside = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const size_t i = (static_cast<size_t>(y) * 800 + x) * 4;
      if (big[i] == all[i] && big[i + 1] == all[i + 1] && big[i + 2] == all[i + 2]) continue;
      const bool inScoreBox = x >= 60 && x < 160 && y >= 50 && y < 80;
      ++(inScoreBox ? changed : outside);
    }
  EXPECT_GT(changed, 30) << "the score is printed near (80, 58)";
  EXPECT_EQ(outside, 0);
}

}  // namespace

// Each lane's symbol, put on the target line with every other symbol out of the way, shows there:
// nothing drawn over the lanes (the meter, the target picture) hides it where it must be hit.
TEST_F(DanceStateTest, EveryLanesSymbolShowsOnTheTargetLine) {
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  for (int i = 0; i < 8; ++i) dancesession::Frame(dancesession::FrameDt);
  struct Kept {
    SpriteObject* sprite;
    float x, y, z;
    int visible;
  };
  std::vector<Kept> kept;
  for (const LaneSprite& symbol : LaneSprites) {
    SpriteObject* s = LaneSymbolSprite(symbol);
    if (!s) continue;
    kept.push_back({s, s->position.x, s->position.y, s->position.z, s->visible});
    s->visible = 0;
  }
  const std::vector<uint8_t> none = Shot();
  for (int lane = 0; lane < 5; ++lane) {
    SpriteObject* s = nullptr;
    for (const LaneSprite& symbol : LaneSprites)
      if (symbol.lane == lane && (s = LaneSymbolSprite(symbol)) != nullptr) break;
    ASSERT_NE(s, nullptr) << "lane " << lane << " has no symbol";
    s->SetPosition(LaneSymbolX[lane], static_cast<float>(LaneTargetY[lane]), s->position.z);
    s->visible = 1;
    const std::vector<uint8_t> one = Shot();
    s->visible = 0;
    // The symbol's 32-pixel rows from the target line up, wherever in the lane picture it sits.
    int shown = 0;
    for (int y = LaneTargetLine; y < LaneTargetLine + 32; ++y)
      for (int x = 0; x < 400; ++x) {
        const size_t i = (static_cast<size_t>(y) * 800 + x) * 4;
        shown += one[i] != none[i] || one[i + 1] != none[i + 1] || one[i + 2] != none[i + 2];
      }
    EXPECT_GT(shown, 32 * 32 * 3 / 4) << "lane " << lane << ": most of its 32 x 32 symbol is hidden on the target line";
  }
  for (const Kept& k : kept) {
    k.sprite->SetPosition(k.x, k.y, k.z);
    k.sprite->visible = k.visible;
  }
}
