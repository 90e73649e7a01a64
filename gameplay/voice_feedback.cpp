/*
 * Chooses the voice clips of a dance, loads them and releases them. LoadDanceVoiceClips asks
 * GetVoiceOverClip for one path per slot; that draws from a pool chosen by mode and sign, with
 * VoiceHistory holding back a speaker's recent picks, and the loaded sound's id goes into the clip
 * globals. Release the clips before loading the next set, since loading overwrites the ids without
 * killing their sounds.
 */
#include "gameplay/voice_feedback.h"

#include "audio/sound_manager.h"
#include "gameplay/dance_state.h"
#include "gameplay/phrase_table.h"
#include "shell/error_box.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"

int32_t PraiseClips[VoiceCommentCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t CriticismClips[VoiceCommentCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t LevelUpClip = -1;
int32_t LevelDownClip = -1;
int32_t PracticeIntroClip = -1;
int32_t FinaleClip = -1;
int32_t OutroClip = -1;
int32_t LastPraise = 0;
int32_t LastCriticism = 0;
int32_t VoiceHistory[3][3];

// False until the first request fills VoiceHistory with -1. The array starts as zeros, which would
// otherwise count as index 0 having been picked.
static bool VoiceHistoryReady = false;

void ResetVoiceHistoryForTest() { VoiceHistoryReady = false; }

// The pool a request draws from; -1 for a mode that has no comments.
static int ChoosePool(int mode, int kind, int negative) {
  switch (mode) {
    case ModeAudition1:
    case ModeAudition2:
    case ModeAudition3:
      if (negative) return PoolChoreographerCriticism;
      // One praise in five comes from the star herself.
      return RandomRange(0, 4) == 4 ? PoolStarPraise : PoolChoreographerPraise;
    case ModeKeepUp:
      return negative ? PoolStarKeepUpCriticism : PoolStarKeepUpPraise;
    case ModePractice:
      if (kind == 0) return negative ? PoolInstructorLevelDown : PoolInstructorLevelUp;
      return negative ? PoolInstructorCriticism : PoolInstructorPraise;
    default:
      return -1;
  }
}

const char* GetVoiceOverClip(int mode, int kind, int negative) {
  if (!VoiceHistoryReady) {
    for (auto& speaker : VoiceHistory)
      for (int32_t& entry : speaker) entry = -1;
    VoiceHistoryReady = true;
  }
  int poolId = ChoosePool(mode, kind, negative);
  if (poolId < 0) {
    if (mode == ModeFreePlay)
      ShowErrorBox(7, "GetVoiceOverClip", "Should not be called from FreePlay...", false);
    else if (mode > ModePractice)
      ShowErrorBox(mode, "GetVoiceOverClip", "Unknown level...", false);
    ShowErrorBox(mode, "GetVoiceOverClip", "selectionArray == NULL", false);
    return "";  // loads no sound
  }
  const VoicePool& pool = VoicePools[poolId];
  // The history belongs to the speaker, not the pool: index 2 picked from one pool also holds back
  // index 2 in that speaker's other pools.
  int32_t* history = VoiceHistory[pool.speaker];

  // Candidates: the pool's indexes less the speaker's last three picks.
  int candidates[64];
  int n = 0;
  for (int i = 0; i < pool.count && n < 64; ++i) {
    bool recent = false;
    for (int h = 0; h < 3; ++h) recent = recent || history[h] == i;
    if (!recent) candidates[n++] = i;
  }
  int pick;
  // For example, a pool of 5 with history 4, 1, 0 leaves candidates 2 and 3, and one of them is
  // drawn.
  if (n > 1)
    pick = candidates[RandomRange(0, n - 1)];
  else if (n == 1)
    pick = candidates[0];
  else
    pick = RandomRange(0, pool.count - 1);  // every clip was recent: no pool is that small

  // Shifts from the oldest end, so that no entry is overwritten before it has been copied.
  history[2] = history[1];
  history[1] = history[0];
  history[0] = pick;
  return pool.paths[pick];
}

// A clip for the request, or -1 when the mode has none (no load is attempted for it).
static int32_t LoadVoiceClip(const char* path) {
  if (!path || !*path) return -1;
  return LoadSound(0, path);
}

void LoadOutroClip() {
  if (ReplayFlag) return;
  if (GameMode < 0 || GameMode >= GameModeCount) return;
  OutroClip = LoadVoiceClip(OutroClipFiles[GameMode]);
}

void LoadDanceVoiceClips() {
  if (GameMode == ModePractice) {
    LevelUpClip = LoadVoiceClip(GetVoiceOverClip(ModePractice, 0, 0));
    LevelDownClip = LoadVoiceClip(GetVoiceOverClip(ModePractice, 0, 1));
    PracticeIntroClip = LoadVoiceClip(PracticeIntroClipFiles[RandomRange(0, PracticeIntroClipCount - 1)]);
  }
  // The concerts carry no comments; free play has none either.
  if ((GameMode >= ModeConcert1 && GameMode <= ModeConcert3) || GameMode == ModeFreePlay) {
    LoadOutroClip();
    return;
  }
  // Each call updates the history, so a clip can come back once its speaker has made three further
  // picks; the twelve slots need not all differ.
  for (int i = 0; i < VoiceCommentCount; ++i) {
    PraiseClips[i] = LoadVoiceClip(GetVoiceOverClip(GameMode, 1, 0));
    CriticismClips[i] = LoadVoiceClip(GetVoiceOverClip(GameMode, 1, 1));
  }
  if (GameMode == ModeKeepUp) FinaleClip = LoadVoiceClip(FinaleClipFile);
  LoadOutroClip();
}

// Takes the id by reference to reset it, so a later release does not pass on an old id. Slots that
// were not loaded hand -1 to KillSound.
static void KillClip(int32_t& id) {
  KillSound(id);
  id = -1;
}

void ReleaseDanceVoiceClips() {
  KillClip(FinaleClip);
  KillClip(OutroClip);
  KillClip(PracticeIntroClip);
  for (int i = 0; i < VoiceCommentCount; ++i) KillClip(PraiseClips[i]);
  for (int i = 0; i < VoiceCommentCount; ++i) KillClip(CriticismClips[i]);
  KillClip(LevelUpClip);
  KillClip(LevelDownClip);
}

void PlayModeIntroVoice() {
  if (GameMode < 0 || GameMode >= GameModeCount || !IntroClipFiles[GameMode]) return;
  CurrentVoiceClip = AddAndPlaySound(0, IntroClipFiles[GameMode], ChannelVoiceOver, 0);
  // The range test relies on the order of the mode constants, with the concerts up to ModeKeepUp
  // lying together.
  if (GameMode >= ModeConcert1 && GameMode <= ModeKeepUp) PlayCheer();
}
