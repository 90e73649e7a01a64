// Reading the pictures of one full screen: 20 pictures of 256 x 256 in the four formats, as a
// menu or dance screen loads them when it is entered.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render/formats/bmp.h"
#include "render/formats/gym.h"
#include "render/formats/jpeg.h"
#include "render/formats/tga.h"
#include "tests/support/picture_files.h"
#include "tests/support/wave_files.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int Side = 256;

// Soft bands with a little texture, so neither run-length coding nor JPEG gets it for free.
uint8_t Channel(int x, int y, int c, int seed) {
  int v = (x * (c + 1) + y * (3 - c) + seed * 37) / 3 + ((x * 7 + y * 13 + c) % 5) * 3;
  return static_cast<uint8_t>(v & 255);
}

// The bands with the stored bottom row as row 0 of the channels.
testsupport::TestPicture Picture(int seed) {
  testsupport::TestPicture p{Side, Side, {}};
  for (int row = 0; row < Side; ++row)
    for (int x = 0; x < Side; ++x) {
      const int y = Side - 1 - row;
      p.rgba.insert(p.rgba.end(), {Channel(x, y, 0, seed), Channel(x, y, 1, seed), Channel(x, y, 2, seed), 255});
    }
  return p;
}

// Run-length coded, which the picture writers of the tests do not make.
Bytes Gym(int seed) {
  Bytes b = {0xBA, 0xDC, 0x0F, 0x00, 32, 8, 8, GymRle};
  for (int c = 0; c < 4; ++c) {
    int run = 0;
    uint8_t value = 0;
    for (int p = 0; p <= Side * Side; ++p) {
      uint8_t v = p < Side * Side ? (c == 3 ? 255 : Channel(p % Side, p / Side, c, seed) & 0xF0) : 0;
      if (p == Side * Side || (run > 0 && (v != value || run == 255))) {
        b.insert(b.end(), {value, uint8_t(run)});
        run = 0;
      }
      value = v;
      ++run;
    }
    b.insert(b.end(), {0, 0});
  }
  return b;
}

struct Screen {
  std::string folder;
  std::vector<std::pair<int, std::string>> pictures;  // loader type, path
  ~Screen() {
    for (const auto& picture : pictures) std::remove(picture.second.c_str());
    if (folder != "/tmp") rmdir(folder.c_str());
  }
};

const Screen& ScreenPictures() {
  static Screen screen = [] {
    Screen s;
    char pattern[] = "/tmp/tanzora-picture-bench-XXXXXX";
    s.folder = mkdtemp(pattern) ? pattern : "/tmp";
    for (int i = 0; i < 20; ++i) {
      int type = i % 4;
      static const char* const ext[] = {"tga", "bmp", "jpg", "gym"};
      std::string path = s.folder + "/picture" + std::to_string(i) + "." + ext[type];
      if (type == LoaderTga) testsupport::WriteTgaPicture(path, Picture(i), 32);
      else if (type == LoaderBmp) testsupport::WriteBmpPicture(path, Picture(i));
      else if (type == LoaderJpeg) testsupport::WriteJpegPicture(path, Picture(i), 90);
      else testsupport::WriteFileBytes(path, Gym(i));
      s.pictures.push_back({type, path});
    }
    return s;
  }();
  return screen;
}

ImageRecord* Load(int type, const char* path) {
  GLenum format = GL_RGB;
  switch (type) {
    case LoaderTga: return LoadTGA(path, &format);
    case LoaderBmp: return LoadBMPImage(path, &format);
    case LoaderJpeg: return LoadJPEG(path, &format);
    default: return LoadGymImage(path, &format);
  }
}

void BM_LoadScreenPictures(benchmark::State& state) {
  const Screen& screen = ScreenPictures();
  for (auto _ : state) {
    for (const auto& [type, path] : screen.pictures) {
      ImageRecord* image = Load(type, path.c_str());
      if (!image || !image->data) {
        state.SkipWithError(("could not read " + path).c_str());
        FreeImageRecord(image);
        return;
      }
      benchmark::DoNotOptimize(image->data[0]);
      FreeImageRecord(image);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(screen.pictures.size()));
}
BENCHMARK(BM_LoadScreenPictures)->Unit(benchmark::kMillisecond);

// One format at a time, to see which reader a slow screen load comes from.
void BM_LoadOneFormat(benchmark::State& state) {
  const Screen& screen = ScreenPictures();
  const int type = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (const auto& [t, path] : screen.pictures) {
      if (t != type) continue;
      ImageRecord* image = Load(t, path.c_str());
      benchmark::DoNotOptimize(image);
      FreeImageRecord(image);
    }
  }
  state.SetLabel(type == LoaderTga ? "TGA" : type == LoaderBmp ? "BMP" : type == LoaderJpeg ? "JPEG" : "GYM");
}
BENCHMARK(BM_LoadOneFormat)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
