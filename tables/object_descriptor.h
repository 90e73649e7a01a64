// What every screen is made of: rows of object descriptors, each naming the kind of scene object
// to create, its callbacks, its place and its picture. The screens' tables are data of this type.
#pragma once
#include <cstdint>

enum ObjectKind : int32_t {
  KindCamera = 0,
  KindPlain = 1,
  KindMd2Dancer = 2,
  KindMd2BackupDancer = 3,
  KindMd2FreePlayDancer = 4,
  KindStage = 5,
  KindSprite = 6,
  KindEmitter = 8,
  KindLeadDancer = 12,
  KindBackupDancer = 13,
  KindFreePlayDancer = 14,
  KindLoiterDancer = 15,
  KindDancerPack = 16,
};

enum SpriteMode : int32_t { SpriteWorld = 0, SpriteScreen = 1 };
// A screen sprite's z picks its drawing pass.
enum SpriteLayer : int32_t { LayerBack = -1, LayerMiddle = 0, LayerFront = 1 };

struct SceneObject;

using UpdateCallback = void (*)(SceneObject* object, float dt);
using DrawCallback = void (*)(SceneObject* object);

// One row of a screen table: eleven 32-bit words on the original machine.
struct ObjectDescriptor {
  int32_t model;            // ModelTable row, emitter preset or dancer pack, by kind
  int32_t kind;             // ObjectKind
  int32_t unused;           // 0 in every row
  UpdateCallback update;    // null for none
  DrawCallback draw;        // null for none
  float x, y, z;            // position; a screen sprite's lower-left pixel and, in z, its layer
  int32_t spriteMode;       // SpriteWorld 0, SpriteScreen 1
  float scale;              // sprite: 0 = no texture; plain object: its scale on all axes
  const char* fileName;     // a sprite's picture, relative to the working directory
};
constexpr int ObjectDescriptorWords = 11;
