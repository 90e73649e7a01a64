#include "tools/make-data/pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/jpeg.h"
#include "tools/make-data/make_data.h"

#ifdef TANZORA_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace makedata {

namespace {

using Bytes = std::vector<uint8_t>;

const char LabelFontPath[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Bounds both sides of a written picture. It is itself a power of two, so a GYM size cut down to
// it stays valid.
constexpr int MaxSide = 4096;

struct Colour {
  uint8_t r, g, b;
};

// A steady colour per label, so the same picture always looks the same and neighbours differ.
Colour LabelColour(const std::string& label) {
  // FNV-1a over the label's bytes. Hue, saturation and value come from different bits, with
  // saturation kept to 0.55-0.74 and value to 0.55-0.79, so the fill is neither grey nor too
  // bright for white letters.
  uint32_t hash = 2166136261u;
  for (unsigned char c : label) hash = (hash ^ c) * 16777619u;
  float hue = static_cast<float>(hash % 360), s = 0.55f + static_cast<float>((hash >> 9) % 20) / 100.0f;
  float v = 0.55f + static_cast<float>((hash >> 17) % 25) / 100.0f;
  // HSV to RGB: c is the strongest channel, x the middle one and m the grey added to all three.
  // Hue 90 gives sector 1 and x = c / 2, so green is full and red half, a yellow-green.
  float c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  int sector = static_cast<int>(hue / 60.0f);
  switch (sector) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  auto byte = [m](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255.0f)); };
  return {byte(r), byte(g), byte(b)};
}

// Blends colour over pixel (x, y) of a top-row-first picture with the given coverage.
void Blend(Picture& p, int x, int y, Colour c, float coverage) {
  // Clipping happens here, so callers may pass glyph and shadow pixels that hang over the
  // picture's edge.
  if (x < 0 || y < 0 || x >= p.width || y >= p.height || coverage <= 0) return;
  coverage = std::min(coverage, 1.0f);
  uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
  // Moves each channel towards c by the coverage: 200 towards 0 at 0.6 gives 80. Alpha is left as
  // it was; MakeTextPicture relies on setting it afterwards.
  px[0] = static_cast<uint8_t>(px[0] + (c.r - px[0]) * coverage);
  px[1] = static_cast<uint8_t>(px[1] + (c.g - px[1]) * coverage);
  px[2] = static_cast<uint8_t>(px[2] + (c.b - px[2]) * coverage);
}

#ifdef TANZORA_HAVE_FREETYPE
FT_Face LabelFace() {
  static FT_Library library = nullptr;
  static FT_Face face = nullptr;
  static bool tried = false;
  if (!tried) {
    // Set before the attempt, so a failure is remembered too: the message is printed once and
    // later calls just get null. The library and face stay open until the program ends.
    tried = true;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, LabelFontPath, 0, &face) != 0) {
      std::fprintf(stderr, "make-data: no label font %s; pictures get plain boxes\n", LabelFontPath);
      face = nullptr;
    }
  }
  return face;
}

// Width in whole pixels at the size currently set on the face. FreeType advances are in 1/64
// pixel, hence the shift. A character that fails to load adds nothing, and DrawLabel skips it
// likewise, so centring still holds.
int LineWidth(FT_Face face, const std::string& line) {
  int width = 0;
  for (unsigned char c : line)
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) width += static_cast<int>(face->glyph->advance.x >> 6);
  return width;
}

// Splits a label at its separators into n lines of about equal length.
std::vector<std::string> SplitLines(const std::string& label, int n) {
  // Cuts one line at a time at the separator nearest to an equal share of what is left.
  // "free_play_stage" in two lines has its target at 7 and separators at 4 and 9, so it becomes
  // "free_play_" and "stage". Fewer than n lines come back when the separators run out.
  std::vector<std::string> lines;
  if (n <= 1) return {label};
  std::string rest = label;
  for (int i = n; i > 1; --i) {
    size_t target = rest.size() / i, best = std::string::npos;
    // The first and last characters are not considered, so neither side of a cut is empty.
    for (size_t k = 1; k + 1 < rest.size(); ++k) {
      if (std::string(" _-/.").find(rest[k]) == std::string::npos) continue;
      if (best == std::string::npos || (k > target ? k - target : target - k) < (best > target ? best - target : target - best))
        best = k;
    }
    if (best == std::string::npos) break;
    // A space vanishes at the line break; the other separators stay at the end of their line.
    bool dropSpace = rest[best] == ' ';
    lines.push_back(rest.substr(0, dropSpace ? best : best + 1));
    rest = rest.substr(best + 1);
  }
  lines.push_back(rest);
  return lines;
}

