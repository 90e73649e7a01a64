// The menu screens as a player meets them: a real game window, a test folder holding every
// picture, sound, song and movie the screens of the title, hub, intros, quit, credits, reset,
// results and song chooser load, the real state machine with these screens' own handlers, and
// frames driven with scripted mouse positions, clicks and keys. The states these screens lead
// into but do not own (the dance, free play, the load and save screens, the side screens) are
// entered without building anything, so a test sees only which state was reached.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tables/frontend_tables.h"
#include "tests/support/paths.h"

namespace screentest {

constexpr float FrameDt = 1.0f / 64.0f;

// The solid colour of a fixture picture, from its file name (each file its own colour).
struct Colour {
  uint8_t r, g, b;
};
Colour PictureColour(const std::string& gamePath);
constexpr int PictureSide = 16;  // every fixture picture is 16 x 16

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Enters the state through the real state change.
  static void Enter(int state);
  // One frame: the mouse at (x, y), the left button pressed this frame when click, these keys
  // pressed since the last poll; then the frame handler of the current state and the sounds'
  // update. The button and the keys are let go afterwards.
  static void Frame(int x, int y, bool click = false, std::initializer_list<uint16_t> keys = {},
                    float dt = FrameDt);
  // Frames with the mouse resting at (x, y) until the state changes (or maxFrames pass); returns
  // the frames run.
  static int RunUntilStateChanges(int x, int y, int maxFrames = 200);
  // Plays every sound to its end, as if the time had passed.
  static void FinishSounds();
  // The interface effect is playing now.
  static bool EffectPlaying(int uiSound);
  static bool Visible(int id);
  static float ObjectX(int id);
  static float ObjectY(int id);
  static int SceneObjectCount();
  // Which foreign states were entered, in order.
  static std::vector<int>& ForeignEntries();

  testsupport::TestFolder folder;
};

// The points a box is tested with: on each inclusive edge, and one pixel outside it.
struct BoxPoint {
  int x, y;
  bool inside;
};
std::vector<BoxPoint> EdgePoints(const PixelBox& box);

}  // namespace screentest
