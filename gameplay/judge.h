// The judge: each frame it advances the chart clock, moves the lane symbols, turns lane key
// presses into hits, and judges the next queued move once it comes due.
#pragma once
#include <cstdint>

#include "shell/globals.h"

enum JudgeResultValue : int32_t {
  JudgeNone = 0,
  JudgeSuccess = 1,
  JudgeFreestyle = 2,
  JudgeFail = -1,
};


constexpr int ComboCapacity = 9;  // hit and press records per judgment

extern int32_t JudgeSlot;
extern int32_t HitCount;
extern float HitDistances[ComboCapacity];
extern int32_t ComboCount;
extern int32_t ComboLanes[ComboCapacity];
extern float ComboLeads[ComboCapacity];
extern int32_t BeatGroups[3][4];
extern int32_t JudgeResult;
extern int32_t JudgedMove;
extern int32_t ComposedMove;
extern int32_t SuccessStreak;
extern int32_t MissStreak;
extern int32_t PraiseCounter;
extern int32_t CriticismCounter;
extern int32_t FillerCounter;
extern int32_t PraiseIndex;
extern int32_t CriticismIndex;
extern int32_t Meter;

// Scene objects the judge shows and hides.
constexpr int StylinPictureObject = 32;
constexpr int YouDidItPictureObject = 33;
constexpr int LeadDancerId = 3;
constexpr int BackupDancerId = 4;

// MoveQueue.results of a slot the dance never reached (it was lost before): a replay ends there.
constexpr int32_t ResultNotDanced = -2;

void UpdateLanesAndJudge(float dt);

// What the judge makes happen outside the chart: voice clips, the crowd, the music and the two
// dancers. The game's own goes to the sound manager, the music track and the dancers'
// animation; tests put in recorders.
struct JudgeEffects {
  void (*playVoice)(int soundId);                 // on ChannelDanceVoice
  void (*playCheer)();
  void (*startMusicFadeOut)();
  void (*playFinaleSong)(const char* name);       // stops the track, then plays this one
  void (*setAnimation)(int slot);                 // the lead starts a judged slot
  void (*setNextAnimation)(int objectId, int id);  // a dancer's next move
};
void SetJudgeEffects(const JudgeEffects* effects);  // null puts the game's own back

// The points of a success with the recorded hits: the closeness bonus summed in whole
// twentieths of a pixel, plus the mode's lane speed.
int SuccessPoints(int mode, int hitCount, const float* hitDistances);

// Sorts the recorded presses into the three beats and looks the keys up as a move; 0 when
// there is no press or more than the records hold, else the move id or -1.
int ComposeMoveFromPresses();
