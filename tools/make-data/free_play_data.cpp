// Stand-ins for the free-play stage: every picture its scene tables name, sized to the layout
// the scene places them in, the eight move-list tabs listing real moves of the move table with
// their keys, and the disco floor's tile texture. The songs are the music tracks' own.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gameplay/move_table.h"
#include "tables/gameplay_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"
#include "tools/make-data/screen_pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

struct PictureSize {
  const char* name;  // file name within its folder
  int width, height;
  const char* label;  // nullptr: the file's base name
};

// Sizes that fit where the scene puts each picture (lower-left corners, 800 x 600 screen).
const PictureSize Sizes[] = {
    {"really.tga", 64, 64, nullptr},
    {"button-u-g.tga", 44, 44, "UP"},
    {"button-d-g.tga", 44, 44, "DN"},
    {"button-l-g.tga", 44, 44, "LT"},
    {"button-r-g.tga", 44, 44, "RT"},
    {"button-sp-g.tga", 44, 44, "SP"},
    {"fp_correct.tga", 256, 48, "MOVE FOUND"},
    {"no_such_move.tga", 256, 48, "NO SUCH MOVE"},
    {"fp_alpha.tga", 160, 46, "BEAT"},
    {"zd_loading.jpg", 800, 600, "Loading"},
    {"dot1.bmp", 16, 16, "."},
    {"dot2.bmp", 16, 16, "."},
    {"dot3.bmp", 16, 16, "."},
};

// A screen box as a label inside a picture whose lower-left corner stands at (px, py) on screen.
void PasteBoxLabel(Picture& dst, int px, int py, const PixelBox& box, const std::string& label) {
  DrawBox(dst, box, static_cast<float>(px), static_cast<float>(py), label);
}

// The decoration over the left column (at (0, -150), over the tabs' layer): each tab's button is
// a frame with its number, clear inside, so the highlight under it fills the tab that is chosen.
bool WriteDecoration(const Target& target, const char* gamePath) {
  Picture p = ClearPicture(256, 1024);
  for (int t = 0; t < FreePlayTabCount; ++t) {
    const PixelBox& box = FreePlayTabBoxes[t];
    DrawFrame(p, {box.left + 1, box.right - 1, box.bottom + 1, box.top - 1}, 0, -150, 1, {230, 230, 240, 255});
    const Picture number = MakeTextPicture(box.right - box.left + 1, box.top - box.bottom + 1, std::to_string(t + 1));
    Paste(p, number, box.left, p.height - 1 - (box.top + 150));
  }
  return WritePicture(GameFilePath(target.root, gamePath), p);
}

// The chosen tab's highlight (under the decoration's frame and number): a bright fill.
bool WriteTabHighlight(const Target& target, const char* gamePath) {
  Picture p = ClearPicture(38, 17);
  FillBox(p, {0, 37, 0, 16}, 0, 0, {235, 95, 25, 255});
  return WritePicture(GameFilePath(target.root, gamePath), p);
}

const char* const PauseButtonNames[FreePlayPauseButtonCount] = {"Save dance", "Load dance", "Back to hub", "Replay",
                                                               "Return to free play"};

// The pause menu's roll-over and click pictures: each shows its button's words over the button's
// click box, where the pause menu moves it (its y by the table), and nothing elsewhere.
struct PauseButtonPicture {
  const FreePlayPauseButton* button;
  bool click;
};
PauseButtonPicture PauseButtonOf(int id) {
  for (const FreePlayPauseButton& b : FreePlayPauseButtons) {
    if (b.rollObject == id) return {&b, false};
    // A button without a click picture still names one, the row after its roll-over.
    if (b.clickObject == id || (b.clickObject < 0 && b.rollObject + 1 == id)) return {&b, true};
  }
  return {nullptr, false};
}

// The pause menu's picture (at (144, 172)): each button's name inside its click box.
bool WritePauseMenu(const Target& target, const char* gamePath) {
  Picture p = MakeLabelPicture(512, 256, " ");
  for (const FreePlayPauseButton& b : FreePlayPauseButtons) PasteBoxLabel(p, 144, 172, b.box, PauseButtonNames[b.action]);
  return WritePicture(GameFilePath(target.root, gamePath), p);
}

const char* FileName(const char* gamePath) {
  const char* slash = std::strrchr(gamePath, '/');
  return slash ? slash + 1 : gamePath;
}

