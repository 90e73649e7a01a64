// The process entry: start-up in a fixed order, the main loop that turns each idle pass into one
// drawn frame, and the shutdown.
#include "shell/app.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "audio/music_track.h"
#include "audio/sound_layer.h"
#include "audio/sound_manager.h"
#include "gameplay/dance.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/keylib.h"
#include "platform/memory.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/font.h"
#include "render/lights.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/textures.h"
#include "shell/error_box.h"
#include "shell/game_state.h"
#include "shell/gl_window.h"
#include "shell/input.h"
#include "shell/preferences.h"
#include "shell/random.h"

double LastFrameTime = 0.0;
int32_t ShowCommand = 0;

namespace {

// The cap of a frame's time step, compared in double precision.
constexpr double kFrameTimeLimitSeconds = 0.15;

// A show command that shows the window normally.
constexpr int32_t kShowNormal = 1;

// The start-up box of a missing display, input or sound system keeps its caption; its text says
// what is missing on this system.
const char* const kDirectXTitle = "DirectX 8.0a not Found";
std::string displayFailure;  // why no display could be opened

void StartupFailureBox(const std::string& cause) {
  const std::string text = "Tanzora cannot start: " + cause + ".";
  ShowErrorBox(-1, kDirectXTitle, text.c_str(), true);
}

// Frame pacing: the game counts fades, flip-books and ring turns in frames made for about 60 a
// second. Where the swaps wait for a display of about 60 Hz they pace the loop; elsewhere (no
// vertical sync, as under Xvfb or software GL, or a faster display) the loop sleeps to the next
// frame slot.
plat::FramePacer framePacer(60.0);
bool sleepToFrameSlots = false;   // the loop sleeps before each frame
bool displayPacesFrames = false;  // the swaps are trusted to wait for the display
int displayPacedFrames = 0;       // frames drawn since the swaps were trusted
double displayPacedSince = 0.0;
// Frames over which the swaps must show that they wait for the display.
constexpr int kDisplayPacingProbeFrames = 120;

// A display that claims to sync but lets frames through much faster than 61 a second does not.
void CheckDisplayPacing(double now) {
  if (displayPacedFrames++ == 0) {
    displayPacedSince = now;
    return;
  }
  if (displayPacedFrames < kDisplayPacingProbeFrames) return;
  const double rate = (displayPacedFrames - 1) / (now - displayPacedSince);
  displayPacesFrames = false;
  if (rate > 61.0) {
    sleepToFrameSlots = true;
    framePacer.Restart();
    plat::DebugOutputf("Frames: the swaps ran at %.0f a second; pacing to 60 a second by sleeping", rate);
  }
}

void PaceFrame() {
  if (sleepToFrameSlots) {
    framePacer.WaitForFrameSlot();
  } else if (displayPacesFrames) {
    CheckDisplayPacing(plat::NowSeconds());
  }
}

void ChooseFramePacing() {
  const char* unpaced = std::getenv("TANZORA_UNPACED");
  if (unpaced && std::strcmp(unpaced, "1") == 0) {
    SetFramePacing(false);
    plat::DebugOutput("Frames: unpaced (TANZORA_UNPACED=1)");
  } else if (plat::SwapWaitsForDisplay()) {
    SetFramePacing(false);
    displayPacesFrames = true;
    displayPacedFrames = 0;
    plat::DebugOutput("Frames: paced by vertical sync");
  } else {
    SetFramePacing(true);
    plat::DebugOutput("Frames: paced to 60 a second by sleeping (no vertical sync)");
  }
}

// Every picture, stage and song is found under data/ in the working directory: a game started
// elsewhere says so before its first box names a missing picture.
void ReportDataFolder() {
  const std::string folder = plat::WorkingFolder();
  plat::DebugOutputf("Start-up: data/ is looked for in the working directory %s", folder.c_str());
  if (!plat::IsFolder("data")) {
    plat::DebugOutputf("Start-up: there is no data/ in %s: start the game with scripts/play (see README.md), "
                       "or from its run/ folder",
                       folder.c_str());
  }
}

}  // namespace

void SetFramePacing(bool on) {
  sleepToFrameSlots = on;
  displayPacesFrames = false;
  framePacer.Restart();
}

bool FramePacing() { return sleepToFrameSlots; }

uint32_t MeasureCpuMHz() {
  const uint64_t start = plat::ReadTimeStampCounter();
  plat::SleepMs(1000);
  const uint64_t end = plat::ReadTimeStampCounter();
  return static_cast<uint32_t>((end - start) / 100000u / 10u);
}

uint32_t TierForMHz(int32_t mhz) {
  if (mhz > 900) return TierFast;
  if (mhz > 550) return TierMedium;
  return TierSlow;
}

uint32_t DetectMachineTier() {
  const uint32_t mhz = MeasureCpuMHz();
  MachineTier = TierForMHz(static_cast<int32_t>(mhz));
  return mhz;
}

bool CheckSingleInstance(const char* name) { return plat::AcquireInstanceLock(name); }

int DetectDisplayDriver() {
  const plat::DisplayInfo info = plat::ProbeDisplay();
  if (!info.available) {
    // Without a display the boxes may not show at all, so the reason goes on stderr first.
    std::fprintf(stderr, "Tanzora cannot start: %s\n", info.error.c_str());
    displayFailure = info.error;
    return -1;
  }
  const bool geForce = info.driverName.find("nv4_disp") != std::string::npos ||
                       info.description.find("GeForce") != std::string::npos;
  return geForce ? 1 : 0;
}

