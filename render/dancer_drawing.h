// The MD3 dancers (kinds 12 to 15) and the drawing of their current pose: the lead and the
// back-up dancer draw the model held in the dancer registries, a loiter dancer its own model.
#pragma once
#include <cstdint>

#include "render/md3_model.h"
#include "render/scene_objects.h"

// The four MD3 dancer kinds share one layout: PlacedObject followed by the model.
class Md3DancerObject : public PlacedObject {
 public:
  Md3DancerObject();
  Md3DancerObject(const Md3DancerObject&) = delete;
  Md3DancerObject& operator=(const Md3DancerObject&) = delete;
  Md3Model model;
};

class LeadDancerObject : public Md3DancerObject {  // kind 12, and kind 16 as a pack holder
 public:
  LeadDancerObject();
  void Draw();
};
class BackupDancerObject : public Md3DancerObject {  // kind 13
 public:
  BackupDancerObject();
  void Draw();
};
class FreePlayDancerObject : public Md3DancerObject {  // kind 14
 public:
  FreePlayDancerObject();
  void Draw();
};
class LoiterDancerObject : public Md3DancerObject {  // kind 15, owns its model files
 public:
  LoiterDancerObject();
  void Draw();
};

// The move a chart slot holds, as the game registers it: the lead dancer's animation numbers are
// chart slots while it dances, and its drawing shows the slot's move. Without one, idle.
using SlotMoveLookup = int (*)(int slot);
void SetSlotMoveLookup(SlotMoveLookup lookup);
int DrawnSlotMove(int slot);

// The animation state of an MD3 dancer object (kinds 12 to 16), null for any other object.
Md3AnimState* DancerAnimState(SceneObject* object);

// The drawing family: each draws the current frame of the animation shown, after the kind's
// draw has placed, textured and scaled the dancer. The one-mesh forms hand character 3 (body and
// ponytail) to their two-mesh twins.
void DrawMd3DancerMapped(Md3Model* model);
void DrawMd3DancerMappedTwoMesh(Md3Model* model);
void DrawMd3DancerCulled(Md3Model* model);
void DrawMd3DancerCulledTwoMesh(Md3Model* model);
void DrawMd3Partner(Md3Model* model);
void DrawMd3PartnerTwoMesh(Md3Model* model);
void DrawMd3Object(Md3Model* model);
void DrawMd3ObjectTwoMesh(Md3Model* model);

// One mesh's triangles at a frame: the frame is kept within the frames the mesh holds.
void DrawMeshFrame(const MeshObject& mesh, int frame);
// The mesh of animation a in a model of meshesPerPose meshes per animation (part 0 body, 1
// ponytail), or null when the model holds none; a number past the model falls back to the idle
// animation 0.
const MeshObject* AnimationMesh(const Md3ModelData& data, int animation, int meshesPerPose, int part);
// First vertex of a frame, kept within the mesh: min(max(frame, 0), frames - 1) x vertexCount.
int FrameVertexOffset(const MeshObject& mesh, int frame);
