// Stand-ins for the menu screens of the loading, title, hub, intro, quit, credits, reset, results,
// free-play intro and song chooser states: every picture their scene tables name, and the voice
// clips they play. A screen's background shows each of its buttons as a labelled box where the
// button's hit box lies, so a player finds the buttons before any roll-over picture appears;
// each roll-over and press picture is clear but for the button's own words over the same place,
// lit or pressed. A picture several screens share is named by what it is.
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
#include "tools/make-data/screen_pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

// A button's picture: the box it lies over, the words it shows and how it looks.
struct ButtonSpot {
  PixelBox box;
  std::string words;
  ButtonLook look;
};

// Each sprite object of a screen that belongs to a button: its hit box and its words.
struct ScreenPictures {
  std::string screen;
  const ObjectDescriptor* rows;
  int count;
  std::vector<Hotspot> hotspots;            // drawn on the screen's backgrounds
  std::map<int, ButtonSpot> buttonObjects;  // object id -> the button it pictures
  std::map<int, std::string> plainPictures;  // full-screen rows that carry no control: their names
};

bool IsBackground(const ObjectDescriptor& row) {
  std::string name = row.fileName ? row.fileName : "";
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return row.x == 0.0f && name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
}

bool WriteBackground(const Target& target, const ScreenPictures& s, const ObjectDescriptor& row) {
  return WritePicture(GameFilePath(target.root, row.fileName),
                      ScreenBackground(s.screen + " (" + BaseName(row.fileName) + ")", s.hotspots));
}

// A button picture: clear, but for the button's words over its box.
bool WriteButtonPicture(const Target& target, const ObjectDescriptor& row, const ButtonSpot& spot) {
  return WritePicture(GameFilePath(target.root, row.fileName), ButtonPicture(spot.box, row.x, row.y, spot.words, spot.look));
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

// The loading dots (BMP, so without transparency): a white disc on a dark square.
bool WriteDot(const Target& target, const char* gamePath) {
  Picture p = ClearPicture(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const float dx = x - 7.5f, dy = y - 7.5f;
      uint8_t* px = &p.rgba[(static_cast<size_t>(y) * 16 + x) * 4];
      const uint8_t v = dx * dx + dy * dy <= 30.0f ? 255 : 30;
      px[0] = px[1] = px[2] = v;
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
    auto plain = s.plainPictures.find(id);
    // A picture shared by several screens is written once, by the first that names it; it is
    // labelled by what it is, not by that screen.
    if (button == s.buttonObjects.end() && !IsBackground(row) && !written->insert(name).second) continue;
    if (name.find("cursor") != std::string::npos) {
      ok = WriteCursor(target, row.fileName) && ok;
    } else if (name.find("//dot") != std::string::npos) {
      ok = WriteDot(target, row.fileName) && ok;
    } else if (button != s.buttonObjects.end()) {
      ok = WriteButtonPicture(target, row, button->second) && ok;
    } else if (plain != s.plainPictures.end()) {
      ok = WritePicture(GameFilePath(target.root, row.fileName),
                        ScreenBackground(plain->second + " (" + BaseName(row.fileName) + ")", {})) && ok;
    } else if (IsBackground(row)) {
      ok = WriteBackground(target, s, row) && ok;
    } else {
      ok = WritePlaceholderPicture(GameFilePath(target.root, row.fileName), 128, 32,
                                   s.screen + ": " + BaseName(row.fileName)) && ok;
    }
  }
  return ok;
}

// The pictures first..last of a button: the first lit (its roll-over), the rest pressed.
void AddButton(ScreenPictures& s, const PixelBox& box, const std::string& words, int first, int last,
               ButtonLook look) {
  for (int id = first; id <= last; ++id) s.buttonObjects[id] = {box, words, look};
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
    AddButton(s, box, captions[item], TitleHoverRanges[item].first, TitleHoverRanges[item].last, ButtonLook::Roll);
    AddButton(s, box, captions[item], TitlePressTable[item].first, TitlePressTable[item].last, ButtonLook::Press);
    s.hotspots.push_back({box, captions[item]});
  }
  // The partner logos come before the menu answers: they carry no menu.
  s.plainPictures[TitleFirstLogoObject] = "Partner logo 1";
  s.plainPictures[TitleSecondLogoObject] = "Partner logo 2";
  return s;
}

const char* const HubCaptions[HubButtonCount] = {
    "Quit",      "Main menu", "Save game", "Choose dancer", "Video vault", "Quiz",    "Free play", "Practice",
    "Audition 1", "Audition 2", "Audition 3", "Concert 1",   "Concert 2",   "Concert 3", "Keep up", "Keep up"};

// The hub button of mode button row, or -1.
int HubButtonOfMode(int row) {
  for (int i = 0; i < HubButtonCount; ++i)
    if (HubButtons[i].modeButton == row) return i;
  return -1;
}

// The background paints a mode's box dark, as closed; the mode's label, shown once the mode is
// open, paints the same words bright over it.
ScreenPictures HubPictures() {
  ScreenPictures s{"Hub", HubScene, HubSceneRows, {}, {}, {}};
  for (int i = 0; i < HubButtonCount; ++i) {
    const HubButton& b = HubButtons[i];
    if (b.modeButton >= 0) {
      s.hotspots.push_back({b.click, std::string(HubCaptions[i]) + " (closed)"});
      continue;
    }
    AddButton(s, b.roll, HubCaptions[i], b.rollObject, b.rollObject, ButtonLook::Roll);
    AddButton(s, b.click, HubCaptions[i], b.pressFirst, b.pressLast, ButtonLook::Press);
    s.hotspots.push_back({b.click, HubCaptions[i]});
  }
  for (int row = 0; row < HubModeButtonCount; ++row) {
    const int button = HubButtonOfMode(row);
    if (button >= 0) s.buttonObjects[HubModeButtons[row].labelObject] = {HubButtons[button].click, HubCaptions[button],
                                                                        ButtonLook::Plain};
  }
  return s;
}

