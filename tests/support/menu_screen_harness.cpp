/*
 * Drives the game's menu screens frame by frame by writing the mouse globals and then calling the
 * state machine, sound and scene updates directly. Begin must come first: it sets up the window,
 * folder, settings, sounds and handler tables that the rest relies on, and End undoes all but the
 * window. Files are written as plain-coloured pictures, ramps or a short tone, under either the
 * folder root or its media root. The helpers after the class read the results back from game
 * globals, the object list and the drawn pixels.
 */
#include "tests/support/menu_screen_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <set>

#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "platform/debug.h"
#include "platform/msgbox.h"
#include "render/font.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "render/textures.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/mpeg_audio_files.h"
#include "tests/support/picture_files.h"
#include "tests/support/silent_sound.h"
#include "tests/support/wave_files.h"

namespace screentest {

namespace {

std::array<EnterHandler, GameStateCount> enters;
std::array<FrameHandler, GameStateCount> frames;

// Only text is lowered, so tail must be given in lower case: "A.JPG" matches ".jpg", but nothing
// matches ".JPG".
bool EndsWith(const std::string& text, const char* tail) {
  const size_t n = std::strlen(tail);
  // Without this check the unsigned subtraction in the loop would wrap for a text shorter than the
  // tail.
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != tail[i]) return false;
  return true;
}

uint16_t ButtonState(Button button) {
  switch (button) {
    case Button::Press: return InputPressed;
    case Button::Hold: return InputHeld;
    case Button::Release: return InputReleased;
    default: return InputUp;
  }
}

}  // namespace

// With root "/t", "data//a\b.tga" becomes "/t/data/a/b.tga". A slash is dropped when the output
// already ends in one, which also swallows a leading slash of the game path. Slashes inside root
// itself are left as they are.
std::string HostPath(const std::string& root, const char* gamePath) {
  std::string out = root;
  if (!out.empty() && out.back() != '/') out += '/';
  for (const char* p = gamePath; *p; ++p) {
    const char c = *p == '\\' ? '/' : *p;
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

// Hashes the name exactly as spelt, so a different case or slash style gives another colour. A
// test that looks for a picture's colour must pass the same string the table holds.
void PictureColour(const char* gamePath, uint8_t rgba[4]) {
  uint32_t h = 2166136261u;
  for (const char* p = gamePath; *p; ++p) h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
  // Bright enough never to read as black, distinct enough per name.
  rgba[0] = static_cast<uint8_t>(64 + (h & 0xBF));
  // The mask limits the byte to 191, so the sum runs from 64 to 255 and cannot wrap: 0xFF gives 64
  // + 191 = 255, and 0x40 gives 64 + 0.
  rgba[1] = static_cast<uint8_t>(64 + ((h >> 8) & 0xBF));
  rgba[2] = static_cast<uint8_t>(64 + ((h >> 16) & 0xBF));
  rgba[3] = 255;
}

bool ScreenHarness::Begin(std::initializer_list<int> liveStates) {
  if (!testsupport::OpenGameTestWindow("screen test")) return false;
  if (!folder_.Enter("screen-")) return false;
  // Set before the steps that can still fail, so that End cleans up the folder and the mixer even
  // when Begin returns false further down.
  begun_ = true;
  root_ = folder_.Path();
  media_ = root_ + "/media/";
  testsupport::StartSilentSound();
  if (!testsupport::UseMediaRootSettings(root_ + "/tanzora.cfg", media_)) return false;
  // The clips have to be on disk before LoadUiSounds runs.
  for (const char* name : UiSoundNames) WriteClip((std::string(UiSoundFolder) + name + ".wav").c_str(), 0.2);
  LoadUiSounds();
  // Null is the default for a state; only the listed ones get the game's own handlers back. The
  // listed values index the tables directly, so each must lie in 0 to GameStateCount - 1.
  enters.fill(nullptr);
  frames.fill(nullptr);
  for (int state : liveStates) {
    enters[state] = EnterHandlers[state];
    frames[state] = FrameHandlers[state];
  }
  UseStateHandlersForTest(enters.data(), frames.data());
  // These globals outlive a test, so the cursor and button left by the previous one are reset
  // here.
  MouseButtons[0] = InputUp;
  MouseX = 400;
  MouseY = 300;
  RollPlayed = 0;
  begun_ = true;
  return true;
}

// Does nothing without a Begin that got as far as its folder, and nothing on a second call. The
// window stays open for the next test.
void ScreenHarness::End() {
  if (!begun_) return;
  begun_ = false;
  ClearScene();
  ReleaseAllTextures();
  UseStateHandlersForTest(nullptr, nullptr);
  CurrentState = StateLoading;
  // The ids belong to the mixer about to stop; -1 keeps a later test from using them.
  for (int& id : UiSoundIds) id = -1;
  testsupport::StopSilentSound();
  plat::CaptureMessageBoxes(false);
  folder_.Leave();
}

void ScreenHarness::WritePicture(const char* gamePath, int width, int height, const uint8_t rgba[4]) {
  testsupport::TestPicture picture;
  picture.width = width;
  picture.height = height;
  for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), rgba, rgba + 4);
  const std::string path = HostPath(root_, gamePath);
  bool ok = false;
  // The ending picks the format, in either case; any name without one of these three endings is
  // written as a 32-bit TGA.
  if (EndsWith(path, ".jpg")) ok = testsupport::WriteJpegPicture(path, picture);
  else if (EndsWith(path, ".bmp")) ok = testsupport::WriteBmpPicture(path, picture);
  else if (EndsWith(path, ".gym")) ok = testsupport::WriteGymPicture(path, picture, 32);
  else ok = testsupport::WriteTgaPicture(path, picture, 32);
  EXPECT_TRUE(ok) << path;
}

