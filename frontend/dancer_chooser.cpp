/*
 * Runs the chooser as a frame loop over the shared ring: step the turn, show the preview body,
 * test hover or click, then take the front candidate. Two ideas of "front" run side by side.
 * ChooserSlots[0] moves on as soon as a turn starts, while ChooserFrontItem waits until the ring
 * has come to rest and steers the preview and the parity flags. Choose loads the matching model
 * and switches to the hub, after which the frame must touch nothing more.
 */
#include "frontend/dancer_chooser.h"

#include "audio/movie_player.h"
#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/carousel.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/screen_objects.h"
#include "gameplay/dancer_animation.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/formats/image.h"
#include "render/lights.h"
#include "render/scene_objects.h"
#include "render/textures.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"

namespace {
// One seventh of the 6.28 circle. Item 1 starts one step behind the front: 0.355 + 6.28 - 0.8971 =
// 5.7379. The eighth angle belongs to the overlay and equals the front angle.
constexpr float PlaceStep = 0.8971f;
const float InitialAngles[8] = {0.355f, 5.7379f, 4.8407f, 3.944f, 3.0464f, 2.1493f, 1.2521f, 0.355f};
}  // namespace

int32_t ChooserSlots[7] = {0, 1, 2, 3, 4, 5, 6};
// Indexed by item, whereas ChooserSlots is indexed by place; the front item's angle is therefore
// ChooserAngles[ChooserSlots[0]].
float ChooserAngles[8] = {0.355f, 5.7379f, 4.8407f, 3.944f, 3.0464f, 2.1493f, 1.2521f, 0.355f};
int32_t ChooserFrontItem = 0;
int32_t ChooserHoverItem = -1;
uint32_t ChooserPortraits[7];
uint32_t ChooserRollPortraits[7];
uint32_t ChooserSelectedPortraits[7];
uint32_t ChooserBackdropTexture = 0;

namespace {

constexpr int FirstLoiter = 3;   // loiter dancers of bodies 0, 1 and 3
constexpr int FirstRingObject = 6;

// One, two and three place steps. Three places either way reach all seven items.
const float TurnTargets[3] = {0.8971f, 1.7943f, 2.6914f};
// Brake points at 1/2, 3/4 and 4/5 of the matching target, for example 0.75 * 1.7943 = 1.3457.
// Change them together with the targets.
const float TurnBrakes[3] = {0.44855f, 1.3457249f, 2.15312f};

const RingScreen Chooser = {
    {ChooserItemCount, 1.5f, 2.95f, TurnTargets, TurnBrakes, 3},
    FirstRingObject, ChooserSlots, ChooserAngles, InitialAngles, &ChooserHoverItem,
    false,  // a portrait answers the cursor only while the ring stands
    ChooserPortraits, ChooserRollPortraits, ChooserSelectedPortraits,
    ChooserPortraitFiles, ChooserRollPortraitFiles, ChooserSelectedPortraitFiles,
    ChooserBoxes, ChooserBoxCount, ChooserClickOrder,
    nullptr, nullptr, nullptr,  // every candidate may be chosen
};

// A trigger that comes while the same sound still runs is dropped, so it neither restarts nor
// stacks.
void PlayUnlessPlaying(int index, int channel) {
  if (!IsSoundPlaying(UiSoundIds[index])) PlaySound(UiSoundIds[index], channel, 0);
}

void SetParityFlags(int front) {
  EvenDancerFlag = front % 2 == 0 ? 1 : 0;
  OddDancerFlag = front % 2 == 0 ? 0 : 1;
  // Item 6 is even but leaves both flags at 0.
  if (front == 6) EvenDancerFlag = 0;
}

// The loiter object that shows the body of the front item.
int PreviewObject(int front) {
  // Items 5 and 6 break the parity rule and must be caught first: 0, 2 and 4 give object 3, 1 and
  // 3 give object 4, but 5 gives 5 and 6 gives 4.
  if (front == 6) return 4;
  if (front == 5) return 5;
  return front % 2 == 0 ? 3 : 4;
}

void ShowPreviewDancer(int front) {
  const int preview = PreviewObject(front);
  for (int id = FirstLoiter; id < FirstLoiter + 3; ++id) {
    PlacedObject* dancer = PlacedAt(id);
    if (!dancer) continue;
    const bool shown = id == preview;
    // The two bodies not in use are moved aside as well as hidden; y stays as the scene set it.
    dancer->SetPosition(shown ? 0.0f : 10.0f, dancer->position.y, shown ? -7.0f : 0.0f);
    dancer->visible = shown ? 1 : 0;
  }
}

// The front candidate becomes the chosen dancer, in the game and in the progress record.
void TakeFrontCandidate() {
  ChosenDancer = ChooserSlots[0];
  // All three bodies get the skin, hidden ones too, so the next one shown already wears it.
  for (int id = FirstLoiter; id < FirstLoiter + 3; ++id)
    if (Md3AnimState* state = DancerAnimState(GetObject(id))) state->skinIndex = ChosenDancer;
  DeriveDancerFlags();
  // The flags follow the item that stands at the front, which changes only when a turn ends.
  SetParityFlags(ChooserFrontItem);
  Progress.ChosenDancer = ChosenDancer;
}

void TurnRing(int k) {
  PlayPortraitClick();
  StartRingTurn(Chooser.shape, k, ChooserSlots);
}

void Choose() {
  PlaySound(UiSoundIds[UiChooseButtonClick], ChannelClick, 0);
  StopSound(CurrentVoiceClip);
  StopChannelFront(ChannelVoiceOver);
  TakeFrontCandidate();
  StopTrack();
  // The model is loaded only if another one, or none (-1), is in memory. The old one is released
  // first.
  if (LoadedBackupCharacter != BackupCharacter) {
    ShowObjectRange(14, 17);
    if (LoadedBackupCharacter > -1) {
      ReleaseBackupDancerModel();
      LoadedBackupCharacter = -1;
    }
    LoadingDotIds[0] = 15;  // the loader moves this screen's dots
    LoadBackupDancerModel(DancerModelDescriptors, BackupCharacter);
    LoadedBackupCharacter = BackupCharacter;
  }
  PlayTrack(LobbyMusicTrack);
  // Set before the state change, because entering the hub reads Progress.Unlocked to decide which
  // mode buttons to build.
  Progress.Unlocked[0] = 1;
  Progress.Unlocked[8] = 1;
  SetGameState(StateHub);
}

void RollOverPass() {
  if (RingRollOver(Chooser) >= 0) return;
  // With the ring at rest, this strip leaves RollPlayed as it is: at x 400, y 100 it is kept, but
  // the same spot clears it during a turn.
  const bool belowRing = MouseX >= 241 && MouseX <= 559 && MouseY < 180;
  if (!(RingStanding() && belowRing)) RollPlayed = 0;
}

// True when Choose changed the state.
bool ClickPass() {
  const RingBox* b = RingClickBox(Chooser);
  if (!b) return false;
  if (b->kind == RingMainButton) {
    Choose();
    return true;
  }
  TurnRing(b->turn);
  return false;
}

}  // namespace

