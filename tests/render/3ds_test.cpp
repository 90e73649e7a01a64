// The 3DS stage reader on hand-made chunk files: axes, normals, materials, the chunk walk's
// order effects, and broken files that must be refused without reading past their bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/msgbox.h"
#include "render/formats/3ds.h"
#include "render/md3_model.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/paths.h"

using namespace fixtures;

namespace {

// Message boxes are captured rather than shown while a test runs, so the tests can count them and
// compare their text. The clear in SetUp comes after capturing is switched on, and it makes the
// count start at zero for each test.
class Reader3ds : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
  }
  void TearDown() override { plat::CaptureMessageBoxes(false); }

  // Runs a fresh loader over the bytes and leaves the outcome in the fixture's model. Tests that
  // read several files use a local Model3ds and loader per file instead, so objects and materials
  // of one file cannot be counted with those of the next.
  bool Read(const Bytes& bytes) {
    SceneLoader3ds loader;
    return loader.ImportBytes(&model, bytes.data(), bytes.size(), "stage.3ds");
  }
  std::vector<plat::CapturedBox> Boxes() { return plat::CapturedMessageBoxes(); }

  Model3ds model;
};

// One object with three vertices and one face. The extra chunks are laid after the face list,
// beside it and not inside it, so a material group has to go through FaceList's own second
// argument.
Bytes OneTriangle(const Bytes& extra = {}) {
  return NamedObject("tri", Concat({VertexList({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}), FaceList({{0, 1, 2}}), extra}));
}

}  // namespace

TEST_F(Reader3ds, VerticesTurnZUpIntoYUpAndFacesGetNormals) {
  ASSERT_TRUE(Read(Primary(Editor(NamedObject(
      "m", Concat({VertexList({{1, 2, 3}, {0, 0, 0}}), FaceList({})}))))));
  // The object is kept although its face list is empty.
  ASSERT_EQ(model.objects.size(), 1u);
  const MeshObject& mesh = model.objects[0];
  EXPECT_STREQ(mesh.name, "m");
  ASSERT_EQ(mesh.vertexCount, 2);
  // The turn maps file (x, y, z) to (x, z, -y), so (1, 2, 3) is stored as (1, 3, -2).
  EXPECT_FLOAT_EQ(mesh.vertices[0], 1.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[1], 3.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[2], -2.0f);
  // No face uses these vertices: their normal is zero, not a NaN.
  for (float n : mesh.normals) EXPECT_EQ(n, 0.0f);

  // Stored (0,0,0), (1,0,0), (0,1,0) are file (0,0,0), (1,0,0), (0,0,1); the corner normals
  // point along +z.
  Model3ds tri;
  SceneLoader3ds loader;
  // Here the object sits directly in the primary chunk, with no editor block round it, and must be
  // read all the same.
  Bytes file = Primary(OneTriangle());
  ASSERT_TRUE(loader.ImportBytes(&tri, file.data(), file.size(), "t"));
  ASSERT_EQ(tri.objects[0].normals.size(), 9u);
  // The edges from corner 0 are (1,0,0) and (0,1,0), and their cross product is (0,0,1). With a
  // single face, each of the three corners gets that same normal.
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(tri.objects[0].normals[j * 3 + 0], 0.0f, 1e-6);
    EXPECT_NEAR(tri.objects[0].normals[j * 3 + 1], 0.0f, 1e-6);
    EXPECT_NEAR(tri.objects[0].normals[j * 3 + 2], 1.0f, 1e-6);
  }
  EXPECT_TRUE(Boxes().empty());
}

