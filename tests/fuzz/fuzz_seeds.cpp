// Writes the fuzzers' seed corpus at build time: for each <reader>_fuzz a folder of a few small,
// valid files of the kinds the game reads, made by the tests' own fixture writers. From these
// the fuzzers start inside the formats instead of guessing their magic numbers.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/model_fixtures.h"
#include "tests/support/movie_fixtures.h"
#include "tests/support/mpeg_audio_files.h"
#include "tests/support/picture_files.h"
#include "tests/support/saved_files.h"
#include "tests/support/wave_files.h"

namespace {

using fixtures::Bytes;
using testsupport::BmpLayout;

// Each writer fills one folder with files of one kind and returns false if any could not be made.
// Most come from the fixture helpers; layouts these are not used for are spelled out byte by byte.
// The main function pairs each fuzzer's name with its writer, hands it the folder of that name
// under the root, and goes on after a failure so that one run reports them all.
const uint8_t Red[4] = {255, 0, 0, 255};
// Alpha is 128, so pictures with an alpha channel carry a value other than opaque.
const uint8_t Blue[4] = {0, 0, 255, 128};

testsupport::TestPicture Picture(int width, int height) {
  return testsupport::TwoBandPicture(width, height, Red, Blue);
}

bool Bmps(const std::string& dir) {
  bool ok = testsupport::WriteBmpPicture(dir + "/24bit.bmp", Picture(3, 2));
  BmpLayout indexed;  // 8 bits, a 4-entry palette
  indexed.width = 3;
  indexed.height = 2;
  indexed.bits = 8;
  indexed.paletteEntries = 4;
  indexed.coloursUsed = 4;
  indexed.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  // Bitmap rows are padded to 4 bytes: three 8-bit pixels and one filler byte, twice.
  indexed.pixels = {1, 2, 3, 0, 3, 2, 1, 0};
  BmpLayout mono = indexed;
  mono.bits = 1;
  mono.paletteEntries = -1;
  mono.coloursUsed = 0;
  mono.width = 10;
  // Ten pixels take two bytes, highest bit first, then two of padding: 0xB0 0x40 reads
  // 1,0,1,1,0,0,0,0,0,1.
  mono.pixels = {0xB0, 0x40, 0, 0, 0x80, 0x00, 0, 0};
  BmpLayout nibbles = indexed;
  nibbles.bits = 4;
  // Two pixels to a byte, high half first: 0x12 0x30 is 1, 2, 3 and an unused half.
  nibbles.pixels = {0x12, 0x30, 0, 0, 0x32, 0x10, 0, 0};
  BmpLayout rle8 = indexed;  // runs, an absolute run, a delta, end of line, end of bitmap
  rle8.compression = 1;
  rle8.pixels = {2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1};
  BmpLayout rle4 = nibbles;
  rle4.compression = 2;
  // A run of 3 alternates the two halves of 0x12 to give 1, 2, 1; 0 0 ends the line; 0 3 announces
  // three literal pixels 3, 1, 2, whose two bytes need no padding; 0 1 ends the bitmap.
  rle4.pixels = {3, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1};
  // The write stands before the running result, so one failure does not keep the later files from
  // being written.
  for (auto& [name, layout] : std::vector<std::pair<const char*, BmpLayout>>{
           {"8bit", indexed}, {"1bit", mono}, {"4bit", nibbles}, {"rle8", rle8}, {"rle4", rle4}})
    ok = fixtures::WriteFile(dir + "/" + name + ".bmp", testsupport::BmpBytes(layout)) && ok;
  return ok;
}

bool Gyms(const std::string& dir) {
  bool ok = testsupport::WriteGymPicture(dir + "/raw24.gym", Picture(4, 4), 24);
  ok = testsupport::WriteGymPicture(dir + "/raw32.gym", Picture(2, 2), 32) && ok;
  // Run lists channel by channel: red everywhere, green on the first half.
  Bytes rle = {0xBA, 0xDC, 0x0F, 0x00, 24, 2, 2, 0, 255, 16, 0, 0, 128, 8, 0, 0, 0, 0};
  return fixtures::WriteFile(dir + "/rle.gym", rle) && ok;
}

bool Stages(const std::string& dir) {
  using namespace fixtures;
  Bytes withVersion = Primary(Concat({Version(3), Editor(Concat({Material("plain", ""),
                                                                 Material("screen", "maps\\SCREEN1.TGA", {1, 2, 3}),
                                                                 QuadObject("floor", "screen", 4.0f, 0.0f)}))}));
  // Has no version chunk and gives the editor chunk by its number, so the fuzzer also starts from
  // a stage without a version.
  Bytes withoutVersion = Primary(Chunk(0x3D3D, Concat({Material("m", "a.tga"), QuadObject("q", "m", 1.0f, 1.0f)})));
  return WriteFile(dir + "/stage.3ds", withVersion) && WriteFile(dir + "/other-tool.3ds", withoutVersion);
}

bool Md3s(const std::string& dir) {
  using namespace fixtures;
  // The second file differs in mesh count and in block order, with the vertices first.
  return WriteFile(dir + "/triangle.md3", Md3File({TriangleMesh(3)}, 3)) &&
         WriteFile(dir + "/two-meshes.md3", Md3File({TriangleMesh(2, 32, "a"), TriangleMesh(2, 16, "b")}, 2, 1,
                                                    Md3BlockOrder::VerticesFirst));
}

bool Packs(const std::string& dir) {
  using namespace fixtures;
  return WriteFile(dir + "/pack.bil", DancerPack({Md3PackImage({TriangleMesh(2)}), Md3PackImage({TriangleMesh(3)})}));
}

bool Md2s(const std::string& dir) {
  using namespace fixtures;
  Md2FrameContents a, b;
  a.vertices = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 5}};
  b = a;
  // The second frame is the first one shifted, so interpolating between the two has a difference
  // to work on.
  b.translate[0] = 1;
  std::vector<int32_t> commands;
  // In MD2 drawing commands a negative count is a triangle fan and a positive one a strip: here a
  // fan of 4 vertices, then a strip of 3.
  PutMd2Command(commands, -4, {0, 1, 2, 3});
  PutMd2Command(commands, 3, {0, 1, 2});
  // A zero count ends the command list.
  commands.push_back(0);
  return WriteFile(dir + "/model.md2", Md2Bytes({a, b}, commands));
}

