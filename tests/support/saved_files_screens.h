// The load and save screens driven as a player uses them, on the menu screens' fixture: the
// screens' own handlers for the load, save-game and save-dance states (every other state is
// entered without building anything), an install folder in the test folder, and frames with
// clicks, keys and, where a test looks at pixels, drawing.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/support/screen_harness.h"

namespace screentest {

class SavedFilesScreenTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Enters state from another one through the real state change.
  static void EnterFrom(int from, int state);
  static void Click(int x, int y) { Frame(x, y, true); }
  // Frames with the mouse at rest until the running press flip-book has ended.
  static void FinishPress();
  static void ClickAndFinish(int x, int y);
  // A frame as Frame gives it, then the scene updated and drawn into the back buffer.
  static void DrawnFrame(int x, int y);
  // The bitmap font from a picture of labelled cells, for the tests that read text pixels.
  void UseFont();

  std::string saves;  // the install folder

 private:
  bool fontBuilt_ = false;
};

}  // namespace screentest
