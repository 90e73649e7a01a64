/*
 * Draws the MD3 dancers with fixed-function OpenGL. Each object's Draw places, textures and scales
 * it, then hands its animation state to a drawing function that stands the model up and picks a
 * mesh and frame. The lead, back-up and free-play dancers take their meshes from the registry
 * holder of LeadCharacter or BackupCharacter, not from their own model. Loiter drawing takes them
 * from scene objects 3 to 5. Missing models or meshes draw nothing.
 */
#include "render/dancer_drawing.h"

#include <GL/gl.h>

#include "render/textures.h"
#include "render/vertex_arrays.h"
#include "shell/globals.h"

Md3DancerObject::Md3DancerObject() {
  model.Clear();
  model.animating = 1;
  model.skinIndex = 4;
}

LeadDancerObject::LeadDancerObject() { kind = KindLeadDancer; }
BackupDancerObject::BackupDancerObject() { kind = KindBackupDancer; }
FreePlayDancerObject::FreePlayDancerObject() { kind = KindFreePlayDancer; }
LoiterDancerObject::LoiterDancerObject() {
  kind = KindLoiterDancer;
  model.skinIndex = 0;
  model.nextFrame = 1;
}

// The kind is checked before the cast. The pointer returned points into the object, so it must not
// outlive it.
Md3AnimState* DancerAnimState(SceneObject* object) {
  if (!object) return nullptr;
  switch (object->kind) {
    case KindLeadDancer:
    case KindBackupDancer:
    case KindFreePlayDancer:
    case KindLoiterDancer:
    case KindDancerPack:
      return &static_cast<Md3DancerObject*>(object)->model;
    default:
      return nullptr;
  }
}

namespace {

// An index outside SkinTextures binds nothing, so the texture bound before stays in use.
void BindSkin(int32_t index) {
  if (index >= 0 && index < static_cast<int32_t>(sizeof SkinTextures / sizeof SkinTextures[0])) {
    glBindTexture(GL_TEXTURE_2D, SkinTextures[index]);
  }
}

void ScaleBy(const PlacedObject* object) { glScalef(object->scale.x, object->scale.y, object->scale.z); }

SlotMoveLookup SlotMoves = nullptr;

const Md3ModelData* HolderData(LeadDancerObject* holder) { return holder ? &holder->model.data : nullptr; }

void DrawOne(const Md3ModelData* data, int animation, int frame) {
  if (!data) return;
  const MeshObject* mesh = AnimationMesh(*data, animation, 1, 0);
  if (mesh) DrawMeshFrame(*mesh, frame);
}

// Body and ponytail of one animation, the same frame for both.
void DrawTwo(const Md3ModelData* data, int animation, int frame, bool cull) {
  if (!data) return;
  if (cull) {
    glEnable(GL_CULL_FACE);
    // GL_FRONT drops the faces that GL counts as front and leaves the back ones showing.
    glCullFace(GL_FRONT);
  }
  for (int part = 0; part < 2; ++part) {
    const MeshObject* mesh = AnimationMesh(*data, animation, 2, part);
    if (mesh) DrawMeshFrame(*mesh, frame);
  }
  // Culling ends up off, whatever it was before the call.
  if (cull) glDisable(GL_CULL_FACE);
}

void DrawCulledOne(const Md3ModelData* data, int animation, int frame, GLenum face) {
  glEnable(GL_CULL_FACE);
  glCullFace(face);
  DrawOne(data, animation, frame);
  glDisable(GL_CULL_FACE);
}

// Turns the model's z axis up to y.
void StandUp() { glRotatef(-90.0f, 1.0f, 0.0f, 0.0f); }
void StandUpAndTurn() {
  // GL applies the later call to the vertices first: the model turns about its own z, then stands
  // up. Its point (1, 0, 0) goes to (0, 1, 0) and ends at (0, 0, -1).
  glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
  glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
}

// The loiter model the chooser shows for the chosen body: scene object 3 + character.
const Md3ModelData* LoiterData(int objectId) {
  SceneObject* object = GetObject(objectId);
  // The kind test guards the cast: an id that holds some other object gives null.
  if (!object || object->kind != KindLoiterDancer) return nullptr;
  return &static_cast<LoiterDancerObject*>(object)->model.data;
}

}  // namespace

void SetSlotMoveLookup(SlotMoveLookup lookup) { SlotMoves = lookup; }
int DrawnSlotMove(int slot) { return SlotMoves ? SlotMoves(slot) : 0; }

// With 3 frames of 100 vertices, frame 7 gives 200 and frame -1 gives 0. The result counts
// vertices, not floats.
int FrameVertexOffset(const MeshObject& mesh, int frame) {
  int frames = mesh.FrameCount();
  if (frames <= 0) return 0;
  if (frame >= frames) frame = frames - 1;
  if (frame < 0) frame = 0;
  return frame * mesh.vertexCount;
}

const MeshObject* AnimationMesh(const Md3ModelData& data, int animation, int meshesPerPose, int part) {
  size_t count = data.meshes.size();
  if (count == 0) return nullptr;
  // Meshes lie animation by animation: with two per pose, animation 3 has its body at 6 and its
  // ponytail at 7. If the model holds only 6 meshes, part 1 falls back to mesh 1.
  size_t index = static_cast<size_t>(animation) * meshesPerPose + part;
  if (animation < 0 || index >= count) index = static_cast<size_t>(part);  // idle instead
  return index < count ? &data.meshes[index] : nullptr;
}

