// The dance state: one dance of the current mode, from the loading of its scene through the
// lead-in with its countdown and the dance itself to the closing phase, banking and results.
#pragma once
#include <cstdint>

#include "gameplay/dance_state.h"

struct SceneObject;

// Draw callback of the dance scenes' row 1: the practice studio's floor square.
void DrawPracticeQuad(SceneObject* object);

// Frames counted at the start of the lead-in (0 to 5); it stays 5 through the dance, so that a
// non-zero value on the first frame after the song marks that frame.
extern int32_t LeadInFrameCount;

// Pauses (or resumes) the judge's voice clips that play with the music: the last praise and
// criticism, the outro and the two level clips. An index that names no clip of this dance is
// passed over.
void PauseResumeDanceVoiceClips();
// Closes the song movie of the stage with its picture, if one is open.
void CloseStageMovie();
// Banks a passed dance: the score and the next mode on a first pass; DancePassedBefore on a
// later one. Nothing for a failed dance, a replay or the practice studio.
void BankDanceResult();

// Test seam: called after each frame the intro wait draws (null: none).
void SetIntroWaitFrameHook(void (*hook)());
