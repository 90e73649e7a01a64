// The MD3 reader and Md3Model::Load on hand-made files: scaling, flips, block order by offsets,
// the failure boxes, and broken files refused without touching the model.
#include <gtest/gtest.h>

#include <string>

#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/formats/md3.h"
#include "render/dancer_drawing.h"
#include "render/md3_model.h"
#include "render/scene_objects.h"
#include "gameplay/dance_state.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/paths.h"

using namespace fixtures;

namespace {

// Gives each test captured message boxes, a folder of its own and a settings file naming that
// folder as the media root, so data/dancer/good.dan resolves inside dir_.
class Md3Reader : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::CaptureMessageBoxes(true);
    // Tests count boxes exactly, so ones left by an earlier test must go first.
    plat::ClearCapturedMessageBoxes();
    dir_ = testsupport::FreshTempDir("md3_reader");
    ASSERT_TRUE(WriteFile(dir_ + "/tanzora.cfg", StringBytes("MediaRoot = " + dir_ + "/\n")));
    plat::SetSettingsFile(dir_ + "/tanzora.cfg");
  }
  void TearDown() override {
    // Settings and capture live outside the fixture and would otherwise carry over into the next
    // test.
    plat::SetSettingsFile("");
    plat::CaptureMessageBoxes(false);
  }
  static Bytes StringBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

  std::string dir_;
};

// Vertices go in frame after frame, three to a frame, in 64ths of a unit. Vertex 1 alone differs
// between frames: its x is the frame number, so a value read back tells which frame it came from.
Md3MeshContents SampleMesh(int frames) {
  Md3MeshContents mesh;
  mesh.name = "body";
  mesh.frames = frames;
  mesh.skins = 2;
  for (int f = 0; f < frames; ++f) {
    mesh.vertices.push_back({64, -128, 32});
    mesh.vertices.push_back({static_cast<int16_t>(f), 0, 0});
    mesh.vertices.push_back({0, 0, 640});
  }
  mesh.texCoords = {{0.25f, 0.75f}, {1, 0}, {0, 1}};
  mesh.triangles = {{0, 1, 2}, {2, 1, 0}};
  return mesh;
}

}  // namespace

TEST_F(Md3Reader, ConvertsVerticesTexCoordsAndFacesInEveryBlockOrder) {
  for (Md3BlockOrder order : {Md3BlockOrder::TrianglesFirst, Md3BlockOrder::VerticesFirst,
                              Md3BlockOrder::TexCoordsFirst}) {
    // Three header frames and two tags stand before the first mesh, so the reader has to get past
    // them.
    Bytes file = Md3File({SampleMesh(10), SampleMesh(10)}, 3, 2, order);
    Md3ModelData data;
    Md3Loader loader;
    ASSERT_TRUE(loader.ImportBytes(&data, file.data(), file.size(), "x.dan"));
    ASSERT_EQ(data.meshCount, 2);
    ASSERT_EQ(data.frameCounts, (std::vector<int32_t>{10, 10}));
    const MeshObject& mesh = data.meshes[1];
    EXPECT_STREQ(mesh.name, "body");
    EXPECT_EQ(mesh.vertexCount, 3);
    EXPECT_EQ(mesh.texCoordCount, 3);
    EXPECT_EQ(mesh.faceCount, 2);
    EXPECT_EQ(mesh.FrameCount(), 10);
    EXPECT_FLOAT_EQ(mesh.vertices[0], 1.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[1], -2.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2], 0.5f);
    // Index (9 * 3 + 1) * 3 = 84 is the x of vertex 1 in frame 9, stored as 9.
    EXPECT_FLOAT_EQ(mesh.vertices[(9 * 3 + 1) * 3], 9.0f / 64.0f) << "frame-major vertices";
    EXPECT_FLOAT_EQ(mesh.texCoords[0], 0.25f);
    EXPECT_FLOAT_EQ(mesh.texCoords[1], -0.75f);
    // One index per corner serves both lists: {2, 1, 0} gives vertex 2 at corner 0 and texture
    // coordinate 0 at corner 2.
    EXPECT_EQ(mesh.faces[1].vertexIndex[0], 2);
    EXPECT_EQ(mesh.faces[1].texCoordIndex[2], 0);
  }
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

