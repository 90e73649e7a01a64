/*
 * Draws the dance stage in two steps: PlanStageDraw decides which meshes to draw and how, without
 * touching OpenGL, and DrawPlan carries the plan out. StageObject::Draw places the stage and picks
 * the variant from GameMode, and the Model3ds methods pass that variant on. Meshes find their
 * textures through the shared MaterialTextures table, so the model must be imported and
 * MakeMaterialTextures run before the stage can show its own pictures.
 */
#include "render/stage.h"

#include <GL/gl.h>

#include "audio/stage_movie.h"
#include "render/dance_camera.h"
#include "render/formats/3ds.h"
#include "render/vertex_arrays.h"
#include "shell/globals.h"

namespace {

// GL name of a material's own texture; 0 for an index the table does not hold.
uint32_t MaterialTexture(int index) {
  if (index < 0 || index >= MaxMaterialTextures) return 0;
  return MaterialTextures[index];
}

// The camera's yaw in degrees as stored; 0 when object 0 is not a camera.
float CameraYaw() {
  // The fallback of 0 still gives the concert hall a usable plan, the one for a camera at yaw 0.
  SceneObject* camera = GetObject(0);
  if (!camera || camera->kind != KindCamera) return 0.0f;
  return static_cast<DanceCamera*>(camera)->yaw;
}

// The material of each mesh, into *materials (emptied first).
void MaterialsOf(const Model3ds& model, std::vector<int32_t>* materials) {
  materials->clear();
  for (const MeshObject& mesh : model.objects) materials->push_back(mesh.materialIndex);
}

void DrawStageMesh(const MeshObject& mesh, uint32_t texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  const size_t vertexCount = static_cast<size_t>(mesh.vertexCount);
  // The arrays are read through bare pointers, so a mesh with too little data is skipped: 100
  // vertices need 300 floats each of positions and normals and 200 of texture coordinates.
  if (mesh.vertices.size() < vertexCount * 3 || mesh.normals.size() < vertexCount * 3 ||
      mesh.texCoords.size() < vertexCount * 2)
    return;
  DrawMeshTriangles(mesh, mesh.vertices.data(), mesh.normals.data(), mesh.texCoords.data());
}

void DrawPlan(const Model3ds& model, StageDrawVariant variant) {
  // Made again every frame into the same memory (one stage draws at a time).
  static std::vector<int32_t> materials;
  static std::vector<StageMeshDraw> plan;
  MaterialsOf(model, &materials);
  PlanStageDraw(variant, materials, MachineTier, CameraYaw(), &plan);
  // Tracks the GL state so that it is switched only when a step differs from the one before. This
  // relies on culling being off on entry, and the last line leaves it off again.
  bool culling = false;
  for (const StageMeshDraw& step : plan) {
    if (step.culled && !culling) {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
      culling = true;
    } else if (!step.culled && culling) {
      glDisable(GL_CULL_FACE);
      culling = false;
    }
    const MeshObject& mesh = model.objects[static_cast<size_t>(step.mesh)];
    uint32_t texture = step.movieTexture ? StageMovieTexture() : MaterialTexture(mesh.materialIndex);
    DrawStageMesh(mesh, texture);
  }
  if (culling) glDisable(GL_CULL_FACE);
}

}  // namespace

// Practice is tested first, so it wins whatever its number. Any other mode outside 0 to 2,
// negative ones included, gets the concert hall.
StageDrawVariant StageVariantForMode(int mode) {
  if (mode == ModePractice) return StageDrawCulled;
  if (mode >= 0 && mode <= 2) return StageDrawPlain;
  return StageDrawVenue;
}

// Mode 2 turns the stage by 15 degrees, modes 3 and 7 by -140, and mode 8 by 180.
float StageTurnForMode(int mode) {
  if (mode < 3) return 15.0f;
  if (mode <= 7) return -140.0f;
  return 180.0f;
}

