// Message boxes: an SDL message box plus the same line on stderr. Tests capture the boxes
// instead of showing them, so nothing ever waits for a click.
#pragma once
#include <string>
#include <vector>

namespace plat {

enum class BoxIcon { None, Stop, Exclamation, Information };

// Shows a box with an OK button and waits for it to be closed. An empty caption is shown as
// "Error", the system's default caption.
void ShowMessageBox(const char* caption, const char* text, BoxIcon icon);

struct CapturedBox {
  std::string caption;
  std::string text;
  BoxIcon icon;
  std::string shownText;  // the text as the box lays it out, wrapped to fit the game's screen
  std::string button;     // the label of its one button
};

// The text broken into lines of at most `columns` characters at blanks (a longer word is cut),
// so that a box stays inside the 800-pixel screen; the line breaks of the text are kept.
std::string WrapBoxText(const std::string& text, size_t columns);
constexpr size_t kBoxColumns = 60;
// Test seam: while capturing, boxes are recorded and return at once. Also switched on by the
// environment variable TANZORA_CAPTURE_BOXES=1 (the end-to-end tests), which prints them on stderr.
void CaptureMessageBoxes(bool on);
std::vector<CapturedBox> CapturedMessageBoxes();
void ClearCapturedMessageBoxes();
// Test seam: boxes are shown by this function instead of SDL's (null: SDL's again), as a box
// shown by a process of its own that the game waits for.
using BoxShower = void (*)(const std::string& caption, const std::string& shownText);
void ShowBoxesWith(BoxShower shower);

}  // namespace plat
