/*
 * Fills the dance's move queue and places, recolours and recycles the lane symbols that announce
 * its moves. Queueing a move stamps it with the chart clock, tags a symbol for each key with the
 * queue slot, then moves the clock on by the move's length. An opening phrase makes fresh symbols,
 * while later moves claim free entries of LaneSprites. Either kind becomes free again once it has
 * scrolled past the screen edge. ResetLaneState empties LaneSprites, so it has to run before the
 * pool is created, not after.
 */
#include "gameplay/lanes.h"

#include <cstdio>

#include "gameplay/dance_state.h"
#include "gameplay/judge.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "platform/debug.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "render/textures.h"
#include "tables/gameplay_tables.h"

const int32_t LaneTargetY[5] = {LaneTargetLine, LaneTargetLine, LaneTargetLine, LaneTargetLine,
                                LaneTargetLine};

std::vector<LaneSprite> LaneSprites;
MoveQueueRecord MoveQueue;

float LaneScroll = 0.0f;
float LaneFreeze = 0.0f;
float ChartTime = 0.0f;
float ChartCursor = 0.0f;
float NextMoveTime = 0.0f;

uint32_t LaneHitTextures[5];
uint32_t LanePendingTextures[5];
uint32_t LaneMissedTextures[5];

// Pooled symbols sit 100 px above the chart position of their beat, the opening phrase's 90.
constexpr float PooledSymbolLift = 100.0f;
constexpr float OpeningSymbolLift = 90.0f;
constexpr float ParkedY = -100.0f;
constexpr float BelowScreenY = -64.0f;
constexpr float AboveScreenY = 800.0f;

static int MakeSymbolThroughFactory(const ObjectDescriptor& row) {
  SceneObject* object = CreateSceneObject(row, -1);
  return object ? object->id : -1;
}

static LaneSymbolMaker SymbolMaker = MakeSymbolThroughFactory;

void SetLaneSymbolMaker(LaneSymbolMaker maker) {
  SymbolMaker = maker ? maker : MakeSymbolThroughFactory;
}

// The lane must be 0 to 4, as it indexes the position and picture tables directly.
ObjectDescriptor LaneSymbolRow(int lane) {
  ObjectDescriptor row{};
  row.model = 0;
  row.kind = KindSprite;
  row.x = LaneSymbolX[lane];
  row.y = 263.0f;
  row.z = LayerBack;
  row.spriteMode = SpriteScreen;
  row.scale = 3.09f;
  row.fileName = LanePendingTextureFiles[LanePendingSetOfMode(GameMode)][lane];
  return row;
}

SpriteObject* LaneSymbolSprite(const LaneSprite& symbol) {
  SceneObject* object = GetObject(symbol.objectId);
  if (!object || object->kind != KindSprite) return nullptr;
  return static_cast<SpriteObject*>(object);
}

void ResetLaneState() {
  // With LaneScroll at 0, the first queued move is due 8 * LaneSpeed pixels ahead, which is the
  // lead-in. Both clocks must start equal, because one sets due times and the other symbol
  // positions.
  ChartCursor = ChartTime = 8.0f;
  LaneScroll = 0.0f;
  HitCount = 0;
  JudgeSlot = 0;
  ComboCount = 0;
  JudgeResult = JudgeNone;
  SuccessStreak = 0;
  MissStreak = 0;
  PraiseCounter = 0;
  CriticismCounter = 0;
  FillerCounter = 0;
  Meter = 10;
  // Symbols of an earlier scene name objects that are gone with it.
  LaneSprites.clear();
}

// Only the pending pictures depend on the mode, so GameMode must be set before this runs.
void AcquireLaneTextures() {
  int set = LanePendingSetOfMode(GameMode);
  for (int lane = 0; lane < LaneCount; ++lane) {
    LaneHitTextures[lane] = AcquireTexture(LoaderTga, LaneHitTextureFiles[lane], false);
    LanePendingTextures[lane] = AcquireTexture(LoaderTga, LanePendingTextureFiles[set][lane], false);
    LaneMissedTextures[lane] = AcquireTexture(LoaderTga, LaneMissedTextureFiles[lane], false);
  }
}

