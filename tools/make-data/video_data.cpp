// Stand-in movies: every frame a colour of its own with the movie's name and the frame number on
// it, MPEG-4 pictures in an AVI file under the game's ".bik" names (the game opens movies by
// their content). Full-window movies carry a soft tone; the song movies on the stage are silent.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "audio/stage_movie.h"
#include "platform/files.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {

namespace {

// Divides kToneRate evenly, giving 1470 samples of sound per picture.
constexpr int kFramesPerSecond = 15;
// The samples go to the encoder without resampling, so a different value here would shift the
// tone's pitch and length.
constexpr int kToneRate = 22050;  // what MakeTone gives

// What to write for one movie. gamePath is borrowed, not copied, and serves both as the output
// path and as the source of the frame labels.
struct MovieFile {
  const char* gamePath;
  bool underMediaRoot;
  int width, height;
  double seconds;
  bool withSound;
};

// The title's logos and intro, the dancer chooser's intro and the credits' exit movie are read
// from the working directory; the video vault's movies from the media root.
const MovieFile kFullWindowMovies[] = {
    {"data//movies//qjxlogo_url.bik", false, 640, 480, 2.0, true},
    {"data//movies//brandzelv720.bik", false, 640, 480, 2.0, true},
    {"data//movies//fennisk.bik", false, 640, 480, 2.0, true},
    {"data//movies//Zelvane_Intro.bik", false, 800, 600, 3.0, true},
    {"data//movies//Zelvane_CG_Intro.bik", false, 640, 480, 3.0, true},
    {"data//movies//Zelvane_Exit.bik", false, 800, 600, 3.0, true},
    {"data//movies//Zelvane_VV01.bik", true, 640, 480, 3.0, true},
    {"data//movies//Zelvane_VV02.bik", true, 640, 480, 3.0, true},
    {"data//movies//Zelvane_VV03.bik", true, 640, 480, 3.0, true},
    {"data//movies//Zelvane_VV04.bik", true, 640, 480, 3.0, true},
    {"data//movies//Zelvane_VV05.bik", true, 640, 480, 3.0, true},
    {"data//movies//Zelvane_VV06.bik", true, 640, 480, 3.0, true},
    {"data//movies//Zelvane_VV07.bik", true, 640, 480, 3.0, true},
    {"data//movies//Zelvane_Concert1.bik", true, 800, 600, 3.0, true},
    {"data//movies//Zelvane_Concert2.bik", true, 800, 600, 3.0, true},
};

// The label of a frame: the movie's file name without folders and extension, and the number.
std::string FrameLabel(const std::string& gamePath, int frame) {
  // Frames count from 0 in the code but from 1 on the picture.
  return BaseName(gamePath) + " " + std::to_string(frame + 1);
}

// Encodes one movie into one AVI file. The FFmpeg objects are members, so Write can return at any
// failure and leave the release to the destructor. Use a new instance per file: a second Write
// would overwrite the pointers without freeing them.
class MovieWriter {
 public:
  // Members never reached by a failed Write are still null, which these calls accept. The streams
  // belong to format_ and go with it, after its file is closed.
  ~MovieWriter() {
    sws_freeContext(scaler_);
    av_frame_free(&picture_);
    av_frame_free(&rgba_);
    av_frame_free(&sound_);
    av_packet_free(&packet_);
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    if (format_) {
      if (format_->pb) avio_closep(&format_->pb);
      avformat_free_context(format_);
    }
  }

