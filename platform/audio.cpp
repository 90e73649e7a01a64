#include "platform/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "platform/mpeg_audio.h"
#include "platform/wav.h"

namespace plat {
namespace {

constexpr int kBaseMixRate = 44100;
constexpr int kMaxMixRate = 192000;
constexpr size_t kFeedKeepFrames = 1 << 16;   // played feed data is dropped in blocks this big
constexpr size_t kMaxSoundFileBytes = size_t(256) << 20;
constexpr uint64_t kWallChunkFrames = 4096;

// Whether the caller already holds the device lock (the device's own callback).
thread_local bool tInsideCallback = false;

}  // namespace

// The mixer's view of a stream.
struct MixerAccess {
  static uint64_t Length(const SoundStream& s) {
    return s.frameOffset_ + s.samples_.size() / size_t(s.channels_);
  }

  // Adds this stream's next frames to the accumulator (stereo pairs) and advances it.
  static void MixInto(SoundStream& s, int32_t* accum, size_t frames, int mixRate) {
    const uint64_t step = (uint64_t(uint32_t(s.rate_)) << 32) / uint64_t(mixRate);
    const int32_t gain = int32_t(s.volume_ * 65536.0f + 0.5f);
    const int channels = s.channels_;
    const int16_t* data = s.samples_.data();
    uint64_t length = Length(s);
    uint64_t cursor = (s.cursor_ << 32) | s.cursorFrac_;
    for (size_t f = 0; f < frames; ++f) {
      uint64_t frame = cursor >> 32;
      if (frame >= length) {
        if (s.feed_) break;  // wait for more samples; the rest of this block is silence
        if (s.loop_ && length > 0) {
          cursor -= (length << 32) * ((frame) / length);
          frame = cursor >> 32;
        } else {
          s.state_ = StreamStateEnded;
          cursor = length << 32;
          break;
        }
      }
      uint64_t next = frame + 1;
      if (next >= length) next = (s.loop_ && !s.feed_) ? 0 : frame;
      const int16_t* a = data + size_t(frame - s.frameOffset_) * size_t(channels);
      const int16_t* b = data + size_t(next - s.frameOffset_) * size_t(channels);
      const int32_t t = int32_t(uint32_t(cursor) >> 17);  // 15-bit fraction
      int32_t left = a[0] + (((b[0] - a[0]) * t) >> 15);
      int32_t right = left;
      if (channels == 2) right = a[1] + (((b[1] - a[1]) * t) >> 15);
      accum[2 * f] += int32_t((int64_t(left) * gain) >> 16);
      accum[2 * f + 1] += int32_t((int64_t(right) * gain) >> 16);
      cursor += step;
    }
    // A feed faster than the mixer can step past its last queued frame: those frames were not
    // played, so it waits there for them.
    if (s.feed_ && (cursor >> 32) > length) cursor = length << 32;
    s.cursor_ = cursor >> 32;
    s.cursorFrac_ = uint32_t(cursor);
    s.played_ = s.cursor_;
    if (s.feed_ && s.cursor_ - s.frameOffset_ > kFeedKeepFrames) {
      // Drop what has been played, keeping the current frame for the interpolation.
      uint64_t drop = s.cursor_ - s.frameOffset_ - 1;
      s.samples_.erase(s.samples_.begin(), s.samples_.begin() + ptrdiff_t(drop * size_t(channels)));
      s.frameOffset_ += drop;
    }
  }
};

// ---- SoundStream -------------------------------------------------------------------------

SoundStream::SoundStream(SoundEngine* engine, SoundClass cls, int rate, int channels,
                         uint32_t bitRate)
    : engine_(engine), class_(cls), rate_(rate), channels_(channels), bitRate_(bitRate) {}

SoundStream::~SoundStream() = default;

void SoundStream::Play() {
  engine_->Pump();
  engine_->Lock();
  if (state_ == StreamStateEnded) {
    cursor_ = 0;
    cursorFrac_ = 0;
    played_ = 0;
  }
  if (state_ != StreamStatePlaying) state_ = StreamStatePlaying;
  engine_->Unlock();
}

void SoundStream::Pause() {
  engine_->Pump();
  engine_->Lock();
  if (state_ == StreamStatePlaying) state_ = StreamStatePaused;
  engine_->Unlock();
}

void SoundStream::Stop() {
  engine_->Pump();
  engine_->Lock();
  state_ = StreamStateStopped;
  cursor_ = 0;
  cursorFrac_ = 0;
  played_ = 0;
  if (feed_) {
    samples_.clear();
    frameOffset_ = 0;
  }
  engine_->Unlock();
}

uint32_t SoundStream::State() const {
  engine_->Pump();
  engine_->Lock();
  uint32_t s = state_;
  engine_->Unlock();
  return s;
}

void SoundStream::Release() { engine_->Remove(this); }

uint64_t SoundStream::PlayedFrames() const {
  engine_->Pump();
  engine_->Lock();
  uint64_t p = played_;
  engine_->Unlock();
  return p;
}

double SoundStream::PlayedSeconds() const { return double(PlayedFrames()) / double(rate_); }

uint32_t SoundStream::Position() const {
  // Bits of the source played: frames * (bytes per second * 8) / frames per second.
  uint64_t frames = PlayedFrames();
  uint64_t whole = frames / uint64_t(rate_), part = frames % uint64_t(rate_);
  uint64_t bits = whole * uint64_t(bitRate_) * 8u + part * uint64_t(bitRate_) * 8u / uint64_t(rate_);
  return uint32_t(bits);
}

uint32_t SoundStream::BitRate() const { return bitRate_; }

void SoundStream::SetVolume(float fraction) {
  if (!(fraction >= 0.0f)) fraction = 0.0f;  // NaN too
  if (fraction > 1.0f) fraction = 1.0f;
  engine_->Pump();
  engine_->Lock();
  volume_ = fraction;
  engine_->Unlock();
}

float SoundStream::Volume() const { return volume_; }

void SoundStream::SetLooping(bool on) {
  engine_->Lock();
  loop_ = on;
  engine_->Unlock();
}

bool SoundStream::Looping() const { return loop_; }
int SoundStream::SampleRate() const { return rate_; }
int SoundStream::Channels() const { return channels_; }
SoundClass SoundStream::Class() const { return class_; }

uint64_t SoundStream::LengthFrames() const {
  engine_->Lock();
  uint64_t n = MixerAccess::Length(*this);
  engine_->Unlock();
  return n;
}

// ---- PcmFeed -----------------------------------------------------------------------------

PcmFeed::PcmFeed(SoundEngine* engine, int rate, int channels)
    : SoundStream(engine, SoundClassWave, rate, channels, uint32_t(rate * channels * 2)) {
  feed_ = true;
}

bool PcmFeed::Queue(const int16_t* samples, size_t frames) {
  if (!feed_ || (!samples && frames > 0)) return false;
  engine_->Pump();
  engine_->Lock();
  samples_.insert(samples_.end(), samples, samples + frames * size_t(channels_));
  engine_->Unlock();
  return true;
}

size_t PcmFeed::QueuedFrames() const {
  engine_->Pump();
  engine_->Lock();
  uint64_t length = MixerAccess::Length(*this);
  size_t n = length > cursor_ ? size_t(length - cursor_) : 0;
  engine_->Unlock();
  return n;
}

void PcmFeed::ClearQueue() {
  engine_->Lock();
  frameOffset_ = cursor_;
  samples_.clear();
  engine_->Unlock();
}

// ---- SoundEngine -------------------------------------------------------------------------

SoundEngine::SoundEngine() = default;

SoundEngine::~SoundEngine() {
  if (deviceId_ != 0) {
    SDL_CloseAudioDevice(deviceId_);  // waits for the callback to finish
    deviceId_ = 0;
  }
  for (SoundStream* s : streams_) delete s;
  streams_.clear();
  if (sdlAudio_ == 1) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (sdlAudio_ == 2) SDL_AudioQuit();
}

void SoundEngine::Lock() const {
  if (deviceId_ != 0) {
    if (!tInsideCallback) SDL_LockAudioDevice(deviceId_);
  } else {
    mutex_.lock();
  }
}

void SoundEngine::Unlock() const {
  if (deviceId_ != 0) {
    if (!tInsideCallback) SDL_UnlockAudioDevice(deviceId_);
  } else {
    mutex_.unlock();
  }
}

void SoundEngine::Fail(uint32_t where, int code, const std::string& text) {
  lastError_.where = where;
  lastError_.code = code;
  lastErrorText_ = text;
}

AudioError SoundEngine::GetLastError() const { return lastError_; }
const char* SoundEngine::GetLastErrorString() const { return lastErrorText_.c_str(); }

int SoundEngine::Init(int device, unsigned int minRate, int /*options*/) {
  if (initialised_) return AudioOk;
  mixRate_ = int(std::min<unsigned int>(std::max<unsigned int>(minRate, kBaseMixRate), kMaxMixRate));
  if (device == AudioDeviceNone) {
    initialised_ = true;
    return AudioOk;
  }
  if (device == AudioDeviceClock) {
    wallClock_ = true;
    wallStart_ = NowSeconds();
    wallMixed_ = 0;
    initialised_ = true;
    return AudioOk;
  }
  if (device != AudioDeviceDefault) {
    Fail(1, AudioErrArgument, "unknown audio device type");
    return AudioErrArgument;
  }

  SDL_AudioSpec want;
  std::memset(&want, 0, sizeof want);
  want.freq = mixRate_;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SoundEngine::DeviceCallback;
  want.userdata = this;

  std::string why;
  // First the system's own driver, then SDL's silent "dummy" driver.
  for (int attempt = 0; attempt < 2 && deviceId_ == 0; ++attempt) {
    int started = attempt == 0 ? SDL_InitSubSystem(SDL_INIT_AUDIO) : SDL_AudioInit("dummy");
    if (started != 0) {
      if (why.empty()) why = SDL_GetError();
      continue;
    }
    SDL_AudioSpec have;
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (deviceId_ != 0) {
      sdlAudio_ = attempt + 1;
      if (attempt == 1)
        DebugOutputf("Audio: no sound device could be opened (%s); playing on SDL's silent "
                     "\"dummy\" driver.\n", why.c_str());
      break;
    }
    if (why.empty()) why = SDL_GetError();
    if (attempt == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    else SDL_AudioQuit();
  }
  if (deviceId_ == 0) {
    wallClock_ = true;
    wallStart_ = NowSeconds();
    wallMixed_ = 0;
    DebugOutputf("Audio: no sound device could be opened (%s); the game runs without sound.\n",
                 why.c_str());
  }
  initialised_ = true;
  if (deviceId_ != 0) SDL_PauseAudioDevice(deviceId_, 0);
  return AudioOk;
}

int SoundEngine::InstallSoftwareMixer() {
  if (!initialised_) {
    Fail(2, AudioErrNotReady, "the audio engine was not initialised");
    return AudioErrNotReady;
  }
  mixerReady_ = true;
  return AudioOk;
}

int SoundEngine::GetSoundClass(int soundClass, const StreamDescriptor* descriptor,
                               SoundStream** out) {
  if (!mixerReady_) {
    Fail(3, AudioErrNotReady, "the software mixer is not installed");
    return AudioErrNotReady;
  }
  if (!descriptor || !descriptor->path || !out) {
    Fail(3, AudioErrArgument, "no stream descriptor, path or result");
    return AudioErrArgument;
  }
  const std::string path = descriptor->path;
  if (soundClass != SoundClassWave && soundClass != SoundClassMpegStream) {
    Fail(3, AudioErrUnknownClass, "unknown sound class for " + path);
    return AudioErrUnknownClass;
  }
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path.c_str(), &bytes, kMaxSoundFileBytes)) {
    Fail(3, AudioErrOpenFile, "cannot open the sound file " + path);
    return AudioErrOpenFile;
  }
  std::string why;
  SoundStream* stream = nullptr;
  if (soundClass == SoundClassWave) {
    WavSound wav;
    if (!ReadWav(bytes.data(), bytes.size(), &wav, &why)) {
      Fail(3, AudioErrBadFormat, path + ": " + why);
      return AudioErrBadFormat;
    }
    stream = new SoundStream(this, SoundClassWave, wav.sampleRate, wav.channels,
                             uint32_t(wav.sampleRate * wav.channels * 2));
    stream->samples_ = std::move(wav.samples);
  } else {
    MpegAudio mpeg;
    if (!DecodeMpegAudio(bytes.data(), bytes.size(), &mpeg, &why)) {
      Fail(3, AudioErrBadFormat, path + ": " + why);
      return AudioErrBadFormat;
    }
    // The bit rate in bytes per second, so that position / (rate * 8) reads seconds.
    uint32_t byteRate = std::max<uint32_t>(1, mpeg.bitRate / 8);
    stream = new SoundStream(this, SoundClassMpegStream, mpeg.sampleRate, mpeg.channels, byteRate);
    stream->samples_ = std::move(mpeg.samples);
  }
  stream->loop_ = (descriptor->flags & StreamFlagLoop) != 0;
  Pump();
  Lock();
  streams_.push_back(stream);
  Unlock();
  *out = stream;
  return AudioOk;
}