void ScreenHarness::WriteTablePictures(const ObjectDescriptor* table, int rows) {
  std::set<std::string> written;
  for (int i = 0; i < rows; ++i) {
    const ObjectDescriptor& row = table[i];
    // The insert comes last so that only named sprite rows enter the set; it reports false for a
    // name already there, so a file shared by several rows is written once.
    if (row.kind != KindSprite || !row.fileName || !written.insert(row.fileName).second) continue;
    uint8_t colour[4];
    PictureColour(row.fileName, colour);
    const bool fullScreen = EndsWith(row.fileName, ".jpg");
    WritePicture(row.fileName, fullScreen ? 800 : 32, fullScreen ? 600 : 32, colour);
  }
}

void ScreenHarness::WriteClip(const char* gamePath, double seconds) {
  // The length is cut to whole samples: 0.5 s gives 11025.
  const size_t frames = static_cast<size_t>(seconds * 22050);
  EXPECT_TRUE(testsupport::WriteFileBytes(HostPath(media_, gamePath),
                                          testsupport::MakeWave16(22050, 1, testsupport::RampSamples(frames))));
}

namespace {
// Encoded on first use and kept for the whole program, since both song writers need the same
// bytes. They are empty when no encoder is available.
const std::vector<uint8_t>& SongBytes() {
  static const testsupport::MpegFixture tone = testsupport::MakeMpegTone(0.5);
  return tone.bytes;
}
}  // namespace

void ScreenHarness::WriteSong(const char* name) {
  const std::string path = HostPath(root_, (std::string("data//audio//music//") + name).c_str());
  EXPECT_TRUE(testsupport::WriteFileBytes(path, SongBytes()));
}

void ScreenHarness::WriteMediaSong(const char* gamePath) {
  EXPECT_TRUE(testsupport::WriteFileBytes(HostPath(media_, gamePath), SongBytes()));
}

// The input is placed before the state handler runs, so the handler sees this frame's mouse.
// Without draw, UpdateScene is not called either, so whatever it advances stands still.
void ScreenHarness::Frame(int x, int y, Button button, float dt, bool draw) {
  MouseX = x;
  MouseY = y;
  MouseButtons[0] = ButtonState(button);
  RunStateFrame(dt);
  UpdateSounds();
  if (draw) {
    UpdateScene(dt);
    testsupport::DrawSceneFrame();
    ApplyLights(dt);
  }
}

void ScreenHarness::Frames(int n, int x, int y, float dt, bool draw) {
  for (int i = 0; i < n; ++i) Frame(x, y, Button::Up, dt, draw);
}

// The button state stays at released until the next Frame call overwrites it.
void ScreenHarness::Click(int x, int y, bool draw) {
  Frame(x, y, Button::Press, FrameDt, draw);
  Frame(x, y, Button::Release, FrameDt, draw);
}

// Compares with the state at the time of the call, so a change already made by an earlier Click
// does not count. The default 200 frames are 3.125 s of game time.
bool ScreenHarness::RunUntilStateChanges(int maxFrames) {
  const int start = CurrentState;
  for (int i = 0; i < maxFrames && CurrentState == start; ++i) Frame(MouseX, MouseY);
  return CurrentState != start;
}

// Replaces a live state's handler too; a state out of range is ignored.
void ScreenHarness::SetStandInEnter(int state, void (*enter)()) {
  if (state >= 0 && state < GameStateCount) enters[state] = enter;
}

void ScreenHarness::SetStandInFrame(int state, void (*frame)(float)) {
  if (state >= 0 && state < GameStateCount) frames[state] = frame;
}

