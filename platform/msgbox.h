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
};
// Test seam: while capturing, boxes are recorded and return at once. Also switched on by the
// environment variable TANZORA_CAPTURE_BOXES=1 (the end-to-end tests), which prints them on stderr.
void CaptureMessageBoxes(bool on);
std::vector<CapturedBox> CapturedMessageBoxes();
void ClearCapturedMessageBoxes();

}  // namespace plat
