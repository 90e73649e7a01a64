// The dancer chooser as a player uses it: the ring of seven candidates turned by the arrows and
// by clicks on portraits, the preview dancer, and Choose, which loads the body and opens the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/movie_player.h"
#include "audio/sound_manager.h"
#include "frontend/carousel.h"
#include "frontend/dancer_chooser.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "platform/msgbox.h"
#include "render/dancer_packs.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "tables/frontend_tables.h"
#include "tables/render_tables.h"
#include "tests/support/gl_test.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/movie_fixtures.h"
#include "tests/support/picture_files.h"
#include "tests/support/menu_screen_harness.h"

namespace {

using screentest::Button;
using screentest::EdgePoints;
using screentest::NearColour;
using screentest::ObjectAt;
using screentest::ObjectVisible;
using screentest::ObjectX;


// Where a click on each box turns the ring (0: Choose).
struct PlaceBox {
  // Edges are in screen pixels with y growing upwards, so bottom is the smaller number. EdgePoints
  // takes the four in this same order.
  int left, right, bottom, top;
  int place;  // ring place of a portrait, 0 for a button
  // Signed shift that a click adds to the item number in each slot, modulo 7. Its sign is also the
  // RingTurnDirection expected during the turn.
  int turn;
  // Value RingHoverButton must take while the cursor is inside. 0 marks a portrait, which is
  // checked through ChooserHoverItem instead.
  int hoverButton;
};
// Tests pick rows by index, so the order matters: 0 is Choose, 1 and 2 the arrows, the rest
// portraits. The last two rows are places 6 and 5, in that order. A portrait turns the short way
// round: places 1 to 3 shift by their own number, places 4 to 6 by the number minus 7, so place 4
// gives -3.
const PlaceBox Boxes[] = {
    {558, 671, 27, 58, 0, 0, 1},   {663, 710, 75, 129, 0, 1, 2},  {474, 520, 75, 129, 0, -1, 3},
    {67, 214, 121, 232, 1, 1, 0},  {54, 135, 360, 415, 2, 2, 0},  {218, 275, 470, 510, 3, 3, 0},
    {393, 445, 498, 532, 4, -3, 0}, {680, 774, 318, 384, 6, -1, 0}, {562, 623, 456, 495, 5, -2, 0},
};
int MidX(const PlaceBox& b) { return (b.left + b.right) / 2; }
int MidY(const PlaceBox& b) { return (b.bottom + b.top) / 2; }

// Returns a copy, so a test can work out the expected ring before a click changes ChooserSlots.
std::vector<int> Slots() { return std::vector<int>(ChooserSlots, ChooserSlots + 7); }

int entersOfHub = 0;
// Takes the place of the hub's enter handler. The chooser sets EvenDancerFlag to 0 or 1, so a 7
// that survives the frame shows that no chooser code wrote it after the state change.
void HubStandIn() {
  ++entersOfHub;
  EvenDancerFlag = 7;  // nothing of the chooser may run on the hub's scene after this
}

// Every test starts with placeholder media on disk, cleared progress and no dancer body loaded.
// The chooser's state lives in globals that outlast a test, so both SetUp and TearDown put the
// body back to none.
class DancerChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    ASSERT_TRUE(h.Begin({StateDancerChooser}));
    h.SetStandInEnter(StateHub, HubStandIn);
    entersOfHub = 0;
    h.WriteTablePictures(ChooserScene, ChooserSceneRows);
    uint8_t colour[4];
    // Each picture is filled with a colour worked out from its file name. A test can ask
    // PictureColour for the same name again and recognise the picture on screen.
    for (const char* const* list : {ChooserPortraitFiles, ChooserRollPortraitFiles, ChooserSelectedPortraitFiles})
      for (int i = 0; i < ChooserItemCount; ++i) {
        screentest::PictureColour(list[i], colour);
        h.WritePicture(list[i], 32, 32, colour);
      }
    for (const char* file : ChooserOverlayFiles) {
      screentest::PictureColour(file, colour);
      h.WritePicture(file, 32, 32, colour);
    }
    screentest::PictureColour(ChooserBackdropFile, colour);
    h.WritePicture(ChooserBackdropFile, 64, 64, colour);
    // The loiter dancers' animations and skins, and the bodies' packs.
    for (int row = 9; row <= 11; ++row) {
      const ModelEntry& entry = ModelTable[row];
      for (uint32_t f = 0; f < entry.fileCount; ++f)
        ASSERT_TRUE(fixtures::WriteFile(h.MediaRoot() + entry.files[f], fixtures::Md3File({fixtures::TriangleMesh(4)})));
      // At most four skins are written per model, fewer when the table row lists fewer.
      for (uint32_t t = 0; t < 4 && t < entry.textureCount; ++t) {
        screentest::PictureColour(entry.textures[t].fileName, colour);
        h.WritePicture(entry.textures[t].fileName, 32, 32, colour);
      }
    }
    for (const char* pack : DancerPackPaths)
      ASSERT_TRUE(fixtures::WriteFile(h.MediaRoot() + pack,
                                      fixtures::DancerPack({fixtures::Md3PackImage({fixtures::TriangleMesh(2)})})));
    h.WriteClip(ChooserIntroClip, 1.0);
    h.WriteSong(ChooserMusicTrack);
    h.WriteSong(LobbyMusicTrack);
    ResetDancerChooserForTests();
    ClearProgress();
    // The model and LoadedBackupCharacter have to change together: -1 says no body is loaded, and
    // the chooser relies on that for its intro movie and for what Choose must load.
    ReleaseBackupDancerModel();
    LoadedBackupCharacter = -1;
  }
  void TearDown() override {
    ReleaseBackupDancerModel();
    LoadedBackupCharacter = -1;
    h.End();
  }
  // A failed assertion here returns from this helper only; the calling test carries on.
  void Enter() {
    SetGameState(StateDancerChooser);
    ASSERT_EQ(CurrentState, StateDancerChooser);
  }
  // Frames with drawing until the ring stands; the frames are counted from the click's.
  int ClickAndTurn(int x, int y) {
    // The click's own frame counts as 1, and the frame in which the ring is found standing is not
    // added. A result of 29 is therefore the click plus 28 frames still turning.
    h.Frame(x, y, Button::Press, screentest::FrameDt, true);
    int frames = 1;
    while (frames < 500) {
      // (20, 300) lies outside every box, so the idle frames neither hover nor click anything.
      h.Frame(20, 300, Button::Up, screentest::FrameDt, true);
      if (RingStanding()) return frames;  // ended in this frame's handler
      ++frames;
    }
    // The ring was still turning after 499 idle frames. No expected count is negative, so the
    // comparison fails instead of the test hanging.
    return -1;
  }
  screentest::ScreenHarness h;
};

