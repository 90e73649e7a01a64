// The game-state machine: 29 states, each with an enter and a frame handler.
#pragma once
#include <cstdint>

#include "shell/globals.h"

using FrameHandler = void (*)(float dt);
using EnterHandler = void (*)();

extern const FrameHandler FrameHandlers[GameStateCount];
extern const EnterHandler EnterHandlers[GameStateCount];

// The states' names as the code spells them, for the log line of every state change.
extern const char* const StateNames[GameStateCount];

// Per-state drawing the renderer calls (nullptr: nothing): the screen's text, between the layer
// -1 and layer 0 sprites, and its overlay, between layer 0 and layer 1.
using StateDrawer = void (*)();
extern const StateDrawer StateTextDrawers[GameStateCount];
extern const StateDrawer StateOverlayDrawers[GameStateCount];
// Hands the engine the game code it calls: the drawers above, the dancers' animation gate and
// the dance loading pump's intro voice clip. Done at start-up and again at every state change.
void InstallGameHooks();
void RunStateFrame(float dt);

// Test seam: SetGameState and RunStateFrame call these tables instead of the game's own
// (nullptr: the game's own again), so the state machine can be driven without the screens.
void UseStateHandlersForTest(const EnterHandler* enter, const FrameHandler* frame);
