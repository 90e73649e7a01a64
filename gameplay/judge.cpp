/*
 * Runs a dance from key press to verdict, with all working state in the globals below.
 * UpdateLanesAndJudge is the per-frame entry: it collects symbol hits and loose presses for the
 * slot JudgeSlot, and once the clock passes that slot's due time it calls JudgeSlotNow for the
 * verdict, then AfterVerdict for its consequences. AfterVerdict clears the hit and press counts,
 * so each slot starts with none. The dance finishes through EndChart, or through LoseDance when
 * the meter drops below zero. Sounds and dancer animation go through the replaceable Effects
 * table.
 */
#include "gameplay/judge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/progress.h"
#include "frontend/screen_objects.h"
#include "gameplay/chart_edit.h"
#include "gameplay/dance_state.h"
#include "gameplay/dancer_animation.h"
#include "gameplay/lanes.h"
#include "gameplay/meter_display.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "gameplay/voice_feedback.h"
#include "render/dancer_drawing.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"

int32_t JudgeSlot = 0;
// Counts each hit, even those beyond the storage of HitDistances, so readers of the array must cap
// the index at ComboCapacity.
int32_t HitCount = 0;
float HitDistances[ComboCapacity];
int32_t ComboCount = 0;
int32_t ComboLanes[ComboCapacity];
// Lane pixels between each press and the due time of the slot being judged; a larger lead means an
// earlier press.
float ComboLeads[ComboCapacity];
// One row per beat, entries are lane + 1 and 0 is empty. Up to four keys are stored in a row, but
// only the first three take part in the lookup.
int32_t BeatGroups[3][4];
int32_t JudgeResult = JudgeNone;
int32_t JudgedMove = 0;
int32_t ComposedMove = 0;
int32_t SuccessStreak = 0;
int32_t MissStreak = 0;
int32_t PraiseCounter = 0;
int32_t CriticismCounter = 0;
int32_t FillerCounter = 0;
int32_t PraiseIndex = 0;
int32_t CriticismIndex = 0;
// A clean move adds 1 up to 10, a miss outside practice takes 2, and going below 0 loses the
// dance.
int32_t Meter = 10;

constexpr uint16_t ReturnKey = 28;
constexpr uint16_t KeypadEnterKey = 156;
constexpr int SpaceLane = 4;
constexpr int StreakForLevel = 8;
constexpr int FillerAfterSuccesses = 12;
constexpr int FillerPoints = 500;
constexpr int LevelPoints = 200;
constexpr int PassMeter = 6;

// --- the game's own effects ---

static void GamePlayVoice(int soundId) { PlaySound(soundId, ChannelDanceVoice, 0); }
static void GamePlayFinaleSong(const char* name) {
  StopTrack();
  PlayTrack(name);
}
static void GameSetAnimation(int slot) {
  if (Md3AnimState* lead = DancerAnimState(GetObject(LeadDancerId))) SetAnimation(*lead, slot);
}
static void GameSetNextAnimation(int objectId, int id) {
  if (Md3AnimState* dancer = DancerAnimState(GetObject(objectId))) SetNextAnimation(*dancer, id);
}

static const JudgeEffects GameEffects = {GamePlayVoice,      PlayCheer,        StartMusicFadeOut,
                                         GamePlayFinaleSong, GameSetAnimation, GameSetNextAnimation};
static const JudgeEffects* Effects = &GameEffects;

// Keeps the caller's pointer, not a copy, so the struct must stay alive while it is installed.
// Effects itself is never null, which is why the calls below don't check it.
void SetJudgeEffects(const JudgeEffects* effects) { Effects = effects ? effects : &GameEffects; }

// --- helpers ---

static bool ModeBanked() {
  // The range test must come first: a GameMode outside the table counts as not banked instead of
  // indexing past the array.
  return GameMode >= 0 && GameMode < GameModeCount && Progress.BankedScore[GameMode] != 0;
}

// The due time of the slot judged next; beyond the queue's storage nothing is ever due.
static float DueTime() {
  if (JudgeSlot < 0 || JudgeSlot >= MoveQueueSlots) return HUGE_VALF;
  return MoveQueue.times[JudgeSlot];
}