void CreateLanePool() {
  for (int lane = 0; lane < LaneCount; ++lane) {
    ObjectDescriptor row = LaneSymbolRow(lane);
    for (int i = 0; i < LanePoolPerLane; ++i) {
      int id = SymbolMaker(row);
      SceneObject* object = GetObject(id);
      // A symbol that could not be made is left out, so a lane's pool may hold fewer than 30.
      if (!object || object->kind != KindSprite) continue;
      SpriteObject* s = static_cast<SpriteObject*>(object);
      // The parked y of -100 is under the -64 limit in UpdateLaneSymbolLook, so a waiting symbol
      // stays hidden and free.
      s->SetPosition(s->position.x, ParkedY, s->position.z);
      s->visible = 0;
      LaneSprites.push_back({id, LanePending, lane, -1});
    }
  }
}

void CreateLaneButtons() {
  AcquireLaneTextures();
  CreateLanePool();
}

void ScrollLaneSprite(SpriteObject* s, float dt) {
  // During a replay the symbols keep their place.
  if (ReplayFlag || !s) return;
  s->SetPosition(s->position.x, s->position.y - dt * LaneSpeed[GameMode], s->position.z);
}

void ClearLaneSprites() {
  for (auto it = LaneSprites.begin(); it != LaneSprites.end();) {
    SceneObject* object = GetObject(it->objectId);
    if (object && object->deletePending) {
      ++it;  // already on its way out
      continue;
    }
    // The object is only flagged here, and its entry goes at once, even when the object no longer
    // exists. Since erase returns the next entry, this path needs no increment.
    if (object) object->deletePending = 1;
    it = LaneSprites.erase(it);
  }
}

static void PlaceSymbol(SpriteObject* s, float y) { s->SetPosition(s->position.x, y, s->position.z); }

// The move a phrase plays at a step; -1 outside the phrase table.
static int PhraseMove(int phrase, int step) {
  // The id is checked as well as the phrase and step, so callers can index bank 0 of MoveTable
  // with any result that isn't negative.
  if (phrase < 0 || phrase >= PhraseTableSize || step < 0 || step >= 6) return -1;
  int id = PhraseTable[phrase].moves[step];
  return id >= 0 && id < MoveBankSize ? id : -1;
}

// Claims the first free symbol of the key's lane for the slot at MoveQueue.length, so it must run
// before ScheduleMove raises that length. Beat 1, key 2 reads buttons[5]; a code of 3 there means
// lane 2.
bool ActivateLaneSprite(int phrase, int beat, int key, int step) {
  int id = PhraseMove(phrase, step);
  if (id < 0 || MoveQueue.length >= MoveQueueSlots) return false;
  int code = MoveTable[id].buttons[3 * beat + key];
  for (LaneSprite& symbol : LaneSprites) {
    if (symbol.queueSlot != -1 || symbol.lane != code - 1) continue;
    SpriteObject* s = LaneSymbolSprite(symbol);
    if (!s) continue;
    // It stays hidden until UpdateLaneSymbolLook finds it within the screen range.
    s->visible = 0;
    symbol.state = LanePending;
    symbol.queueSlot = MoveQueue.length;
    // Symbols travel toward smaller y, so the first beat is placed two spacings ahead and the last
    // beat gets no offset.
    PlaceSymbol(s, ChartCursor * LaneSpeed[GameMode] + PooledSymbolLift -
                       BeatSpacing[GameMode] * (2 - beat) - LaneScroll);
    MoveTable[id].requiredButtons += 1;
    return true;
  }
  return false;  // the lane's pool is used up: the key gets no symbol and is not asked for
}

void ScheduleMove(int phrase, int step) {
  int id = PhraseMove(phrase, step);
  if (id < 0 || MoveQueue.length >= MoveQueueSlots) return;
  MoveRecord& move = MoveTable[id];
  // The row is shared by every slot that queues this move, so the count has to start again from
  // zero.
  move.requiredButtons = 0;
  for (int b = 0; b < 3; ++b)
    for (int k = 0; k < 3; ++k)
      if (move.buttons[3 * b + k] != 0) ActivateLaneSprite(phrase, b, k, step);
  // The due time is the move's whether or not any lane had a symbol left for it.
  MoveQueue.times[MoveQueue.length] = ChartTime * LaneSpeed[GameMode];
  MoveQueue.ids[MoveQueue.length] = id;
  ++MoveQueue.length;
  // A duration of 2 gives 1.5 s. All three clocks move on together, and only after the symbols and
  // due time have used the old values.
  float d = move.duration * MoveUnitSeconds;
  NextMoveTime += d;
  ChartTime += d;
  ChartCursor += d;
}

