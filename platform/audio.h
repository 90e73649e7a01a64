// The audio library the sound layer plays through: one engine that owns a small software mixer
// on an SDL2 audio device, and stream objects (wave clips, MPEG audio songs, and a PCM feed for
// the movie players) with play, pause, stop, state, position, volume and looping.
//
// Every call returns AudioOk (1) on success; after a failure the engine keeps an error code and
// a text. The mixer itself is a plain function of the streams (Render), so tests and benchmarks
// run it without a device. A stream's position counts the samples the mixer has really played:
// it freezes on pause, goes back to 0 on stop and wraps when a looping stream starts over.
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
};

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
  uint64_t played_ = 0;           // frames played since the start (wraps on loop)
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
  // and advances their positions. The device's callback calls it; with AudioDeviceNone the
  // owner calls it. Safe to call from any thread.
  void Render(int16_t* out, size_t frames);
  int MixRate() const { return mixRate_; }
  bool HasDevice() const { return deviceId_ != 0; }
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
  AudioError lastError_;
  std::string lastErrorText_;
  mutable std::recursive_mutex mutex_;  // taken when there is no device lock
};

}  // namespace plat
