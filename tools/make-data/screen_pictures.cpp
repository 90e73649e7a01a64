/*
 * Turns boxes given in screen coordinates, y counted upwards, into pixels of RGBA pictures stored
 * top row first. The drawing helpers pass through one conversion, so a box lands in the same place
 * whether it is painted on a full background or on a small button picture standing elsewhere on
 * the screen. Backgrounds and button pictures are built from these helpers in memory; only the
 * button pictures are also written to disk here.
 */
#include "tools/make-data/screen_pictures.h"

#include <algorithm>

#include "tools/make-data/make_data.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

// Rounds up, keeping exact powers: 190 gives 256, 256 stays 256, and anything below 2 gives 1.
int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// The box's rows and columns inside a picture whose lower-left corner stands at screen (x, y):
// left and top counted from the picture's top-left pixel.
struct Placed {
  int left, top, width, height;
};
// Box edges are inclusive, hence the + 1 in the sizes, and y is flipped. In a 600-high picture at
// (0, 0), a box from 150 to 649 across and 476 to 523 up gives left 150, top 600 - 1 - 523 = 76,
// 500 x 48.
Placed Place(const Picture& p, const PixelBox& box, float x, float y) {
  return {box.left - static_cast<int>(x), p.height - 1 - (box.top - static_cast<int>(y)), box.right - box.left + 1,
          box.top - box.bottom + 1};
}

}  // namespace

void Paste(Picture& dst, const Picture& src, int left, int top) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      const int dx = left + x, dy = top + y;
      // Parts hanging over the edge of dst are dropped, so left and top may be negative.
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      const uint8_t* s = &src.rgba[(static_cast<size_t>(y) * src.width + x) * 4];
      // Alpha is copied too, not blended: a clear source pixel erases what was there.
      std::copy(s, s + 4, &dst.rgba[(static_cast<size_t>(dy) * dst.width + dx) * 4]);
    }
}

void DrawBox(Picture& p, const PixelBox& box, float x, float y, const std::string& words, ButtonLook look) {
  const Placed at = Place(p, box, x, y);
  if (at.width < 1 || at.height < 1) return;
  static const uint8_t Lit[3] = {255, 225, 40}, Pressed[3] = {255, 255, 255};
  Picture label = look == ButtonLook::Roll    ? MakeShadedLabelPicture(at.width, at.height, words, 0.3f, Lit)
                  : look == ButtonLook::Press ? MakeShadedLabelPicture(at.width, at.height, words, -0.35f, Pressed)
                                              : MakeLabelPicture(at.width, at.height, words);
  Paste(p, label, at.left, at.top);
}

void FillBox(Picture& p, const PixelBox& box, float x, float y, Rgba colour) {
  const Placed at = Place(p, box, x, y);
  // The loop bounds are clipped to the picture, and an inverted box paints nothing.
  for (int row = std::max(0, at.top); row < std::min(p.height, at.top + at.height); ++row)
    for (int col = std::max(0, at.left); col < std::min(p.width, at.left + at.width); ++col) {
      uint8_t* px = &p.rgba[(static_cast<size_t>(row) * p.width + col) * 4];
      px[0] = colour.r, px[1] = colour.g, px[2] = colour.b, px[3] = colour.a;
    }
}

void DrawFrame(Picture& p, const PixelBox& box, float x, float y, int thickness, Rgba colour) {
  const int t = thickness;
  const PixelBox outer = {box.left - t, box.right + t, box.bottom - t, box.top + t};
  // The top and bottom strips include the corners; the side strips cover just the box's own rows.
  FillBox(p, {outer.left, outer.right, box.top + 1, outer.top}, x, y, colour);
  FillBox(p, {outer.left, outer.right, outer.bottom, box.bottom - 1}, x, y, colour);
  FillBox(p, {outer.left, box.left - 1, box.bottom, box.top}, x, y, colour);
  FillBox(p, {box.right + 1, outer.right, box.bottom, box.top}, x, y, colour);
}

Picture ScreenBackground(const std::string& title, const std::vector<Hotspot>& controls) {
  Picture p = MakeLabelPicture(ScreenWidth, ScreenHeight, "");
  if (!title.empty()) DrawBox(p, TitleStrip, 0.0f, 0.0f, title);
  for (const Hotspot& spot : controls) DrawBox(p, spot.box, 0.0f, 0.0f, spot.caption);
  return p;
}

Picture ButtonPicture(const PixelBox& box, float x, float y, const std::string& words, ButtonLook look) {
  // Uses the same truncation of x and y as Place, so the box's right column and top row fit
  // inside.
  Picture p = ClearPicture(NextPowerOfTwo(std::max(32, box.right + 1 - static_cast<int>(x))),
                           NextPowerOfTwo(std::max(32, box.top + 1 - static_cast<int>(y))));
  DrawBox(p, box, x, y, words, look);
  return p;
}

bool WriteButtonPictures(const std::string& root, const char* path, float x, float y, const PixelBox& box,
                         const std::string& words) {
  bool ok = true;
  for (int n = 1; n <= ButtonPictureCount; ++n) {
    char file[160];
    ButtonPictureName(path, n, file, sizeof file);
    // The write comes before && ok, so one failure doesn't stop the remaining pictures.
    ok = WritePicture(GameFilePath(root, file),
                      ButtonPicture(box, x, y, words, n == 1 ? ButtonLook::Roll : ButtonLook::Press)) &&
         ok;
  }
  return ok;
}

}  // namespace makedata