bool Waves(const std::string& dir) {
  using namespace testsupport;
  // Mono, 8 bits, 8000 samples a second (0x1F40). The data is 3 bytes long, so a padding byte
  // follows, and the RIFF size counts it: 4 + 24 + 8 + 3 + 1 = 40.
  Bytes eight = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0,
                 'd', 'a', 't', 'a', 3, 0, 0, 0, 128, 255, 0, 0};
  return WriteFileBytes(dir + "/mono16.wav", MakeWave16(22050, 1, RampSamples(64))) &&
         WriteFileBytes(dir + "/stereo16.wav", MakeWave16(44100, 2, RampSamples(32))) &&
         WriteFileBytes(dir + "/eight.wav", eight);
}

bool Mpeg(const std::string& dir) {
  testsupport::MpegFixture tone = testsupport::MakeMpegTone(0.1, 22050);
  // An empty tone counts as a failure instead of leaving an empty seed.
  return !tone.bytes.empty() && fixtures::WriteFile(dir + "/tone.kfa", tone.bytes);
}

bool Jpegs(const std::string& dir) {
  // 8 by 8 fills one JPEG block exactly, while 5 by 3 fills only part of one.
  return testsupport::WriteJpegPicture(dir + "/bands.jpg", Picture(8, 8), 50) &&
         testsupport::WriteJpegPicture(dir + "/odd.jpg", Picture(5, 3), 90);
}

bool Tgas(const std::string& dir) {
  bool ok = testsupport::WriteTgaPicture(dir + "/bands24.tga", Picture(2, 2), 24) &&
            testsupport::WriteTgaPicture(dir + "/bands32.tga", Picture(3, 2), 32);
  // An 18-byte header for an uncompressed picture 1 wide and 2 high at 24 bits, then its 6 bytes
  // of pixels. Descriptor 0x20 puts the first row at the top.
  Bytes topLeft = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 24, 0x20, 1, 2, 3, 4, 5, 6};
  return fixtures::WriteFile(dir + "/top-left.tga", topLeft) && ok;
}