// Shared by symbol hits and loose presses, so ComboCount is the total of both while HitCount holds
// the hits alone.
static void RecordPress(int lane) {
  if (ComboCount < ComboCapacity) {
    ComboLanes[ComboCount] = lane + 1;
    ComboLeads[ComboCount] = DueTime() - LaneScroll;
  }
  // Counts on past the storage, so surplus presses still make ComboCount differ from HitCount.
  ++ComboCount;
}

static void SetSlotSymbolsState(int slot, int state) {
  for (LaneSprite& symbol : LaneSprites)
    if (symbol.queueSlot == slot) symbol.state = state;
}

int SuccessPoints(int mode, int hitCount, const float* hitDistances) {
  // Each hit earns a twentieth of a point per pixel of window left; the distances are whole
  // pixels, so the sum is exact in integers.
  int window = static_cast<int>(HitWindow[mode]);
  // For example, with a window of 40 and hits 4 and 10 pixels off, the sum is 36 + 30 = 66
  // twentieths, which gives 3 points after the integer division, plus the lane speed.
  int twentieths = 0;
  for (int i = 0; i < std::min(hitCount, ComboCapacity); ++i)
    twentieths += window - static_cast<int>(hitDistances[i]);
  return twentieths / 20 + static_cast<int>(LaneSpeed[mode]);
}

int ComposeMoveFromPresses() {
  if (ComboCount <= 0 || ComboCount >= ComboCapacity) return 0;
  for (auto& group : BeatGroups)
    for (int32_t& entry : group) entry = 0;
  int fill[3] = {0, 0, 0};
  float s = BeatSpacing[GameMode];
  for (int i = 0; i < ComboCount; ++i) {
    float lead = ComboLeads[i];
    int g;
    // With a spacing of 50, leads of 120, 70 and 20 fall in the first, second and third beat. A
    // press whose own beat already holds four keys drops into the third beat if that has room.
    if (lead > 2 * s && fill[0] < 4)
      g = 0;
    else if (lead > s && lead <= 2 * s && fill[1] < 4)
      g = 1;
    else if (fill[2] < 4)
      g = 2;
    else
      continue;  // no room left: the press counts for nothing
    BeatGroups[g][fill[g]++] = ComboLanes[i];
  }
  int keys[9];
  for (int g = 0; g < 3; ++g) {
    int32_t* e = BeatGroups[g];
    // The first three of a beat sorted ascending, empty entries last.
    std::sort(e, e + 3, [](int32_t a, int32_t b) {
      // Zero must compare as larger than any key, and two zeros as equal, to keep a valid ordering
      // for std::sort: 5, 2, 0 becomes 2, 5, 0.
      if (a == 0 || b == 0) return b == 0 && a != 0;
      return a < b;
    });
    for (int k = 0; k < 3; ++k) keys[3 * g + k] = e[k];
  }
  return FindMoveByButtons(keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6], keys[7],
                           keys[8]);
}

// Takes the key only for a symbol still pending. Marking it held uses the press up, so that the
// loose-press loop later in the frame does not record it a second time and spoil the ComboCount ==
// HitCount test.
static bool HitKey(uint16_t key, const LaneSprite& symbol) {
  if (KeyPressed(key) && symbol.state == LanePending) {
    SetKeyHeld(key);
    return true;
  }
  return false;
}

static void MoveSymbolsAndTakeHits(float step) {
  for (LaneSprite& symbol : LaneSprites) {
    SpriteObject* s = LaneSymbolSprite(symbol);
    if (!s || symbol.lane < 0 || symbol.lane >= LaneCount) continue;
    ScrollLaneSprite(s, step);
    // Truncated to whole pixels, which SuccessPoints relies on for its integer sum.
    int d = std::abs(static_cast<int>(s->position.y - static_cast<float>(LaneTargetY[symbol.lane])));
    if (static_cast<float>(d) < HitWindow[GameMode] && !ReplayFlag) {
      bool hit = HitKey(LaneKeys[symbol.lane], symbol);
      if (!hit && symbol.lane == SpaceLane) hit = HitKey(ReturnKey, symbol) || HitKey(KeypadEnterKey, symbol);
      if (hit) {
        if (HitCount < ComboCapacity) HitDistances[HitCount] = static_cast<float>(d);
        ++HitCount;
        // Leaving the pending state keeps this symbol from being hit again; the look is updated
        // below, so the change shows in the same frame.
        symbol.state = LaneHit;
        RecordPress(symbol.lane);
      }
    }
    UpdateLaneSymbolLook(symbol, s);
  }
}

