// The process entry, the main loop and one frame.
#pragma once
#include <cstdint>

#include "shell/globals.h"


constexpr float FrameTimeLimit = 0.15f;

extern double LastFrameTime;   // seconds of the monotonic clock at the latest drawn frame
extern int32_t ShowCommand;

// The game's entry; returns the process exit code.
int WinMain(int argc, char** argv);
void RunFrame(float dt);

// The fixed lighting and material state set once at start: every material is white, so the
// ambient light of each screen tints everything alike.
void SetFixedLightingState();

// The random generator's seed at start: a clock that differs between runs.
uint32_t StartupRandomSeed();
uint32_t MeasureCpuMHz();
uint32_t DetectMachineTier();
uint32_t TierForMHz(int32_t mhz);  // the tier of a measured speed
bool CheckSingleInstance(const char* name);
int DetectDisplayDriver();

// Whether the main loop sleeps so that frames start at most 60 times a second (on the monotonic
// clock, without drift). WinMain decides: off with TANZORA_UNPACED=1 or where vertical sync
// paces the swaps, on otherwise. Off until set, so tests drive the loop unpaced.
void SetFramePacing(bool on);
bool FramePacing();

// One pass of the main loop: a pending window message, or the Esc test, or one drawn frame.
// Returns true when it drew a frame. Exposed so tests can drive the loop pass by pass.
bool MainLoopPass();
