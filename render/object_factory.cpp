/*
 * Turns descriptor rows into live scene objects. CreateSceneObject settles the id, runs the
 * loading pump during the dance state, builds the object through MakeObject according to its kind,
 * and registers it; the two table functions only choose the ids. Row order matters in a dance
 * table because the pump acts on ids: 8 to 11 are the pictures it hides, and the first id from 12
 * up triggers the model load. DanceLoadStepDone holds that load to one run until LoadSceneObjects
 * clears it.
 */
#include "render/object_factory.h"

#include <cstddef>

#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/md2_model.h"
#include "render/particles.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "render/stage.h"
#include "render/textures.h"
#include "shell/error_box.h"
#include "shell/globals.h"
#include "tables/render_tables.h"

#include <cstdio>
#include <iterator>

int32_t AutoIdCounter = 0;
int32_t DanceLoadStepDone = 0;

namespace {
void (*modeIntroVoice)() = nullptr;
}  // namespace

void SetModeIntroVoiceHook(void (*start)()) { modeIntroVoice = start; }

// Ids from here up are handed out automatically; table rows stay below.
constexpr int AutoIdBase = 1000;

namespace {

void DrawLoadingFrames() {
  for (int i = 0; i < 2; ++i) {
    RenderScene();
    plat::SwapGameWindow();
    ++SwapCount;
  }
}

// Stands in for a missing row: no files and no texture list, so the loops over an entry do
// nothing.
const ModelEntry EmptyModelRow = {0, nullptr, nullptr, 0};

const ModelEntry& RowFor(int index) {
  const ModelEntry* row = ModelRow(index);
  return row ? *row : EmptyModelRow;
}

void SetHeader(SceneObject* object, const ObjectDescriptor& row, int id) {
  object->update = row.update;
  object->draw = row.draw;
  object->kind = row.kind;
  object->id = id;
}

void SetPlaced(PlacedObject* object, const ObjectDescriptor& row, int id) {
  SetHeader(object, row, id);
  object->SetPosition(row.x, row.y, row.z);
}

// Acquires up to `wanted` pairs of the row's list, never past its end, through the named entry
// that also records skins and faces. Returns the last GL name acquired, or -1 for none.
int32_t AcquireDancerTextures(int modelIndex, uint32_t wanted) {
  int32_t last = -1;
  const ModelEntry& entry = RowFor(modelIndex);
  const uint32_t count = DancerTexturePairCount(modelIndex, wanted);
  for (uint32_t i = 0; i < count; ++i) {
    const TexturePair& pair = entry.textures[i];
    // A pair without a file name is skipped but still uses up one of the wanted count.
    if (!pair.fileName) continue;
    last = static_cast<int32_t>(AcquireNamedTexture(static_cast<int>(pair.loaderType), pair.fileName, false));
  }
  return last;
}

// Loads no meshes itself. The base starts at the row's position, the dancer's home, and textureId
// ends up as the last name acquired, or -1.
template <class Dancer>
Dancer* MakeMd3Dancer(const ObjectDescriptor& row, int id, uint32_t pairs, uint8_t visible) {
  auto* dancer = new Dancer();
  SetPlaced(dancer, row, id);
  dancer->model.base = Vector3{row.x, row.y, row.z};
  dancer->textureId = AcquireDancerTextures(row.model, pairs);
  dancer->visible = visible;
  return dancer;
}

template <class Dancer>
Dancer* MakeMd2Dancer(const ObjectDescriptor& row, int id) {
  auto* dancer = new Dancer();
  const ModelEntry& entry = RowFor(row.model);
  for (uint32_t i = 0; i < entry.fileCount; ++i) dancer->model.LoadMD2(entry.files[i], row.x, row.y, row.z);
  dancer->animationCount = static_cast<int32_t>(entry.fileCount);
  SetPlaced(dancer, row, id);
  dancer->visible = 1;
  return dancer;
}

SpriteObject* MakeSprite(const ObjectDescriptor& row, int id) {
  auto* sprite = new SpriteObject();
  sprite->mode = row.spriteMode;
  // Without a scale or a file name the sprite is still made, only untextured. SpriteScreen rows
  // need a non-zero scale too, although their size ignores it.
  if (row.scale != 0.0f && row.fileName && row.fileName[0]) {
    const int loader = LoaderTypeForName(row.fileName);
    if (loader < 0) {
      ShowErrorBox(-1, "Unknown File Extension", row.fileName, true);
    } else {
      const uint32_t name = AcquireTexture(loader, row.fileName, false);
      sprite->textureId = static_cast<int32_t>(name);
      uint32_t width = 0, height = 0;
      GetTextureSize(name, &width, &height);
      SpriteScaleFor(row.spriteMode, row.scale, width, height, &sprite->scale.x, &sprite->scale.y);
    }
  }
  SetPlaced(sprite, row, id);
  sprite->scale.z = 1.0f;
  return sprite;
}

SceneObject* MakeObject(const ObjectDescriptor& row, int id) {
  switch (row.kind) {
    case KindCamera: {
      auto* camera = new DanceCamera();
      SetHeader(camera, row, id);
      camera->visible = 1;
      return camera;
    }
    case KindPlain: {
      auto* plain = new PlacedObject();
      SetPlaced(plain, row, id);
      plain->scale = Vector3{row.scale, row.scale, row.scale};
      return plain;
    }
    case KindMd2Dancer: return MakeMd2Dancer<Md2DancerObject>(row, id);
    case KindMd2BackupDancer:
    case KindMd2FreePlayDancer: return MakeMd2Dancer<Md2BackupDancerObject>(row, id);
    case KindStage: {
      auto* stage = new StageObject();
      SetHeader(stage, row, id);
      const ModelEntry& entry = RowFor(row.model);
      if (entry.fileCount > 0) ImportStage(stage, entry.files[0]);
      stage->SetPosition(row.x, row.y, row.z);
      if (entry.textures && entry.textureCount > 0 && entry.textures[0].fileName) {
        stage->textureId = static_cast<int32_t>(
            AcquireTexture(static_cast<int>(entry.textures[0].loaderType), entry.textures[0].fileName, false));
      }
      stage->visible = 0;
      return stage;
    }
    case KindSprite: return MakeSprite(row, id);
    case KindEmitter: {
      auto* emitter = new ParticleEmitter();
      SetHeader(emitter, row, id);
      // For an emitter, row.model is a preset number and not a ModelTable row.
      ApplyEmitterPreset(emitter, row.model, row.x, row.y, row.z);
      emitter->visible = 1;
      return emitter;
    }
    case KindLeadDancer:
      // Keep-up wants up to eight texture pairs for the lead, the other modes one.
      return MakeMd3Dancer<LeadDancerObject>(row, id, GameMode == ModeKeepUp ? 8u : 1u, 0);
    case KindBackupDancer: return MakeMd3Dancer<BackupDancerObject>(row, id, 4, 0);
    case KindFreePlayDancer: return MakeMd3Dancer<FreePlayDancerObject>(row, id, 4, 1);
    case KindLoiterDancer: {
      auto* loiter = new LoiterDancerObject();
      const ModelEntry& entry = RowFor(row.model);
      for (uint32_t i = 0; i < entry.fileCount; ++i) loiter->model.Load(entry.files[i], row.x, row.y, row.z);
      loiter->model.animationCount = static_cast<int32_t>(entry.fileCount);
      SetPlaced(loiter, row, id);
      // Load sets the base too, but a row without files never calls it.
      loiter->model.base = Vector3{row.x, row.y, row.z};
      loiter->textureId = AcquireDancerTextures(row.model, 4);
      loiter->visible = 1;
      return loiter;
    }
    default: return nullptr;
  }
}

}  // namespace