void DrawLabel(Picture& p, const std::string& label, Colour ink) {
  FT_Face face = LabelFace();
  if (!face || label.empty()) return;
  // A margin of a twelfth of the shorter side, at least 2 pixels, also keeps letters off the
  // default border.
  const int margin = std::max(2, std::min(p.width, p.height) / 12);
  const int boxW = p.width - 2 * margin, boxH = p.height - 2 * margin;
  if (boxW < 4 || boxH < 4) return;
  // The layout (one to three lines) that allows the largest letters.
  std::vector<std::string> bestLines;
  int bestSize = 0;
  for (int n = 1; n <= 3; ++n) {
    std::vector<std::string> lines = SplitLines(label, n);
    // Too few separators for n lines, so asking for more lines cannot help either.
    if (static_cast<int>(lines.size()) != n) break;
    // Allows 1.2 times the letter size per line. A 128-pixel square has a box 108 high, so the
    // search starts at 64, 45 and 30 for one, two and three lines.
    int size = std::min(64, boxH * 10 / (12 * n));
    while (size >= 6) {
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
      int widest = 0;
      for (const std::string& line : lines) widest = std::max(widest, LineWidth(face, line));
      if (widest <= boxW) break;
      size = std::min(size - 1, size * boxW / std::max(widest, 1));
    }
    // Strictly larger, so on a tie the layout with fewer lines wins.
    if (size > bestSize) {
      bestSize = size;
      bestLines = lines;
    }
  }
  if (bestSize < 6) return;
  // The search left the face at the last size it tried; the metrics and widths below need the
  // chosen one.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(bestSize));
  const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  const int total = lineHeight * static_cast<int>(bestLines.size());
  int baseline = (p.height - total) / 2 + ascender;
  const Colour shadow{0, 0, 0};
  for (const std::string& line : bestLines) {
    int pen = (p.width - LineWidth(face, line)) / 2;
    for (unsigned char c : line) {
      if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
      const FT_Bitmap& bitmap = face->glyph->bitmap;
      int left = pen + face->glyph->bitmap_left, top = baseline - face->glyph->bitmap_top;
      // The shadow goes down first, shifted right and down by a sixteenth of the letter size, then
      // the ink covers it. In the other order the shadow would darken the letter.
      for (int pass = 0; pass < 2; ++pass) {
        int offset = pass == 0 ? std::max(1, bestSize / 16) : 0;
        for (unsigned int y = 0; y < bitmap.rows; ++y)
          for (unsigned int x = 0; x < bitmap.width; ++x) {
            float coverage = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
            Blend(p, left + static_cast<int>(x) + offset, top + static_cast<int>(y) + offset, pass == 0 ? shadow : ink,
                  pass == 0 ? coverage * 0.6f : coverage);
          }
      }
      pen += static_cast<int>(face->glyph->advance.x >> 6);
    }
    baseline += lineHeight;
  }
}
#else
void DrawLabel(Picture&, const std::string&, Colour) {}
#endif

// The result includes the dot. A dot in a folder name does not count: "data.old/name" gives an
// empty string, which WritePicture refuses.
std::string LowerExtension(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// Needed before WriteBytes, which finds the folders to create by '/' alone.
std::string HostPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
// 100 gives 128, 128 stays, anything below 1 gives 1, and growth stops at MaxSide.
int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v && p < MaxSide) p <<= 1;
  return p;
}

// No bounds check: x and y must lie inside the picture, y counted from the top.
const uint8_t* At(const Picture& p, int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; }

// TGA, BMP and GYM keep the bottom row first; JPEG the top row.
Bytes EncodeTga(const Picture& p) {
  // Type 2 is uncompressed true colour; with the sizes and the two bytes after them the header is
  // 18 bytes long. Pixels follow as blue, green, red, alpha.
  Bytes b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  PutU16(b, static_cast<uint32_t>(p.width));
  PutU16(b, static_cast<uint32_t>(p.height));
  b.push_back(32);
  b.push_back(8);  // eight alpha bits, origin at the bottom left
  for (int y = p.height - 1; y >= 0; --y)
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* c = At(p, x, y);
      b.insert(b.end(), {c[2], c[1], c[0], c[3]});
    }
  return b;
}

