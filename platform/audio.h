// The audio library the sound layer plays through: one engine that owns a small software mixer
// on an SDL2 audio device, and stream objects (wave clips, MPEG audio songs, and a PCM feed for
// the movie players) with play, pause, stop, state, position, volume and looping.
//
// Every call returns AudioOk (1) on success; after a failure the engine keeps an error code and
// a text. The mixer itself is a plain function of the streams (Render), so tests and benchmarks
// run it without a device. A stream's position counts the samples the mixer has really played:
// it freezes on pause, goes back to 0 on stop and wraps when a looping stream starts over.
// On a device (SDL's, or a scripted one in tests) the position is what is being heard: the
// samples mixed, interpolated between the device's callbacks on the monotonic clock, less the
// device's output latency; it never goes back while a stream plays and moves smoothly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace plat {

// Result and error codes of the library.
enum AudioResult : int {
  AudioOk = 1,
  AudioErrNotReady = 2,     // the engine was not initialised, or the mixer not installed
  AudioErrDevice = 3,       // the audio subsystem could not start at all
  AudioErrArgument = 4,     // a null or out-of-range argument
  AudioErrOpenFile = 5,     // the sound file cannot be read
  AudioErrBadFormat = 6,    // the file is not a sound of the class asked for
  AudioErrUnknownClass = 7, // no such sound class
};

// The device the engine opens.
enum AudioDevice : int {
  AudioDeviceNone = 0,     // no device: the owner calls Render itself (tests, benchmarks)
  AudioDeviceClock = 1,    // no device: the streams advance with the game clock (plat::NowSeconds),
                           // caught up whenever one is asked or changed
  AudioDeviceDefault = 2,  // SDL's audio device; SDL's "dummy" driver, then the clock mixer,
                           // when no real device can be opened
  AudioDeviceScripted = 3, // no device: the owner calls Render as the device's callback, at the
                           // times it chooses on the game clock; positions are those heard, as
                           // on a real device of DeviceBufferFrames frames a callback
};

// The device buffer asked for: as small as plays without underruns (11.6 ms at 44100 Hz).
constexpr uint32_t DeviceBufferFrames = 512;

// The classes of sound the engine opens.
enum SoundClass : int {
  SoundClassWave = 4,        // a RIFF/WAVE file, read whole
  SoundClassMpegStream = 5,  // an MPEG audio file (layer I, II or III)
};

// What a stream is doing.
enum StreamStateValue : uint32_t {
  StreamStateStopped = 0,  // never played, or stopped: the position is 0
  StreamStatePaused = 1,
  StreamStatePlaying = 2,
  StreamStateEnded = 3,    // a one-shot played to its end
};

// Bits of a stream descriptor's flags word.
constexpr uint32_t StreamFlagLoop = 1;  // start over at the end until stopped

// What the game hands to GetSoundClass.
struct StreamDescriptor {
  uint32_t tag = 0x201;
  const char* path = nullptr;  // the game's path, opened through the file layer
  uint32_t flags = 0;          // StreamFlag bits
  uint32_t mode = 2;
};

// The error record of the latest failure.
struct AudioError {
  uint32_t where = 0;  // the engine call that failed (1 init, 2 mixer, 3 getSoundClass, 4 feed)
  int32_t code = AudioOk;
};

class SoundEngine;

// One playing thing in the mixer. Streams are made by the engine and freed by Release().
class SoundStream {
 public:
  void Play();    // from the start when stopped or ended; a paused stream resumes
  void Pause();   // only a playing stream pauses
  void Stop();    // stops and rewinds to 0
  uint32_t State() const;  // a StreamStateValue
  void Release();          // leaves the mixer and frees the stream; do not use it afterwards
  // The position in the library's unit: bits of the source stream played, so that
  // Position() / (BitRate() * 8.0) is the playback time in seconds (wraps at 2^32).
  uint32_t Position() const;
  // Bytes per second of the source: the MPEG stream's bit rate / 8, or the PCM data rate of a
  // wave or feed stream.
  uint32_t BitRate() const;
  void SetVolume(float fraction);  // 0.0 to 1.0, clamped
  float Volume() const;
  void SetLooping(bool on);
  bool Looping() const;

  // Exact counts for tests and the movie players.
  uint64_t PlayedFrames() const;  // sample frames of the source played since the start
  double PlayedSeconds() const;   // PlayedFrames() / SampleRate()
  int SampleRate() const;
  int Channels() const;
  uint64_t LengthFrames() const;  // decoded length (a feed: the frames queued so far in total)
  SoundClass Class() const;

 protected:
  friend class SoundEngine;
  friend struct MixerAccess;
  SoundStream(SoundEngine* engine, SoundClass cls, int rate, int channels, uint32_t bitRate);
  virtual ~SoundStream();
  SoundEngine* engine_;
  SoundClass class_;
  int rate_;
  int channels_;
  uint32_t bitRate_;
  std::vector<int16_t> samples_;  // interleaved; a feed keeps only what is still to play
  uint64_t frameOffset_ = 0;      // frames of the source before samples_[0] (feeds drop played data)
  uint64_t cursor_ = 0;           // next source frame, 32.32 fixed point through cursorFrac_
  uint32_t cursorFrac_ = 0;
  uint64_t loops_ = 0;            // times a looping stream started over since it was started
  // The heard position on a device: the stream's frames and the device's frames when the latest
  // block that mixed it began, and how far that block took the stream; the value the position
  // last reported and when, below which it never goes while the stream plays.
  uint64_t anchorBlock_ = 0;  // the engine's count of device blocks at that block
  uint64_t anchorFrames_ = 0;
  uint64_t anchorDeviceFrames_ = 0;
  uint64_t anchorSpan_ = 0;
  bool anchored_ = false;        // a block has mixed the stream since it last started or resumed
  mutable double heardFloor_ = 0.0;
  mutable double heardFloorTime_ = 0.0;
  uint64_t MixedFrames() const;  // source frames mixed since the start, loops counted out
  double HeardFrames() const;    // the same as heard now (the lock held), loops counted out
  double HeardPosition() const;  // HeardFrames wrapped into the stream, takes the lock
  uint32_t state_ = StreamStateStopped;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool feed_ = false;
  bool feedEnded_ = false;

