// Stand-ins for the menu screens of the loading, title, hub, intro, quit, credits, reset, results,
// free-play intro and song chooser states: every picture their scene tables name, and the voice
// clips they play. A screen's background shows each of its buttons as a labelled box where the
// button's hit box lies, so a player finds the buttons before any roll-over picture appears;
// each roll-over and press picture is clear but for a labelled box over the same place.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/globals.h"
#include "tables/frontend_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr PixelBox TitleStrip = {150, 649, 476, 523};

// A place on the screen that answers the mouse, and what the placeholder calls it.
struct Hotspot {
  PixelBox box;
  std::string caption;
};

// Each sprite object of a screen that belongs to a button: its hit box and its caption.
struct ScreenPictures {
  std::string screen;
  const ObjectDescriptor* rows;
  int count;
  std::vector<Hotspot> hotspots;        // drawn on the screen's backgrounds
  std::map<int, Hotspot> buttonObjects;  // object id -> the button it pictures
  std::string buttonScreen;              // the button pictures' screen, when others share them
};

int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

bool IsBackground(const ObjectDescriptor& row) {
  std::string name = row.fileName ? row.fileName : "";
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return row.x == 0.0f && name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
}

// Copies src into dst with src's top-left pixel at (left, top), rows counted from the top.
void Paste(Picture& dst, const Picture& src, int left, int top) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      int dx = left + x, dy = top + y;
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      const uint8_t* s = &src.rgba[(static_cast<size_t>(y) * src.width + x) * 4];
      std::copy(s, s + 4, &dst.rgba[(static_cast<size_t>(dy) * dst.width + dx) * 4]);
    }
}

// Draws the hotspot's labelled box into a picture whose lower-left corner lies at screen (x, y).
void DrawHotspot(Picture& p, const Hotspot& spot, float x, float y, const std::string& label) {
  const int width = spot.box.right - spot.box.left + 1;
  const int height = spot.box.top - spot.box.bottom + 1;
  if (width < 1 || height < 1) return;
  const int left = spot.box.left - static_cast<int>(x);
  const int top = p.height - 1 - (spot.box.top - static_cast<int>(y));
  Paste(p, MakeLabelPicture(width, height, label), left, top);
}

bool WriteBackground(const Target& target, const ScreenPictures& s, const ObjectDescriptor& row) {
  Picture p = MakeLabelPicture(ScreenWidth, ScreenHeight, "");
  // The screen's name in a strip that no screen of these puts a button on.
  DrawHotspot(p, {TitleStrip, ""}, 0.0f, 0.0f, s.screen + " (" + BaseName(row.fileName) + ")");
  for (const Hotspot& spot : s.hotspots) DrawHotspot(p, spot, 0.0f, 0.0f, spot.caption);
  return WritePicture(GameFilePath(target.root, row.fileName), p);
}

// A button picture: clear, but for the button's box, large enough to reach the box's far corner.
bool WriteButtonPicture(const Target& target, const ScreenPictures& s, const ObjectDescriptor& row,
                        const Hotspot& spot) {
  const int x = static_cast<int>(row.x), y = static_cast<int>(row.y);
  Picture p;
  p.width = NextPowerOfTwo(std::max(32, spot.box.right + 1 - x));
  p.height = NextPowerOfTwo(std::max(32, spot.box.top + 1 - y));
  p.rgba.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
  const std::string& screen = s.buttonScreen.empty() ? s.screen : s.buttonScreen;
  DrawHotspot(p, spot, row.x, row.y, screen + ": " + spot.caption + " (" + BaseName(row.fileName) + ")");
  return WritePicture(GameFilePath(target.root, row.fileName), p);
}

// The menu cursor: a white arrow with a dark edge, its tip at the top-left corner.
bool WriteCursor(const Target& target, const char* gamePath) {
  Picture p;
  p.width = p.height = 32;
  p.rgba.assign(32 * 32 * 4, 0);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x <= y / 2 + y / 4 && x < 20; ++x) {
      uint8_t* px = &p.rgba[(static_cast<size_t>(y) * 32 + x) * 4];
      const bool edge = x == 0 || x == y / 2 + y / 4 || y == 23;
      px[0] = px[1] = px[2] = edge ? 20 : 255;
      px[3] = 255;
    }
  return WritePicture(GameFilePath(target.root, gamePath), p);
}