Bytes EncodeBmp(const Picture& p) {
  // BMP rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16. Alpha is
  // not stored.
  const uint32_t stride = (static_cast<uint32_t>(p.width) * 3 + 3) & ~3u;
  Bytes b = {'B', 'M'};
  PutU32(b, 54 + stride * static_cast<uint32_t>(p.height));
  PutU32(b, 0);
  // Pixels start after the 14-byte file header and the 40-byte info header. The positive height
  // written below means bottom row first.
  PutU32(b, 54);
  PutU32(b, 40);
  PutU32(b, static_cast<uint32_t>(p.width));
  PutU32(b, static_cast<uint32_t>(p.height));
  PutU16(b, 1);
  PutU16(b, 24);
  for (int i = 0; i < 6; ++i) PutU32(b, 0);
  for (int y = p.height - 1; y >= 0; --y) {
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* c = At(p, x, y);
      b.insert(b.end(), {c[2], c[1], c[0]});
    }
    b.resize(b.size() + (stride - static_cast<uint32_t>(p.width) * 3), 0);
  }
  return b;
}

// Run-length coded, channel by channel: (value, count) pairs, (0, 0) ends a channel.
Bytes EncodeGym(const Picture& p) {
  // The header holds the sides as powers of two, so other sizes would be recorded wrongly;
  // WritePicture refuses them before calling this.
  int log2w = 0, log2h = 0;
  while ((1 << log2w) < p.width) ++log2w;
  while ((1 << log2h) < p.height) ++log2h;
  Bytes b = {0xBA, 0xDC, 0x0F, 0x00, 32, static_cast<uint8_t>(log2w), static_cast<uint8_t>(log2h), 0};
  const size_t count = static_cast<size_t>(p.width) * p.height;
  for (int c = 0; c < 4; ++c) {
    size_t i = 0;
    while (i < count) {
      // i counts pixels from the bottom left, so a run may carry on from one row into the next.
      int x = static_cast<int>(i % p.width), y = p.height - 1 - static_cast<int>(i / p.width);
      uint8_t value = At(p, x, y)[c];
      size_t run = 1;
      // The count must fit a byte: 600 equal values become runs of 255, 255 and 90. A run counts
      // at least 1, so even a run of zeros cannot be taken for the (0, 0) end mark.
      while (run < 255 && i + run < count) {
        size_t j = i + run;
        if (At(p, static_cast<int>(j % p.width), p.height - 1 - static_cast<int>(j / p.width))[c] != value) break;
        ++run;
      }
      b.insert(b.end(), {value, static_cast<uint8_t>(run)});
      i += run;
    }
    b.insert(b.end(), {0, 0});
  }
  return b;
}

bool EncodeJpeg(const Picture& p, Bytes* out) {
  Bytes rgb;
  rgb.reserve(static_cast<size_t>(p.width) * p.height * 3);
  for (size_t i = 0; i < p.rgba.size(); i += 4) rgb.insert(rgb.end(), &p.rgba[i], &p.rgba[i] + 3);
  return plat::JpegEncode(rgb.data(), p.width, p.height, 3, 90, out);
}

}  // namespace

Picture ClearPicture(int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  p.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  return p;
}

Picture MakeLabelPicture(int width, int height, const std::string& label) {
  return MakeShadedLabelPicture(width, height, label, 0.0f, nullptr);
}

Picture MakeShadedLabelPicture(int width, int height, const std::string& label, float shade, const uint8_t* edgeRgb) {
  Picture p;
  p.width = width;
  p.height = height;
  p.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
  Colour fill = LabelColour(label);
  // Positive shade moves the fill towards white, negative towards black, and 1 or more goes all
  // the way: a channel of 100 becomes 50 at -0.5. The default edge is half the shaded fill, so
  // this has to come first.
  auto toward = [shade](uint8_t c) {
    const float target = shade > 0 ? 255.0f : 0.0f, k = std::min(1.0f, std::fabs(shade));
    return static_cast<uint8_t>(std::lround(c + (target - c) * k));
  };
  fill = {toward(fill.r), toward(fill.g), toward(fill.b)};
  const Colour edge = edgeRgb ? Colour{edgeRgb[0], edgeRgb[1], edgeRgb[2]}
                              : Colour{static_cast<uint8_t>(fill.r / 2), static_cast<uint8_t>(fill.g / 2),
                                       static_cast<uint8_t>(fill.b / 2)};
  // A given edge colour gets a broad frame, the default a thin one: 12 against 4 pixels on a
  // 128-pixel square.
  const int border = edgeRgb ? std::max(2, std::min(width, height) / 10) : std::max(1, std::min(width, height) / 32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool onEdge = x < border || y < border || x >= width - border || y >= height - border;
      uint8_t* px = &p.rgba[(static_cast<size_t>(y) * width + x) * 4];
      Colour c = onEdge ? edge : fill;
      px[0] = c.r;
      px[1] = c.g;
      px[2] = c.b;
    }
  DrawLabel(p, label, Colour{255, 255, 255});
  return p;
}

