// The free-play state: moves composed from key combinations, recorded and played back.
#pragma once

void FreePlayEnter();
void FreePlayFrame(float dt);
