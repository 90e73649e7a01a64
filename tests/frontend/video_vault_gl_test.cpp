// The video vault as a player uses it: the nine-item ring turned by arrows and thumbnails, the
// unlock rules, Play showing the front movie (or the locked sound), and the exit to the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/movie_player.h"
#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/carousel.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/video_vault.h"
#include "platform/debug.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"
#include "tests/support/gl_test.h"
#include "tests/support/movie_fixtures.h"
#include "tests/support/menu_screen_harness.h"

namespace {

using screentest::Button;
using screentest::EdgePoints;
using screentest::NearColour;
using screentest::ObjectAt;
using screentest::ObjectVisible;
using screentest::ObjectX;


// Runs the vault frame by frame on generated pictures, clips and songs, and checks the global
// state it leaves: ring slots and angles, hover values, object visibility and sounds. One table of
// hit boxes feeds the edge, turning and hover tests; several of them pick its rows by index. The
// unlock rules are tested apart, on the progress record alone, with no screen entered. Progress
// and the ring outlive a test, so both are reset before the screen is entered.
struct VaultBox {
  int left, right, bottom, top;
  // Also the index into VaultSlots. Place 0 is the front item, which has no box of its own.
  int place;  // ring place of a thumbnail, 0 for a button
  // Steps that a click adds to each slot, modulo 9. Places 5 to 8 go backwards because that is
  // shorter: place 8 turns by 8 - 9 = -1, place 5 by -4.
  int turn;
  int hoverButton;  // 1 Play, 2 right, 3 left; 4 the exit
};
// Keep the row order: tests address rows by number, with Play at 0, the arrows at 1 and 2, the
// exit at 3 and the thumbnails from 4 on.
const VaultBox Boxes[] = {
    {558, 671, 27, 58, 0, 0, 1},     {663, 710, 75, 120, 0, 1, 2},    {474, 520, 75, 120, 0, -1, 3},
    {715, 776, 553, 574, 0, 0, 4},   {143, 293, 65, 170, 1, 1, 0},    {13, 117, 229, 302, 2, 2, 0},
    {101, 174, 349, 400, 3, 3, 0},   {237, 294, 407, 445, 4, 4, 0},   {683, 789, 221, 303, 8, -1, 0},
    {626, 699, 349, 400, 7, -2, 0},  {507, 562, 407, 446, 6, -3, 0},  {372, 426, 425, 460, 5, -4, 0},
};
int MidX(const VaultBox& b) { return (b.left + b.right) / 2; }
int MidY(const VaultBox& b) { return (b.bottom + b.top) / 2; }

// Raised by the hook for each movie frame shown. SetUp zeroes it, or a count from an earlier test
// would carry over.
int movieFrames = 0;
void CountMovieFrame(const BinkMovie*) { ++movieFrames; }

class VideoVault : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    ASSERT_TRUE(h.Begin({StateVideoVault}));
    h.WriteTablePictures(VaultScene, VaultSceneRows);
    uint8_t colour[4];
    for (const char* const* list : {VaultThumbnailFiles, VaultRollThumbnailFiles, VaultSelectedThumbnailFiles})
      for (int i = 0; i < VaultItemCount; ++i) {
        // The colour follows from the file name, so a drawing test can ask for the same name again
        // and know which colour to expect on screen.
        screentest::PictureColour(list[i], colour);
        h.WritePicture(list[i], 32, 32, colour);
      }
    for (const char* file : {VaultLockedFile, VaultLockedSelectedFile, VaultBackdropFile, VaultOverlayFiles[0],
                             VaultOverlayFiles[1], VaultOverlayFiles[2], VaultOverlayFiles[3]}) {
      screentest::PictureColour(file, colour);
      h.WritePicture(file, 32, 32, colour);
    }
    h.WriteClip(VaultIntroClip, 1.0);
    h.WriteSong(VaultMusicTrack);
    h.WriteSong(LobbyMusicTrack);
    // The ring keeps its turn from one entry to the next, so without this reset a test would start
    // from where the previous one left it.
    ResetVideoVaultForTests();
    ClearProgress();
    UnlockAllFlag = 0;
    movieFrames = 0;
    SetMovieFrameHook(CountMovieFrame);
  }
  void TearDown() override {
    // The hook is global and has to go before the next test plays a movie.
    SetMovieFrameHook(nullptr);
    UnlockAllFlag = 0;
    h.End();
  }
  void Enter() {
    SetGameState(StateVideoVault);
    ASSERT_EQ(CurrentState, StateVideoVault);
  }
  // Clicks, then moves the pointer to (400, 300), which lies in no box, and runs frames until the
  // ring stands. The result counts the frames after the click, including the one in which it
  // stands: 24 means the 24th. It is -1 if the ring is still turning after 499.
  int ClickAndTurn(int x, int y) {
    h.Frame(x, y, Button::Press, screentest::FrameDt, true);
    int frames = 1;
    while (frames < 500) {
      h.Frame(400, 300, Button::Up, screentest::FrameDt, true);
      if (RingStanding()) return frames;
      ++frames;
    }
    return -1;
  }
  screentest::ScreenHarness h;
};