Picture MakeTextPicture(int width, int height, const std::string& text) {
  Picture p;
  p.width = width;
  p.height = height;
  p.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  DrawLabel(p, text, Colour{255, 255, 255});  // white on black; the black shadow stays black
  // The grey level left by drawing white on black is the letter's coverage, so it moves into alpha
  // and the colour becomes white everywhere. Soft letter edges then blend without a dark rim.
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    const uint8_t ink = std::max({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]});
    p.rgba[i] = p.rgba[i + 1] = p.rgba[i + 2] = 255;
    p.rgba[i + 3] = ink;
  }
  return p;
}

bool WritePicture(const std::string& path, const Picture& picture) {
  const std::string ext = LowerExtension(path);
  // The encoders index the pixels without checks, so the buffer must match the sides exactly
  // before any of them runs.
  if (picture.width < 1 || picture.height < 1 || picture.width > MaxSide || picture.height > MaxSide ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
    std::fprintf(stderr, "make-data: bad picture size for %s\n", path.c_str());
    return false;
  }
  Bytes bytes;
  if (ext == ".tga") {
    bytes = EncodeTga(picture);
  } else if (ext == ".bmp") {
    bytes = EncodeBmp(picture);
  } else if (ext == ".gym") {
    if (!IsPowerOfTwo(picture.width) || !IsPowerOfTwo(picture.height)) {
      std::fprintf(stderr, "make-data: GYM pictures need power-of-two sides: %s\n", path.c_str());
      return false;
    }
    bytes = EncodeGym(picture);
  } else if (ext == ".jpg" || ext == ".jpeg") {
    if (!EncodeJpeg(picture, &bytes)) {
      std::fprintf(stderr, "make-data: JPEG encoding failed for %s\n", path.c_str());
      return false;
    }
  } else {
    std::fprintf(stderr, "make-data: no picture format for %s\n", path.c_str());
    return false;
  }
  // Also true when a file was already there and was kept, so success does not mean that this
  // picture is the one on disk.
  return WriteBytes(HostPath(path), bytes.data(), bytes.size());
}

bool WritePlaceholderPicture(const std::string& path, int width, int height, const std::string& label) {
  // Rounded up before drawing, so the label is laid out for the final size: 100 x 60 becomes 128 x
  // 64.
  if (LowerExtension(path) == ".gym") {
    width = NextPowerOfTwo(width);
    height = NextPowerOfTwo(height);
  }
  width = std::clamp(width, 1, MaxSide);
  height = std::clamp(height, 1, MaxSide);
  return WritePicture(path, MakeLabelPicture(width, height, label));
}

