/*
 * Plays movies through FFmpeg one picture at a time, with their sound passed to a feed of the
 * sound engine. A caller opens a movie, asks for a picture by index, then copies it as RGB into
 * its own buffer; conversion waits until that copy. Packets are read only while a picture is being
 * sought, and the sound packets met on the way are decoded and queued then. Going backwards means
 * returning to the start and decoding forward again. The clock functions are separate from
 * decoding: they only tell whether a given index is due, from the time and the frame rate.
 */
#include "platform/video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "platform/input.h"

namespace plat {

namespace {

// No movie of the game comes near these; a header claiming more is refused before any picture
// memory is taken.
constexpr int kMaxSide = 8192;
constexpr int kMaxFrames = 10 * 60 * 60 * 120;  // ten hours at 120 frames a second
constexpr double kDefaultRate = 25.0;
constexpr double kCatchUpLimit = 0.25;  // seconds behind before the clock lets the lost time go

std::string AvErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// The log level belongs to the whole process, so it is set once, before the first movie is opened.
void QuietLibraries() {
  static bool done = false;
  if (done) return;
  done = true;
  av_log_set_level(AV_LOG_ERROR);
}

}  // namespace

// The state of one open movie. It holds a single decoded picture and can only move forward from it
// or start over. The functions after the class reach into its fields directly, so the rules
// between the fields are kept by the code and not by access control.
class Video {
 public:
  ~Video() { Close(); }

  bool Open(const std::string& path, SoundEngine* engine, std::string* error);
  void Close();
  bool Rewind();
  bool ReceiveNextFrame();
  bool ConvertHeld();

  std::string path;
  VideoInfo info;
  AVFormatContext* format = nullptr;
  AVCodecContext* videoCodec = nullptr;
  AVCodecContext* audioCodec = nullptr;
  int videoStream = -1;
  int audioStream = -1;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;       // the held picture, as decoded
  AVFrame* incoming = nullptr;    // the decoder's output, moved into frame when it is whole
  AVFrame* audioFrame = nullptr;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  std::vector<uint8_t> rgb;       // the held picture as RGB rows, heldWidth * 3 bytes each
  std::vector<int16_t> pcm;
  // The size of the picture in rgb, taken from the decoded frame. It can differ from the size in
  // info, which comes from the container.
  int heldWidth = 0;
  int heldHeight = 0;
  // Must be cleared whenever the held picture changes, or a copy would show the previous one.
  bool rgbReady = false;
  int held = -1;                  // index of the held picture
  // One more than held, both after a rewind (-1 and 0) and after each decoded picture.
  int nextIndex = 0;              // index the next decoded picture gets
  // Two separate ends: the file can run out of packets while the decoder still has pictures to
  // give.
  bool demuxEnded = false;
  bool decoderEnded = false;

  // Set only when the sound decoder and the resampler are set up too, so a feed alone is the sign
  // that sound packets can be decoded.
  PcmFeed* feed = nullptr;
  int feedRate = 0;
  int feedChannels = 0;
  bool feedPlaying = false;

  // The clock's anchor: picture clockIndex was due at clockStart, and later due times are counted
  // from that pair.
  bool clockRunning = false;
  double clockStart = 0;
  int clockIndex = 0;

