// The dance state: lead-in and countdown, the dance itself, and the closing phase.
#pragma once
#include <cstdint>

void DanceEnter();
void DanceFrame(float dt);

// The phases of a dance; the judge ends the dancing phase.
enum DancePhaseValue : int32_t { PhaseLeadIn = 0, PhaseDancing = 1, PhaseAfterSong = 2 };
extern int32_t DancePhase;
extern int32_t ReplayFlag;   // replays the previous dance's recorded results
extern int32_t Score;        // the running score of the current game
extern int32_t DancePassed;  // set at the end of a dance that passed
// The lead dancer's pack (character 0 to 3), chosen by mode when a dance is entered.
extern int32_t LeadCharacter;