// A mesh finds its material by comparing the group's name with the materials read so far. Without
// a group, or with a name that matches none, it ends up with index 0, and hasTexture then follows
// from whether a map file was found.
TEST_F(Reader3ds, MaterialGroupsInsideTheFaceListPickTheMaterial) {
  Bytes file = Primary(Editor(Concat({
      Material("plain", ""),
      Material("screen", "maps\\SCREEN1.TGA", {10, 20, 30}),
      OneTriangle(),  // no group: material 0
      NamedObject("b", Concat({VertexList({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}),
                               FaceList({{0, 1, 2}}, MaterialGroup("screen"))})),
      NamedObject("c", Concat({VertexList({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}),
                               FaceList({{0, 1, 2}}, MaterialGroup("unknown"))})),
  })));
  ASSERT_TRUE(Read(file));
  ASSERT_EQ(model.materialCount, 2);
  EXPECT_STREQ(model.materials[1].name, "screen");
  EXPECT_STREQ(model.materials[1].mapFile, "SCREEN1.TGA") << "the folder part of a texture name is dropped";
  // The components keep the order in which they were given, red first.
  EXPECT_EQ(model.materials[1].color[0], 10);
  EXPECT_EQ(model.materials[1].color[2], 30);
  EXPECT_STREQ(model.materials[0].mapFile, "") << "a material without a map file gets no texture";
  ASSERT_EQ(model.objectCount, 3);
  EXPECT_EQ(model.objects[0].materialIndex, 0);
  EXPECT_EQ(model.objects[1].materialIndex, 1);
  EXPECT_EQ(model.objects[1].hasTexture, 1);
  EXPECT_EQ(model.objects[2].materialIndex, 0);
  // The unknown name "unknown" must not pick up the texture of "screen".
  EXPECT_EQ(model.objects[2].hasTexture, 0);
}

// Our stages open the editor block with a mesh version chunk (0x3D3E), which is dropped; other
// tools write none, and their first child is a material or an object that must be read.
TEST_F(Reader3ds, EditorBlockDropsOnlyAMeshVersionChunk) {
  // The group names "screen", so the mesh's index shows where that material landed: 1 behind
  // "plain", 0 when it is alone. A first child dropped by mistake would shift both the index and
  // the material count.
  const Bytes screenTriangle = NamedObject(
      "t", Concat({VertexList({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}), FaceList({{0, 1, 2}}, MaterialGroup("screen"))}));
  // The first row goes through Editor, which puts the mesh version chunk in front. The others
  // build the 0x3D3D block with Chunk, so their first child is the material or object itself.
  struct Case {
    const char* what;
    Bytes editor;
    int materials;
    size_t meshes;
    int meshMaterial;  // of the last mesh
  } cases[] = {
      {"mesh version first", Editor(Concat({Material("plain", ""), Material("screen", "s.tga"), screenTriangle})), 2,
       1, 1},
      {"material first, no mesh version",
       Chunk(0x3D3D, Concat({Material("plain", ""), Material("screen", "s.tga"), screenTriangle})), 2, 1, 1},
      {"the only material first", Chunk(0x3D3D, Concat({Material("screen", "s.tga"), screenTriangle})), 1, 1, 0},
      {"object first", Chunk(0x3D3D, Concat({OneTriangle(), Material("screen", "s.tga")})), 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model3ds m;
    SceneLoader3ds loader;
    Bytes file = Primary(c.editor);
    ASSERT_TRUE(loader.ImportBytes(&m, file.data(), file.size(), "s.3ds"));
    EXPECT_EQ(m.materialCount, c.materials);
    ASSERT_EQ(m.objects.size(), c.meshes);
    EXPECT_EQ(m.objects.back().materialIndex, c.meshMaterial);
    // Whatever comes before it, "screen" is the last material in each row.
    EXPECT_STREQ(m.materials[c.materials - 1].name, "screen");
  }
  // With only one material and no mesh version, the material used to be lost with the first
  // child: the mesh must find it and its texture.
  Model3ds m;
  SceneLoader3ds loader;
  Bytes file = Primary(Chunk(0x3D3D, Concat({Material("screen", "s.tga"), screenTriangle})));
  ASSERT_TRUE(loader.ImportBytes(&m, file.data(), file.size(), "s.3ds"));
  EXPECT_EQ(m.objects[0].hasTexture, 1);
  EXPECT_TRUE(Boxes().empty());
}

// Each version chunk raises its own box, so two chunks of version 4 give two. The last row stores
// 0x10003: taken as 32 bits that is 65539 and would warn, while its low 16 bits are 3 and stay
// silent.
TEST_F(Reader3ds, VersionWarningOncePerChunkOfFourOrMore) {
  struct Case {
    uint32_t version;
    int chunks;
    size_t boxes;
  } cases[] = {{3, 1, 0}, {4, 1, 1}, {4, 2, 2}, {0x10003, 1, 0}};
  for (const Case& c : cases) {
    // SetUp clears just once per test. Without this clear the boxes would add up, and the third
    // row would see 1 + 2 = 3 boxes instead of 2.
    plat::ClearCapturedMessageBoxes();
    Bytes children;
    for (int i = 0; i < c.chunks; ++i) children = Concat({children, Version(c.version)});
    Model3ds m;
    SceneLoader3ds loader;
    Bytes file = Primary(Concat({children, Editor(OneTriangle())}));
    ASSERT_TRUE(loader.ImportBytes(&m, file.data(), file.size(), "v"));
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), c.boxes) << "version " << c.version;
    for (const auto& b : boxes) {
      EXPECT_EQ(b.caption, "Warning");
      EXPECT_EQ(b.text, "This 3DS file is over version 3 so it may load incorrectly");
    }
    EXPECT_EQ(m.objects.size(), 1u) << "loading goes on after the warning";
  }
}

