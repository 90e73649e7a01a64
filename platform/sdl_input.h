// Inside the layer: SDL's keyboard and mouse events fed to the input devices, by whichever
// reader meets them first (the main loop's event pump, or a keyboard or mouse read made by a
// loop that pumps no window events, such as the movie player).
#pragma once
#include <SDL.h>

namespace plat {

// Feeds one event to the devices; false when it is not a keyboard or mouse event.
bool FeedInputEvent(const SDL_Event& event);
// Takes every keyboard and mouse event waiting in SDL's queue, leaving the others in it.
void TakeQueuedInputEvents();

}  // namespace plat
