// Free play as a player uses it: scripted keys and clicks per frame through the real
// FreePlayEnter and FreePlayFrame, the scene update and a silent sound layer. Composing in the
// three beat windows, the move-list tabs, recording, playback (also of a malformed loaded
// dance), the pause menu's boxes and the disco floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "gameplay/dance_recording.h"
#include "gameplay/free_play_state.h"
#include "gameplay/judge.h"
#include "gameplay/move_table.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/msgbox.h"
#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/particles.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/gameplay_tables.h"
#include "tests/support/gl_test.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/mpeg_audio_files.h"
#include "tests/support/picture_files.h"
#include "tests/support/silent_sound.h"

namespace {

constexpr uint16_t KeyUp = 200, KeyDown = 208, KeyLeft = 203, KeyRight = 205, KeySpace = 57, KeyReturn = 28;
constexpr float Dt = 1.0f / 64.0f;

EnterHandler TestEnter[GameStateCount] = {};
FrameHandler TestFrame[GameStateCount] = {};

bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool WritePicture(const std::string& name) {
  static const uint8_t top[4] = {200, 60, 60, 255}, bottom[4] = {60, 60, 200, 255};
  const testsupport::TestPicture p = testsupport::TwoBandPicture(16, 16, top, bottom);
  if (EndsWith(name, ".gym")) return testsupport::WriteGymPicture(name, p, 24);
  if (EndsWith(name, ".jpg")) return testsupport::WriteJpegPicture(name, p);
  if (EndsWith(name, ".bmp")) return testsupport::WriteBmpPicture(name, p);
  return testsupport::WriteTgaPicture(name, p, 32);
}

class FreePlay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testsupport::OpenGameTestWindow("free play"); }
  static void TearDownTestSuite() { testsupport::CloseTestWindow(); }

  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    ASSERT_TRUE(folder.Enter("free_play_"));
    for (const ObjectDescriptor& row : FreePlayScene[0]) {
      if (row.fileName) {
        ASSERT_TRUE(WritePicture(row.fileName)) << row.fileName;
      }
    }
    ASSERT_TRUE(WritePicture(DanceFloorTextureFile));
    ASSERT_TRUE(WritePicture(EmitterPresets[0].texture));  // the fountain's particles
    ASSERT_NO_FATAL_FAILURE(testsupport::StartSilentSound());
    const testsupport::MpegFixture song = testsupport::MakeMpegTone(1.0);
    ASSERT_FALSE(song.bytes.empty());
    ASSERT_TRUE(fixtures::WriteFile("data/audio/music/fp_song.kfa", song.bytes));
    std::snprintf(FreePlaySongName, sizeof FreePlaySongName, "%s", "fp_song.kfa");
    FreePlaySongIndex = 0;
    plat::UseTestClock(true);

    // The back-up pack is already loaded: 40 frames (2 s) an animation.
    holder = new LeadDancerObject;
    holder->kind = KindDancerPack;
    holder->model.data.frameCounts.assign(MoveBankSize, 40);
    holder->model.data.meshes.resize(MoveBankSize);
    holder->model.data.meshCount = MoveBankSize;
    BackupDancerModels[0] = holder;
    LoadedBackupCharacter = 0;
    BackupCharacter = 0;
    EvenDancerFlag = 1;

    TestEnter[StateFreePlay] = FreePlayEnter;
    TestFrame[StateFreePlay] = FreePlayFrame;
    UseStateHandlersForTest(TestEnter, TestFrame);
    ReplayFlag = 0;
    ComposedMove = 0;
    PauseMenuState = PauseNone;
    MoveTab = PreviousMoveTab = 1;
    MouseX = MouseY = 0;
  }

  void TearDown() override {
    SetGameState(StateLoading);
    UseStateHandlersForTest(nullptr, nullptr);
    ClearScene();
    auto it = BackupDancerModels.find(0);
    if (it != BackupDancerModels.end()) DeleteBackupDancerModelEntry(it);
    LoadedBackupCharacter = -1;
    ReplayFlag = 0;
    ComposedMove = 0;
    PauseMenuState = PauseNone;
    plat::UseTestClock(false);
    testsupport::StopSilentSound();
    folder.Leave();
  }

  void Enter() { SetGameState(StateFreePlay); }

  // One frame: these keys went down since the last poll, the left button too when click is set.
  void Frame(float dt, std::initializer_list<uint16_t> keys = {}, bool click = false) {
    for (uint16_t k : keys) KeyState[k] = InputPressed;
    MouseButtons[0] = click ? InputPressed : InputUp;
    RunStateFrame(dt);
    if (CurrentState == StateFreePlay) UpdateScene(dt);
    for (uint16_t& k : KeyState) k = InputUp;
    MouseButtons[0] = InputUp;
  }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += Dt) Frame(Dt);
  }
  void Click(int x, int y) {
    MouseX = x;
    MouseY = y;
    Frame(Dt, {}, true);
  }
  // Frames with no key until the combination under way is resolved.
  void Resolve() {
    for (int i = 0; i < 200 && ComboCountA != 0; ++i) Frame(Dt);
  }
  // Presses a move's keys: window A now, B exactly at the window's edge, C inside its window.
  void PressMove(int move, bool reversed) {
    const MoveRecord& row = MoveRow(move);
    const uint16_t keys[6] = {0, KeyUp, KeyDown, KeyLeft, KeyRight, KeySpace};
    const float b = FreePlayBeatLength();
    for (int w = 0; w < 3; ++w) {
      if (w == 1) StateTime = ComboStartTime + 1.25f * b;
      if (w == 2) StateTime = ComboStartTime + 2.5f * b + 0.01f;
      for (int k = 0; k < 3; ++k) {
        const int code = row.buttons[3 * w + (reversed ? 2 - k : k)];
        if (code) Frame(0.0f, {keys[code]});
      }
    }
  }
  float IconY(int row, int key) {
    auto* o = static_cast<PlacedObject*>(GetObject(FreePlayFirstKeyIcon + 5 * row + key));
    return o ? o->position.y : -1.0f;
  }
  float ObjectY(int id) {
    auto* o = static_cast<PlacedObject*>(GetObject(id));
    return o ? o->position.y : -1.0f;
  }
  float ObjectX(int id) {
    auto* o = static_cast<PlacedObject*>(GetObject(id));
    return o ? o->position.x : -1.0f;
  }
  bool Visible(int id) {
    SceneObject* o = GetObject(id);
    return o && o->visible;
  }

  testsupport::TestFolder folder;
  LeadDancerObject* holder = nullptr;
};