// --- the end of a dance ---

static void LoseDance() {
  // Brings the meter back from below zero before AfterVerdict passes it to the display.
  Meter = 0;
  DancePhase = PhaseAfterSong;
  SetStateTime(0.0f);
  DancePassed = 0;
  Effects->setNextAnimation(LeadDancerId, MoveLeadFailed);
  Effects->setNextAnimation(BackupDancerId, MovePartnerFailed);
}

static void EndChart() {
  // A passing keep-up dance does not end the first time its chart runs out: the finale is appended
  // and play goes on. FinaleState is then no longer off, so the next call falls through to the
  // real ending.
  if (FinaleState == FinaleOff && GameMode == ModeKeepUp && Meter >= PassMeter && !ReplayFlag) {
    ScheduleFinale();
    FinaleState = FinaleScheduled;
    Effects->playVoice(FinaleClip);
    Effects->playCheer();
    return;
  }
  DancePhase = PhaseAfterSong;
  NextDancerSlot = 0;
  FinaleState = FinaleOff;
  SetStateTime(0.0f);
  Effects->startMusicFadeOut();
  bool concert = GameMode >= ModeConcert1 && GameMode <= ModeConcert3;
  if (Meter >= PassMeter && !ReplayFlag) {
    DancePassed = 1;
    Effects->setNextAnimation(LeadDancerId, MoveIdle);
    Effects->setNextAnimation(BackupDancerId, MovePartnerPassed);
    // The practice studio ends with its own outro too.
    if ((GameMode >= ModeAudition1 && GameMode <= ModeConcert3) || GameMode == ModePractice)
      Effects->playVoice(OutroClip);
    if (concert) Effects->playCheer();
    // Pays the pass bonus only while the mode has no banked score; a mode numbered 2 would give
    // (10 + 10) * 100 = 2000.
    if (GameMode >= ModeAudition1 && GameMode <= ModeKeepUp && !ModeBanked())
      Score += (5 * GameMode + 10) * 100;
  } else if (GameMode == ModePractice) {
    Effects->playVoice(OutroClip);
  } else if (ReplayFlag && DancePassed) {
    // A replay takes its ending from the DancePassed left by the recorded dance, not from the
    // meter.
    Effects->setNextAnimation(LeadDancerId, MoveIdle);
    Effects->setNextAnimation(BackupDancerId, MovePartnerPassed);
    if (concert) Effects->playCheer();
  } else {
    Effects->setNextAnimation(LeadDancerId, MoveLeadFailed);
    Effects->setNextAnimation(BackupDancerId, MovePartnerFailed);
  }
  ClearLaneSprites();
}

// --- verdicts ---

static void CountSuccess() {
  // The streaks drive level changes and the counters drive spoken remarks; they are kept apart
  // because AfterVerdict resets them at different moments.
  ++SuccessStreak;
  ++PraiseCounter;
  MissStreak = 0;
  CriticismCounter = 0;
}

static void CountMiss() {
  ++MissStreak;
  ++CriticismCounter;
  SuccessStreak = 0;
  PraiseCounter = 0;
}

