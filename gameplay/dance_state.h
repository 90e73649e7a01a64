// The dance state: lead-in and countdown, the dance itself, and the closing phase.
#pragma once
#include <cstdint>

#include "shell/globals.h"

void DanceEnter();
void DanceFrame(float dt);

