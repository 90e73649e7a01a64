/*
 * Owns the objects a screen shows and picks, by kind, how each one is destroyed, drawn and
 * animated. An object enters through RegisterObject, is looked up by id, and leaves through
 * DeleteObject, which ClearScene runs over the whole registry. The switches cast by the kind field
 * alone, so kind must name the type the object was really built as. The dancer models sit in two
 * further registries with their own release path, which ClearScene does not walk.
 */
#include "render/scene_objects.h"

#include <GL/gl.h>

#include <cstddef>

#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/md2_model.h"
#include "render/particles.h"
#include "render/sprites.h"
#include "render/stage.h"
#include "render/textures.h"

ObjectRegistry SceneObjects;
DancerRegistry LeadDancerModels;
DancerRegistry BackupDancerModels;

void SceneObject::InitHeader() {
  update = nullptr;
  draw = nullptr;
  deletePending = 0;
  visible = 1;
}

PlacedObject::PlacedObject() {
  InitHeader();
  textureId = -1;
  visible = 1;
  scale = Vector3{0.035f, 0.035f, 0.035f};
  position = Vector3{0.0f, 0.0f, 0.0f};
  LoadIdentityMatrix(matrix);
}

// The matrix is stored column by column as OpenGL expects, so elements 12 to 14 are its
// translation. Code that writes position directly leaves them stale until Place copies the
// position over again.
void PlacedObject::SetPosition(float x, float y, float z) {
  position = Vector3{x, y, z};
  matrix[12] = x;
  matrix[13] = y;
  matrix[14] = z;
}

// The builder takes a target point, not a direction: from (1, 2, 3) along (0, 0, 1) it is handed
// (1, 2, 4).
void PlacedObject::Orient(float dx, float dy, float dz) {
  BuildOrientationMatrix(matrix, position, AddVector3(position, Vector3{dx, dy, dz}));
}

void PlacedObject::Place() {
  SetPosition(position.x, position.y, position.z);
  glMultMatrixf(matrix);
}

SceneObject* GetObject(int id) {
  auto it = SceneObjects.find(id);
  return it == SceneObjects.end() ? nullptr : it->second;
}

LeadDancerObject* GetLeadDancerModel(int character) {
  auto it = LeadDancerModels.find(character);
  return it == LeadDancerModels.end() ? nullptr : it->second;
}

LeadDancerObject* GetBackupDancerModel(int character) {
  auto it = BackupDancerModels.find(character);
  return it == BackupDancerModels.end() ? nullptr : it->second;
}

// A taken id keeps its old object, because emplace does not overwrite. After false the caller
// still owns the new object.
bool RegisterObject(SceneObject* object) {
  if (!object) return false;
  return SceneObjects.emplace(object->id, object).second;
}

// Each cast must reach the concrete type before the delete, since SceneObject has no virtual
// destructor to find it. A new kind with a class of its own needs a case here, or it is deleted as
// a PlacedObject.
void DestroySceneObject(SceneObject* object) {
  if (!object) return;
  switch (object->kind) {
    case KindCamera: delete static_cast<DanceCamera*>(object); break;
    case KindMd2Dancer: delete static_cast<Md2DancerObject*>(object); break;
    case KindMd2BackupDancer:
    case KindMd2FreePlayDancer: delete static_cast<Md2BackupDancerObject*>(object); break;
    case KindStage: delete static_cast<StageObject*>(object); break;
    case KindSprite: delete static_cast<SpriteObject*>(object); break;
    case KindEmitter: delete static_cast<ParticleEmitter*>(object); break;
    case KindLeadDancer:
    case KindDancerPack: delete static_cast<LeadDancerObject*>(object); break;
    case KindBackupDancer: delete static_cast<BackupDancerObject*>(object); break;
    case KindFreePlayDancer: delete static_cast<FreePlayDancerObject*>(object); break;
    case KindLoiterDancer: delete static_cast<LoiterDancerObject*>(object); break;
    // Plain objects, and anything else the factory could have made, are placed objects.
    default: delete static_cast<PlacedObject*>(object); break;
  }
}

void DrawObjectKind(SceneObject* object) {
  switch (object->kind) {
    case KindMd2Dancer: static_cast<Md2DancerObject*>(object)->Draw(); break;
    case KindMd2BackupDancer:
    case KindMd2FreePlayDancer: static_cast<Md2BackupDancerObject*>(object)->Draw(); break;
    case KindStage: static_cast<StageObject*>(object)->Draw(); break;
    case KindSprite: {
      auto* sprite = static_cast<SpriteObject*>(object);
      // Screen sprites belong to the layer passes, so the 3-D pass has to skip them or they would
      // be drawn twice.
      if (sprite->mode == SpriteWorld) sprite->Draw();
      break;
    }
    case KindEmitter: static_cast<ParticleEmitter*>(object)->Draw(); break;
    case KindLeadDancer: static_cast<LeadDancerObject*>(object)->Draw(); break;
    case KindBackupDancer: static_cast<BackupDancerObject*>(object)->Draw(); break;
    case KindFreePlayDancer: static_cast<FreePlayDancerObject*>(object)->Draw(); break;
    case KindLoiterDancer: static_cast<LoiterDancerObject*>(object)->Draw(); break;
    default: break;  // cameras and plain objects draw only through their callbacks
  }
}

