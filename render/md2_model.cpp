#include "render/md2_model.h"

#include <GL/gl.h>

#include <cstring>
#include <functional>
#include <vector>

#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/move_table.h"
#include "platform/files.h"
#include "render/dancer_drawing.h"
#include "render/formats/md2.h"
#include "shell/globals.h"

namespace {

// The t that SetNextAnimation replaces, added once by the next lead advance.
float CarriedT = 0.0f;

int SlotMove(int slot) {
  if (slot < 0 || slot >= MoveQueueSlots) return 0;
  return MoveQueue.ids[slot];
}

PlacedObject* PlacedById(int id) {
  SceneObject* object = GetObject(id);
  if (!object || object->kind == KindCamera || object->kind == KindEmitter) return nullptr;
  return static_cast<PlacedObject*>(object);
}

// Root displacement of a move in a bank, in model units; zero for a move outside the table.
void MoveDelta(int move, int bank, float* dx, float* dz) {
  *dx = *dz = 0.0f;
  if (move < 0 || move >= MoveBankSize || bank < 0 || bank >= MoveBankCount) return;
  const MoveRecord& row = MoveTable[move + MoveBankSize * bank];
  *dx = row.endX - row.startX;
  *dz = row.endZ - row.startZ;
}

float Bits(int32_t word) {
  float f;
  std::memcpy(&f, &word, sizeof f);
  return f;
}

}  // namespace

Md2Model::Md2Model() = default;
Md2Model::~Md2Model() { Free(); }

void Md2Model::Free() {
  commandLists.clear();
  frameBlocks.clear();
  frameCounts.clear();
  vertexCounts.clear();
}

bool Md2Model::LoadMD2(const char* path, float x, float y, float z) {
  std::vector<uint8_t> bytes;
  if (!path || !plat::ReadWholeFile(path, &bytes)) return false;  // read whole, closed at once
  return LoadMD2Bytes(bytes.data(), bytes.size(), x, y, z);
}

bool Md2Model::LoadMD2Bytes(const uint8_t* data, size_t size, float x, float y, float z) {
  Md2File file;
  if (!ParseMd2(data, size, &file)) return false;
  frameBlocks.push_back(std::move(file.frames));
  commandLists.push_back(std::move(file.commands));
  frameCounts.push_back(file.frameCount);
  vertexCounts.push_back(file.vertexCount);
  frameSize = file.frameSize;
  triangleCount = file.triangleCount;
  baseX = x;
  baseY = y;
  baseZ = z;
  SetNextAnimation(0);
  return true;
}

bool Md2Model::InterpolatedVertex(int a, int b, int v, float out[3]) const {
  const int animations = static_cast<int>(frameBlocks.size());
  if (a < 0 || b < 0 || a >= animations || b >= animations || v < 0) return false;
  if (curFrame < 0 || curFrame >= frameCounts[a] || nextFrame < 0 || nextFrame >= frameCounts[b]) return false;
  if (v >= vertexCounts[a] || v >= vertexCounts[b]) return false;
  // Each file keeps its own frame size: frames of a block are its bytes / its frame count.
  const std::vector<uint8_t>& blockA = frameBlocks[a];
  const std::vector<uint8_t>& blockB = frameBlocks[b];
  size_t sizeA = blockA.size() / static_cast<size_t>(frameCounts[a]);
  size_t sizeB = blockB.size() / static_cast<size_t>(frameCounts[b]);
  const uint8_t* fa = blockA.data() + sizeA * curFrame;
  const uint8_t* fb = blockB.data() + sizeB * nextFrame;
  float sa[3], ta[3], sb[3], tb[3];
  std::memcpy(sa, fa, 12);
  std::memcpy(ta, fa + 12, 12);
  std::memcpy(sb, fb, 12);
  std::memcpy(tb, fb + 12, 12);
  const uint8_t* va = fa + Md2FrameHeaderSize + 4 * v;
  const uint8_t* vb = fb + Md2FrameHeaderSize + 4 * v;
  float p[3];
  for (int k = 0; k < 3; ++k) {
    p[k] = (va[k] * sa[k] + ta[k]) * (1.0f - t) + (vb[k] * sb[k] + tb[k]) * t;
  }
  out[0] = p[0];
  out[1] = p[2];
  out[2] = -p[1];
  return true;
}