int movieFrames = 0;
void CountMovieFrame(const BinkMovie*) { ++movieFrames; }

TEST_F(DancerChooser, FirstEntryPlaysTheIntroMovieOnlyWhileNoBodyIsLoaded) {
  testsupport::TestMovie clip;
  clip.frames = 3;
  std::string error;
  ASSERT_TRUE(testsupport::WriteMovie(screentest::HostPath(h.Root(), ChooserIntroMovie), clip, &error)) << error;
  movieFrames = 0;
  SetMovieFrameHook(CountMovieFrame);
  Enter();
  EXPECT_EQ(movieFrames, 3);
  // Body 1 is loaded by hand, as if a dancer had been chosen earlier. The second entry must leave
  // the count at 3; another showing would make it 6.
  LoadBackupDancerModel(DancerModelDescriptors, 1);
  LoadedBackupCharacter = 1;
  Enter();
  EXPECT_EQ(movieFrames, 3) << "no movie once a body is loaded";
  // The hook is global and would go on counting in later tests.
  SetMovieFrameHook(nullptr);
}

TEST_F(DancerChooser, FirstEntryStepsBackOneSoTheLastCandidateStandsInFront) {
  Enter();
  // Entry takes one from each slot modulo 7, so item 0 in front becomes item 6 and item 0 moves to
  // place 1.
  EXPECT_EQ(Slots(), (std::vector<int>{6, 0, 1, 2, 3, 4, 5}));
  h.Frame(20, 300);
  // Item 6 dances with body 1 and is the one candidate with neither parity flag set.
  EXPECT_EQ(ChosenDancer, 6);
  EXPECT_EQ(BackupCharacter, 1);
  EXPECT_EQ(EvenDancerFlag, 0);
  EXPECT_EQ(OddDancerFlag, 0);
  EXPECT_EQ(LoadingDotIds[0], 15);
  EXPECT_TRUE(ObjectVisible(4)) << "the preview dancer of body 1";
  EXPECT_FALSE(ObjectVisible(3));
  EXPECT_FALSE(ObjectVisible(5));
}