// A move's keys as the player presses them: windows separated by "/", keys of one window by "+".
std::string KeysOf(int move) {
  static const char* const Keys[6] = {"", "U", "D", "L", "R", "SP"};
  const MoveRecord& row = MoveRow(move);
  std::string text;
  for (int w = 0; w < 3; ++w) {
    if (w) text += " / ";
    std::string window;
    for (int k = 0; k < 3; ++k) {
      const int code = row.buttons[3 * w + k];
      if (code <= 0 || code > 5) continue;
      if (!window.empty()) window += "+";
      window += Keys[code];
    }
    text += window.empty() ? "-" : window;
  }
  return text;
}

// Tab t (1 to 8) lists eight playable moves, one a row, over the tab's side bar.
constexpr int SideBarWidth = 160, SideBarHeight = 440, MovesPerTab = 8;

bool WriteSideBar(const Target& target, int tab, const char* gamePath) {
  Picture bar = MakeLabelPicture(SideBarWidth, SideBarHeight, "");
  const int rowHeight = SideBarHeight / (MovesPerTab + 1);
  Paste(bar, MakeLabelPicture(SideBarWidth, rowHeight, "Moves " + std::to_string(tab)), 0, 0);  // the tab's title
  for (int i = 0; i < MovesPerTab; ++i) {
    const int move = FirstPlayableMove + (tab - 1) * MovesPerTab + i;
    if (move > LastPlayableMove) break;
    const Picture line = MakeLabelPicture(SideBarWidth, rowHeight, std::to_string(move) + ": " + KeysOf(move));
    const int top = (i + 1) * rowHeight;  // the first row stays the tab's title
    for (int y = 0; y < rowHeight; ++y) {
      std::copy_n(&line.rgba[static_cast<size_t>(y) * SideBarWidth * 4], SideBarWidth * 4,
                  &bar.rgba[static_cast<size_t>(top + y) * SideBarWidth * 4]);
    }
  }
  return WritePicture(GameFilePath(target.root, gamePath), bar);
}

// The floor tile: light grey with a darker rim, so the tiles' colours tint it and the grid shows.
bool WriteFloorTexture(const Target& target) {
  Picture tile;
  tile.width = tile.height = 64;
  tile.rgba.resize(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool rim = x < 4 || y < 4 || x >= 60 || y >= 60;
      uint8_t* p = &tile.rgba[static_cast<size_t>(y * 64 + x) * 4];
      p[0] = p[1] = p[2] = rim ? 90 : 230;
      p[3] = 255;
    }
  }
  return WritePicture(GameFilePath(target.root, DanceFloorTextureFile), tile);
}

}  // namespace

bool WriteFreePlayData(const Target& target) {
  BuildMoveTables();
  bool ok = WriteFloorTexture(target);
  for (int id = 0; id < FreePlaySceneRows; ++id) {
    const ObjectDescriptor& row = FreePlayScene[0][id];
    if (!row.fileName || row.kind != KindSprite) continue;
    const char* name = FileName(row.fileName);
    if (std::strncmp(name, "sideBar", 7) == 0) {
      ok = WriteSideBar(target, std::atoi(name + 7), row.fileName) && ok;
      continue;
    }
    if (std::strcmp(name, "fp_left_top_elements.gym") == 0) {
      ok = WriteDecoration(target, row.fileName) && ok;
      continue;
    }
    if (std::strcmp(name, "fp_end_overlay.tga") == 0) {
      ok = WritePauseMenu(target, row.fileName) && ok;
      continue;
    }
    if (std::strncmp(name, "tab", 3) == 0) {  // tab1-rl.tga: the highlight under tab n's box
      ok = WriteTabHighlight(target, row.fileName) && ok;
      continue;
    }
    if (const PauseButtonPicture button = PauseButtonOf(id); button.button) {
      const FreePlayPauseButton& b = *button.button;
      const float y = button.click && b.clickObject >= 0 ? b.clickY : b.rollY;
      // A picture placed above its box's bottom (Replay's click) shows the box raised to it.
      const int raise = std::max(0, static_cast<int>(y) - b.box.bottom);
      const PixelBox box = {b.box.left, b.box.right, b.box.bottom + raise, b.box.top + raise};
      ok = WritePicture(GameFilePath(target.root, row.fileName),
                        ButtonPicture(box, row.x, y, PauseButtonNames[b.action],
                                      button.click ? ButtonLook::Press : ButtonLook::Roll)) &&
           ok;
      continue;
    }
    int width = 64, height = 64;
    std::string label = BaseName(row.fileName);
    for (const PictureSize& size : Sizes) {
      if (std::strcmp(size.name, name) != 0) continue;
      width = size.width;
      height = size.height;
      if (size.label) label = size.label;
    }
    ok = WritePlaceholderPicture(GameFilePath(target.root, row.fileName), width, height, label) && ok;
  }
  return ok;
}

}  // namespace makedata
