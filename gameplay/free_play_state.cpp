/*
 * Runs free play: the player composes moves from key combinations, or a recording is played back,
 * over an animated disco floor and a pause menu. Each frame advances StateTime, redraws the tabs
 * and verdict pictures, then runs one of the pause menu, PlayBack or Compose. The last two hand a
 * move to the dancer through ComposedMove, which AdvancePlayerMove empties when the move starts.
 * ReplayFlag chooses between them and also decides whether entering the state keeps the recording.
 */
#include "gameplay/free_play_state.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio/music_track.h"
#include "frontend/menu_buttons.h"
#include "frontend/screen_objects.h"
#include "gameplay/dance_recording.h"
#include "gameplay/dancer_animation.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/particles.h"
#include "render/scene_objects.h"
#include "render/textures.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"

// Three groups of four places, starting at 0, 4 and 8 for windows A, B and C. A code is the key's
// icon number plus 1, so 0 marks an empty place.
int32_t ComboKeys[16] = {};
int32_t ComboCountA = 0, ComboCountB = 0, ComboCountC = 0;
float ComboStartTime = 0.0f;
// At most one of the two is set; the verdict stays up until the next combination is under way.
int32_t NoSuchMoveFlag = 0, MoveFoundFlag = 0;
// Tabs count from 1, so the box and key loops add 1 to their index.
int32_t MoveTab = 1, PreviousMoveTab = 1;

// The next entry to play, not the one being danced.
int32_t PlaybackIndex = 0;
// The StateTime at which the move being played back ends.
float PlaybackEnd = 0.0f;
int32_t PlaybackDone = 0;

float FloorTiles[FloorTileCount][FloorTileCount][4] = {};
uint32_t FloorTexture = 0;
// Starts at 10 so that the first frame already colours the tiles.
int32_t FloorColourFrames = 10;

int32_t DiscoColourIndex = 0;
float ParticleClock = 0.0f;
uint8_t ParticlePullOn = 0, ParticleGravityOn = 0;