TEST_F(DancerChooser, ButtonsAndPortraitsAnswerOnTheirEdgesOnly) {
  Enter();
  for (const PlaceBox& b : Boxes) {
    for (const auto& p : EdgePoints(b.left, b.right, b.bottom, b.top)) {
      h.Frame(p.x, p.y);
      if (b.hoverButton) {
        // Comparing two truth values checks both sides of each edge: a hit just inside and a miss
        // just outside.
        EXPECT_EQ(RingHoverButton == b.hoverButton, p.inside) << "button " << b.hoverButton << ", " << p.where;
      } else {
        // ChooserHoverItem holds an item number, not a ring place, so the place is looked up in
        // ChooserSlots.
        EXPECT_EQ(ChooserHoverItem == ChooserSlots[b.place], p.inside) << "place " << b.place << ", " << p.where;
      }
    }
  }
}

// While the ring turns the portraits give no roll-over (the vault's thumbnails do); the arrows do.
TEST_F(DancerChooser, PortraitsAnswerTheCursorOnlyWhileTheRingStands) {
  Enter();
  const PlaceBox& rightArrow = Boxes[1];
  const PlaceBox& position1 = Boxes[3];
  h.Frame(MidX(rightArrow), MidY(rightArrow), Button::Press, screentest::FrameDt, true);
  ASSERT_FALSE(RingStanding());
  h.Frame(MidX(position1), MidY(position1));
  EXPECT_EQ(ChooserHoverItem, -1) << "a portrait answered while the ring turned";
  h.Frame(MidX(rightArrow), MidY(rightArrow));
  EXPECT_EQ(RingHoverButton, 2);
  // The limit of 200 frames is well above the longest turn, 66, and keeps a ring that never stops
  // from hanging the test.
  for (int i = 0; i < 200 && !RingStanding(); ++i) h.Frame(20, 300, Button::Up, screentest::FrameDt, true);
  ASSERT_TRUE(RingStanding());
  h.Frame(MidX(position1), MidY(position1));
  EXPECT_EQ(ChooserHoverItem, ChooserSlots[1]);
}

TEST_F(DancerChooser, EachClickTurnsTheRingItsWayAndTheFrontBecomesTheChosenDancer) {
  Enter();
  for (const PlaceBox& b : Boxes) {
    if (b.turn == 0) continue;
    // The turns add up over the loop, so the expected ring is built from wherever the previous
    // click left it.
    std::vector<int> expected = Slots();
    // In C++ the remainder of a negative number is negative, hence the second step: slot 0 with
    // turn -3 gives -3, then 4 after adding 7.
    for (int& slot : expected) slot = ((slot + b.turn) % 7 + 7) % 7;
    h.Frame(MidX(b), MidY(b), Button::Press, screentest::FrameDt, true);
    EXPECT_EQ(RingTurnDirection, b.turn > 0 ? 1 : -1) << "place " << b.place;
    EXPECT_EQ(Slots(), expected) << "place " << b.place;
    EXPECT_EQ(ChosenDancer, expected[0]) << "the chosen dancer follows at once";
    // Clicks while it turns are not taken.
    h.Frame(MidX(Boxes[1]), MidY(Boxes[1]), Button::Press, screentest::FrameDt, true);
    // Had the click on the right arrow been taken, every slot would have moved on by one more.
    EXPECT_EQ(Slots(), expected);
    for (int i = 0; i < 200 && !RingStanding(); ++i) h.Frame(20, 300, Button::Up, screentest::FrameDt, true);
    EXPECT_EQ(ChooserFrontItem, expected[0]);
    // ChooserAngles is indexed by item, not by place.
    EXPECT_FLOAT_EQ(ChooserAngles[expected[0]], RingFrontAngle);
  }
}

