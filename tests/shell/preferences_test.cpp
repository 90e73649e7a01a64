// The preference file read and written in a folder of its own, and the random numbers.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "shell/preferences.h"
#include "shell/random.h"
#include "tests/support/paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copying the bits with memcpy avoids aliasing trouble, and the shifts put the lowest byte first
// whatever the host's byte order: 25.0f is 0x41C80000 and comes out as 00 00 C8 41.
Bytes FloatBytes(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
          static_cast<uint8_t>(bits >> 24)};
}

// Three volumes take 12 bytes and a full tail brings the record to 16. Passing fewer volumes or a
// shorter tail builds a file that stops partway through a field.
Bytes Record(std::initializer_list<float> volumes, Bytes tail = {}) {
  Bytes out;
  for (float v : volumes) {
    Bytes b = FloatBytes(v);
    out.insert(out.end(), b.begin(), b.end());
  }
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before a
// following LoadPreferences opens the file. An earlier file is truncated.
void WriteFile(const Bytes& bytes) {
  std::ofstream(PreferenceFileName, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                           static_cast<std::streamsize>(bytes.size()));
}

// Stream buffer iterators take the bytes raw, without skipping whitespace. A file that cannot be
// opened reads as an empty vector.
Bytes ReadFile() {
  std::ifstream in(PreferenceFileName, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testsupport::FreshTempDir("shell_preferences");
    ASSERT_EQ(::chdir(folder_.c_str()), 0);
    // The record is global and outlives a test, so bytes loaded by the previous one would
    // otherwise turn up in the next save.
    std::memset(&PreferenceRecord, 0, sizeof PreferenceRecord);
    MusicVolume = EffectsVolume = VoiceVolume = 100.0f;
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
  }
  // One test takes away the write permission, so it is given back here. The working folder is
  // process-wide and has to be left too.
  void TearDown() override {
    ::chmod(folder_.c_str(), 0755);
    ASSERT_EQ(::chdir(testsupport::BinaryDir().c_str()), 0);
  }
  std::string folder_;
};

TEST_F(PreferencesTest, RoundTripKeepsTheFourLastBytes) {
  WriteFile(Record({25.0f, 50.0f, 75.0f}, {0xAA, 0xBB, 0xCC, 0xDD}));
  LoadPreferences();
  EXPECT_EQ(MusicVolume, 25.0f);
  EXPECT_EQ(EffectsVolume, 50.0f);
  EXPECT_EQ(VoiceVolume, 75.0f);

  MusicVolume = 8.625f;  // its float holds the byte 0x0A, which a text-mode write would mangle
  SavePreferences();
  EXPECT_EQ(ReadFile(), Record({8.625f, 50.0f, 75.0f}, {0xAA, 0xBB, 0xCC, 0xDD}));
  // Overwriting the volume first shows that the 8.625 comes from the file and not from memory.
  MusicVolume = 0.0f;
  LoadPreferences();
  EXPECT_EQ(MusicVolume, 8.625f);
}

// A volume counts only when all four of its bytes are there, while the tail is kept byte by byte.
// In "six bytes", 25.0f is complete but 0x12 0x34 is half a float, so effects falls back to 100.
// Finite values are clamped, -5 to 0 and 250 to 100, whereas anything not finite gives 100, even
// minus infinity.
TEST_F(PreferencesTest, BadOrShortFilesFallBackPerField) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    bool present;
    Bytes file;
    float music, effects, voice;
    Bytes tail;  // the four last bytes kept for the next save
  } cases[] = {
      {"missing", false, {}, 100, 100, 100, {0, 0, 0, 0}},
      {"empty", true, {}, 100, 100, 100, {0, 0, 0, 0}},
      {"six bytes", true, Record({25.0f}, {0x12, 0x34}), 25, 100, 100, {0, 0, 0, 0}},
      {"twelve bytes", true, Record({25.0f, 50.0f, 75.0f}), 25, 50, 75, {0, 0, 0, 0}},
      {"fourteen bytes", true, Record({25.0f, 50.0f, 75.0f}, {0x01, 0x02}), 25, 50, 75, {1, 2, 0, 0}},
      {"not numbers", true, Record({nan, inf, -inf}, {9, 8, 7, 6}), 100, 100, 100, {9, 8, 7, 6}},
      {"out of range", true, Record({-5.0f, 250.0f, 1e30f}, {1, 1, 1, 1}), 0, 100, 100, {1, 1, 1, 1}},
      {"longer than the record", true, Record({10.0f, 20.0f, 30.0f, 40.0f, 50.0f}), 10, 20, 30, FloatBytes(40.0f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a short file would seem to keep tail bytes that really came from the row
    // before.
    std::memset(&PreferenceRecord, 0, sizeof PreferenceRecord);
    ::unlink(PreferenceFileName);
    if (c.present) WriteFile(c.file);
    LoadPreferences();
    EXPECT_EQ(MusicVolume, c.music);
    EXPECT_EQ(EffectsVolume, c.effects);
    EXPECT_EQ(VoiceVolume, c.voice);
    // Saving writes 16 bytes whatever was loaded. From the 20-byte row, the fourth float becomes
    // the tail and the fifth is dropped.
    SavePreferences();
    EXPECT_EQ(ReadFile(), Record({c.music, c.effects, c.voice}, c.tail));
  }
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsSkippedSilently) {
  ASSERT_EQ(::chmod(folder_.c_str(), 0555), 0);
  // The superuser writes into any folder of its own; /proc is read-only even for it.
  if (::access(folder_.c_str(), W_OK) == 0) {
    ASSERT_EQ(::chdir("/proc"), 0);
  }
  // The second round would load 40 if the first save had left a file behind; getting 100 again
  // shows that it did not.
  for (int run = 0; run < 2; ++run) {
    MusicVolume = 40.0f;
    LoadPreferences();
    EXPECT_EQ(MusicVolume, 100.0f);
    EXPECT_EQ(VoiceVolume, 100.0f);
    MusicVolume = 40.0f;
    SavePreferences();
  }
  EXPECT_NE(::access(PreferenceFileName, F_OK), 0);
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

TEST_F(PreferencesTest, ASaveThatFailsHalfwayKeepsTheOldFile) {
  const Bytes old = Record({25.0f, 50.0f, 75.0f}, {0xAA, 0xBB, 0xCC, 0xDD});
  WriteFile(old);
  // A full disk, as a file-size limit of 0 bytes in a child process.
  const pid_t child = ::fork();
  // The size limit and the ignored signal apply to a whole process, so they are set in the child
  // and vanish with it. Ignoring SIGXFSZ matters because its default action kills the process,
  // whereas now the write just returns an error.
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit none = {0, 0};
    ::setrlimit(RLIMIT_FSIZE, &none);
    LoadPreferences();
    MusicVolume = 10.0f;
    SavePreferences();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child makes no checks of its own; this only establishes that it got through the failed
  // save without crashing.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The file must still hold 25 for the music, neither the child's 10 nor a truncated record.
  EXPECT_EQ(ReadFile(), old);
}

TEST(Random, RangesIncludeBothEnds) {
  SeedRandom(12345);
  const struct {
    int lo, hi;
    std::set<int> all;  // every value the range must produce
  } cases[] = {
      {5, 5, {5}},
      {0, 3, {0, 1, 2, 3}},
      {-2, 1, {-2, -1, 0, 1}},
      {7, 3, {7}},  // an empty range gives its low end instead of dividing by zero
  };
  for (const auto& c : cases) {
    // Comparing whole sets catches both a value outside the range and one that never comes up.
    // With at most four values, 2000 draws leave practically no chance of missing one, and the
    // fixed seed makes the outcome repeatable.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(RandomRange(c.lo, c.hi));
    EXPECT_EQ(seen, c.all) << c.lo << ".." << c.hi;
  }
  // The width of this range does not fit in an int. The result must stay within 32767 of the low
  // end, so a range this wide is not covered in full.
  for (int i = 0; i < 100; ++i) {
    const int r = RandomRange(INT_MIN, INT_MAX);
    EXPECT_LE(r, INT_MIN + 32767);
  }
}

TEST(Random, FifteenBitsAndRepeatableFromASeed) {
  SeedRandom(99);
  std::vector<int> first;
  // Each extreme starts at the opposite end, so neither check can pass unless the value was really
  // drawn.
  int lo = GameRandMax, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const int r = GameRand();
    if (i < 8) first.push_back(r);
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, GameRandMax);
  // The same seed must restart the sequence from its beginning, whatever was drawn in between.
  SeedRandom(99);
  for (int r : first) EXPECT_EQ(GameRand(), r);
}

TEST(Random, SignedValuesReachBothEndsAndZero) {
  SeedRandom(7);
  // These start at the wrong ends so that only real draws can move them. The checks after the loop
  // use exact equality: -1, 0 and 1 must each come up precisely, not just nearly.
  float lo = 1.0f, hi = -1.0f;
  bool zero = false;
  for (int i = 0; i < 400000; ++i) {
    const float r = RandomSigned();
    ASSERT_GE(r, -1.0f);
    ASSERT_LE(r, 1.0f);
    lo = std::min(lo, r);
    hi = std::max(hi, r);
    zero = zero || r == 0.0f;
  }
  EXPECT_EQ(lo, -1.0f);
  EXPECT_EQ(hi, 1.0f);
  EXPECT_TRUE(zero);
}

}  // namespace
