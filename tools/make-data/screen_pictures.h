// Drawing helpers for the menu screens' stand-ins: a background paints each control of its screen,
// named, where the screen's table places it; a roll-over or press picture is clear but for the
// button's own words over the same box; a highlight frames what it marks and leaves it readable.
#pragma once
#include <string>
#include <vector>

#include "tables/frontend_tables.h"
#include "tools/make-data/pictures.h"

namespace makedata {

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
// A strip that no menu screen puts a control on: the screen's name stands there.
constexpr PixelBox TitleStrip = {150, 649, 476, 523};

// A place on the screen that answers the mouse (or shows something), and what the placeholder
// calls it.
struct Hotspot {
  PixelBox box;
  std::string caption;
};

// How a button's box looks: as the background paints it, lit under the cursor, pressed.
enum class ButtonLook { Plain, Roll, Press };

struct Rgba {
  uint8_t r, g, b, a;
};

// Copies src into dst with src's top-left pixel at (left, top), rows counted from the top.
void Paste(Picture& dst, const Picture& src, int left, int top);
// The box with its words, drawn into a picture whose lower-left corner lies at screen (x, y).
void DrawBox(Picture& p, const PixelBox& box, float x, float y, const std::string& words,
             ButtonLook look = ButtonLook::Plain);
// A frame of the given thickness just outside the box (or fills it, when fill is set).
void DrawFrame(Picture& p, const PixelBox& box, float x, float y, int thickness, Rgba colour);
void FillBox(Picture& p, const PixelBox& box, float x, float y, Rgba colour);

// A full-screen background: its name in the title strip, then every control, named.
Picture ScreenBackground(const std::string& title, const std::vector<Hotspot>& controls);
// A button picture standing at screen (x, y): clear, but for the button's words over its box;
// large enough (power-of-two sides, for the GYM files) to reach the box's far corner.
Picture ButtonPicture(const PixelBox& box, float x, float y, const std::string& words, ButtonLook look);
// The eleven pictures of a standard button ("<path>0001.gym" to "<path>0011.gym"), the first
// lit, the other ten pressed, each standing at (x, y).
bool WriteButtonPictures(const std::string& root, const char* path, float x, float y, const PixelBox& box,
                         const std::string& words);

}  // namespace makedata
