// The loading picture and the title screen through their real handlers: the frame count of the
// loading state, the intro with its movies, partner logos and Esc skips, and the menu's slanted
// bands, quit box, roll-over sounds and press flip-books.
#include "frontend/loading_title.h"

#include "audio/movie_player.h"
#include "audio/music_track.h"
#include "frontend/hub.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/screen_harness.h"

namespace {

int movieFrames = 0;
void CountMovieFrame(const BinkMovie*) { ++movieFrames; }

class Title : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ResetTitleForTest();
    HubVisited = false;
    movieFrames = 0;
    SetMovieFrameHook(CountMovieFrame);
  }
  void TearDown() override {
    SetMovieFrameHook(nullptr);
    ScreenTest::TearDown();
  }
  // From a fresh run to the menu, skipping both logos with Esc.
  void ReachMenu() {
    Enter(StateTitle);
    for (int i = 0; i < 6; ++i) Frame(0, 0);
    Frame(0, 0, false, {DIK_ESCAPE});
    Frame(0, 0, false, {DIK_ESCAPE});
    Frame(0, 0);
    ASSERT_EQ(TitleStep, TitleMenu);
  }
  static constexpr int kFramesPerMovie = 1;  // the fixture movies
};

TEST_F(Title, TheLoadingPictureShowsSixFramesAndTheSeventhEntersTheTitle) {
  Enter(StateLoading);
  EXPECT_TRUE(Visible(1));
  for (int i = 0; i < 6; ++i) {
    Frame(0, 0);
    ASSERT_EQ(CurrentState, StateLoading) << "frame " << i + 1;
  }
  Frame(0, 0);
  EXPECT_EQ(CurrentState, StateTitle);
  EXPECT_EQ(LoadingFrameCount, 0);
}

TEST_F(Title, TheFirstEntryShowsNothingForFiveFramesThenTheLogoMovies) {
  Progress.Unlocked[3] = 1;
  ChosenDancer = 4;
  Enter(StateTitle);
  EXPECT_EQ(Progress.Unlocked[3], 0) << "a fresh run starts without progress";
  EXPECT_EQ(ChosenDancer, 0);
  for (int id = 1; id <= 132; ++id) ASSERT_FALSE(Visible(id)) << id;
  for (int i = 0; i < 5; ++i) Frame(0, 0);
  EXPECT_EQ(movieFrames, 0);
  EXPECT_EQ(TitleStep, TitleStartup);
  Frame(0, 0);
  EXPECT_EQ(movieFrames, 2 * kFramesPerMovie) << "both logo movies played";
  EXPECT_EQ(TitleStep, TitleLogo1);
  EXPECT_TRUE(Visible(TitleFirstLogoObject));
  EXPECT_FALSE(Visible(TitleCursorObject));
}

TEST_F(Title, EachPartnerLogoShowsThreeSecondsUnlessEscSkipsIt) {
  Enter(StateTitle);
  for (int i = 0; i < 6; ++i) Frame(0, 0);  // the logo movies; the first logo's first frame
  // 3 s at 64 frames a second: the first logo ends in its 193rd frame.
  for (int i = 0; i < 191; ++i) Frame(0, 0);
  EXPECT_TRUE(Visible(TitleFirstLogoObject));
  Frame(0, 0);
  EXPECT_FALSE(Visible(TitleFirstLogoObject));
  EXPECT_TRUE(Visible(TitleSecondLogoObject));
  EXPECT_EQ(TitleStep, TitleLogo2);
  // Esc on the second logo skips it: the intro movies follow in the next frame.
  Frame(0, 0, false, {DIK_ESCAPE});
  EXPECT_FALSE(Visible(TitleSecondLogoObject));
  EXPECT_EQ(TitleStep, TitleMovies);
  Frame(0, 0);
  EXPECT_EQ(movieFrames, 4 * kFramesPerMovie);
  EXPECT_EQ(TitleStep, TitleMenu);
  EXPECT_TRUE(Visible(TitlePictureObject));
  EXPECT_TRUE(Visible(TitleCursorObject));
  char track[256];
  GetTrackName(track);
  EXPECT_STREQ(track, LobbyMusicTrack);
}

