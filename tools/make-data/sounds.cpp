/*
 * Computes sound samples from formulas and stores them as WAV bytes or, through FFmpeg, as MPEG
 * audio. WriteToneWav takes its samples from MakeTone and puts a hand-built header before them;
 * WriteClickSong computes its own and hands them to EncodeMpegFile. Both paths work in floating
 * point around -1 to 1, clamp, then scale to 16 bits. The noise state is local to a MakeTone call,
 * so equal arguments give equal samples.
 */
#include "tools/make-data/sounds.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "tools/make-data/make_data.h"

namespace makedata {
namespace {

constexpr int kToneRate = 22050;
constexpr int kSongRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Copies exactly four bytes and no terminator, so shorter tags must be padded, as "fmt " is with
// its space.
void PutTag(std::vector<uint8_t>* out, const char* tag) { out->insert(out->end(), tag, tag + 4); }

// A small fixed generator, so the data tree is the same on every run.
uint32_t NextNoise(uint32_t* state) {
  *state = *state * 1664525u + 1013904223u;
  // With an odd multiplier and increment the lowest bit merely flips at each step, so the weak low
  // eight bits are dropped.
  return *state >> 8;
}

// Linear fade in and out. Where the two overlap in a short clip, the release value replaces the
// attack value. With length 0.1 and release 0.03, t = 0.085 gives 0.5.
double Envelope(double t, double length, double attack, double release) {
  double e = 1.0;
  if (t < attack) e = t / attack;
  if (t > length - release) e = std::fmax(0.0, (length - t) / release);
  return e;
}

}  // namespace

// Backslashes are converted before the check for a repeated slash, so mixed pairs collapse too:
// data//movies\x.bik becomes data/movies/x.bik under root.
std::string GameFilePath(const std::string& root, const std::string& gamePath) {
  std::string p;
  for (char c : gamePath) {
    char d = c == '\\' ? '/' : c;
    if (d == '/' && !p.empty() && p.back() == '/') continue;
    p += d;
  }
  return JoinPath(root, p);
}

std::vector<int16_t> MakeTone(double seconds, int kind) {
  // Written as a negation so that NaN is replaced along with zero and negative lengths.
  if (!(seconds > 0)) seconds = 0.1;
  const size_t n = size_t(seconds * kToneRate);
  std::vector<int16_t> out(n);
  uint32_t noise = 12345u + uint32_t(kind) * 7919u;
  // Kinds whose pitch changes add up phase sample by sample; computing sin(2 * pi * f * t) with a
  // new f would make the wave jump.
  double phase = 0, lfo = 0, smooth = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kToneRate;
    const double u = seconds > 0 ? t / seconds : 0;  // 0 to 1 over the clip
    double v = 0;
    switch (kind) {
      case ToneClick:
        v = std::sin(2 * kPi * 1800 * t) * std::exp(-t * 60);
        break;
      case ToneRoll:
        // The changing frequency is multiplied by t, so the pitch heard is the derivative, 700 +
        // 1000u: it climbs from 700 to about 1700 Hz.
        v = 0.5 * std::sin(2 * kPi * (700 + 500 * u) * t) * Envelope(t, seconds, 0.005, 0.03);
        break;
      case TonePraise: {
        static const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
        // u = 0.6 gives int(2.4) = 2, the third note. The min keeps the index inside the table
        // should u reach 1.
        double f = notes[std::min(3, int(u * 4))];
        phase += 2 * kPi * f / kToneRate;
        v = 0.6 * (std::sin(phase) + 0.3 * std::sin(2 * phase)) * Envelope(t, seconds, 0.01, 0.05);
        break;
      }
      case ToneCriticism: {
        double f = 220 - 110 * u;
        phase += 2 * kPi * f / kToneRate;
        // The fraction of the current cycle, 0 to 1, is stretched to -1 to 1: a phase of 3 pi is
        // 1.5 cycles, fraction 0.5, output 0.
        double saw = std::fmod(phase / (2 * kPi), 1.0) * 2 - 1;
        v = 0.45 * saw * Envelope(t, seconds, 0.01, 0.05);
        break;
      }
      case ToneVoice: {
        lfo += 2 * kPi * 5.5 / kToneRate;
        // A quick 5.5 Hz wobble rides on a slow 0.7 Hz drift, keeping the pitch between 80 and 280
        // Hz.
        double f = 180 + 40 * std::sin(lfo) + 60 * std::sin(2 * kPi * 0.7 * t);
        phase += 2 * kPi * f / kToneRate;
        v = 0.5 * (std::sin(phase) + 0.5 * std::sin(3 * phase) + 0.25 * std::sin(5 * phase)) *
            Envelope(t, seconds, 0.03, 0.08) * (0.6 + 0.4 * std::sin(2 * kPi * 3 * t));
        break;
      }
      case ToneCrowd: {
        double white = double(NextNoise(&noise) % 65536) / 32768.0 - 1.0;
        // A one-pole low-pass: the value moves 15 percent of the way to each new noise sample.
        // That dulls and weakens the noise, hence the gain of 1.6 below.
        smooth += (white - smooth) * 0.15;
        v = 1.6 * smooth * (0.6 + 0.4 * std::sin(2 * kPi * 0.5 * t)) * Envelope(t, seconds, 0.2, 0.2);
        break;
      }
      case ToneChime:
        v = 0.6 * (std::sin(2 * kPi * 1320 * t) + 0.4 * std::sin(2 * kPi * 2640 * t)) * std::exp(-t * 4);
        break;
      case ToneBuzz: {
        double sq = std::sin(2 * kPi * 110 * t) >= 0 ? 1.0 : -1.0;
        v = 0.35 * sq * Envelope(t, seconds, 0.005, 0.05);
        break;
      }
      // Kind 8 starts at 330 Hz and kind 20 an octave higher at 660; the glide adds 5 percent by
      // the end.
      default: {
        // Further kinds: a plain tone a semitone apart per kind, with a short glide.
        double f = 330.0 * std::pow(2.0, (kind - ToneNamedKinds) / 12.0);
        phase += 2 * kPi * f * (1.0 + 0.05 * u) / kToneRate;
        v = 0.5 * std::sin(phase) * Envelope(t, seconds, 0.01, 0.05);
        break;
      }
    }
    // The clamp must come before the cast, since the crowd's gain can exceed 1. Full scale becomes
    // 30000, which fits in int16_t.
    v = std::fmax(-1.0, std::fmin(1.0, v));
    out[i] = int16_t(std::lround(v * 30000));
  }
  return out;
}

