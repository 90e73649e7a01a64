// make-data DIR: writes a complete placeholder installation into DIR (created if missing): the
// settings file, the data tree and the media root. The game's own art, songs, voices and movies
// are never part of this project; these stand-ins only let the game run and be tested.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/files.h"
#include "tools/make-data/make_data.h"

namespace makedata {

// An empty first part gives the second part alone, so a relative path doesn't turn into one that
// starts at "/". A slash already ending the first part isn't doubled: "/" and "media" give
// "/media".
std::string JoinPath(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (a.back() == '/') return a + b;
  return a + "/" + b;
}

// The folders are cut off before the dot is searched for, so a dot in a folder name can't shorten
// the result. Only the last extension goes: "data/a.b.tga" gives "a.b".
std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first, so 0x12345678 is stored as the bytes 78 56 34 12.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

namespace {
// The files this run found or wrote, by their name on disk: a name that several tables give, in
// whatever spelling, is written once and counted once.
std::set<std::string> handledFiles;
int keptFiles = 0;
int writtenFiles = 0;
}  // namespace

bool KeepsExistingFile(const std::string& path) {
  // Looked up as the game looks it up: each part of the name matched ignoring case when the exact
  // spelling is missing, so a file the user put in under another spelling is found and kept.
  const std::string onDisk = plat::ResolvePath(path);
  struct stat info {};
  if (::stat(onDisk.c_str(), &info) != 0) return false;
  if (handledFiles.insert(onDisk).second) ++keptFiles;
  return true;
}

bool PrepareToWrite(const std::string& path, std::string* onDisk) {
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && !plat::MakeFolders(path.substr(0, slash))) {
    std::fprintf(stderr, "make-data: cannot create the folder of %s\n", path.c_str());
    return false;
  }
  // The folders may exist under another spelling: the file goes into them, as the game reads it.
  *onDisk = plat::ResolvePath(path);
  handledFiles.insert(*onDisk);
  ++writtenFiles;
  return true;
}

int KeptFileCount() { return keptFiles; }
int WrittenFileCount() { return writtenFiles; }

bool WriteBytes(const std::string& path, const void* data, size_t size) {
  if (KeepsExistingFile(path)) return true;
  std::string onDisk;
  if (!PrepareToWrite(path, &onDisk)) return false;
  FILE* f = std::fopen(onDisk.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "make-data: cannot write %s\n", onDisk.c_str());
    return false;
  }
  bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::fprintf(stderr, "make-data: short write on %s\n", onDisk.c_str());
  return ok;
}

}  // namespace makedata

// A variable that is set but empty is treated like an unset one.
static std::string DefaultInstallFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/tanzora";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tanzora";
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-data DIR\n");
    return 2;
  }
  makedata::Target target;
  target.root = argv[1];
  while (target.root.size() > 1 && target.root.back() == '/') target.root.pop_back();
  target.mediaRoot = makedata::JoinPath(target.root, "media");
  target.installFolder = DefaultInstallFolder();
  if (!plat::MakeFolders(target.root) || !plat::MakeFolders(target.mediaRoot)) {
    std::fprintf(stderr, "make-data: cannot create %s\n", target.root.c_str());
    return 1;
  }
  bool ok = true;
  ok = makedata::WriteShellData(target) && ok;
  ok = makedata::WriteRenderData(target) && ok;
  ok = makedata::WriteAudioData(target) && ok;
  ok = makedata::WriteVideoData(target) && ok;
  ok = makedata::WriteStageAndDancerData(target) && ok;
  ok = makedata::WriteDanceData(target) && ok;
  ok = makedata::WriteScreensData(target) && ok;
  ok = makedata::WriteSavedFilesData(target) && ok;
  ok = makedata::WriteFreePlayData(target) && ok;
  ok = makedata::WriteSideScreensData(target) && ok;
  ok = makedata::WriteDanceSceneData(target) && ok;
  if (!ok) return 1;
  std::printf("make-data: placeholder installation in %s: %d files written, %d files that were already there were kept as they are\n",
              target.root.c_str(), makedata::WrittenFileCount(), makedata::KeptFileCount());
  return 0;
}