TEST_F(Title, EscOnTheFirstLogoLeavesTheSecondItsFullThreeSeconds) {
  Enter(StateTitle);
  for (int i = 0; i < 6; ++i) Frame(0, 0);
  Frame(0, 0, false, {DIK_ESCAPE});
  ASSERT_EQ(TitleStep, TitleLogo2) << "one Esc skips one logo";
  EXPECT_TRUE(Visible(TitleSecondLogoObject));
  for (int i = 0; i < 191; ++i) Frame(0, 0);
  EXPECT_TRUE(Visible(TitleSecondLogoObject));
  Frame(0, 0);
  EXPECT_FALSE(Visible(TitleSecondLogoObject));
  EXPECT_EQ(TitleStep, TitleMovies);
}

TEST_F(Title, BeforeTheMenuNeitherClicksNorRollOversAreSeen) {
  Enter(StateTitle);
  for (int i = 0; i < 7; ++i) Frame(115, 81);
  Frame(115, 81, true);
  EXPECT_FALSE(IsPressAnimationRunning());
  EXPECT_FALSE(EffectPlaying(UiHubRoll));
  EXPECT_FALSE(EffectPlaying(UiHubClick));
  for (int id = TitleFirstButtonObject; id <= TitleLastButtonObject; ++id) ASSERT_FALSE(Visible(id)) << id;
}

// The first roll-over picture of new game, load game, options, help and quit.
constexpr int RollFirst[TitleItemCount] = {6, 35, 64, 93, 122};

// Each large item at one of its points, and the places that select nothing.
struct MenuPoint {
  int x, y;
  int item;  // -1: nothing
};

TEST_F(Title, TheSlantedBandsAndTheQuitBoxGiveTheirItems) {
  ASSERT_NO_FATAL_FAILURE(ReachMenu());
  std::vector<MenuPoint> points = {
      {115, 81, TitleNewGame},  {115, 99, TitleNewGame}, {115, 100, -1},  // 17.5 and 18.5 above the line
      {332, 79, TitleLoadGame}, {332, 96, TitleLoadGame}, {332, 97, -1},  // 17 and 18 above
      {332, 62, TitleLoadGame}, {332, 61, -1},                           // 17 and 18 below
      {550, 82, TitleOptions},  {710, 76, TitleHelp},
      {223, 100, -1},           {458, 100, -1},          {648, 100, -1},   // between the columns
      {23, 58, -1},             {207, 105, -1},                           // the line's ends are outside
  };
  for (const screentest::BoxPoint& p : screentest::EdgePoints(PixelBox{706, 769, 546, 572}))
    points.push_back({p.x, p.y, p.inside ? TitleQuit : -1});
  for (const MenuPoint& p : points) {
    Frame(0, 300);  // off every item: the roll-over starts afresh
    Frame(p.x, p.y);
    const bool shown = p.item >= 0 && Visible(RollFirst[p.item]);
    int visibleItems = 0;
    for (int item = 0; item < TitleItemCount; ++item) visibleItems += Visible(RollFirst[item]);
    EXPECT_EQ(visibleItems, p.item >= 0 ? 1 : 0) << p.x << "," << p.y;
    if (p.item >= 0) {
      EXPECT_TRUE(shown) << p.x << "," << p.y << " item " << p.item;
    }
  }
}

TEST_F(Title, TheRollOverSoundPlaysOncePerHover) {
  ASSERT_NO_FATAL_FAILURE(ReachMenu());
  Frame(115, 81);
  EXPECT_TRUE(EffectPlaying(UiHubRoll));
  FinishSounds();
  Frame(115, 82);
  EXPECT_FALSE(EffectPlaying(UiHubRoll)) << "still on the same item";
  Frame(332, 79);
  EXPECT_FALSE(EffectPlaying(UiHubRoll)) << "straight onto another item: no new sound";
  Frame(400, 300);
  Frame(332, 79);
  EXPECT_TRUE(EffectPlaying(UiHubRoll)) << "after a frame on no item";
  FinishSounds();
  Frame(400, 300);
  Frame(730, 560);
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll)) << "quit plays the general roll-over";
}