// Queues the phrase's moves in one go, up to six, stopping at the first invalid id or a full
// queue. Unlike ScheduleMove it leaves NextMoveTime alone.
void QueueOpeningPhrase(int phrase) {
  if (phrase < 0 || phrase >= PhraseTableSize) return;
  const PhraseRecord& p = PhraseTable[phrase];
  for (int step = 0; step < p.moveCount && step < 6; ++step) {
    int id = PhraseMove(phrase, step);
    if (id < 0 || MoveQueue.length >= MoveQueueSlots) break;
    MoveRecord& move = MoveTable[id];
    move.requiredButtons = 0;
    MoveQueue.times[MoveQueue.length] = ChartTime * LaneSpeed[GameMode];
    for (int b = 0; b < 3; ++b) {
      for (int k = 0; k < 3; ++k) {
        int code = move.buttons[3 * b + k];
        if (code == 0) continue;
        int objectId = SymbolMaker(LaneSymbolRow(code - 1));
        SceneObject* object = GetObject(objectId);
        if (!object || object->kind != KindSprite) continue;
        PlaceSymbol(static_cast<SpriteObject*>(object),
                    ChartCursor * LaneSpeed[GameMode] + OpeningSymbolLift -
                        BeatSpacing[GameMode] * (2 - b) - LaneScroll);
        // The new symbol joins the same list as the pool, so ActivateLaneSprite can reuse it once
        // its slot is back to -1.
        LaneSprites.push_back({objectId, LanePending, code - 1, MoveQueue.length});
        move.requiredButtons += 1;
      }
    }
    float d = move.duration * MoveUnitSeconds;
    ChartTime += d;
    MoveQueue.ids[MoveQueue.length] = id;
    ++MoveQueue.length;
    ChartCursor += d;
  }
  char line[64];
  std::snprintf(line, sizeof line, "Master Chunk Total    %d \n", MoveQueue.length);
  plat::DebugOutput(line);
}

void UpdateLaneSymbolLook(LaneSprite& symbol, SpriteObject* s) {
  int lane = symbol.lane;
  if (lane < 0 || lane >= LaneCount) return;
  float y = s->position.y;
  switch (symbol.state) {
    case LanePending:
      s->textureId = static_cast<int32_t>(LanePendingTextures[lane]);
      break;
    case LaneHit:
      s->textureId = static_cast<int32_t>(LaneHitTextures[lane]);
      break;
    case LaneMissed:
      // A missed symbol turns red only once it has passed the hit window.
      if (y < LaneTargetLine - HitWindow[GameMode])
        s->textureId = static_cast<int32_t>(LaneMissedTextures[lane]);
      break;
  }
  // Between -64 and 800 the symbol is shown; at 800 or more its visibility is left as it was.
  if (y < BelowScreenY) {
    s->visible = 0;
    symbol.queueSlot = -1;  // back to the pool, wherever it came from
  } else if (y < AboveScreenY) {
    s->visible = 1;
  }
}

void UpdatePopEffect(SceneObject* object, float dt) {
  if (!object || object->kind != KindSprite) return;
  PlacedObject* s = static_cast<PlacedObject*>(object);
  float x = s->position.x;
  float y = s->position.y;
  if (s->scale.x < 2.5f) {
    s->scale.x += dt * 2.5f;
    s->scale.y += dt * 2.5f;
    x -= dt * 0.125f;
    y -= dt * 0.325f;
  } else {
    s->scale.x += dt * 1.25f;
    s->scale.y += dt * 1.25f;
    x -= dt * 0.0625f;
    y -= dt * 0.1625f;
  }
  s->SetPosition(x, y, s->position.z);
  if (s->scale.x > 3.0f) s->visible = 0;
}
