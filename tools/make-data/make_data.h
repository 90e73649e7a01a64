// The placeholder data writer: each subsystem writes the stand-in files its tables and code name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace makedata {

struct Target {
  std::string root;       // the working directory of the game: holds data/ and tanzora.cfg
  std::string mediaRoot;  // the media root the settings file names
  std::string installFolder;
};

// Each returns false (after printing why on stderr) when it could not write its files.
bool WriteShellData(const Target& target);
bool WriteRenderData(const Target& target);
bool WriteAudioData(const Target& target);
bool WriteVideoData(const Target& target);
bool WriteStageAndDancerData(const Target& target);
bool WriteDanceData(const Target& target);
bool WriteScreensData(const Target& target);  // title, hub, intros, quit, credits, reset, results, song chooser
bool WriteSavedFilesData(const Target& target);  // the load and save screens
bool WriteFreePlayData(const Target& target);    // the free-play stage, its move lists and floor
bool WriteSideScreensData(const Target& target);  // quiz, options, help, chooser, vault
bool WriteDanceSceneData(const Target& target);

// Where each lane's symbol shows on screen (the lane pictures carry it at its own column): the
// left x and the width, in pixels.
int LaneColumnLeft(int lane);
int LaneColumnWidth(int lane);

// Helpers shared by the writers.
// True when a file is already at path, under any spelling of its name that the game would find:
// the writers never replace a file, so a picture or clip the user put into the installation
// stays, and only missing files are written. Counts the files kept.
bool KeepsExistingFile(const std::string& path);
// For a writer that found no file at path: makes its folders and gives the name to write to, the
// one the game will read (folders that exist under another spelling are used). Counts it written.
bool PrepareToWrite(const std::string& path, std::string* onDisk);
int KeptFileCount();
int WrittenFileCount();
bool WriteBytes(const std::string& path, const void* data, size_t size);  // makes the folders
std::string JoinPath(const std::string& a, const std::string& b);
// A game path's file name without its folders and extension ("data\\Screen1.bmp" -> "Screen1").
std::string BaseName(const std::string& path);
// Little-endian fields, as every binary file of the game stores them.
void PutU16(std::vector<uint8_t>& out, uint32_t v);
void PutU32(std::vector<uint8_t>& out, uint32_t v);

}  // namespace makedata
