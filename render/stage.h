// A dance stage: the meshes and materials of its 3DS scene, and the three ways the venues draw
// it (the practice studio, the audition hall with the song movie on its screen, and the concert
// hall that draws only what the camera's yaw can see).
#pragma once
#include <cstdint>
#include <vector>

#include "render/mesh.h"
#include "render/scene_objects.h"

// Kind KindStage: drawn whether visible or not.
class StageObject : public PlacedObject {
 public:
  StageObject();
  ~StageObject();
  StageObject(const StageObject&) = delete;
  StageObject& operator=(const StageObject&) = delete;

  // Places, turns and scales the stage by GameMode, binds textureId, then draws the model.
  void Draw();

  Model3ds model;
};

// Imports name (relative to the working directory) into the stage's model.
void ImportStage(StageObject* stage, const char* name);

// The drawing rules, apart from OpenGL, so they can be checked case by case.
enum StageDrawVariant : int32_t { StageDrawCulled = 0, StageDrawPlain = 1, StageDrawVenue = 2 };
StageDrawVariant StageVariantForMode(int mode);
float StageTurnForMode(int mode);  // degrees about y

struct StageMeshDraw {
  int32_t mesh;
  bool movieTexture;  // the song movie's texture instead of the material's own
  bool culled;        // back faces culled
};
// The meshes a variant draws, in order, for a model of meshCount meshes whose material indices
// are given, on a machine tier and with the camera's yaw (degrees, as stored).
std::vector<StageMeshDraw> PlanStageDraw(StageDrawVariant variant, const std::vector<int32_t>& materialOfMesh,
                                         uint32_t tier, float yaw);
// The same into *plan, emptied first: a plan kept from frame to frame keeps its memory, so the
// stage's drawing allocates nothing once its first frame is drawn.
void PlanStageDraw(StageDrawVariant variant, const std::vector<int32_t>& materialOfMesh, uint32_t tier, float yaw,
                   std::vector<StageMeshDraw>* plan);

// GL name of the song movie on the stage screen, 0 when there is none.
uint32_t StageMovieTexture();