// The branches are in order of priority: replay, filler, finale, then the player's own hits. Each
// sets JudgeResult and JudgedMove before starting the animation, so code run by that effect can
// already read the verdict.
static void JudgeSlotNow(int j) {
  int id = MoveQueue.ids[j];
  if (ReplayFlag) {
    int r = MoveQueue.results[j];
    if (r >= 0) {
      JudgeResult = JudgeSuccess;
      JudgedMove = r;
      Effects->setAnimation(j);
      CountSuccess();
    } else {
      CountMiss();
      JudgeResult = JudgeFail;
      JudgedMove = 0;
      Effects->setAnimation(j);
    }
  } else if (id >= FirstFillerMove) {
    // A filler needs no keys and leaves the meter and streaks untouched.
    JudgedMove = FillerMove;
    JudgeResult = JudgeSuccess;
    Effects->setAnimation(j);
    if (!ModeBanked()) Score += FillerPoints;
  } else if (FinaleState != FinaleOff) {
    JudgeResult = JudgeSuccess;
    JudgedMove = id;
    Effects->setAnimation(j);
    // Only the first finale slot to be judged starts the song; the state change stops later slots
    // from restarting it.
    if (FinaleState == FinaleScheduled) {
      FinaleState = FinaleSongPlaying;
      Effects->playFinaleSong(FinaleSongFile);
    }
  } else if (HitCount > 0 && HitCount == MoveTable[id].requiredButtons && ComboCount == HitCount) {
    // Reached only with exactly the required hits and no loose press. For a three-button move,
    // three hits plus one stray key make ComboCount 4 against HitCount 3, and the slot is a miss.
    JudgeResult = JudgeSuccess;
    JudgedMove = id;
    Effects->setAnimation(j);
    ++Meter;
    if (GameMode < ModePractice && !ModeBanked()) Score += SuccessPoints(GameMode, HitCount, HitDistances);
    CountSuccess();
    ++FillerCounter;
    SetSlotSymbolsState(j, LaneHit);
  } else {
    // Must run while ComboCount still holds this slot's presses; AfterVerdict clears it.
    ComposedMove = ComposeMoveFromPresses();
    CountMiss();
    FillerCounter = 0;
    if (GameMode != ModePractice) Meter -= 2;
    // Keys that spell no move, or spell the scheduled move without the hits to match, are a plain
    // failure. Any other known move is danced as freestyle, yet it still costs the meter and the
    // streak.
    if (ComposedMove < 1 || ComposedMove == id) {
      JudgeResult = JudgeFail;
      JudgedMove = 0;
    } else {
      JudgeResult = JudgeFreestyle;
      JudgedMove = ComposedMove;
    }
    Effects->setAnimation(j);
    SetSlotSymbolsState(j, LaneMissed);
  }
}

static void AfterVerdict(int j) {
  ++JudgeSlot;
  HitCount = 0;
  ComboCount = 0;
  bool levelClipPlayed = false;
  // JudgeSlot has already moved on, so this is true while at least two slots are unjudged: with a
  // length of 10, up to JudgeSlot 8.
  bool moreToCome = JudgeSlot < MoveQueue.length - 1;

  // Tested before the streak is reset further down, so the picture appears on the verdict that
  // completes the eighth success and goes away with the next one.
  SetVisible(StylinPictureObject, SuccessStreak == StreakForLevel && GameMode < ModePractice &&
                                     FinaleState == FinaleOff && !ReplayFlag);
  if (MissStreak > StreakForLevel) SuccessStreak = MissStreak = 0;
  if (FinaleState == FinaleSongPlaying) {
    SetVisible(YouDidItPictureObject, true);
    SetVisible(StylinPictureObject, false);
  } else {
    SetVisible(YouDidItPictureObject, false);
  }

  // A replay writes no score and leaves the phrase level alone.
  if (SuccessStreak >= StreakForLevel) {
    if (!ReplayFlag) {
      if (!ModeBanked()) Score += LevelPoints;
      ++PhraseLevel;
      ClampPhraseLevel();
      if (GameMode == ModePractice && moreToCome) {
        Effects->playVoice(LevelUpClip);
        levelClipPlayed = true;
      }
    }
    // Reset in a replay as well, so the streak picture and levels count in fresh runs of eight.
    SuccessStreak = MissStreak = 0;
  } else if (MissStreak >= StreakForLevel && GameMode == ModePractice && !ReplayFlag) {
    --PhraseLevel;
    ClampPhraseLevel();
    if (moreToCome) {
      Effects->playVoice(LevelDownClip);
      levelClipPlayed = true;
    }
    SuccessStreak = MissStreak = 0;
  }

  // The threshold is drawn anew for each verdict, so remarks do not come at a fixed interval.
  int r = GameMode == ModeKeepUp ? RandomRange(4, 5) : RandomRange(2, 4);
  bool speaks = !levelClipPlayed && moreToCome && !ReplayFlag &&
                (GameMode <= ModeAudition3 || GameMode == ModeKeepUp || GameMode == ModePractice);
  if (PraiseCounter >= r && FinaleState == FinaleOff) {
    if (speaks) {
      Effects->playVoice(PraiseClips[PraiseIndex]);
      LastPraise = PraiseIndex;
      PraiseIndex = (PraiseIndex + 1) % VoiceCommentCount;
    }
    // Cleared even when nothing was spoken, so a silent stretch does not leave a remark waiting.
    PraiseCounter = CriticismCounter = 0;
  } else if (CriticismCounter >= r && FinaleState == FinaleOff) {
    if (speaks) {
      Effects->playVoice(CriticismClips[CriticismIndex]);
      LastCriticism = CriticismIndex;
      CriticismIndex = (CriticismIndex + 1) % VoiceCommentCount;
    }
    PraiseCounter = CriticismCounter = 0;
  }

  // The keep-up finale is the closing six moves as scheduled: a filler inside it would freeze the
  // lanes and pay for moves nobody danced.
  if (FillerCounter > FillerAfterSuccesses && GameMode != ModePractice && FinaleState == FinaleOff &&
      JudgeSlot < MoveQueue.length - 2) {
    // Needs more than twelve clean moves since the last miss or filler, so thirteen at the
    // earliest, and at least three slots still to be judged.
    InsertFillerMove();
    FillerCounter = 0;
  }

  // Stores what was actually danced, for a later replay; a replay itself must leave these entries
  // alone. This has to come before JudgeResult and ComposedMove are cleared below.
  if (!ReplayFlag) {
    if (JudgeResult == JudgeSuccess)
      MoveQueue.results[j] = MoveQueue.ids[j];
    else if (JudgeResult == JudgeFreestyle)
      MoveQueue.results[j] = ComposedMove;
    else
      MoveQueue.results[j] = -1;
  }
  JudgeResult = JudgeNone;
  ComposedMove = 0;
  JudgedMove = 0;

  if (Meter > 10 && !ReplayFlag) {
    Meter = 10;
  } else if (Meter < 0) {
    LoseDance();
    // The slots after the lost one were never danced: a replay stops where the dance did.
    for (int i = JudgeSlot; i < MoveQueue.length && i < MoveQueueSlots; ++i)
      MoveQueue.results[i] = ResultNotDanced;
  }
  // The practice meter is never seen, nor is the meter of a replay.
  ShowMeterLevel(GameMode == ModePractice || ReplayFlag ? MeterLevels : Meter);
}

