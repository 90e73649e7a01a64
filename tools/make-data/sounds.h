// Stand-in sounds for the placeholder data: short tones as WAV files, and songs as MPEG audio
// with a click on every beat.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace makedata {

// Kinds of stand-in clip; each sounds different, so a listener can tell them apart. Numbers
// past the named kinds give further distinct tones (a pitch step each).
enum ToneKind : int {
  ToneClick = 0,      // a short tick (menu clicks)
  ToneRoll = 1,       // a soft blip (menu roll-overs)
  TonePraise = 2,     // a rising major arpeggio
  ToneCriticism = 3,  // a falling low buzz
  ToneVoice = 4,      // a warbling voice-like tone (voice-overs)
  ToneCrowd = 5,      // noise swelling like a crowd
  ToneChime = 6,      // a bell (correct answers, wins)
  ToneBuzz = 7,       // a harsh buzz (wrong answers, losses)
  ToneNamedKinds = 8,
};

// Writes a 16-bit mono 22050 Hz wave of the given length (folders are made; a game path's
// doubled slashes are fine). False after a line on stderr.
bool WriteToneWav(const std::string& path, double seconds, int kind);

// The samples WriteToneWav writes (22050 Hz mono).
std::vector<int16_t> MakeTone(double seconds, int kind);

// Writes a song: a click on every beat (accented every fourth) over a soft hum whose pitch
// follows hum, encoded as MPEG audio. Its length is a whole number of beats near seconds, so
// the beat grid holds when the song loops. encoder receives the FFmpeg encoder used.
bool WriteClickSong(const std::string& path, double seconds, double secondsPerBeat, int hum,
                    std::string* encoder);

// A game path made into a path of the file system under root: "\\" and doubled slashes become
// single slashes.
std::string GameFilePath(const std::string& root, const std::string& gamePath);

}  // namespace makedata
