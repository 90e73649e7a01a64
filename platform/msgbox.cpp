#include "platform/msgbox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {
bool capturing = false;
std::vector<CapturedBox> captured;

bool CapturingFromEnvironment() {
  const char* v = std::getenv("TANZORA_CAPTURE_BOXES");
  return v && std::strcmp(v, "1") == 0;
}
}  // namespace

void ShowMessageBox(const char* caption, const char* text, BoxIcon icon) {
  std::string title = caption && *caption ? caption : "Error";
  std::string body = text ? text : "";
  std::fprintf(stderr, "[%s] %s\n", title.c_str(), body.c_str());
  if (capturing) {
    captured.push_back({title, body, icon});
    return;
  }
  if (CapturingFromEnvironment()) return;
  Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
  if (icon == BoxIcon::Stop) flags = SDL_MESSAGEBOX_ERROR;
  if (icon == BoxIcon::Exclamation) flags = SDL_MESSAGEBOX_WARNING;
  // The game window holds the mouse in relative mode with the cursor hidden: give the player a
  // cursor for the OK button, and put the box over the window, then take the mouse back.
  const bool relative = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetRelativeMouseMode();
  if (relative) SDL_SetRelativeMouseMode(SDL_FALSE);
  const int cursor = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_ShowCursor(SDL_ENABLE) : SDL_ENABLE;
  SDL_Window* parent = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
  // Without a display the line on stderr is all the user gets; SDL then simply fails.
  if (SDL_ShowSimpleMessageBox(flags, title.c_str(), body.c_str(), parent) != 0 && parent) {
    SDL_ShowSimpleMessageBox(flags, title.c_str(), body.c_str(), nullptr);
  }
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(cursor);
  if (relative) SDL_SetRelativeMouseMode(SDL_TRUE);
}

void CaptureMessageBoxes(bool on) { capturing = on; }
std::vector<CapturedBox> CapturedMessageBoxes() { return captured; }
void ClearCapturedMessageBoxes() { captured.clear(); }

}  // namespace plat
