#include "gameplay/dance_state.h"

// Set and read by the dance state.
int32_t DancePhase = PhaseLeadIn;
int32_t ReplayFlag = 0;
int32_t Score = 0;
int32_t DancePassed = 0;
// Chosen by mode in the dance state's enter handler.
int32_t LeadCharacter = 0;

// Filled in by the dance state.
void DanceEnter() {}
// Filled in by the dance state.
void DanceFrame(float) {}