bool WriteScreen(const Target& target, const ScreenPictures& s, std::set<std::string>* written) {
  bool ok = true;
  for (int id = 0; id < s.count; ++id) {
    const ObjectDescriptor& row = s.rows[id];
    if (row.kind != KindSprite || !row.fileName) continue;
    const std::string name = row.fileName;
    auto button = s.buttonObjects.find(id);
    // A picture shared by several screens is written once, by the first that names it.
    if (button == s.buttonObjects.end() && !IsBackground(row) && !written->insert(name).second) continue;
    if (name.find("cursor") != std::string::npos) {
      ok = WriteCursor(target, row.fileName) && ok;
    } else if (button != s.buttonObjects.end()) {
      ok = WriteButtonPicture(target, s, row, button->second) && ok;
    } else if (IsBackground(row)) {
      ok = WriteBackground(target, s, row) && ok;
    } else {
      ok = WritePlaceholderPicture(GameFilePath(target.root, row.fileName), 128, 32,
                                   s.screen + ": " + BaseName(row.fileName)) && ok;
    }
  }
  return ok;
}

// The pictures first..last of a button, numbered from 1 in their captions.
void AddButton(ScreenPictures& s, const PixelBox& box, const std::string& caption, int first, int last) {
  for (int id = first; id <= last; ++id) {
    const int step = id - first + 1;
    s.buttonObjects[id] = {box, caption + " " + std::to_string(step)};
  }
}

// The slanted band of a large title item, as the box that holds it.
PixelBox TitleItemBox(int item) {
  const MenuLine& line = TitleMenuLines[item];
  const int low = static_cast<int>(std::min(line.y0, line.y1) - TitleBandHalfHeight) + 1;
  const int high = static_cast<int>(std::max(line.y0, line.y1) + TitleBandHalfHeight) - 1;
  return {std::max(TitleItemColumns[item].first, static_cast<int>(line.x0) + 1),
          std::min(TitleItemColumns[item].last, static_cast<int>(line.x1) - 1),
          std::max(low, TitleBandRows.first), std::min(high, TitleBandRows.last)};
}

ScreenPictures TitlePictures() {
  static const char* const captions[TitleItemCount] = {"New game", "Load game", "Options", "Help", "Quit"};
  ScreenPictures s{"Title", TitleScene, TitleSceneRows, {}, {}, {}};
  for (int item = 0; item < TitleItemCount; ++item) {
    const PixelBox box = item == TitleQuit ? TitleQuitBox : TitleItemBox(item);
    AddButton(s, box, std::string(captions[item]) + " roll", TitleHoverRanges[item].first, TitleHoverRanges[item].last);
    AddButton(s, box, std::string(captions[item]) + " press", TitlePressTable[item].first, TitlePressTable[item].last);
    s.hotspots.push_back({box, captions[item]});
  }
  return s;
}

const char* const HubCaptions[HubButtonCount] = {
    "Quit",      "Main menu", "Save game", "Choose dancer", "Video vault", "Quiz",    "Free play", "Practice",
    "Audition 1", "Audition 2", "Audition 3", "Concert 1",   "Concert 2",   "Concert 3", "Keep up", "Keep up"};

ScreenPictures HubPictures() {
  ScreenPictures s{"Hub", HubScene, HubSceneRows, {}, {}, {}};
  for (int i = 0; i < HubButtonCount; ++i) {
    const HubButton& b = HubButtons[i];
    if (b.modeButton >= 0) {
      s.hotspots.push_back({b.click, HubCaptions[i]});
      continue;
    }
    AddButton(s, b.roll, std::string(HubCaptions[i]) + " roll", b.rollObject, b.rollObject);
    AddButton(s, b.click, std::string(HubCaptions[i]) + " press", b.pressFirst, b.pressLast);
    s.hotspots.push_back({b.click, HubCaptions[i]});
  }
  return s;
}