namespace {

constexpr float Hidden = 600.0f;  // a y above the screen's top edge

void ClearCombination() {
  std::memset(ComboKeys, 0, sizeof ComboKeys);
  ComboCountA = ComboCountB = ComboCountC = 0;
}

// A key of window w (0 A, 1 B, 2 C): shown always, stored while the window has room. A window
// that has counted four keys refuses the combination; a fifth key never reaches the next group.
void StoreKey(int window, int code, int icon) {
  int32_t* counts[3] = {&ComboCountA, &ComboCountB, &ComboCountC};
  int32_t& count = *counts[window];
  if (count < 4) {
    // Example: the third key of window B goes to 1 * 4 + 2 = 6. A fourth key is stored too, and
    // its count of 4 is what makes ResolveCombination refuse.
    ComboKeys[window * 4 + count] = code;
    ++count;
  }
  ShowFreePlayKeyIcon(window, icon);
}

// The first three codes of a group in ascending order, codes of 0 behind the others.
void SortGroup(int32_t* group) {
  // Makes the order of presses within a window irrelevant: 3, 0, 1 and 1, 3, 0 both become 1, 3,
  // 0. Zeros need their own rule, as a plain ascending sort would put the empty places first.
  std::sort(group, group + 3, [](int32_t a, int32_t b) {
    if (a == 0 || b == 0) return a != 0 && b == 0;
    return a < b;
  });
}

void ResolveCombination() {
  // Checked before the lookup, which reads only the first three places of a group and would miss
  // the extra key.
  if (ComboCountA > 3 || ComboCountB > 3 || ComboCountC > 3) {
    NoSuchMoveFlag = 1;
    MoveFoundFlag = 0;
  } else {
    for (int w = 0; w < 3; ++w) SortGroup(ComboKeys + 4 * w);
    const int32_t* k = ComboKeys;
    const int move = FindMoveByButtons(k[0], k[1], k[2], k[4], k[5], k[6], k[8], k[9], k[10]);
    // Results below 2 count as no match, so a combination can't compose those ids.
    if (move >= 2) {
      ComposedMove = move;
      MoveFoundFlag = 1;
      NoSuchMoveFlag = 0;
    } else {
      NoSuchMoveFlag = 1;
      MoveFoundFlag = 0;
    }
  }
  // Runs for a match and a refusal alike; the zero count of window A is what lets the next key
  // begin a new combination.
  ClearCombination();
  HideFreePlayKeyIcons();
}

// The three beat windows A, B and C close this many beats after a combination's first key; the
// marker stands at these heights while each is open.
constexpr float WindowEndBeats[3] = {1.25f, 2.5f, 3.75f};
constexpr float WindowMarkerY[3] = {11.0f, 63.0f, 115.0f};

// The window (0 A, 1 B, 2 C) open now for the combination begun at ComboStartTime; 3 after the
// last has closed. b is the beat length.
int OpenWindow(float b) {
  int window = 0;
  while (window < 3 && !(StateTime < ComboStartTime + WindowEndBeats[window] * b)) ++window;
  return window;
}

void Compose() {
  // A resolved combination has already zeroed the count, so its verdict survives this line until a
  // new first key has been taken.
  if (ComboCountA != 0) NoSuchMoveFlag = MoveFoundFlag = 0;
  const float b = FreePlayBeatLength();
  // No key is taken while a composed move waits for the dancer. A match inside the loop ends it at
  // once for the same reason.
  for (int i = 0; i < FreePlayComposeKeyCount && ComposedMove == 0; ++i) {
    if (KeyPressed(FreePlayComposeKeys[i])) {
      const int c = FreePlayComposeKeyIcon[i];
      const int code = c + 1;
      // The first key starts the clock for all three windows, so it belongs to window A by
      // definition.
      if (ComboCountA == 0) {
        ComboKeys[0] = code;
        ComboStartTime = StateTime;
        ComboCountA = 1;
        ShowFreePlayKeyIcon(0, c);
      } else if (const int window = OpenWindow(b); window < 3) {
        StoreKey(window, code, c);
      }
    }
    // Time alone ends a combination; there is no confirming key, and windows B and C may stay
    // empty.
    if (StateTime > ComboStartTime + WindowEndBeats[2] * b && ComboCountA != 0) ResolveCombination();
  }
  // AdvancePlayerMove stamps recorded moves with this copy, which stands still during the pause
  // menu and playback while StateTime goes on.
  FreePlayClock = StateTime;

  float marker = Hidden;
  const bool underWay = ComboCountA != 0;
  const int window = OpenWindow(b);
  // The marker follows the open window during a combination and otherwise waits at window A. It
  // stays hidden while a finished combination's move is waiting for the dancer.
  if (window == 0 || (window < 3 && underWay)) {
    marker = WindowMarkerY[window];
  } else if (!underWay && ComposedMove == 0) {
    marker = WindowMarkerY[0];
  }
  MoveObjectY(FreePlayMarker, marker);
}

void OpenPauseMenu() { PauseMenuState = PauseMenu; }

// Plays one entry per move length. StateTime is set to the entry's own time, so idle gaps in the
// recording are skipped: an entry at 4 s with a 1.5 s move ends at 5.5 s, and an entry recorded at
// 9 s follows straight after it.
void PlayBack() {
  NoSuchMoveFlag = MoveFoundFlag = 0;
  // A loaded dance is outside input: only its leading entries that make sense are played.
  int firstBad = -1;
  const int playable = PlayableDanceEntries(DanceRecording, &firstBad);
  if (playable == 0) {
    if (firstBad >= 0) plat::DebugOutputf("FreePlay -- recorded entry %d cannot be played, playback ends", firstBad);
    OpenPauseMenu();
    return;
  }
  if (PlaybackDone && StateTime > PlaybackEnd) {
    OpenPauseMenu();
    return;
  }
  // Index 0 doesn't wait, because PlaybackEnd may still hold a value from an earlier playback.
  if (PlaybackIndex != 0 && !(StateTime > PlaybackEnd)) return;
  if (PlaybackIndex < playable) {
    const DanceRecord& e = DanceRecording.entries[PlaybackIndex];
    StateTime = e.time;
    ComposedMove = e.moveId;
    PlaybackEnd = e.time + MoveSeconds(e.moveId);
    ++PlaybackIndex;
    HideFreePlayKeyIcons();
    const MoveRecord& row = MoveRow(e.moveId);
    for (int r = 0; r < 3; ++r) {
      // Codes become icon numbers again by subtracting 1. An empty place gives -1, which
      // ShowFreePlayKeyIcon passes over.
      for (int k = 0; k < 3; ++k) ShowFreePlayKeyIcon(r, row.buttons[3 * r + k] - 1);
    }
    return;
  }
  if (firstBad >= 0) plat::DebugOutputf("FreePlay -- recorded entry %d cannot be played, playback ends", firstBad);
  // The closing step: the pause menu opens one idle move's length after the last entry's end.
  StateTime = 0.0f;
  ComposedMove = 0;
  PlaybackEnd = MoveSeconds(MoveIdle);
  PlaybackDone = 1;
  HideFreePlayKeyIcons();
}

void HideMenuPictures() {
  MoveObjectTo(FreePlayPauseMenuPicture, 800.0f, 600.0f);
  MoveObjectTo(FreePlayNeverShown, 800.0f, 600.0f);
}

// Runs the button's click; true when the state was left.
bool ClickPauseButton(const FreePlayPauseButton& button) {
  if (button.clickObject >= 0) MoveObjectY(button.clickObject, button.clickY);
  switch (button.action) {
    case FreePlaySaveDance:
    case FreePlayLoadDance:
      StateTime = 0.0f;
      ClearLaneSprites();
      StopTrack();
      // With the flag down the next FreePlayEnter clears the recording; until then it is still
      // there for the state being entered.
      ReplayFlag = 0;
      PauseMenuState = PauseNone;
      SetGameState(button.action == FreePlaySaveDance ? StateSaveDance : StateLoadScreen);
      return true;
    case FreePlayBackToHub:
      StateTime = 0.0f;
      ClearLaneSprites();
      StopTrack();
      PauseMenuState = PauseNone;
      PlaybackIndex = 0;
      PlaybackDone = 0;
      ReplayFlag = 0;
      SetGameState(StateHub);
      return true;
    case FreePlayReplay:
      ReplayFlag = 1;
      MoveObjectTo(FreePlayCursor, 800.0f, 600.0f);
      HideMenuPictures();
      PauseMenuState = PauseNone;
      StateTime = 0.0f;
      // Drops a move still waiting, or the dancer would perform it before the first recorded one.
      ComposedMove = 0;
      // PlayBack takes entry 0 on the next frame without waiting.
      PlaybackIndex = 0;
      PlaybackDone = 0;
      StartTrack(false);
      return false;
    case FreePlayReturnToComposing:
    default:
      HideMenuPictures();
      // A half-made combination is dropped, since StateTime ran on during the menu and its windows
      // may have closed.
      ClearCombination();
      // Returning from a playback discards the recording, and the played move still waiting
      // for the dancer with it, so the new recording holds only what the player composes.
      if (ReplayFlag) {
        // Without a replay this is skipped, and new moves are appended to the recording made so
        // far.
        ClearDanceRecording();
        ReplayFlag = 0;
        DanceRecording.count = 0;
        ComposedMove = 0;
      }
      PauseMenuState = PauseNone;
      PlaybackDone = 0;
      StartTrack(false);
      return false;
  }
}

// True when a click left the state.
bool RunPauseMenu() {
  PlaybackDone = 0;
  MoveObjectY(FreePlayMarker, Hidden);
  MoveObjectTo(FreePlayPauseMenuPicture, 144.0f, 172.0f);
  const bool pressed = MouseButtonPressed(0);
  if (pressed) HideFreePlayKeyIcons();
  // The first button whose box holds the mouse decides the frame. Hovering places its roll
  // picture, which FreePlayFrame hides again on the next frame.
  for (const FreePlayPauseButton& button : FreePlayPauseButtons) {
    if (!MouseInBox(button.box)) continue;
    if (!pressed) {
      PlayGeneralRoll();
      MoveObjectY(button.rollObject, button.rollY);
      return false;
    }
    if (button.action != FreePlayReturnToComposing) PlayGeneralClick();
    return ClickPauseButton(button);
  }
  if (!pressed) RollPlayed = 0;
  return false;
}

void SelectTabByClick() {
  if (!MouseButtonPressed(0)) return;
  const int t = FindBoxItem(FreePlayTabBoxes, FreePlayTabCount);
  if (t >= 0) {
    PreviousMoveTab = MoveTab;
    MoveTab = t + 1;
  }
}

}  // namespace