// Keys pressed in any order within a window form the same group; the three windows' groups
// together name the move, which the dancer then performs and the recording keeps.
TEST_F(FreePlay, KeysInThreeBeatWindowsComposeAMoveTheDancerPerforms) {
  Enter();
  ASSERT_EQ(CurrentState, StateFreePlay);
  EXPECT_EQ(DanceRecording.count, 0);
  auto* camera = static_cast<DanceCamera*>(GetObject(0));
  ASSERT_EQ(camera->kind, KindCamera);
  EXPECT_EQ(camera->Eye().y, camera->position.y) << "the camera looks level from where it stands";
  Frame(Dt);
  EXPECT_FLOAT_EQ(ObjectY(FreePlayMarker), 11.0f) << "idle: the marker waits at window A";
  PressMove(6, true);  // {2, 3, 4} in every window, pressed right to left
  EXPECT_EQ(ComboCountA, 3);
  EXPECT_EQ(ComboCountB, 3) << "a key exactly at 1.25 beats goes to window B";
  EXPECT_EQ(ComboCountC, 3);
  EXPECT_FLOAT_EQ(IconY(1, 1), 46.0f);
  EXPECT_FLOAT_EQ(IconY(2, 3), 97.0f);
  Resolve();
  EXPECT_EQ(MoveFoundFlag, 1);
  EXPECT_EQ(NoSuchMoveFlag, 0);
  EXPECT_FLOAT_EQ(IconY(0, 1), 600.0f) << "the icons go once resolved";
  Run(0.2f);
  EXPECT_EQ(ComposedMove, 0) << "the idle dancer took it";
  ASSERT_EQ(DanceRecording.count, 1);
  EXPECT_EQ(DanceRecording.entries[0].moveId, 6);
  auto* dancer = static_cast<FreePlayDancerObject*>(GetObject(FreePlayDancerObjectId));
  EXPECT_EQ(dancer->model.curAnim, 6);
  EXPECT_FLOAT_EQ(ObjectY(FreePlayCorrectPicture), 472.0f);
  EXPECT_FLOAT_EQ(ObjectX(FreePlayCorrectPicture), 144.0f);

  // Return counts as Space: move 10 is {2, 3}, {5}, {2, 3}.
  Run(2.0f);
  PressMove(10, false);
  Frame(0.0f);
  Resolve();
  EXPECT_EQ(MoveFoundFlag, 1);
  Run(2.5f);
  ASSERT_EQ(DanceRecording.count, 2);
  EXPECT_EQ(DanceRecording.entries[1].moveId, 10);
  EXPECT_GT(DanceRecording.entries[1].time, DanceRecording.entries[0].time);
}

