// MD2 keyframe models: loading several files as animations, the frame interpolation, and broken
// files (versions, frames and command lists that do not fit) refused without reading past them.
#include <gtest/gtest.h>

#include <cstring>

#include "render/formats/md2.h"
#include "render/md2_model.h"
#include "tests/support/model_fixtures.h"

using namespace fixtures;

namespace {

// Makes four vertices, so 0 to 3 are the valid indexes. Only the first vertex's x byte varies
// between frames, and scale and translate touch only the x axis, so a test can work out a drawn x
// as byte * scale + translate.
Md2FrameContents Frame(uint8_t x, float scale = 1.0f, float translate = 0.0f) {
  Md2FrameContents f;
  f.scale[0] = scale;
  f.translate[0] = translate;
  f.vertices = {{x, 1, 2}, {0, 0, 0}, {5, 5, 5}, {9, 9, 9}};
  return f;
}

// A negative count marks a fan and a positive one a strip; the closing 0 ends the list. Every
// index stays within the four vertices of Frame, so these commands fit any file built from it.
std::vector<int32_t> FanAndStrip() {
  std::vector<int32_t> commands;
  PutMd2Command(commands, -4, {0, 1, 2, 3});
  PutMd2Command(commands, 3, {0, 1, 2});
  commands.push_back(0);
  return commands;
}

// Each call parses into a fresh Md2File, so nothing read from one broken file can affect the
// result for the next.
bool Parses(const Bytes& b) {
  ::Md2File file;
  return ParseMd2(b.data(), b.size(), &file);
}

}  // namespace

// Loads three files of 2, 3 and 1 frames into one model. The order of loading gives each its
// animation number, which the later lookups rely on.
TEST(Md2Model, FilesBecomeAnimationsAndFramesInterpolate) {
  Md2Model model;
  Bytes a = Md2Bytes({Frame(10), Frame(20)}, FanAndStrip());
  Bytes b = Md2Bytes({Frame(1), Frame(2), Frame(3)}, FanAndStrip());
  Bytes c = Md2Bytes({Frame(4)}, FanAndStrip());
  ASSERT_TRUE(model.LoadMD2Bytes(a.data(), a.size(), 1, 2, 3));
  ASSERT_TRUE(model.LoadMD2Bytes(b.data(), b.size(), 1, 2, 3));
  ASSERT_TRUE(model.LoadMD2Bytes(c.data(), c.size(), 1, 2, 3));
  EXPECT_EQ(model.frameCounts, (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(model.commandLists.size(), 3u);

  // Frame 0 to frame 1 of animation 0, half way: x byte 10 -> 20 draws 15; y up is the file's z.
  model.curFrame = 0;
  model.nextFrame = 1;
  model.t = 0.5f;
  float p[3];
  ASSERT_TRUE(model.InterpolatedVertex(0, 0, 0, p));
  EXPECT_FLOAT_EQ(p[0], 15.0f);
  EXPECT_FLOAT_EQ(p[1], 2.0f);
  // The file's y byte of 1 comes out as -1 on the third axis: y and z change places and one sign
  // turns.
  EXPECT_FLOAT_EQ(p[2], -1.0f);
  // A frame past the animation or a vertex past the frame is never read.
  EXPECT_FALSE(model.InterpolatedVertex(2, 2, 0, p));
  // Frame makes four vertices, so index 4 is the first one out of range.
  EXPECT_FALSE(model.InterpolatedVertex(0, 0, 4, p));
  EXPECT_FALSE(model.InterpolatedVertex(0, 7, 0, p));
}

TEST(Md2Model, ScaleAndTranslatePerFrame) {
  Md2Model model;
  Bytes a = Md2Bytes({Frame(10, 2.0f, 1.0f), Frame(10, 1.0f, -1.0f)}, FanAndStrip());
  ASSERT_TRUE(model.LoadMD2Bytes(a.data(), a.size(), 0, 0, 0));
  model.curFrame = 0;
  model.nextFrame = 1;
  model.t = 0.25f;
  float p[3];
  ASSERT_TRUE(model.InterpolatedVertex(0, 0, 0, p));
  // Each frame's byte goes through its own scale and translate: 10 * 2 + 1 = 21 and 10 * 1 - 1 =
  // 9. A quarter of the way from 21 to 9 is 18.
  EXPECT_FLOAT_EQ(p[0], 21.0f * 0.75f + 9.0f * 0.25f);
}

TEST(Md2Reader, RefusesFilesThatDoNotFit) {
  Bytes good = Md2Bytes({Frame(10), Frame(20)}, FanAndStrip());
  ASSERT_TRUE(Parses(good));
  // Takes the bytes by value, so every case damages its own copy and the good file stays whole.
  // The value is written low byte first.
  auto patch32 = [](Bytes b, size_t at, int32_t v) {
    // ASSERT cannot be used in a lambda that returns a value, so a misplaced patch is reported
    // here and the check below skips the write.
    EXPECT_LE(at + 4, b.size());
    if (at + 4 <= b.size()) {
      for (size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
    return b;
  };
  std::vector<int32_t> noEnd;
  PutMd2Command(noEnd, 3, {0, 1, 2});
  // The count promises nine corners but only three follow it.
  std::vector<int32_t> longStrip;
  PutMd2Command(longStrip, 9, {0, 1, 2});
  longStrip.push_back(0);
  std::vector<int32_t> badVertex;
  PutMd2Command(badVertex, 3, {0, 1, 4});
  badVertex.push_back(0);
  // All 5000 corners have their three words and the list has its end, so running out of words
  // cannot be the reason for refusing this one.
  std::vector<int32_t> hugeFan;
  hugeFan.push_back(-5000);
  for (int i = 0; i < 5000; ++i) hugeFan.insert(hugeFan.end(), {0, 0, 0});
  hugeFan.push_back(0);
  // The patch positions are byte offsets in the 68-byte MD2 header. A frame has 40 bytes ahead of
  // its vertices and 4 for each vertex, so four vertices need 56, and a frame size of 40 leaves
  // room for none.
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"version 7", Md2Bytes({Frame(1)}, FanAndStrip(), 7)},
      {"wrong ident", patch32(good, 0, 0x32504449 + 1)},
      {"truncated header", Bytes(good.begin(), good.begin() + 40)},
      {"truncated commands", Bytes(good.begin(), good.end() - 4)},
      {"frame count past the file", patch32(good, 40, 1000)},
      {"frame size below its vertices", patch32(good, 16, 40)},
      {"vertex count past the frame", patch32(good, 24, 1000)},
      {"command offset past the file", patch32(good, 60, 1 << 30)},
      {"negative frame offset", patch32(good, 56, -4)},
      {"command list without its end", Md2Bytes({Frame(1)}, noEnd)},
      {"strip longer than its words", Md2Bytes({Frame(1)}, longStrip)},
      {"strip longer than the scratch", Md2Bytes({Frame(1)}, hugeFan)},
      {"command names a missing vertex", Md2Bytes({Frame(1)}, badVertex)},
  };
  for (const Case& c : cases) EXPECT_FALSE(Parses(c.file)) << c.what;

  Md2Model model;
  Bytes v7 = Md2Bytes({Frame(1)}, FanAndStrip(), 7);
  EXPECT_FALSE(model.LoadMD2Bytes(v7.data(), v7.size(), 0, 0, 0));
  EXPECT_TRUE(model.frameCounts.empty()) << "a refused file adds no animation";
  // A path that cannot be opened gives the same plain false as a refused file.
  EXPECT_FALSE(model.LoadMD2("no/such/file.md2", 0, 0, 0));
}