void PlayPortraitClick() {
  PlayUnlessPlaying(UiPortraitClick, ChannelClick);
  PlayUnlessPlaying(UiRotate, ChannelRollover);
}

void PlayQuizCorrect() { PlayUnlessPlaying(UiQuizCorrectAnswer, ChannelClick); }
void PlayQuizWrong() { PlayUnlessPlaying(UiQuizWrongAnswer, ChannelClick); }

void LoadChooserTextures() {
  // RingOverlayTextures is shared between the ring screens, so the overlays are loaded again on
  // entry.
  LoadRingPictures(Chooser);
  LoadRingOverlays(ChooserOverlayFiles);
  ChooserBackdropTexture = AcquireTexture(LoaderJpeg, ChooserBackdropFile, false);
}

void DancerChooserEnter() {
  StopTrack();
  LoadChooserTextures();
  LoadSceneObjects(ChooserScene, ChooserSceneRows);
  OrientObject(3, 1, 0, 0);
  OrientObject(4, 1, 0, 0);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  HideObjectRange(14, 17);
  LoadingDotIds[0] = 15;
  if (LoadedBackupCharacter == -1) {
    PauseResumeTrack();
    PlayMovie(ChooserIntroMovie, 1);
    PlayTrack(ChooserMusicTrack);
  }
  CurrentVoiceClip = AddAndPlaySound(0, ChooserIntroClip, ChannelVoiceOver, 0);
  // The chooser reopens one place further back than it was left, without turning.
  for (int32_t& slot : ChooserSlots) slot = slot == 0 ? 6 : slot - 1;
  // Matches the slot shift above: item 6 goes from 1.2521 to 0.355, the front. Item 0 goes to
  // -0.5421, which the drawing step wraps to about 5.7379.
  for (int i = 0; i < ChooserItemCount; ++i) ChooserAngles[i] -= PlaceStep;
  RingTurnDirection = 0;
  RingTurnSpeed = 0.0f;
  RingTurnProgress = 0.0f;
  // Sets the front item exactly, so rounding from the subtraction does not build up over visits.
  ChooserAngles[ChooserSlots[0]] = RingFrontAngle;
  ChooserFrontItem = ChooserSlots[0];
}

void DancerChooserFrame(float dt) {
  StateTime += dt;
  UpdateCursor();
  if (StepRingTurn(ChooserAngles, ChooserItemCount, ChooserSlots[0])) ChooserFrontItem = ChooserSlots[0];
  SetParityFlags(ChooserFrontItem);
  ShowPreviewDancer(ChooserFrontItem);
  // Hover state lasts one frame; cleared here, it stays empty in a frame with a click.
  RingHoverButton = 0;
  ChooserHoverItem = -1;
  if (!MouseButtonPressed(0)) {
    RollOverPass();
  } else if (RingStanding() && ClickPass()) {
    return;  // Choose has built the hub
  }
  // Runs without a click on Choose too, so the progress record follows the front place, including
  // a turn started just above.
  TakeFrontCandidate();
}

void DrawChooserRingItem(SceneObject* object) { DrawRingItem(Chooser, object); }

void DrawChooserBackdrop(SceneObject*) { DrawRingBackdrop(ChooserBackdropTexture); }

void ResetDancerChooserForTests() {
  ResetRingScreen(Chooser);
  // The shared reset knows nothing of this variable, which belongs to the chooser alone.
  ChooserFrontItem = 0;
}