PcmFeed* SoundEngine::OpenPcmFeed(int sampleRate, int channels) {
  if (!mixerReady_) {
    Fail(4, AudioErrNotReady, "the software mixer is not installed");
    return nullptr;
  }
  if (sampleRate < 1000 || sampleRate > kMaxMixRate || channels < 1 || channels > 2) {
    Fail(4, AudioErrArgument, "a PCM feed takes 1 or 2 channels at 1000 to 192000 Hz");
    return nullptr;
  }
  auto* feed = new PcmFeed(this, sampleRate, channels);
  Pump();
  Lock();
  streams_.push_back(feed);
  Unlock();
  return feed;
}

void SoundEngine::Remove(SoundStream* stream) {
  Pump();
  Lock();
  auto it = std::find(streams_.begin(), streams_.end(), stream);
  bool found = it != streams_.end();
  if (found) streams_.erase(it);
  Unlock();
  if (found) delete stream;
}

size_t SoundEngine::StreamCount() const {
  Lock();
  size_t n = streams_.size();
  Unlock();
  return n;
}

// SDL's audio thread calls this with the device lock held.
void SoundEngine::DeviceCallback(void* user, uint8_t* stream, int len) {
  auto* engine = static_cast<SoundEngine*>(user);
  tInsideCallback = true;
  engine->RenderLocked(reinterpret_cast<int16_t*>(stream), size_t(len) / (2 * sizeof(int16_t)));
  tInsideCallback = false;
}

void SoundEngine::Render(int16_t* out, size_t frames) {
  Lock();
  RenderLocked(out, frames);
  Unlock();
}

void SoundEngine::RenderLocked(int16_t* out, size_t frames) {
  if (accum_.size() < frames * 2) accum_.resize(frames * 2);
  std::fill(accum_.begin(), accum_.begin() + ptrdiff_t(frames * 2), 0);
  for (SoundStream* s : streams_)
    if (s->state_ == StreamStatePlaying) MixerAccess::MixInto(*s, accum_.data(), frames, mixRate_);
  if (!out) return;
  for (size_t i = 0; i < frames * 2; ++i)
    out[i] = int16_t(std::clamp<int32_t>(accum_[i], -32768, 32767));
}

void SoundEngine::Pump() {
  if (!wallClock_) return;
  const double elapsed = NowSeconds() - wallStart_;
  if (!(elapsed > 0)) return;
  const uint64_t due = uint64_t(elapsed * mixRate_);
  Lock();
  while (wallMixed_ < due) {
    uint64_t n = std::min<uint64_t>(due - wallMixed_, kWallChunkFrames);
    RenderLocked(nullptr, size_t(n));
    wallMixed_ += n;
  }
  Unlock();
}

}  // namespace plat