TEST_F(FreePlay, ReturnCountsAsSpaceAndASingleWindowLooksUpSixZeros) {
  Enter();
  Frame(Dt);
  const float b = FreePlayBeatLength();
  Frame(0.0f, {KeyDown});
  Frame(0.0f, {KeyLeft});
  StateTime = ComboStartTime + 1.25f * b + 0.01f;
  Frame(0.0f, {KeyReturn});
  EXPECT_EQ(ComboKeys[4], ButtonSpace);
  StateTime = ComboStartTime + 2.5f * b + 0.01f;
  Frame(0.0f, {KeyLeft});
  Frame(0.0f, {KeyDown});
  Resolve();
  Run(0.2f);
  ASSERT_EQ(DanceRecording.count, 1);
  EXPECT_EQ(DanceRecording.entries[0].moveId, 10);

  // Move 8 is Up in window A alone.
  Run(2.5f);
  Frame(Dt, {KeyUp});
  Resolve();
  Run(2.5f);
  ASSERT_EQ(DanceRecording.count, 2);
  EXPECT_EQ(DanceRecording.entries[1].moveId, 8);
}

// Four keys in one window refuse the combination even when three of them make a move, and a
// fifth never writes into the next window's group.
TEST_F(FreePlay, FourKeysInAWindowAreRefusedAndAFifthStaysInItsWindow) {
  Enter();
  Frame(Dt);
  for (uint16_t k : {KeyDown, KeyLeft, KeyRight, KeyUp, KeySpace}) Frame(0.0f, {k});
  EXPECT_EQ(ComboCountA, 4);
  EXPECT_EQ(ComboKeys[4], 0) << "window B's group is untouched";
  EXPECT_FLOAT_EQ(IconY(0, 4), -5.0f) << "the fifth key is still shown";
  StateTime = ComboStartTime + 1.25f * FreePlayBeatLength();
  Frame(0.0f, {KeyDown});
  EXPECT_EQ(ComboCountB, 1);
  EXPECT_EQ(ComboKeys[4], ButtonDown);
  Resolve();
  EXPECT_EQ(NoSuchMoveFlag, 1);
  EXPECT_EQ(MoveFoundFlag, 0);
  EXPECT_EQ(ComposedMove, 0);
  Frame(Dt);
  EXPECT_FLOAT_EQ(ObjectY(FreePlayNoSuchMovePicture), 472.0f);
  EXPECT_FLOAT_EQ(ObjectX(FreePlayNoSuchMovePicture), 144.0f);
  Run(0.5f);
  EXPECT_EQ(DanceRecording.count, 0);
}