// The machine's uptime, as the game's timeGetTime() seed was: the program's own clock would read
// about the same after the one-second speed probe at every start.
uint32_t StartupRandomSeed() { return plat::MsSinceBoot(); }

void SetFixedLightingState() {
  static const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glClearDepth(1.0);
  glEnable(GL_LIGHTING);
  glLightModelf(GL_LIGHT_MODEL_LOCAL_VIEWER, 1.0f);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
}

void RunFrame(float dt) {
  PollKeyboard();
  PollMouse();
  UpdateSounds();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  RunStateFrame(dt);
  UpdateScene(dt);
  RenderScene();
  ApplyLights(dt);
}

// The Esc pause of the two dance states: the crowd stops, the song and the judge's clips pause.
static void OpenPauseMenu() {
  PauseMenuState = PauseMenu;
  KillSound(CheerSoundId);
  PauseResumeTrack();
  PauseResumeDanceVoiceClips();
}

bool MainLoopPass() {
  plat::WindowEvent event;
  if (plat::PollWindowEvent(&event)) {
    // Closing the window is the road to quitting; a new size re-fits the projection.
    if (event.kind == plat::WindowEventKind::Close) {
      QuitFlag = 1;
    } else if (event.kind == plat::WindowEventKind::Resize) {
      ReSizeGLScene(event.width, event.height);
    }
    return false;
  }

  if (KeyPressed(DIK_ESCAPE)) {
    if ((CurrentState == StateDance || CurrentState == StateFreePlay) && PauseMenuState == PauseNone) {
      OpenPauseMenu();
    }
    return false;
  }

  PaceFrame();
  // The clock counts from program start in double, so it neither wraps nor loses precision,
  // and a frame never gets a negative time.
  const double now = plat::NowSeconds();
  double raw = now - LastFrameTime;
  if (raw < 0.0) raw = 0.0;
  RawFrameTime = static_cast<float>(raw);
  float dt = raw > kFrameTimeLimitSeconds ? FrameTimeLimit : static_cast<float>(raw);
  if (PauseMenuState != PauseNone) dt = 0.0f;
  RunFrame(dt);
  plat::SwapGameWindow();
  ++SwapCount;
  LastFrameTime = now;
  return true;
}

int WinMain(int, char**) {
  // Screens and dancers free and make large blocks at every change: they go back to the system.
  plat::GiveLargeBlocksBack();
  // 1. The first frame's time counts from here; the command line is not read.
  LastFrameTime = plat::NowSeconds();
  ShowCommand = kShowNormal;

  // 2. A display to draw on.
  GeForceDriver = DetectDisplayDriver();
  if (GeForceDriver == -1) StartupFailureBox(displayFailure);

  // 3. A second start leaves without a window or a box; the debug line says why nothing came up.
  if (!CheckSingleInstance("yznl")) {
    plat::DebugOutput("Start-up: another copy of the game is running for this user; this one ends");
    return 0;
  }
  ReportDataFolder();

  // 4. The colour depth (0: the desktop does not say, which is let through).
  const int bits = plat::DesktopBitsPerPixel();
  if (bits != 0 && bits < 16) {
    ShowErrorBox(-1, "Display Settings too low",
                 "The current display setting is too low, Please switch your Display Mode to 16-bit color or higher.",
                 true);
  }

  // 5. The window, with one retry.
  if (!CreateGLWindow("Zelvane", static_cast<int>(ScreenWidth), static_cast<int>(ScreenHeight), 16, ShowCommand)) {
    KillGLWindow();
    if (!CreateGLWindow("Zelvane", static_cast<int>(ScreenWidth), static_cast<int>(ScreenHeight), 16,
                        ShowCommand)) {
      // A failed display-mode change shows no box of its own, so the player is told here.
      const std::string text = "Unable to create the game window: " + plat::WindowFailureReason() + ".";
      plat::ShowMessageBox("ERROR", text.c_str(), plat::BoxIcon::Exclamation);
      return 1;
    }
  }

  ChooseFramePacing();

  // 6. Alt+Tab stays the desktop's: there is no hot key to register here.

  // 7. The key library.
  if (!plat::LoadKeyLibrary()) {
    plat::ShowMessageBox("", "Unable to load __cdecl DLL", plat::BoxIcon::Exclamation);
    return -1;
  }
  plat::KeyKill(21);

  // 8 to 15.
  LoadPreferences();
  DetectMachineTier();
  if (!InitDirectInput()) StartupFailureBox("the keyboard and mouse cannot be read");
  if (!InitSoundSystem()) StartupFailureBox("no sound device can be opened");
  SeedRandom(StartupRandomSeed());
  SetFixedLightingState();
  BuildFont();
  SetGameState(StateLoading);

  while (!QuitFlag) MainLoopPass();

  ClearScene();
  ReleaseDancerModels();
  ReleaseAllTextures();
  ReleaseDirectInput();
  ShutdownSound();
  SavePreferences();
  plat::KeyKill(0);
  plat::FreeKeyLibrary();
  KillGLWindow();
  return 0;
}
