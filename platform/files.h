// Files named the game's way: "data\\movies//kett.bik" or "data//Common//Yes//Yes0001.gym".
// Backslashes become slashes and each part of the path is matched case-insensitively when the
// exact spelling is missing. The game keeps its own strings; only this layer maps them.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

// Whether two names of one folder name the same file here: equal ignoring the case of ASCII
// letters, the one matching that ResolvePath uses for each part of a path.
bool SameFileName(const std::string& a, const std::string& b);
// The path to hand to the operating system. When nothing matches, the slash-mapped path itself.
std::string ResolvePath(const std::string& gamePath);
// fopen on the resolved path.
FILE* OpenFile(const char* gamePath, const char* mode);
bool FileExists(const char* gamePath);
// Reads the whole file; false when it cannot be opened or read. maxBytes guards against huge files.
bool ReadWholeFile(const char* gamePath, std::vector<uint8_t>* out, size_t maxBytes = 512u << 20);
// Writes a temporary file beside the target, then renames it over the target, so that a failed
// write leaves the old file whole. False on any failure (the old file is then untouched), with
// *error the system's error number of the step that failed. The temporary file has one name per
// target (TemporaryPathOf) and is locked while it is written, so a write that was cut short
// (the process killed) leaves at most that one file, which the next write of the target reuses
// and RemoveStaleTemporaries removes.
bool WriteFileAtomic(const char* gamePath, const void* data, size_t size, int* error = nullptr);
// The temporary file of a target: "<target>.tmp" beside it.
std::string TemporaryPathOf(const std::string& target);
// Removes the temporary files in a folder left by writes of "*<extension>" files ("*.sav.tmp",
// extension in any case) whose process is gone: a file still locked by a writer is kept.
// Returns the names removed.
std::vector<std::string> RemoveStaleTemporaries(const char* folderGamePath, const char* extension);
// Why a file could not be written (or read), in words for the player from a system error number:
// "the disk is full", "the folder is read-only", ... followed by the system's own text.
std::string FileErrorText(int error, bool writing = true);
bool RemoveFile(const char* gamePath);
// Names (not paths) of the regular files in a folder, sorted; empty when it cannot be read.
std::vector<std::string> ListFolder(const char* gamePath);
bool MakeFolders(const std::string& path);  // mkdir -p

// The names of the regular files directly in a folder, sorted by name. Symbolic links are left
// out, so nothing listed leads outside the folder. False (and *names empty) when the folder
// cannot be read.
bool ListFolderFiles(const char* gamePath, std::vector<std::string>* names);
// Reads at most maxBytes of a regular file that is not a symbolic link into out; *size is the
// file's whole size. False when it cannot be opened or read, with errno saying why.
bool ReadFileNoFollow(const char* gamePath, std::vector<uint8_t>* out, size_t maxBytes, uint64_t* size);
// True when the path names a folder (links followed).
bool IsFolder(const char* gamePath);

}  // namespace plat