bool WriteFontPicture(const std::string& root) {
  // Cell geometry of the bitmap font: 16 x 16 cells of 15 x 11 texels from the top left; a
  // glyph is drawn from the top 8.45 texels of its cell, stretched to 15 x 22 pixels on screen.
  constexpr int Side = 256, CellW = 15, CellH = 11;
  constexpr double GlyphTexels = 0.033 * Side;
  Picture p;
  p.width = Side;
  p.height = Side;
  p.rgba.assign(static_cast<size_t>(Side) * Side * 4, 0);
  // Empty texels are transparent but white, so filtering between neighbouring texels does not
  // darken glyph edges.
  for (size_t i = 0; i < p.rgba.size(); i += 4) p.rgba[i] = p.rgba[i + 1] = p.rgba[i + 2] = 255;

  // Glyph g of set 0 is character 32 + g; set 1 (glyphs 128 on) repeats them in a warm tint.
  for (int glyph = 0; glyph < 256; ++glyph) {
    // Glyphs 33 and 161 are both 'A' (65), the second one tinted. Space and codes above 126 keep
    // an empty cell.
    int set = glyph >= 128 ? 1 : 0;
    int code = glyph - 128 * set + 32;
    if (code < 33 || code > 126) continue;
    const int x0 = (glyph % 16) * CellW, y0 = (glyph / 16) * CellH;
    const Colour tint = set ? Colour{255, 226, 120} : Colour{255, 255, 255};
    // Coverage on a 4x canvas of the on-screen cell (15 x 22 pixels), then averaged down.
    constexpr int Scale = 4, CanvasW = 15 * Scale, CanvasH = 22 * Scale;
    std::vector<float> canvas(static_cast<size_t>(CanvasW) * CanvasH, 0.0f);
#ifdef TANZORA_HAVE_FREETYPE
    FT_Face face = LabelFace();
    if (face) {
      FT_Set_Pixel_Sizes(face, 0, 17 * Scale);
      if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const double advance = static_cast<double>(face->glyph->advance.x >> 6);
        const double room = 13.0 * Scale;  // glyphs advance 13 pixels
        // Wide glyphs are narrowed to fit, narrow ones keep their width and are centred: an
        // advance of 65 on the canvas is squeezed by 0.8 to 52, while 40 leaves 6 free on each
        // side.
        const double squeeze = advance > room ? room / advance : 1.0;
        const double pen = Scale + (room - advance * squeeze) / 2;
        const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
        const int descender = static_cast<int>(-(face->size->metrics.descender >> 6));
        const int baseline = (CanvasH - ascender - descender) / 2 + ascender;
        for (int cy = 0; cy < CanvasH; ++cy)
          for (int cx = 0; cx < CanvasW; ++cx) {
            int by = cy - (baseline - face->glyph->bitmap_top);
            // Works back from canvas column to bitmap column, so a squeezed glyph has no gaps. The
            // floor matters left of the pen, where a plain cast would round -0.5 up to column 0.
            int bx = static_cast<int>(std::floor((cx - pen) / squeeze)) - face->glyph->bitmap_left;
            if (by < 0 || bx < 0 || by >= static_cast<int>(bitmap.rows) || bx >= static_cast<int>(bitmap.width)) continue;
            canvas[static_cast<size_t>(cy) * CanvasW + cx] = bitmap.buffer[by * bitmap.pitch + bx] / 255.0f;
          }
      }
    }
#endif
    if (canvas.empty() || *std::max_element(canvas.begin(), canvas.end()) == 0.0f) {
      // Without a font a glyph is a small block, so text still shows where it stands.
      for (int cy = 4 * Scale; cy < 18 * Scale; ++cy)
        for (int cx = 3 * Scale; cx < 12 * Scale; ++cx) canvas[static_cast<size_t>(cy) * CanvasW + cx] = 1.0f;
    }
    // About 10.4 canvas rows go into one texel row. The ninth row starts at 83 and is cut off at
    // 88, and is averaged over only the rows it has.
    const double rowsPerTexel = 22.0 * Scale / GlyphTexels;
    for (int ty = 0; ty < 9; ++ty) {
      int from = static_cast<int>(ty * rowsPerTexel), to = std::min(CanvasH, static_cast<int>((ty + 1) * rowsPerTexel));
      for (int tx = 0; tx < CellW; ++tx) {
        double sum = 0;
        int n = 0;
        for (int cy = from; cy < to; ++cy)
          for (int cx = tx * Scale; cx < (tx + 1) * Scale; ++cx, ++n) sum += canvas[static_cast<size_t>(cy) * CanvasW + cx];
        if (n == 0) continue;
        uint8_t* px = &p.rgba[(static_cast<size_t>(y0 + ty) * Side + x0 + tx) * 4];
        px[0] = tint.r;
        px[1] = tint.g;
        px[2] = tint.b;
        // The averaged coverage is raised by 15% and capped, which makes thin strokes firmer: 0.5
        // is stored as 147, and 0.9 as 255.
        px[3] = static_cast<uint8_t>(std::lround(std::min(1.0, sum / n * 1.15) * 255));
      }
    }
  }
  // The game names it "Data/font_small.tga"; the file layer finds it in the one data folder.
  return WritePicture(JoinPath(root, "data/font_small.tga"), p);
}

}  // namespace makedata