struct UnlockCase {
  const char* name;
  // A plain function pointer, so the lambdas given here cannot capture anything.
  void (*set)();
  // Must be in ascending order, since the test collects the items that way.
  std::vector<int> unlocked;
};

class VaultUnlocks : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(VaultUnlocks, FollowTheProgress) {
  ClearProgress();
  UnlockAllFlag = 0;
  GetParam().set();
  std::vector<int> got;
  // Runs one past each end of the items 0 to 8, so -1 and 9 must stay locked even when everything
  // is open.
  for (int item = -1; item <= 9; ++item)
    if (IsVaultItemUnlocked(item)) got.push_back(item);
  EXPECT_EQ(got, GetParam().unlocked);
  // Reached even when the expectation fails, so the opened flags never leak into the next case.
  UnlockAllFlag = 0;
  ClearProgress();
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Progress, VaultUnlocks,
    ::testing::Values(
        UnlockCase{"nothing_open", [] {}, {}},
        UnlockCase{"a_dancer_chosen_opens_the_first", [] { Progress.Unlocked[0] = Progress.Unlocked[8] = 1; }, {0}},
        UnlockCase{"each_open_mode_opens_its_movie",
                   [] {
                     // Flags 0 to 6 open the items of the same number. Item 7 stays shut because
                     // it depends on the banked score of mode 6, not on its flag.
                     for (int m = 0; m <= 6; ++m) Progress.Unlocked[m] = 1;
                   },
                   {0, 1, 2, 3, 4, 5, 6}},
        UnlockCase{"keep_up_open_is_not_keep_up_passed", [] { Progress.Unlocked[6] = 1; }, {6}},
        UnlockCase{"keep_up_passed", [] { Progress.BankedScore[6] = 1200; }, {7}},
        UnlockCase{"quiz_won", [] { Progress.Unlocked[7] = 1; }, {8}},
        UnlockCase{"a_flag_other_than_one_opens_nothing", [] { Progress.Unlocked[2] = 2; }, {}},
        UnlockCase{"the_hidden_sequence_opens_all", [] { UnlockAllFlag = 1; }, {0, 1, 2, 3, 4, 5, 6, 7, 8}}),
    [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.name); });

TEST_F(VideoVault, ButtonsAndThumbnailsAnswerOnTheirEdgesOnly) {
  // Play answers the pointer only while the front item is open, and item 0 stands in front after
  // the reset.
  Progress.Unlocked[0] = 1;
  Enter();
  for (const VaultBox& b : Boxes) {
    for (const auto& p : EdgePoints(b.left, b.right, b.bottom, b.top)) {
      h.Frame(p.x, p.y);
      // The exit shows its hover through object 13 and leaves RingHoverButton out of it.
      if (b.hoverButton == 4) {
        EXPECT_EQ(ObjectVisible(13), p.inside) << "exit, " << p.where;
      } else if (b.hoverButton) {
        EXPECT_EQ(RingHoverButton == b.hoverButton, p.inside) << "button " << b.hoverButton << ", " << p.where;
      } else {
        // VaultHoverItem holds an item, not a place, so the place is first looked up in
        // VaultSlots.
        EXPECT_EQ(VaultHoverItem == VaultSlots[b.place], p.inside) << "place " << b.place << ", " << p.where;
      }
    }
  }
}

TEST_F(VideoVault, PlayOnALockedItemGivesNoRollOverAndOnlyTheLockedSound) {
  Enter();
  h.Frame(600, 40);
  EXPECT_EQ(RingHoverButton, 0);
  EXPECT_FALSE(screentest::SoundPlaying(UiSoundIds[UiArrowRoll]));
  h.Frame(600, 40, Button::Press);
  EXPECT_TRUE(screentest::SoundPlaying(UiSoundIds[UiLockedClick]));
  EXPECT_EQ(movieFrames, 0);
}

TEST_F(VideoVault, PlayShowsTheFrontMovieThenTheVaultGoesOn) {
  testsupport::TestMovie clip;
  clip.frames = 4;
  std::string error;
  ASSERT_TRUE(testsupport::WriteMovie(screentest::HostPath(h.MediaRoot(), VaultMovies[0]), clip, &error)) << error;
  Progress.Unlocked[0] = 1;
  Enter();
  // Lets the music start before the movie, so that the later check can tell whether it went on.
  h.Frames(2, 400, 300);
  ASSERT_TRUE(IsSoundPlaying(TrackSoundId));
  h.Frame(600, 40, Button::Press);
  // All 4 frames are counted after a single harness frame: the movie runs to its end inside the
  // frame of the click.
  EXPECT_EQ(movieFrames, 4);
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId)) << "the music goes on";
  for (int id = 1; id <= 12; ++id) EXPECT_TRUE(ObjectVisible(id)) << id;
  EXPECT_FALSE(ObjectVisible(13));
}

