/*
 * Encodes short test movies with FFmpeg, computing each picture's pixels and each stretch of sound
 * on the fly. WriteMovie makes the folder and hands the work to a Writer, which sets up the
 * streams, writes the container header, then alternates one picture with the sound that belongs to
 * it, and finally drains the encoders and writes the trailer. The Writer owns the FFmpeg objects
 * and frees them on each way out, keeping the reason for a failure as text. FrameColour and
 * FrameOfColour are the two directions of the code that hides a frame number in a flat colour.
 */
#include "tests/support/movie_fixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace testsupport {

Rgb FrameColour(int frame) {
  // Taking the remainder twice brings negative numbers into 0..124 as well: -1 becomes 124.
  int n = ((frame % 125) + 125) % 125;
  // The three channels are the base-5 digits of n, lowest in red, each between 20 and 200. Frame
  // 37 has digits 2, 2, 1 and so the colour 110, 110, 65.
  return {static_cast<uint8_t>(20 + 45 * (n % 5)), static_cast<uint8_t>(20 + 45 * ((n / 5) % 5)),
          static_cast<uint8_t>(20 + 45 * (n / 25))};
}

int FrameOfColour(Rgb c) {
  for (int n = 0; n < 125; ++n) {
    Rgb f = FrameColour(n);
    // 20 is less than half the step of 45, so no colour can match two frames and the first match
    // is the only one. (100, 120, 50) gives 37. Numbers repeat after 125 frames: the colour of
    // frame 130 comes back as 5.
    if (std::abs(f.r - c.r) <= 20 && std::abs(f.g - c.g) <= 20 && std::abs(f.b - c.b) <= 20) return n;
  }
  return -1;
}

namespace {

constexpr int kSoundRate = 22050;

// Holds the encoder state for one movie. Each pointer is null until its step has succeeded, so the
// destructor can run after a failure at any point.
struct Writer {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  AVFrame* picture = nullptr;
  AVFrame* rgb = nullptr;
  AVFrame* sound = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  std::string error;

  ~Writer() {
    sws_freeContext(scaler);
    av_frame_free(&picture);
    av_frame_free(&rgb);
    av_frame_free(&sound);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    if (format) {
      // The output file has to be closed first, because freeing the format context does not close
      // it.
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  // Returns false so that a failing step can record its reason and leave in one statement.
  bool Fail(const std::string& why) {
    error = why;
    return false;
  }

  // Sends one frame (null: flush) and writes every packet that comes out.
  bool Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return Fail("the encoder refused a frame");
    for (;;) {
      int result = avcodec_receive_packet(codec, packet);
      // The encoder wants another frame, or has given its last packet after a flush; both are
      // normal ends. Draining it fully here leaves it ready for the next frame.
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
      if (result < 0) return Fail("the encoder failed");
      // Writing the header may change the stream's time base, so encoder ticks are converted for
      // each packet.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // This call takes over the packet's data and leaves the packet blank, so the same one serves
      // the next round.
      if (av_interleaved_write_frame(format, packet) < 0) return Fail("cannot write a packet");
    }
  }

  bool AddVideo(const TestMovie& clip) {
    bool lossless = clip.codec == MovieCodec::LosslessRgb;
    const AVCodec* codec = avcodec_find_encoder(lossless ? AV_CODEC_ID_HUFFYUV : AV_CODEC_ID_MPEG4);
    if (!codec) return Fail("no encoder");
    videoStream = avformat_new_stream(format, nullptr);
    video = avcodec_alloc_context3(codec);
    if (!videoStream || !video) return Fail("out of memory");
    video->width = clip.width;
    video->height = clip.height;
    // One tick is one frame, so a picture's timestamp is simply its number.
    video->time_base = {1, clip.framesPerSecond};
    video->framerate = {clip.framesPerSecond, 1};
    video->pix_fmt = lossless ? AV_PIX_FMT_RGB24 : AV_PIX_FMT_YUV420P;
    video->gop_size = 12;
    // Without B-frames, packets leave the encoder in display order.
    video->max_b_frames = 0;
    if (!lossless) {
      // Fixed quantiser instead of a bit rate: a low value of 2 keeps the decoded colours near
      // enough for FrameOfColour.
      video->flags |= AV_CODEC_FLAG_QSCALE;
      video->global_quality = FF_QP2LAMBDA * 2;
    }
    // Some containers keep the codec's headers in the stream description. The flag works only if
    // set before the encoder is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(video, codec, nullptr) < 0) return Fail("cannot open the picture encoder");
    if (avcodec_parameters_from_context(videoStream->codecpar, video) < 0) return Fail("no stream parameters");
    videoStream->time_base = video->time_base;
    picture = av_frame_alloc();
    rgb = av_frame_alloc();
    if (!picture || !rgb) return Fail("out of memory");
    // Format and size have to be set before av_frame_get_buffer, which works out the allocation
    // from them.
    picture->format = video->pix_fmt;
    picture->width = rgb->width = clip.width;
    picture->height = rgb->height = clip.height;
    rgb->format = AV_PIX_FMT_RGB24;
    if (av_frame_get_buffer(picture, 0) < 0 || av_frame_get_buffer(rgb, 0) < 0) return Fail("out of memory");
    scaler = sws_getContext(clip.width, clip.height, AV_PIX_FMT_RGB24, clip.width, clip.height, video->pix_fmt,
                            SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    return scaler ? true : Fail("no colour converter");
  }

  bool AddAudio() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!codec) return Fail("no sound encoder");
    audioStream = avformat_new_stream(format, nullptr);
    audio = avcodec_alloc_context3(codec);
    if (!audioStream || !audio) return Fail("out of memory");
    audio->sample_fmt = AV_SAMPLE_FMT_S16;
    audio->sample_rate = kSoundRate;
    av_channel_layout_default(&audio->ch_layout, 2);
    audio->time_base = {1, kSoundRate};
    if (format->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(audio, codec, nullptr) < 0) return Fail("cannot open the sound encoder");
    if (avcodec_parameters_from_context(audioStream->codecpar, audio) < 0) return Fail("no stream parameters");
    audioStream->time_base = audio->time_base;
    // Only the empty frame is made here, as the number of samples can differ from picture to
    // picture; WriteSound allocates them.
    sound = av_frame_alloc();
    return sound ? true : Fail("out of memory");
  }

