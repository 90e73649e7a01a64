/*
 * Encodes a sine tone in memory with libavcodec: it opens an encoder, feeds it whole frames of
 * samples, collects packets after each frame and flushes it at the end. The packets are joined
 * back to back in one byte vector with no container around them. If the encoder cannot be opened
 * or a frame cannot be sent, that vector is emptied.
 */
#include "tests/support/mpeg_audio_files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <cmath>

namespace testsupport {

MpegFixture MakeMpegTone(double seconds, int sampleRate) {
  MpegFixture fixture;
  const AVCodec* codec = avcodec_find_encoder_by_name("libmp3lame");
  if (!codec) codec = avcodec_find_encoder_by_name("mp2");
  if (!codec) return fixture;
  AVCodecContext* ctx = avcodec_alloc_context3(codec);
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  fixture.sampleRate = sampleRate;
  fixture.bitRate = 64000;
  fixture.encoder = codec->name;
  ctx->sample_rate = sampleRate;
  ctx->bit_rate = fixture.bitRate;
  av_channel_layout_default(&ctx->ch_layout, 1);
  ctx->sample_fmt = codec->sample_fmts[0];
  // For one channel both 16-bit formats are a single run of int16_t in data[0], so the fill loop
  // below serves either.
  for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f)
    if (*f == AV_SAMPLE_FMT_S16 || *f == AV_SAMPLE_FMT_S16P) ctx->sample_fmt = *f;
  bool ok = avcodec_open2(ctx, codec, nullptr) >= 0 &&
            (ctx->sample_fmt == AV_SAMPLE_FMT_S16 || ctx->sample_fmt == AV_SAMPLE_FMT_S16P);
  const long total = long(seconds * sampleRate);
  // An encoder may hold samples back, so one frame can yield no packet or several. Any negative
  // result ends the loop.
  auto drain = [&]() {
    while (avcodec_receive_packet(ctx, packet) >= 0) {
      fixture.bytes.insert(fixture.bytes.end(), packet->data, packet->data + packet->size);
      av_packet_unref(packet);
    }
  };
  // Only whole frames are sent, so the length rounds up: 44100 samples at 1152 a frame take 39
  // frames, 44928 samples.
  for (long at = 0; ok && at < total; at += ctx->frame_size) {
    frame->nb_samples = ctx->frame_size;
    frame->format = ctx->sample_fmt;
    frame->sample_rate = sampleRate;
    av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
    ok = av_frame_get_buffer(frame, 0) >= 0;
    auto* s = reinterpret_cast<int16_t*>(frame->data[0]);
    for (int i = 0; ok && i < ctx->frame_size; ++i)
      s[i] = int16_t(12000 * std::sin(2 * 3.14159265358979 * 440.0 * double(at + i) / sampleRate));
    ok = ok && avcodec_send_frame(ctx, frame) >= 0;
    drain();
    av_frame_unref(frame);
  }
  if (ok) {
    // A null frame tells the encoder that the input has ended, which releases the packets it still
    // holds.
    avcodec_send_frame(ctx, nullptr);
    drain();
  } else {
    fixture.bytes.clear();
  }
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&ctx);
  return fixture;
}

}  // namespace testsupport
