// The free-play intro and the song chooser through their real handlers: the intro waits for its
// clip or Esc, the seven song rows by their bands, the exit and load-dance buttons, and free play
// starting the frame after a song is picked.
#include "frontend/free_play_intro.h"

#include <cstring>
#include <utility>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "gameplay/dance_recording.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/screen_harness.h"

namespace {

// The song rows as the player finds them, bottom row first: the inclusive band of y, the song
// and its index into free play's beat lengths.
struct SongRowCase {
  int bottom, top;
  const char* file;
  int index;
};
const SongRowCase SongRows[] = {
    {71, 127, "tideborne.kfa", 7},  {128, 181, "starwoven.kfa", 1},          {182, 236, "kett_vandryrmxinst.kfa", 6},
    {237, 291, "kettwhirl.kfa", 2}, {292, 345, "velvix.kfa", 0},             {346, 401, "lumo_orvathclubmix.kfa", 5},
    {402, 465, "lumora.kfa", 3},
};
constexpr int SongColumnLeft = 193, SongColumnRight = 647;

// Plays the free-play intro and the song chooser one frame at a time, with a given cursor
// position, click and keys, and checks the globals and picture positions the handlers leave
// behind. Enter puts a state in place, Frame runs one frame of it, and states such as free play
// are seen through the list in ForeignEntries. The song choice lives in globals that outlast a
// test, so SetUp clears it before each one. A pick is spread over frames: the click stores the
// song, and the following frame starts free play.
class FreePlayWay : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    LoadUiSounds();
    SongPicked = 0;
    FreePlaySongName[0] = '\0';
    FreePlaySongIndex = -1;
  }
  static std::string Track() {
    char name[256];
    GetTrackName(name);
    return name;
  }
};

TEST_F(FreePlayWay, TheIntroWaitsForItsClipThenOpensTheChooser) {
  // Both values start non-zero, so the zeros checked after Enter can only come from entering the
  // intro.
  DanceRecording.count = 12;
  ReplayFlag = 1;
  Enter(StateFreePlayIntro);
  EXPECT_EQ(DanceRecording.count, 0) << "free play starts an empty recording";
  EXPECT_EQ(ReplayFlag, 0);
  ASSERT_TRUE(IsSoundPlaying(CurrentVoiceClip));
  // Ten frames with the clip still playing must not leave the intro; once FinishSounds ends the
  // clip, a single frame is enough.
  for (int i = 0; i < 10; ++i) Frame(400, 300);
  EXPECT_EQ(CurrentState, StateFreePlayIntro);
  FinishSounds();
  Frame(400, 300);
  EXPECT_EQ(CurrentState, StateSongChooser);
}

TEST_F(FreePlayWay, EscStopsTheIntroClipAndOpensTheChooserAtOnce) {
  Enter(StateFreePlayIntro);
  // The id is kept before Esc, so the last check still asks about the intro's clip if
  // CurrentVoiceClip changes with the state.
  const int clip = CurrentVoiceClip;
  Frame(400, 300, false, {DIK_ESCAPE});
  EXPECT_EQ(CurrentState, StateSongChooser);
  EXPECT_FALSE(IsSoundPlaying(clip));
}

TEST_F(FreePlayWay, EachSongRowPicksItsSongAndFreePlayStartsTheNextFrame) {
  for (const SongRowCase& song : SongRows) {
    // The row's lower edge at the column's left edge, its upper edge at the column's right edge.
    for (const auto& [x, y] : {std::pair{SongColumnLeft, song.bottom}, std::pair{SongColumnRight, song.top}}) {
      SCOPED_TRACE(testing::Message() << song.file << " at " << x << "," << y);
      ForeignEntries().clear();
      SongPicked = 0;
      Enter(StateSongChooser);
      Frame(x, y);
      EXPECT_FLOAT_EQ(ObjectY(SongRollPicture), static_cast<float>(song.bottom)) << "the row's roll-over";
      Frame(x, y, true);
      EXPECT_STREQ(FreePlaySongName, song.file);
      EXPECT_EQ(FreePlaySongIndex, song.index);
      EXPECT_FLOAT_EQ(ObjectY(SongPressPicture), static_cast<float>(song.bottom)) << "shown for this frame";
      EXPECT_TRUE(ForeignEntries().empty()) << "free play waits for the next frame";
      Frame(x, y);
      ASSERT_EQ(ForeignEntries().size(), 1u);
      EXPECT_EQ(ForeignEntries()[0], StateFreePlay);
      EXPECT_EQ(GameMode, ModeFreePlay);
    }
  }
}