TEST_F(DancerChooser, TurnsTakeTheirFramesWhateverTheFrameTime) {
  Enter();
  struct Turn {
    int box;  // index into Boxes
    int frames;
  };
  // The length depends on the distance and not on the direction: one place takes 29 frames, two
  // take 46 and three take 66.
  for (const Turn& t : {Turn{1, 29}, Turn{4, 46}, Turn{5, 66}, Turn{2, 29}, Turn{8, 46}, Turn{6, 66}}) {
    EXPECT_EQ(ClickAndTurn(MidX(Boxes[t.box]), MidY(Boxes[t.box])), t.frames) << "box " << t.box;
  }
}

TEST_F(DancerChooser, ArrowRollOverPlaysOncePerHover) {
  Enter();
  const int roll = UiSoundIds[UiArrowRoll];
  h.Frame(686, 100);
  EXPECT_TRUE(screentest::SoundPlaying(roll));
  // The sound is ended by hand so that a second start can be told from the first still playing.
  screentest::EndSound(roll);
  h.Frame(686, 100);
  // Passing from one arrow to the other counts as the same hover. The sound is ready again only
  // after a frame with the cursor off both, as at (20, 300) below.
  h.Frame(497, 100);  // straight onto the other arrow
  EXPECT_FALSE(screentest::SoundPlaying(roll));
  h.Frame(20, 300);
  h.Frame(497, 100);
  EXPECT_TRUE(screentest::SoundPlaying(roll));
}

TEST_F(DancerChooser, ChooseLoadsTheBodyOpensTheFirstModesAndEntersTheHubAtOnce) {
  Enter();
  // Place 1 turns the ring by +1, and the first entry left item 6 in front: (6 + 1) % 7 = 0.
  ClickAndTurn(MidX(Boxes[3]), MidY(Boxes[3]));  // item 0 to the front
  ASSERT_EQ(ChooserSlots[0], 0);
  h.Frame(600, 40, Button::Press);
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(entersOfHub, 1);
  EXPECT_EQ(EvenDancerFlag, 7) << "the chooser's frame went on after the state change";
  EXPECT_EQ(ChosenDancer, 0);
  EXPECT_EQ(Progress.ChosenDancer, 0);
  EXPECT_EQ(BackupCharacter, 0);
  EXPECT_EQ(LoadedBackupCharacter, 0);
  EXPECT_NE(GetBackupDancerModel(0), nullptr);
  EXPECT_EQ(Progress.Unlocked[0], 1);
  EXPECT_EQ(Progress.Unlocked[8], 1);
}

TEST_F(DancerChooser, ChooseWithTheBodyLoadedSkipsTheLoadingAndReentryStepsBack) {
  LoadBackupDancerModel(DancerModelDescriptors, 0);
  LoadedBackupCharacter = 0;
  // The address is kept because reading the pack again would replace the object.
  LeadDancerObject* loaded = GetBackupDancerModel(0);
  ResetDancerChooserForTests();
  // Slot 0 gets 5 and the entry steps back to 4. Item 4 dances with body 0, the one already
  // loaded, so Choose has nothing to load.
  for (int i = 0; i < 7; ++i) ChooserSlots[i] = (i + 5) % 7;  // enters with item 4 in front
  Enter();
  ASSERT_EQ(ChooserSlots[0], 4);
  h.Frame(20, 300);
  h.Frame(600, 40, Button::Press);
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(GetBackupDancerModel(0), loaded) << "the pack was not read again";
  // Back in the chooser the ring stands one place further back.
  Enter();
  h.Frame(20, 300);
  // The slots outlive the visit to the hub, and each entry steps back once more: 4 becomes 3.
  EXPECT_EQ(ChooserSlots[0], 3);
  EXPECT_EQ(ChosenDancer, 3);
}

