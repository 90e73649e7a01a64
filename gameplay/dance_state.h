// The dance state's two handlers, as the state machine's tables name them (gameplay/dance.h has
// the rest of the dance state).
#pragma once
#include <cstdint>

#include "shell/globals.h"

void DanceEnter();
void DanceFrame(float dt);
