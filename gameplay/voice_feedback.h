// Voice-over feedback of a dance: the star, the choreographer and the instructor comment on the
// player. The clips of a mode are drawn from pools before the dance and played by the judge.
#pragma once
#include <cstdint>

#include "tables/gameplay_tables.h"

constexpr int VoiceCommentCount = 12;  // praises and criticisms loaded per dance

// Sound ids of the clips loaded for the current dance; -1 = none.
extern int32_t PraiseClips[VoiceCommentCount];
extern int32_t CriticismClips[VoiceCommentCount];
extern int32_t LevelUpClip;
extern int32_t LevelDownClip;
extern int32_t PracticeIntroClip;
extern int32_t FinaleClip;
extern int32_t OutroClip;

// Index into PraiseClips / CriticismClips of the comment the judge played last (the pause menu
// pauses and resumes it).
extern int32_t LastPraise;
extern int32_t LastCriticism;

// Per speaker, the pool indexes of its last three picks, newest first, -1 for none. Carries
// over from dance to dance for the whole run.
extern int32_t VoiceHistory[3][3];

// A clip of the mode's pools: positive (praise, level up) or negative (criticism, level down).
// kind 0 asks for a level clip, 1 for a comment (matters only in practice). A mode without
// pools is reported and gets "" (which loads no sound).
const char* GetVoiceOverClip(int mode, int kind, int negative);

void LoadDanceVoiceClips();     // the clips of GameMode, before the dance
void LoadOutroClip();           // OutroClip of GameMode, unless replaying
void ReleaseDanceVoiceClips();  // kills every dance clip and sets its id to -1
void PlayModeIntroVoice();      // the mode's intro clip on the voice-over channel (and the crowd)

// Tests: forget the history as at the start of a run.
void ResetVoiceHistoryForTest();