 private:
  bool OpenFormat(std::string* error);
  bool OpenDecoder(int stream, AVCodecContext** out, std::string* error);
  int CountVideoPackets();
  void OpenSound(SoundEngine* engine);
  void DecodeSound(const AVPacket* soundPacket);
};

bool Video::OpenFormat(std::string* error) {
  // Only movie containers, read from the file itself: a playlist or a concat list would make a
  // file of the data folder open other files (or addresses) named inside it.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", "bink,avi,nut,matroska,webm,mov,mp4,m4a,3gp,3g2,mj2,mpeg,mpegts,ogg,flv,asf", 0);
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  int result = avformat_open_input(&format, path.c_str(), nullptr, &options);
  // Entries the library did not use are left in the dictionary and have to be freed here, on
  // success and failure alike.
  av_dict_free(&options);
  if (result < 0) {
    format = nullptr;
    *error = "not a movie (" + AvErrorText(result) + ")";
    return false;
  }
  result = avformat_find_stream_info(format, nullptr);
  // The opened container stays in format after this failure, and Close releases it.
  if (result < 0) {
    *error = "unreadable movie (" + AvErrorText(result) + ")";
    return false;
  }
  return true;
}

// *out is written only on success, so the caller's pointer stays null after a failure and Close
// has nothing extra to release.
bool Video::OpenDecoder(int stream, AVCodecContext** out, std::string* error) {
  const AVCodecParameters* parameters = format->streams[stream]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (!codec) {
    *error = std::string("no decoder for ") + avcodec_get_name(parameters->codec_id);
    return false;
  }
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context || avcodec_parameters_to_context(context, parameters) < 0 ||
      avcodec_open2(context, codec, nullptr) < 0) {
    avcodec_free_context(&context);
    *error = std::string("cannot start the ") + codec->name + " decoder";
    return false;
  }
  *out = context;
  return true;
}

// The frame count of a container that does not keep one: one pass over its packets.
int Video::CountVideoPackets() {
  int count = 0;
  while (av_read_frame(format, packet) >= 0) {
    // Takes one packet for one picture. Packets marked for discard are decoded but never shown, so
    // they would make the count too high.
    if (packet->stream_index == videoStream && !(packet->flags & AV_PKT_FLAG_DISCARD)) ++count;
    av_packet_unref(packet);
    // Stops just past the limit; the caller cuts the result back to it.
    if (count > kMaxFrames) break;
  }
  return count;
}

// The steps depend on their order. Counting runs the demuxer to the end and needs a rewind, and
// sound is set up only after that, so a reopened file cannot pull away a container the sound setup
// has used. A failure returns with part of the fields set, and the destructor clears them. Missing
// sound is not a failure.
bool Video::Open(const std::string& gamePath, SoundEngine* engine, std::string* error) {
  QuietLibraries();
  path = ResolvePath(gamePath);
  // Opened only to tell a missing file from one that is not a movie.
  FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe) {
    *error = "file not found";
    return false;
  }
  std::fclose(probe);
  packet = av_packet_alloc();
  frame = av_frame_alloc();
  incoming = av_frame_alloc();
  audioFrame = av_frame_alloc();
  if (!packet || !frame || !incoming || !audioFrame) {
    *error = "out of memory";
    return false;
  }
  if (!OpenFormat(error)) return false;

  videoStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (videoStream < 0) {
    *error = "no picture track";
    return false;
  }
  const AVStream* stream = format->streams[videoStream];
  info.width = stream->codecpar->width;
  info.height = stream->codecpar->height;
  if (info.width <= 0 || info.height <= 0 || info.width > kMaxSide || info.height > kMaxSide) {
    *error = "unusable picture size " + std::to_string(info.width) + "x" + std::to_string(info.height);
    return false;
  }
  AVRational rate = stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0 ? stream->avg_frame_rate
                                                                                     : stream->r_frame_rate;
  info.framesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : kDefaultRate;
  // Keeps out rates that no playback can follow, and also guarantees a divisor above zero for the
  // clock. A header claiming 90000 frames a second is played at 25.
  if (!(info.framesPerSecond > 0.5 && info.framesPerSecond < 1000)) info.framesPerSecond = kDefaultRate;
  if (!OpenDecoder(videoStream, &videoCodec, error)) return false;

  if (stream->nb_frames > 0 && stream->nb_frames <= kMaxFrames) {
    info.frameCount = static_cast<int>(stream->nb_frames);
  } else {
    info.frameCount = std::min(CountVideoPackets(), kMaxFrames);
    // Without this the first request for a picture would find the file already at its end.
    if (!Rewind()) {
      *error = "cannot go back to the start after counting the frames";
      return false;
    }
  }
  if (engine) OpenSound(engine);
  DebugOutputf("Video: %s: %dx%d, %d frames at %.3f a second%s", gamePath.c_str(), info.width, info.height,
               info.frameCount, info.framesPerSecond, feed ? ", with sound" : "");
  return true;
}