std::vector<StageMeshDraw> PlanStageDraw(StageDrawVariant variant, const std::vector<int32_t>& materialOfMesh,
                                         uint32_t tier, float yaw) {
  std::vector<StageMeshDraw> plan;
  PlanStageDraw(variant, materialOfMesh, tier, yaw, &plan);
  return plan;
}

void PlanStageDraw(StageDrawVariant variant, const std::vector<int32_t>& materialOfMesh, uint32_t tier, float yaw,
                   std::vector<StageMeshDraw>* out) {
  std::vector<StageMeshDraw>& plan = *out;
  plan.clear();
  const int count = static_cast<int>(materialOfMesh.size());
  const bool slow = tier == TierSlow;
  for (int i = 0; i < count; ++i) {
    const int material = materialOfMesh[static_cast<size_t>(i)];
    StageMeshDraw step{i, false, false};
    if (variant == StageDrawCulled) {
      // The plan is empty only until the first mesh is kept, so mesh 0 alone is culled.
      step.culled = plan.empty();
    } else if (variant == StageDrawPlain) {
      step.movieTexture = !slow && material == 4;
    } else {
      // The concert hall: only the parts the camera can see from its yaw.
      if (i == 1 || i == 8) continue;
      // A slow machine ignores the yaw: of 14 meshes it draws 0, 2, 3, 6 and 7, then stops at 9.
      if (slow) {
        if (i == 4 || i == 5) continue;
        if (i >= 9) break;
      } else {
        // With 14 meshes, yaw 180 leaves 0, 2, 3, 6, 7, 10, 12 and 13, while yaw 0 leaves 0, 2 to
        // 7, and 9 to 11.
        if ((i == 4 || i == 5) && !(yaw < 142.5f || yaw > 337.5f)) continue;
        if ((i == 9 || i == 11) && !(yaw < 22.5f || yaw > 237.5f)) continue;
        // This ends the plan instead of skipping one mesh, so all meshes after 12 disappear
        // together with it.
        if (i == 12 && !(yaw > 117.5f && yaw < 282.5f)) break;
      }
      step.movieTexture = !slow && material == 0;
      step.culled = plan.empty();
    }
    plan.push_back(step);
  }
}

void Model3ds::DrawCulled() { DrawPlan(*this, StageDrawCulled); }
void Model3ds::Draw() { DrawPlan(*this, StageDrawPlain); }
void Model3ds::DrawVenue() { DrawPlan(*this, StageDrawVenue); }

StageObject::StageObject() { kind = KindStage; }
StageObject::~StageObject() = default;

// OpenGL applies these to a vertex in reverse: scaled, then turned, then moved. They multiply into
// the current matrix, which is not restored here. The object's own matrix is not used, so
// OrientObject does not change how a stage is drawn.
void StageObject::Draw() {
  glTranslatef(position.x, position.y, position.z);
  glRotatef(StageTurnForMode(GameMode), 0.0f, 1.0f, 0.0f);
  glScalef(scale.x, scale.y, scale.z);
  if (textureId > 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
  glBindTexture(GL_TEXTURE_2D, 0);
  switch (StageVariantForMode(GameMode)) {
    case StageDrawCulled: model.DrawCulled(); break;
    case StageDrawPlain: model.Draw(); break;
    case StageDrawVenue: model.DrawVenue(); break;
  }
}

uint32_t StageMovieTexture() {
  if (!StageMovieImage || !StageMovieImage->tileNames || StageMovieImage->tileCount == 0) return 0;
  return StageMovieImage->tileNames[0];
}

void MakeMaterialTextures(Model3ds* model) {
  for (size_t i = 0; i < model->materials.size(); ++i) {
    Material3ds& material = model->materials[i];
    // Slot i belongs to material i, the same index MaterialTexture looks up for a mesh. A material
    // without a map file is passed over and its slot is not touched here.
    if (material.mapFile[0]) CreateSceneTexture(MaterialTextures, material.mapFile, static_cast<int>(i));
  }
}

void ImportStage(StageObject* stage, const char* name) {
  SceneLoader3ds loader;
  loader.Import(&stage->model, name);
}
