// The dancers' animation: the frame clock and frame steps, root motion and its commits, the
// stage clamp, the partner's reactions to each verdict, and the ends of a dance.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/camera_director.h"
#include "gameplay/dance_recording.h"
#include "gameplay/dance_state.h"
#include "gameplay/dancer_animation.h"
#include "gameplay/free_play_state.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "shell/random.h"

// The animation record at the head of every MD3 model: 20 frames a second, and the next
// animation taking over at the end of the current one, timed by the lead's pack.
TEST(Md3AnimState, FramesStepTwentyTimesASecondAndAnimationsEnd) {
  auto* holder = new LeadDancerObject;
  holder->kind = KindDancerPack;
  holder->model.data.frameCounts = {6, 4, 4};
  holder->model.data.meshCount = 3;
  holder->model.data.meshes.resize(3);
  LeadCharacter = 0;
  LeadDancerModels[0] = holder;

  // One frame step per 1/20 s: animation 2 runs frames 0 to 3, then idle 0 takes over.
  Md3Model partner;
  partner.animating = 1;
  SetNextAnimation(partner, 2);
  const int expected[][2] = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {0, 0}, {0, 1}};
  for (const auto& e : expected) {
    AdvancePartner(partner, 0.0501f, 4);
    EXPECT_EQ(partner.curAnim, e[0]);
    EXPECT_EQ(partner.curFrame, e[1]);
  }
  // At 60 frames a second the dancer steps every third frame.
  Md3Model slow;
  slow.animating = 1;
  SetNextAnimation(slow, 1);
  slow.nextFrame = 1;
  int calls = 0;
  while (slow.curFrame == 0 && calls < 10) {
    AdvancePartner(slow, 1.0f / 60.0f, 4);
    ++calls;
  }
  EXPECT_GE(calls, 3);
  EXPECT_LE(calls, 4);

  Md3Model frozen;
  frozen.animating = 0;
  AdvancePartner(frozen, 1.0f, 4);
  EXPECT_EQ(frozen.curFrame, 0);
  EXPECT_EQ(frozen.framePhase, 0.0f);

  LeadDancerModels.erase(0);
  delete holder;
}

TEST(DanceFrame, DancersAnimateOnlyWhenTheDanceLetsThem) {
  const int32_t savedState = CurrentState, savedPhase = DancePhase;
  const float savedTime = StateTime, savedOpening = OpeningMoveTime;
  OpeningMoveTime = 2.0f;
  const struct {
    int kind, state, phase;
    float time;
    bool animates;
    float step;
  } cases[] = {
      {KindLeadDancer, StateDance, PhaseLeadIn, 4.0f, true, 0.0f},  // holds its first pose
      {KindBackupDancer, StateDance, PhaseLeadIn, 4.0f, true, 0.0f},
      {KindLeadDancer, StateDance, PhaseDancing, 2.0f, false, 0.0f},  // not strictly past
      {KindLeadDancer, StateDance, PhaseDancing, 2.01f, true, 0.1f},
      {KindMd2Dancer, StateDance, PhaseDancing, 1.0f, false, 0.0f},
      {KindLeadDancer, StateResults, PhaseAfterSong, 0.0f, true, 0.1f},  // the phase outlives the dance
      {KindLeadDancer, StateFreePlay, PhaseDancing, 9.0f, false, 0.0f},
      {KindBackupDancer, StateFreePlay, PhaseDancing, 0.0f, true, 0.1f},
      {KindMd2BackupDancer, StateFreePlay, PhaseLeadIn, 0.0f, true, 0.1f},
      {KindBackupDancer, StateHub, PhaseDancing, 9.0f, false, 0.0f},
      {KindFreePlayDancer, StateHub, PhaseLeadIn, 0.0f, true, 0.1f},  // never gated
      {KindLoiterDancer, StateDance, PhaseLeadIn, 0.0f, true, 0.1f},
      {KindCamera, StateDance, PhaseLeadIn, 0.0f, true, 0.1f},
  };
  for (const auto& c : cases) {
    CurrentState = c.state;
    DancePhase = c.phase;
    StateTime = c.time;
    float step = -1.0f;
    const bool animates = AnimationStep(c.kind, 0.1f, &step);
    EXPECT_EQ(animates, c.animates) << "kind " << c.kind << " state " << c.state << " t " << c.time;
    if (animates) {
      EXPECT_FLOAT_EQ(step, c.step) << "kind " << c.kind;
    }
  }
  CurrentState = savedState;
  DancePhase = savedPhase;
  StateTime = savedTime;
  OpeningMoveTime = savedOpening;
}


namespace {

// A pack holder whose every animation has `frames` frames (and an empty mesh).
LeadDancerObject* MakePack(int frames) {
  auto* pack = new LeadDancerObject;
  pack->kind = KindDancerPack;
  pack->model.data.frameCounts.assign(MoveBankSize, frames);
  pack->model.data.meshes.resize(MoveBankSize);
  pack->model.data.meshCount = MoveBankSize;
  return pack;
}

// A dance scene of the two dancers and the camera, each lead pack animation `Frames` frames long
// unless a test says otherwise, and every root displacement zero unless a test sets one.
class DanceAnimation : public ::testing::Test {
 protected:
  static constexpr int Frames = 20;

  void SetUp() override {
    InstallDancerHooks();
    BuildMoveTables();
    for (MoveRecord& row : MoveTable) row.startX = row.endX = row.startZ = row.endZ = 0.0f;
    LeadCharacter = 0;
    BackupCharacter = 0;
    EvenDancerFlag = 0;
    GameMode = ModeConcert1;
    DancePhase = PhaseDancing;
    FinaleState = FinaleOff;
    CurrentState = StateDance;
    JudgedMove = 0;
    JudgeResult = JudgeNone;
    MoveQueue = MoveQueueRecord{};
    holder = MakePack(Frames);
    LeadDancerModels[0] = holder;
    BackupDancerModels[0] = holder;
    camera = new DanceCamera;
    camera->id = 0;
    RegisterObject(camera);
    lead = Dancer(new LeadDancerObject, 3, 2.5f, -8.0f);
    partner = Dancer(new BackupDancerObject, 4, -1.2f, -8.0f);
  }
  void TearDown() override {
    ClearScene();
    LeadDancerModels.clear();
    BackupDancerModels.clear();
    delete holder;
    BuildMoveTables();
    MoveQueue = MoveQueueRecord{};
    DancePhase = PhaseLeadIn;
    GameMode = ModeAudition1;
    CurrentState = StateLoading;
    JudgedMove = 0;
    JudgeResult = JudgeNone;
  }
  template <class T>
  static T* Dancer(T* dancer, int id, float x, float z) {
    dancer->id = id;
    dancer->SetPosition(x, -2.0f, z);
    dancer->model.base = Vector3{x, -2.0f, z};
    RegisterObject(dancer);
    return dancer;
  }
  static void Displace(int move, int bank, float dx, float dz) {
    MoveRecord& row = MoveTable[move + MoveBankSize * bank];
    row.startX = row.startZ = 0.0f;
    row.endX = dx;
    row.endZ = dz;
  }
  void Queue(std::initializer_list<int> moves) {
    int slot = 0;
    for (int m : moves) MoveQueue.ids[slot++] = m;
    MoveQueue.length = slot;
  }