// The mode buttons the hub builds in code, from the same table it uses.
bool WriteHubModeButtons(const Target& target) {
  bool ok = true;
  for (int row = 0; row < HubModeButtonCount; ++row) {
    const HubModeButton& mode = HubModeButtons[row];
    int button = 0;
    while (button < HubButtonCount && HubButtons[button].modeButton != row) ++button;
    if (button == HubButtonCount) continue;
    ScreenPictures s{"Hub", nullptr, 0, {}, {}, {}};
    for (int n = 1; n <= ButtonPictureCount; ++n) {
      char file[128];
      ButtonPictureName(mode.path, n, file, sizeof file);
      ObjectDescriptor picture = {0, KindSprite, 0, nullptr, nullptr, mode.x, mode.y, -1, 1, 3.09f, file};
      const std::string caption = std::string(HubCaptions[button]) + (n == 1 ? " roll" : " press " + std::to_string(n - 1));
      ok = WriteButtonPicture(target, s, picture, {HubButtons[button].click, caption}) && ok;
    }
  }
  return ok;
}

ScreenPictures YesNoPictures(const std::string& screen, const ObjectDescriptor* rows, const YesNoBoxes& boxes) {
  ScreenPictures s{screen, rows, YesNoSceneRows, {}, {}, {}};
  AddButton(s, boxes.yes, "Yes", YesNoHoverRanges[YesItem].first, YesPressRange.last);
  AddButton(s, boxes.no, "No", YesNoHoverRanges[NoItem].first, NoPressRange.last);
  s.hotspots = {{boxes.yes, "Yes"}, {boxes.no, "No"}};
  s.buttonScreen = "Quit or reset";  // both confirmations show the same Yes and No pictures
  return s;
}

ScreenPictures IntroPictures(int row) {
  static const char* const names[IntroScreenCount] = {
      "Audition 1 intro", "Audition 2 intro", "Audition 3 intro", "Concert 1 intro", "Concert 2 intro",
      "Concert 3 intro",  "Keep-up intro",    "Practice intro",   "Dressing room",   "Configure"};
  ScreenPictures s{names[row], IntroScreenScenes[row], IntroScreenRows, {}, {}, {}};
  if (!IntroScreens[row].voiceClip) {
    const PixelBox corner = {PlaceholderCornerLeft, ScreenWidth - 1, 0, PlaceholderCornerTop};
    s.hotspots.push_back({corner, IntroScreens[row].state == StateDressingRoom ? "Back to the hub" : "Options"});
  }
  return s;
}

const char* const ResultsCaptions[ResultsSetCount][4] = {
    {"Practice again", "Back to the hub", "Proceed to audition 1", nullptr},
    {"Try again", "Back to the hub", "Save game", "Replay"},
    {"Continue to free play", "Back to the hub", "Save game", "Replay"},
    {"Continue", "Back to the hub", "Save game", "Replay"},
};

// Each set's background shows its own buttons; the button pictures are shared between the sets
// and are drawn for the first set that shows them.
bool WriteResultsPictures(const Target& target) {
  bool ok = true;
  std::set<int> drawn;
  for (int set = 0; set < ResultsSetCount; ++set) {
    const ResultsButtonSet& buttons = ResultsSets[set];
    static const char* const outcomes[ResultsSetCount] = {"practice", "failed", "keep-up passed", "passed"};
    ScreenPictures s{std::string("Results, ") + outcomes[set], ResultsScene, ResultsSceneRows, {}, {}, {}};
    for (int i = 0; i < buttons.count; ++i) s.hotspots.push_back({buttons.buttons[i].box, ResultsCaptions[set][i]});
    ok = WriteBackground(target, s, ResultsScene[buttons.background]) && ok;
    for (int i = 0; i < buttons.count; ++i) {
      const ResultsButton& b = buttons.buttons[i];
      for (int id : {b.rollPicture, b.pressPicture}) {
        if (!drawn.insert(id).second) continue;
        ObjectDescriptor row = ResultsScene[id];
        row.x = b.x;
        row.y = b.y;
        const std::string caption = std::string(ResultsCaptions[set][i]) + (id == b.rollPicture ? " roll" : " press");
        ok = WriteButtonPicture(target, s, row, {b.box, caption}) && ok;
      }
    }
  }
  // Row 1, never moved into view, is the song chooser's background: written with that screen.
  return ok;
}

