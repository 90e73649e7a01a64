// The free-play state: the player's back-up dancer alone on a disco floor under a particle
// fountain. Moves are composed from the lane keys in three beat windows; each move the dancer
// performs is recorded, and the recording (or a loaded dance) can be played back.
#pragma once
#include <cstdint>

#include "gameplay/free_play_handlers.h"

// Composition: three groups of four (windows A, B, C), the fourth int of each scratch for the
// sort; the last four spare.
extern int32_t ComboKeys[16];
extern int32_t ComboCountA, ComboCountB, ComboCountC;  // ComboCountA 0: no combination under way
extern float ComboStartTime;  // StateTime of the combination's first key
extern int32_t NoSuchMoveFlag, MoveFoundFlag;
extern int32_t MoveTab, PreviousMoveTab;  // 1 to 8

// Playback of the recording.
extern int32_t PlaybackIndex;  // next entry to take
extern float PlaybackEnd;      // state-clock time at which the current entry's move ends
extern int32_t PlaybackDone;   // the last entry has been taken

// The disco floor: 25 x 25 tiles of one RGBA colour each (alpha stays 0).
constexpr int FloorTileCount = 25;
extern float FloorTiles[FloorTileCount][FloorTileCount][4];
extern uint32_t FloorTexture;
extern int32_t FloorColourFrames;  // frames since the last recolouring; 10 at start, never reset

// The particle driver's state, kept across visits.
extern int32_t DiscoColourIndex;
extern float ParticleClock;
extern uint8_t ParticlePullOn, ParticleGravityOn;

// Row 0, 1 or 2 puts key icon object 8 + 5 row + key at y -5, 46 or 97; a key outside 0 to 4
// (or a row outside 0 to 2) does nothing.
void ShowFreePlayKeyIcon(int row, int key);
void HideFreePlayKeyIcons();
void SelectMoveTabByKey();
// The beat length the windows use: the chosen song's, 0.2727 s for an index outside the table.
float FreePlayBeatLength();

void LoadDanceFloorTexture();
void AnimateFloorColours(float dt);