TEST_F(Title, TheRollOverFlipBookStepsThroughItsPicturesAndHoldsTheLast) {
  ASSERT_NO_FATAL_FAILURE(ReachMenu());
  Frame(115, 81);
  EXPECT_TRUE(Visible(6));
  for (int i = 0; i < 200; ++i) Frame(115, 81);
  EXPECT_TRUE(Visible(20));
  for (int id = 6; id < 20; ++id) EXPECT_FALSE(Visible(id)) << id;
  Frame(400, 300);
  EXPECT_FALSE(Visible(20));
}

// Each item's click: its sound, then its press flip-book to the end and its state.
struct ClickCase {
  int x, y;
  int item;
  int state;
  int sound;
  int pressFirst, pressLast;
};

TEST_F(Title, AClickRunsThePressFlipBookIntoTheItemsState) {
  const ClickCase cases[] = {
      {115, 81, TitleNewGame, StateDancerChooser, UiHubClick, 21, 34},
      {332, 79, TitleLoadGame, StateLoadScreen, UiHubClick, 50, 63},
      {550, 82, TitleOptions, StateOptions, UiHubClick, 79, 92},
      {710, 76, TitleHelp, StateHelp, UiHubClick, 108, 121},
      {730, 560, TitleQuit, StateQuitConfirm, UiGeneralClick, 123, 132},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.item);
    ResetTitleForTest();
    ForeignEntries().clear();
    ASSERT_NO_FATAL_FAILURE(ReachMenu());
    Frame(c.x, c.y, true);
    EXPECT_TRUE(EffectPlaying(c.sound));
    ASSERT_TRUE(IsPressAnimationRunning());
    EXPECT_TRUE(Visible(c.pressFirst));
    Frame(400, 300, true);  // a second click is not seen
    const int steps = c.pressLast - c.pressFirst + 1;
    const int frames = RunUntilStateChanges(400, 300);
    // One step every 0.05 s of state time: at 64 frames a second, every fourth frame.
    EXPECT_GE(frames, (steps - 1) * 3);
    EXPECT_LE(frames, steps * 4 + 1);
    EXPECT_EQ(CurrentState, c.state);
    FinishSounds();
  }
}

TEST_F(Title, NewGameAfterTheHubAsksFirstWithoutAClickSound) {
  ASSERT_NO_FATAL_FAILURE(ReachMenu());
  HubVisited = true;
  Frame(115, 81, true);
  EXPECT_FALSE(EffectPlaying(UiHubClick));
  RunUntilStateChanges(400, 300);
  EXPECT_EQ(CurrentState, StateResetConfirm);
}

TEST_F(Title, ALaterEntryShowsTheMenuAtOnceAndKeepsProgressAndSounds) {
  ASSERT_NO_FATAL_FAILURE(ReachMenu());
  const int rollId = UiSoundIds[UiGeneralRoll];
  Progress.Unlocked[2] = 1;
  ChosenDancer = 3;
  const int frames = movieFrames;
  Enter(StateTitle);
  EXPECT_EQ(Progress.Unlocked[2], 1);
  EXPECT_EQ(ChosenDancer, 3);
  EXPECT_EQ(UiSoundIds[UiGeneralRoll], rollId) << "the sounds are not loaded again";
  EXPECT_TRUE(Visible(TitlePictureObject));
  EXPECT_TRUE(Visible(TitleCursorObject));
  EXPECT_FALSE(Visible(TitleFirstLogoObject));
  EXPECT_FALSE(Visible(TitleSecondLogoObject));
  EXPECT_FALSE(Visible(TitleLoadingObject));
  Frame(115, 81);
  EXPECT_EQ(movieFrames, frames) << "no intro movie again";
  EXPECT_TRUE(Visible(6)) << "the menu answers at once";
}

}  // namespace