void Md2Model::DrawCommands(int a, int b) {
  if (commandLists.empty()) return;
  const std::vector<int32_t>& list = commandLists[0];
  size_t at = 0;
  while (at < list.size()) {
    int32_t n = list[at++];
    if (n == 0) break;
    size_t count = static_cast<size_t>(n < 0 ? -static_cast<int64_t>(n) : n);
    if (count > Md2ScratchVertices || count * 3 > list.size() - at) break;  // checked at load
    size_t drawn = 0;
    for (size_t e = 0; e < count; ++e, at += 3) {
      float p[3];
      if (!InterpolatedVertex(a, b, list[at + 2], p)) continue;
      scratch[drawn][0] = p[0];
      scratch[drawn][1] = p[1];
      scratch[drawn][2] = p[2];
      scratch[drawn][3] = Bits(list[at]);
      scratch[drawn][4] = Bits(list[at + 1]);
      ++drawn;
    }
    glBegin(n > 0 ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN);
    for (size_t e = 0; e < drawn; ++e) {
      glTexCoord2f(scratch[e][3], scratch[e][4]);
      glVertex3f(scratch[e][0], scratch[e][1], scratch[e][2]);
    }
    glEnd();
  }
}

void Md2Model::DrawMapped() { DrawCommands(SlotMove(curAnim), SlotMove(nextAnim)); }
void Md2Model::Draw() { DrawCommands(curAnim, nextAnim); }

void Md2Model::SetNextAnimation(int n) {
  nextAnim = n;
  nextFrame = 1;
  CarriedT = t;
  t = 0.0f;
  // The partner reacts to the judge's latest verdict, as it does for the MD3 dancers.
  Md3AnimState* partner = DancerAnimState(GetObject(4));
  if (!partner) return;
  if (JudgedMove == 0 && DancePhase == PhaseDancing) {
    partner->SetNextAnimation(0);
    partner->framePhase = t;
  } else if (JudgedMove > 0 && JudgeResult != JudgeNone) {
    partner->SetNextAnimation(JudgedMove);
    partner->framePhase = t;
  }
}

void Md2Model::SetNextAnimationPlain(int n) {
  nextAnim = n;
  nextFrame = 0;
  t = 0.0f;
}

namespace {

// The frame steps shared by the advances: root motion of the move being left, then the step,
// then the animation's end.
struct StepRules {
  int objectId;
  int bank;
  std::function<int(int)> moveOf;        // animation number -> move id
  std::function<int(int)> framesOf;      // animation number -> frame count
  std::function<void()> atEnd;           // runs when the next frame passes the animation
};

}  // namespace

static void RunSteps(Md2Model& m, const StepRules& rules) {
  PlacedObject* object = PlacedById(rules.objectId);
  float dx = 0.0f, dz = 0.0f;
  if (m.curFrame > m.nextFrame && m.t < 1.0f && object) {
    MoveDelta(rules.moveOf(m.curAnim), rules.bank, &dx, &dz);
    object->position.x = m.baseX + dx * m.t * 0.035f;
    object->position.z = m.baseZ - dz * m.t * 0.035f;
  }
  bool first = true;
  while (m.t >= 1.0f) {
    if (first && m.curFrame > m.nextFrame && object) {
      MoveDelta(rules.moveOf(m.curAnim), rules.bank, &dx, &dz);
      object->position.x = m.baseX + dx * 0.035f;
      object->position.z = m.baseZ - dz * 0.035f;
      m.baseX = object->position.x;
      m.baseY = object->position.y;
      m.baseZ = object->position.z;
    }
    first = false;
    m.curFrame = m.nextFrame;
    m.moveFinished = 0;
    m.curAnim = m.animCopy = m.nextAnim;
    m.t -= 1.0f;
    m.nextFrame++;
    int frames = rules.framesOf(m.nextAnim);
    if (m.nextFrame >= frames) {
      if (m.loop) {
        rules.atEnd();
      } else {
        m.nextFrame = frames > 0 ? frames - 1 : 0;
      }
    }
  }
  if (m.curFrame == -1) {
    m.curFrame = 0;
    m.nextFrame = 1;
  }
}