float FreePlayBeatLength() {
  // A song index outside the table uses the first beat length, so the windows always have one to
  // work with.
  if (FreePlaySongIndex < 0 || FreePlaySongIndex >= FreePlayBeatCount) return FreePlayBeatLengths[0];
  return FreePlayBeatLengths[FreePlaySongIndex];
}

void ShowFreePlayKeyIcon(int row, int key) {
  static const float RowY[3] = {-5.0f, 46.0f, 97.0f};
  if (row < 0 || row > 2 || key < 0 || key > 4) return;
  // Five icons a row: row 2, key 4 is the fifteenth and last, the same range HideFreePlayKeyIcons
  // clears.
  MoveObjectY(FreePlayFirstKeyIcon + 5 * row + key, RowY[row]);
}

void HideFreePlayKeyIcons() {
  for (int id = FreePlayFirstKeyIcon; id < FreePlayFirstKeyIcon + 15; ++id) MoveObjectY(id, Hidden);
}

void SelectMoveTabByKey() {
  for (int t = 0; t < FreePlayTabCount; ++t) {
    for (int k = 0; k < 2; ++k) {
      if (KeyPressed(FreePlayTabKeys[t][k])) {
        PreviousMoveTab = MoveTab;
        MoveTab = t + 1;
        return;
      }
    }
  }
}

