/*
 * Drives the lane and judge code one frame at a time and lets a test read back what happened.
 * Begin has to come first: it resets the game's globals and swaps in a symbol maker and a set of
 * judge effects, which End takes out again. Frame puts key presses into KeyState and runs the
 * judge; RunUntilJudged and AutoPlay are loops around it. The state is global, so only one dance
 * can run at a time.
 */
#include "tests/support/dance_harness.h"

#include <algorithm>
#include <cmath>

#include "frontend/progress.h"
#include "gameplay/dance_state.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/meter_display.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/app.h"
#include "shell/input.h"
#include "tables/gameplay_tables.h"

namespace dancetest {

namespace {

std::vector<std::string> RecordedCalls;
int NextTestId = 5000;

// Ids keep counting up across dances, since Begin does not reset the counter, so a stale id from
// an earlier dance never matches a new symbol.
int MakeBareSymbol(const ObjectDescriptor& row) {
  SpriteObject* s = new SpriteObject();
  s->kind = KindSprite;
  s->id = NextTestId++;
  s->mode = row.spriteMode;
  s->SetPosition(row.x, row.y, row.z);
  RegisterObject(s);
  return s->id;
}

void AddPicture(int id, float y) {
  SpriteObject* s = new SpriteObject();
  s->kind = KindSprite;
  s->id = id;
  s->mode = SpriteScreen;
  s->SetPosition(0.0f, y, 0.0f);
  RegisterObject(s);
}

void RecVoice(int id) { RecordedCalls.push_back("voice " + std::to_string(id)); }
void RecCheer() { RecordedCalls.push_back("cheer"); }
void RecFade() { RecordedCalls.push_back("fadeout"); }
void RecSong(const char* name) { RecordedCalls.push_back(std::string("song ") + name); }
// The result and the move are read from the globals at the moment of the call, so the text keeps
// what the judge had decided then, even if they change later.
void RecAnim(int slot) {
  RecordedCalls.push_back("anim " + std::to_string(slot) + " " + std::to_string(JudgeResult) + " " +
                          std::to_string(JudgedMove));
}
void RecNext(int object, int id) {
  RecordedCalls.push_back("next " + std::to_string(object) + " " + std::to_string(id));
}

const JudgeEffects Recorder = {RecVoice, RecCheer, RecFade, RecSong, RecAnim, RecNext};

void RemoveAllObjects() {
  // DeleteObject returns the iterator to go on with; advancing the old one would use an erased
  // element.
  auto it = SceneObjects.begin();
  while (it != SceneObjects.end()) it = DeleteObject(it);
}

// A bad index gives null, which the symbol queries below turn into NAN, false or -1.
SpriteObject* Sprite(int index) {
  if (index < 0 || index >= static_cast<int>(LaneSprites.size())) return nullptr;
  return LaneSymbolSprite(LaneSprites[index]);
}

}  // namespace

void Begin(int mode) {
  RemoveAllObjects();
  RecordedCalls.clear();
  for (uint16_t& k : KeyState) k = InputUp;
  GameMode = mode;
  ReplayFlag = 0;
  Score = 0;
  DancePassed = 0;
  DancePhase = PhaseDancing;
  PauseMenuState = PauseNone;
  Progress = ProgressRecord{};
  FinaleState = FinaleOff;
  LaneFreeze = 0.0f;
  PraiseIndex = CriticismIndex = 0;
  // The mode is used as an array index here, so it must be a valid one.
  PhraseLevel = StartPhraseLevel[mode];
  // The maker goes in before CreateLanePool at the end, so that the pool's symbols come from it.
  SetLaneSymbolMaker(MakeBareSymbol);
  SetJudgeEffects(&Recorder);
  BuildMoveTables();
  ResetLaneState();
  ResetChartState();
  for (int i = 0; i < MeterLevels; ++i) AddPicture(FirstMeterObject + i, 0.0f);
  AddPicture(StylinPictureObject, 462.0f);
  AddPicture(YouDidItPictureObject, 462.0f);
  // Each state and lane gets its own number, so SymbolTexture tells both: 32 is a missed symbol in
  // lane 2.
  for (int lane = 0; lane < LaneCount; ++lane) {
    LaneHitTextures[lane] = 10 + lane;
    LanePendingTextures[lane] = 20 + lane;
    LaneMissedTextures[lane] = 30 + lane;
  }
  CreateLanePool();
}

void End() {
  RemoveAllObjects();
  LaneSprites.clear();
  SetLaneSymbolMaker(nullptr);
  SetJudgeEffects(nullptr);
  ReplayFlag = 0;
  PauseMenuState = PauseNone;
  for (uint16_t& k : KeyState) k = InputUp;
}

std::vector<std::string>& Calls() { return RecordedCalls; }

bool Called(const std::string& call) {
  for (const std::string& c : RecordedCalls)
    if (c == call) return true;
  return false;
}

// Only the start is compared: "voice " counts every voice line, but "voice 1" also counts "voice
// 12".
int CountCalls(const std::string& prefix) {
  int n = 0;
  for (const std::string& c : RecordedCalls)
    if (c.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

// Each id overwrites the same one-move phrase, so it must be scheduled before the next is written.
void QueueMoves(std::initializer_list<int> ids) {
  constexpr int Scratch = PhraseTableSize - 1;  // a phrase row the game never defines
  for (int id : ids) {
    PhraseTable[Scratch].moveCount = 1;
    PhraseTable[Scratch].moves[0] = id;
    ScheduleMove(Scratch, 0);
  }
}

void Frame(float dt, const std::vector<uint16_t>& keys) {
  for (uint16_t k : keys) KeyState[k] = InputPressed;
  UpdateLanesAndJudge(dt);
  // Held keys are let go as well, so the same key can be pressed afresh in the next frame.
  for (uint16_t& k : KeyState)
    if (k == InputPressed || k == InputHeld) k = InputUp;
}

void Frame(float dt, std::initializer_list<uint16_t> keys) { Frame(dt, std::vector<uint16_t>(keys)); }

bool RunUntilJudged(int slot, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Testing before the frame means that a slot already judged costs no frames; the test after
    // the loop covers the last frame run.
    if (JudgeSlot > slot || DancePhase == PhaseAfterSong) return true;
    Frame(FrameDt);
  }
  return JudgeSlot > slot || DancePhase == PhaseAfterSong;
}

std::vector<uint16_t> KeysDueThisFrame(float dt, float tolerance) {
  std::vector<uint16_t> keys;
  // A freeze uses up frame time before the symbols scroll: with dt 0.015625 and 0.01 of freeze
  // left, they move for 0.005625. A freeze of dt or longer gives a step of 0.
  const float step = dt - std::min(LaneFreeze, dt);
  for (const LaneSprite& symbol : LaneSprites) {
    if (symbol.state != LanePending || symbol.queueSlot < 0) continue;
    SpriteObject* s = LaneSymbolSprite(symbol);
    if (!s) continue;
    float next = s->position.y - step * LaneSpeed[GameMode];
    if (std::fabs(next - LaneTargetLine) <= tolerance) {
      uint16_t key = LaneKeys[symbol.lane];
      bool already = false;
      // Two symbols of one lane can be due together, but they share a single key.
      for (uint16_t k : keys) already = already || k == key;
      if (!already) keys.push_back(key);
    }
  }
  return keys;
}

int AutoPlay(float tolerance, int maxFrames) {
  int frames = 0;
  while (frames < maxFrames && DancePhase != PhaseAfterSong) {
    // The keys are worked out before the frame moves anything, because the prediction starts from
    // the current positions.
    Frame(FrameDt, KeysDueThisFrame(FrameDt, tolerance));
    ++frames;
  }
  return frames;
}

std::vector<int> SymbolsOfSlot(int slot) {
  std::vector<int> out;
  for (size_t i = 0; i < LaneSprites.size(); ++i)
    if (LaneSprites[i].queueSlot == slot) out.push_back(static_cast<int>(i));
  return out;
}

float SymbolY(int index) {
  SpriteObject* s = Sprite(index);
  // NAN equals nothing, so an equality check on a missing symbol fails instead of matching by
  // chance.
  return s ? s->position.y : NAN;
}

void SetSymbolY(int index, float y) {
  if (SpriteObject* s = Sprite(index)) s->SetPosition(s->position.x, y, s->position.z);
}

bool SymbolVisible(int index) {
  SpriteObject* s = Sprite(index);
  return s && s->visible;
}

int32_t SymbolTexture(int index) {
  SpriteObject* s = Sprite(index);
  return s ? s->textureId : -1;
}

float ObjectY(int id) {
  SceneObject* o = GetObject(id);
  // The cast is unchecked: the id must belong to an object that has a position.
  return o ? static_cast<PlacedObject*>(o)->position.y : NAN;
}

bool ObjectVisible(int id) {
  SceneObject* o = GetObject(id);
  return o && o->visible;
}

}  // namespace dancetest