// The kinds DrawObjectKind draws, kept beside it: the world pass sets up the view only for these.
bool KindDrawsInWorld(const SceneObject* object) {
  switch (object->kind) {
    case KindMd2Dancer:
    case KindMd2BackupDancer:
    case KindMd2FreePlayDancer:
    case KindStage:
    case KindEmitter:
    case KindLeadDancer:
    case KindBackupDancer:
    case KindFreePlayDancer:
    case KindLoiterDancer: return true;
    case KindSprite: {
      auto* sprite = static_cast<const SpriteObject*>(object);
      // A hidden sprite returns from Draw at once and needs no view. The other kinds above count
      // without a look at visible.
      return sprite->mode == SpriteWorld && sprite->visible;
    }
    default: return false;
  }
}

namespace {
KindAnimator KindAnimators[ObjectKindCount] = {};
}  // namespace

void SetKindAnimator(int kind, KindAnimator animate) {
  // The emitter's slot stays null, because AnimateObjectKind deals with that kind before it
  // consults the table.
  if (kind >= 0 && kind < ObjectKindCount && kind != KindEmitter) KindAnimators[kind] = animate;
}

KindAnimator GetKindAnimator(int kind) {
  return kind >= 0 && kind < ObjectKindCount ? KindAnimators[kind] : nullptr;
}

void AnimateObjectKind(SceneObject* object, float dt) {
  if (object->kind == KindEmitter) {
    static_cast<ParticleEmitter*>(object)->Animate(dt);
    return;
  }
  if (KindAnimator animate = GetKindAnimator(object->kind)) animate(object, dt);
}

// The entry goes before the object is destroyed, so a lookup made during destruction cannot find a
// half-destroyed object. Erasing from a map leaves its other iterators valid, so a walk goes on
// from the returned one and must not use the old one again.
ObjectRegistry::iterator DeleteObject(ObjectRegistry::iterator position) {
  if (position == SceneObjects.end()) return position;
  SceneObject* object = position->second;
  auto next = SceneObjects.erase(position);
  DestroySceneObject(object);
  return next;
}

namespace {
uint32_t sceneClears = 0;
}  // namespace

uint32_t SceneClearCount() { return sceneClears; }

void ClearScene() {
  // Counted before the first deletion, so code that runs during the deletions already sees the
  // change. Compare two counts only for equality, as the number wraps to 0.
  ++sceneClears;
  auto it = SceneObjects.begin();
  while (it != SceneObjects.end()) it = DeleteObject(it);
  // Textures go last and whatever their use count, so no object of this registry is left holding a
  // deleted name.
  ReleaseAllTextures();
}

// The dancer registries hold model holders (kind 16) or lead dancers; any other entry is only
// removed, never destroyed here.
static DancerRegistry::iterator DeleteDancerEntry(DancerRegistry& registry, DancerRegistry::iterator position) {
  if (position == registry.end()) return position;
  LeadDancerObject* holder = position->second;
  auto next = registry.erase(position);
  if (holder && (holder->kind == KindLeadDancer || holder->kind == KindDancerPack)) delete holder;
  return next;
}

DancerRegistry::iterator DeleteLeadDancerModelEntry(DancerRegistry::iterator position) {
  return DeleteDancerEntry(LeadDancerModels, position);
}

DancerRegistry::iterator DeleteBackupDancerModelEntry(DancerRegistry::iterator position) {
  return DeleteDancerEntry(BackupDancerModels, position);
}

void ReleaseDancerModels() {
  // Character 0 counts as loaded; a negative number means there is nothing to release.
  if (LoadedLeadCharacter >= 0) ReleaseLeadDancerModel();
  if (LoadedBackupCharacter >= 0) ReleaseBackupDancerModel();
}

void OrientObject(int id, float dx, float dy, float dz) {
  SceneObject* object = GetObject(id);
  if (!object) return;
  switch (object->kind) {
    case KindMd2Dancer:
    case KindMd2BackupDancer:
    case KindMd2FreePlayDancer:
    case KindStage:
    case KindLeadDancer:
      static_cast<PlacedObject*>(object)->Orient(dx, dy, dz);
      break;
    default: break;
  }
}