// The windows by their edges, 1.25, 2.5 and 3.75 beats after the first key, and the marker
// that shows the window open (y 11, 63, 115); a key exactly at 3.75 beats is ignored, and the
// combination is resolved on the first frame past it.
TEST_F(FreePlay, TheWindowsEndAtOneAndAQuarterTwoAndAHalfAndThreeAndThreeQuarterBeats) {
  FreePlaySongIndex = 3;  // a beat of 0.3226 s
  Enter();
  Frame(Dt);
  const float b = 0.3226f;
  Frame(0.0f, {KeyUp});
  const float t0 = ComboStartTime;
  EXPECT_FLOAT_EQ(t0, Dt);
  const struct {
    float beats;  // after the first key
    uint16_t key; // 0: none
    int a, bCount, c;
    float marker;
  } steps[] = {
      {1.24f, KeyLeft, 2, 0, 0, 11.0f},  {1.25f, 0, 2, 0, 0, 63.0f},   {2.49f, KeyDown, 2, 1, 0, 63.0f},
      {2.5f, KeyRight, 2, 1, 1, 115.0f}, {3.74f, KeySpace, 2, 1, 2, 115.0f}, {3.75f, KeyUp, 2, 1, 2, 600.0f},
  };
  for (const auto& st : steps) {
    StateTime = t0 + st.beats * b;
    if (st.key) {
      Frame(0.0f, {st.key});
    } else {
      Frame(0.0f);
    }
    EXPECT_EQ(ComboCountA, st.a) << st.beats;
    EXPECT_EQ(ComboCountB, st.bCount) << st.beats;
    EXPECT_EQ(ComboCountC, st.c) << st.beats;
    EXPECT_FLOAT_EQ(ObjectY(FreePlayMarker), st.marker) << st.beats;
  }
  StateTime = t0 + 3.76f * b;
  Frame(0.0f);
  EXPECT_EQ(ComboCountA, 0) << "resolved past 3.75 beats";
  EXPECT_EQ(NoSuchMoveFlag + MoveFoundFlag, 1);
  Frame(0.0f);
  const int shown = MoveFoundFlag ? FreePlayCorrectPicture : FreePlayNoSuchMovePicture;
  const int other = MoveFoundFlag ? FreePlayNoSuchMovePicture : FreePlayCorrectPicture;
  EXPECT_FLOAT_EQ(ObjectX(shown), 144.0f);
  EXPECT_FLOAT_EQ(ObjectY(shown), 472.0f);
  EXPECT_FLOAT_EQ(ObjectX(other), 800.0f);
  EXPECT_FLOAT_EQ(ObjectY(other), 600.0f);
  // Idle again (any found move taken by the dancer): the marker waits at window A.
  Run(3.0f);
  ASSERT_EQ(ComposedMove, 0);
  EXPECT_FLOAT_EQ(ObjectY(FreePlayMarker), 11.0f);
}

// Each song's beat, and the first song's for an index of no song.
TEST(FreePlayBeat, EachSongHasItsBeatLength) {
  const float beats[9] = {0.2727f, 0.3125f, 0.3093f, 0.3226f, 0.2727f, 0.2419f, 0.2609f, 0.2775f, 0.3093f};
  const int32_t saved = FreePlaySongIndex;
  for (int i = 0; i < 9; ++i) {
    FreePlaySongIndex = i;
    EXPECT_FLOAT_EQ(FreePlayBeatLength(), beats[i]) << i;
  }
  for (int i : {-1, 9}) {
    FreePlaySongIndex = i;
    EXPECT_FLOAT_EQ(FreePlayBeatLength(), 0.2727f) << i;
  }
  FreePlaySongIndex = saved;
}

// While a found move waits for the dancer no key is read.
TEST_F(FreePlay, NoKeyIsReadWhileAFoundMoveWaits) {
  Enter();
  Frame(Dt, {KeyUp});  // move 8
  Resolve();
  Run(0.2f);
  ASSERT_EQ(DanceRecording.count, 1);
  Frame(Dt, {KeyUp});  // move 8 again, waiting for the 2-second move to end
  Resolve();
  ASSERT_NE(ComposedMove, 0);
  EXPECT_FLOAT_EQ(ObjectY(FreePlayMarker), 600.0f) << "the marker hides while a move waits";
  Frame(Dt, {KeyDown});
  EXPECT_EQ(ComboCountA, 0);
  Run(2.0f);
  EXPECT_EQ(ComposedMove, 0);
  EXPECT_EQ(DanceRecording.count, 2);
}