void LoadDanceFloorTexture() { FloorTexture = AcquireTexture(LoaderTga, DanceFloorTextureFile, false); }

// Writes red, green and blue only; the colours are drawn at random for each tile, so neighbours
// may match.
void AnimateFloorColours(float) {
  for (int i = 0; i < FloorTileCount; ++i) {
    for (int j = 0; j < FloorTileCount; ++j) {
      const float* c = DiscoColours[RandomRange(1, 4) - 1];
      FloorTiles[i][j][0] = c[0];
      FloorTiles[i][j][1] = c[1];
      FloorTiles[i][j][2] = c[2];
    }
  }
}

void DrawDanceFloor(SceneObject*) {
  glBindTexture(GL_TEXTURE_2D, FloorTexture);
  for (int i = 0; i < FloorTileCount; ++i) {
    for (int j = 0; j < FloorTileCount; ++j) {
      // Only the ambient colour differs between tiles; under the white ambient light set up in
      // FreePlayEnter it shows as it is.
      glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, FloorTiles[i][j]);
      // A sheared grid: each row 2 units further back and half a unit further right.
      const float a = 2.0f * i + 0.5f * j - 31.25f;
      // Tile 0,0 has its front edge at z 20 from x -31.5 to -29.55 and its back edge at 18.05.
      // Tiles are 1.95 wide and deep on a spacing of 2, which leaves a 0.05 gap.
      const float b = 20.0f - 2.0f * j;
      glBegin(GL_QUADS);
      glTexCoord2f(0.0f, 0.0f);
      glVertex3f(a - 0.25f, -2.5f, b);
      glTexCoord2f(0.0f, 1.0f);
      glVertex3f(a + 0.25f, -2.5f, b - 1.95f);
      glTexCoord2f(1.0f, 1.0f);
      glVertex3f(a + 2.2f, -2.5f, b - 1.95f);
      glTexCoord2f(1.0f, 0.0f);
      glVertex3f(a + 1.7f, -2.5f, b);
      glEnd();
    }
  }
  // Material state persists in OpenGL, so without the reset the last tile's colour would tint
  // whatever is drawn next.
  const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
}

// The changes are rolled once per call, not per second, so a higher frame rate brings them more
// often; dt only feeds the clock behind the target's swing.
void FreePlayParticleDriver(SceneObject* object, float dt) {
  if (!object || object->kind != KindEmitter) return;
  auto* emitter = static_cast<ParticleEmitter*>(object);
  ParticleClock += dt;
  if (RandomRange(0, 20) == 0) {
    const float* next = DiscoColours[DiscoColourIndex];
    // The old end colour is passed on as the first colour of the new range, so each change joins
    // the one before.
    emitter->SetColorRange(emitter->colorEnd[0], emitter->colorEnd[1], emitter->colorEnd[2], next[0], next[1],
                           next[2]);
    DiscoColourIndex = (DiscoColourIndex + 1) % 4;
  }
  if (RandomRange(0, 100) == 0) emitter->Update(0.0001f, 0, 300.0f);  // a burst
  if (RandomRange(0, 200) == 0) {
    ParticlePullOn = !ParticlePullOn;
    emitter->SetFlag(0, ParticlePullOn);
  }
  if (RandomRange(0, 500) == 0) {
    ParticleGravityOn = !ParticleGravityOn;
    emitter->SetGravity(0.0f, ParticleGravityOn ? -10.0f : 0.0f, 0.0f);
  }
  if (RandomRange(0, 250) == 0) {
    // The sine keeps the target's x between -9 and 9.
    emitter->SetTargetPosition(std::sin(ParticleClock) * 9.0f, emitter->targetY, emitter->targetZ);
  }
}

