// Every screen is data: a static table of object descriptors, one row per scene object. The
// factory turns a row into a live object of the scene registry, loading its textures and models.
// While the dance scene is built it also keeps the loading screen alive (the loading pump).
#pragma once
#include <cstdint>

#include "tables/object_descriptor.h"

// Numbers objects created without an id (1000 + counter); grows for the whole run.
extern int32_t AutoIdCounter;
// The dance loading pump's one-time step has run for the scene being loaded.
extern int32_t DanceLoadStepDone;

// Creates, registers and returns the object of one row; null for a kind without a class. An id
// below 0 takes the next automatic id.
SceneObject* CreateSceneObject(ObjectDescriptor row, int id);
// Clears DanceLoadStepDone, then creates rows 0 to count - 1 with ids equal to their rows.
void LoadSceneObjects(const ObjectDescriptor* table, int count);
// Creates the rows with consecutive ids after every object now in the scene; returns the first.
int AppendSceneObjects(const ObjectDescriptor* table, int count);

// The loading pump of the dance scene, run before the object of that id is created.
void RunDanceLoadingPump(int id);
// The game's start of the mode's intro voice clip, which the dance loading pump calls once the
// lead dancer's pack is in.
void SetModeIntroVoiceHook(void (*start)());
// How many texture pairs a dancer of that ModelTable row acquires when it wants `wanted`: never
// past the end of the shared pair list.
uint32_t DancerTexturePairCount(int modelIndex, uint32_t wanted);
// Sprite sizes come from here: SpriteScreen rows take the texture's pixels; world sprites the
// pixels x scale word x 0.001.
void SpriteScaleFor(int spriteMode, float scaleWord, uint32_t width, uint32_t height, float* sx, float* sy);