bool WriteToneWav(const std::string& path, double seconds, int kind) {
  std::vector<int16_t> samples = MakeTone(seconds, kind);
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> file;
  PutTag(&file, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk, 8 for the
  // data chunk's header, then the data. One second gives 36 + 44100 = 44136.
  PutU32(file, 36 + dataBytes);
  PutTag(&file, "WAVE");
  PutTag(&file, "fmt ");
  PutU32(file, 16);
  PutU16(file, 1);  // PCM
  PutU16(file, 1);  // mono
  PutU32(file, kToneRate);
  // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree with
  // the rate and the mono 16-bit layout.
  PutU32(file, kToneRate * 2);
  PutU16(file, 2);
  PutU16(file, 16);
  PutTag(&file, "data");
  PutU32(file, dataBytes);
  for (int16_t s : samples) PutU16(file, uint16_t(s));
  std::string osPath = GameFilePath("", path);
  return WriteBytes(osPath, file.data(), file.size());
}

namespace {

// Encodes mono 16-bit samples as MPEG audio into a file. The MP3 writer records the encoder's
// delay and padding in the stream's first (silent) frame, so the decoder gives back exactly
// the samples given and a song's beats fall on its clock from the first sample.
bool EncodeMpegFile(const std::vector<int16_t>& pcm, int rate, const std::string& gamePath,
                    std::string* encoderName) {
  // A kept file counts as success but leaves encoderName untouched, which WriteClickSong allows
  // for.
  if (KeepsExistingFile(gamePath)) return true;
  av_log_set_level(AV_LOG_ERROR);  // the encoder's flush notes are not the user's business
  const AVCodec* codec = avcodec_find_encoder_by_name("libmp3lame");
  if (!codec) codec = avcodec_find_encoder_by_name("mp3");
  if (!codec) codec = avcodec_find_encoder_by_name("mp2");
  if (!codec) {
    std::fprintf(stderr, "make-data: FFmpeg has no MPEG audio encoder\n");
    return false;
  }
  const bool layer3 = std::strcmp(codec->name, "mp2") != 0;
  std::string osPath;
  if (!PrepareToWrite(gamePath, &osPath)) return false;
  AVFormatContext* oc = nullptr;
  avformat_alloc_output_context2(&oc, nullptr, layer3 ? "mp3" : "mp2", osPath.c_str());
  AVCodecContext* ctx = avcodec_alloc_context3(codec);
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  AVStream* stream = oc ? avformat_new_stream(oc, nullptr) : nullptr;
  // From here on failures only clear ok, with no early return, so the release calls at the end are
  // reached.
  bool ok = oc && ctx && frame && packet && stream;
  if (ok) {
    ctx->sample_rate = rate;
    ctx->bit_rate = layer3 ? 32000 : 64000;
    ctx->time_base = AVRational{1, rate};
    av_channel_layout_default(&ctx->ch_layout, 1);
    // Start from the encoder's first listed format, then prefer a 16-bit one, which takes the
    // samples without conversion.
    ctx->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
      if (*f == AV_SAMPLE_FMT_S16 || *f == AV_SAMPLE_FMT_S16P) ctx->sample_fmt = *f;
    ok = avcodec_open2(ctx, codec, nullptr) >= 0;
    if (!ok) std::fprintf(stderr, "make-data: the %s encoder does not open\n", codec->name);
  }
  if (ok) {
    ok = avcodec_parameters_from_context(stream->codecpar, ctx) >= 0;
    stream->time_base = ctx->time_base;
  }
  bool opened = ok && avio_open(&oc->pb, osPath.c_str(), AVIO_FLAG_WRITE) >= 0;
  if (ok && !opened) std::fprintf(stderr, "make-data: cannot write %s\n", osPath.c_str());
  ok = opened;
  if (ok) {
    AVDictionary* options = nullptr;
    // Leaves out the ID3v2 tag at the front. The option belongs to the MP3 muxer, so the MP2 one
    // gets none.
    av_dict_set(&options, "id3v2_version", "0", 0);
    ok = avformat_write_header(oc, layer3 ? &options : nullptr) >= 0;
    av_dict_free(&options);
  }
  const AVSampleFormat fmt = ctx ? ctx->sample_fmt : AV_SAMPLE_FMT_NONE;
  // An encoder that reports no fixed frame size gets 1152 samples at a time.
  const int frameSize = ok && ctx->frame_size > 0 ? ctx->frame_size : 1152;
  // Writes out the packets that are ready. EAGAIN means the encoder wants more input; end of
  // stream is a normal finish only while flushing.
  auto drain = [&](bool flushing) {
    for (;;) {
      int r = avcodec_receive_packet(ctx, packet);
      if (r == AVERROR(EAGAIN) || (flushing && r == AVERROR_EOF)) return true;
      if (r < 0) return false;
      // Encoder times count samples, but writing the header may have changed the stream's time
      // base.
      av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(oc, packet) < 0) return false;
    }
  };
  for (size_t at = 0; ok && at < pcm.size(); at += size_t(frameSize)) {
    // The last frame is only as long as what is left, so the song keeps its exact length.
    const int count = int(std::min<size_t>(size_t(frameSize), pcm.size() - at));
    frame->nb_samples = count;
    frame->format = fmt;
    frame->sample_rate = rate;
    frame->pts = int64_t(at);
    av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
    ok = av_frame_get_buffer(frame, 0) >= 0 && av_frame_make_writable(frame) >= 0;
    for (int i = 0; ok && i < count; ++i) {
      int16_t s = pcm[at + size_t(i)];
      // Packed and planar variants share a case because mono has one plane either way. As float,
      // 16384 becomes 0.5.
      switch (fmt) {
        case AV_SAMPLE_FMT_S16:
        case AV_SAMPLE_FMT_S16P: reinterpret_cast<int16_t*>(frame->data[0])[i] = s; break;
        case AV_SAMPLE_FMT_S32:
        case AV_SAMPLE_FMT_S32P: reinterpret_cast<int32_t*>(frame->data[0])[i] = int32_t(s) << 16; break;
        case AV_SAMPLE_FMT_FLT:
        case AV_SAMPLE_FMT_FLTP: reinterpret_cast<float*>(frame->data[0])[i] = s / 32768.0f; break;
        default: ok = false;
      }
    }
    ok = ok && avcodec_send_frame(ctx, frame) >= 0 && drain(false);
    // Unref also clears the format, layout and timestamp, which is why every pass sets them again.
    av_frame_unref(frame);
  }
  // A null frame tells the encoder that input has ended, so it gives up the audio it still holds.
  ok = ok && avcodec_send_frame(ctx, nullptr) >= 0 && drain(true);
  if (opened) ok = av_write_trailer(oc) >= 0 && ok;
  if (ok && encoderName) *encoderName = codec->name;
  // The output file is closed first, because freeing the format context does not close it.
  if (oc && oc->pb) avio_closep(&oc->pb);
  avformat_free_context(oc);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&ctx);
  return ok;
}

}  // namespace

