// Message boxes: the text laid out to fit the game's screen, and one labelled button.
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits at line breaks; one at the very end of the text adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(MessageBoxText, WrapsAtBlanksToFitTheScreen) {
  const struct {
    const char* text;
    size_t columns;
    const char* wrapped;
  } cases[] = {
      {"short", 60, "short"},
      {"one two three four", 9, "one two\nthree\nfour"},
      {"kept\nbreaks stay", 20, "kept\nbreaks stay"},
      {"data//a_very_long_path_name.wav (Error #5)", 12, "data//a_very\n_long_path_n\name.wav\n(Error #5)"},
      {"", 10, ""},
  };
  // With 9 columns "one two" takes 7 and " three" would make it 13, so the break replaces that
  // blank. A word longer than the line is cut at the limit: "data//a_very" is exactly 12
  // characters. In that case's expected text, \n is a line break and "ame.wav" follows it.
  for (const auto& c : cases) EXPECT_EQ(plat::WrapBoxText(c.text, c.columns), c.wrapped) << c.text;
}

TEST(MessageBoxText, TheLongestStartBoxFitsAndKeepsEveryWord) {
  plat::CaptureMessageBoxes(true);
  // Emptied first, so the count of one below covers just the box shown here.
  plat::ClearCapturedMessageBoxes();
  const std::string text =
      "The current display setting is too low, Please switch your Display Mode to 16-bit color or higher. "
      "(Error #-1)";
  plat::ShowMessageBox("Display Settings too low", text.c_str(), plat::BoxIcon::Stop);
  const auto boxes = plat::CapturedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, text);  // the message itself is unchanged
  EXPECT_EQ(boxes[0].button, "OK");
  const std::vector<std::string> lines = Lines(boxes[0].shownText);
  EXPECT_GE(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), plat::kBoxColumns) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  // Putting one blank at each break restores the message only if wrapping replaced single blanks
  // and cut no word.
  EXPECT_EQ(joined, text);
  plat::CaptureMessageBoxes(false);
}

}  // namespace