TEST_F(FreePlay, DigitKeysAndClicksSelectTheMoveListTab) {
  Enter();
  Frame(Dt, {4});  // main-row 3
  Frame(Dt);
  EXPECT_EQ(MoveTab, 3);
  EXPECT_EQ(PreviousMoveTab, 1);
  EXPECT_TRUE(Visible(FreePlayFirstMoveList + 2));
  EXPECT_FALSE(Visible(FreePlayFirstMoveList));
  EXPECT_TRUE(Visible(FreePlayFirstTabHighlight + 2));
  Frame(Dt, {72});  // keypad 8
  EXPECT_EQ(MoveTab, 8);
  Click(2, 526);  // tab 5's corner
  EXPECT_EQ(MoveTab, 5);
  Click(41, 530);  // between tabs 5 and 6
  EXPECT_EQ(MoveTab, 5);
  Click(160, 559);  // tab 4's far corner
  EXPECT_EQ(MoveTab, 4);
}

// A playback takes the entries at their recorded times, waits 3.0 s of state time after the
// last, and opens the pause menu; Replay restarts it; returning to composing empties it.
TEST_F(FreePlay, APlaybackTakesEntriesAtTheirTimesThenOpensThePauseMenu) {
  Enter();
  ClearDanceRecording();
  AppendDanceRecord(1.0f, 8);
  AppendDanceRecord(4.0f, 6);
  AppendDanceRecord(9.0f, 10);
  PauseMenuState = PauseMenu;  // as Esc does
  Click(395, 320);             // Replay
  EXPECT_EQ(ReplayFlag, 1);
  EXPECT_EQ(PauseMenuState, PauseNone);
  Frame(Dt);
  EXPECT_EQ(PlaybackIndex, 1);
  EXPECT_FLOAT_EQ(StateTime, 1.0f) << "the clock jumps to the entry";
  EXPECT_FLOAT_EQ(PlaybackEnd, 1.0f + MoveSeconds(8));
  EXPECT_FLOAT_EQ(IconY(0, 0), -5.0f) << "the move's keys are shown";
  const float ends[3] = {1.0f + MoveSeconds(8), 4.0f + MoveSeconds(6), 9.0f + MoveSeconds(10)};
  int taken = 1;
  float last = StateTime;
  for (int i = 0; i < 4000 && PauseMenuState == PauseNone; ++i) {
    Frame(Dt);
    if (PlaybackIndex > taken) {
      taken = PlaybackIndex;
      EXPECT_LE(last, ends[taken - 2]) << "entry " << taken << " waits for the one before";
      EXPECT_GT(last + Dt, ends[taken - 2]) << "and comes in the first frame past its end";
    }
    last = StateTime;
  }
  EXPECT_EQ(taken, 3);
  EXPECT_EQ(PauseMenuState, PauseMenu);
  EXPECT_NEAR(StateTime, 3.0f, 2 * Dt) << "3.0 s after the closing step";
  EXPECT_EQ(DanceRecording.count, 3) << "a playback records nothing";

  Click(395, 320);  // Replay again: from the first entry
  Frame(Dt);
  EXPECT_EQ(PlaybackIndex, 1);
  EXPECT_FLOAT_EQ(StateTime, 1.0f);

  PauseMenuState = PauseMenu;
  Click(400, 360);  // return to free play
  EXPECT_EQ(ReplayFlag, 0);
  EXPECT_EQ(DanceRecording.count, 0) << "returning from a playback empties the recording";
  Run(3.0f);
  EXPECT_EQ(DanceRecording.count, 0) << "and the move the playback had pending is not recorded";

  AppendDanceRecord(2.0f, 8);
  PauseMenuState = PauseMenu;
  Click(400, 360);
  EXPECT_EQ(DanceRecording.count, 1) << "returning without a playback keeps it";
}

