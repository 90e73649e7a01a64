/*
 * Loads a character's pack into the lead or back-up registry and replaces it when the chosen
 * character changes. The two IfChanged functions release the old entry, then pass a table row to
 * LoadPack, which reads the file into a new holder. During the read a pump moves the loading
 * pictures or dots and draws a frame, so scene drawing runs in the middle of a load. The holder is
 * already registered by then and may be only partly filled.
 */
#include "render/dancer_packs.h"

#include <cstdio>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "render/dancer_drawing.h"
#include "render/formats/dancer_pack.h"
#include "render/scene.h"
#include "shell/globals.h"

const char* const DancerPackPaths[DancerCharacterCount] = {
    "data/dancer/male.bil",
    "data/dancer/female.bil",
    "data/dancer/zelvane.bil",
    "data/dancer/ponytail.bil",
};

// Row n belongs to character n. The loaders write kind and model into the row again before using
// it.
ObjectDescriptor DancerModelDescriptors[DancerCharacterCount] = {
    {0, KindDancerPack, 0, nullptr, nullptr, -1.2f, -2.0f, -8.0f, 0, 0.0f, nullptr},
    {1, KindDancerPack, 0, nullptr, nullptr, 2.5f, -2.0f, -8.0f, 0, 0.0f, nullptr},
    {2, KindDancerPack, 0, nullptr, nullptr, 2.5f, -2.0f, -8.0f, 0, 0.0f, nullptr},
    {3, KindDancerPack, 0, nullptr, nullptr, 2.5f, -2.0f, -8.0f, 0, 0.0f, nullptr},
};

int32_t LoadedLeadCharacter = -1;
int32_t LoadedBackupCharacter = -1;
int32_t LoadingSpriteIndex = 0;
int32_t LoadingDotStep = 0;
int32_t LoadingDotIds[1] = {-1};

namespace {

// A loading frame drawn from inside the load; free play keeps its screen as it is.
void DrawLoadingFrame() {
  if (CurrentState == StateFreePlay) return;
  if (!plat::HasGameWindow()) return;
  RenderScene();
  plat::SwapGameWindow();
  SwapCount++;
}

void PumpLeadLoading() {
  // Objects 8 to 11 are the four pictures, and one is visible at a time: index 2 shows object 10,
  // and the next call shows object 11.
  for (int k = 0; k < 4; ++k) {
    SceneObject* picture = GetObject(8 + k);
    if (picture) picture->visible = k == LoadingSpriteIndex ? 1 : 0;
  }
  LoadingSpriteIndex = (LoadingSpriteIndex + 1) % 4;
  DrawLoadingFrame();
}

void PumpBackupLoading() {
  static const float DotX[3] = {466.0f, 483.0f, 501.0f};
  // A screen that shows no dots leaves the ids unset: then no object is moved.
  for (int k = 0; k < 3 && LoadingDotIds[0] >= 0; ++k) {
    SceneObject* dot = GetObject(LoadingDotIds[0] + k);
    // The camera is not a PlacedObject, so it must be ruled out before the cast below.
    if (!dot || dot->kind == KindCamera || dot->kind == KindEmitter) continue;
    PlacedObject* placed = static_cast<PlacedObject*>(dot);
    placed->position.y = 59.0f;
    // Step 0 shows one dot, step 1 shows two, and steps 2 and 3 both show three, so the full row
    // lasts two calls. The dots not yet reached are parked at x 800.
    placed->position.x = k <= LoadingDotStep ? DotX[k] : 800.0f;
  }
  DrawLoadingFrame();
  LoadingDotStep = (LoadingDotStep + 1) % 4;
}

LeadDancerObject* LoadPack(DancerRegistry& registry, ObjectDescriptor row, int id, void (*pump)()) {
  auto old = registry.find(id);
  if (old != registry.end()) {
    // Both registries have the same type, so the address tells which delete function fits.
    if (&registry == &LeadDancerModels) {
      DeleteLeadDancerModelEntry(old);
    } else {
      DeleteBackupDancerModelEntry(old);
    }
  }
  LeadDancerObject* holder = new LeadDancerObject;
  // The registry gets the holder before the file is read, so a failed load returns null but still
  // leaves an entry there to be released.
  registry[id] = holder;
  holder->kind = KindLeadDancer;

  // A model number outside the table ends in the same error box as a file that cannot be read.
  const char* packPath = row.model >= 0 && row.model < DancerCharacterCount ? DancerPackPaths[row.model] : "";
  std::string path = std::string(GetMediaRoot()) + packPath;
  std::vector<uint8_t> bytes;
  if (!*packPath || !plat::ReadWholeFile(path.c_str(), &bytes)) {
    char text[512];
    std::snprintf(text, sizeof text, "Unable to find the file: %s!", packPath);
    plat::ShowMessageBox("Error", text, plat::BoxIcon::None);
    return nullptr;
  }
  PackReadResult result =
      ReadDancerPack(&holder->model.data, bytes.data(), bytes.size(), [pump](uint32_t) { pump(); });
  if (result != PackReadResult::Ok) return nullptr;  // the holder keeps the poses read so far

  // Only a completely read pack gets its callbacks, position and id from the row.
  holder->update = row.update;
  holder->draw = row.draw;
  holder->SetPosition(row.x, row.y, row.z);
  holder->id = id;
  return holder;
}

}  // namespace

