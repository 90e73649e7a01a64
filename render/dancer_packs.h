// Dancer packs (".bil"): every animation of one dancer character, loaded into the lead and
// back-up dancer registries, which keep their model across state changes. Loading is slow, so
// the loaders keep a loading screen alive by drawing frames every sixth animation.
#pragma once
#include <cstdint>

#include "render/scene_objects.h"

class LeadDancerObject;

constexpr int DancerCharacterCount = 4;
extern const char* const DancerPackPaths[DancerCharacterCount];  // under the media root
extern ObjectDescriptor DancerModelDescriptors[DancerCharacterCount];

// -1 while nothing is loaded.
extern int32_t LoadedLeadCharacter;
extern int32_t LoadedBackupCharacter;

// Loading-screen state, kept from one load to the next.
extern int32_t LoadingSpriteIndex;  // the lead loader's current loading picture, 0 to 3
extern int32_t LoadingDotStep;      // the back-up loader's dot count, 0 to 3
extern int32_t LoadingDotIds[1];    // first of three object ids of the progress dots; -1 for none

void LoadLeadDancerModel(ObjectDescriptor* table, int character);
void LoadBackupDancerModel(ObjectDescriptor* table, int character);
LeadDancerObject* LoadLeadDancerPack(ObjectDescriptor row, int id);
LeadDancerObject* LoadBackupDancerPack(ObjectDescriptor row, int id);

void LoadDanceModelIfChanged();   // the lead pack of LeadCharacter, unless it is loaded
void LoadPreviewModelIfChanged();  // the back-up pack of BackupCharacter, when it changed

// Delete the only entry of each registry; ReleaseDancerModels calls them at exit.
void ReleaseLeadDancerModel();
void ReleaseBackupDancerModel();
