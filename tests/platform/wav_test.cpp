// The wave reader: hand-made byte fixtures, good and malformed.
#include "platform/wav.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as RIFF files store numbers: 22050 is 0x5622 and becomes 0x22, 0x56. Bits above
// the low 16 are dropped.
void U16(Bytes* b, uint32_t v) {
  b->push_back(uint8_t(v));
  b->push_back(uint8_t(v >> 8));
}
void U32(Bytes* b, uint32_t v) {
  U16(b, v & 0xFFFF);
  U16(b, v >> 16);
}
// Copies exactly four characters without the closing zero, so shorter names need their blank, as
// in "fmt ".
void Tag(Bytes* b, const char* t) { b->insert(b->end(), t, t + 4); }

// The size field counts the body alone, not the pad byte: a 3-byte body states 3 but takes 4 + 4 +
// 3 + 1 = 12 bytes. Passing false for pad leaves that byte out, as some writers do.
Bytes Chunk(const char* id, const Bytes& body, bool pad = true) {
  Bytes b;
  Tag(&b, id);
  U32(&b, uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (pad && (body.size() & 1)) b.push_back(0);
  return b;
}

// Builds the 16-byte body of a fmt chunk. A negative blockAlign means the honest value, 2 * 16 / 8
// = 4 for 16-bit stereo; any other value, 0 included, is stored as given so that tests can make it
// wrong.
Bytes Fmt(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits, int blockAlign = -1) {
  Bytes b;
  U16(&b, tag);
  U16(&b, channels);
  U32(&b, rate);
  uint32_t align = blockAlign >= 0 ? uint32_t(blockAlign) : channels * bits / 8;
  U32(&b, rate * align);
  U16(&b, align);
  U16(&b, bits);
  return b;
}

Bytes Riff(const Bytes& chunks) {
  Bytes b;
  Tag(&b, "RIFF");
  // The stated size covers the chunks and the four bytes of WAVE, but not the eight bytes before
  // them.
  U32(&b, uint32_t(chunks.size() + 4));
  Tag(&b, "WAVE");
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}

// Takes a by value, so the first argument is left as it was and shared fixtures can be reused.
Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A chunk whose header claims size bytes, whatever follows it.
Bytes SizedChunk(const char* id, uint32_t size, const Bytes& bytes) {
  Bytes b;
  Tag(&b, id);
  U32(&b, size);
  return Cat(b, bytes);
}

Bytes PcmData16(std::initializer_list<int> samples) {
  Bytes b;
  // Going through int16_t keeps the two's complement bits: -100 becomes 0xFF9C, stored as 0x9C,
  // 0xFF.
  for (int s : samples) U16(&b, uint16_t(int16_t(s)));
  return b;
}

TEST(WavReader, ReadsPcmOfEachDepthAndSkipsOtherChunks) {
  // 16-bit stereo, with a LIST chunk of odd size (padded) before the data.
  Bytes stereo = Riff(Cat(Cat(Chunk("fmt ", Fmt(1, 2, 22050, 16)), Chunk("LIST", Bytes{1, 2, 3})),
                          Chunk("data", PcmData16({100, -100, 32767, -32768}))));
  // The same result object serves all four reads, so a successful read has to replace the samples
  // of the one before.
  plat::WavSound s;
  std::string error;
  ASSERT_TRUE(plat::ReadWav(stereo.data(), stereo.size(), &s, &error)) << error;
  EXPECT_EQ(s.sampleRate, 22050);
  EXPECT_EQ(s.channels, 2);
  EXPECT_EQ(s.samples, (std::vector<int16_t>{100, -100, 32767, -32768}));

  // 8-bit unsigned mono: 128 is silence.
  Bytes eight = Riff(Cat(Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", Bytes{128, 255, 0})));
  ASSERT_TRUE(plat::ReadWav(eight.data(), eight.size(), &s, &error)) << error;
  // The expected value is (byte - 128) * 256, so 255 gives 32512 and 0 gives -32768.
  EXPECT_EQ(s.samples, (std::vector<int16_t>{0, 127 * 256, -128 * 256}));

  // 24-bit mono keeps the top 16 bits; a torn last frame (two bytes) is dropped.
  Bytes deep = Riff(Cat(Chunk("fmt ", Fmt(1, 1, 48000, 24)),
                        Chunk("data", Bytes{0x11, 0x34, 0x12, 0xFF, 0xFF, 0x80, 0x01, 0x02})));
  ASSERT_TRUE(plat::ReadWav(deep.data(), deep.size(), &s, &error)) << error;
  // Samples are stored low byte first: 0x11, 0x34, 0x12 is 0x123411, and dropping its lowest byte
  // leaves 0x1234. The second has its top bit set and so comes out negative.
  EXPECT_EQ(s.samples, (std::vector<int16_t>{0x1234, int16_t(0x80FF)}));

  // The extensible header with the PCM sub-format.
  Bytes ext = Fmt(0xFFFE, 1, 44100, 16);
  // 22 counts the bytes that follow it: 2 + 4 + 2 + 14. The 1 written just before the tail is the
  // PCM tag, which the 0xFFFE in the first field leaves open.
  U16(&ext, 22);
  U16(&ext, 16);
  U32(&ext, 4);
  U16(&ext, 1);
  const uint8_t tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
  ext.insert(ext.end(), tail, tail + 14);
  Bytes extensible = Riff(Cat(Chunk("fmt ", ext), Chunk("data", PcmData16({7}))));
  ASSERT_TRUE(plat::ReadWav(extensible.data(), extensible.size(), &s, &error)) << error;
  EXPECT_EQ(s.samples, (std::vector<int16_t>{7}));
}

// Real files often lie about their sizes: streamed ones keep 0xFFFFFFFF or 2147479588, cut
// ones claim more than is left, and some writers leave out the pad byte after an odd chunk.
// They all hold samples that are read up to the end of the file.
TEST(WavReader, ReadsTheSamplesAFileHoldsWhateverItsSizesSay) {
  const Bytes fmt16 = Chunk("fmt ", Fmt(1, 1, 22050, 16));
  const Bytes fmt8 = Chunk("fmt ", Fmt(1, 1, 8000, 8));
  // Overwrites bytes 4 to 7, the RIFF size, in a copy of the file.
  auto riffSize = [](Bytes b, uint32_t size) {
    for (int i = 0; i < 4; ++i) b[4 + i] = uint8_t(size >> (8 * i));
    return b;
  };
  // 50 bytes long: 12 of RIFF header, 24 of fmt chunk, 8 of data header and 6 of samples. Its
  // honest RIFF size is 42.
  const Bytes canonical = Riff(Cat(fmt16, Chunk("data", PcmData16({1, -2, 3}))));
  // Size + 2 states 52, which ends at byte 60, ten past the end. Size - 8 - 4 states 38, which
  // ends at byte 46, after the first sample, yet all three are expected. In the torn case the
  // bytes 6, 0 make one sample and the lone 7 is dropped.
  struct Case {
    const char* what;
    Bytes bytes;
    std::vector<int16_t> samples;
  } cases[] = {
      {"RIFF size 0xFFFFFFFF", riffSize(canonical, 0xFFFFFFFFu), {1, -2, 3}},
      {"RIFF size 2147479588", riffSize(canonical, 2147479588u), {1, -2, 3}},
      {"RIFF size ten bytes past the end", riffSize(canonical, uint32_t(canonical.size() + 2)), {1, -2, 3}},
      {"data size 0xFFFFFFFF", riffSize(Riff(Cat(fmt16, SizedChunk("data", 0xFFFFFFFFu, PcmData16({4, 5})))), 0xFFFFFFFFu),
       {4, 5}},
      {"data size 2147479588", riffSize(Riff(Cat(fmt16, SizedChunk("data", 2147479588u, PcmData16({4, 5})))), 2147479588u),
       {4, 5}},
      {"data cut in a sample: the torn sample dropped", Riff(Cat(fmt16, SizedChunk("data", 64, Bytes{6, 0, 7}))), {6}},
      {"RIFF size counted short of the samples", riffSize(canonical, uint32_t(canonical.size() - 8 - 4)), {1, -2, 3}},
      {"odd LIST chunk without its pad byte before the data",
       Riff(Cat(Cat(fmt16, Chunk("LIST", Bytes{1, 2, 3}, false)), Chunk("data", PcmData16({8})))), {8}},
      {"odd 8-bit data without its pad byte before a LIST chunk",
       Riff(Cat(Cat(fmt8, Chunk("data", Bytes{128, 129, 127}, false)), Chunk("LIST", Bytes{1, 2}))), {0, 256, -256}},
      {"odd 8-bit data with its pad byte before a LIST chunk",
       Riff(Cat(Cat(fmt8, Chunk("data", Bytes{128, 129, 127})), Chunk("LIST", Bytes{1, 2}))), {0, 256, -256}},
      {"a cut chunk header after the samples", riffSize(Cat(canonical, Bytes{'L', 'I'}), uint32_t(canonical.size() - 6)),
       {1, -2, 3}},
      {"junk after the samples", riffSize(Cat(canonical, Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1}), 0xFFFFFFFFu),
       {1, -2, 3}},
      {"a chunk after the samples running past the end",
       riffSize(Riff(Cat(Cat(fmt16, Chunk("data", PcmData16({9}))), SizedChunk("LIST", 500, Bytes{1}))), 0xFFFFFFFFu), {9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> exact(c.bytes);
    plat::WavSound s;
    std::string error;
    ASSERT_TRUE(plat::ReadWav(exact.data(), exact.size(), &s, &error)) << error;
    EXPECT_EQ(s.channels, 1);
    EXPECT_EQ(s.samples, c.samples);
  }
}

struct Malformed {
  const char* what;
  Bytes bytes;
  const char* error;  // a word of the expected sentence
};

// The counterpart of the tolerant test above: a size that overruns the file is forgiven from the
// data chunk onwards, but refused in a chunk before it, since the samples could not be found
// behind it.
TEST(WavReader, RefusesMalformedFilesWithoutReadingPastThem) {
  const Bytes fmt16 = Chunk("fmt ", Fmt(1, 1, 22050, 16));
  const Bytes data = Chunk("data", PcmData16({1, 2}));
  Bytes hugeList = Chunk("LIST", Bytes{1, 2});
  for (int i = 0; i < 4; ++i) hugeList[4 + i] = 0xFF;  // a chunk before the samples claims 4 GB
  Bytes longFmt = Riff(fmt16);
  // Byte 16 is the low byte of the fmt size, after 12 bytes of RIFF header and the 4-byte tag. It
  // now claims 64 where 16 are left.
  longFmt[16] = 0x40;  // the fmt chunk claims more than there is
  Bytes cutHeader = Riff(fmt16);
  cutHeader.insert(cutHeader.end(), {'d', 'a', 't'});
  // Counts the three stray bytes in the RIFF size, 28 to 31, so the torn header lies inside the
  // stated file.
  cutHeader[4] += 3;
  Bytes shortFmt = Fmt(1, 1, 22050, 16);
  // Cuts the bits field off; Chunk then states the true size of 14, so the length is the only
  // fault.
  shortFmt.resize(14);

  // The third field is a fragment of the message, so a file must be refused for the right reason.
  // Some cases pass a block size of 2 to keep to one fault: without it, 0 channels would also give
  // a block size of 0, and 12 bits would give 12 / 8 = 1.
  const std::vector<Malformed> cases = {
      {"empty", Bytes{}, "RIFF"},
      {"only RIFF", Bytes{'R', 'I', 'F', 'F'}, "WAVE"},
      {"not RIFF", Cat(Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0}, Bytes{'W', 'A', 'V', 'E'}), "RIFF"},
      {"not WAVE", Cat(Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0}, Bytes{'A', 'V', 'I', ' '}), "WAVE"},
      {"RIFF size below 4", Cat(Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0}, Bytes{'W', 'A', 'V', 'E'}), "RIFF size"},
      {"a chunk before the samples past the end", Riff(Cat(Cat(fmt16, hugeList), data)), "past the end"},
      {"fmt chunk past the end", longFmt, "past the end"},
      {"data past the end before any fmt", Riff(SizedChunk("data", 0xFFFFFFFFu, PcmData16({1, 2}))), "no fmt"},
      {"chunk header cut short", cutHeader, "cut short"},
      {"no fmt", Riff(data), "no fmt"},
      {"no data", Riff(fmt16), "no data"},
      {"fmt shorter than 16", Riff(Cat(Chunk("fmt ", shortFmt), data)), "shorter than 16"},
      {"two fmt chunks", Riff(Cat(Cat(fmt16, fmt16), data)), "two fmt"},
      {"two data chunks", Riff(Cat(Cat(fmt16, data), data)), "two data"},
      {"not PCM", Riff(Cat(Chunk("fmt ", Fmt(3, 1, 22050, 32)), data)), "not PCM"},
      {"no channels", Riff(Cat(Chunk("fmt ", Fmt(1, 0, 22050, 16, 2)), data)), "channels"},
      {"six channels", Riff(Cat(Chunk("fmt ", Fmt(1, 6, 22050, 16)), data)), "channels"},
      {"12 bits", Riff(Cat(Chunk("fmt ", Fmt(1, 1, 22050, 12, 2)), data)), "bits"},
      {"rate 0", Riff(Cat(Chunk("fmt ", Fmt(1, 1, 0, 16)), data)), "rate"},
      {"block size 0", Riff(Cat(Chunk("fmt ", Fmt(1, 1, 22050, 16, 0)), data)), "block size"},
      {"block size too big", Riff(Cat(Chunk("fmt ", Fmt(1, 1, 22050, 16, 64)), data)), "block size"},
      {"extensible cut short", Riff(Cat(Chunk("fmt ", Fmt(0xFFFE, 1, 22050, 16)), data)), "extensible"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.what);
    // Each fixture is copied to a buffer of its exact size, so a read past it is caught by the
    // address sanitizer builds.
    std::vector<uint8_t> exact(c.bytes);
    plat::WavSound s;
    // No fixture has a rate of 99, so a reader that fills in the result before it finds the fault
    // is noticed.
    s.sampleRate = 99;
    std::string error;
    // The empty fixture is passed as a null pointer with size 0, which must be refused like the
    // others.
    EXPECT_FALSE(plat::ReadWav(exact.empty() ? nullptr : exact.data(), exact.size(), &s, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(s.sampleRate, 99);  // untouched
  }
}

}  // namespace