TEST_F(VideoVault, AMovieThatDoesNotOpenIsPassedOverWithADebugLine) {
  // The item is open but the fixture writes no movie file, so the click gets as far as opening the
  // movie and fails there.
  UnlockAllFlag = 1;
  Enter();
  plat::ClearCapturedDebugLines();
  h.Frame(600, 40, Button::Press);
  bool said = false;
  for (const std::string& line : plat::CapturedDebugLines())
    if (line.find("VideoVault") != std::string::npos && line.find(VaultMovies[0]) != std::string::npos) said = true;
  EXPECT_TRUE(said);
  for (int id = 1; id <= 12; ++id) EXPECT_TRUE(ObjectVisible(id)) << id;
  EXPECT_EQ(CurrentState, StateVideoVault);
}

TEST_F(VideoVault, ClicksTurnTheRingTheShortWayInTheirFrames) {
  Enter();
  struct Turn {
    int box;
    int turn;
    int frames;
  };
  for (const Turn& t : {Turn{4, 1, 24}, Turn{5, 2, 34}, Turn{6, 3, 50}, Turn{7, 4, 62}, Turn{8, -1, 24},
                        Turn{9, -2, 34}, Turn{10, -3, 50}, Turn{11, -4, 62}, Turn{1, 1, 24}, Turn{2, -1, 24}}) {
    // Taken before each click, because the turns add up through the loop.
    std::vector<int> expected(VaultSlots, VaultSlots + 9);
    // The remainder of a negative number is negative in C++, hence the second step: slot 0 turned
    // by -4 gives -4, then 5.
    for (int& slot : expected) slot = ((slot + t.turn) % 9 + 9) % 9;
    EXPECT_EQ(ClickAndTurn(MidX(Boxes[t.box]), MidY(Boxes[t.box])), t.frames) << "box " << t.box;
    EXPECT_EQ(std::vector<int>(VaultSlots, VaultSlots + 9), expected) << "box " << t.box;
    // Angles are indexed by item, so this looks up the item now in front.
    EXPECT_FLOAT_EQ(VaultAngles[VaultSlots[0]], RingFrontAngle);
  }
}

TEST_F(VideoVault, TheRingReopensAsItWasLeft) {
  Enter();
  ClickAndTurn(MidX(Boxes[5]), MidY(Boxes[5]));
  const std::vector<int> slots(VaultSlots, VaultSlots + 9);
  Enter();
  EXPECT_EQ(std::vector<int>(VaultSlots, VaultSlots + 9), slots);
}

TEST_F(VideoVault, ExitPlaysItsFlipBookIntoTheHub) {
  Enter();
  h.Frame(745, 560, Button::Press);
  // The flip book is objects 14 to 23, each shown once and in order while the state is still the
  // vault.
  const std::vector<int> shown = PicturesShownWhileIn(h, StateVideoVault, 14, 23, 745, 560);
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(shown, (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
}

TEST_F(VideoVault, RollOverSoundPlaysOncePerHover) {
  Enter();
  const auto sounds =
      screentest::RollOverSoundOverTwoHovers(h, UiSoundIds[UiPortraitRoll], MidX(Boxes[4]), MidY(Boxes[4]), 3, 400, 300);
  EXPECT_TRUE(sounds.arrived);
  EXPECT_FALSE(sounds.afterRest);
  EXPECT_TRUE(sounds.cameBack);
}

TEST_F(VideoVault, DrawingShowsTheBackdropAndTheFrontThumbnailOrItsLock) {
  uint8_t backdrop[4], selected[4], locked[4];
  screentest::PictureColour(VaultBackdropFile, backdrop);
  screentest::PictureColour(VaultSelectedThumbnailFiles[0], selected);
  screentest::PictureColour(VaultLockedSelectedFile, locked);
  // Serves as both the unlock flag and the expected picture: 0 shows the lock, 1 the thumbnail.
  for (int open = 0; open <= 1; ++open) {
    Progress.Unlocked[0] = open;
    Enter();
    h.Frame(400, 300, Button::Up, screentest::FrameDt, true);
    h.Frame(400, 300, Button::Up, screentest::FrameDt, true);
    EXPECT_TRUE(NearColour(testsupport::ReadPixel(20, 580), backdrop));
    EXPECT_TRUE(NearColour(testsupport::ReadPixel(600, 200), open ? selected : locked)) << "open " << open;
  }
}

}  // namespace