  LeadDancerObject* holder = nullptr;
  DanceCamera* camera = nullptr;
  LeadDancerObject* lead = nullptr;
  BackupDancerObject* partner = nullptr;
};

}  // namespace

// At 60 frames a second the lead steps one frame every third call, and a 4-beat move of 60
// frames lasts 3 s before the next slot starts.
TEST_F(DanceAnimation, TheLeadStepsEveryThirdFrameAt60FramesASecond) {
  holder->model.data.frameCounts[12] = 60;
  Queue({12, 12});
  Md3AnimState& s = lead->model;
  int calls = 0;
  while (s.curAnim == 0 && calls < 1000) {
    AdvanceDancer(s, 1.0f / 60.0f);
    ++calls;
    if (calls == 2) {
      EXPECT_EQ(s.curFrame, 0) << "no step before the third call";
    }
  }
  // The first step (frame 0 of slot 0) comes at the third call, the next slot 60 steps later.
  EXPECT_EQ(calls, 3 + 180) << "60 frames at 20 a second: 3 s";
  EXPECT_EQ(s.curAnim, 1);
}

// A move with displacement (10, -20) committed from base (2.5, -2, -8) puts the dancer at
// (2.85, -2, -7.3); a move ending on the first of three steps of one long frame is committed,
// one ending on the second is not and the next starts from the old base.
TEST_F(DanceAnimation, RootMotionIsCommittedOnTheFirstStepOfACallOnly) {
  Displace(5, 0, 10.0f, -20.0f);
  Queue({5, 5, 5});
  Md3AnimState& s = lead->model;
  s.curAnim = 0;
  s.curFrame = Frames - 1;
  s.nextAnim = 1;
  s.nextFrame = 0;
  AdvanceDancer(s, 0.05001f);
  EXPECT_NEAR(lead->position.x, 2.85f, 1e-5f);
  EXPECT_FLOAT_EQ(lead->position.y, -2.0f);
  EXPECT_NEAR(lead->position.z, -7.3f, 1e-5f);
  EXPECT_NEAR(s.base.x, 2.85f, 1e-5f);
  EXPECT_NEAR(s.base.z, -7.3f, 1e-5f);

  // Ends on the first step of 0.15 s: the boundary falls on the second step, nothing moves.
  lead->SetPosition(2.5f, -2.0f, -8.0f);
  s.base = Vector3{2.5f, -2.0f, -8.0f};
  s.curAnim = 1;
  s.curFrame = Frames - 2;
  s.nextAnim = 1;
  s.nextFrame = Frames - 1;
  s.framePhase = 0.0f;
  AdvanceDancer(s, 0.15f);
  EXPECT_EQ(s.curAnim, 2) << "the next slot started";
  EXPECT_FLOAT_EQ(lead->position.x, 2.5f);
  EXPECT_FLOAT_EQ(s.base.z, -8.0f);

  // Ends before the call: the boundary is the call's first step, committed.
  s.curAnim = 1;
  s.curFrame = Frames - 1;
  s.nextAnim = 2;
  s.nextFrame = 0;
  s.framePhase = 0.0f;
  AdvanceDancer(s, 0.15f);
  EXPECT_NEAR(lead->position.x, 2.85f, 1e-5f);
}

// The partner's answer to each verdict on a slot, in step with the lead (same frame phase).
TEST_F(DanceAnimation, ThePartnerReactsToEachVerdict) {
  struct Case {
    const char* what;
    int judgedMove, result, frames;
    int partnerNext;  // -1: unchanged
  } cases[] = {
      {"failure on a 45-frame move", 0, JudgeFail, 45, 71},
      {"failure on a 60-frame move", 0, JudgeFail, 60, 0},
      {"failure on a 30-frame move", 0, JudgeFail, 30, 70},
      {"failure on a 75-frame move", 0, JudgeFail, 75, 72},
      {"failure on a 50-frame move", 0, JudgeFail, 50, -1},
      {"success with move 12", 12, JudgeSuccess, 60, 12},
      {"freestyle with move 30, far apart", 30, JudgeFreestyle, 60, 30},
  };
  for (const Case& c : cases) {
    holder->model.data.frameCounts[40] = c.frames;
    MoveQueue.ids[7] = 40;
    MoveQueue.length = 20;
    partner->model.nextAnim = 55;
    partner->model.nextFrame = 9;
    partner->model.framePhase = 0.0f;
    lead->model.framePhase = 0.4f;
    JudgedMove = c.judgedMove;
    JudgeResult = c.result;
    SetAnimation(lead->model, 7);
    EXPECT_EQ(lead->model.nextAnim, 7) << c.what;
    EXPECT_EQ(lead->model.nextFrame, 0) << c.what;
    EXPECT_EQ(partner->model.nextAnim, c.partnerNext < 0 ? 55 : c.partnerNext) << c.what;
    if (c.partnerNext >= 0) {
      EXPECT_EQ(partner->model.nextFrame, 0) << c.what;
    }
    EXPECT_FLOAT_EQ(partner->model.framePhase, 0.4f) << c.what;
  }
}

// A success never steps aside, however close; a freestyle whose path passes within 2 units of
// the lead's end point does, away from the lead.
TEST_F(DanceAnimation, AFreestyleTooCloseToTheLeadStepsAside) {
  MoveQueue.ids[3] = 40;
  MoveQueue.length = 10;
  // Move 30 takes the partner from -1.2 to 1.0: 1.5 units from the lead standing at 2.5.
  Displace(30, 0, (1.0f + 1.2f) / DancerModelScale, 0.0f);
  JudgedMove = 30;
  JudgeResult = JudgeFreestyle;
  SetAnimation(lead->model, 3);
  EXPECT_EQ(partner->model.nextAnim, 75) << "the lead is on its right";

  lead->SetPosition(-6.0f, -2.0f, -8.0f);
  Displace(30, 0, -(1.2f + 4.5f) / DancerModelScale, 0.0f);  // ends at -5.7, 0.3 from the lead
  SetAnimation(lead->model, 3);
  EXPECT_EQ(partner->model.nextAnim, 73) << "the lead is on its left";

  JudgeResult = JudgeSuccess;
  SetAnimation(lead->model, 3);
  EXPECT_EQ(partner->model.nextAnim, 30) << "a success is the mirror, no proximity test";
}