void DrawMeshFrame(const MeshObject& mesh, int frame) {
  if (mesh.FrameCount() <= 0 || mesh.faces.empty()) return;
  const size_t offset = static_cast<size_t>(FrameVertexOffset(mesh, frame));
  const float* vertices = mesh.vertices.data() + offset * 3;
  // All frames share one set of texture coordinates, so no frame offset is added to it. A set with
  // fewer than two values per vertex is not used, which keeps the drawing from reading past its
  // end.
  const bool textured = mesh.texCoords.size() >= static_cast<size_t>(mesh.vertexCount) * 2;
  DrawMeshTriangles(mesh, vertices, nullptr, textured ? mesh.texCoords.data() : nullptr);
}

void DrawMd3DancerMapped(Md3Model* model) {
  // The twin does its own rotation, so the hand-over must come before StandUpAndTurn or the model
  // would be turned twice.
  if (LeadCharacter == 3) {
    DrawMd3DancerMappedTwoMesh(model);
    return;
  }
  StandUpAndTurn();
  // curAnim is a chart slot here and must pass through DrawnSlotMove to become an animation
  // number.
  DrawOne(HolderData(GetLeadDancerModel(LeadCharacter)), DrawnSlotMove(model->curAnim), model->curFrame);
}

void DrawMd3DancerMappedTwoMesh(Md3Model* model) {
  StandUpAndTurn();
  DrawTwo(HolderData(GetLeadDancerModel(LeadCharacter)), DrawnSlotMove(model->curAnim), model->curFrame, true);
}

void DrawMd3DancerCulled(Md3Model* model) {
  if (LeadCharacter == 3) {
    DrawMd3DancerCulledTwoMesh(model);
    return;
  }
  StandUpAndTurn();
  // Here curAnim is the animation number itself, with no slot lookup. Character 0 has the opposite
  // face culled from the other one-mesh bodies.
  DrawCulledOne(HolderData(GetLeadDancerModel(LeadCharacter)), model->curAnim, model->curFrame,
                LeadCharacter == 0 ? GL_BACK : GL_FRONT);
}

void DrawMd3DancerCulledTwoMesh(Md3Model* model) {
  StandUpAndTurn();
  DrawTwo(HolderData(GetLeadDancerModel(LeadCharacter)), model->curAnim, model->curFrame, true);
}

void DrawMd3Partner(Md3Model* model) {
  if (BackupCharacter == 3) {
    DrawMd3PartnerTwoMesh(model);
    return;
  }
  // Unlike the lead, the partner is stood up without the extra quarter turn.
  StandUp();
  DrawOne(HolderData(GetBackupDancerModel(BackupCharacter)), model->curAnim, model->curFrame);
}

void DrawMd3PartnerTwoMesh(Md3Model* model) {
  StandUp();
  DrawTwo(HolderData(GetBackupDancerModel(BackupCharacter)), model->curAnim, model->curFrame, true);
}

void DrawMd3Object(Md3Model* model) {
  if (BackupCharacter == 3) {
    DrawMd3ObjectTwoMesh(model);
    return;
  }
  if (BackupCharacter != 0 && BackupCharacter != 1) return;  // no loiter model of this body
  StandUp();
  DrawCulledOne(LoiterData(3 + BackupCharacter), model->curAnim, model->curFrame,
                BackupCharacter == 0 ? GL_BACK : GL_FRONT);
}

void DrawMd3ObjectTwoMesh(Md3Model* model) {
  StandUp();
  // Character 3 uses object 5, not the 3 + character id of the one-mesh bodies.
  DrawTwo(LoiterData(5), model->curAnim, model->curFrame, true);
}

void LeadDancerObject::Draw() {
  if (!visible) return;
  Place();
  glEnable(GL_TEXTURE_2D);
  if (GameMode == ModeKeepUp) {
    glBindTexture(GL_TEXTURE_2D, FaceTexture);
  } else if (textureId > 0) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
  }
  // The scale is issued before the drawing function's rotations, so it works on the upright model:
  // scale.y stretches its height.
  ScaleBy(this);
  // This choice decides how curAnim is read: as an animation number after the song, as a chart
  // slot in the other phases.
  if (DancePhase == PhaseAfterSong) {
    DrawMd3DancerCulled(&model);
  } else {
    DrawMd3DancerMapped(&model);
  }
}

void BackupDancerObject::Draw() {
  if (!visible) return;
  Place();
  // textureId only says whether to bind a skin; the skin itself comes from skinIndex.
  if (textureId > 0) BindSkin(model.skinIndex);
  ScaleBy(this);
  DrawMd3Partner(&model);
}

void FreePlayDancerObject::Draw() {
  if (!visible) return;
  Place();
  // The skin follows ChosenDancer here, and the model's own skinIndex is not used.
  if (textureId > 0) BindSkin(ChosenDancer);
  ScaleBy(this);
  DrawMd3Partner(&model);
}

void LoiterDancerObject::Draw() {
  if (!visible) return;
  Place();
  if (textureId > 0) BindSkin(model.skinIndex);
  ScaleBy(this);
  DrawMd3Object(&model);
}
