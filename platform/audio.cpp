/*
 * Mixes decoded sounds into 16-bit stereo and works out how much of each stream has been heard.
 * SoundEngine owns the streams and runs MixerAccess::MixInto over the playing ones, driven by
 * SDL's audio thread, by Render, or by Pump when wall time stands in for a device. Streams in its
 * list are changed under the engine lock, because the audio thread uses them too. With a device
 * clock, each block ties a stream's frames to device frames, and HeardFrames turns that into a
 * smooth position. Call Init, then InstallSoftwareMixer, before opening streams.
 */
#include "platform/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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
// Pump mixes long gaps in pieces of this size, which keeps the accumulator small however long the
// caller was away.
constexpr uint64_t kWallChunkFrames = 4096;

// The device clock starts afresh when a callback comes further than this many blocks from its
// course (a stall, a device restart); and the position may run at most this much faster than
// real time to close a gap, so that it never jumps.
constexpr double kClockRestartBlocks = 3.0;
constexpr double kCatchUpRate = 1.1;
constexpr double kCatchUpSlack = 0.0002;  // seconds of the stream a read may move beyond that

// Whether the caller already holds the device lock (the device's own callback).
thread_local bool tInsideCallback = false;

}  // namespace

// The mixer's view of a stream.
struct MixerAccess {
  // Counts frames from the stream's start, including feed frames already dropped, so it can be
  // compared directly with cursor_.
  static uint64_t Length(const SoundStream& s) {
    return s.frameOffset_ + s.samples_.size() / size_t(s.channels_);
  }

  // Adds this stream's next frames to the accumulator (stereo pairs) and advances it.
  static void MixInto(SoundStream& s, int32_t* accum, size_t frames, int mixRate) {
    // Source frames per output frame in 32.32 fixed point: a 22050 Hz stream in a 44100 Hz mix
    // steps by 0x80000000, half a frame.
    const uint64_t step = (uint64_t(uint32_t(s.rate_)) << 32) / uint64_t(mixRate);
    // 16.16 fixed point, rounded: volume 1.0 gives 65536 and 0.5 gives 32768.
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
          // One step may pass the end of a very short loop more than once, hence the division:
          // length 100 and frame 250 add 2 loops and leave frame 50.
          s.loops_ += frame / length;
          cursor -= (length << 32) * ((frame) / length);
          frame = cursor >> 32;
        } else {
          s.state_ = StreamStateEnded;
          // Parks the cursor exactly at the end, so MixedFrames reports the full length and no
          // overshoot.
          cursor = length << 32;
          break;
        }
      }
      uint64_t next = frame + 1;
      // The last frame blends into frame 0 when looping and otherwise into itself, so no sample
      // past the end is read.
      if (next >= length) next = (s.loop_ && !s.feed_) ? 0 : frame;
      const int16_t* a = data + size_t(frame - s.frameOffset_) * size_t(channels);
      const int16_t* b = data + size_t(next - s.frameOffset_) * size_t(channels);
      // Fifteen bits keep the blend within int32_t: the largest difference, 65535, times 32767 is
      // 2147385345, just below the limit.
      const int32_t t = int32_t(uint32_t(cursor) >> 17);  // 15-bit fraction
      int32_t left = a[0] + (((b[0] - a[0]) * t) >> 15);
      int32_t right = left;
      if (channels == 2) right = a[1] + (((b[1] - a[1]) * t) >> 15);
      // Sums stay 32 bits wide here; RenderLocked clamps them once all streams are in.
      accum[2 * f] += int32_t((int64_t(left) * gain) >> 16);
      accum[2 * f + 1] += int32_t((int64_t(right) * gain) >> 16);
      cursor += step;
    }
    // A feed faster than the mixer can step past its last queued frame: those frames were not
    // played, so it waits there for them.
    if (s.feed_ && (cursor >> 32) > length) cursor = length << 32;
    s.cursor_ = cursor >> 32;
    s.cursorFrac_ = uint32_t(cursor);
    // Erasing shifts the remaining samples down, so it waits for a large block instead of running
    // at every mix.
    if (s.feed_ && s.cursor_ - s.frameOffset_ > kFeedKeepFrames) {
      // Drop what has been played, keeping the current frame for the interpolation.
      uint64_t drop = s.cursor_ - s.frameOffset_ - 1;
      s.samples_.erase(s.samples_.begin(), s.samples_.begin() + ptrdiff_t(drop * size_t(channels)));
      // The offset grows by what was erased, so Length and the cursor keep their meaning: with
      // offset 0 and cursor 70000, 69999 frames go and the offset becomes 69999.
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
  // Pump comes before the state change so that wall time already passed is mixed under the old
  // state. Otherwise the next Pump would count time before Play as played. The other methods that
  // pump first do so for the same reason.
  engine_->Pump();
  engine_->Lock();
  // An ended stream starts over, while a paused one goes on from its cursor.
  if (state_ == StreamStateEnded) {
    cursor_ = 0;
    cursorFrac_ = 0;
    loops_ = 0;
    heardFloor_ = 0.0;
  }
  if (state_ != StreamStatePlaying) {
    state_ = StreamStatePlaying;
    anchored_ = false;  // heard from the next block on; until then the position holds
    // Restarts the catch-up allowance in HeardFrames; without this, the time spent paused would
    // let the position leap ahead.
    heardFloorTime_ = NowSeconds();
  }
  engine_->Unlock();
}