// A failed dance: the lead plays move 69 once and stays on its last frame; the partner repeats
// 67 until the scene is cleared.
TEST_F(DanceAnimation, AFailedDanceEndsOnTheLastFrameOfMove69) {
  holder->model.data.frameCounts[69] = 12;
  holder->model.data.frameCounts[67] = 8;
  DancePhase = PhaseAfterSong;
  SetNextAnimation(lead->model, 69);
  SetNextAnimation(partner->model, 67);
  for (int i = 0; i < 200; ++i) {
    AnimateObjectKind(lead, 1.0f / 30.0f);
    AnimateObjectKind(partner, 1.0f / 30.0f);
    if (i > 2) {
      EXPECT_EQ(partner->model.curAnim, 67);
      EXPECT_LT(partner->model.curFrame, 8);
    }
  }
  EXPECT_EQ(lead->model.curAnim, 69);
  EXPECT_EQ(lead->model.curFrame, 11);
  EXPECT_EQ(lead->model.animating, 0);
  EXPECT_EQ(NextDancerSlot, 1);
  EXPECT_EQ(camera->mode, CameraShot) << "the director frames the end";
}

// The proximity test, by its two halves: the lead's path against the partner's end point, and
// the partner's path against the lead's end point; each steps aside under 2.0 units and not at
// 2.05, away from the lead (75 with the lead on the right, 73 with it on the left or level).
TEST_F(DanceAnimation, ThePartnerStepsAsideOnlyWithinTwoUnits) {
  const struct {
    const char* what;
    float leadX, leadZ;   // where the lead stands
    float leadTo;         // x where its next move ends (z unchanged)
    float partnerTo;      // x where the partner's move ends (z unchanged); it stands at (-1.2, -8)
    int expected;         // the partner's next animation: 30 kept, or 73 / 75
  } cases[] = {
      {"lead's path 1.95 from the partner's end", 2.5f, -9.95f, -6.0f, -1.2f, 75},
      {"lead's path 2.05 from the partner's end", 2.5f, -10.05f, -6.0f, -1.2f, 30},
      {"partner's path 1.95 from the lead's end", 2.5f, -9.95f, 2.5f, 6.2f, 75},
      {"partner's path 2.05 from the lead's end", 2.5f, -10.05f, 2.5f, 6.2f, 30},
      {"lead on the left", -4.0f, -9.95f, -4.0f, -6.5f, 73},
      {"lead level with the partner", -1.2f, -9.0f, -1.2f, -1.2f, 73},
  };
  MoveQueue.ids[3] = 40;
  MoveQueue.length = 10;
  JudgedMove = 30;
  JudgeResult = JudgeFreestyle;
  for (const auto& c : cases) {
    lead->SetPosition(c.leadX, -2.0f, c.leadZ);
    partner->SetPosition(-1.2f, -2.0f, -8.0f);
    Displace(40, 0, (c.leadTo - c.leadX) / DancerModelScale, 0.0f);
    Displace(30, 0, (c.partnerTo + 1.2f) / DancerModelScale, 0.0f);
    SetAnimation(lead->model, 3);
    EXPECT_EQ(partner->model.nextAnim, c.expected) << c.what;
  }
}

// Which bank of the move table each operation reads a displacement from: bank k moves move 5
// (and 40 and 30 below) by (k + 1) x 10 units of x, so the dancer's x tells the bank.
TEST_F(DanceAnimation, EachAdvanceCommitsTheDisplacementOfItsOwnBank) {
  for (int bank = 0; bank < MoveBankCount; ++bank) Displace(5, bank, (bank + 1) * 10.0f, 0.0f);
  for (int c = 0; c < 4; ++c) LeadDancerModels[c] = holder;
  BackupDancerModels[2] = holder;
  Queue({5, 5, 5});
  const float step = 10.0f * DancerModelScale;
  const struct {
    const char* what;
    int op;  // 0 AdvanceDancer, 1 AdvancePartner, 2 AdvanceObject
    int leadCharacter, backupCharacter, even;
    int bank;
  } cases[] = {
      {"lead, character 0", 0, 0, 2, 1, 0},        {"lead, character 1", 0, 1, 2, 1, 1},
      {"lead, character 2", 0, 2, 0, 0, 2},        {"lead, character 3 as 0", 0, 3, 2, 1, 0},
      {"partner, even dancer", 1, 1, 2, 1, 1},     {"partner, odd dancer", 1, 2, 2, 0, 0},
      {"after the song, character 3 as 1", 2, 3, 0, 0, 1}, {"after the song, character 2", 2, 2, 0, 1, 2},
      {"after the song, character 0", 2, 0, 2, 1, 0},
  };
  for (const auto& c : cases) {
    LeadCharacter = c.leadCharacter;
    BackupCharacter = c.backupCharacter;
    EvenDancerFlag = c.even;
    DancePhase = c.op == 2 ? PhaseAfterSong : PhaseDancing;
    Md3DancerObject* d = c.op == 1 ? static_cast<Md3DancerObject*>(partner) : lead;
    const float x0 = c.op == 1 ? -1.2f : 2.5f;
    d->SetPosition(x0, -2.0f, -8.0f);
    Md3AnimState& s = d->model;
    s = Md3AnimState{};
    s.animating = 1;
    s.base = d->position;
    s.curAnim = c.op == 0 ? 0 : 5;  // the lead's slot 0 holds move 5
    s.curFrame = Frames - 1;
    s.nextAnim = c.op == 0 ? 1 : 0;
    s.nextFrame = 0;
    if (c.op == 0) AdvanceDancer(s, 0.05001f);
    if (c.op == 1) AdvancePartner(s, 0.05001f, 4);
    if (c.op == 2) AdvanceObject(s, 0.05001f, 3);
    EXPECT_NEAR(d->position.x, x0 + (c.bank + 1) * step, 1e-4f) << c.what;
  }
}

