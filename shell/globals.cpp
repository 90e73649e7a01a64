/*
 * Defines the shared globals with their values from before any handler runs: the loading state,
 * the first audition, no pause and no finale.
 */
#include "shell/globals.h"

int32_t CurrentState = StateLoading;
int32_t PreviousState = StateLoading;
int32_t LastNonLoadState = StateLoading;
float StateTime = 0.0f;

float GetStateTime() { return StateTime; }
void SetStateTime(float t) { StateTime = t; }

int32_t GameMode = ModeAudition1;
int32_t PauseMenuState = PauseNone;
uint32_t MachineTier = TierSlow;

int32_t QuitFlag = 0;
float RawFrameTime = 0.0f;
uint32_t SwapCount = 0;
int32_t GeForceDriver = 0;

int32_t DancePhase = PhaseLeadIn;
int32_t FinaleState = FinaleOff;

int32_t Score = 0;
int32_t DancePassed = 0;
int32_t DancePassedBefore = 0;
int32_t ReplayFlag = 0;

// These values agree with row 0 of DancerDerivation, {0, 1, 0}: pack 0, even flag set, odd flag
// clear.
int32_t ChosenDancer = 0;
int32_t BackupCharacter = 0;
int32_t EvenDancerFlag = 1;
int32_t OddDancerFlag = 0;
int32_t LeadCharacter = 0;

char FreePlaySongName[256] = {};
int32_t FreePlaySongIndex = 0;
