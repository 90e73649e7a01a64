/*
 * Drives two states in a row: the introduction, which lasts as long as its voice clip, and the
 * song chooser. Picking a song takes two frames: the click stores its name and index and sets
 * SongPicked, and the next frame switches to free play. The Load Dance and Exit buttons leave
 * through a press animation instead, which holds back all other input while it runs.
 */
#include "frontend/free_play_intro.h"

#include <cstring>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/screen_objects.h"
#include "frontend/screens.h"
#include "gameplay/dance_recording.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"

uint8_t SongPicked = 0;

namespace {

void SongChooserRollOverPass() {
  int item = -1;
  const FreePlaySong* song = nullptr;
  if (MouseInBox(SongExitRollBox)) {
    item = SongExitItem;
    PlayGeneralRoll();
  } else if (MouseInBox(SongLoadDanceBox)) {
    item = SongLoadDanceItem;
    PlayGeneralRoll();
  } else if ((song = SongRowUnderCursor()) != nullptr) {
    // A song row has no hover item; one shared picture is moved to the row's height, and item
    // stays -1.
    MoveObjectY(SongRollPicture, static_cast<float>(song->bottom));
    PlayGeneralRoll();
  } else {
    RollPlayed = 0;
  }
  UpdateHoverAnimation(SongChooserHoverRanges, item);
}

void SongChooserClickPass() {
  if (const FreePlaySong* song = SongRowUnderCursor()) {
    PlayGeneralClick();
    MoveObjectY(SongRollPicture, SongPictureHiddenY);
    MoveObjectY(SongPressPicture, static_cast<float>(song->bottom));
    std::strncpy(FreePlaySongName, song->file, sizeof FreePlaySongName - 1);
    // strncpy writes no terminator when the name fills the buffer; a longer name is cut.
    FreePlaySongName[sizeof FreePlaySongName - 1] = '\0';
    FreePlaySongIndex = song->index;
    SongPicked = 1;
  } else if (MouseInBox(SongLoadDanceBox)) {
    PlayGeneralClick();
    PlayTrack(LoadDanceTrack);
    StartPressAnimation(SongLoadDancePress);
  } else if (MouseInBox(SongExitClickBox)) {
    PlayGeneralClick();
    StopSound(CurrentVoiceClip);
    StopTrack();
    PlayTrack(LobbyMusicTrack);
    StartPressAnimation(SongExitPress);
  }
}

}  // namespace

const FreePlaySong* SongRowUnderCursor() {
  if (!InSpan(MouseX, SongColumn)) return nullptr;
  // The first row in table order wins where bands meet.
  for (const FreePlaySong& song : FreePlaySongs) {
    if (InSpan(MouseY, PixelSpan{song.bottom, song.top})) return &song;
  }
  return nullptr;
}

void FreePlayIntroEnter() {
  CurrentVoiceClip = AddAndPlaySound(0, FreePlayIntroClip, ChannelVoiceOver, 0);
  LoadSceneObjects(FreePlayIntroScene, FreePlayIntroSceneRows);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  // The load screen sets this to 1 to replay a saved dance; a song picked here must not start as a
  // replay.
  ReplayFlag = 0;
  // Free play starts an empty recording.
  DanceRecording.count = 0;
  // Cleared here because SongChooserEnter leaves it alone; a leftover 1 would skip the chooser.
  SongPicked = 0;
}

void FreePlayIntroFrame(float dt) {
  StateTime += dt;
  UpdateCursor();
  // Escape cuts the introduction short; otherwise the state changes in the first frame the clip no
  // longer plays.
  if (!KeyPressed(DIK_ESCAPE) && IsSoundPlaying(CurrentVoiceClip)) return;
  StopSound(CurrentVoiceClip);
  SetGameState(StateSongChooser);
}

void SongChooserEnter() {
  LoadSceneObjects(SongChooserScene, SongChooserSceneRows);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  HideObjectRange(SongChooserFirstButtonObject, SongChooserLastButtonObject);
}

void SongChooserFrame(float dt) {
  StateTime += dt;
  UpdateCursor();
  // Both pictures are put away first and brought back only by the passes below, so a row's picture
  // vanishes once the cursor leaves it.
  MoveObjectY(SongRollPicture, SongPictureHiddenY);
  MoveObjectY(SongPressPicture, SongPictureHiddenY);
  if (IsPressAnimationRunning()) {
    UpdatePressAnimation();
    return;
  }
  if (!MouseButtonPressed(0)) SongChooserRollOverPass();
  if (SongPicked) {
    GameMode = ModeFreePlay;
    StopSound(CurrentVoiceClip);
    // Free play's scene is built now: nothing of the chooser may run on it.
    SetGameState(StateFreePlay);
    return;
  }
  if (MouseButtonPressed(0)) SongChooserClickPass();
}