// The proximity test reads the lead's move from bank LeadCharacter (3 as 0) and the partner's
// from bank BackupCharacter (3 as 0): only the right banks bring the two paths together.
TEST_F(DanceAnimation, TheProximityTestReadsTheLeadsAndTheBackUpCharactersBanks) {
  for (int c = 0; c < 4; ++c) LeadDancerModels[c] = holder;
  MoveQueue.ids[3] = 40;
  MoveQueue.length = 10;
  JudgedMove = 30;
  JudgeResult = JudgeFreestyle;
  const struct {
    int leadCharacter, backupCharacter, even;
    int leadBank, partnerBank;
  } cases[] = {{1, 2, 1, 1, 2}, {3, 3, 1, 0, 0}, {2, 0, 1, 2, 0}, {0, 1, 0, 0, 1}};
  for (const auto& c : cases) {
    for (MoveRecord& row : MoveTable) row.startX = row.endX = row.startZ = row.endZ = 0.0f;
    LeadCharacter = c.leadCharacter;
    BackupCharacter = c.backupCharacter;
    EvenDancerFlag = c.even;
    // The lead, 3 units behind, crosses over the partner's end point; the partner, in its own
    // bank only, walks 3 units back to stand level with it.
    lead->SetPosition(2.5f, -2.0f, -11.0f);
    partner->SetPosition(-1.2f, -2.0f, -8.0f);
    Displace(40, c.leadBank, -8.5f / DancerModelScale, 0.0f);
    Displace(30, c.partnerBank, 0.0f, 3.0f / DancerModelScale);
    SetAnimation(lead->model, 3);
    EXPECT_EQ(partner->model.nextAnim, 75) << "lead " << c.leadCharacter << " back-up " << c.backupCharacter;
  }
}

// At the end of an animation the partner repeats the end-of-dance reactions 67, 68 and 69 and
// returns to idle from every other.
TEST_F(DanceAnimation, OnlyTheEndOfDanceReactionsRepeat) {
  const struct {
    int move, then;
  } cases[] = {{67, 67}, {68, 68}, {69, 69}, {66, 0}, {70, 0}, {12, 0}, {0, 0}};
  for (const auto& c : cases) {
    Md3AnimState& s = partner->model;
    s = Md3AnimState{};
    s.animating = 1;
    s.curAnim = s.nextAnim = c.move;
    s.nextFrame = Frames - 1;
    AdvancePartner(s, 0.05001f, 4);
    EXPECT_EQ(s.curAnim, c.move);
    EXPECT_EQ(s.nextAnim, c.then) << c.move;
    EXPECT_EQ(s.nextFrame, 0) << c.move;
  }
}

// While the finale is scheduled the partner takes the judged move whatever the verdict; the
// director picks no shot in the dancer chooser nor during a finale.
TEST_F(DanceAnimation, TheFinaleGivesThePartnerItsMoveAndTheDirectorRestsInTheChooser) {
  MoveQueue.ids[2] = 12;
  MoveQueue.length = 5;
  FinaleState = FinaleScheduled;
  JudgedMove = 82;
  JudgeResult = JudgeNone;
  lead->model.framePhase = 0.3f;
  SetAnimation(lead->model, 2);
  EXPECT_EQ(partner->model.nextAnim, 82);
  EXPECT_FLOAT_EQ(partner->model.framePhase, 0.3f);
  EXPECT_EQ(camera->mode, CameraIdle) << "no shot while a finale runs";

  FinaleState = FinaleOff;
  JudgedMove = 12;
  JudgeResult = JudgeSuccess;
  CurrentState = StateDancerChooser;
  SetAnimation(lead->model, 2);
  EXPECT_EQ(camera->mode, CameraIdle) << "no shot in the dancer chooser";
  CurrentState = StateDance;
  SetAnimation(lead->model, 2);
  EXPECT_EQ(camera->mode, CameraShot);
}

// The director's timing: moves 77 and up are fillers (an orbit), 76 is not; the first shot of a
// series lasts the lead's next two moves x 0.75, each further shot its next move x 0.75.
TEST_F(DanceAnimation, TheDirectorTimesShotsByTheLeadsNextMoves) {
  MoveTable[12].duration = 4.0f;
  MoveTable[20].duration = 2.0f;
  MoveTable[76].duration = 3.0f;
  MoveTable[77].duration = 5.0f;
  Queue({77, 76, 12, 20});
  lead->model.nextAnim = 0;
  ChooseCameraShot();
  EXPECT_EQ(camera->mode, CameraOrbit) << "77 is a filler";
  EXPECT_FLOAT_EQ(camera->timeLeft, 5.0f * 0.75f);

  camera->mode = CameraIdle;
  camera->shotCounter = 2;
  lead->model.nextAnim = 1;
  ChooseCameraShot();
  EXPECT_EQ(camera->mode, CameraShot) << "76 is no filler";
  EXPECT_FLOAT_EQ(camera->timeLeft, 3.0f * 0.75f);

  camera->shotCounter = 0;
  lead->model.nextAnim = 2;
  ChooseCameraShot();
  EXPECT_FLOAT_EQ(camera->timeLeft, (4.0f + 2.0f) * 0.75f) << "moves 12 and 20";
  EXPECT_EQ(camera->shotCounter, 1);
  ChooseCameraShot();
  EXPECT_FLOAT_EQ(camera->timeLeft, 4.0f * 0.75f);
  EXPECT_EQ(camera->shotCounter, 2);
}