// Sets up decoder, resampler and feed, or none of them. On any failure the movie plays silently,
// with audioStream back at -1 so that its packets are skipped.
void Video::OpenSound(SoundEngine* engine) {
  audioStream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoStream, nullptr, 0);
  if (audioStream < 0) {
    audioStream = -1;
    return;
  }
  std::string why;
  if (!OpenDecoder(audioStream, &audioCodec, &why)) {
    DebugOutputf("Video: %s: the sound is not played: %s", path.c_str(), why.c_str());
    audioStream = -1;
    return;
  }
  AVChannelLayout in;
  if (av_channel_layout_copy(&in, &audioCodec->ch_layout) < 0 || in.order == AV_CHANNEL_ORDER_UNSPEC) {
    int channels = audioCodec->ch_layout.nb_channels > 0 ? audioCodec->ch_layout.nb_channels : 2;
    av_channel_layout_uninit(&in);
    av_channel_layout_default(&in, channels);
  }
  // Mono stays mono, and anything wider than stereo is mixed down to two channels. The sample rate
  // is passed on unchanged.
  feedChannels = std::min(in.nb_channels, 2);
  feedRate = audioCodec->sample_rate;
  AVChannelLayout out;
  av_channel_layout_default(&out, feedChannels);
  int made = feedRate >= 1000 && feedRate <= 192000
                 ? swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, feedRate, &in, audioCodec->sample_fmt,
                                       feedRate, 0, nullptr)
                 : -1;
  av_channel_layout_uninit(&in);
  av_channel_layout_uninit(&out);
  // The feed is asked for last, so nothing has to be taken back from the engine when the resampler
  // fails.
  if (made < 0 || !resampler || swr_init(resampler) < 0 || !(feed = engine->OpenPcmFeed(feedRate, feedChannels))) {
    DebugOutputf("Video: %s: the sound (%d Hz, %d channels) is not played", path.c_str(), feedRate, feedChannels);
    swr_free(&resampler);
    avcodec_free_context(&audioCodec);
    audioStream = -1;
    return;
  }
  info.hasSound = true;
}

void Video::DecodeSound(const AVPacket* soundPacket) {
  if (avcodec_send_packet(audioCodec, soundPacket) < 0) return;  // a broken packet is only a gap
  while (avcodec_receive_frame(audioCodec, audioFrame) == 0) {
    // An upper bound that includes samples still held in the resampler. It counts per channel, so
    // 1024 in stereo needs 2048 entries in pcm.
    int room = swr_get_out_samples(resampler, audioFrame->nb_samples);
    if (room > 0) {
      pcm.resize(static_cast<size_t>(room) * feedChannels);
      uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(pcm.data())};
      int got = swr_convert(resampler, outPlanes, room, const_cast<const uint8_t**>(audioFrame->extended_data),
                            audioFrame->nb_samples);
      // The count is per channel here as well, not the number of values in pcm.
      if (got > 0) feed->Queue(pcm.data(), static_cast<size_t>(got));
    }
    av_frame_unref(audioFrame);
  }
}

// Also runs on a movie that failed halfway through opening: the FFmpeg calls accept null pointers.
// The feed is stopped before it is released, and before the decoder and resampler that fill it go.
void Video::Close() {
  if (feed) {
    feed->Stop();
    feed->Release();
    feed = nullptr;
  }
  sws_freeContext(scaler);
  // This library call takes the pointer by value, so it has to be cleared by hand; the other
  // FFmpeg calls here clear theirs.
  scaler = nullptr;
  swr_free(&resampler);
  avcodec_free_context(&videoCodec);
  avcodec_free_context(&audioCodec);
  if (format) avformat_close_input(&format);
  av_packet_free(&packet);
  av_frame_free(&frame);
  av_frame_free(&incoming);
  av_frame_free(&audioFrame);
}