ScreenPictures SongChooserPictures() {
  ScreenPictures s{"Song chooser", SongChooserScene, SongChooserSceneRows, {}, {}, {}};
  AddButton(s, SongExitClickBox, "Exit", SongChooserHoverRanges[SongExitItem].first, SongExitPress.last);
  AddButton(s, SongLoadDanceBox, "Load dance", SongChooserHoverRanges[SongLoadDanceItem].first,
            SongLoadDancePress.last);
  s.hotspots = {{SongExitClickBox, "Exit"}, {SongLoadDanceBox, "Load dance"}};
  for (const FreePlaySong& song : FreePlaySongs)
    s.hotspots.push_back({{SongColumn.first, SongColumn.last, song.bottom, song.top}, BaseName(song.file)});
  // The song rows' roll-over and press pictures move to the bottom of the row they mark; each is
  // drawn over the band it starts on.
  for (int id : {SongRollPicture, SongPressPicture}) {
    const int y = static_cast<int>(SongChooserScene[id].y);
    for (const FreePlaySong& song : FreePlaySongs) {
      if (song.bottom != y) continue;
      s.buttonObjects[id] = {{SongColumn.first, SongColumn.last, song.bottom, song.top},
                             id == SongRollPicture ? "Song row roll" : "Song row press"};
    }
  }
  return s;
}

bool WriteCredits(const Target& target, std::set<std::string>* written) {
  // The background and the cursor; the six credit pages roll up from below.
  bool ok = WriteScreen(target, ScreenPictures{"Credits", CreditsScene, CreditsFirstPicture, {}, {}, {}}, written);
  for (int id = CreditsFirstPicture; id <= CreditsLastPicture; ++id) {
    ok = WritePlaceholderPicture(GameFilePath(target.root, CreditsScene[id].fileName), 256, 1024,
                                 "Credits page " + std::to_string(id - CreditsFirstPicture + 1)) && ok;
  }
  return ok;
}

bool Clip(const Target& target, const char* gamePath, double seconds) {
  return !gamePath || WriteToneWav(GameFilePath(target.mediaRoot, gamePath), seconds, ToneVoice);
}

}  // namespace

bool WriteScreensData(const Target& target) {
  std::set<std::string> written;
  bool ok = true;
  ok = WriteScreen(target, {"Loading", LoadingScene, LoadingSceneRows, {}, {}, {}}, &written) && ok;
  ok = WriteScreen(target, TitlePictures(), &written) && ok;
  ok = WriteScreen(target, HubPictures(), &written) && ok;
  ok = WriteHubModeButtons(target) && ok;
  for (int row = 0; row < IntroScreenCount; ++row) ok = WriteScreen(target, IntroPictures(row), &written) && ok;
  ok = WriteScreen(target, YesNoPictures("Quit?", QuitConfirmScene, QuitConfirmBoxes), &written) && ok;
  ok = WriteScreen(target, YesNoPictures("Reset progress?", ResetConfirmScene, ResetConfirmBoxes), &written) && ok;
  ok = WriteCredits(target, &written) && ok;
  ok = WriteResultsPictures(target) && ok;
  ok = WriteScreen(target, {"Free play", FreePlayIntroScene, FreePlayIntroSceneRows, {}, {}, {}}, &written) && ok;
  ok = WriteScreen(target, SongChooserPictures(), &written) && ok;

  for (const IntroScreen& screen : IntroScreens) ok = Clip(target, screen.voiceClip, 1.5) && ok;
  ok = Clip(target, FreePlayIntroClip, 2.0) && ok;
  ok = Clip(target, ResultsFirstPassClip, 1.5) && ok;
  ok = Clip(target, ResultsPassAgainClip, 1.5) && ok;
  if (!ok) std::fprintf(stderr, "make-data: some files of the menu screens could not be written\n");
  return ok;
}

}  // namespace makedata
