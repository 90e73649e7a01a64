/*
 * Runs a screen on which a ring of nine thumbnails turns and the item at the front can be played
 * as a movie. VaultSlots says which item stands at each place and VaultAngles where each is drawn,
 * so the two must agree whenever the ring stands. Each frame steps the turn first, then makes
 * either a roll-over pass or, with the button pressed and the ring standing, a click pass. The
 * draw callback picks its picture from the same state, so hover and front item must be settled
 * before drawing. Once the exit animation starts, it alone runs.
 */
#include "frontend/video_vault.h"

#include <cstring>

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
// The starting values of VaultAngles, kept apart because that array changes as the ring turns.
// Items lie about 0.698 radians apart, a ninth of a circle, and entry 9 equals entry 0 so that the
// overlay starts on the front item.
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
constexpr int OverlayItem = 9;
constexpr int ModeKeepUpIndex = 6;

// Entry n - 1 belongs to a turn of n places: one place is 0.69778 radians, four are 2.7911. Each
// brake angle lies before its target.
const float TurnTargets[4] = {0.69778f, 1.39555f, 2.0933f, 2.7911f};
const float TurnBrakes[4] = {0.34889f, 1.0466626f, 1.67464f, 2.372435f};
const RingShape VaultRing = {9, 0.75f, 2.2f, TurnTargets, TurnBrakes, 4};

enum BoxIndex { BoxPlay, BoxRight, BoxLeft, BoxExit, BoxPlace1, BoxPlace2, BoxPlace3, BoxPlace4,
                BoxPlace8, BoxPlace7, BoxPlace6, BoxPlace5 };
struct VaultBox {
  PixelBox box;
  int hoverButton;  // 1 to 3 for Play and the arrows
  int place;        // the ring place of a thumbnail, 0 for the buttons
  int turn;
};
// Indexed by BoxIndex, so the rows must keep the order of that enum. The turn takes the shorter
// way round: place 8 is 8 - 9 = -1, place 5 is -4. No turn exceeds four places, the length of the
// turn tables.
const VaultBox Boxes[] = {
    {{558, 671, 27, 58}, 1, 0, 0},   {{663, 710, 75, 120}, 2, 0, 1},  {{474, 520, 75, 120}, 3, 0, -1},
    {{715, 776, 553, 574}, 0, 0, 0}, {{143, 293, 65, 170}, 0, 1, 1},  {{13, 117, 229, 302}, 0, 2, 2},
    {{101, 174, 349, 400}, 0, 3, 3}, {{237, 294, 407, 445}, 0, 4, 4}, {{683, 789, 221, 303}, 0, 8, -1},
    {{626, 699, 349, 400}, 0, 7, -2}, {{507, 562, 407, 446}, 0, 6, -3}, {{372, 426, 425, 460}, 0, 5, -4},
};
// The first hit ends the click pass, so thumbnails would win over buttons if boxes were made to
// overlap.
constexpr BoxIndex ClickOrder[] = {BoxPlace1, BoxPlace2, BoxPlace3, BoxPlace4, BoxPlace8, BoxPlace7,
                                   BoxPlace6, BoxPlace5, BoxRight,  BoxLeft,   BoxPlay,   BoxExit};
constexpr ObjectRange ExitRollRange[] = {{13, 13}};
constexpr PressAnimation ExitPress = {14, 23, StateHub};

void PlayFrontMovie() {
  const int front = VaultSlots[0];
  if (!IsVaultItemUnlocked(front)) {
    // Repeated clicks on a locked item do not restart a sound that is still playing.
    if (!IsSoundPlaying(UiSoundIds[UiLockedClick])) PlaySound(UiSoundIds[UiLockedClick], ChannelClick, 0);
    return;
  }
  PlaySound(UiSoundIds[UiChooseButtonClick], ChannelClick, 0);
  ConsumeMouseButton(0);
  // The same call follows the movie, so the two must stay paired: a return between them would skip
  // the second.
  PauseResumeTrack();
  HideObjectRange(1, 23);
  // A movie that does not open returns at once and the vault carries on as after it.
  if (PlayMovie(VaultMovies[front], 0) != 0) plat::DebugOutputf("VideoVault -- cannot play %s\n", VaultMovies[front]);
  // Objects 13 to 23 stay hidden, as on entry, because they are the exit button's roll-over and
  // press pictures.
  ShowObjectRange(1, 12);
  PauseResumeTrack();
}

void RollOverPass() {
  bool onExit = false;
  bool found = false;
  for (int index = BoxPlay; index <= BoxPlace5 && !found; ++index) {
    const VaultBox& b = Boxes[index];
    if (!MouseInBox(b.box)) continue;
    // A locked front item gives Play no roll-over; the tests go on to the next box.
    if (index == BoxPlay && !IsVaultItemUnlocked(VaultSlots[0])) continue;
    found = true;
    if (b.hoverButton) {
      RingHoverButton = b.hoverButton;
      PlayArrowRoll();
    } else if (index == BoxExit) {
      onExit = true;
      PlayGeneralRoll();
    } else {
      VaultHoverItem = VaultSlots[b.place];
      PlayPortraitRoll();
    }
  }
  // Cleared only when the cursor is over nothing, so that the next box entered can sound its roll
  // again.
  if (!found) RollPlayed = 0;
  UpdateHoverAnimation(ExitRollRange, onExit ? 0 : -1);
}

