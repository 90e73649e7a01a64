// The help screen as a player uses it: hovering the six areas of the dance picture shows their
// panels, resting on one has the instructor explain it, and back leads to the title; the same
// screen inside the dance's pause menu.
#include <gtest/gtest.h>

#include <string>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/help.h"
#include "frontend/menu_buttons.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "tables/frontend_tables.h"
#include "tests/support/gl_test.h"
#include "tests/support/menu_screen_harness.h"

namespace {

using screentest::Button;
using screentest::EdgePoints;
using screentest::NearColour;
using screentest::ObjectAt;
using screentest::ObjectVisible;
using screentest::ObjectX;


// The six areas as the player finds them, in the order they are tested: the inclusive box, the
// panel, the highlight and its x, the topic and the instructor's clip.
struct AreaCase {
  // Both ends belong to the box: the first area answers at x 136 and x 243 but not at 135 or 244.
  // Y grows upwards, so bottom is the smaller number.
  int left, right, bottom, top;
  int panelObject, highlightObject;
  // Only the highlight's x is stored, because a shown panel is at x 0 in each area. Hidden, both
  // are at x 800.
  float highlightX;
  int topic;
  const char* clip;
};
// An entry's index is neither its topic nor its clip number: Areas[2] is topic 4 with
// instr_help05, and no entry has topic 2.
const AreaCase Areas[] = {
    {136, 243, 147, 171, 4, 9, 133.0f, 1, "data//audio//instructor//instr_help04.wav"},
    {169, 235, 371, 438, 3, 10, 171.0f, 3, "data//audio//instructor//instr_help02.wav"},
    {136, 239, 113, 135, 5, 11, 133.0f, 4, "data//audio//instructor//instr_help05.wav"},
    {140, 238, 204, 275, 6, 12, 133.0f, 5, "data//audio//instructor//instr_help03.wav"},
    {501, 621, 176, 365, 7, 13, 498.0f, 6, "data//audio//instructor//instr_help06.wav"},
    {332, 433, 204, 376, 8, 14, 322.0f, 7, "data//audio//instructor//instr_help07.wav"},
};

// Gives an empty string both when the current voice clip has no sound entry and when it has one
// that is not playing.
std::string PlayingClip() {
  SoundEntry* entry = FindSound(CurrentVoiceClip);
  return entry && IsSoundPlaying(CurrentVoiceClip) ? entry->name : "";
}
// Matches part of the name, so a bare file name such as "instr_help04.wav" finds a clip stored
// under its whole path.
bool Plays(const char* clip) { return PlayingClip().find(clip) != std::string::npos; }

int MidX(const AreaCase& a) { return (a.left + a.right) / 2; }
int MidY(const AreaCase& a) { return (a.bottom + a.top) / 2; }

class HelpScreen : public ::testing::Test {
 protected:
  // The help state lives in globals that outlast a test, so each test starts with no topic, no
  // voice clip and no pause menu. The pictures, clips and song are written before a test enters
  // the screen.
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    ASSERT_TRUE(h.Begin({StateHelp}));
    h.WriteTablePictures(HelpScene, HelpSceneRows);
    for (const AreaCase& area : Areas) h.WriteClip(area.clip, 2.0);
    h.WriteSong(LobbyMusicTrack);
    PauseMenuState = PauseNone;
    HelpTopic = 0;
    HelpClipPending = 1;
    CurrentVoiceClip = -1;
  }
  // The pause menu test ends with PauseHelp set, which must not reach the next test. Googletest
  // runs TearDown even after SetUp failed, so End may follow a Begin that did not succeed.
  void TearDown() override {
    PauseMenuState = PauseNone;
    h.End();
  }
  void Enter() {
    SetGameState(StateHelp);
    ASSERT_EQ(CurrentState, StateHelp);
  }
  screentest::ScreenHarness h;
};

TEST_F(HelpScreen, EachAreaShowsItsPanelAndHighlightOnItsEdgesOnly) {
  Enter();
  for (const AreaCase& area : Areas) {
    for (const auto& p : EdgePoints(area.left, area.right, area.bottom, area.top)) {
      h.Frame(p.x, p.y);
      EXPECT_EQ(ObjectX(area.panelObject), p.inside ? 0.0f : 800.0f) << "topic " << area.topic << ", " << p.where;
      EXPECT_EQ(ObjectX(area.highlightObject), p.inside ? area.highlightX : 800.0f)
          << "topic " << area.topic << ", " << p.where;
    }
  }
}