TEST_F(FreePlayWay, OutsideTheRowsAClickPicksNothing) {
  // The first two points miss the rows by height. The last two miss by x alone, since y 300 lies
  // in the row from 292 to 345.
  const int points[][2] = {{400, 466}, {400, 70}, {192, 300}, {648, 300}};
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
    Enter(StateSongChooser);
    Frame(p[0], p[1]);
    EXPECT_FLOAT_EQ(ObjectY(SongRollPicture), SongPictureHiddenY);
    Frame(p[0], p[1], true);
    EXPECT_EQ(SongPicked, 0);
    EXPECT_FALSE(IsPressAnimationRunning());
  }
}

TEST_F(FreePlayWay, TheSecondConcertsSongIsTheRowFromY292To345) {
  Enter(StateSongChooser);
  // The click comes in the first frame after entering, so picking a song needs no earlier hover
  // frame.
  Frame(400, 300, true);
  EXPECT_STREQ(FreePlaySongName, "velvix.kfa");
}

TEST_F(FreePlayWay, TheButtonsAnswerOnTheirEdgesAndNotJustOutside) {
  struct Button {
    PixelBox box;
    int picture;
  };
  const Button buttons[] = {{{703, 769, 542, 572}, 6}, {{611, 764, 31, 54}, 17}};  // exit, load dance
  Enter(StateSongChooser);
  for (const Button& b : buttons) {
    for (const screentest::BoxPoint& p : screentest::EdgePoints(b.box)) {
      SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
      Frame(20, 20);
      FinishSounds();
      Frame(p.x, p.y);
      EXPECT_EQ(Visible(b.picture), p.inside);
      EXPECT_EQ(EffectPlaying(UiGeneralRoll), p.inside);
    }
  }
}

TEST_F(FreePlayWay, TheRollOverSoundPlaysOncePerHoverOfASongRow) {
  Enter(StateSongChooser);
  Frame(400, 300);
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll));
  FinishSounds();
  Frame(400, 300);
  // The row below ends at 345, so this one starts at 346, where the roll-over picture is expected.
  // Passing from row to row keeps the hover going, hence no sound.
  Frame(400, 360);  // straight onto the next row up
  EXPECT_FALSE(EffectPlaying(UiGeneralRoll));
  EXPECT_FLOAT_EQ(ObjectY(SongRollPicture), 346.0f);
  // x 100 is left of the rows, which ends the hover and lets the next row sound again.
  Frame(100, 300);
  Frame(400, 360);
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll));
}

TEST_F(FreePlayWay, TheExitTakesAClickTwoPixelsLeftOfItsRollOver) {
  // A click works at 701 and 702 but not at 700, so the click box begins at 701, while the
  // roll-over picture is still hidden at 702.
  for (int x : {701, 702}) {
    SCOPED_TRACE(x);
    Enter(StateSongChooser);
    Frame(x, 560);
    EXPECT_FALSE(Visible(6)) << "no roll-over there";
    Frame(x, 560, true);
    ASSERT_TRUE(IsPressAnimationRunning());
    // The music is checked before the flip-book has run: it changes at the click, not on arrival
    // in the hub.
    EXPECT_EQ(Track(), LobbyMusicTrack);
    RunUntilStateChanges(20, 20);
    EXPECT_EQ(CurrentState, StateHub);
  }
  Enter(StateSongChooser);
  Frame(700, 560, true);
  EXPECT_FALSE(IsPressAnimationRunning());
}

TEST_F(FreePlayWay, LoadDanceOpensTheLoadScreenWithItsMusic) {
  Enter(StateSongChooser);
  Frame(680, 40, true);
  ASSERT_TRUE(IsPressAnimationRunning());
  EXPECT_EQ(Track(), LoadDanceTrack);
  RunUntilStateChanges(20, 20);
  ASSERT_FALSE(ForeignEntries().empty());
  EXPECT_EQ(ForeignEntries().back(), StateLoadScreen);
}

// The frame that starts free play does nothing else: a click in that frame on the exit button
// must not run the chooser's click pass on free play's scene.
TEST_F(FreePlayWay, TheFrameThatStartsFreePlayEndsThere) {
  Enter(StateSongChooser);
  Frame(400, 300, true);
  ASSERT_EQ(SongPicked, 1);
  // Taken after the pick, so the comparison below covers just the frame that starts free play.
  const std::string track = Track();
  // This frame has two things to act on, the waiting song and a click on the exit. The song must
  // win and end the frame.
  Frame(740, 560, true);
  ASSERT_EQ(ForeignEntries().size(), 1u);
  EXPECT_EQ(ForeignEntries()[0], StateFreePlay);
  EXPECT_FALSE(IsPressAnimationRunning()) << "no exit flip-book on the new scene";
  EXPECT_EQ(Track(), track) << "the exit's music change did not run";
  EXPECT_EQ(CurrentState, StateFreePlay);
}

}  // namespace
