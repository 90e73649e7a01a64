#include "platform/msgbox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/exit_paths.h"

namespace plat {

namespace {
bool capturing = false;
std::vector<CapturedBox> captured;
BoxShower testShower = nullptr;

const char* const kButtonLabel = "OK";

bool CapturingFromEnvironment() {
  const char* v = std::getenv("TANZORA_CAPTURE_BOXES");
  return v && std::strcmp(v, "1") == 0;
}
}  // namespace

void ShowMessageBox(const char* caption, const char* text, BoxIcon icon) {
  std::string title = caption && *caption ? caption : "Error";
  std::string body = text ? text : "";
  std::fprintf(stderr, "[%s] %s\n", title.c_str(), body.c_str());
  const std::string shown = WrapBoxText(body, kBoxColumns);
  if (capturing) {
    captured.push_back({title, body, icon, shown, kButtonLabel});
    return;
  }
  if (CapturingFromEnvironment()) return;
  // The game is ending on a quit signal: nothing waits for a click any more.
  if (QuitSignalReceived() != 0) return;
  if (testShower) {
    BeginBoxWait();
    testShower(title, shown);
    EndBoxWait();
    return;
  }
  Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
  if (icon == BoxIcon::Stop) flags = SDL_MESSAGEBOX_ERROR;
  if (icon == BoxIcon::Exclamation) flags = SDL_MESSAGEBOX_WARNING;
  // The game window holds the mouse in relative mode with the cursor hidden: give the player a
  // cursor for the OK button, and put the box over the window, then take the mouse back.
  const bool relative = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetRelativeMouseMode();
  if (relative) SDL_SetRelativeMouseMode(SDL_FALSE);
  const int cursor = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_ShowCursor(SDL_ENABLE) : SDL_ENABLE;
  SDL_Window* parent = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
  // One button with its label, taken by Return and Esc alike.
  const SDL_MessageBoxButtonData button = {
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, kButtonLabel};
  SDL_MessageBoxData box = {flags, parent, title.c_str(), shown.c_str(), 1, &button, nullptr};
  int pressed = -1;
  // A quit signal while the box is up closes it (exit_paths.h).
  BeginBoxWait();
  // Without a display the line on stderr is all the user gets; SDL then simply fails.
  bool shownBox = SDL_ShowMessageBox(&box, &pressed) == 0;
  if (!shownBox && parent && QuitSignalReceived() == 0) {
    box.window = nullptr;
    shownBox = SDL_ShowMessageBox(&box, &pressed) == 0;
  }
  if (QuitSignalReceived() != 0) {
    std::fprintf(stderr, "Message box: closed by signal %d\n", QuitSignalReceived());
  } else if (!shownBox) {
    std::fprintf(stderr, "Message box: not shown (%s)\n", SDL_GetError());
  }
  EndBoxWait();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(cursor);
  if (relative) SDL_SetRelativeMouseMode(SDL_TRUE);
}

std::string WrapBoxText(const std::string& text, size_t columns) {
  if (columns == 0) return text;
  std::string out;
  size_t lineStart = 0;  // where the current output line begins in out
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '\n') {
      out += '\n';
      lineStart = out.size();
      ++pos;
      continue;
    }
    if (text[pos] == ' ') {
      ++pos;
      continue;
    }
    size_t end = text.find_first_of(" \n", pos);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(pos, end - pos);
    pos = end;
    while (!word.empty()) {
      size_t used = out.size() - lineStart;
      if (used > 0 && used + 1 + word.size() > columns) {
        out += '\n';
        lineStart = out.size();
        used = 0;
      }
      if (used > 0) out += ' ';
      if (word.size() <= columns) {
        out += word;
        word.clear();
      } else {  // a word wider than a line (a long path) is cut
        out += word.substr(0, columns);
        word.erase(0, columns);
      }
    }
  }
  return out;
}

void CaptureMessageBoxes(bool on) { capturing = on; }
void ShowBoxesWith(BoxShower shower) { testShower = shower; }
std::vector<CapturedBox> CapturedMessageBoxes() { return captured; }
void ClearCapturedMessageBoxes() { captured.clear(); }

}  // namespace plat
