/*
 * Decodes MPEG audio held in memory into 16-bit samples. The bytes reach libmpg123 through a pair
 * of read and seek callbacks over a cursor, so the library never opens a file itself. One loop
 * pulls decoded blocks; the format notice that comes before the samples fixes the rate and channel
 * count for the whole result. The file variant loads the bytes through the file layer and hands
 * them to the same decoder. The result is built in a local record and moved to the caller only on
 * success, so a refusal leaves *out untouched.
 */
#include "platform/mpeg_audio.h"

#include <mpg123.h>
#include <sys/types.h>

#include <cstring>

#include "platform/files.h"

namespace plat {
namespace {

struct MemorySource {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

// Hands out at most what is left, and returns 0 at the end, which the decoder takes as the end of
// the file.
mpg123_ssize_t ReadMemory(void* handle, void* buffer, size_t bytes) {
  auto* src = static_cast<MemorySource*>(handle);
  size_t n = src->size - src->pos;
  if (n > bytes) n = bytes;
  if (n > 0) std::memcpy(buffer, src->data + src->pos, n);
  src->pos += n;
  return mpg123_ssize_t(n);
}

off_t SeekMemory(void* handle, off_t offset, int whence) {
  auto* src = static_cast<MemorySource*>(handle);
  // An unknown whence also lands on the size here, and is turned away on the next line. With 1000
  // bytes, SEEK_END and -128 give 872; a target equal to the size is allowed.
  off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(src->pos) : off_t(src->size);
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
  off_t target = base + offset;
  if (target < 0 || target > off_t(src->size)) return -1;
  src->pos = size_t(target);
  return target;
}

// The constant false lets a caller store the reason and return in one statement.
bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Closes and deletes the decoder on each way out of the function, early refusals included.
struct Handle {
  mpg123_handle* mh = nullptr;
  ~Handle() {
    if (mh) {
      mpg123_close(mh);
      mpg123_delete(mh);
    }
  }
};

}  // namespace

bool DecodeMpegAudio(const uint8_t* data, size_t size, MpegAudio* out, std::string* error) {
  if (!out) return Refuse(error, "no place for the sound");
  if (!data || size == 0) return Refuse(error, "the MPEG audio file is empty");
#if MPG123_API_VERSION < 46
  static const bool initialised = mpg123_init() == MPG123_OK;
  if (!initialised) return Refuse(error, "the MPEG audio decoder cannot start");
#endif
  int err = MPG123_OK;
  Handle h;
  h.mh = mpg123_new(nullptr, &err);
  if (!h.mh) return Refuse(error, "the MPEG audio decoder cannot start");
  mpg123_param(h.mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Signed 16-bit output at the stream's own rate and channel count.
  mpg123_format_none(h.mh);
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (size_t i = 0; i < rateCount; ++i)
    mpg123_format(h.mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

  MemorySource src{data, size, 0};
  // No cleanup callback is given, because the source owns nothing: the bytes stay the caller's.
  if (mpg123_replace_reader_handle(h.mh, ReadMemory, SeekMemory, nullptr) != MPG123_OK ||
      mpg123_open_handle(h.mh, &src) != MPG123_OK)
    return Refuse(error, "the MPEG audio file cannot be opened");

  MpegAudio audio;
  std::vector<unsigned char> buffer(32768);
  bool formatKnown = false;
  for (;;) {
    size_t done = 0;
    int r = mpg123_read(h.mh, buffer.data(), buffer.size(), &done);
    if (r == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      mpg123_getformat(h.mh, &rate, &channels, &encoding);
      // One result holds one rate and channel count, so a change in mid-stream ends the decoding
      // and keeps what came before.
      if (formatKnown && (rate != audio.sampleRate || channels != audio.channels)) break;
      if (encoding != MPG123_ENC_SIGNED_16 || channels < 1 || channels > 2 || rate <= 0)
        return Refuse(error, "the MPEG audio stream has a format the decoder cannot give");
      audio.sampleRate = int(rate);
      audio.channels = channels;
      formatKnown = true;
      mpg123_frameinfo2 info;
      // The library counts in kilobits, so 128 becomes 128000. A rate of 0 is left for the average
      // taken after the loop.
      if (mpg123_info2(h.mh, &info) == MPG123_OK && info.bitrate > 0)
        audio.bitRate = uint32_t(info.bitrate) * 1000u;
      continue;
    }
    // The samples are stored before the status is looked at, since the last read can bring data
    // together with the end mark.
    if (done > 0 && formatKnown) {
      size_t n = done / sizeof(int16_t);
      if (audio.samples.size() + n > MaxMpegSamples)
        return Refuse(error, "the MPEG audio stream is too long");
      size_t at = audio.samples.size();
      audio.samples.resize(at + n);
      std::memcpy(audio.samples.data() + at, buffer.data(), n * sizeof(int16_t));
    }
    if (r == MPG123_OK) continue;
    break;  // MPG123_DONE, or damage after which nothing more decodes
  }
  // Past this point the rate and channel count are above zero, so the divisions below are defined.
  if (!formatKnown || audio.samples.empty())
    return Refuse(error, "no MPEG audio frame could be decoded");
  // Whole frames only.
  audio.samples.resize(audio.samples.size() - audio.samples.size() % size_t(audio.channels));
  if (audio.bitRate == 0) {
    // A free-format stream names no rate: take the file's average.
    double seconds = double(audio.samples.size() / size_t(audio.channels)) / audio.sampleRate;
    // For example, 1,000,000 bytes lasting 50 seconds give 160000 bits per second.
    audio.bitRate = seconds > 0 ? uint32_t(double(size) * 8.0 / seconds) : 0;
  }
  *out = std::move(audio);
  return true;
}

bool DecodeMpegAudioFile(const char* gamePath, MpegAudio* out, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!gamePath || !ReadWholeFile(gamePath, &bytes))
    return Refuse(error, std::string("cannot read ") + (gamePath ? gamePath : "(no path)"));
  return DecodeMpegAudio(bytes.data(), bytes.size(), out, error);
}

}  // namespace plat