TEST_F(Reader3ds, UnknownChunksAreSkippedWhateverTheirSize) {
  // A body of 300000 bytes needs more than 16 bits of length, so the skip has to use the full
  // 32-bit field to land on the triangle behind it. The second unknown chunk sits inside the mesh,
  // after its lists.
  Bytes big(300000, 0xAB);
  ASSERT_TRUE(Read(Primary(Editor(Concat({Chunk(0x7777, big), OneTriangle(Chunk(0x4150, Bytes(20, 1)))})))));
  ASSERT_EQ(model.objects.size(), 1u);
  EXPECT_EQ(model.objects[0].faceCount, 1);
}

TEST_F(Reader3ds, MeshWithoutTextureCoordinatesGetsZeroedOnes) {
  ASSERT_TRUE(Read(Primary(Editor(OneTriangle()))));
  const MeshObject& mesh = model.objects[0];
  // Two coordinates for each of the three vertices, present although the file has no list for
  // them.
  ASSERT_EQ(mesh.texCoords.size(), 6u);
  for (float c : mesh.texCoords) EXPECT_EQ(c, 0.0f);
}

TEST_F(Reader3ds, MissingFileAndWrongFirstChunkShowTheirBoxes) {
  SceneLoader3ds loader;
  Model3ds m;
  // The directory has just been made, so the file cannot exist in it.
  loader.Import(&m, (testsupport::FreshTempDir("3ds_missing") + "/none.3ds").c_str());
  Bytes notPrimary = Chunk(0x1234, Bytes(4, 0));
  SceneLoader3ds second;
  EXPECT_FALSE(second.ImportBytes(&m, notPrimary.data(), notPrimary.size(), "odd.3ds"));
  auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Error");
  // A search that may match only at position 0 is a prefix test; the path that follows differs
  // from run to run.
  EXPECT_EQ(boxes[0].text.rfind("Unable to find the file: ", 0), 0u);
  EXPECT_EQ(boxes[1].caption, "Error");
  EXPECT_EQ(boxes[1].text, "Unable to load PRIMARY chuck from file: odd.3ds!");
  EXPECT_TRUE(m.objects.empty());
}