// Back to the first frame: a seek to the start when the container allows it, else the file is
// opened afresh.
bool Video::Rewind() {
  held = -1;
  nextIndex = 0;
  demuxEnded = false;
  decoderEnded = false;
  rgbReady = false;
  av_frame_unref(frame);
  // Sound queued from the old position would otherwise be heard over the first pictures. The two
  // lines after it drop what the resampler and the sound decoder still hold, for the same reason.
  if (feed) feed->ClearQueue();
  if (resampler) swr_init(resampler);
  if (audioCodec) avcodec_flush_buffers(audioCodec);
  const AVStream* stream = format->streams[videoStream];
  int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  // Tries the track's own first timestamp, which need not be 0, then a jump to byte 0 for
  // containers that cannot seek by time.
  if (av_seek_frame(format, videoStream, start, AVSEEK_FLAG_BACKWARD) >= 0 ||
      av_seek_frame(format, -1, 0, AVSEEK_FLAG_BYTE) >= 0) {
    // After a seek the decoder still holds reference pictures from the old place, and the flush
    // also lets it accept packets again after it was drained.
    avcodec_flush_buffers(videoCodec);
    return true;
  }
  avcodec_free_context(&videoCodec);
  avformat_close_input(&format);
  std::string why;
  // The stream number was chosen on the first opening, so it is checked against the reopened file
  // before it is used as an index.
  if (!OpenFormat(&why) || videoStream >= static_cast<int>(format->nb_streams) ||
      !OpenDecoder(videoStream, &videoCodec, &why)) {
    DebugOutputf("Video: %s: cannot reopen: %s", path.c_str(), why.c_str());
    return false;
  }
  return true;
}

// Asks the decoder first and feeds it a packet only when it wants more, because one packet may
// yield no picture or several. On false the held picture stays as it was, and further calls fail
// at once until a rewind.
bool Video::ReceiveNextFrame() {
  if (!videoCodec || decoderEnded) return false;
  for (;;) {
    int result = avcodec_receive_frame(videoCodec, incoming);
    if (result == 0) {
      // Receiving clears the frame it is given, even when no picture comes. The detour through
      // incoming is what keeps the held picture valid at the end of the movie.
      av_frame_unref(frame);
      av_frame_move_ref(frame, incoming);
      // Indices count pictures in the order the decoder gives them; timestamps play no part.
      held = nextIndex++;
      rgbReady = false;
      return true;
    }
    if (result != AVERROR(EAGAIN)) {
      decoderEnded = true;  // the end of the stream, or a decoder that cannot go on
      return false;
    }
    // After the drain request no more input can come, so a decoder still asking for some is
    // treated as finished; otherwise the loop would not end.
    if (demuxEnded) {
      decoderEnded = true;
      return false;
    }
    if (av_read_frame(format, packet) < 0) {
      demuxEnded = true;
      avcodec_send_packet(videoCodec, nullptr);  // drain the pictures still inside the decoder
      continue;
    }
    if (packet->stream_index == videoStream) {
      avcodec_send_packet(videoCodec, packet);  // a broken packet costs its frame only
    } else if (packet->stream_index == audioStream && feed) {
      DecodeSound(packet);
    }
    av_packet_unref(packet);
  }
}

// Does the work once per held picture; repeated copies of the same picture reuse the rows.
bool Video::ConvertHeld() {
  if (held < 0) return false;
  if (rgbReady) return true;
  int w = frame->width, h = frame->height;
  // The size is tested again because a stream can change it after the header was accepted.
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  // Returns the same scaler while size and pixel format stay the same, and replaces it when they
  // change.
  scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_RGB24,
                                SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  if (!scaler) return false;
  rgb.resize(static_cast<size_t>(w) * h * 3);
  uint8_t* planes[4] = {rgb.data(), nullptr, nullptr, nullptr};
  int strides[4] = {w * 3, 0, 0, 0};
  // Fewer rows than asked for count as a failure, and rgbReady stays false, so the next call tries
  // again.
  if (sws_scale(scaler, frame->data, frame->linesize, 0, h, planes, strides) != h) return false;
  heldWidth = w;
  heldHeight = h;
  rgbReady = true;
  return true;
}

