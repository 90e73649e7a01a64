// The options screen as a player uses it: three sliders dragged with the mouse, each with its
// sample, the back button, and the same screen inside the dance's pause menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/options.h"
#include "render/font.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/preferences.h"
#include "tables/frontend_tables.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/menu_screen_harness.h"

namespace {

using screentest::Button;
using screentest::EdgePoints;
using screentest::GlyphDrawnAt;
using screentest::GlyphMiddleAt;
using screentest::NearColour;
using screentest::ObjectAt;
using screentest::ObjectVisible;
using screentest::ObjectX;



// One point on the slider scale. Volumes 0 to 100 spread over knob x 290 to 680, so one percent is
// 3.9 pixels and volume 50 stands at 290 + 195 = 485.
struct VolumeKnob {
  float volume;
  int knob;
};

// The cases of this parameterised suite run under the instantiation's prefix, as
// Ends/KnobAndVolume, so the plain TEST below can carry the same suite name without mixing two
// fixtures.
class KnobAndVolume : public ::testing::TestWithParam<VolumeKnob> {};

TEST_P(KnobAndVolume, MatchBothWays) {
  EXPECT_EQ(KnobXForVolume(GetParam().volume), GetParam().knob);
  EXPECT_FLOAT_EQ(VolumeForKnobX(GetParam().knob), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(Ends, KnobAndVolume,
                         ::testing::Values(VolumeKnob{100, 680}, VolumeKnob{0, 290}, VolumeKnob{50, 485}),
                         [](const auto& info) { return "volume_" + std::to_string(int(info.param.volume)); });

TEST(KnobAndVolume, EveryWholePercentSurvivesTheRoundTrip) {
  // A percent is 3.9 pixels, so most whole percents fall between two pixels: 1 percent is at
  // 293.9. The way back has to absorb that lost fraction, or a knob that was only touched would
  // change its volume.
  for (int percent = 0; percent <= 100; ++percent) {
    EXPECT_FLOAT_EQ(VolumeForKnobX(KnobXForVolume(static_cast<float>(percent))), static_cast<float>(percent))
        << percent << " percent";
  }
}

// Runs the real options handlers on picture, clip and song files that SetUp writes beforehand.
// Volumes, knob positions and the pause state are globals, so a test sets the volumes it needs
// before Enter, which places the knobs from them.
class OptionsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    ASSERT_TRUE(h.Begin({StateOptions}));
    h.WriteTablePictures(OptionsScene, OptionsSceneRows);
    h.WriteClip(OptionsCheerSample, 1.0);
    h.WriteClip(OptionsVoiceSample, 1.0);
    h.WriteMediaSong(OptionsPreviewSong);
    h.WriteSong(LobbyMusicTrack);
    // The pause state decides whether the screen runs on its own or inside the dance. It is put
    // back on both sides of a test because the pause menu test ends with it changed.
    PauseMenuState = PauseNone;
  }
  void TearDown() override {
    PauseMenuState = PauseNone;
    h.End();
  }
  // May be called again within one test: a fresh entry places the knobs anew from the current
  // volumes.
  void Enter() {
    SetGameState(StateOptions);
    ASSERT_EQ(CurrentState, StateOptions);
  }
  // Press on the knob, hold while moving to each x in turn (at y), release.
  void Drag(int fromX, int y, std::initializer_list<int> xs, int releaseY = -1) {
    // The press and the first hold share one point, so the grab is settled before any movement
    // counts. From then on the knob follows the change in cursor x, not the cursor itself.
    h.Frame(fromX, y, Button::Press);
    h.Frame(fromX, y, Button::Hold);
    int last = fromX;
    for (int x : xs) {
      h.Frame(x, y, Button::Hold);
      last = x;
    }
    // A negative releaseY means the button is let go at the height of the drag.
    h.Frame(last, releaseY < 0 ? y : releaseY, Button::Release);
  }
  screentest::ScreenHarness h;
};

TEST_F(OptionsScreen, KnobsStandWhereTheVolumesPutThem) {
  MusicVolume = 0;
  EffectsVolume = 50;
  VoiceVolume = 37;
  Enter();
  EXPECT_EQ(ObjectX(3), 290.0f);
  EXPECT_EQ(ObjectX(4), 485.0f);
  EXPECT_EQ(ObjectX(5), static_cast<float>(KnobXForVolume(37)));
}

TEST_F(OptionsScreen, GrabbingAKnobWithoutMovingItKeepsTheVolume) {
  for (float volume : {1.0f, 6.0f, 37.0f, 99.0f}) {
    EffectsVolume = volume;
    Enter();
    // Five pixels right of the knob's x lies inside its grab box, and the hold repeats that x, so
    // the total movement is zero.
    Drag(EffectsKnobX + 5, 330, {EffectsKnobX + 5});
    EXPECT_FLOAT_EQ(EffectsVolume, volume);
  }
}

TEST_F(OptionsScreen, DraggingAKnobSetsItsVolumeAndBothChannels) {
  Enter();
  // The grab is 5 pixels into the knob at 680, and that offset is kept: the cursor ends at 585,
  // the knob at 580, which is about 74 percent.
  Drag(685, 330, {660, 585});  // effects, 100 pixels to the left
  EXPECT_EQ(EffectsKnobX, 580);
  EXPECT_EQ(ObjectX(4), 580.0f);
  EXPECT_FLOAT_EQ(EffectsVolume, VolumeForKnobX(580));
  EXPECT_FLOAT_EQ(Channels[ChannelClick].volume, EffectsVolume);
  EXPECT_FLOAT_EQ(Channels[ChannelRollover].volume, EffectsVolume);
  EXPECT_FLOAT_EQ(MusicVolume, 100.0f);
}

TEST_F(OptionsScreen, DraggingFarLeftStopsAtNothing) {
  Enter();
  // The first move only brings the knob to 495. The second would put it at 95, so it stops at 290,
  // and the third must not push it further.
  Drag(685, 440, {500, 100, 0});  // music
  EXPECT_EQ(MusicKnobX, 290);
  EXPECT_FLOAT_EQ(MusicVolume, 0.0f);
  EXPECT_FLOAT_EQ(Channels[ChannelMusic].volume, 0.0f);
  EXPECT_FLOAT_EQ(Channels[ChannelPreview].volume, 0.0f);
}

TEST_F(OptionsScreen, AHeldDragMovesWhicheverSliderTheCursorIsOver) {
  Enter();
  h.Frame(685, 330, Button::Press);
  h.Frame(685, 330, Button::Hold);
  h.Frame(665, 330, Button::Hold);  // effects knob to 660
  // Only y changes here, so the crossing itself moves neither knob. The cursor's x of 665 is
  // already left of the music knob's grab box, which starts at 676: once a drag is held, the band
  // alone picks the slider.
  h.Frame(665, 440, Button::Hold);  // up into the music band
  h.Frame(645, 440, Button::Hold);  // the music knob takes the movement
  h.Frame(645, 440, Button::Release);
  EXPECT_EQ(EffectsKnobX, 660);
  EXPECT_EQ(MusicKnobX, 660);
}

TEST_F(OptionsScreen, TheVoiceSamplePlaysWhenTheMovedVoiceKnobIsLetGo) {
  Enter();
  Drag(685, 330, {600});  // effects only
  EXPECT_FALSE(screentest::SoundPlaying(VoiceSampleId));
  Drag(685, 230, {600}, 230);  // voice
  EXPECT_TRUE(screentest::SoundPlaying(VoiceSampleId));
  // Stops the test on an empty queue, where front() would be undefined.
  ASSERT_FALSE(Channels[ChannelDanceVoice].queue.empty());
  EXPECT_EQ(Channels[ChannelDanceVoice].queue.front(), VoiceSampleId);
}

TEST_F(OptionsScreen, BackButtonAnswersOnItsEdgesOnly) {
  Enter();
  // The roll-over box starts at x 703 but the click box at 706, so the three columns between them
  // light the button without taking a click.
  for (const auto& p : EdgePoints(703, 769, 542, 572)) {
    h.Frame(p.x, p.y);
    EXPECT_EQ(ObjectVisible(6), p.inside) << "roll-over, " << p.where;
  }
  for (const auto& p : EdgePoints(706, 769, 542, 572)) {
    // A click inside would start the press flip-book, and the clicks after it would no longer be
    // looked at. The one inside click is therefore kept for the end.
    if (p.inside) continue;
    h.Click(p.x, p.y);
    EXPECT_FALSE(IsPressAnimationRunning()) << "click " << p.where;
  }
  h.Click(706, 542);
  EXPECT_TRUE(IsPressAnimationRunning());
}

TEST_F(OptionsScreen, RollOverSoundPlaysOncePerHover) {
  Enter();
  const auto sounds = screentest::RollOverSoundOverTwoHovers(h, UiSoundIds[0], 730, 560, 4, 400, 100);
  EXPECT_TRUE(sounds.arrived);
  EXPECT_FALSE(sounds.afterRest);
  EXPECT_TRUE(sounds.cameBack);
}

TEST_F(OptionsScreen, BackKillsTheSamplesSavesTheVolumesAndReturnsToTheTitle) {
  Enter();
  Drag(685, 330, {585});
  const float effects = EffectsVolume;
  // The ids are copied before the click, so the checks after it ask for the sounds that were
  // really loaded, whatever leaving does to the globals.
  const int cheer = CheerSoundId, voice = VoiceSampleId;
  ASSERT_NE(FindSound(cheer), nullptr);
  h.Click(730, 560);
  EXPECT_EQ(FindSound(cheer), nullptr);
  EXPECT_EQ(FindSound(voice), nullptr);
  // The volumes are on disk at once, not only when the game ends.
  FILE* file = std::fopen(PreferenceFileName, "rb");
  ASSERT_NE(file, nullptr);
  uint8_t bytes[16] = {};
  EXPECT_EQ(std::fread(bytes, 1, 16, file), 16u);
  std::fclose(file);
  float saved;
  // The effects volume is the second float of the file, at byte 4. It was dragged away from 100
  // first, so a file still holding the old value would fail.
  std::memcpy(&saved, bytes + 4, 4);
  EXPECT_FLOAT_EQ(saved, effects);
  // The press flip-book 7 to 16, then the title.
  const std::vector<int> shown = PicturesShownWhileIn(h, StateOptions, 7, 16, 730, 560);
  EXPECT_EQ(CurrentState, StateTitle);
  EXPECT_EQ(shown, (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(OptionsScreen, InThePauseMenuTheOverlayComesAndGoesAndIsAppendedOnce) {
  // The dance's pause menu runs the options screen's frame while it is open.
  h.SetStandInFrame(StateDance, [](float dt) {
    if (PauseMenuState == PauseOptions) OptionsFrame(dt);
  });
  SetGameState(StateDance);  // its own enter does not run here: an empty scene
  screentest::BuildPauseMenuScene();
  // The flag is a global that outlives a scene. Left at 1 by an earlier visit, it would claim an
  // overlay that this new scene does not have.
  OptionsOverlayAdded = 0;
  // Must be set before OptionsEnter, which goes by it to add the overlay to the pause menu's
  // scene.
  PauseMenuState = PauseOptions;
  OptionsEnter();
  ASSERT_EQ(OptionsOverlayAdded, 1);
  const int first = OptionsOverlayFirstId;
  // New objects take the next free ids, so the overlay follows the pause menu's objects 0 to 7.
  // Its first object is the background and the next one the music knob.
  EXPECT_EQ(first, 8);
  EXPECT_NE(FindSound(MusicPreviewId), nullptr);
  h.Frame(100, 100, Button::Up, 0.0f);
  EXPECT_EQ(ObjectX(first), 0.0f);
  EXPECT_EQ(ObjectX(first + 1), 680.0f);
  // The back button's roll-over shows the pause menu's own picture.
  h.Frame(730, 560, Button::Up, 0.0f);
  EXPECT_EQ(ObjectAt(5)->position.y, 440.0f);
  EXPECT_TRUE(ObjectVisible(5));
  Drag(685, 440, {585});
  EXPECT_EQ(ObjectX(first + 1), 580.0f);
  const int preview = MusicPreviewId;
  h.Click(730, 560);
  EXPECT_EQ(PauseMenuState, PauseMenu);
  EXPECT_EQ(FindSound(preview), nullptr);
  // Leaving moves the overlay's four objects aside to x 800 and keeps them in the scene, which is
  // what lets a second visit reuse them.
  for (int row = 0; row < 4; ++row) EXPECT_EQ(ObjectX(first + row), 800.0f) << "row " << row;
  EXPECT_EQ(CurrentState, StateDance);
  // A second visit shows the same overlay again.
  const size_t objects = SceneObjects.size();
  PauseMenuState = PauseOptions;
  OptionsEnter();
  EXPECT_EQ(SceneObjects.size(), objects);
  EXPECT_EQ(OptionsOverlayFirstId, first);
  EXPECT_EQ(ObjectX(first + 1), static_cast<float>(KnobXForVolume(MusicVolume)));
}

// Each slider takes a press inside its knob's grab box (knob x - 4 to knob x + 19) and its y band,
// edges included, and not one pixel outside.
TEST_F(OptionsScreen, EachKnobIsGrabbedOnTheEdgesOfItsBoxAndBandOnly) {
  struct Slider {
    const char* name;
    int32_t* knob;
    int bottom, top;
  };
  const Slider sliders[] = {{"music", &MusicKnobX, 416, 469}, {"effects", &EffectsKnobX, 309, 362},
                            {"voice", &VoiceKnobX, 209, 262}};
  for (const Slider& slider : sliders) {
    for (const auto& p : EdgePoints(485 - 4, 485 + 19, slider.bottom, slider.top)) {
      // Set again for each point, since an inside drag leaves its knob at 495 and the box moves
      // along with it.
      MusicVolume = EffectsVolume = VoiceVolume = 50;  // every knob at 485
      Enter();
      ASSERT_EQ(*slider.knob, 485);
      // The press alone decides the grab. A press at 480, one pixel left of the box, is dragged to
      // 490, inside it, and the knob still stays at 485.
      Drag(p.x, p.y, {p.x + 10});
      EXPECT_EQ(*slider.knob, p.inside ? 495 : 485) << slider.name << ", " << p.where;
    }
  }
}

TEST_F(OptionsScreen, DrawingPrintsTheThreeVolumesWithoutTheirFractions) {
  ASSERT_TRUE(testsupport::WriteFontPicture(h.Root() + "/" + FontFileName));
  BuildFont();
  // Rounding would print 100 here, so this value tells cutting the fraction off from rounding it.
  MusicVolume = 99.9f;
  EffectsVolume = 5.0f;
  VoiceVolume = 100.0f;
  Enter();
  h.Frame(100, 100, Button::Up, screentest::FrameDt, true);
  h.Frame(100, 100, Button::Up, screentest::FrameDt, true);
  struct Printed {
    int y;
    const char* text;
  };
  for (const Printed& p : {Printed{430, "99"}, Printed{323, "5"}, Printed{223, "100"}}) {
    const int length = static_cast<int>(std::strlen(p.text));
    EXPECT_TRUE(GlyphDrawnAt(704, p.y, p.text[0])) << p.text << " at y " << p.y;
    for (int i = 1; i < length; ++i)
      EXPECT_TRUE(GlyphMiddleAt(704 + 13 * i, p.y, p.text[i])) << p.text << ", character " << i << " at y " << p.y;
    // Characters are 13 pixels apart, so "100" stands at 704, 717 and 730, and the place at 743
    // must be empty.
    EXPECT_FALSE(GlyphMiddleAt(704 + 13 * length, p.y, '0')) << p.text << ": nothing after it";
  }
  KillFont();
}

TEST_F(OptionsScreen, DrawingShowsTheBackgroundTheKnobAndTheBackButton) {
  EffectsVolume = 50;
  Enter();
  uint8_t background[4], knob[4], back[4];
  screentest::PictureColour("data//zd_options.jpg", background);
  screentest::PictureColour("data//slider.tga", knob);
  screentest::PictureColour("data//Lobby//exit//exit0001.gym", back);
  // The cursor rests on the back button because its picture is shown only during a roll-over.
  h.Frame(730, 560, Button::Up, screentest::FrameDt, true);
  h.Frame(730, 560, Button::Up, screentest::FrameDt, true);
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(20, 20), background));
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(485 + 16, 313 + 16), knob));
  // The same spot within a knob standing at 100 percent. It shows that the effects knob really
  // moved to 485 and was not drawn in both places.
  EXPECT_FALSE(NearColour(testsupport::ReadPixel(680 + 16, 313 + 16), knob)) << "no knob at 100 percent";
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(610 + 16, 440 + 16), back));
}

}  // namespace