void ClickPass() {
  for (BoxIndex index : ClickOrder) {
    const VaultBox& b = Boxes[index];
    if (!MouseInBox(b.box)) continue;
    if (index == BoxPlay) {
      PlayFrontMovie();
    } else if (index == BoxExit) {
      PlayGeneralClick();
      StopSound(CurrentVoiceClip);
      PlayTrack(LobbyMusicTrack);
      // From the next frame on the press animation takes over, and it carries StateHub as the
      // state to enter.
      StartPressAnimation(ExitPress);
    } else {
      const bool arrow = index == BoxRight || index == BoxLeft;
      PlaySound(UiSoundIds[arrow ? UiArrowClick : UiPortraitClick], ChannelClick, 0);
      PlaySound(UiSoundIds[UiRotate], ChannelRollover, 0);
      StartRingTurn(VaultRing, b.turn, VaultSlots);
    }
    return;
  }
}

}  // namespace

int IsVaultItemUnlocked(int item) {
  // Tested before UnlockAllFlag, so an item out of range stays locked even when everything is
  // open.
  if (item < 0 || item >= VaultItemCount) return 0;
  if (UnlockAllFlag) return 1;
  // Item 7 depends on a score and has no entry of its own in Unlocked, which is why item 8 reads
  // entry 7.
  if (item == 7) return Progress.BankedScore[ModeKeepUpIndex] > 0 ? 1 : 0;
  if (item == 8) return Progress.Unlocked[7] == 1 ? 1 : 0;
  return Progress.Unlocked[item] == 1 ? 1 : 0;
}

void LoadVaultTextures() {
  for (int i = 0; i < VaultItemCount; ++i) {
    VaultThumbnails[i] = AcquireTexture(LoaderGym, VaultThumbnailFiles[i], false);
    VaultRollThumbnails[i] = AcquireTexture(LoaderGym, VaultRollThumbnailFiles[i], false);
    VaultSelectedThumbnails[i] = AcquireTexture(LoaderGym, VaultSelectedThumbnailFiles[i], false);
  }
  VaultLockedTexture = AcquireTexture(LoaderTga, VaultLockedFile, false);
  VaultLockedSelectedTexture = AcquireTexture(LoaderTga, VaultLockedSelectedFile, false);
  VaultBackdropTexture = AcquireTexture(LoaderJpeg, VaultBackdropFile, false);
  // The overlay textures belong to the shared ring code, so they are filled again for this screen.
  for (int i = 0; i < 4; ++i) RingOverlayTextures[i] = AcquireTexture(LoaderTypeForName(VaultOverlayFiles[i]), VaultOverlayFiles[i], false);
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

void VideoVaultFrame(float dt) {
  StateTime += dt;
  UpdateCursor();
  if (IsPressAnimationRunning()) {
    UpdatePressAnimation();
    return;
  }
  StepRingTurn(VaultAngles, VaultItemCount, VaultSlots[0]);
  // Both hover values last one frame: without this reset a thumbnail would stay lit after the
  // cursor left it.
  RingHoverButton = 0;
  VaultHoverItem = -1;
  if (!MouseButtonPressed(0)) {
    RollOverPass();
  } else if (RingStanding()) {
    ClickPass();
  }
}

void DrawVaultRingItem(SceneObject* object) {
  // Objects 3 to 11 are items 0 to 8, and object 12 is the overlay, item 9.
  const int item = object->id - FirstRingObject;
  if (item < 0 || item > OverlayItem) return;
  const float a = AdvanceRingAngle(VaultAngles, item, OverlayItem);
  PlaceRingItem(VaultRing, a);
  if (item == OverlayItem) {
    DrawRingOverlay();
    return;
  }
  const bool unlocked = IsVaultItemUnlocked(item) != 0;
  // The selected picture waits until the ring stands; during a turn the front item is drawn like
  // the others.
  if (item == VaultSlots[0] && RingStanding()) {
    DrawRingQuad(unlocked ? VaultSelectedThumbnails[item] : VaultLockedSelectedTexture, true);
  } else if (!unlocked) {
    DrawRingQuad(VaultLockedTexture, false);
  } else {
    DrawRingQuad(item == VaultHoverItem ? VaultRollThumbnails[item] : VaultThumbnails[item], false);
  }
}

void DrawVaultBackdrop(SceneObject*) { DrawRingBackdrop(VaultBackdropTexture); }

// Slots and angles are restored together, because either alone would leave clicks and pictures
// disagreeing.
void ResetVideoVaultForTests() {
  for (int i = 0; i < 9; ++i) VaultSlots[i] = i;
  std::memcpy(VaultAngles, InitialAngles, sizeof VaultAngles);
  VaultHoverItem = -1;
  ResetRingTurn();
}