// Returns null with the file name put before the reason. A caller that wants no text may pass a
// null error, which is pointed at a local string so the code below can write freely.
Video* OpenVideo(const char* gamePath, SoundEngine* soundEngine, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  if (!gamePath || !*gamePath) {
    *error = "no file name";
    return nullptr;
  }
  Video* video = new Video;
  if (!video->Open(gamePath, soundEngine, error)) {
    *error = std::string(gamePath) + ": " + *error;
    DebugOutputf("Video: %s", error->c_str());
    delete video;
    return nullptr;
  }
  return video;
}

void CloseVideo(Video* video) { delete video; }

VideoInfo GetVideoInfo(const Video* video) { return video ? video->info : VideoInfo{}; }

// Makes the picture of this index the held one. With 10 held, asking for 10 does nothing, 12
// decodes two more, and 4 rewinds and decodes five, 0 to 4. False past the end leaves the last
// decoded picture held.
bool DecodeVideoFrame(Video* video, int index) {
  if (!video || index < 0) return false;
  if (index == video->held) return true;
  if (index < video->held) {
    if (!video->Rewind()) return false;
  }
  while (video->nextIndex <= index) {
    if (!video->ReceiveNextFrame()) return false;
  }
  // Sound starts only once the first requested picture is there, by which time the sound packets
  // stored before it have been decoded.
  if (video->feed && !video->feedPlaying) {
    video->feed->Play();
    video->feedPlaying = true;
  }
  return true;
}

int DecodedVideoFrame(const Video* video) { return video ? video->held : -1; }

// Writes the held picture with its top left corner at x, y and clips it at the right and bottom
// edges. Negative positions are refused, not clipped. Pitch is in bytes and may be larger than a
// row, and the bytes beyond the picture are left alone.
bool CopyVideoFrameRgb(Video* video, uint8_t* dest, size_t pitch, int destWidth, int destHeight, int x, int y) {
  if (!video || !dest || destWidth <= 0 || destHeight <= 0 || x < 0 || y < 0) return false;
  if (pitch < static_cast<size_t>(destWidth) * 3) return false;
  if (!video->ConvertHeld()) return false;
  if (x >= destWidth || y >= destHeight) return true;  // wholly outside: nothing to write
  // A 640 pixel wide picture at x 200 in an 800 wide buffer has 600 columns copied. The test above
  // keeps both differences greater than zero.
  int columns = std::min(video->heldWidth, destWidth - x);
  int rows = std::min(video->heldHeight, destHeight - y);
  const uint8_t* source = video->rgb.data();
  size_t sourcePitch = static_cast<size_t>(video->heldWidth) * 3;
  for (int row = 0; row < rows; ++row) {
    std::memcpy(dest + static_cast<size_t>(y + row) * pitch + static_cast<size_t>(x) * 3,
                source + static_cast<size_t>(row) * sourcePitch, static_cast<size_t>(columns) * 3);
  }
  return true;
}

void StartVideoClock(Video* video, int startIndex) {
  if (!video) return;
  video->clockRunning = true;
  video->clockStart = NowSeconds();
  video->clockIndex = startIndex;
}

// The first question starts the clock and is answered yes, and so is one for an index before the
// anchor, which means the movie was started over.
bool VideoFrameDue(Video* video, int index) {
  if (!video) return false;
  if (!video->clockRunning || index < video->clockIndex) {
    StartVideoClock(video, index);
    return true;
  }
  double now = NowSeconds();
  // At 25 frames a second with picture 0 anchored at 10.0, picture 50 is due at 12.0.
  double due = video->clockStart + (index - video->clockIndex) / video->info.framesPerSecond;
  if (now < due) return false;
  // Asked at 12.1, that picture keeps the old anchor, so the next ones come due early and catch
  // up. Asked at 12.3 it is 0.3 seconds late, so the clock starts again from it and no burst of
  // pictures follows.
  if (now - due > kCatchUpLimit) StartVideoClock(video, index);
  return true;
}

}  // namespace plat