LeadDancerObject* LoadLeadDancerPack(ObjectDescriptor row, int id) {
  return LoadPack(LeadDancerModels, row, id, PumpLeadLoading);
}

LeadDancerObject* LoadBackupDancerPack(ObjectDescriptor row, int id) {
  return LoadPack(BackupDancerModels, row, id, PumpBackupLoading);
}

void LoadLeadDancerModel(ObjectDescriptor* table, int character) {
  if (!table || character < 0 || character >= DancerCharacterCount) return;
  // The caller's table is changed here, while the pack loader works on a copy of the row. A null
  // table or a character outside 0 to 3 changes nothing.
  table[character].kind = KindDancerPack;
  table[character].model = character;
  LoadLeadDancerPack(table[character], character);
}

void LoadBackupDancerModel(ObjectDescriptor* table, int character) {
  if (!table || character < 0 || character >= DancerCharacterCount) return;
  table[character].kind = KindDancerPack;
  table[character].model = character;
  LoadBackupDancerPack(table[character], character);
}

void LoadDanceModelIfChanged() {
  if (LoadedLeadCharacter == LeadCharacter) return;
  // Entries are keyed by character, so going from 0 to 2 without this release would leave the
  // model of 0 in the registry beside the new one.
  if (LoadedLeadCharacter >= 0) {
    ReleaseLeadDancerModel();
    LoadedLeadCharacter = -1;
  }
  LoadLeadDancerModel(DancerModelDescriptors, LeadCharacter);
  LoadedLeadCharacter = LeadCharacter;
}

void LoadPreviewModelIfChanged() {
  if (LoadedBackupCharacter == BackupCharacter) return;
  // The load screen's loading picture and its three dots.
  for (int id = 64; id <= 67; ++id) {
    SceneObject* object = GetObject(id);
    if (object) object->visible = 1;
  }
  // The old pack is freed before the new one is read, so the two are not held together.
  if (LoadedBackupCharacter >= 0) {
    ReleaseBackupDancerModel();
    LoadedBackupCharacter = -1;
  }
  LoadBackupDancerModel(DancerModelDescriptors, BackupCharacter);
  LoadedBackupCharacter = BackupCharacter;
}

void ReleaseLeadDancerModel() {
  // An empty registry is left alone. LoadedLeadCharacter is not touched here;
  // LoadDanceModelIfChanged sets it to -1 itself.
  if (!LeadDancerModels.empty()) DeleteLeadDancerModelEntry(LeadDancerModels.begin());
}

void ReleaseBackupDancerModel() {
  if (!BackupDancerModels.empty()) DeleteBackupDancerModelEntry(BackupDancerModels.begin());
}