TEST_F(HelpScreen, TheClipStartsInTheFirstFrameMoreThanASecondAfterEnteringTheArea) {
  Enter();
  const AreaCase& area = Areas[0];
  h.Frame(MidX(area), MidY(area));  // enters the area
  // The entering frame does not count towards the wait. These 64 frames of 1/64 s add up to
  // exactly one second, which is not yet more than a second.
  for (int frame = 1; frame <= 64; ++frame) {
    h.Frame(MidX(area), MidY(area));
    ASSERT_FALSE(Plays("instr_help04.wav")) << "frame " << frame;
  }
  h.Frame(MidX(area), MidY(area));  // 65/64 s: past one second
  EXPECT_TRUE(Plays("instr_help04.wav"));
  // Staying after it ends does not repeat it.
  StopSound(CurrentVoiceClip);
  // 100 frames are well past the one-second wait, so a repeat would have started by now.
  h.Frames(100, MidX(area), MidY(area));
  EXPECT_EQ(PlayingClip(), "");
}

TEST_F(HelpScreen, LeavingEveryAreaStopsTheClipAndComingBackPlaysItAgain) {
  Enter();
  const AreaCase& area = Areas[3];
  // The clip starts in the 66th frame on an area, one to enter and 65 to wait, so 70 frames are
  // enough.
  h.Frames(70, MidX(area), MidY(area));
  ASSERT_TRUE(Plays("instr_help03.wav"));
  const int clip = CurrentVoiceClip;
  // (780, 20) is right of and below all six boxes. One frame there both stops the clip and clears
  // the topic.
  h.Frame(780, 20);
  EXPECT_FALSE(IsSoundPlaying(clip));
  EXPECT_EQ(HelpTopic, 0);
  h.Frames(70, MidX(area), MidY(area));
  EXPECT_TRUE(Plays("instr_help03.wav"));
}

TEST_F(HelpScreen, MovingStraightToAnotherAreaWaitsForTheFirstClipToEnd) {
  Enter();
  const AreaCase& first = Areas[0];
  const AreaCase& third = Areas[2];
  h.Frames(70, MidX(first), MidY(first));
  ASSERT_TRUE(Plays("instr_help04.wav"));
  const int firstClip = CurrentVoiceClip;
  // The topic changes at once and the cursor rests for more than a second, so only the clip still
  // playing holds the third area's clip back.
  h.Frames(100, MidX(third), MidY(third));
  EXPECT_TRUE(IsSoundPlaying(firstClip)) << "the first area's clip is not cut off";
  EXPECT_EQ(HelpTopic, 4);
  StopSound(firstClip);  // it ends
  // The wait was already served during the first clip, so a single frame is enough to start the
  // next one.
  h.Frame(MidX(third), MidY(third));
  EXPECT_TRUE(Plays("instr_help05.wav"));
}

TEST_F(HelpScreen, BackAnswersOnItsEdgesAndLeadsToTheTitle) {
  Enter();
  // This is the roll-over box. The click box below differs from it: it starts three pixels further
  // right, at 706, and reaches one pixel lower, to 536.
  for (const auto& p : EdgePoints(703, 769, 537, 564)) {
    h.Frame(p.x, p.y);
    EXPECT_EQ(ObjectVisible(15), p.inside) << p.where;
    EXPECT_EQ(ObjectX(3), 800.0f) << "the back button shows no panel";
  }
  for (const auto& p : EdgePoints(706, 769, 536, 564)) {
    // A click inside would start the press animation and spoil the checks on the remaining points.
    if (p.inside) continue;
    h.Click(p.x, p.y);
    EXPECT_FALSE(IsPressAnimationRunning()) << p.where;
  }
  // The click box's lower right corner, one pixel below the roll-over box: it takes the click
  // although no roll-over shows there.
  h.Click(769, 536);
  ASSERT_TRUE(IsPressAnimationRunning());
  const std::vector<int> shown = PicturesShownWhileIn(h, StateHelp, 16, 25, 760, 550);
  EXPECT_EQ(CurrentState, StateTitle);
  // The ten press pictures, 16 to 25, each appear once and in order before the title opens.
  EXPECT_EQ(shown, (std::vector<int>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
}

TEST_F(HelpScreen, TheScreenHasNoMusicAndBackStartsTheMenuMusic) {
  h.WriteSong("kett_02_(Pux9).kfa");
  PlayTrack("kett_02_(Pux9).kfa");  // what the screen before was playing
  Enter();
  // An id of -1 and a track that has stopped both count as silence.
  EXPECT_FALSE(TrackSoundId != -1 && IsSoundPlaying(TrackSoundId)) << "help has no music";
  h.Click(740, 550);
  ASSERT_TRUE(IsPressAnimationRunning());
  ASSERT_NE(TrackSoundId, -1);
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId)) << "the menu music starts at the click";
  char name[256];
  GetTrackName(name);
  EXPECT_STREQ(name, "lumo_01_(Pux-2).kfa");
}

