// The note lanes: the chart of a dance (MoveQueue), the chart clock that places moves on it, and
// the lane symbols that slide down five lanes (Up, Down, Left, Right, Space) to the target line.
#pragma once
#include <cstdint>
#include <vector>

#include "render/object_factory.h"

struct SceneObject;
struct SpriteObject;

enum LaneSpriteState : int32_t { LanePending = 0, LaneHit = 1, LaneMissed = 2 };

constexpr int LaneTargetLine = 144;  // y of the target line in every lane
extern const int32_t LaneTargetY[5];
constexpr int LanePoolPerLane = 30;

// One lane symbol. The sprite is named by its scene object id, never held by pointer, so a
// scene cleared under the lanes leaves nothing dangling: a symbol whose object is gone is
// skipped.
struct LaneSprite {
  int32_t objectId;   // scene object id of the symbol's screen sprite
  int32_t state;      // LaneSpriteState
  int32_t lane;       // 0 to 4
  int32_t queueSlot;  // MoveQueue slot it shows, or -1 when free
};
extern std::vector<LaneSprite> LaneSprites;

constexpr int MoveQueueSlots = 1000;
struct MoveQueueRecord {
  int32_t ids[MoveQueueSlots];
  float times[MoveQueueSlots];    // due time in lane pixels
  int32_t results[MoveQueueSlots];  // move performed when judged, -1 for a failure
  int32_t length;
};
extern MoveQueueRecord MoveQueue;

// Chart clock.
extern float LaneScroll;    // px: the chart's present
extern float LaneFreeze;    // s: while above 0 the symbols stand still
extern float ChartTime;     // s: when the next appended move becomes due
extern float ChartCursor;   // s: where the next appended move's symbols are placed
extern float NextMoveTime;  // s of state time: when the dance state asks for the next move

// GL texture names of the lane pictures of the current mode, index = lane.
extern uint32_t LaneHitTextures[5];
extern uint32_t LanePendingTextures[5];
extern uint32_t LaneMissedTextures[5];

void ResetLaneState();
void CreateLaneButtons();
void ScrollLaneSprite(SpriteObject* s, float dt);
void ClearLaneSprites();
void ScheduleMove(int phrase, int step);
bool ActivateLaneSprite(int phrase, int beat, int key, int step);
void QueueOpeningPhrase(int phrase);
void UpdatePopEffect(SceneObject* s, float dt);

// The symbol's sprite, or null when its scene object no longer exists.
SpriteObject* LaneSymbolSprite(const LaneSprite& symbol);
// The per-frame symbol step after the hit test: texture by state, then hide and free a symbol
// that fell below the screen, or show it once it is on screen.
void UpdateLaneSymbolLook(LaneSprite& symbol, SpriteObject* s);


// Makes the sprite of one lane symbol from its descriptor row and returns its object id (-1
// when none was made). The game's own goes through the object factory with an automatic id;
// tests put in one that needs no textures.
using LaneSymbolMaker = int (*)(const ObjectDescriptor& row);
void SetLaneSymbolMaker(LaneSymbolMaker maker);  // null puts the game's own back

// The two halves of CreateLaneButtons: the mode's fifteen lane pictures, and the pool of
// 5 x 30 parked symbols.
void AcquireLaneTextures();
void CreateLanePool();
// The descriptor row of a lane's symbol in the current mode.
ObjectDescriptor LaneSymbolRow(int lane);