TEST_F(Md3Reader, LoadAddsMeshesAndReportsTheReadersResult) {
  ASSERT_TRUE(WriteFile(dir_ + "/data/dancer/good.dan", Md3File({SampleMesh(4), SampleMesh(5)})));
  ASSERT_TRUE(WriteFile(dir_ + "/data/dancer/v16.dan", Md3File({SampleMesh(4)}, 1, 0, Md3BlockOrder::TrianglesFirst, 16)));
  Md3Model model;
  EXPECT_TRUE(model.Load("data/dancer/good.dan", 1, 2, 3));
  EXPECT_TRUE(model.Load("data/dancer/good.dan", 1, 2, 3));
  EXPECT_EQ(model.data.meshCount, 4) << "every load into the same model adds its meshes";
  EXPECT_FLOAT_EQ(model.base.z, 3.0f);

  EXPECT_FALSE(model.Load("data/dancer/v16.dan", 4, 5, 6));
  EXPECT_FALSE(model.Load("data/dancer/none.dan", 4, 5, 6));
  EXPECT_EQ(model.data.meshCount, 4);
  EXPECT_FLOAT_EQ(model.base.x, 4.0f) << "the base position is set all the same";
  // Four loads leave two boxes: success raises none, and each failure names the path as passed,
  // without the media root.
  auto boxes = plat::CapturedMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, "Invalid file format (Version not 15): data/dancer/v16.dan!");
  EXPECT_EQ(boxes[1].text, "Unable to find the file: data/dancer/none.dan!");
}

