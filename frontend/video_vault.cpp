/*
 * Runs the screen where movies sit on a turning ring and the front one can be played. The constant
 * Vault describes the ring to the shared ring functions and points them at this screen's slots,
 * angles and textures. Each frame steps the turn, then handles either hovering or a click.
 * VaultSlots[0] is the item in front, which decides what the main button plays.
 */
#include "frontend/video_vault.h"

#include "audio/movie_player.h"
#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/carousel.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/screen_objects.h"
#include "platform/debug.h"
#include "render/formats/image.h"
#include "render/lights.h"
#include "render/scene_objects.h"
#include "render/textures.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"

namespace {
// Neighbouring angles lie about 0.698 apart, a ninth of a full turn, and the tenth repeats the
// first to close the ring. VaultAngles starts with the same values.
const float InitialAngles[10] = {0.355f, 5.9374f, 5.2396f, 4.5418f, 3.844f,
                                 3.1462f, 2.4484f, 1.7506f, 1.0528f, 0.355f};
}  // namespace

int32_t VaultSlots[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
float VaultAngles[10] = {0.355f, 5.9374f, 5.2396f, 4.5418f, 3.844f, 3.1462f, 2.4484f, 1.7506f, 1.0528f, 0.355f};
int32_t VaultHoverItem = -1;
uint32_t VaultThumbnails[9];
uint32_t VaultRollThumbnails[9];
uint32_t VaultSelectedThumbnails[9];
uint32_t VaultLockedTexture = 0;
uint32_t VaultLockedSelectedTexture = 0;
uint32_t VaultBackdropTexture = 0;

namespace {

constexpr int FirstRingObject = 3;
constexpr int ModeKeepUpIndex = 6;

// Turns of one to four ring steps: 2 x 0.69778 is about 1.39555. Four are enough to bring any of
// nine places to the front by the shorter way. Each brake angle lies between the previous target
// and its own.
const float TurnTargets[4] = {0.69778f, 1.39555f, 2.0933f, 2.7911f};
const float TurnBrakes[4] = {0.34889f, 1.0466626f, 1.67464f, 2.372435f};

const RingScreen Vault = {
    {VaultItemCount, 0.75f, 2.2f, TurnTargets, TurnBrakes, 4},
    FirstRingObject, VaultSlots, VaultAngles, InitialAngles, &VaultHoverItem,
    true,  // a thumbnail answers the cursor while the ring turns too
    VaultThumbnails, VaultRollThumbnails, VaultSelectedThumbnails,
    VaultThumbnailFiles, VaultRollThumbnailFiles, VaultSelectedThumbnailFiles,
    VaultBoxes, VaultBoxCount, VaultClickOrder,
    IsVaultItemUnlocked, &VaultLockedTexture, &VaultLockedSelectedTexture,  // a locked movie shows these
};

// A locked movie only clicks, and not again while that sound still plays. PauseResumeTrack is
// called once before and once after the movie, also when it fails to open, so the calls stay
// paired.
void PlayFrontMovie() {
  const int front = VaultSlots[0];
  if (!IsVaultItemUnlocked(front)) {
    if (!IsSoundPlaying(UiSoundIds[UiLockedClick])) PlaySound(UiSoundIds[UiLockedClick], ChannelClick, 0);
    return;
  }
  PlaySound(UiSoundIds[UiChooseButtonClick], ChannelClick, 0);
  ConsumeMouseButton(0);
  PauseResumeTrack();
  HideObjectRange(1, 23);
  // A movie that does not open returns at once and the vault carries on as after it.
  if (PlayMovie(VaultMovies[front], 0) != 0) plat::DebugOutputf("VideoVault -- cannot play %s\n", VaultMovies[front]);
  // Brings back fewer objects than were hidden: 13 to 23 were already hidden by VideoVaultEnter
  // and stay so.
  ShowObjectRange(1, 12);
  PauseResumeTrack();
}

void RollOverPass() {
  const int found = RingRollOver(Vault);
  if (found < 0) RollPlayed = 0;
  // The test of found comes first, since -1 must not index VaultBoxes.
  const bool onExit = found >= 0 && VaultBoxes[found].kind == RingExit;
  UpdateHoverAnimation(&VaultExitRollRange, onExit ? 0 : -1);
}

void ClickPass() {
  const RingBox* b = RingClickBox(Vault);
  if (!b) return;
  if (b->kind == RingMainButton) {
    PlayFrontMovie();
  } else if (b->kind == RingExit) {
    PlayGeneralClick();
    StopSound(CurrentVoiceClip);
    PlayTrack(LobbyMusicTrack);
    StartPressAnimation(VaultExitPress);
  } else {
    const bool arrow = b->kind == RingRightArrow || b->kind == RingLeftArrow;
    PlaySound(UiSoundIds[arrow ? UiArrowClick : UiPortraitClick], ChannelClick, 0);
    PlaySound(UiSoundIds[UiRotate], ChannelRollover, 0);
    StartRingTurn(Vault.shape, b->turn, VaultSlots);
  }
}

}  // namespace

// The range test precedes UnlockAllFlag, so an item outside the ring stays locked even then. Item
// 7 opens with a banked score and has no unlock flag of its own, which is why item 8 reads
// Unlocked[7].
int IsVaultItemUnlocked(int item) {
  if (item < 0 || item >= VaultItemCount) return 0;
  if (UnlockAllFlag) return 1;
  if (item == 7) return Progress.BankedScore[ModeKeepUpIndex] > 0 ? 1 : 0;
  if (item == 8) return Progress.Unlocked[7] == 1 ? 1 : 0;
  return Progress.Unlocked[item] == 1 ? 1 : 0;
}

void LoadVaultTextures() {
  LoadRingPictures(Vault);
  VaultLockedTexture = AcquireTexture(LoaderTga, VaultLockedFile, false);
  VaultLockedSelectedTexture = AcquireTexture(LoaderTga, VaultLockedSelectedFile, false);
  VaultBackdropTexture = AcquireTexture(LoaderJpeg, VaultBackdropFile, false);
  LoadRingOverlays(VaultOverlayFiles);
}

void VideoVaultEnter() {
  StopTrack();
  LoadVaultTextures();
  LoadSceneObjects(VaultScene, VaultSceneRows);
  PlayTrack(VaultMusicTrack);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  HideObjectRange(13, 23);
  CurrentVoiceClip = AddAndPlaySound(0, VaultIntroClip, ChannelVoiceOver, 0);
}

// A running press animation takes the whole frame, so the ring stands still and clicks do nothing.
// The hover state is cleared each other frame before RollOverPass can set it, and a click while
// the ring turns is dropped.
void VideoVaultFrame(float dt) {
  StateTime += dt;
  UpdateCursor();
  if (IsPressAnimationRunning()) {
    UpdatePressAnimation();
    return;
  }
  StepRingTurn(VaultAngles, VaultItemCount, VaultSlots[0]);
  RingHoverButton = 0;
  VaultHoverItem = -1;
  if (!MouseButtonPressed(0)) {
    RollOverPass();
  } else if (RingStanding()) {
    ClickPass();
  }
}

void DrawVaultRingItem(SceneObject* object) { DrawRingItem(Vault, object); }

void DrawVaultBackdrop(SceneObject*) { DrawRingBackdrop(VaultBackdropTexture); }

void ResetVideoVaultForTests() { ResetRingScreen(Vault); }