// The director's end points: the lead's from bank LeadCharacter, the partner's from bank
// BackupCharacter (character 3 reading bank 0 in both); an orbit circles the partner's end
// point, a shot frames the two.
TEST_F(DanceAnimation, TheDirectorFramesEndPointsFromTheLeadsAndTheBackUpCharactersBanks) {
  for (int c = 0; c < 4; ++c) LeadDancerModels[c] = holder;
  const struct {
    int leadCharacter, backupCharacter, even;
    int leadBank, partnerBank;
  } cases[] = {{1, 2, 0, 1, 2}, {3, 3, 1, 0, 0}, {2, 1, 0, 2, 1}};
  for (const auto& c : cases) {
    for (MoveRecord& row : MoveTable) row.startX = row.endX = row.startZ = row.endZ = 0.0f;
    LeadCharacter = c.leadCharacter;
    BackupCharacter = c.backupCharacter;
    EvenDancerFlag = c.even;
    Displace(12, c.leadBank, 20.0f, 0.0f);      // the lead ends 0.7 to the right, at (3.2, -8)
    Displace(20, c.partnerBank, 0.0f, -40.0f);  // the partner 1.4 nearer, at (-1.2, -6.6)
    SetNextAnimation(partner->model, 20);
    Queue({80, 12, 12});
    lead->model.nextAnim = 0;
    camera->mode = CameraIdle;
    ChooseCameraShot();
    ASSERT_EQ(camera->mode, CameraOrbit);
    EXPECT_NEAR(camera->orbitCentre.x, -1.2f, 1e-4f) << "back-up " << c.backupCharacter;
    EXPECT_NEAR(camera->orbitCentre.z, -6.6f, 1e-4f) << "back-up " << c.backupCharacter;

    lead->model.nextAnim = 1;
    camera->mode = CameraIdle;
    camera->shotCounter = 2;
    ChooseCameraShot();
    DanceCamera expected;
    expected.shotCounter = 2;
    FrameTwoDancers(expected, Vector3{3.2f, 0.0f, -8.0f}, Vector3{-1.2f, 0.0f, -6.6f}, 1.0f);
    EXPECT_NEAR(camera->shotTarget.x, expected.shotTarget.x, 1e-4f) << "lead " << c.leadCharacter;
    EXPECT_NEAR(camera->shotTarget.z, expected.shotTarget.z, 1e-4f) << "lead " << c.leadCharacter;
  }
}

// The lead steps as soon as its frame phase reaches 1; the partner and the lead after the song
// only once it is above 1.
TEST_F(DanceAnimation, OnlyTheLeadStepsAtAFramePhaseOfExactlyOne) {
  Queue({12, 12});
  lead->model.framePhase = 1.0f;
  AdvanceDancer(lead->model, 0.0f);
  EXPECT_EQ(lead->model.nextFrame, 1) << "the lead stepped";
  EXPECT_FLOAT_EQ(lead->model.framePhase, 0.0f);

  partner->model.animating = 1;
  partner->model.framePhase = 1.0f;
  AdvancePartner(partner->model, 0.0f, 4);
  EXPECT_EQ(partner->model.nextFrame, 0) << "the partner waits";
  EXPECT_FLOAT_EQ(partner->model.framePhase, 1.0f);

  DancePhase = PhaseAfterSong;
  Md3AnimState after;
  after.animating = 1;
  after.framePhase = 1.0f;
  AdvanceObject(after, 0.0f, 3);
  EXPECT_EQ(after.nextFrame, 0) << "after the song the lead waits too";

  // The loiter dancers too: a phase of 0.5 and 1/40 s (half a frame) make exactly 1.
  LoiterPause = 0;
  Md3AnimState loiter;
  loiter.animating = 1;
  loiter.framePhase = 0.5f;
  AdvanceFixed(loiter, 0.025f, 3);
  EXPECT_FLOAT_EQ(loiter.framePhase, 1.0f);
  EXPECT_EQ(loiter.nextFrame, 0) << "a loiter dancer waits";
}

// At the natural end of a move on a slot within the chart the lead starts the next slot; past
// the chart's end it goes back to slot 0.
TEST_F(DanceAnimation, PastTheChartsEndTheLeadGoesBackToSlotZero) {
  Queue({12, 12});
  const struct {
    int slot, next;
  } cases[] = {{0, 1}, {1, 2}, {2, 0}, {5, 0}};
  for (const auto& c : cases) {
    Md3AnimState& s = lead->model;
    s = Md3AnimState{};
    s.animating = 1;
    s.curAnim = s.nextAnim = c.slot;
    s.nextFrame = Frames - 1;
    AdvanceDancer(s, 0.05001f);
    EXPECT_EQ(NextDancerSlot, c.next) << "slot " << c.slot;
    EXPECT_EQ(s.nextAnim, c.next) << "slot " << c.slot;
  }
}

// The partner's reaction to a move's length is a rule of the dancing phase only; character 3's
// pack keeps two meshes an animation, so its frame counts are read at twice the index.
TEST_F(DanceAnimation, ReactionsByLengthOnlyWhileDancingAndCharacterThreesCounts) {
  for (int c = 0; c < 4; ++c) LeadDancerModels[c] = holder;
  holder->model.data.frameCounts[40] = 60;
  holder->model.data.frameCounts[80] = 45;
  MoveQueue.ids[7] = 40;
  MoveQueue.length = 20;
  const struct {
    int phase, leadCharacter;
    int partnerNext;  // 55: unchanged
  } cases[] = {{PhaseDancing, 0, 0}, {PhaseDancing, 3, 71}, {PhaseLeadIn, 0, 55}, {PhaseAfterSong, 3, 55}};
  for (const auto& c : cases) {
    DancePhase = c.phase;
    LeadCharacter = c.leadCharacter;
    partner->model.nextAnim = 55;
    JudgedMove = 0;
    JudgeResult = JudgeFail;
    SetAnimation(lead->model, 7);
    EXPECT_EQ(partner->model.nextAnim, c.partnerNext) << "phase " << c.phase << " character " << c.leadCharacter;
  }
}

// A lone loiter dancer pauses 4.0 s on frame 0 between loops.
TEST_F(DanceAnimation, ALoneLoiterDancerPausesFourSeconds) {
  LoiterPause = 0;
  LoiterPauseTime = 0.0f;
  Md3AnimState loiter;
  loiter.animating = 1;
  loiter.nextFrame = 1;
  CurrentState = StateDancerChooser;
  const float dt = 1.0f / 64.0f;
  for (int i = 0; i < 1000 && !LoiterPause; ++i) AdvanceFixed(loiter, dt, 3);
  ASSERT_EQ(LoiterPause, 1);
  int frames = 0;
  while (LoiterPause && frames < 1000) {
    AdvanceFixed(loiter, dt, 3);
    ++frames;
  }
  EXPECT_GE(frames * dt, 4.0f);
  EXPECT_LE(frames * dt, 4.0f + 2 * dt);
}

// A series of shots keeps its counter while it is 3 or less, and always ends by 7: the counter
// is reset once it passes a fresh draw of 3 to 6.
TEST_F(DanceAnimation, ASeriesLastsFourToSevenShots) {
  MoveTable[12].duration = 4.0f;
  Queue({12, 12});
  lead->model.nextAnim = 0;
  SeedRandom(5);
  int lengths[9] = {};
  int length = 0;
  for (int i = 0; i < 4000; ++i) {
    ChooseCameraShot();
    ++length;
    if (camera->shotCounter == 0) {
      ASSERT_LT(length, 9);
      ++lengths[length];
      length = 0;
    }
  }
  // A series: the first shot (counter 1), then shots raising it to 2, 3 ... until it passes
  // the draw; so 4 shots when it passes 3 at 4, up to 7 when it passes 6 at 7.
  for (int n : {1, 2, 3, 8}) EXPECT_EQ(lengths[n], 0) << n;
  for (int n : {4, 5, 6, 7}) EXPECT_GT(lengths[n], 20) << n;
}