  bool WritePicture(const TestMovie& clip, int n) {
    // The encoder may still hold a reference to the last picture; this gives the frame its own
    // buffer in that case, so drawing does not alter what was sent.
    if (av_frame_make_writable(picture) < 0) return Fail("frame not writable");
    Rgb flat = FrameColour(n);
    for (int y = 0; y < clip.height; ++y) {
      // Rows can be padded beyond 3 * width bytes, so each start is found from linesize.
      uint8_t* row = rgb->data[0] + static_cast<size_t>(y) * rgb->linesize[0];
      for (int x = 0; x < clip.width; ++x) {
        Rgb c = clip.pixel ? clip.pixel(n, x, y) : flat;
        row[x * 3] = c.r;
        row[x * 3 + 1] = c.g;
        row[x * 3 + 2] = c.b;
      }
    }
    sws_scale(scaler, rgb->data, rgb->linesize, 0, clip.height, picture->data, picture->linesize);
    picture->pts = n;
    return Encode(video, videoStream, picture);
  }

  // The sound that plays during frame n: a 440 Hz tone.
  bool WriteSound(const TestMovie& clip, int n) {
    // Both ends use the same rounding, so each stretch starts where the last one ended and no
    // sample is lost. At 24 frames a second, frame 0 covers samples 0 to 917 and frame 1 covers
    // 918 to 1836.
    int64_t first = static_cast<int64_t>(n) * kSoundRate / clip.framesPerSecond;
    int64_t end = static_cast<int64_t>(n + 1) * kSoundRate / clip.framesPerSecond;
    // Drops the previous samples and resets the frame's fields, which is why format, rate and
    // layout are set again each time.
    av_frame_unref(sound);
    sound->format = AV_SAMPLE_FMT_S16;
    sound->sample_rate = kSoundRate;
    av_channel_layout_default(&sound->ch_layout, 2);
    sound->nb_samples = static_cast<int>(end - first);
    // Above 22050 frames a second, some frames have no sample of their own.
    if (sound->nb_samples <= 0) return true;
    if (av_frame_get_buffer(sound, 0) < 0) return Fail("out of memory");
    int16_t* samples = reinterpret_cast<int16_t*>(sound->data[0]);
    for (int i = 0; i < sound->nb_samples; ++i) {
      // Time runs from the start of the movie, so the tone continues smoothly from one frame to
      // the next.
      double t = static_cast<double>(first + i) / kSoundRate;
      int16_t v = static_cast<int16_t>(std::lround(8000.0 * std::sin(2.0 * M_PI * 440.0 * t)));
      samples[2 * i] = samples[2 * i + 1] = v;
    }
    sound->pts = first;
    return Encode(audio, audioStream, sound);
  }

  bool Write(const std::string& path, const TestMovie& clip) {
    // Sizes must be even because 4:2:0 stores one colour sample per 2 x 2 pixels; the check
    // applies to the lossless codec too.
    if (clip.width <= 0 || clip.height <= 0 || clip.width % 2 || clip.height % 2 || clip.frames < 0 ||
        clip.framesPerSecond <= 0)
      return Fail("bad movie description");
    const char* container = clip.container == MovieContainer::Avi ? "avi" : "nut";
    if (avformat_alloc_output_context2(&format, nullptr, container, path.c_str()) < 0 || !format)
      return Fail("no muxer");
    // Both streams have to exist before the header is written, since it describes them.
    if (!AddVideo(clip)) return false;
    if (clip.withSound && !AddAudio()) return false;
    packet = av_packet_alloc();
    if (!packet) return Fail("out of memory");
    if (avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return Fail("cannot create " + path);
    if (avformat_write_header(format, nullptr) < 0) return Fail("cannot write the header");
    for (int n = 0; n < clip.frames; ++n) {
      if (!WritePicture(clip, n)) return false;
      if (audio && !WriteSound(clip, n)) return false;
    }
    // A null frame tells the encoder that no more will come, so that it releases packets it still
    // holds. This must precede the trailer.
    if (!Encode(video, videoStream, nullptr)) return false;
    if (audio && !Encode(audio, audioStream, nullptr)) return false;
    if (av_write_trailer(format) < 0) return Fail("cannot finish the file");
    return true;
  }
};

}  // namespace

bool WriteMovie(const std::string& path, const TestMovie& clip, std::string* error) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;
  // A bare file name has no parent folder, so there is nothing to make. Other failures surface
  // when the file is opened.
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  // This setting holds for the whole process and is not put back afterwards.
  av_log_set_level(AV_LOG_ERROR);
  Writer writer;
  bool ok = writer.Write(path, clip);
  if (!ok && error) *error = writer.error;
  return ok;
}

}  // namespace testsupport