// Right and top are the last pixels inside: a box 10 wide from x = 10 is passed as 10 and 19, and
// is tested at 9, 10, 19 and 20.
std::vector<EdgePoint> EdgePoints(int left, int right, int bottom, int top) {
  const int mx = (left + right) / 2, my = (bottom + top) / 2;
  return {
      {left, my, true, "left edge"},         {left - 1, my, false, "left of the box"},
      {right, my, true, "right edge"},       {right + 1, my, false, "right of the box"},
      {mx, bottom, true, "bottom edge"},     {mx, bottom - 1, false, "below the box"},
      {mx, top, true, "top edge"},           {mx, top + 1, false, "above the box"},
      {left, bottom, true, "lower left"},    {right, top, true, "upper right"},
      {left - 1, top + 1, false, "beyond the upper left corner"},
  };
}

bool SoundPlaying(int soundId) { return IsSoundPlaying(soundId); }

void EndSound(int soundId) { StopSound(soundId); }

int SoundCount() { return static_cast<int>(SoundList.size()); }

PlacedObject* ObjectAt(int id) {
  SceneObject* object = GetObject(id);
  // The cast below holds only for objects with a position, so a kind that is not a PlacedObject
  // has to be turned away here.
  if (!object || object->kind == KindCamera || object->kind == KindEmitter) return nullptr;
  return static_cast<PlacedObject*>(object);
}

float ObjectX(int id) { return ObjectAt(id) ? ObjectAt(id)->position.x : -1.0f; }

bool ObjectVisible(int id) { return ObjectAt(id) && ObjectAt(id)->visible; }

std::vector<int> PicturesShownWhileIn(ScreenHarness& h, int state, int first, int last, int x, int y) {
  std::vector<int> shown;
  for (int i = 0; i < 100 && CurrentState == state; ++i) {
    // Looks before each frame, so the picture already up at the call counts. Only the last entry
    // is compared: 5, 5, 6, 5 gives 5, 6, 5. Two ids visible together would be added again on
    // every frame.
    for (int id = first; id <= last; ++id)
      if (ObjectVisible(id) && (shown.empty() || shown.back() != id)) shown.push_back(id);
    h.Frame(x, y);
  }
  return shown;
}

HoverSounds RollOverSoundOverTwoHovers(ScreenHarness& h, int roll, int x, int y, int restFrames, int awayX, int awayY) {
  HoverSounds sounds{};
  h.Frame(x, y);
  sounds.arrived = SoundPlaying(roll);
  // The silent mixer would keep the sound playing, so it is ended by hand; if it plays after the
  // rest, it was started again. In that case cameBack tells nothing new, as the sound is not ended
  // a second time.
  EndSound(roll);
  h.Frames(restFrames, x, y);
  sounds.afterRest = SoundPlaying(roll);
  h.Frame(awayX, awayY);
  h.Frame(x, y);
  sounds.cameBack = SoundPlaying(roll);
  return sounds;
}

bool NearColour(testsupport::PixelRgb pixel, const uint8_t rgba[4], int tolerance) {
  return std::abs(pixel.r - rgba[0]) <= tolerance && std::abs(pixel.g - rgba[1]) <= tolerance &&
         std::abs(pixel.b - rgba[2]) <= tolerance;
}

namespace {
// The top pixel row and the left column of a glyph quad drawn from (x, y), counted from there.
constexpr int GlyphTopRow = FontGlyphHeight - 1, GlyphLeftColumn = 0;
}  // namespace

bool GlyphMiddleAt(int x, int y, char c) {
  uint8_t colour[4];
  testsupport::FontCellColour(GlyphForCharacter(c, 1), colour);
  return NearColour(testsupport::ReadPixel(x + FontGlyphWidth / 2, y + FontGlyphHeight / 2), colour);
}

// Walks up and left from the middle while the colour holds, then compares where it stopped. Text
// drawn one pixel too far right stops at x + 1 and fails. The bounds end the walk when a neighbour
// has the same colour.
bool GlyphDrawnAt(int x, int y, char c) {
  if (!GlyphMiddleAt(x, y, c)) return false;
  uint8_t colour[4];
  testsupport::FontCellColour(GlyphForCharacter(c, 1), colour);
  const int midX = x + FontGlyphWidth / 2, midY = y + FontGlyphHeight / 2;
  int top = midY;
  while (top < midY + FontGlyphHeight && NearColour(testsupport::ReadPixel(midX, top + 1), colour)) ++top;
  int left = midX;
  while (left > midX - FontGlyphWidth && NearColour(testsupport::ReadPixel(left - 1, midY), colour)) --left;
  return top == y + GlyphTopRow && left == x + GlyphLeftColumn;
}

void BuildPauseMenuScene() {
  // Row 0 keeps its zeroed values; the loop fills only rows 1 to 7, whose file names stay null.
  ObjectDescriptor rows[8] = {};
  for (int i = 1; i < 8; ++i) {
    rows[i].kind = KindSprite;
    rows[i].spriteMode = SpriteScreen;
  }
  LoadSceneObjects(rows, 8);
  DanceLoadStepDone = 1;
}

}  // namespace screentest
