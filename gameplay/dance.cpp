#include "gameplay/dance.h"

#include <GL/gl.h>

#include <cstdio>

#include "audio/movie_player.h"
#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "audio/stage_movie.h"
#include "audio/video_library.h"
#include "frontend/help.h"
#include "frontend/menu_buttons.h"
#include "frontend/options.h"
#include "frontend/progress.h"
#include "frontend/screen_objects.h"
#include "frontend/screens.h"
#include "gameplay/camera_director.h"
#include "gameplay/countdown.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/meter_display.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "gameplay/voice_feedback.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/font.h"
#include "render/lights.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "shell/gl_window.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "shell/preferences.h"
#include "tables/gameplay_tables.h"

int32_t LeadInFrameCount = 0;

namespace {

constexpr float LeadInSeconds = 5.0f;
constexpr float AfterSongSeconds = 8.0f;
constexpr int LeadInFrames = 5;
constexpr int CursorObject = 6;
constexpr int LoadingPicture = 7;   // the mode's loading picture
constexpr int FirstLoadingDot = 8;  // 8 to 11: the loading pump's dots
constexpr int LastLoadingDot = 11;
constexpr int LastPauseHighlight = 37;  // 34 to 37: the pause menu's highlights
constexpr int PauseMenuPicture = 30;
constexpr int BonusDancePicture = 31;
constexpr int PerfectPicture = 12;

void (*IntroWaitFrameHook)() = nullptr;

// The seconds a loaded clip lasts; 0 for none.
double ClipSeconds(int soundId) {
  SoundEntry* entry = FindSound(soundId);
  if (!entry || !entry->stream || entry->stream->SampleRate() <= 0) return 0.0;
  return static_cast<double>(entry->stream->LengthFrames()) / entry->stream->SampleRate();
}

// Takes the window's pending messages; true when the game was asked to end (window closed, or a
// signal, which arrives as a close).
bool QuitAsked() {
  plat::WindowEvent event;
  while (plat::PollWindowEvent(&event)) {
    if (event.kind == plat::WindowEventKind::Close) QuitFlag = 1;
    if (event.kind == plat::WindowEventKind::Resize) ReSizeGLScene(event.width, event.height);
  }
  return QuitFlag != 0;
}

// The scene keeps drawing while the mode's intro clip plays. The wait ends when the clip does,
// a second after the clip should have ended whatever the sound layer says, or when the game is
// asked to end.
void WaitForIntroClip() {
  if (!IsSoundPlaying(CurrentVoiceClip)) return;
  const double limit = ClipSeconds(CurrentVoiceClip) + 1.0;
  const double start = plat::NowSeconds();
  while (IsSoundPlaying(CurrentVoiceClip) && plat::NowSeconds() - start <= limit && !QuitAsked()) {
    RenderScene();
    plat::SwapGameWindow();
    ++SwapCount;
    if (IntroWaitFrameHook) IntroWaitFrameHook();
  }
}

void PlaceDanceCamera() {
  SceneObject* first = GetObject(0);
  if (!first || first->kind != KindCamera) return;
  auto* camera = static_cast<DanceCamera*>(first);
  camera->position = Vector3{0.0f, 0.5f, 0.0f};
  camera->SetEye(Vector3{0.0f, 0.5f, 0.0f});
}

// One frame of the song movie on the stage's screen; it starts again after its last frame. A
// movie frame stays up for several game frames: it is copied and uploaded when it first shows.
void StepStageMovie(float dt) {
  if (!StageMovie || dt == 0.0f) return;
  DecodeNewMovieFrame(StageMovie, StageMovieImage);
  if (StageMovie->frameNumber > StageMovie->frameCount) {
    StageMovie->frameNumber = 0;
    StageMovie->lastFrameNumber = 0;
  }
  if (StageMovieImage) BlitMovieImage(StageMovieImage, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f);
  if (BinkWait(StageMovie) == 0) BinkNextFrame(StageMovie);
}

// The bonus pictures follow the move the lead dances next: a filler move (77 up) outside the
// keep-up finale shows "bonus dance" and "perfect".
void UpdateBonusPictures() {
  Md3AnimState* lead = DancerAnimState(GetObject(LeadDancerId));
  if (!lead) return;
  const int slot = lead->nextAnim;
  const int move = slot >= 0 && slot < MoveQueueSlots ? MoveQueue.ids[slot] : 0;
  if (move < FirstFillerMove) {
    SetVisible(BonusDancePicture, false);
    SetVisible(PerfectPicture, false);
  } else if (FinaleState == FinaleOff) {
    SetVisible(BonusDancePicture, true);
    SetVisible(PerfectPicture, true);
    SetVisible(StylinPictureObject, false);
  }
}

const PauseMenuBox* PauseBoxAt(int x, int y) {
  for (const PauseMenuBox& box : PauseMenuBoxes)
    if (x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1) return &box;
  return nullptr;
}

void LeaveForHub() {
  PlayGeneralClick();
  LeadInFrameCount = 0;
  StateTime = 0.0f;
  DancePhase = PhaseAfterSong;
  ClearLaneSprites();
  ReplayFlag = 0;
  KillSound(CheerSoundId);
  CloseStageMovie();
  SetGameState(StateHub);
  ReleaseDanceVoiceClips();
  PauseMenuState = PauseNone;
}

// The pause overlay: the menu itself, or the options or help screen run inline. True when the
// frame goes on with the dance (with the zero step the main loop passes while paused).
bool RunPauseMenu(float dt) {
  SetVisible(CursorObject, true);
  UpdateCursorObject(CursorObject);
  for (const PauseMenuBox& box : PauseMenuBoxes) MoveObjectY(box.highlight, 600.0f);
  switch (PauseMenuState) {
    case PauseHelp:
      MoveObjectX(PauseMenuPicture, 800.0f);
      HelpFrame(RawFrameTime);
      return false;
    case PauseOptions:
      MoveObjectX(PauseMenuPicture, 800.0f);
      OptionsFrame(dt);
      return false;
    case PauseMenu: break;
    default: return true;
  }
  MoveObjectTo(PauseMenuPicture, 221.0f, 157.0f);
  const PauseMenuBox* box = PauseBoxAt(MouseX, MouseY);
  if (!MouseButtonPressed(0)) {
    if (box) {
      PlayGeneralRoll();
      MoveObjectTo(box->highlight, box->highlightX, box->highlightY);
    } else {
      RollPlayed = 0;
    }
    return true;
  }
  if (!box) return true;
  switch (box->id) {
    case PauseBoxResume:
      PlayGeneralClick();
      MoveObjectTo(CursorObject, 800.0f, 600.0f);
      MoveObjectTo(PauseMenuPicture, 800.0f, 600.0f);
      PauseMenuState = PauseNone;
      PauseResumeDanceVoiceClips();
      PauseResumeTrack();
      return true;
    case PauseBoxHub: LeaveForHub(); return false;
    case PauseBoxOptions:
      PlayGeneralClick();
      PauseMenuState = PauseOptions;
      OptionsEnter();
      return false;
    case PauseBoxHelp:
      PlayGeneralClick();
      PauseMenuState = PauseHelp;
      StopTrack();  // the track is paused: this only gives the music channel its volume back
      HelpEnter();
      return false;
    default: return true;
  }
}

void RunLeadIn(float dt) {
  if (LeadInFrameCount < LeadInFrames) {
    // The first frames carry the scene's loading time: the clock starts after them.
    ++LeadInFrameCount;
    StateTime = 0.0f;
    LaneScroll = 0.0f;
    SetVisible(CursorObject, false);
    return;
  }
  if (StateTime < LeadInSeconds) {
    UpdateLanesAndJudge(dt);
    return;
  }
  DancePhase = PhaseDancing;
  StateTime = 0.0f;
  UpdateLanesAndJudge(dt);
  if (GameMode == ModePractice) PlaySound(PracticeIntroClip, ChannelDanceVoice, 0);
}

void RunDancing(float dt) {
  StepStageMovie(dt);
  UpdateLanesAndJudge(dt);
  if (!ReplayFlag && StateTime > NextMoveTime) ScheduleNextMove();
  UpdateBonusPictures();
  // During the keep-up finale the director picks a new shot whenever the last one has ended.
  SceneObject* first = GetObject(0);
  if (FinaleState != FinaleOff && first && first->kind == KindCamera &&
      static_cast<DanceCamera*>(first)->mode == CameraIdle)
    ChooseCameraShot();
}

void RunAfterSong() {
  if (LeadInFrameCount != 0) {
    ClearLaneSprites();
    StartMusicFadeOut();
    StateTime = 0.0f;
  }
  LeadInFrameCount = 0;
  if (StateTime < AfterSongSeconds || IsSoundPlaying(CurrentVoiceClip)) return;
  FinaleState = FinaleOff;
  StateTime = 0.0f;
  StopTrack();
  KillSound(CheerSoundId);
  SetChannelVolume(ChannelMusic, MusicVolume);
  SetChannelVolume(ChannelClick, EffectsVolume);
  BankDanceResult();
  CloseStageMovie();
  SetGameState(StateResults);
}

}  // namespace

