#include "platform/wav.h"

#include <cstring>

namespace plat {
namespace {

// Every read of the file passes through this cursor; a read past the end fails and stays failed.
class ByteCursor {
 public:
  ByteCursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t Remaining() const { return size_ - pos_; }
  size_t Offset() const { return pos_; }
  bool Skip(size_t n) {
    if (n > Remaining()) return Fail();
    pos_ += n;
    return true;
  }
  bool Bytes(void* out, size_t n) {
    if (n > Remaining()) return Fail();
    std::memcpy(out, data_ + pos_, n);
    pos_ += n;
    return true;
  }
  bool U16(uint32_t* v) {
    uint8_t b[2];
    if (!Bytes(b, 2)) return false;
    *v = uint32_t(b[0]) | uint32_t(b[1]) << 8;
    return true;
  }
  bool U32(uint32_t* v) {
    uint8_t b[4];
    if (!Bytes(b, 4)) return false;
    *v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
  }
  const uint8_t* Here() const { return data_ + pos_; }

 private:
  bool Fail() {
    pos_ = size_;
    return false;
  }
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

constexpr uint32_t kFormatPcm = 1;
constexpr uint32_t kFormatExtensible = 0xFFFE;
// The tail shared by every wave sub-format GUID (after its 16-bit format code and two zeros).
constexpr uint8_t kGuidTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                   0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool Refuse(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

struct Format {
  uint32_t tag = 0, channels = 0, rate = 0, blockAlign = 0, bits = 0;
};

bool ReadFormat(ByteCursor chunk, uint32_t chunkSize, Format* f, std::string* error) {
  uint32_t byteRate = 0;
  if (chunkSize < 16) return Refuse(error, "the fmt chunk is shorter than 16 bytes");
  if (!chunk.U16(&f->tag) || !chunk.U16(&f->channels) || !chunk.U32(&f->rate) ||
      !chunk.U32(&byteRate) || !chunk.U16(&f->blockAlign) || !chunk.U16(&f->bits))
    return Refuse(error, "the fmt chunk is cut short");
  if (f->tag == kFormatExtensible) {
    uint32_t extra = 0, validBits = 0, mask = 0, sub = 0;
    uint8_t rest[14];
    if (chunkSize < 40 || !chunk.U16(&extra) || extra < 22 || !chunk.U16(&validBits) ||
        !chunk.U32(&mask) || !chunk.U16(&sub) || !chunk.Bytes(rest, sizeof rest))
      return Refuse(error, "the extensible fmt chunk is cut short");
    if (rest[0] != 0 || rest[1] != 0 || std::memcmp(rest + 2, kGuidTail, sizeof kGuidTail) != 0)
      return Refuse(error, "the extensible fmt chunk names an unknown sub-format");
    f->tag = sub;
  }
  if (f->tag != kFormatPcm) return Refuse(error, "the wave data is not PCM");
  if (f->channels < 1 || f->channels > 2) return Refuse(error, "the wave has not 1 or 2 channels");
  if (f->bits != 8 && f->bits != 16 && f->bits != 24)
    return Refuse(error, "the wave has not 8, 16 or 24 bits per sample");
  if (f->rate < 1000 || f->rate > 192000) return Refuse(error, "the wave's sample rate is out of range");
  if (f->blockAlign != f->channels * (f->bits / 8))
    return Refuse(error, "the wave's block size does not match its channels and bits");
  return true;
}

// True when the 4 bytes at offset from the cursor look like a chunk id: printable ASCII, as
// every RIFF chunk id is.
bool StartsChunk(const ByteCursor& at, size_t offset) {
  if (at.Remaining() < offset + 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    uint8_t c = at.Here()[offset + i];
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

}  // namespace

bool ReadWav(const uint8_t* data, size_t size, WavSound* out, std::string* error) {
  if (!out) return Refuse(error, "no place for the sound");
  ByteCursor file(data, data ? size : 0);
  uint8_t id[4];
  uint32_t riffSize = 0;
  if (!file.Bytes(id, 4) || std::memcmp(id, "RIFF", 4) != 0)
    return Refuse(error, "the file does not start with RIFF");
  if (!file.U32(&riffSize) || !file.Bytes(id, 4) || std::memcmp(id, "WAVE", 4) != 0)
    return Refuse(error, "the RIFF file is not a WAVE");
  if (riffSize < 4) return Refuse(error, "the RIFF size is below 4");
  // Streaming writers leave the RIFF size at 0xFFFFFFFF or near 2 GB and others count wrong:
  // the file's own end is what counts.
  size_t bodySize = riffSize - 4;
  if (bodySize > file.Remaining()) bodySize = file.Remaining();
  ByteCursor body(file.Here(), bodySize);

  Format format;
  bool haveFormat = false;
  const uint8_t* pcm = nullptr;
  size_t pcmSize = 0;
  // Once both the format and the samples are found, whatever follows them (metadata, junk, a
  // torn last chunk) no longer matters.
  while (body.Remaining() > 0 && !(haveFormat && pcm && !StartsChunk(body, 0))) {
    uint32_t chunkSize = 0;
    if (!body.Bytes(id, 4) || !body.U32(&chunkSize)) return Refuse(error, "a chunk header is cut short");
    const bool isData = std::memcmp(id, "data", 4) == 0;
    if (chunkSize > body.Remaining()) {
      // A data chunk whose size runs past the end (a stream never closed, a cut download, a
      // RIFF size counted short) holds the samples up to the end of the file.
      if (isData) {
        if (pcm) return Refuse(error, "the file has two data chunks");
        const size_t fileLeft = size_t(data + size - body.Here());
        pcm = body.Here();
        pcmSize = chunkSize < fileLeft ? chunkSize : fileLeft;
        break;
      }
      if (haveFormat && pcm) break;
      return Refuse(error, "a chunk runs past the end of the file");
    }
    ByteCursor chunk(body.Here(), chunkSize);
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (haveFormat) return Refuse(error, "the file has two fmt chunks");
      if (!ReadFormat(chunk, chunkSize, &format, error)) return false;
      haveFormat = true;
    } else if (isData) {
      if (pcm) return Refuse(error, "the file has two data chunks");
      pcm = body.Here();
      pcmSize = chunkSize;
    }
    body.Skip(chunkSize);
    // Chunks are padded to even sizes, but some writers leave the pad byte out: it is taken
    // only when the next chunk does not start right here.
    if ((chunkSize & 1) && body.Remaining() > 0 && !(StartsChunk(body, 0) && !StartsChunk(body, 1))) body.Skip(1);
  }
  if (!haveFormat) return Refuse(error, "the file has no fmt chunk");
  if (!pcm) return Refuse(error, "the file has no data chunk");

  const size_t frames = pcmSize / format.blockAlign;  // a torn last frame is dropped
  const uint32_t bytesPerSample = format.bits / 8;
  WavSound sound;
  sound.sampleRate = int(format.rate);
  sound.channels = int(format.channels);
  sound.samples.resize(size_t(frames) * format.channels);
  const uint8_t* p = pcm;
  for (int16_t& s : sound.samples) {
    if (bytesPerSample == 1) s = int16_t((int(p[0]) - 128) * 256);
    else if (bytesPerSample == 2) s = int16_t(uint16_t(p[0] | p[1] << 8));
    else s = int16_t(uint16_t(p[1] | p[2] << 8));  // the top 16 of 24 bits
    p += bytesPerSample;
  }
  *out = std::move(sound);
  return true;
}

}  // namespace plat