// Broken files: each is refused with the format box, which names the cause (a wrong ident or
// version in the reader's own words), and leaves the model as it was.
TEST_F(Md3Reader, BrokenFilesAreRefusedWholeWithoutReadingPastThem) {
  Bytes good = Md3File({SampleMesh(3)});
  // Patches its own copy, so good stays intact for the next case. Bytes go in low first; -1
  // becomes four bytes of 0xFF. The bounds check is an EXPECT plus an if because ASSERT cannot be
  // used in a function that returns a value.
  auto patch32 = [](Bytes b, size_t at, int32_t v) {
    EXPECT_LE(at + 4, b.size());
    if (at + 4 <= b.size()) {
      for (size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
    return b;
  };
  // The first mesh header thus starts at byte 164; the numbers added to it below are field offsets
  // within that header.
  const size_t mesh = 108 + 56;  // one header frame, no tags
  Md3MeshContents badIndex = SampleMesh(3);
  // Vertices are numbered 0 to 2, so 3 is the first bad index. The message counts triangles from 1
  // but vertices from 0.
  badIndex.triangles.push_back({0, 1, 3});
  // The end offset leads to the following mesh, so these cases need two. It counts from the mesh's
  // own start: 164 + 1073741824 = 1073741988, the position the message reports.
  const Bytes two = Md3File({SampleMesh(3), SampleMesh(3)});
  // Some counts wrap in 32 bits once multiplied by a record size: 2^30 meshes with 108-byte
  // headers come to 0 modulo 2^32, so a size check in 32 bits would let them pass.
  struct Case {
    const char* what;
    Bytes file;
    const char* cause;
  } cases[] = {
      {"truncated", Bytes(good.begin(), good.end() - 5), "mesh 1 of 1: 3 frames of 3 vertices do not fit the file"},
      {"header only", Bytes(good.begin(), good.begin() + 60), "the file ends inside its 108-byte header"},
      {"wrong ident", patch32(good, 0, 0x33504449 + 1), "Version not 15"},
      {"version 14", patch32(good, 4, 14), "Version not 15"},
      {"huge frame count", patch32(good, 76, 0x7FFFFFFF), "2147483647 frames do not fit the file"},
      {"negative tag count", patch32(good, 80, -1), "a tag count of -1"},
      {"tags past the file", patch32(good, 80, 1000), "1000 tags in each of 1 frames do not fit the file"},
      {"negative mesh count", patch32(good, 84, -2), "a mesh count of -2"},
      {"huge mesh count", patch32(good, 84, 1 << 30), "1073741824 meshes do not fit the file"},
      {"negative mesh frame count", patch32(good, mesh + 72, -1), "mesh 1 of 1: a frame count of -1"},
      {"mesh vertex count past the file", patch32(good, mesh + 80, 1 << 28),
       "mesh 1 of 1: 268435456 texture coordinates do not fit the file"},
      {"mesh triangle count past the file", patch32(good, mesh + 84, 1 << 28),
       "mesh 1 of 1: 268435456 triangles do not fit the file"},
      {"triangle offset past the file", patch32(good, mesh + 88, 1 << 30),
       "mesh 1 of 1: the triangle block starts past the end of the file"},
      {"vertex offset negative", patch32(good, mesh + 100, -8), "mesh 1 of 1: a negative block offset"},
      {"end offset below the header", patch32(two, mesh + 104, 0), "mesh 1 of 2: end offset 0 lies inside its header"},
      {"next mesh past the file", patch32(two, mesh + 104, 1 << 30),
       "mesh 2 of 2 starts at 1073741988, past the end of the file"},
      {"skins past the file", patch32(good, mesh + 76, 1 << 26), "mesh 1 of 1: 67108864 skins do not fit the file"},
      {"triangle names a missing vertex", Md3File({badIndex}), "mesh 1 of 1: triangle 3 names vertex 3 of 3"},
  };
  for (const Case& c : cases) {
    plat::ClearCapturedMessageBoxes();
    Md3ModelData data;
    Md3Loader first;
    // A mesh loaded beforehand makes any stray change visible: the counts must stay 1, neither
    // growing nor falling to 0. Where mesh 2 starts past the end, mesh 1 is sound and still must
    // not be added.
    Bytes seed = Md3File({SampleMesh(2)});
    ASSERT_TRUE(first.ImportBytes(&data, seed.data(), seed.size(), "seed"));
    Md3Loader loader;
    EXPECT_FALSE(loader.ImportBytes(&data, c.file.data(), c.file.size(), "bad.dan")) << c.what;
    EXPECT_EQ(data.meshCount, 1) << c.what;
    EXPECT_EQ(data.meshes.size(), 1u) << c.what;
    EXPECT_EQ(data.frameCounts.size(), 1u) << c.what;
    auto boxes = plat::CapturedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes[0].caption, "Error") << c.what;
    EXPECT_EQ(boxes[0].text, std::string("Invalid file format (") + c.cause + "): bad.dan!") << c.what;
  }
}

// ReadMeshes takes one image and leaves the cursor at the next, so two calls read both while data
// gathers their meshes, two and then one.
TEST_F(Md3Reader, PackImagesAreReadFrontToBack) {
  Bytes image = Concat({Md3PackImage({SampleMesh(2), TriangleMesh(5)}), Md3PackImage({TriangleMesh(7)})});
  ByteCursor cursor(image.data(), image.size());
  Md3ModelData data;
  Md3Loader loader;
  ASSERT_TRUE(loader.ReadMeshes(&data, cursor));
  ASSERT_TRUE(loader.ReadMeshes(&data, cursor));
  EXPECT_EQ(cursor.Remaining(), 0u);
  EXPECT_EQ(data.frameCounts, (std::vector<int32_t>{2, 5, 7}));
  EXPECT_FLOAT_EQ(data.meshes[1].vertices[(4 * 3) * 3], 4.0f) << "frame 4 of the moving vertex";

  Bytes v14 = Md3PackImage({TriangleMesh(1)}, 14);
  ByteCursor bad(v14.data(), v14.size());
  EXPECT_FALSE(loader.ReadMeshes(&data, bad));
  // An image without meshes is valid and adds nothing, so the count is still 3 after it and the
  // refused version 14.
  Bytes empty = Md3PackImage({});
  ByteCursor none(empty.data(), empty.size());
  EXPECT_TRUE(loader.ReadMeshes(&data, none));
  EXPECT_EQ(data.meshCount, 3);
}