  // The order matters: streams and their parameters must exist before the header is written, and
  // both encoders must be flushed before the trailer. On false, error() holds the reason.
  bool Write(const std::string& path, const MovieFile& movie) {
    if (avformat_alloc_output_context2(&format_, nullptr, "avi", path.c_str()) < 0 || !format_)
      return Fail("no AVI muxer");
    // Without sound audio_ stays null, and the later steps test that pointer rather than the
    // movie's flag.
    if (!OpenVideo(movie) || (movie.withSound && !OpenAudio())) return false;
    packet_ = av_packet_alloc();
    if (!packet_) return Fail("out of memory");
    if (avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return Fail("cannot create the file");
    if (avformat_write_header(format_, nullptr) < 0) return Fail("cannot write the header");
    // Adding 0.5 rounds to the nearest frame: 2 seconds give 30 frames and 3 seconds give 45.
    int frames = static_cast<int>(movie.seconds * kFramesPerSecond + 0.5);
    std::vector<int16_t> tone = movie.withSound ? MakeTone(movie.seconds, ToneVoice) : std::vector<int16_t>();
    for (int n = 0; n < frames; ++n) {
      if (!WriteFrame(movie, n)) return false;
      // Sound is written right after its picture, which keeps the two streams interleaved in small
      // steps.
      if (audio_ && !WriteSound(tone, n)) return false;
    }
    if (!Encode(video_, videoStream_, nullptr)) return false;
    if (audio_ && !Encode(audio_, audioStream_, nullptr)) return false;
    if (av_write_trailer(format_) < 0) return Fail("cannot finish the file");
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  // Returns false so that callers can record the reason and leave in one statement.
  bool Fail(const std::string& why) {
    error_ = why;
    return false;
  }

  // Sends one frame, or null to flush, then writes the packets that are ready. The shared packet_
  // can be reused at once because the interleaved write takes over its contents.
  bool Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return Fail("the encoder refused a frame");
    for (;;) {
      int result = avcodec_receive_packet(codec, packet_);
      // Either the encoder needs another frame or, after a flush, it is empty; both end this call
      // successfully.
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
      if (result < 0) return Fail("the encoder failed");
      // The muxer may have replaced the stream's time base when the header was written, so times
      // are converted from the codec's own.
      av_packet_rescale_ts(packet_, codec->time_base, stream->time_base);
      packet_->stream_index = stream->index;
      if (av_interleaved_write_frame(format_, packet_) < 0) return Fail("cannot write a packet");
    }
  }

  bool OpenVideo(const MovieFile& movie) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return Fail("FFmpeg has no MPEG-4 encoder");
    videoStream_ = avformat_new_stream(format_, nullptr);
    video_ = avcodec_alloc_context3(codec);
    if (!videoStream_ || !video_) return Fail("out of memory");
    video_->width = movie.width;
    video_->height = movie.height;
    video_->time_base = {1, kFramesPerSecond};
    video_->framerate = {kFramesPerSecond, 1};
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    // A key frame at least once a second.
    video_->gop_size = kFramesPerSecond;
    // Without B-frames the packets leave the encoder in display order.
    video_->max_b_frames = 0;
    // Fixed quantiser of 4 in place of a target bit rate; global_quality is measured in lambda
    // units, hence the factor.
    video_->flags |= AV_CODEC_FLAG_QSCALE;
    video_->global_quality = FF_QP2LAMBDA * 4;
    // Some containers keep the codec header outside the packets. The flag has to be set before the
    // encoder opens, as that is when the header is made.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(video_, codec, nullptr) < 0) return Fail("cannot open the MPEG-4 encoder");
    if (avcodec_parameters_from_context(videoStream_->codecpar, video_) < 0) return Fail("no stream parameters");
    videoStream_->time_base = video_->time_base;
    picture_ = av_frame_alloc();
    rgba_ = av_frame_alloc();
    if (!picture_ || !rgba_) return Fail("out of memory");
    // The buffers are sized from format, width and height, so these come before
    // av_frame_get_buffer.
    picture_->format = video_->pix_fmt;
    rgba_->format = AV_PIX_FMT_RGBA;
    picture_->width = rgba_->width = movie.width;
    picture_->height = rgba_->height = movie.height;
    if (av_frame_get_buffer(picture_, 0) < 0 || av_frame_get_buffer(rgba_, 0) < 0) return Fail("out of memory");
    // Both sides have the same size, so this converts RGBA to YUV 4:2:0 and does no scaling.
    scaler_ = sws_getContext(movie.width, movie.height, AV_PIX_FMT_RGBA, movie.width, movie.height, video_->pix_fmt,
                             SWS_BILINEAR, nullptr, nullptr, nullptr);
    return scaler_ ? true : Fail("no colour converter");
  }