namespace {
int FramesAt(const Md2Model& m, int animation) {
  if (animation < 0 || animation >= static_cast<int>(m.frameCounts.size())) return 0;
  return m.frameCounts[animation];
}

// The rules of the kinds whose animation numbers are the animations themselves.
StepRules PlainRules(Md2Model& m, int objectId, int bank) {
  StepRules rules;
  rules.objectId = objectId;
  rules.bank = bank;
  rules.moveOf = [](int animation) { return animation; };
  rules.framesOf = [&m](int animation) { return FramesAt(m, animation); };
  return rules;
}

// Plays the animation to its end, then returns to idle (stopping once the song is over).
void AdvanceToIdle(Md2Model& m, float dt, int objectId, int bank) {
  if (!m.animating) return;
  m.t += dt * m.framesPerSecond;
  StepRules rules = PlainRules(m, objectId, bank);
  rules.atEnd = [&m]() {
    m.moveFinished = 1;
    if (DancePhase == PhaseAfterSong) m.animating = 0;
    m.SetNextAnimationPlain(0);
  };
  RunSteps(m, rules);
}
}  // namespace

void Md2Model::AdvanceDancer(float dt) {
  if (!animating) return;
  t += dt * framesPerSecond + CarriedT;
  CarriedT = 0.0f;
  StepRules rules;
  rules.objectId = 3;
  rules.bank = OddDancerFlag;
  rules.moveOf = [](int slot) { return SlotMove(slot); };
  rules.framesOf = [this](int slot) { return FramesAt(*this, SlotMove(slot)); };
  rules.atEnd = [this]() {
    int next = nextAnim + 1 < MoveQueue.length ? nextAnim + 1 : 0;
    moveFinished = 1;
    if (DancePhase == PhaseAfterSong) animating = 0;
    SetNextAnimation(next);
  };
  RunSteps(*this, rules);
}

void Md2Model::AdvanceObject(float dt, int id) { AdvanceToIdle(*this, dt, id, EvenDancerFlag); }

void Md2Model::AdvanceObjectAlt(float dt, int id) { AdvanceToIdle(*this, dt, id, OddDancerFlag); }

void Md2Model::AdvancePlayerMove(float dt) {
  if (!animating || dt == 0.0f) return;
  t += dt * framesPerSecond;
  StepRules rules = PlainRules(*this, 3, EvenDancerFlag);
  rules.atEnd = [this]() {
    // The recording of composed moves is kept by the MD3 free-play dancer that the game uses.
    int next = ComposedMove > 0 ? ComposedMove : 0;
    SetNextAnimation(next);
    ComposedMove = 0;
  };
  RunSteps(*this, rules);
}

void Md2DancerObject::Draw() {
  if (!visible) return;
  Place();
  glEnable(GL_TEXTURE_2D);
  if (textureId > 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
  glScalef(scale.x, scale.y, scale.z);
  model.DrawMapped();
}

void Md2DancerObject::Animate(float dt) {
  if (DancePhase == PhaseAfterSong) {
    model.AdvanceObjectAlt(dt, id);
  } else {
    model.AdvanceDancer(dt);
  }
}

void Md2BackupDancerObject::Draw() {
  if (!visible) return;
  Place();
  if (textureId > 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
  glScalef(scale.x, scale.y, scale.z);
  model.Draw();
}

void Md2BackupDancerObject::Animate(float dt) { model.AdvanceObject(dt, id); }
void Md2BackupDancerObject::AnimateFreePlay(float dt) { model.AdvancePlayerMove(dt); }