bool Settings(const std::string& dir) {
  // Each line brings a different case: a byte order mark before a comment, a plain pair, a comment
  // after a value, a key in other case with tabs, a # inside a value and a CR LF ending, and a
  // line that is no pair.
  const std::string text =
      "\xEF\xBB\xBF# the installation's settings, as an editor saves them\n"
      "InstallFolder = saves\n"
      "MediaRoot = media/ # where the movies are\n"
      "mediaroot\t=\tdisc#2/\r\n"
      "no equals sign here\n";
  return fixtures::WriteFile(dir + "/tanzora.cfg", Bytes(text.begin(), text.end()));
}

bool SavedGames(const std::string& dir) {
  bool ok = fixtures::WriteFile(dir + "/new.sav", testsupport::SavBytes({}));
  ok = fixtures::WriteFile(dir + "/far.sav",
                           testsupport::SavBytes({1, 1, 1, 1, 0, 0, 0, 1, 1, 900, 800, 700, 600, 0, 0, 0, 0, 50, 5})) && ok;
  return ok;
}

// Only the part of a saved dance that is read: the fuzzer claims the fixed size for it.
bool SavedDances(const std::string& dir) {
  testsupport::DacLayout layout;
  // Stays set for the second file too, since the same layout is filled further.
  layout.totalSize = 8264;
  bool ok = fixtures::WriteFile(dir + "/empty.dac", testsupport::DacBytes(layout));
  layout.dancer = 5;
  layout.song = "lumo_orvathclubmix.kfa";
  // Has to agree with the number of moves listed below.
  layout.count = 3;
  // Two moves share the time 1.5: the saved dance fuzzer accepts equal times and traps only on
  // ones that run backwards.
  layout.moves = {{0.5f, 3}, {1.5f, 40}, {1.5f, 85}};
  return fixtures::WriteFile(dir + "/three.dac", testsupport::DacBytes(layout)) && ok;
}

bool PreferenceFiles(const std::string& dir) {
  // Three little-endian floats, 25, 50 and 75, then four bytes that all differ, so a swapped or
  // lost one would show.
  const Bytes volumes = {0, 0, 0xC8, 0x41, 0, 0, 0x48, 0x42, 0, 0, 0x96, 0x42, 0xAA, 0xBB, 0xCC, 0xDD};
  return fixtures::WriteFile(dir + "/TNZ Preference File", volumes);
}

bool Movies(const std::string& dir) {
  testsupport::TestMovie lossless;
  lossless.width = 16;
  lossless.height = 16;
  lossless.frames = 3;
  testsupport::TestMovie sound = lossless;
  sound.codec = testsupport::MovieCodec::Mpeg4;
  // The name still ends in .bik although the container is NUT, so the extension does not tell what
  // is inside.
  sound.container = testsupport::MovieContainer::Nut;
  sound.frames = 2;
  sound.withSound = true;
  return testsupport::WriteMovie(dir + "/lossless.bik", lossless) && testsupport::WriteMovie(dir + "/sound.bik", sound);
}

}  // namespace

// Returns 2 for wrong arguments, 1 if any writer failed and 0 when all seeds were written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
    return 2;
  }
  const std::string root = argv[1];
  // The names double as folder names under the root, so each must match the folder its fuzzer is
  // given.
  const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> writers = {
      {"3ds_fuzz", Stages},     {"bmp_fuzz", Bmps},     {"dancer_pack_fuzz", Packs}, {"gym_fuzz", Gyms},
      {"jpeg_fuzz", Jpegs},     {"md2_fuzz", Md2s},     {"md3_fuzz", Md3s},          {"mpeg_audio_fuzz", Mpeg},
      {"settings_fuzz", Settings}, {"tga_fuzz", Tgas}, {"video_fuzz", Movies},       {"wav_fuzz", Waves},
      {"saved_game_fuzz", SavedGames}, {"saved_dance_fuzz", SavedDances}, {"preferences_fuzz", PreferenceFiles},
  };
  int failed = 0;
  for (const auto& [fuzzer, write] : writers) {
    if (!write(root + "/" + fuzzer)) {
      std::fprintf(stderr, "fuzz_seeds: could not write the seeds of %s\n", fuzzer);
      ++failed;
    }
  }
  return failed ? 1 : 0;
}