  bool OpenAudio() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!codec) return Fail("FFmpeg has no PCM encoder");
    audioStream_ = avformat_new_stream(format_, nullptr);
    audio_ = avcodec_alloc_context3(codec);
    if (!audioStream_ || !audio_) return Fail("out of memory");
    audio_->sample_fmt = AV_SAMPLE_FMT_S16;
    audio_->sample_rate = kToneRate;
    av_channel_layout_default(&audio_->ch_layout, 1);
    // One tick per sample, so a sound frame's timestamp is simply the index of its first sample.
    audio_->time_base = {1, kToneRate};
    if (avcodec_open2(audio_, codec, nullptr) < 0) return Fail("cannot open the PCM encoder");
    if (avcodec_parameters_from_context(audioStream_->codecpar, audio_) < 0) return Fail("no stream parameters");
    audioStream_->time_base = audio_->time_base;
    // Just the empty frame; WriteSound gives it a buffer to fit each stretch.
    sound_ = av_frame_alloc();
    return sound_ ? true : Fail("out of memory");
  }

  bool WriteFrame(const MovieFile& movie, int n) {
    Picture label = MakeLabelPicture(movie.width, movie.height, FrameLabel(movie.gamePath, n));
    // The encoder may still hold a reference to the previous picture; this makes a private copy in
    // that case, so the pixels can be overwritten.
    if (av_frame_make_writable(picture_) < 0) return Fail("frame not writable");
    for (int y = 0; y < movie.height; ++y) {
      const uint8_t* source = &label.rgba[static_cast<size_t>(y) * movie.width * 4];
      // Copied row by row because the frame's rows may be padded beyond width * 4 bytes, while the
      // label's are read as packed.
      std::copy(source, source + movie.width * 4, rgba_->data[0] + static_cast<size_t>(y) * rgba_->linesize[0]);
    }
    sws_scale(scaler_, rgba_->data, rgba_->linesize, 0, movie.height, picture_->data, picture_->linesize);
    // The time base is one frame, so the frame number is the timestamp.
    picture_->pts = n;
    return Encode(video_, videoStream_, picture_);
  }

  // The stretch of the tone that plays during frame n.
  bool WriteSound(const std::vector<int16_t>& tone, int n) {
    // Computed from n each time, not added up, so rounding cannot build up and each stretch begins
    // where the last ended: frame 1 covers samples 1470 to 2939.
    int64_t first = static_cast<int64_t>(n) * kToneRate / kFramesPerSecond;
    // Cut off at the end of the tone; a frame that starts past it writes no sound and still
    // succeeds.
    int64_t end = std::min<int64_t>(static_cast<int64_t>(n + 1) * kToneRate / kFramesPerSecond, tone.size());
    if (end <= first) return true;
    // Drops the last buffer, which the encoder may still be using, and clears the fields so that a
    // new one can be allocated.
    av_frame_unref(sound_);
    sound_->format = AV_SAMPLE_FMT_S16;
    sound_->sample_rate = kToneRate;
    av_channel_layout_default(&sound_->ch_layout, 1);
    sound_->nb_samples = static_cast<int>(end - first);
    if (av_frame_get_buffer(sound_, 0) < 0) return Fail("out of memory");
    std::copy(tone.begin() + first, tone.begin() + end, reinterpret_cast<int16_t*>(sound_->data[0]));
    sound_->pts = first;
    return Encode(audio_, audioStream_, sound_);
  }

  AVFormatContext* format_ = nullptr;
  AVCodecContext* video_ = nullptr;
  AVCodecContext* audio_ = nullptr;
  AVStream* videoStream_ = nullptr;
  AVStream* audioStream_ = nullptr;
  AVFrame* picture_ = nullptr;
  AVFrame* rgba_ = nullptr;
  AVFrame* sound_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  std::string error_;
};

// An existing file that is to be kept counts as success. The writer is local, so the movie file is
// closed when this returns, on failure too.
bool WriteMovieFile(const std::string& root, const MovieFile& movie) {
  const std::string gamePath = GameFilePath(root, movie.gamePath);
  if (KeepsExistingFile(gamePath)) return true;
  std::string path;
  if (!PrepareToWrite(gamePath, &path)) return false;
  MovieWriter writer;
  if (!writer.Write(path, movie)) {
    std::fprintf(stderr, "make-data: %s: %s\n", path.c_str(), writer.error().c_str());
    return false;
  }
  return true;
}

}  // namespace

// Writes the full-window movies, then the song movies. A failure makes the result false but does
// not stop the rest, because each call stands before "&& ok".
bool WriteVideoData(const Target& target) {
  av_log_set_level(AV_LOG_ERROR);
  bool ok = true;
  // The counter is read before and after, so the message reports just the growth during this call.
  const int before = WrittenFileCount();
  for (const MovieFile& movie : kFullWindowMovies)
    ok = WriteMovieFile(movie.underMediaRoot ? target.mediaRoot : target.root, movie) && ok;
  // The song movies the stage screen opens, one per venue, from the game's own table; silent,
  // since the song itself plays as the music track.
  std::set<std::string> named;
  for (int mode = 0; mode < 16; ++mode) {
    const char* name = SongMovieForMode(mode);
    // Modes without a movie are skipped, and so are repeats: the set compares the text of the
    // names, so modes sharing a movie write it once.
    if (!name || !named.insert(name).second) continue;
    // Four seconds at 15 frames a second make 60 pictures, with no audio stream.
    ok = WriteMovieFile(target.mediaRoot, MovieFile{name, true, 256, 256, 4.0, false}) && ok;
  }
  const int written = WrittenFileCount() - before;
  // Prints nothing when the count has not grown or when a movie failed.
  if (ok && written > 0) std::printf("make-data: %d movies written\n", written);
  return ok;
}

}  // namespace makedata