TEST(ClosestPointOnSegment, EndsInsideAndADegenerateSegment) {
  const struct {
    Vector3 a, b, p, expected;
  } cases[] = {
      {{0, 0, 0}, {4, 0, 0}, {2, 0, 3}, {2, 0, 0}},
      {{0, 0, 0}, {4, 0, 0}, {-1, 0, 1}, {0, 0, 0}},
      {{0, 0, 0}, {4, 0, 0}, {6, 0, 0}, {4, 0, 0}},
      {{1, 0, -8}, {1, 0, -8}, {3, 0, 2}, {1, 0, -8}},  // a move without displacement: no NaN
  };
  for (const auto& c : cases) {
    Vector3 q = ClosestPointOnSegment(c.a, c.b, c.p);
    EXPECT_FLOAT_EQ(q.x, c.expected.x);
    EXPECT_FLOAT_EQ(q.y, c.expected.y);
    EXPECT_FLOAT_EQ(q.z, c.expected.z);
  }
}

// The stage clamp: a circle of 6 units in the practice studio, 20 elsewhere, around each
// dancer's starting point; a point exactly on the circle stays.
TEST_F(DanceAnimation, TheStageClampPullsADancerBackOntoItsCircle) {
  const struct {
    int mode, id;
    Vector3 p;
    float x, z;
  } cases[] = {
      {ModePractice, 3, {2.5f, -2.0f, -16.0f}, 2.5f, -14.0f},
      {ModeConcert1, 3, {2.5f, -2.0f, -16.0f}, 2.5f, -16.0f},
      {ModePractice, 3, {8.5f, -2.0f, -8.0f}, 8.5f, -8.0f},   // exactly at the radius
      {ModePractice, 4, {-1.2f, -2.0f, 0.0f}, -1.2f, -2.0f},  // the partner's own centre
      {ModeKeepUp, 4, {28.8f, -2.0f, -8.0f}, 18.8f, -8.0f},
  };
  for (const auto& c : cases) {
    GameMode = c.mode;
    Md3DancerObject* d = c.id == 3 ? static_cast<Md3DancerObject*>(lead) : partner;
    d->SetPosition(c.p.x, c.p.y, c.p.z);
    d->model.base = c.p;
    ClampToStage(d->model, c.id, c.p);
    EXPECT_NEAR(d->position.x, c.x, 1e-4f) << c.id << " mode " << c.mode;
    EXPECT_NEAR(d->position.z, c.z, 1e-4f) << c.id << " mode " << c.mode;
    EXPECT_NEAR(d->model.base.z, c.z, 1e-4f);
    EXPECT_FLOAT_EQ(d->position.y, -2.0f);
  }
}

// Code that takes object 4 for the partner checks its kind: a loiter dancer or a sprite there
// gets no reaction.
TEST_F(DanceAnimation, AnObject4ThatIsNoBackUpDancerIsLeftAlone) {
  DeleteObject(SceneObjects.find(4));
  auto* loiter = Dancer(new LoiterDancerObject, 4, 0.0f, -8.0f);
  holder->model.data.frameCounts[40] = 45;
  MoveQueue.ids[2] = 40;
  MoveQueue.length = 5;
  SetAnimation(lead->model, 2);
  EXPECT_EQ(loiter->model.nextAnim, 0);
  EXPECT_EQ(PartnerState(), nullptr);
}

// Loiter dancers: frames 0 to 44 in 2.25 s, then frame 0 held for a pause counted by all of
// them on one clock, so three loiter dancers pause about 1.33 s.
TEST_F(DanceAnimation, LoiterDancersLoopThenShareOnePause) {
  LoiterPause = 0;
  LoiterPauseTime = 0.0f;
  Md3AnimState loiters[3];
  for (auto& l : loiters) {
    l.animating = 1;
    l.nextFrame = 1;
  }
  CurrentState = StateDancerChooser;
  const float dt = 1.0f / 64.0f;
  float t = 0.0f;
  int highest = 0;
  while (!LoiterPause && t < 5.0f) {
    for (auto& l : loiters) AdvanceFixed(l, dt, 3);
    highest = std::max(highest, loiters[0].curFrame);
    t += dt;
  }
  EXPECT_EQ(highest, 44);
  EXPECT_NEAR(t, 2.25f, 0.1f);
  float pause = 0.0f;
  while (LoiterPause && pause < 10.0f) {
    for (auto& l : loiters) AdvanceFixed(l, dt, 3);
    EXPECT_LE(loiters[0].curFrame, 1);
    pause += dt;
  }
  EXPECT_NEAR(pause, 4.0f / 3.0f, 0.05f);
}

// The camera director: a filler orbits the partner's end point for its length; a finale frames
// the partner alone with 0.4 of the move time; a new series draws two different shot types.
TEST_F(DanceAnimation, TheCameraDirectorPicksShotsOrbitsAndTheFinaleFraming) {
  Displace(20, 0, 0.0f, -100.0f);  // the partner's move ends 3.5 units further back
  SetNextAnimation(partner->model, 20);
  Queue({80, 12, 12});
  lead->model.nextAnim = 0;
  ChooseCameraShot();
  EXPECT_EQ(camera->mode, CameraOrbit);
  EXPECT_FLOAT_EQ(camera->timeLeft, MoveRow(80).duration * 0.75f);
  EXPECT_FLOAT_EQ(camera->orbitCentre.x, -1.2f);
  EXPECT_NEAR(camera->orbitCentre.z, -8.0f + 3.5f, 1e-4f);
  EXPECT_EQ(camera->shotCounter, 0) << "an orbit leaves the series alone";

  lead->model.nextAnim = 1;
  for (int i = 0; i < 20; ++i) {
    camera->shotCounter = 0;
    ChooseCameraShot();
    EXPECT_NE(camera->placementShot, camera->movingShot);
    EXPECT_EQ(camera->shotCounter, 1);
    EXPECT_FLOAT_EQ(camera->timeLeft, (MoveRow(12).duration + MoveRow(12).duration) * 0.75f);
  }

  FinaleState = FinaleSongPlaying;
  camera->shotCounter = 2;
  ChooseCameraShot();
  EXPECT_FLOAT_EQ(camera->timeLeft, MoveRow(12).duration * 0.4f);
  EXPECT_FLOAT_EQ(camera->shotTarget.x, -1.2f) << "the finale frames the partner alone";
  EXPECT_NEAR(camera->shotTarget.z, -8.0f + 3.5f + 6.0f, 1e-4f);
  FinaleState = FinaleOff;

  DancePhase = PhaseLeadIn;
  camera->mode = CameraIdle;
  ChooseCameraShot();
  EXPECT_EQ(camera->mode, CameraIdle) << "no shots in the lead-in";
}