void UpdateLanesAndJudge(float dt) {
  if (PauseMenuState != PauseNone) return;
  // The clock runs on during a freeze; only the symbols are held back.
  LaneScroll += dt * LaneSpeed[GameMode];
  float step = dt;
  if (LaneFreeze > 0.0f) {
    // The symbols stand still for exactly the freeze, which delays each of them by the length
    // the chart was shifted: in the frame it runs out, they move on for the rest of the frame.
    const float frozen = std::min(LaneFreeze, dt);
    // With 0.010 s of freeze left and a frame of 0.016 s, the symbols stand for 0.010 s and move
    // for the remaining 0.006 s.
    LaneFreeze -= frozen;
    step = dt - frozen;
  }
  MoveSymbolsAndTakeHits(step);

  // Loose presses count only in the last four beat spacings before the due time: with a spacing of
  // 50 and a move due at 1000, from just after 800. Symbol hits were taken first, so what remains
  // here matched no symbol.
  if (LaneScroll > DueTime() - 4.0f * BeatSpacing[GameMode]) {
    for (int lane = 0; lane < LaneCount; ++lane) {
      if (!KeyPressed(LaneKeys[lane])) continue;
      SetKeyHeld(LaneKeys[lane]);
      RecordPress(lane);
    }
  }

  // Must precede the due-time test: past the queue's storage DueTime is infinite, so that test
  // would return every frame and the chart would never end.
  if (JudgeSlot >= MoveQueue.length || JudgeSlot >= MoveQueueSlots) {
    EndChart();
    return;
  }
  if (LaneScroll <= DueTime()) return;
  int j = JudgeSlot;
  if (ReplayFlag && MoveQueue.results[j] == ResultNotDanced) {
    EndChart();
    return;
  }
  // The slot is held in j because AfterVerdict advances JudgeSlot at once but still has to write
  // the result of the slot just judged. At most one slot is judged per frame.
  JudgeSlotNow(j);
  AfterVerdict(j);
}
