#include "frontend/progress.h"

// Loaded, saved and reset by the saved-games screens.
ProgressRecord Progress = {};
// Set by the dancer chooser and the saved-games screens.
int32_t ChosenDancer = 0;
int32_t BackupCharacter = 0;
int32_t EvenDancerFlag = 1;
int32_t OddDancerFlag = 0;