// Each candidate in front: the body it dances with, its parity flags and the preview object that
// shows it (the other two loiter objects aside and hidden).
struct Candidate {
  int item, body, even, odd, preview;
};
// The preview object follows the body: body 0 shows object 3, body 1 object 4 and body 3 object 5.
// The flags follow the item's parity except for item 6, which has both at 0.
const Candidate Candidates[] = {
    {0, 0, 1, 0, 3}, {1, 1, 0, 1, 4}, {2, 0, 1, 0, 3}, {3, 1, 0, 1, 4},
    {4, 0, 1, 0, 3}, {5, 3, 0, 1, 5}, {6, 1, 0, 0, 4},
};

TEST_F(DancerChooser, EachCandidateInFrontGivesItsBodyParityAndPreviewObject) {
  for (const Candidate& c : Candidates) {
    ResetDancerChooserForTests();
    // One is added to undo the entry's step back. For item 6, slot 0 gets (0 + 6 + 1) % 7 = 0, and
    // stepping back from 0 wraps to 6.
    for (int i = 0; i < 7; ++i) ChooserSlots[i] = (i + c.item + 1) % 7;  // the entry steps back to c.item
    Enter();
    ASSERT_EQ(ChooserSlots[0], c.item);
    h.Frame(20, 300);
    EXPECT_EQ(ChosenDancer, c.item);
    EXPECT_EQ(Progress.ChosenDancer, c.item);
    EXPECT_EQ(BackupCharacter, c.body) << "item " << c.item;
    EXPECT_EQ(EvenDancerFlag, c.even) << "item " << c.item;
    EXPECT_EQ(OddDancerFlag, c.odd) << "item " << c.item;
    for (int id = 3; id <= 5; ++id) {
      const bool preview = id == c.preview;
      EXPECT_EQ(ObjectVisible(id), preview) << "item " << c.item << ", loiter object " << id;
      // Stops the test before the position checks below would go through a null pointer.
      ASSERT_NE(ObjectAt(id), nullptr);
      EXPECT_FLOAT_EQ(ObjectAt(id)->position.x, preview ? 0.0f : 10.0f) << "item " << c.item << ", object " << id;
      EXPECT_FLOAT_EQ(ObjectAt(id)->position.z, preview ? -7.0f : 0.0f) << "item " << c.item << ", object " << id;
    }
  }
}

TEST_F(DancerChooser, ChooseWithAnotherBodyLoadedReleasesItAndLoadsTheChosenOne) {
  LoadBackupDancerModel(DancerModelDescriptors, 0);
  LoadedBackupCharacter = 0;
  ASSERT_NE(GetBackupDancerModel(0), nullptr);
  ResetDancerChooserForTests();
  // Slot 0 gets 6 and the entry steps back to 5, whose body is 3 and not the loaded 0.
  for (int i = 0; i < 7; ++i) ChooserSlots[i] = (i + 6) % 7;  // enters with item 5 in front
  Enter();
  ASSERT_EQ(ChooserSlots[0], 5);
  h.Frame(20, 300);
  h.Frame(600, 40, Button::Press);
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(BackupCharacter, 3);
  EXPECT_EQ(LoadedBackupCharacter, 3);
  EXPECT_EQ(GetBackupDancerModel(0), nullptr) << "the old body's pack is released";
  EXPECT_NE(GetBackupDancerModel(3), nullptr) << "the chosen body's pack is loaded";
  // A count of one shows that the old body's entry has left the registry as well.
  EXPECT_EQ(BackupDancerModels.size(), 1u);
  EXPECT_EQ(Progress.Unlocked[0], 1);
  EXPECT_EQ(Progress.Unlocked[8], 1);
}

TEST_F(DancerChooser, DrawingShowsTheBackdropAndTheFrontPortrait) {
  Enter();
  uint8_t backdrop[4], selected[4];
  screentest::PictureColour(ChooserBackdropFile, backdrop);
  // Index 6 is the item that a first entry puts in front.
  screentest::PictureColour(ChooserSelectedPortraitFiles[6], selected);
  h.Frame(20, 300, Button::Up, screentest::FrameDt, true);
  h.Frame(20, 300, Button::Up, screentest::FrameDt, true);
  // This point lies outside all the button and portrait boxes, so only the backdrop should show
  // there.
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(780, 580), backdrop));
  // The front place's large picture lies to the right of the preview dancer, over the buttons.
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(600, 200), selected));
}

}  // namespace