// The mode buttons the hub builds in code, from the same table it uses.
bool WriteHubModeButtons(const Target& target) {
  bool ok = true;
  for (int row = 0; row < HubModeButtonCount; ++row) {
    const HubModeButton& mode = HubModeButtons[row];
    const int button = HubButtonOfMode(row);
    if (button < 0) continue;
    ok = WriteButtonPictures(target.root, mode.path, mode.x, mode.y, HubButtons[button].click, HubCaptions[button]) && ok;
  }
  return ok;
}

// The Yes and No pictures are shared by both confirmations, the load screen and the save screens.
ScreenPictures YesNoPictures(const std::string& screen, const ObjectDescriptor* rows, const YesNoBoxes& boxes) {
  ScreenPictures s{screen, rows, YesNoSceneRows, {}, {}, {}};
  AddButton(s, boxes.yes, "Yes", YesNoHoverRanges[YesItem].first, YesNoHoverRanges[YesItem].last, ButtonLook::Roll);
  AddButton(s, boxes.yes, "Yes", YesPressRange.first, YesPressRange.last, ButtonLook::Press);
  AddButton(s, boxes.no, "No", YesNoHoverRanges[NoItem].first, YesNoHoverRanges[NoItem].last, ButtonLook::Roll);
  AddButton(s, boxes.no, "No", NoPressRange.first, NoPressRange.last, ButtonLook::Press);
  s.hotspots = {{boxes.yes, "Yes"}, {boxes.no, "No"}};
  return s;
}

// The mode intros' pictures are also the dances' loading pictures: named by their mode.
ScreenPictures IntroPictures(int row) {
  static const char* const names[IntroScreenCount] = {
      "Audition 1", "Audition 2", "Audition 3", "Concert 1",       "Concert 2",
      "Concert 3",  "Keep up",    "Practice studio", "Dressing room", "Configure"};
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
// (a few pixels apart) and are drawn for the first set that shows them, with the button's words.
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
        const ButtonLook look = id == b.rollPicture ? ButtonLook::Roll : ButtonLook::Press;
        ok = WriteButtonPicture(target, row, {b.box, ResultsCaptions[set][i], look}) && ok;
      }
    }
  }
  // Row 1, never moved into view, is the song chooser's background: written with that screen.
  return ok;
}

// The song rows' marker: one picture moved to the bottom of the row it marks, so it frames the
// row (the song's name on the background stays readable), the height of the lowest band.
bool WriteSongRowMarker(const Target& target, int id) {
  int height = ScreenHeight;
  for (const FreePlaySong& song : FreePlaySongs) height = std::min(height, song.top - song.bottom + 1);
  const ObjectDescriptor& row = SongChooserScene[id];
  const PixelBox band = {SongColumn.first + 3, SongColumn.last - 3, static_cast<int>(row.y) + 3,
                         static_cast<int>(row.y) + height - 4};
  Picture p = ClearPicture(512, 64);
  const Rgba colour = id == SongRollPicture ? Rgba{255, 225, 40, 255} : Rgba{255, 255, 255, 255};
  DrawFrame(p, band, row.x, row.y, 3, colour);
  return WritePicture(GameFilePath(target.root, row.fileName), p);
}

ScreenPictures SongChooserPictures() {
  ScreenPictures s{"Song chooser", SongChooserScene, SongChooserSceneRows, {}, {}, {}};
  // The exit pictures are shared by every screen with a back or exit button at the top right.
  AddButton(s, SongExitClickBox, "Exit", SongChooserHoverRanges[SongExitItem].first,
            SongChooserHoverRanges[SongExitItem].last, ButtonLook::Roll);
  AddButton(s, SongExitClickBox, "Exit", SongExitPress.first, SongExitPress.last, ButtonLook::Press);
  AddButton(s, SongLoadDanceBox, "Load dance", SongChooserHoverRanges[SongLoadDanceItem].first,
            SongChooserHoverRanges[SongLoadDanceItem].last, ButtonLook::Roll);
  AddButton(s, SongLoadDanceBox, "Load dance", SongLoadDancePress.first, SongLoadDancePress.last, ButtonLook::Press);
  s.hotspots = {{SongExitClickBox, "Exit"}, {SongLoadDanceBox, "Load dance"}};
  // The chooser's words along the bottom (its picture stands at (148, 5)).
  s.buttonObjects[5] = {{150, 600, 8, 30}, "Click a song to dance to it", ButtonLook::Plain};
  for (const FreePlaySong& song : FreePlaySongs)
    s.hotspots.push_back({{SongColumn.first, SongColumn.last, song.bottom, song.top}, BaseName(song.file)});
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
  ok = WriteSongRowMarker(target, SongRollPicture) && ok;
  ok = WriteSongRowMarker(target, SongPressPicture) && ok;
  written.insert(SongChooserScene[SongRollPicture].fileName);
  written.insert(SongChooserScene[SongPressPicture].fileName);
  ok = WriteScreen(target, SongChooserPictures(), &written) && ok;

  for (const IntroScreen& screen : IntroScreens) ok = Clip(target, screen.voiceClip, 1.5) && ok;
  ok = Clip(target, FreePlayIntroClip, 2.0) && ok;
  ok = Clip(target, ResultsFirstPassClip, 1.5) && ok;
  ok = Clip(target, ResultsPassAgainClip, 1.5) && ok;
  if (!ok) std::fprintf(stderr, "make-data: some files of the menu screens could not be written\n");
  return ok;
}

}  // namespace makedata