void SetIntroWaitFrameHook(void (*hook)()) { IntroWaitFrameHook = hook; }

void PauseResumeDanceVoiceClips() {
  if (LastCriticism >= 0 && LastCriticism < VoiceCommentCount) PauseResumeSound(CriticismClips[LastCriticism]);
  if (LastPraise >= 0 && LastPraise < VoiceCommentCount) PauseResumeSound(PraiseClips[LastPraise]);
  PauseResumeSound(OutroClip);
  PauseResumeSound(LevelUpClip);
  PauseResumeSound(LevelDownClip);
}

void CloseStageMovie() {
  ReleaseSongMovie();
  if (StageMovieContext) CloseMovie(StageMovieContext);
}

void BankDanceResult() {
  if (!DancePassed || ReplayFlag || GameMode < ModeAudition1 || GameMode > ModeKeepUp) return;
  if (Progress.BankedScore[GameMode] != 0) {
    DancePassedBefore = 1;
    return;
  }
  if (GameMode == ModeKeepUp) {
    DancePassedBefore = 0;
    Progress.BankedScore[ModeKeepUp] = Score;
  } else {
    Progress.BankedScore[GameMode] = Score;
    Progress.Unlocked[GameMode + 1] = 1;
  }
}

void DanceEnter() {
  const ObjectDescriptor* table = DanceSceneTableFor(GameMode, EvenDancerFlag, MachineTier);
  if (!table) return;  // free play has a state of its own

  // A dance starts clean: nothing of the previous one (a bonus freeze, the finale, the last
  // comments spoken) carries over.
  LaneFreeze = 0.0f;
  FinaleState = FinaleOff;
  OptionsOverlayAdded = 0;
  HelpOverlayAdded = 0;
  DancePassedBefore = 0;
  LeadInFrameCount = 0;
  PraiseIndex = CriticismIndex = 0;
  LastPraise = LastCriticism = -1;
  ResetLaneState();
  if (!ReplayFlag) ResetChartState();  // a replay keeps the chart and its recorded results

  for (int32_t& cue : CountDownCues) cue = 1;
  BuildMoveTables();

  Score = GameMode >= 1 ? Progress.BankedScore[GameMode - 1] : 0;
  LeadCharacter = DanceLeadCharacters[GameMode];
  StopTrack();  // the opening phrase snaps to the clock of no track, not the last screen's

  PhraseLevel = StartPhraseLevel[GameMode];
  LoadSceneObjects(table, DanceSceneRows);
  OddDancerFlag = 1 - EvenDancerFlag;

  LoadingDotIds[0] = FirstLoadingDot;
  ShowObjectRange(0, LastPauseHighlight);
  HideObjectRange(FirstLoadingDot, LastLoadingDot);
  if (Md3AnimState* partner = DancerAnimState(GetObject(BackupDancerId))) partner->skinIndex = ChosenDancer;
  for (int id : {BonusDancePicture, StylinPictureObject, YouDidItPictureObject, PerfectPicture}) SetVisible(id, false);
  HideObjectRange(FirstCountDownObject, FirstCountDownObject + 3);

  OrientObject(LeadDancerId, 1.0f, 0.0f, 0.0f);
  OrientObject(BackupDancerId, 1.0f, 0.0f, 0.0f);
  PlaceDanceCamera();

  AddLight(LightAmbient, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, -1.0f);
  CreateLaneButtons();

  DancePhase = PhaseLeadIn;
  StateTime = 0.0f;
  ShowMeterLevel(GameMode == ModePractice || ReplayFlag ? MeterLevels : 10);

  if (!ReplayFlag) {
    BuildPhraseTable();
    LoadDanceVoiceClips();
  }

  WaitForIntroClip();
  if (GameMode >= ModeConcert1 && GameMode <= ModeKeepUp) StopCheer();

  for (int id = LoadingPicture; id <= LastLoadingDot; ++id) {
    SetVisible(id, false);
    MoveObjectX(id, 800.0f);
  }
  PraiseIndex = CriticismIndex = 0;

  // Choosing a track clears the fade, so the second call starts the fade-in from silence.
  StartMusicFadeIn();
  PlayTrackMuted(DanceSongFiles[GameMode]);
  StartMusicFadeIn();
}

void DanceFrame(float dt) {
  StateTime += dt;
  if (GameMode == ModeKeepUp && MachineTier != TierSlow) UpdateFaceAnimation(dt);
  SetVisible(DanceBackPicture, false);
  // The loading picture and the first three dots; the last dot is left as it is.
  for (int id = LoadingPicture; id < LastLoadingDot; ++id) SetVisible(id, false);

  if (PauseMenuState != PauseNone && !RunPauseMenu(dt)) return;

  switch (DancePhase) {
    case PhaseLeadIn: RunLeadIn(dt); break;
    case PhaseDancing: RunDancing(dt); break;
    case PhaseAfterSong: RunAfterSong(); break;
    default: break;
  }
}

void DrawPracticeQuad(SceneObject*) {
  if (GameMode != ModePractice) return;
  glTranslatef(0.0f, 0.0f, -10.0f);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex3f(-0.5f, -0.5f, 100.0f);
  glTexCoord2f(0.0f, 1.0f);
  glVertex3f(-0.5f, 0.5f, 100.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex3f(0.5f, 0.5f, 100.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex3f(0.5f, -0.5f, 100.0f);
  glEnd();
}
