// Menu screens driven as a person uses them: a placeholder folder holding every picture of the
// screen's tables and the interface sounds, the real game window and a silent mixer, and frames
// run through the state machine with the mouse placed and the left button scripted per frame.
// States other than the ones under test enter nothing, so a screen can be left without the next
// screen's files.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "render/object_factory.h"
#include "tests/support/gl_test.h"
#include "tests/support/paths.h"

struct PlacedObject;

namespace screentest {

constexpr float FrameDt = 1.0f / 64.0f;

// What the left button does in a frame.
enum class Button { Up, Press, Hold, Release };

class ScreenHarness {
 public:
  // Opens the game window (false without one), makes a fresh folder with a media root, starts
  // the silent mixer and loads the interface sounds. Only the listed states run their own
  // handlers.
  bool Begin(std::initializer_list<int> liveStates);
  void End();

  // A picture for every sprite row's file (the colour by its name, 32 x 32 unless it is a
  // full-screen JPEG), and further files by name.
  void WriteTablePictures(const ObjectDescriptor* table, int rows);
  void WritePicture(const char* gamePath, int width, int height, const uint8_t rgba[4]);
  // A short clip under the media root (where LoadSound looks).
  void WriteClip(const char* gamePath, double seconds = 0.5);
  // A song in the music folder; and one under the media root by its game path.
  void WriteSong(const char* name);
  void WriteMediaSong(const char* gamePath);

  // One frame: the mouse at (x, y), the button as told, the state's frame handler, the sound
  // manager's update; with draw, the scene is updated and drawn too.
  void Frame(int x, int y, Button button = Button::Up, float dt = FrameDt, bool draw = false);
  // n frames with the mouse at rest.
  void Frames(int n, int x, int y, float dt = FrameDt, bool draw = false);
  // A click: a press frame, then a release frame, at (x, y).
  void Click(int x, int y, bool draw = false);
  // Frames at rest until the state changes (or maxFrames pass); true when it changed.
  bool RunUntilStateChanges(int maxFrames = 200);

  // A state that is not live runs this enter handler instead of nothing (a stand-in next screen).
  void SetStandInEnter(int state, void (*enter)());
  void SetStandInFrame(int state, void (*frame)(float dt));

  const std::string& Root() const { return root_; }
  const std::string& MediaRoot() const { return media_; }

 private:
  bool begun_ = false;
  testsupport::TestFolder folder_;
  std::string root_;
  std::string media_;
};

// A point on or just outside one edge of a pixel box (edges included in the box).
struct EdgePoint {
  int x, y;
  bool inside;
  const char* where;
};
// The middle of each edge on the box and one pixel outside it, and the four corners.
std::vector<EdgePoint> EdgePoints(int left, int right, int bottom, int top);

// The colour a placeholder picture of that file gets (opaque, never black).
void PictureColour(const char* gamePath, uint8_t rgba[4]);
// The file system path of a game path under root ("\\" and doubled slashes made single).
std::string HostPath(const std::string& root, const char* gamePath);
// Whether the sound plays now (the silent mixer never plays one out by itself).
bool SoundPlaying(int soundId);
// Stops a sound, as if it had played out.
void EndSound(int soundId);
// Sounds in the manager's list.
int SoundCount();

// The scene's object of that id when it has a place, else null; its x (-1 without one); shown.
PlacedObject* ObjectAt(int id);
float ObjectX(int id);
bool ObjectVisible(int id);
// Frames with the cursor resting at (x, y) while the game stays in state (at most 100): the ids
// first..last in the order they were shown, each counted once per showing (a press flip-book).
std::vector<int> PicturesShownWhileIn(ScreenHarness& h, int state, int first, int last, int x, int y);
// Two hovers of a button: the cursor arrives at (x, y), rests there restFrames more frames, goes to
// (awayX, awayY) for a frame and comes back. Whether the roll-over sound plays on arriving, still
// plays after the rest (its first play ended just after arriving), and plays on coming back.
struct HoverSounds {
  bool arrived, afterRest, cameBack;
};
HoverSounds RollOverSoundOverTwoHovers(ScreenHarness& h, int roll, int x, int y, int restFrames, int awayX, int awayY);
// The pixel shows the colour, within a few steps a channel (JPEG and filtering move it a little).
bool NearColour(testsupport::PixelRgb pixel, const uint8_t rgba[4], int tolerance = 8);
// Text in the font of testsupport::WriteFontPicture (every glyph cell its own colour), set 1: the
// glyph of c is drawn with its lower-left corner at (x, y) when its colour fills its middle and its
// top row and left column lie where a glyph drawn from (x, y) puts them (a text one pixel off
// does not pass). Read from the back buffer.
bool GlyphDrawnAt(int x, int y, char c);
// Only the middle: for a glyph whose left neighbour may share its colour.
bool GlyphMiddleAt(int x, int y, char c);
// The dance scene a pause menu opens over: the camera and seven screen sprites (object 5 the
// pause menu's back-button picture), built with its loading step done.
void BuildPauseMenuScene();

}  // namespace screentest