bool WriteClickSong(const std::string& path, double seconds, double secondsPerBeat, int hum,
                    std::string* encoder) {
  if (!(secondsPerBeat > 0.05)) secondsPerBeat = 0.5;
  // Rounds to whole beats, four at least: 10 seconds at 0.48 per beat is 20.83, so 21 beats, 10.08
  // seconds and 222264 samples.
  const int beats = std::max(4, int(std::lround(seconds / secondsPerBeat)));
  const size_t n = size_t(std::lround(beats * secondsPerBeat * kSongRate));
  std::vector<int16_t> pcm(n);
  // Semitones above 55 Hz, wrapping each octave: hum 7 gives about 82.4 Hz and hum 12 is 55 again.
  const double humFreq = 55.0 * std::pow(2.0, (hum % 12) / 12.0);
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kSongRate;
    const double beatPos = t / secondsPerBeat;
    const int beat = int(beatPos);
    // Time restarts at each beat, so every click begins at a sine's zero and has faded to about 1
    // percent after 0.05 seconds.
    const double sinceBeat = (beatPos - beat) * secondsPerBeat;
    const double clickFreq = beat % 4 == 0 ? 2000.0 : 1200.0;
    double v = 0.7 * std::sin(2 * kPi * clickFreq * sinceBeat) * std::exp(-sinceBeat * 90);
    v += 0.12 * std::sin(2 * kPi * humFreq * t) + 0.06 * std::sin(2 * kPi * humFreq * 1.5 * t);
    pcm[i] = int16_t(std::lround(std::fmax(-1.0, std::fmin(1.0, v)) * 30000));
  }
  std::string used;
  if (!EncodeMpegFile(pcm, kSongRate, GameFilePath("", path), &used)) {
    std::fprintf(stderr, "make-data: cannot encode %s\n", path.c_str());
    return false;
  }
  // The name stays empty when an existing file was kept; the caller's string is then left as it
  // was.
  if (encoder && !used.empty()) *encoder = used;
  return true;
}

}  // namespace makedata