// A dance loaded from a file plays up to its first bad entry and then ends with a debug line;
// an empty recording opens the pause menu at once.
TEST_F(FreePlay, AMalformedLoadedDanceEndsItsPlaybackAtTheBadEntry) {
  plat::CaptureDebugOutput(true);
  ClearDanceRecording();
  AppendDanceRecord(1.0f, 8);
  AppendDanceRecord(2.0f, 6);
  AppendDanceRecord(3.0f, 4000);  // no such move
  AppendDanceRecord(4.0f, 10);
  ReplayFlag = 1;  // the load screen sets it
  Enter();
  EXPECT_EQ(DanceRecording.count, 4) << "a loaded dance is kept";
  int highest = 0;
  for (int i = 0; i < 4000 && PauseMenuState == PauseNone; ++i) {
    Frame(Dt);
    highest = std::max(highest, ComposedMove);
    EXPECT_LT(PlaybackIndex, 3);
  }
  EXPECT_EQ(PauseMenuState, PauseMenu);
  EXPECT_LT(highest, DefinedMoveCount);
  bool told = false;
  for (const std::string& line : plat::CapturedDebugLines()) told = told || line.find("entry 2") != std::string::npos;
  EXPECT_TRUE(told);

  PauseMenuState = PauseNone;
  PlaybackIndex = 0;
  DanceRecording.count = 0;
  Frame(Dt);
  EXPECT_EQ(PauseMenuState, PauseMenu) << "nothing to play";
  plat::CaptureDebugOutput(false);
}

// The pause menu's boxes: a click just outside a box does nothing; inside, save dance, load
// dance and back to hub leave the state.
TEST_F(FreePlay, PauseMenuBoxesByClick) {
  const struct {
    int x, y;
    int state;  // -1: stays in free play
  } clicks[] = {
      {320, 280, -1}, {321, 269, StateSaveDance}, {476, 292, StateSaveDance}, {477, 280, -1},
      {322, 251, StateLoadScreen}, {322, 252, -1}, {298, 185, StateHub}, {298, 184, -1},
      {501, 207, StateHub}, {502, 200, -1},
  };
  for (const auto& c : clicks) {
    Enter();
    ReplayFlag = 0;
    PauseMenuState = PauseMenu;
    Frame(Dt);
    EXPECT_FLOAT_EQ(ObjectY(FreePlayPauseMenuPicture), 172.0f);
    Click(c.x, c.y);
    const int expected = c.state < 0 ? StateFreePlay : c.state;
    EXPECT_EQ(CurrentState, expected) << c.x << "," << c.y;
    if (c.state >= 0) {
      EXPECT_EQ(PauseMenuState, PauseNone);
    }
  }
  // A roll-over shows the button's roll picture.
  Enter();
  PauseMenuState = PauseMenu;
  MouseX = 400;
  MouseY = 280;
  Frame(Dt);
  EXPECT_FLOAT_EQ(ObjectY(28), 263.0f);
}

