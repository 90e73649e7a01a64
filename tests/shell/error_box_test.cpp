// The error box: the text with its code under the title, and the end of the game when fatal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/msgbox.h"
#include "shell/error_box.h"

namespace {

TEST(ErrorBox, AFatalBoxEndsTheGameWithExitCodeOne) {
  // The statement runs in a child process and the pattern is matched against its stderr, so a
  // captured box has to be echoed there as well. If the call returned, exit code 0 would fail the
  // test.
  EXPECT_EXIT(
      {
        plat::CaptureMessageBoxes(true);
        ShowErrorBox(-1, "Display Settings too low",
                     "The current display setting is too low, Please switch your Display Mode to 16-bit color or "
                     "higher.",
                     true);
        std::exit(0);  // not reached
      },
      ::testing::ExitedWithCode(1),
      "\\[Display Settings too low\\] The current display setting is too low, Please switch your Display Mode to "
      "16-bit color or higher\\. \\(Error #-1\\)");
}

TEST(ErrorBox, ANonFatalBoxReturnsAndLongTextsAreCut) {
  plat::CaptureMessageBoxes(true);
  // The captured list belongs to the process, not to one test, so it is emptied before boxes are
  // counted.
  plat::ClearCapturedMessageBoxes();
  ShowErrorBox(5, "getSoundClass", "data//audio//SFX//roll.wav", false);
  // With 600 characters the text alone overfills the buffer: 511 fit before the terminator, and
  // the error code suffix is lost with the rest.
  const std::string longText(600, 'x');
  ShowErrorBox(-1, "TEXTURE::LoadTexture", longText.c_str(), false);

  const auto boxes = plat::CapturedMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "getSoundClass");
  EXPECT_EQ(boxes[0].text, "data//audio//SFX//roll.wav (Error #5)");
  EXPECT_EQ(boxes[0].icon, plat::BoxIcon::Stop);
  EXPECT_EQ(boxes[1].caption, "TEXTURE::LoadTexture");
  EXPECT_EQ(boxes[1].text, std::string(511, 'x'));  // the message buffer holds 512 characters
}

}  // namespace
