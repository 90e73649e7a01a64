#include "tests/support/screen_harness.h"

#include <algorithm>

#include "audio/movie_player.h"
#include "audio/music_track.h"
#include "audio/sound_layer.h"
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "render/lights.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/gl_test.h"
#include "tests/support/movie_fixtures.h"
#include "tests/support/mpeg_audio_files.h"
#include "tests/support/picture_files.h"
#include "tests/support/silent_sound.h"
#include "tests/support/wave_files.h"

namespace screentest {

namespace {

// The states these screens own; every other state is entered as a bare record of its entry.
bool OwnState(int state) {
  // The foreign states are the ones listed. A state added to the game counts as owned, and so runs
  // its real handlers, until it is named here.
  switch (state) {
    case StateLoadScreen:
    case StateOptions:
    case StateDancerChooser:
    case StateQuiz:
    case StateVideoVault:
    case StateDance:
    case StateHelp:
    case StateSaveGame:
    case StateFreePlay:
    case StateSaveDance:
      return false;
    default:
      return true;
  }
}

// Kept at file level because the entry handlers are plain functions with no test object to reach.
std::vector<int> foreignEntries;
// An entry handler gets no argument that tells it its state, so each state number has its own
// instance.
template <int State>
void RecordEntry() {
  foreignEntries.push_back(State);
}
// A foreign state does nothing in its frames, so it stays current until a test enters another one.
void NoFrame(float) {}

EnterHandler enterHandlers[GameStateCount];
FrameHandler frameHandlers[GameStateCount];

void BuildHandlerTables() {
  // The position in this list is the state number, so the order must stay 0, 1, 2 and so on. If
  // GameStateCount grows past 29, the entries without an initializer are null and need a new
  // RecordEntry.
  static constexpr EnterHandler records[GameStateCount] = {
      RecordEntry<0>,  RecordEntry<1>,  RecordEntry<2>,  RecordEntry<3>,  RecordEntry<4>,  RecordEntry<5>,
      RecordEntry<6>,  RecordEntry<7>,  RecordEntry<8>,  RecordEntry<9>,  RecordEntry<10>, RecordEntry<11>,
      RecordEntry<12>, RecordEntry<13>, RecordEntry<14>, RecordEntry<15>, RecordEntry<16>, RecordEntry<17>,
      RecordEntry<18>, RecordEntry<19>, RecordEntry<20>, RecordEntry<21>, RecordEntry<22>, RecordEntry<23>,
      RecordEntry<24>, RecordEntry<25>, RecordEntry<26>, RecordEntry<27>, RecordEntry<28>};
  for (int s = 0; s < GameStateCount; ++s) {
    enterHandlers[s] = OwnState(s) ? EnterHandlers[s] : records[s];
    frameHandlers[s] = OwnState(s) ? FrameHandlers[s] : NoFrame;
  }
}

// The pictures of every table of these screens, and the hub's mode buttons built in code.
std::vector<std::string> PictureFiles() {
  std::vector<std::string> files;
  // Takes only sprite rows that name a file; the other kinds of object in a scene table need no
  // picture here.
  auto add = [&](const ObjectDescriptor* rows, int count) {
    for (int i = 0; i < count; ++i)
      if (rows[i].kind == KindSprite && rows[i].fileName) files.push_back(rows[i].fileName);
  };
  add(LoadingScene, LoadingSceneRows);
  add(TitleScene, TitleSceneRows);
  add(HubScene, HubSceneRows);
  for (const auto& scene : IntroScreenScenes) add(scene, IntroScreenRows);
  add(QuitConfirmScene, YesNoSceneRows);
  add(ResetConfirmScene, YesNoSceneRows);
  add(CreditsScene, CreditsSceneRows);
  add(ResultsScene, ResultsSceneRows);
  add(FreePlayIntroScene, FreePlayIntroSceneRows);
  add(SongChooserScene, SongChooserSceneRows);
  add(LoadScreenScene, LoadScreenRows);
  add(SaveGameScene, SaveScreenRows);
  add(SaveDanceScene, SaveScreenRows);
  // These names are in no scene table; they are made from each mode's path and a picture number
  // that starts at 1.
  for (const HubModeButton& mode : HubModeButtons)
    for (int n = 1; n <= ButtonPictureCount; ++n) {
      char name[128];
      ButtonPictureName(mode.path, n, name, sizeof name);
      files.push_back(name);
    }
  // std::unique removes only neighbouring duplicates, so the sort must come first. A picture used
  // by several screens is then written once.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

std::string Lower(std::string s) {
  // The cast matters because std::tolower is undefined for negative values, which a plain char may
  // hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A game path as a path under the test folder: doubled slashes become one.
std::string HostPath(const std::string& root, const std::string& gamePath) {
  // The path starts with a slash, so back() is valid from the first character and a leading slash
  // in the game path is dropped as well. With root /t, the path data\\a.tga becomes /t/data/a.tga.
  // Upper and lower case are kept.
  std::string p = root + "/";
  for (char c : gamePath) {
    if (c == '\\') c = '/';
    if (c == '/' && p.back() == '/') continue;
    p += c;
  }
  return p;
}

bool WritePictureFile(const std::string& root, const std::string& gamePath) {
  const Colour c = PictureColour(gamePath);
  const uint8_t rgba[4] = {c.r, c.g, c.b, 255};
  // Both bands get the same colour, which makes the picture solid.
  const testsupport::TestPicture picture = testsupport::TwoBandPicture(PictureSide, PictureSide, rgba, rgba);
  const std::string path = HostPath(root, gamePath);
  const std::string name = Lower(gamePath);
  // The extension is compared in lower case, though the file keeps the name's own spelling. A name
  // must be longer than the extension itself.
  auto ends = [&](const char* ext) { return name.size() > 4 && name.compare(name.size() - 4, 4, ext) == 0; };
  if (ends(".tga")) return testsupport::WriteTgaPicture(path, picture, 32);
  if (ends(".bmp")) return testsupport::WriteBmpPicture(path, picture);
  if (ends(".gym")) return testsupport::WriteGymPicture(path, picture, 32);
  if (ends(".jpg")) return testsupport::WriteJpegPicture(path, picture);
  // An unknown extension counts as a failure, so SetUp stops and prints the file's name.
  return false;
}

// The sample count is cut to a whole number: 0.05 seconds gives 1102 samples, 0.5 seconds 11025.
std::vector<uint8_t> ShortWave(double seconds) {
  return testsupport::MakeWave16(22050, 1, testsupport::RampSamples(static_cast<size_t>(seconds * 22050)));
}

}  // namespace

Colour PictureColour(const std::string& gamePath) {
  // This is the 32-bit FNV-1a hash, whose multiplication wraps by design. The name is put in lower
  // case first, so spellings that differ only in case share a colour, but a different kind or
  // number of slashes changes it. Red falls in 96 to 223, green in 64 to 191 and blue in 80 to
  // 207, so no channel overflows its byte.
  uint32_t hash = 2166136261u;
  for (unsigned char ch : Lower(gamePath)) hash = (hash ^ ch) * 16777619u;
  // Bright enough to tell from the black around it, apart from each other in each channel.
  return Colour{static_cast<uint8_t>(64 + (hash & 0x7F) + 32), static_cast<uint8_t>(64 + ((hash >> 8) & 0x7F)),
                static_cast<uint8_t>(64 + ((hash >> 16) & 0x7F) + 16)};
}

void ScreenTest::SetUp() {
  TESTSUPPORT_NEED_DISPLAY();
  ASSERT_TRUE(testsupport::OpenGameTestWindow("screens")) << "no window with an OpenGL context";
  // Enter also makes the folder the working directory. Pictures, music and movies go directly
  // under it, effects and voice clips under media/.
  ASSERT_TRUE(folder.Enter("screens_"));
  const std::string root = folder.Path();
  for (const std::string& file : PictureFiles()) ASSERT_TRUE(WritePictureFile(root, file)) << file;

  const std::string media = root + "/media/";
  ASSERT_TRUE(testsupport::UseMediaRootSettings(root + "/screens.cfg", media));
  for (int i = 0; i < UiSoundCount; ++i)
    ASSERT_TRUE(testsupport::WriteFileBytes(HostPath(media, std::string(UiSoundFolder) + UiSoundNames[i] + ".wav"),
                                            ShortWave(0.05)));
  std::vector<const char*> clips = {FreePlayIntroClip, ResultsFirstPassClip, ResultsPassAgainClip, CrowdCheerClip};
  // A screen without a voice clip has a null pointer here, which must not reach the std::string
  // that HostPath takes.
  for (const IntroScreen& screen : IntroScreens)
    if (screen.voiceClip) clips.push_back(screen.voiceClip);
  for (const char* clip : clips) ASSERT_TRUE(testsupport::WriteFileBytes(HostPath(media, clip), ShortWave(0.5)));

  // Static, so the tone is encoded once per process and its bytes serve each later test.
  static const std::vector<uint8_t> song = testsupport::MakeMpegTone(1.0).bytes;
  ASSERT_FALSE(song.empty()) << "no MPEG audio encoder in FFmpeg";
  for (const char* track : {LobbyMusicTrack, CreditsTrack, LoadDanceTrack})
    ASSERT_TRUE(testsupport::WriteFileBytes(HostPath(root, std::string(MusicFolder) + track), song));

  // One frame at 50 a second makes each movie last 20 milliseconds.
  testsupport::TestMovie movie;
  movie.frames = 1;
  movie.framesPerSecond = 50;
  for (const char* name : TitleLogoMovies) ASSERT_TRUE(testsupport::WriteMovie(HostPath(root, name), movie));
  for (const char* name : TitleIntroMovies) ASSERT_TRUE(testsupport::WriteMovie(HostPath(root, name), movie));
  ASSERT_TRUE(testsupport::WriteMovie(HostPath(root, CreditsMovie), movie));

  // A failed assertion inside the called function returns only from that function; the macro makes
  // SetUp stop as well.
  ASSERT_NO_FATAL_FAILURE(testsupport::StartSilentSound());
  // The movie player's waits pass on the test clock, at once.
  plat::UseTestClock(true);
  BuildHandlerTables();
  UseStateHandlersForTest(enterHandlers, frameHandlers);
  // Input, unlock and state globals outlive a test, so from here on each is put back to a known
  // start.
  foreignEntries.clear();
  std::fill(std::begin(KeyState), std::end(KeyState), InputUp);
  MouseButtons[0] = MouseButtons[1] = InputUp;
  UnlockAllFlag = 0;
  std::fill(std::begin(KeyHistory), std::end(KeyHistory), 0u);
  // Assigned directly, so no entry handler runs; a test reaches its first screen through Enter.
  CurrentState = PreviousState = LastNonLoadState = StateLoading;
}

// GoogleTest calls this even when SetUp stopped early or skipped, so each step must cope with a
// set-up that never got that far. Leave, for one, returns true when no folder was entered.
void ScreenTest::TearDown() {
  plat::UseTestClock(false);
  ClearScene();
  UseStateHandlersForTest(nullptr, nullptr);
  ResetMusicTrackForTests();
  testsupport::StopSilentSound();
  ResetSceneLights();
  // Keeps ids handed out before the sound was stopped from being used by the next test.
  for (int& id : UiSoundIds) id = -1;
  EXPECT_TRUE(folder.Leave());
}

void ScreenTest::Enter(int state) { SetGameState(state); }

void ScreenTest::Frame(int x, int y, bool click, std::initializer_list<uint16_t> keys, float dt) {
  MouseX = x;
  MouseY = y;
  MouseButtons[0] = click ? InputPressed : InputUp;
  // Keys and button count as pressed for a single run of the handler. They are released below, so
  // the next Frame does not see the same press again.
  for (uint16_t key : keys) KeyState[key] = InputPressed;
  RunStateFrame(dt);
  // Comes after the handler, so sounds started in this frame are included in the update.
  UpdateSounds();
  for (uint16_t key : keys) KeyState[key] = InputUp;
  MouseButtons[0] = InputUp;
}

int ScreenTest::RunUntilStateChanges(int x, int y, int maxFrames) {
  const int state = CurrentState;
  // The list is watched as well as the state, because entering a foreign state that is already
  // current leaves CurrentState unchanged.
  const size_t entries = foreignEntries.size();
  for (int n = 1; n <= maxFrames; ++n) {
    Frame(x, y);
    if (CurrentState != state || foreignEntries.size() != entries) return n;
  }
  // The same number also comes back when the change happens in the very last frame, so a test that
  // needs to know must look at the state itself.
  return maxFrames;
}

void ScreenTest::FinishSounds() {
  // Mixing goes first, so the update sees the sounds as the mixer has left them.
  MixSoundSystem(44100);
  UpdateSounds();
}

bool ScreenTest::EffectPlaying(int uiSound) { return IsSoundPlaying(UiSoundIds[uiSound]); }

bool ScreenTest::Visible(int id) {
  SceneObject* object = GetObject(id);
  // A missing object and a hidden one both give false.
  return object && object->visible;
}

float ScreenTest::ObjectX(int id) {
  SceneObject* object = GetObject(id);
  // Cameras are ruled out before the cast to PlacedObject. They and missing objects give -99999, a
  // value far off the screen.
  return object && object->kind != KindCamera ? static_cast<PlacedObject*>(object)->position.x : -99999.0f;
}

float ScreenTest::ObjectY(int id) {
  SceneObject* object = GetObject(id);
  return object && object->kind != KindCamera ? static_cast<PlacedObject*>(object)->position.y : -99999.0f;
}

int ScreenTest::SceneObjectCount() { return static_cast<int>(SceneObjects.size()); }

// Returned by reference, so a test can also clear the list between two steps.
std::vector<int>& ScreenTest::ForeignEntries() { return foreignEntries; }

// Top is the larger y, so one pixel outside it is top + 1. For left 10, right 20, bottom 30 and
// top 40 the middle is (15, 35): (10, 35) and (15, 40) are inside, (9, 35) and (15, 41) outside.
// Two opposite corners are tested as inside points too.
std::vector<BoxPoint> EdgePoints(const PixelBox& box) {
  const int midX = (box.left + box.right) / 2, midY = (box.bottom + box.top) / 2;
  return {
      {box.left, midY, true},      {box.right, midY, true},      {midX, box.bottom, true},
      {midX, box.top, true},       {box.left, box.bottom, true}, {box.right, box.top, true},
      {box.left - 1, midY, false}, {box.right + 1, midY, false}, {midX, box.bottom - 1, false},
      {midX, box.top + 1, false},
  };
}

}  // namespace screentest