// The redraws of a shot type end even when the random source always gives the same number.
TEST(CameraDirector, ShotTypeDrawsEndWithAStuckRandomSource) {
  for (int stuck = 0; stuck < ShotTypeCount; ++stuck) {
    static int value;
    value = stuck;
    const int type = DrawShotTypeOtherThan(stuck, [](int, int) { return value; });
    EXPECT_NE(type, stuck);
    EXPECT_GE(type, 0);
    EXPECT_LT(type, ShotTypeCount);
  }
  SeedRandom(7);
  for (int i = 0; i < 50; ++i) EXPECT_NE(DrawShotTypeOtherThan(3), 3);
}

// Over a whole simulated dance, with verdicts at random slots and frame times up to the cap,
// neither dancer ever shows a frame past its animation's frame count.
TEST_F(DanceAnimation, NoFrameOfAWholeDanceReachesPastItsAnimation) {
  const int counts[4] = {30, 45, 60, 75};
  for (int m = 0; m < MoveBankSize; ++m) holder->model.data.frameCounts[m] = counts[m % 4];
  BuildMoveTables();  // the real root motion
  SeedRandom(11);
  MoveQueue.length = 60;
  for (int i = 0; i < MoveQueue.length; ++i) MoveQueue.ids[i] = RandomRange(3, 85);
  CurrentState = StateDance;
  StateTime = 100.0f;
  int judged = 0;
  for (int frame = 0; frame < 6000; ++frame) {
    const float dt = (frame % 7 == 0) ? 0.15f : 1.0f / 60.0f;
    if (frame % 45 == 0 && judged < MoveQueue.length) {
      const int verdict = RandomRange(0, 2);
      JudgeResult = verdict == 0 ? JudgeFail : (verdict == 1 ? JudgeSuccess : JudgeFreestyle);
      JudgedMove = verdict == 0 ? 0 : RandomRange(3, 66);
      SetAnimation(lead->model, judged++);
      JudgedMove = 0;
      JudgeResult = JudgeNone;
    }
    UpdateScene(dt);
    const int leadMove = ChartSlotMove(lead->model.curAnim);
    ASSERT_LT(lead->model.curFrame, holder->model.data.frameCounts[leadMove]) << "frame " << frame;
    ASSERT_GE(lead->model.curFrame, 0);
    ASSERT_LT(partner->model.curFrame, holder->model.data.frameCounts[partner->model.curAnim]) << "frame " << frame;
    ASSERT_GE(partner->model.curAnim, 0);
    ASSERT_LT(partner->model.curAnim, MoveBankSize);
  }
  // The end: the lead's closing animation and the partner's reaction, shown within their frames.
  DancePhase = PhaseAfterSong;
  SetNextAnimation(lead->model, 69);
  SetNextAnimation(partner->model, 67);
  UpdateScene(0.15f);
  for (int frame = 0; frame < 600; ++frame) {
    UpdateScene(1.0f / 60.0f);
    ASSERT_LT(lead->model.curFrame, holder->model.data.frameCounts[lead->model.curAnim]);
    ASSERT_LT(partner->model.curFrame, holder->model.data.frameCounts[partner->model.curAnim]);
  }
}

namespace {

// The free-play scene's dancer (object 3) under the camera, with one key icon to watch.
class FreePlayDancer : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildMoveTables();
    BackupCharacter = 0;
    EvenDancerFlag = 0;
    ReplayFlag = 0;
    ComposedMove = 0;
    FreePlayClock = 0.0f;
    CurrentState = StateFreePlay;
    ClearDanceRecording();
    holder = MakePack(10);
    BackupDancerModels[0] = holder;
    camera = new DanceCamera;
    camera->id = 0;
    camera->position = Vector3{0.0f, 0.5f, 2.0f};
    camera->SetEye(camera->position);
    RegisterObject(camera);
    dancer = new FreePlayDancerObject;
    dancer->id = 3;
    dancer->SetPosition(0.0f, -2.0f, -6.0f);
    dancer->model.base = dancer->position;
    RegisterObject(dancer);
    icon = new PlacedObject;
    icon->id = 8;
    icon->SetPosition(55.0f, -5.0f, 0.0f);
    RegisterObject(icon);
  }
  void TearDown() override {
    ClearScene();
    BackupDancerModels.clear();
    delete holder;
    ReplayFlag = 0;
    ComposedMove = 0;
    CurrentState = StateLoading;
    ClearDanceRecording();
  }
  // Frames of 1/64 s until the dancer shows the move, at most `limit` frames.
  int FramesUntilShown(int move, int limit) {
    for (int i = 1; i <= limit; ++i) {
      AdvancePlayerMove(dancer->model, 1.0f / 64.0f, 3);
      if (dancer->model.curAnim == move) return i;
    }
    return -1;
  }

  LeadDancerObject* holder = nullptr;
  DanceCamera* camera = nullptr;
  FreePlayDancerObject* dancer = nullptr;
  PlacedObject* icon = nullptr;
};

}  // namespace

// A move composed while idle starts within one frame step (1/20 s) and is recorded with the
// free-play clock; one composed during another starts when that one ends.
TEST_F(FreePlayDancer, ComposedMovesStartAtOnceFromIdleOrAtTheCurrentMovesEnd) {
  FreePlayClock = 4.5f;
  ComposedMove = 12;
  const int frames = FramesUntilShown(12, 10);
  ASSERT_GT(frames, 0);
  EXPECT_LE(frames / 64.0f, 1.0f / 20.0f + 1.0f / 64.0f) << "one frame step, seen at the next frame";
  EXPECT_EQ(ComposedMove, 0);
  ASSERT_EQ(DanceRecording.count, 1);
  EXPECT_FLOAT_EQ(DanceRecording.entries[0].time, 4.5f);
  EXPECT_EQ(DanceRecording.entries[0].moveId, 12);

  ComposedMove = 20;
  FreePlayClock = 5.0f;
  // Move 12 lasts 10 frames (0.5 s); 20 waits for its end.
  const int later = FramesUntilShown(20, 64);
  EXPECT_GE(later / 64.0f, 0.4f);
  EXPECT_LE(later / 64.0f, 0.55f);
  EXPECT_EQ(DanceRecording.count, 2);
  EXPECT_EQ(FramesUntilShown(0, 64) > 0, true) << "back to idle when nothing follows";
}