// The pause menu's roll-overs by box (object and y), the replay's click picture, and the
// replay and return boxes by their inclusive edges.
TEST_F(FreePlay, PauseMenuRollOversAndTheReplayAndReturnBoxes) {
  Enter();
  const struct {
    int x, y;
    int roll;
    float rollY;
  } rolls[] = {{398, 280, 28, 263.0f}, {398, 239, 30, 222.0f}, {399, 196, 32, 178.0f},
               {395, 320, 26, 303.0f}, {399, 361, 34, 332.0f}};
  for (const auto& r : rolls) {
    PauseMenuState = PauseMenu;
    MouseX = r.x;
    MouseY = r.y;
    Frame(Dt);
    for (int id = 26; id <= 35; ++id) {
      EXPECT_FLOAT_EQ(ObjectY(id), id == r.roll ? r.rollY : 600.0f) << "hover at " << r.x << "," << r.y << " object " << id;
    }
    EXPECT_FLOAT_EQ(ObjectX(FreePlayPauseMenuPicture), 144.0f);
    EXPECT_FLOAT_EQ(ObjectY(FreePlayPauseMenuPicture), 172.0f);
  }

  const struct {
    int x, y;
    bool replays, returns;
  } clicks[] = {
      {350, 309, true, false},  {440, 332, true, false},  {349, 320, false, false}, {441, 320, false, false},
      {395, 308, false, false}, {395, 333, false, false}, {281, 349, false, true},  {517, 374, false, true},
      {280, 360, false, false}, {518, 360, false, false}, {399, 375, false, false},
  };
  for (const auto& c : clicks) {
    ClearDanceRecording();
    DanceRecording.count = 0;
    ReplayFlag = 0;
    PauseMenuState = PauseMenu;
    Click(c.x, c.y);
    EXPECT_EQ(ReplayFlag, c.replays ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(PauseMenuState, c.replays || c.returns ? PauseNone : PauseMenu) << c.x << "," << c.y;
    if (c.replays) {
      EXPECT_FLOAT_EQ(ObjectY(27), 321.0f) << "the replay's click picture";
    }
  }
}

// Each digit key of the main row and of the keypad picks its tab, and the tab boxes end at
// their inclusive edges.
TEST_F(FreePlay, EveryDigitKeyAndEveryTabBoxEdgePicksItsTab) {
  Enter();
  const uint16_t mainRow[8] = {2, 3, 4, 5, 6, 7, 8, 9};
  const uint16_t keypad[8] = {79, 80, 81, 75, 76, 77, 71, 72};
  for (int t = 0; t < 8; ++t) {
    MoveTab = t == 0 ? 2 : 1;
    Frame(Dt, {mainRow[t]});
    EXPECT_EQ(MoveTab, t + 1) << "main-row key " << mainRow[t];
    MoveTab = t == 0 ? 2 : 1;
    Frame(Dt, {keypad[t]});
    EXPECT_EQ(MoveTab, t + 1) << "keypad key " << keypad[t];
  }
  const struct {
    int x, y, tab;  // tab 0: none
  } clicks[] = {{2, 543, 1},   {40, 559, 1},  {42, 550, 2}, {80, 550, 2}, {82, 550, 3}, {120, 550, 3},
                {122, 543, 4}, {160, 559, 4}, {2, 542, 5},  {40, 526, 5}, {42, 530, 6}, {80, 530, 6},
                {82, 530, 7},  {120, 530, 7}, {122, 530, 8}, {160, 542, 8}, {1, 550, 0}, {41, 550, 0},
                {81, 530, 0},  {121, 530, 0}, {161, 530, 0}, {100, 560, 0}, {100, 525, 0}};
  for (const auto& c : clicks) {
    MoveTab = 9;
    Click(c.x, c.y);
    EXPECT_EQ(MoveTab, c.tab == 0 ? 9 : c.tab) << c.x << "," << c.y;
  }
  MoveTab = PreviousMoveTab = 1;
}

// The floor is recoloured on the first frame after the count reaches 10, then every 10th.
TEST_F(FreePlay, TheFloorChangesColourEveryTenthFrame) {
  Enter();
  FloorColourFrames = 10;
  for (auto& row : FloorTiles)
    for (auto& tile : row) tile[0] = tile[1] = tile[2] = -1.0f;
  Frame(Dt);
  EXPECT_GE(FloorTiles[3][4][0], 0.0f) << "recoloured";
  FloorTiles[3][4][0] = -1.0f;
  for (int i = 0; i < 9; ++i) Frame(Dt);
  EXPECT_EQ(FloorTiles[3][4][0], -1.0f);
  Frame(Dt);
  EXPECT_GE(FloorTiles[3][4][0], 0.0f);
  EXPECT_EQ(FloorTiles[3][4][3], 0.0f) << "alpha stays 0";
  // Every tile takes one of the four disco colours, and over the floor all four come up.
  const float disco[4][3] = {{1.0f, 0.0f, 0.0f}, {0.08235f, 0.0588f, 0.576f}, {0.964f, 0.808f, 0.051f},
                             {0.925f, 0.396f, 0.145f}};
  int seen[4] = {};
  for (auto& row : FloorTiles)
    for (auto& tile : row) {
      int which = -1;
      for (int c = 0; c < 4; ++c)
        if (tile[0] == disco[c][0] && tile[1] == disco[c][1] && tile[2] == disco[c][2]) which = c;
      ASSERT_GE(which, 0) << tile[0] << " " << tile[1] << " " << tile[2];
      ++seen[which];
    }
  for (int c = 0; c < 4; ++c) EXPECT_GT(seen[c], 60) << "colour " << c << " of 625 tiles";

  // Drawn: the floor's tiles light the lower screen.
  testsupport::DrawSceneFrame();
  EXPECT_GT(testsupport::CountNonBlack(0, 0, 800, 200), 1000);
}

}  // namespace