uint32_t DancerTexturePairCount(int modelIndex, uint32_t wanted) {
  const ModelEntry& entry = RowFor(modelIndex);
  if (!entry.textures) return 0;
  return wanted < entry.textureCount ? wanted : entry.textureCount;
}

// A 256-pixel width with scale word 50 gives 256 x 50 x 0.001 = 12.8 for a world sprite; on
// SpriteScreen it stays 256.
void SpriteScaleFor(int spriteMode, float scaleWord, uint32_t width, uint32_t height, float* sx, float* sy) {
  if (spriteMode == SpriteScreen) {
    *sx = static_cast<float>(width);
    *sy = static_cast<float>(height);
  } else {
    *sx = static_cast<float>(width) * scaleWord * 0.001f;
    *sy = static_cast<float>(height) * scaleWord * 0.001f;
  }
}

// At id 8 this draws what the earlier rows have put in the scene. At the first id of 12 or more it
// loads the dance model, starts the voice, hides pictures 8 to 11 and draws again. After that, ids
// divisible by 7, such as 14 and 21, wait 100 ms.
void RunDanceLoadingPump(int id) {
  if (id == 8) DrawLoadingFrames();
  if (id < 12) return;
  if (!DanceLoadStepDone) {
    LoadDanceModelIfChanged();
    DanceLoadStepDone = 1;
    if (modeIntroVoice) modeIntroVoice();
    for (int picture = 8; picture <= 11; ++picture) {
      if (SceneObject* object = GetObject(picture)) object->visible = 0;
    }
    DrawLoadingFrames();
  } else if (id % 7 == 0) {
    plat::SleepMs(100);
  }
}

SceneObject* CreateSceneObject(ObjectDescriptor row, int id) {
  if (id < 0) {
    // An automatic id never takes one a live object already holds.
    do {
      // With 1000 still live and the counter at 0, the first try fails and the second gives 1001.
      // The counter moves on at every try, so later calls start past the ids already tried.
      id = AutoIdBase + AutoIdCounter;
      ++AutoIdCounter;
    } while (GetObject(id));
  }
  // Runs before the object is made, so the frames it draws lack this one.
  if (CurrentState == StateDance) RunDanceLoadingPump(id);
  if (GetObject(id)) {
    char line[96];
    std::snprintf(line, sizeof line, "CreateSceneObject -- id %i is in use\n", id);
    plat::DebugOutput(line);
    return nullptr;
  }
  SceneObject* object = MakeObject(row, id);
  if (!object) return nullptr;
  RegisterObject(object);
  return object;
}

// Clearing the flag lets the pump load once more for this table. A row that fails leaves its id
// empty; the rows after it keep their own numbers.
void LoadSceneObjects(const ObjectDescriptor* table, int count) {
  DanceLoadStepDone = 0;
  for (int i = 0; i < count; ++i) CreateSceneObject(table[i], i);
}

int AppendSceneObjects(const ObjectDescriptor* table, int count) {
  // Past the highest table id now live, so an append after deletions never lands on a live
  // object; automatic ids (1000 up) are a range of their own and do not count.
  int first = 0;
  // Finds the first id from 1000 up, then steps back one: live ids 0, 1, 5 and 1000 give 6. With
  // no id below 1000 the rows start at 0.
  auto below = SceneObjects.lower_bound(AutoIdBase);
  if (below != SceneObjects.begin()) first = std::prev(below)->first + 1;
  for (int i = 0; i < count; ++i) CreateSceneObject(table[i], first + i);
  return first;
}