// A dancer at x 10.5 starting a move: it and its base come back 15 units, and the camera's
// position and eye move with it before the camera's follow move starts.
TEST_F(FreePlayDancer, TheFloorWrapsTheDancerAndTheCameraTogether) {
  const struct {
    Vector3 at;
    float dx, dz;
  } cases[] = {{{10.5f, -2, -6}, -15, 0}, {{-10.5f, -2, -6}, 15, 0}, {{0, -2, -21}, 0, 15}, {{0, -2, 0.5f}, 0, -15},
               {{10.5f, -2, -21}, -15, 0},  // both axes: one per move start
               {{10.1f, -2, -6}, -15, 0},   {{9.9f, -2, -6}, 0, 0},   {{-10.1f, -2, -6}, 15, 0},
               {{-9.9f, -2, -6}, 0, 0},     {{0, -2, -20.1f}, 0, 15}, {{0, -2, -19.9f}, 0, 0},
               {{0, -2, 0.1f}, 0, -15},     {{0, -2, -0.1f}, 0, 0}};
  for (const auto& c : cases) {
    dancer->SetPosition(c.at.x, c.at.y, c.at.z);
    static_cast<Md3AnimState&>(dancer->model) = Md3AnimState{};  // idle, nothing to commit
    dancer->model.animating = 1;
    dancer->model.base = c.at;
    dancer->model.curAnim = dancer->model.nextAnim = 0;
    camera->position = Vector3{1.0f, 0.5f, 2.0f};
    camera->SetEye(camera->position);
    camera->mode = CameraIdle;
    ComposedMove = 15;
    AdvancePlayerMove(dancer->model, 0.06f, 3);
    EXPECT_NEAR(dancer->position.x, c.at.x + c.dx, 1e-4f);
    EXPECT_NEAR(dancer->position.z, c.at.z + c.dz, 1e-4f);
    EXPECT_NEAR(dancer->model.base.x, c.at.x + c.dx, 1e-4f);
    EXPECT_NEAR(camera->Eye().x, 1.0f + c.dx, 1e-4f);
    EXPECT_NEAR(camera->Eye().z, 2.0f + c.dz, 1e-4f);
    EXPECT_EQ(camera->mode, CameraFollow) << "then it follows the move";
  }
}

// The free-play dancer steps only once its frame phase is above 1.
TEST_F(FreePlayDancer, StepsOnlyPastAFramePhaseOfOne) {
  Md3AnimState& s = dancer->model;
  s.animating = 1;
  s.curAnim = s.nextAnim = 12;
  s.curFrame = 3;
  s.nextFrame = 4;
  s.framePhase = 0.5f;
  AdvancePlayerMove(s, 0.025f, 3);  // half a frame: exactly 1
  EXPECT_FLOAT_EQ(s.framePhase, 1.0f);
  EXPECT_EQ(s.curFrame, 3);
  AdvancePlayerMove(s, 0.001f, 3);
  EXPECT_EQ(s.curFrame, 4);
}

// The camera follows a composed move in five sevenths of its time: duration x 0.75 x 0.71428573,
// towards the camera's own point moved by the move's displacement (bank EvenDancerFlag).
TEST_F(FreePlayDancer, TheCameraTravelsWithTheMoveInFiveSeventhsOfItsTime) {
  for (int bank = 0; bank < MoveBankCount; ++bank) {
    MoveRecord& row = MoveTable[15 + MoveBankSize * bank];
    row.startX = row.startZ = 0.0f;
    row.endX = (bank + 1) * 10.0f;
    row.endZ = 20.0f;
  }
  MoveTable[15].duration = 4.0f;
  for (int even : {0, 1}) {
    EvenDancerFlag = even;
    static_cast<Md3AnimState&>(dancer->model) = Md3AnimState{};
    dancer->model.animating = 1;
    camera->position = Vector3{1.0f, 0.5f, 2.0f};
    camera->SetEye(camera->position);
    ComposedMove = 15;
    AdvancePlayerMove(dancer->model, 0.06f, 3);
    ASSERT_EQ(camera->mode, CameraFollow);
    EXPECT_FLOAT_EQ(camera->timeLeft, 4.0f * 0.75f * 0.71428573f);
    const float seconds = camera->timeLeft;
    EXPECT_NEAR(camera->velocity.x * seconds, (even + 1) * 10.0f * DancerModelScale, 1e-4f) << even;
    EXPECT_NEAR(camera->velocity.z * seconds, -20.0f * DancerModelScale, 1e-4f);
    EXPECT_FLOAT_EQ(camera->velocity.y, 0.0f);
  }
}

// The 1000th composed move is recorded, the 1001st plays unrecorded; a playback records nothing
// and a move's end with nothing pending hides the key icons.
TEST_F(FreePlayDancer, TheRecordingKeepsAThousandMovesAndAPlaybackAddsNone) {
  for (int i = 0; i < 999; ++i) ASSERT_TRUE(AppendDanceRecord(static_cast<float>(i), 3));
  ComposedMove = 12;
  FreePlayClock = 999.0f;
  ASSERT_GT(FramesUntilShown(12, 10), 0);
  EXPECT_EQ(DanceRecording.count, 1000);
  EXPECT_EQ(DanceRecording.entries[999].moveId, 12);
  ComposedMove = 20;
  ASSERT_GT(FramesUntilShown(20, 64), 0);
  EXPECT_EQ(DanceRecording.count, 1000) << "a full recording takes no more";
  EXPECT_EQ(DanceRecording.entries[999].moveId, 12);

  ClearDanceRecording();
  ReplayFlag = 1;
  ComposedMove = 30;
  ASSERT_GT(FramesUntilShown(30, 64), 0);
  EXPECT_EQ(DanceRecording.count, 0);
  EXPECT_FLOAT_EQ(icon->position.y, -5.0f);
  ASSERT_GT(FramesUntilShown(0, 64), 0);
  EXPECT_FLOAT_EQ(icon->position.y, 600.0f) << "the move ended with nothing pending";
}