void SoundStream::Pause() {
  engine_->Pump();
  engine_->Lock();
  if (state_ == StreamStatePlaying) {
    // The clock stops at what has been mixed less the latency: the device plays out what it
    // holds, and the stream goes on from there when it resumes, so the clock does too.
    if (engine_->deviceClock_)
      heardFloor_ = std::max(heardFloor_, double(MixedFrames()) - engine_->latency_ * rate_);
    state_ = StreamStatePaused;
    anchored_ = false;
  }
  engine_->Unlock();
}

void SoundStream::Stop() {
  engine_->Pump();
  engine_->Lock();
  state_ = StreamStateStopped;
  cursor_ = 0;
  cursorFrac_ = 0;
  loops_ = 0;
  heardFloor_ = 0.0;
  anchored_ = false;
  // A feed also loses its queue; its offset returns to 0 together with the cursor, as sample
  // lookups subtract one from the other.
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

// Remove deletes the stream, so the caller's pointer must not be used afterwards.
void SoundStream::Release() { engine_->Remove(this); }

// Runs on across loops: 2 loops of a 100-frame sound plus cursor 30 give 230.
uint64_t SoundStream::MixedFrames() const { return loops_ * MixerAccess::Length(*this) + cursor_; }

// Call with the engine lock held: though const, it records the result and the time as the floor
// for the next read. Without a device clock, what has been mixed counts as heard.
double SoundStream::HeardFrames() const {
  const double mixed = double(MixedFrames());
  if (!engine_->deviceClock_) return mixed;
  const double now = NowSeconds();
  double heard = heardFloor_;
  switch (state_) {
    case StreamStateStopped: heard = 0.0; break;
    case StreamStateEnded: heard = mixed; break;
    case StreamStatePlaying:
      if (anchored_) {
        // The stream plays at its own rate from where the latest block took it up, as far as the
        // block took it, heard as the device clock says (the latency already counted out).
        const double device = engine_->DeviceFramesHeard(now) - double(anchorDeviceFrames_);
        // For example, with anchor frame 1000 and 256 device frames heard since, a 22050 Hz stream
        // in a 44100 Hz mix stands at 1128. The span stops the estimate from running past what the
        // block really took.
        heard = double(anchorFrames_) + std::min(device * rate_ / engine_->mixRate_, double(anchorSpan_));
        // Never back, and no faster than a little above real time: a gap closes smoothly.
        const double most = heardFloor_ + ((now - heardFloorTime_) * kCatchUpRate + kCatchUpSlack) * rate_;
        heard = std::clamp(heard, heardFloor_, std::max(most, heardFloor_));
      }
      break;
    default: break;
  }
  heardFloor_ = heard;
  heardFloorTime_ = now;
  return heard;
}

double SoundStream::HeardPosition() const {
  engine_->Pump();
  engine_->Lock();
  double heard = HeardFrames();
  const uint64_t length = MixerAccess::Length(*this);
  // Only the returned value is wrapped. The stored floor keeps counting across loops, which the
  // never-back rule depends on.
  if (loop_ && !feed_ && length > 0 && heard >= double(length)) heard = std::fmod(heard, double(length));
  engine_->Unlock();
  return heard;
}

uint64_t SoundStream::PlayedFrames() const { return uint64_t(HeardPosition()); }

double SoundStream::PlayedSeconds() const { return HeardPosition() / double(rate_); }

uint32_t SoundStream::Position() const {
  // Bits of the source played: frames * (bytes per second * 8) / frames per second.
  uint64_t frames = PlayedFrames();
  // bitRate_ holds bytes per second. Splitting off whole seconds keeps the products small: 66150
  // frames at 44100 Hz and 176400 bytes per second give 1411200 + 705600 = 2116800 bits.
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
  // Tells the mixer to wait for more samples when the queue runs dry, where another stream would
  // loop or end.
  feed_ = true;
}

bool PcmFeed::Queue(const int16_t* samples, size_t frames) {
  if (!feed_ || (!samples && frames > 0)) return false;
  // Mixes the time already passed before the new samples arrive, so that they are not used up by a
  // gap that was silent.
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
  // With the offset at the cursor, Length equals cursor_ and nothing is queued. Position and state
  // stay as they were, unlike in Stop.
  frameOffset_ = cursor_;
  samples_.clear();
  engine_->Unlock();
}

// ---- SoundEngine -------------------------------------------------------------------------

SoundEngine::SoundEngine() = default;

SoundEngine::~SoundEngine() {
  if (deviceId_ != 0) {
    // Must come before the streams are deleted, because the callback walks streams_.
    SDL_CloseAudioDevice(deviceId_);  // waits for the callback to finish
    deviceId_ = 0;
  }
  for (SoundStream* s : streams_) delete s;
  streams_.clear();
  // sdlAudio_ records how Init started SDL audio, 1 for the subsystem and 2 for the dummy driver,
  // and each is shut down by its own counterpart.
  if (sdlAudio_ == 1) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (sdlAudio_ == 2) SDL_AudioQuit();
}

// With a device open, SDL's device lock keeps the callback out; without one, the mutex does the
// job. Code running inside the callback skips locking, since SDL already holds the lock there.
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

// where identifies the failing call: 1 for Init, 2 for InstallSoftwareMixer, 3 for GetSoundClass,
// 4 for OpenPcmFeed.
void SoundEngine::Fail(uint32_t where, int code, const std::string& text) {
  lastError_.where = where;
  lastError_.code = code;
  lastErrorText_ = text;
}

AudioError SoundEngine::GetLastError() const { return lastError_; }
const char* SoundEngine::GetLastErrorString() const { return lastErrorText_.c_str(); }

int SoundEngine::Init(int device, unsigned int minRate, int /*options*/) {
  if (initialised_) return AudioOk;
  // Brings the requested rate into 44100 to 192000, so a request for 22050 mixes at 44100.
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
  // No device is opened: the device clock advances with the blocks the caller asks of Render.
  if (device == AudioDeviceScripted) {
    scripted_ = true;
    StartDeviceClock(DeviceBufferFrames, mixRate_);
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
  want.samples = uint16_t(DeviceBufferFrames);
  want.callback = &SoundEngine::DeviceCallback;
  want.userdata = this;

  std::string why;
  SDL_AudioSpec have;
  std::memset(&have, 0, sizeof have);
  // First the system's own driver, then SDL's silent "dummy" driver.
  for (int attempt = 0; attempt < 2 && deviceId_ == 0; ++attempt) {
    int started = attempt == 0 ? SDL_InitSubSystem(SDL_INIT_AUDIO) : SDL_AudioInit("dummy");
    if (started != 0) {
      // Keeps the first error, so the message gives the reason the system's driver failed and not
      // a later one from the dummy driver.
      if (why.empty()) why = SDL_GetError();
      continue;
    }
    // The final 0 allows no format changes, so SDL converts where needed and the callback still
    // gets 16-bit stereo at mixRate_.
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
    // Without a device, wall time drives the mixer through Pump, so streams still advance and end.
    wallClock_ = true;
    wallStart_ = NowSeconds();
    wallMixed_ = 0;
    DebugOutputf("Audio: no sound device could be opened (%s); the game runs without sound.\n",
                 why.c_str());
  }
  initialised_ = true;
  if (deviceId_ != 0) {
    // The device opens paused, so the clock is set up before the first callback can use it.
    StartDeviceClock(have.samples, have.freq);
    SDL_PauseAudioDevice(deviceId_, 0);
  }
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
  // Reading and decoding happen without the lock, so a long file does not hold up the audio
  // thread.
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
  // The engine owns the stream from here on; Release deletes it, or the engine's destructor does.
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
  // The pointer is only compared, not followed, so one that is not in the list is ignored.
  auto it = std::find(streams_.begin(), streams_.end(), stream);
  bool found = it != streams_.end();
  if (found) streams_.erase(it);
  Unlock();
  // Once out of the list the stream is beyond the callback's reach, so it can be deleted without
  // the lock.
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
  // A stereo frame takes 4 bytes, so a len of 2048 asks for 512 frames.
  engine->RenderDeviceBlock(reinterpret_cast<int16_t*>(stream), size_t(len) / (2 * sizeof(int16_t)));
  tInsideCallback = false;
}

void SoundEngine::Render(int16_t* out, size_t frames) {
  Lock();
  if (scripted_) RenderDeviceBlock(out, frames);
  else RenderLocked(out, frames);
  Unlock();
}

void SoundEngine::StartDeviceClock(uint32_t bufferFrames, int rate) {
  deviceClock_ = true;
  bufferFrames_ = bufferFrames;
  // What the mixer hands over is heard about one buffer later: the device plays one buffer
  // while the next is mixed.
  latency_ = rate > 0 ? double(bufferFrames) / double(rate) : 0.0;
  recentCount_ = 0;
  DebugOutputf("Audio: device buffer %u frames at %d Hz (%.1f ms), output latency %.1f ms", bufferFrames, rate,
               latency_ * 1000.0, latency_ * 1000.0);
}

// Fits a line to the callback times, because single callbacks arrive unevenly. Call it before
// deviceFrames_ is raised, so that each point pairs the time with the frames handed over until
// then.
void SoundEngine::TimeDeviceBlock(double now) {
  const double blockFrames = bufferFrames_ > 0 ? double(bufferFrames_) : 512.0;
  // Adding the latency back to the frames heard predicts the frames handed over; too large a
  // difference from the real count starts a new run.
  if (recentCount_ > 0 && std::fabs(DeviceFramesHeard(now) + latency_ * mixRate_ - double(deviceFrames_)) >
                              kClockRestartBlocks * blockFrames)
    recentCount_ = 0;
  if (recentCount_ == 0) {
    runTime_ = now;
    runFrames_ = double(deviceFrames_);
    clockRate_ = mixRate_;
  }
  const ClockPoint point{now - runTime_, double(deviceFrames_) - runFrames_};
  // A ring of the latest kClockWindow points, where the newest replaces the oldest.
  recent_[recentCount_ % kClockWindow] = point;
  ++recentCount_;
  const int n = std::min(recentCount_, kClockWindow);
  ClockPoint mean{0.0, 0.0};
  for (int i = 0; i < n; ++i) {
    mean.time += recent_[i].time / n;
    mean.frames += recent_[i].frames / n;
  }
  recentMean_ = mean;
  if (recentCount_ == kClockWindow) firstMean_ = mean;
  // The rate between the run's first callbacks and its latest, once they lie apart.
  if (recentCount_ >= 3 * kClockWindow && mean.time > firstMean_.time) {
    const double rate = (mean.frames - firstMean_.frames) / (mean.time - firstMean_.time);
    // At a mix rate of 44100 the measured rate is held between 35280 and 55125.
    clockRate_ = std::clamp(rate, 0.8 * mixRate_, 1.25 * mixRate_);
  }
}

double SoundEngine::DeviceFramesHeard(double now) const {
  if (!deviceClock_ || recentCount_ == 0) return 0.0;
  // Extends the line from the averaged point at clockRate_, then takes off the latency. Early in a
  // run the result can be negative.
  return runFrames_ + recentMean_.frames + (now - runTime_ - recentMean_.time) * clockRate_ - latency_ * mixRate_;
}

void SoundEngine::RenderDeviceBlock(int16_t* out, size_t frames) {
  TimeDeviceBlock(NowSeconds());
  ++blockSerial_;
  for (SoundStream* s : streams_) {
    if (s->state_ != StreamStatePlaying) continue;
    s->anchorBlock_ = blockSerial_;
    // Anchors must be taken before mixing moves the cursors, and the spans after it.
    s->anchorFrames_ = s->MixedFrames();
    s->anchorDeviceFrames_ = deviceFrames_;
    s->anchored_ = true;
  }
  RenderLocked(out, frames);
  deviceFrames_ += frames;
  // Tests the anchor and not the state, so a stream that ended within this block still gets its
  // span.
  for (SoundStream* s : streams_)
    if (s->anchored_ && s->anchorBlock_ == blockSerial_) s->anchorSpan_ = s->MixedFrames() - s->anchorFrames_;
}

void SoundEngine::RenderLocked(int16_t* out, size_t frames) {
  if (accum_.size() < frames * 2) accum_.resize(frames * 2);
  // MixInto adds to what is there, so the last block's sums must be cleared first.
  std::fill(accum_.begin(), accum_.begin() + ptrdiff_t(frames * 2), 0);
  for (SoundStream* s : streams_)
    if (s->state_ == StreamStatePlaying) MixerAccess::MixInto(*s, accum_.data(), frames, mixRate_);
  // Pump passes null: the streams have advanced, and no samples are wanted.
  if (!out) return;
  for (size_t i = 0; i < frames * 2; ++i)
    out[i] = int16_t(std::clamp<int32_t>(accum_[i], -32768, 32767));
}

void SoundEngine::Pump() {
  if (!wallClock_) return;
  const double elapsed = NowSeconds() - wallStart_;
  if (!(elapsed > 0)) return;
  // Computed from the start time and not from the last call, so rounding down does not add up over
  // many calls.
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
