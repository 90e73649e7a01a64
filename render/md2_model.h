// MD2 keyframe dancers: the forerunners of the MD3 dancers. Each animation is one MD2 file; a
// frame is interpolated from the file's packed vertices and drawn through its GL command list.
// No screen of the game creates these kinds, but the factory still supports them. The model is
// drawn in the pose its record holds; the game's MD2 dancers (gameplay/md2_dancers) move it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/scene_objects.h"

constexpr int Md2ScratchVertices = 3200;

class Md2Model {
 public:
  Md2Model();
  ~Md2Model();
  Md2Model(const Md2Model&) = delete;
  Md2Model& operator=(const Md2Model&) = delete;

  // Adds the file (relative to the working directory) as one more animation; false, with
  // nothing added, when it cannot be read or is not a valid version 8 MD2 file.
  bool LoadMD2(const char* path, float x, float y, float z);
  // Adds one more animation from bytes in memory.
  bool LoadMD2Bytes(const uint8_t* data, size_t size, float x, float y, float z);

  void DrawMapped();  // lead (kind 2): animations are chart slots, drawn by their move ids
  void Draw();        // kinds 3 and 4: animation numbers are the animations

  void Free();

  // The interpolated vertex (x, y, z already turned y-up) of vertex index v between the current
  // and next frames of animations a and b; false when either frame or v is out of range.
  bool InterpolatedVertex(int a, int b, int v, float out[3]) const;

  float scratch[Md2ScratchVertices][5] = {};
  std::vector<std::vector<int32_t>> commandLists;  // one per file; drawing uses the first
  int32_t triangleCount = 0;
  int32_t curFrame = 0;
  int32_t nextFrame = 1;
  float t = 0.0f;
  int32_t animCopy = 0;
  int32_t curAnim = 0;
  int32_t nextAnim = 0;
  int32_t animating = 1;
  float framesPerSecond = 20.0f;
  int32_t frameSize = 0;
  std::vector<int32_t> frameCounts;
  std::vector<std::vector<uint8_t>> frameBlocks;
  std::vector<int32_t> vertexCounts;  // vertices per frame of each animation
  int32_t loop = 1;
  int32_t moveFinished = 0;
  float baseX = 0.0f, baseY = 0.0f, baseZ = 0.0f;

 private:
  void DrawCommands(int a, int b);
};

// Kinds 2 (lead), 3 (back-up) and 4 (free play): PlacedObject followed by the MD2 model.
class Md2DancerObject : public PlacedObject {
 public:
  Md2DancerObject() = default;
  ~Md2DancerObject() { model.Free(); }
  void Draw();
  Md2Model model;
  int32_t animationCount = 0;
};

class Md2BackupDancerObject : public PlacedObject {
 public:
  Md2BackupDancerObject() = default;
  ~Md2BackupDancerObject() { model.Free(); }
  void Draw();  // kinds 3 and 4
  Md2Model model;
  int32_t animationCount = 0;
};
