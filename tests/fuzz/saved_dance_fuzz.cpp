// Any bytes as the start of a saved dance of the fixed size: a dance is taken only when every
// field is one the game can play, else refused with the dance left as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/saved_dances.h"
#include "gameplay/move_table.h"
#include "tables/frontend_tables.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  std::vector<uint8_t> bytes(data, data + size);
  static SavedDance dance;
  std::memset(&dance, 0x5A, sizeof dance);
  static SavedDance before;
  before = dance;
  std::string why;
  // The last byte of the input, when there is one, picks whether the file claims the fixed size.
  const uint64_t fileSize = size && (data[size - 1] & 1) ? size : DanceFileSize;
  if (!DecodeDance(bytes.empty() ? nullptr : bytes.data(), bytes.size(), fileSize, &dance, &why)) {
    if (std::memcmp(&dance, &before, sizeof dance) != 0) __builtin_trap();
    if (why.empty()) __builtin_trap();
    return 0;
  }
  if (fileSize != DanceFileSize || size < DanceFileHeaderSize) __builtin_trap();
  if (dance.dancer < 0 || dance.dancer > 6) __builtin_trap();
  if (!std::memchr(dance.songName, 0, sizeof dance.songName)) __builtin_trap();
  bool known = false;
  for (const FreePlaySong& song : FreePlaySongs) known |= std::strcmp(song.file, dance.songName) == 0;
  if (!known) __builtin_trap();
  const DanceRecordingData& r = dance.recording;
  if (r.count < 0 || r.count > DanceRecordCapacity) __builtin_trap();
  for (int i = 0; i < r.count; ++i) {
    if (r.entries[i].moveId < 0 || r.entries[i].moveId >= DefinedMoveCount) __builtin_trap();
    if (!std::isfinite(r.entries[i].time)) __builtin_trap();
    if (i > 0 && r.entries[i].time < r.entries[i - 1].time) __builtin_trap();
  }
  // The song is the bytes read, up to and after its end.
  if (std::memcmp(dance.songName, bytes.data() + DanceFileSongOffset, DanceFileSongSize) != 0) __builtin_trap();
  return 0;
}