 public:
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;
};

// A stream the owner fills with interleaved signed 16-bit samples (the movies' sound). When the
// mixer runs out of queued samples it plays silence and the position waits for more.
class PcmFeed : public SoundStream {
 public:
  // Appends frames (frames * Channels() samples). False when the stream is not a feed.
  bool Queue(const int16_t* samples, size_t frames);
  size_t QueuedFrames() const;  // frames queued and not yet played
  void ClearQueue();

 private:
  friend class SoundEngine;
  PcmFeed(SoundEngine* engine, int rate, int channels);
};

class SoundEngine {
 public:
  SoundEngine();
  ~SoundEngine();  // releases every stream still open and closes the device
  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;

  // Starts the audio output. device: an AudioDevice; minRate: the lowest mixing rate the game
  // accepts (the mixer runs at 44100 Hz or at minRate when that is higher); options: unused, 0.
  int Init(int device, unsigned int minRate, int options);
  // Makes the mixer ready to take streams; Init must have succeeded.
  int InstallSoftwareMixer();
  // Opens a sound file of the given class as a stream; *out is set only on success.
  int GetSoundClass(int soundClass, const StreamDescriptor* descriptor, SoundStream** out);
  // Opens a PCM feed stream (1 or 2 channels, 1000 to 192000 Hz); null on failure.
  PcmFeed* OpenPcmFeed(int sampleRate, int channels);

  AudioError GetLastError() const;
  const char* GetLastErrorString() const;

  // The mixer: renders frames of interleaved stereo 16-bit output from every playing stream
  // and advances their positions. The device's callback calls it; with AudioDeviceNone and
  // AudioDeviceScripted the owner calls it. Safe to call from any thread.
  void Render(int16_t* out, size_t frames);
  int MixRate() const { return mixRate_; }
  bool HasDevice() const { return deviceId_ != 0; }
  // The device's buffer in frames and its output latency in seconds (0 without a device).
  uint32_t BufferFrames() const { return bufferFrames_; }
  double OutputLatency() const { return latency_; }
  size_t StreamCount() const;

  // Used by the streams.
  void Lock() const;
  void Unlock() const;
  void Pump();  // the wall-clock mixer without a device: catches up with the clock

 private:
  friend class SoundStream;
  static void DeviceCallback(void* user, uint8_t* stream, int len);
  void Fail(uint32_t where, int code, const std::string& text);
  void Remove(SoundStream* stream);
  void RenderLocked(int16_t* out, size_t frames);
  // One callback of the device: the block's time on the device clock, then the mix.
  void RenderDeviceBlock(int16_t* out, size_t frames);
  void StartDeviceClock(uint32_t bufferFrames, int rate);  // says the buffer and latency once

  std::vector<SoundStream*> streams_;
  std::vector<int32_t> accum_;
  uint32_t deviceId_ = 0;
  int sdlAudio_ = 0;  // 1: SDL's audio subsystem started; 2: SDL's dummy driver started directly
  bool initialised_ = false;
  bool mixerReady_ = false;
  bool wallClock_ = false;  // no device at all: mix by the clock on every query
  uint64_t wallMixed_ = 0;  // frames already mixed by the wall-clock mixer
  double wallStart_ = 0;
  int mixRate_ = 44100;
  // The device clock: positions are heard through a device (SDL's or the scripted one).
  bool deviceClock_ = false;
  bool scripted_ = false;
  uint32_t bufferFrames_ = 0;
  double latency_ = 0.0;
  uint64_t blockSerial_ = 0;    // device blocks mixed so far
  uint64_t deviceFrames_ = 0;   // frames the device's callbacks have taken so far
  // The device clock: frames taken against callback time, fitted over the latest callbacks (the
  // offset) and over the whole run since the clock last started afresh (the rate), so that the
  // callbacks' jitter is smoothed out and a device that runs a little fast or slow is followed.
  static constexpr int kClockWindow = 16;
  struct ClockPoint {
    double time;     // seconds since the run started
    double frames;   // device frames since the run started
  };
  ClockPoint recent_[kClockWindow] = {};
  int recentCount_ = 0;         // callbacks in the run so far
  ClockPoint firstMean_ = {};   // mean of the run's first kClockWindow callbacks
  double runTime_ = 0.0;        // when the run started, and the device frames then
  double runFrames_ = 0.0;
  double clockRate_ = 0.0;      // device frames a second
  ClockPoint recentMean_ = {};
  void TimeDeviceBlock(double now);
 public:
  // The device frames being heard now (fractional), as the device clock tells; 0 without one.
  double DeviceFramesHeard(double now) const;
 private:
  AudioError lastError_;
  std::string lastErrorText_;
  mutable std::recursive_mutex mutex_;  // taken when there is no device lock
};

}  // namespace plat
