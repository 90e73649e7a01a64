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
  // Without a display the line on stderr is all the user gets; SDL then simply fails.
  SDL_ShowSimpleMessageBox(flags, title.c_str(), body.c_str(), nullptr);
}

void CaptureMessageBoxes(bool on) { capturing = on; }
std::vector<CapturedBox> CapturedMessageBoxes() { return captured; }
void ClearCapturedMessageBoxes() { captured.clear(); }

}  // namespace plat