TEST_F(HelpScreen, RollOverSoundPlaysOncePerHover) {
  Enter();
  // (740, 550) is on the back button; (780, 20) is past its right edge at 769, so going there ends
  // the hover.
  const auto sounds = screentest::RollOverSoundOverTwoHovers(h, UiSoundIds[UiGeneralRoll], 740, 550, 4, 780, 20);
  EXPECT_TRUE(sounds.arrived);
  EXPECT_FALSE(sounds.afterRest);
  EXPECT_TRUE(sounds.cameBack);
}

TEST_F(HelpScreen, InThePauseMenuTheOverlayRunsOnTheUnclampedTime) {
  // Ignores the frame time it is given and passes help a fixed step. The frames below run with a
  // time of 0, so the clip can start only if the overlay counts the time handed to it here.
  h.SetStandInFrame(StateDance, [](float) {
    // The dance is frozen (dt 0) but hands help the real time between frames.
    if (PauseMenuState == PauseHelp) HelpFrame(screentest::FrameDt);
  });
  SetGameState(StateDance);
  screentest::BuildPauseMenuScene();
  // Cleared so that HelpEnter appends the overlay. The pause scene must be built first: its
  // objects take ids 0 to 7, which puts the overlay's first object at 8.
  HelpOverlayAdded = 0;
  PauseMenuState = PauseHelp;
  HelpEnter();
  ASSERT_EQ(HelpOverlayFirstId, 8);
  const int first = HelpOverlayFirstId;
  const AreaCase& area = Areas[4];  // panel object 7, highlight 13
  h.Frames(70, MidX(area), MidY(area), 0.0f);
  EXPECT_EQ(ObjectX(first), 0.0f);
  // Table id 2 becomes the overlay's first object, hence the minus 2: panel 7 is at 8 + 7 - 2 = 13
  // and highlight 13 at 19.
  EXPECT_EQ(ObjectX(first + area.panelObject - 2), 0.0f);
  EXPECT_EQ(ObjectX(first + area.highlightObject - 2), area.highlightX);
  EXPECT_TRUE(Plays("instr_help06.wav"));
  h.Frame(740, 550, Button::Up, 0.0f);
  // Object 5 is below the overlay's first id, so the back button's roll-over here is a pause scene
  // object, not the help table's 15.
  EXPECT_EQ(ObjectAt(5)->position.y, 428.0f);
  h.Click(740, 550);
  EXPECT_EQ(PauseMenuState, PauseMenu);
  // Leaving help moves the overlay to x 800 and keeps its objects, so a second HelpEnter has
  // nothing to append.
  EXPECT_EQ(ObjectX(first), 800.0f);
  const size_t objects = SceneObjects.size();
  PauseMenuState = PauseHelp;
  HelpEnter();
  EXPECT_EQ(SceneObjects.size(), objects) << "the overlay is appended once a dance";
}

TEST_F(HelpScreen, DrawingShowsTheBackgroundAndThePanelOfTheArea) {
  Enter();
  uint8_t background[4], panel[4];
  screentest::PictureColour("data//zd_help.jpg", background);
  screentest::PictureColour("data//text3.tga", panel);
  const AreaCase& area = Areas[0];
  h.Frame(MidX(area), MidY(area), Button::Up, screentest::FrameDt, true);
  h.Frame(MidX(area), MidY(area), Button::Up, screentest::FrameDt, true);
  // Compared by nearness and not equality, as a JPEG picture does not keep its colours exactly.
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(780, 580), background));
  // A shown panel starts at x 0, so this point is 16 pixels inside its left edge.
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(16, 23 + 16), panel));
}

}  // namespace
