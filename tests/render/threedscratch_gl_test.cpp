/*
 * Draws a stage and two dancers in a real window and saves three animation frames as picture files
 * to be looked at, printing mesh, plan and pixel figures on the way. Environment variables pick
 * the mode, camera, lead and move, and can switch off texturing, lighting, culling or the depth
 * test. The window and its GL state come first, then the game globals, then the scene objects,
 * then the frames. Only window creation and the folder change are asserted; the rest is judged
 * from the output.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include "frontend/progress.h"
#include "gameplay/dance_state.h"
#include "gameplay/lanes.h"
#include "gameplay/phrase_table.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/stage.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "shell/gl_window.h"
static void Save(const char* path) {
  std::vector<uint8_t> px(800 * 600 * 3);
  // Each row is 800 * 3 = 2400 bytes, a multiple of four, so GL's default pack alignment adds no
  // padding and the buffer size is exact.
  glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  FILE* f = fopen(path, "wb"); fprintf(f, "P6 800 600 255\n");
  // GL returns the bottom row first while a PPM starts at the top, so rows go out from 599 down to
  // 0.
  for (int y = 599; y >= 0; --y) fwrite(&px[y * 800 * 3], 1, 800 * 3, f);
  fclose(f);
}
TEST(Scratch, Look) {
  setenv("TANZORA_WINDOWED", "1", 1);
  ASSERT_EQ(plat::CreateGameWindow("x", 800, 600, 32), plat::WindowStep::Ok);
  ReSizeGLScene(800, 600); InitGL(); SetFixedLightingState();
  ASSERT_EQ(chdir("/tmp/threed_data"), 0);
  plat::CaptureMessageBoxes(true);
  int mode = atoi(getenv("MODE") ? getenv("MODE") : "3");
  GameMode = mode; MachineTier = TierSlow; CurrentState = StateHub; DancePhase = PhaseDancing;
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1); ApplyLights(0);
  DanceCamera* cam = static_cast<DanceCamera*>(CreateSceneObject(ObjectDescriptor{}, 0));
  cam->SetEye(Vector3{0.0f, atof(getenv("EY") ? getenv("EY") : "0.5"), atof(getenv("EZ") ? getenv("EZ") : "0")});
  // Mode 8 takes row 6, modes below 3 take row 5 and the others row 4, so the default mode 3 gives
  // 4.
  int row = mode == 8 ? 6 : mode < 3 ? 5 : 4;
  ObjectDescriptor st{}; st.model = row; st.kind = KindStage; st.x = 0; st.y = -2; st.z = -8;
  auto* stage = static_cast<StageObject*>(CreateSceneObject(st, 1));
  printf("stage meshes %d pos %f %f %f scale %f\n", stage->model.objectCount, stage->position.x, stage->position.y, stage->position.z, stage->scale.x);
  for (auto& o : stage->model.objects) printf(" v0 %f %f %f n %f %f %f\n", o.vertices[0], o.vertices[1], o.vertices[2], o.normals[0], o.normals[1], o.normals[2]);
  { std::vector<int32_t> mats; for (auto& o : stage->model.objects) mats.push_back(o.materialIndex);
    auto plan = PlanStageDraw(StageVariantForMode(GameMode), mats, MachineTier, 0);
    printf("plan %zu variant %d\n", plan.size(), StageVariantForMode(GameMode)); }
  LeadCharacter = atoi(getenv("LEAD") ? getenv("LEAD") : "1"); BackupCharacter = 0;
  LoadLeadDancerModel(DancerModelDescriptors, LeadCharacter);
  LoadBackupDancerModel(DancerModelDescriptors, BackupCharacter);
  ObjectDescriptor ld{}; ld.model = 7; ld.kind = KindLeadDancer; ld.x = 2.5f; ld.y = -2; ld.z = -8;
  auto* lead = static_cast<LeadDancerObject*>(CreateSceneObject(ld, 3)); lead->visible = 1;
  ObjectDescriptor bd{}; bd.model = 2; bd.kind = KindBackupDancer; bd.x = -1.2f; bd.y = -2; bd.z = -8;
  auto* back = static_cast<BackupDancerObject*>(CreateSceneObject(bd, 4)); back->visible = 1;
  int move = atoi(getenv("MOVE") ? getenv("MOVE") : "4");
  MoveQueue.ids[0] = move; lead->model.curAnim = 0; back->model.curAnim = move;
  for (int frame : {0, 20, 40}) {
    lead->model.curFrame = frame; back->model.curFrame = frame;
    // The switches act after the fixed state was set and just before drawing. Nothing swaps the
    // buffers, so the pixel reads below still find this frame.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); if (getenv("NOTEX")) glDisable(GL_TEXTURE_2D); if (getenv("NOLIGHT")) glDisable(GL_LIGHTING); if (getenv("NOCULL")) glDisable(GL_CULL_FACE); if (getenv("NODEPTH")) glDisable(GL_DEPTH_TEST); RenderScene(); glFinish();
    printf("gl error %x\n", glGetError());
    { uint8_t q[4]; glReadPixels(400, 500, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, q); printf("px %d %d %d\n", q[0], q[1], q[2]); }
    char p[64]; snprintf(p, sizeof p, "/tmp/threed_look_%d.ppm", frame); Save(p);
  }
  // Boxes were captured instead of shown, so messages raised while loading or drawing appear here.
  for (auto& b : plat::CapturedMessageBoxes()) printf("box %s: %s\n", b.caption.c_str(), b.text.c_str());
}