void AnimateFreePlayDancer(SceneObject* object, float dt) {
  AdvancePlayerMove(static_cast<Md3DancerObject*>(object)->model, dt, object->id);
}

void FreePlayEnter() {
  ResetLaneState();
  ResetChartState();
  NoSuchMoveFlag = MoveFoundFlag = 0;
  PlaybackIndex = 0;
  BuildMoveTables();
  LoadDanceFloorTexture();

  LoadSceneObjects(FreePlayScene[BackupCharacter == 0 ? 0 : 1], FreePlaySceneRows);
  HideObjectRange(FreePlayLoadingPicture, FreePlayFirstLoadingDot + 2);
  LoadingDotIds[0] = FreePlayFirstLoadingDot;

  // The pack is reloaded only when the character has changed; a negative LoadedBackupCharacter
  // means there is none to release.
  if (LoadedBackupCharacter != BackupCharacter) {
    if (LoadedBackupCharacter >= 0) ReleaseBackupDancerModel();
    LoadBackupDancerModel(DancerModelDescriptors, BackupCharacter);
    LoadedBackupCharacter = BackupCharacter;
  }

  AddLight(LightAmbient, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, -1.0f);
  // A phase left from a dance would still act here: AnimationStep, for one, tests for
  // PhaseAfterSong in any state.
  DancePhase = PhaseLeadIn;

  plat::SleepMs(1000);
  PlayTrack(FreePlaySongName);

  // Every window starts empty, so a combination left half-made on the last visit is gone.
  ClearCombination();
  // Zeroed after the loading and the one-second sleep, so neither counts as free-play time.
  StateTime = 0.0f;
  // Entering with ReplayFlag set keeps the recording, so that it can be played back.
  if (!ReplayFlag) ClearDanceRecording();

  SceneObject* first = GetObject(0);
  if (first && first->kind == KindCamera) {
    auto* camera = static_cast<DanceCamera*>(first);
    Vector3 eye = camera->Eye();
    // Puts the eye level with the camera's position. The kind is checked first because the cast
    // itself checks nothing.
    eye.y = camera->position.y;
    camera->SetEye(eye);
  }
}

void FreePlayFrame(float dt) {
  // Runs in the pause menu too, not only while composing or playing back.
  StateTime += dt;
  SelectMoveTabByKey();

  // Everything optional is hidden first and then shown as needed, so no branch has to undo the
  // last frame's pictures.
  HideObjectRange(FreePlayFirstMoveList, FreePlayFirstMoveList + FreePlayTabCount - 1);
  HideObjectRange(FreePlayFirstTabHighlight, FreePlayFirstTabHighlight + FreePlayTabCount - 1);
  MoveObjectY(FreePlayMarker, Hidden);
  MoveObjectTo(FreePlayNoSuchMovePicture, 800.0f, 600.0f);
  MoveObjectTo(FreePlayCorrectPicture, 800.0f, 600.0f);
  // MoveTab is brought into range before it becomes an object id; tab 1 is the first list, hence
  // the -1 below.
  const int tab = std::min(std::max(MoveTab, 1), FreePlayTabCount);
  ShowObjectRange(FreePlayFirstMoveList - 1 + tab, FreePlayFirstMoveList - 1 + tab);
  ShowObjectRange(FreePlayFirstTabHighlight - 1 + tab, FreePlayFirstTabHighlight - 1 + tab);

  // Comes after the tab is shown, so a click shows on the next frame, while a key press shows on
  // this one.
  SelectTabByClick();
  if (NoSuchMoveFlag == 1) MoveObjectTo(FreePlayNoSuchMovePicture, 144.0f, 472.0f);
  if (MoveFoundFlag == 1) MoveObjectTo(FreePlayCorrectPicture, 144.0f, 472.0f);

  for (int id = FreePlayFirstPauseButton; id < FreePlayFirstPauseButton + 10; ++id) MoveObjectY(id, Hidden);
  UpdateCursorObject(FreePlayCursor);

  if (PauseMenuState != PauseNone) {
    if (RunPauseMenu()) return;  // the state was left: nothing more of this scene
  } else if (ReplayFlag) {
    PlayBack();
  } else {
    Compose();
  }

  // The count goes from 0 to 1 on the colouring frame and reaches 10 nine frames later, so the
  // colours change every tenth frame.
  if (FloorColourFrames == 10) {
    AnimateFloorColours(dt);
    FloorColourFrames = 0;
  }
  FloorColourFrames += 1;
}