// Broken files: each is refused where it breaks, keeps only what came before, and never reads
// past its bytes (the sanitizer builds run this table too).
TEST_F(Reader3ds, BrokenFilesEndTheWalkWithoutReadingPastThem) {
  // The cut to 9 bytes leaves the 6-byte primary header and 3 bytes of the next header.
  Bytes good = Primary(Editor(Concat({Material("m", "a.tga"), OneTriangle()})));
  // Rows with one mesh and no faces show that an object is added once its name is read, before its
  // lists are checked. The counts overrun plainly: 0xFFFF vertices, 16 faces or 9 coordinate pairs
  // are claimed with 2 to 4 bytes behind them. With three vertices the highest valid index is 2,
  // so of three faces just {0, 1, 2} stays.
  struct Case {
    const char* what;
    Bytes file;
    size_t meshes;
    int faces;  // of the last mesh, -1 when there is none
  } cases[] = {
      // Every enclosing chunk of a cut file claims more than is left: nothing is taken from it.
      {"truncated in the middle", Bytes(good.begin(), good.begin() + good.size() - 4), 0, -1},
      {"truncated header", Bytes(good.begin(), good.begin() + 9), 0, -1},
      {"chunk length below 6", Primary(Editor(Concat({ChunkWithLength(0x7777, 3, {}), OneTriangle()}))), 0, -1},
      {"child longer than its parent",
       Primary(Editor(NamedObject("x", Concat({ChunkWithLength(0x4110, 5000, Bytes(30, 0))})))), 1, 0},
      {"vertex count past the chunk", Primary(Editor(NamedObject("x", Chunk(0x4110, Bytes{0xFF, 0xFF, 0, 0})))), 1, 0},
      {"face count past the chunk", Primary(Editor(NamedObject("x", Chunk(0x4120, Bytes{0x10, 0, 1, 0})))), 1, 0},
      {"uv count past the chunk", Primary(Editor(NamedObject("x", Chunk(0x4140, Bytes{9, 0, 0, 0, 0, 0})))), 1, 0},
      {"face index past the vertices",
       Primary(Editor(NamedObject("x", Concat({VertexList({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}),
                                               FaceList({{0, 1, 2}, {0, 1, 3}, {9, 1, 2}})})))),
       1, 1},
      {"name without its end", Primary(Editor(Chunk(0x4000, Bytes{'a', 'b', 'c'}))), 1, 0},
      {"primary longer than the file", ChunkWithLength(0x4D4D, 100000, Editor(OneTriangle())), 1, 1},
  };
  for (const Case& c : cases) {
    Model3ds m;
    SceneLoader3ds loader;
    loader.ImportBytes(&m, c.file.data(), c.file.size(), "broken.3ds");
    EXPECT_EQ(m.objects.size(), c.meshes) << c.what;
    // The mesh count above is checked with EXPECT, which goes on after a failure, so back() needs
    // this guard against an empty list.
    if (c.faces >= 0 && !m.objects.empty()) {
      const MeshObject& mesh = m.objects.back();
      EXPECT_EQ(mesh.faceCount, c.faces) << c.what;
      EXPECT_EQ(mesh.faces.size(), static_cast<size_t>(c.faces)) << c.what;
      // The list may be longer than the vertices need, but not shorter.
      EXPECT_GE(mesh.texCoords.size(), static_cast<size_t>(mesh.vertexCount) * 2) << c.what;
      EXPECT_EQ(mesh.normals.size(), static_cast<size_t>(mesh.vertexCount) * 3) << c.what;
    }
  }
}

// Chunks nested far deeper than any scene (each level only a 6-byte header) are passed over
// instead of walking the reader off the end of its stack; the chunks after them are read.
TEST_F(Reader3ds, DeeplyNestedChunksArePassedOver) {
  const uint32_t levels = 1000000;
  // Each id is nested in a different place: inside an object, directly in the primary chunk, and
  // inside a 0xAFFF chunk. Each path down the tree needs its own depth limit to pass.
  for (uint16_t id : {uint16_t{0x4100}, uint16_t{0x3D3D}, uint16_t{0xA200}}) {
    Bytes nested;
    nested.reserve(levels * 6);
    for (uint32_t i = 0; i < levels; ++i) {
      PutU16(nested, id);
      // A length covers the chunk's header and all that is nested in it: 6000000 for the outermost
      // level, 6 for the innermost. Every level therefore fits its parent exactly, and no length
      // check can end the descent.
      PutU32(nested, (levels - i) * 6);
    }
    Bytes file;
    if (id == 0x4100) {
      file = Primary(Editor(Concat({NamedObject("deep", nested), OneTriangle()})));
    } else if (id == 0x3D3D) {
      file = Primary(Concat({nested, Editor(OneTriangle())}));
    } else {
      file = Primary(Editor(Concat({Chunk(0xAFFF, nested), OneTriangle()})));
    }
    Model3ds m;
    SceneLoader3ds loader;
    ASSERT_TRUE(loader.ImportBytes(&m, file.data(), file.size(), "deep.3ds")) << std::hex << id;
    ASSERT_FALSE(m.objects.empty()) << std::hex << id;
    // The object "deep" may be in the list too, so the triangle behind the nest is looked for at
    // the end.
    EXPECT_STREQ(m.objects.back().name, "tri") << std::hex << id;
    EXPECT_EQ(m.objects.back().faceCount, 1) << std::hex << id;
  }
}

// The name starts after the last slash, backslash or colon, whichever system the path was written
// for; a name with none of them is returned whole.
TEST(StripDirectory, KeepsOnlyTheFileName) {
  EXPECT_EQ(StripDirectory("SCREEN1.TGA"), "SCREEN1.TGA");
  EXPECT_EQ(StripDirectory("maps\\tile-2.tga"), "tile-2.tga");
  EXPECT_EQ(StripDirectory("../../etc/passwd"), "passwd");
  EXPECT_EQ(StripDirectory("C:x.bmp"), "x.bmp");
}
