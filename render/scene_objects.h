// Scene objects: everything a screen shows, kept in one registry keyed by integer id. The two
// dancer models of a dance live in two further registries that survive state changes, because
// loading them takes seconds. There are no virtual functions: each object carries its kind, and
// create, draw, animate and delete are chosen by switching on it.
#pragma once
#include <cstdint>
#include <map>

#include "render/object_factory.h"
#include "render/vector_math.h"


// The header every scene object begins with.
struct SceneObject {
  // Both callbacks null, not pending deletion, visible; kind and id are set by the factory.
  void InitHeader();

  UpdateCallback update = nullptr;  // before the kind's own animation, once per frame
  DrawCallback draw = nullptr;      // in the 3-D pass, before the kind's own draw
  int32_t kind = KindPlain;
  int32_t id = 0;
  uint8_t deletePending = 0;  // deleted right after its next update
  uint8_t visible = 1;        // honoured by the sprite and dancer draws only
};

// A scene object with a place in the world.
struct PlacedObject : SceneObject {
  PlacedObject();

  // Writes the position and the matrix translation together.
  void SetPosition(float x, float y, float z);
  // Turns the local z axis along the direction, y as close to world up as possible.
  void Orient(float dx, float dy, float dz);
  // SetPosition with the object's own position, then multiplies the GL matrix by its matrix.
  void Place();

  Vector3 position{0.0f, 0.0f, 0.0f};
  Vector3 scale{0.035f, 0.035f, 0.035f};
  int32_t textureId = -1;  // an OpenGL texture name, -1 for none
  float matrix[16];
};

class LeadDancerObject;

using ObjectRegistry = std::map<int, SceneObject*>;
using DancerRegistry = std::map<int, LeadDancerObject*>;

extern ObjectRegistry SceneObjects;
extern DancerRegistry LeadDancerModels;    // keyed by LeadCharacter, at most one entry
extern DancerRegistry BackupDancerModels;  // keyed by BackupCharacter, at most one entry

// The object with that id, or null; a lookup never adds an entry.
SceneObject* GetObject(int id);
LeadDancerObject* GetLeadDancerModel(int character);
LeadDancerObject* GetBackupDancerModel(int character);

// Enters a new object under its id; false (and nothing entered) when the id is taken.
bool RegisterObject(SceneObject* object);
// Runs the kind's destructor, frees the object and removes its entry; returns the next entry.
ObjectRegistry::iterator DeleteObject(ObjectRegistry::iterator position);
// Deletes every object in ascending id, then releases every texture of the shared list.
void ClearScene();
// Counts the ClearScene calls, so a walk of the registry can tell that its scene is gone.
uint32_t SceneClearCount();

DancerRegistry::iterator DeleteLeadDancerModelEntry(DancerRegistry::iterator position);
DancerRegistry::iterator DeleteBackupDancerModelEntry(DancerRegistry::iterator position);
// At exit: each registry's model, when one is loaded.
void ReleaseDancerModels();

// Orient for an object of kind 2, 3, 4, 5 or 12; anything else, or no object, is left alone.
void OrientObject(int id, float dx, float dy, float dz);

// The per-kind operations.
void DestroySceneObject(SceneObject* object);  // the kind's destructor, then freed
void DrawObjectKind(SceneObject* object);      // the kind's own draw in the 3-D pass
// Whether DrawObjectKind draws anything for it (a sprite only in the world and when visible).
bool KindDrawsInWorld(const SceneObject* object);
// The kind's animation: particles animate themselves; the camera's shots and the dancers' moves
// are the game's, run through the animator it registered for the kind (none: holds still).
void AnimateObjectKind(SceneObject* object, float dt);

using KindAnimator = void (*)(SceneObject* object, float dt);
constexpr int ObjectKindCount = KindDancerPack + 1;
// Registers (or, with null, removes) the game's animation of a kind; other kinds are ignored.
void SetKindAnimator(int kind, KindAnimator animate);
KindAnimator GetKindAnimator(int kind);
