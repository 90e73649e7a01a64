#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace plat {

bool SameFileName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

namespace {

// Because lstat does not follow links, a link whose target is missing still counts as present and
// keeps its spelling.
bool PathExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Follows links, so a link to a folder counts as a folder.
bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Backslashes to slashes, runs of slashes to one: "data\\movies//kett.bik" -> "data/movies/kett.bik".
std::string MapSlashes(const std::string& gamePath) {
  std::string out;
  out.reserve(gamePath.size());
  for (char c : gamePath) {
    if (c == '\\') c = '/';
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(c);
  }
  return out;
}

// The entries of `folder` whose names equal `name` ignoring case, in name order so the answer
// does not depend on the directory's order.
std::vector<std::string> FindIgnoringCase(const std::string& folder, const std::string& name) {
  std::vector<std::string> found;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return found;
  while (struct dirent* entry = ::readdir(dir)) {
    if (SameFileName(entry->d_name, name)) found.push_back(entry->d_name);
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end());
  return found;
}

// "a/b" gives {"a", "b"} and "a/" gives {"a", ""}; the empty last part is what lets Search keep a
// trailing slash. An empty path gives one empty part.
std::vector<std::string> SplitParts(const std::string& path) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t slash = path.find('/', pos);
    if (slash == std::string::npos) slash = path.size();
    parts.push_back(path.substr(pos, slash - pos));
    pos = slash + 1;
  }
  return parts;
}

// Finds parts[i..] under `prefix` (which is empty or ends with '/'), trying every spelling of
// each part, so that "Data" and "data" side by side behave as one folder would. The longest
// prefix found so far is kept in *best for the case that nothing matches in full.
bool Search(const std::string& prefix, const std::vector<std::string>& parts, size_t i, size_t* bestDepth,
            std::string* best, int* budget) {
  if (i == parts.size()) {
    *best = prefix;
    *bestDepth = parts.size();
    return true;
  }
  const std::string& part = parts[i];
  const bool last = i + 1 == parts.size();
  // These parts are copied as they stand, with no lookup and no charge to the budget.
  if (part.empty() || part == "." || part == "..") {
    std::string next = prefix + part + (last ? "" : "/");
    // Only a strictly deeper match replaces *best, so among spellings that reach the same depth
    // the first one tried wins, and the exact spelling is tried first.
    if (i + 1 > *bestDepth) *bestDepth = i + 1, *best = next;
    return Search(next, parts, i + 1, bestDepth, best, budget);
  }
  if (--*budget < 0) return false;  // a pathological tree: stop looking
  const std::string exact = prefix + part + (last ? "" : "/");
  if (PathExists(prefix + part)) {
    if (i + 1 > *bestDepth) *bestDepth = i + 1, *best = exact;
    if (Search(exact, parts, i + 1, bestDepth, best, budget)) return true;
  }
  // Also reached when the exact spelling exists but the rest was not found under it: for
  // "Data/a.txt" with the file only in "data", the walk tries "Data/", fails, and goes on to
  // "data/".
  for (const std::string& name : FindIgnoringCase(prefix, part)) {
    if (name == part) continue;  // tried above
    std::string next = prefix + name + (last ? "" : "/");
    if (i + 1 > *bestDepth) *bestDepth = i + 1, *best = next;
    if (Search(next, parts, i + 1, bestDepth, best, budget)) return true;
  }
  return false;
}

}  // namespace

std::string ResolvePath(const std::string& gamePath) {
  const std::string mapped = MapSlashes(gamePath);
  if (mapped.empty() || PathExists(mapped)) return mapped;

  // Look each part up by name ignoring case. When nothing matches in full, the parts that were
  // found keep their spelling on disk and the rest is kept as the game gave it.
  std::string root;
  std::string rest = mapped;
  if (mapped[0] == '/') {
    root = "/";
    rest = mapped.substr(1);
  }
  const std::vector<std::string> parts = SplitParts(rest);
  std::string best = root;
  size_t bestDepth = 0;
  // Shared by all branches of the walk, because each matching spelling opens another branch. Once
  // 256 parts have been looked up, the deepest match so far is used.
  int budget = 256;
  if (Search(root, parts, 0, &bestDepth, &best, &budget)) return best;
  // For "Data\new\x.txt" with only "data" on disk, Search leaves best = "data/" and bestDepth = 1,
  // and this loop makes it "data/new/x.txt". That lets a new file land in the existing folder.
  for (size_t i = bestDepth; i < parts.size(); ++i) {
    best += parts[i];
    if (i + 1 < parts.size()) best += '/';
  }
  return best;
}

FILE* OpenFile(const char* gamePath, const char* mode) {
  if (!gamePath || !mode) return nullptr;
  return std::fopen(ResolvePath(gamePath).c_str(), mode);
}

bool FileExists(const char* gamePath) {
  if (!gamePath) return false;
  struct stat st;
  return ::stat(ResolvePath(gamePath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const char* gamePath, std::vector<uint8_t>* out, size_t maxBytes) {
  if (!gamePath || !out) return false;
  FILE* file = OpenFile(gamePath, "rb");
  if (!file) return false;
  std::vector<uint8_t> data;
  struct stat st;
  // A regular file that is too big is refused before any of it is read. Folders need their own
  // test because fopen can open one for reading on Linux.
  if (::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode)) {
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
      std::fclose(file);
      return false;
    }
    data.reserve(static_cast<size_t>(st.st_size));
  } else if (::fstat(::fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(file);
    return false;
  }
  uint8_t chunk[65536];
  bool ok = true;
  for (;;) {
    size_t got = std::fread(chunk, 1, sizeof chunk, file);
    // data.size() never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100000,
    // a first full chunk leaves 34464, and a second full chunk is refused.
    if (got > maxBytes - data.size()) {  // grew past the limit while we read it
      ok = false;
      break;
    }
    data.insert(data.end(), chunk, chunk + got);
    // A short count means end of file or an error, and ferror tells them apart. A file of exactly
    // 65536 bytes takes a second read that returns 0.
    if (got < sizeof chunk) {
      ok = !std::ferror(file);
      break;
    }
  }
  std::fclose(file);
  if (!ok) return false;
  *out = std::move(data);
  return true;
}

std::string TemporaryPathOf(const std::string& target) { return target + ".tmp"; }

namespace {

// Opens and locks the target's temporary file, emptied, for writing; -1 with *error set when it
// cannot be had (a live writer holds it: EBUSY).
int OpenTemporary(const std::string& temp, int* error) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      *error = errno;
      return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      *error = errno == EWOULDBLOCK ? EBUSY : errno;
      ::close(fd);
      return -1;
    }
    // A folder listing may have removed a stale file of this name between the open and the
    // lock: write only into the file that still bears the name.
    struct stat opened, named;
    if (::fstat(fd, &opened) == 0 && ::lstat(temp.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino && S_ISREG(opened.st_mode)) {
      if (::ftruncate(fd, 0) == 0) return fd;
      *error = errno;
      ::close(fd);
      return -1;
    }
    ::close(fd);
  }
  *error = EBUSY;
  return -1;
}

// Earlier builds named the temporary file "<target>.tmp-<process id>": such a file of a process
// that no longer runs is as stale as an unlocked "<target>.tmp".
bool IsEarlierTemporaryOfGoneProcess(const std::string& name, const std::string& suffix) {
  const size_t dash = name.rfind('-');
  if (dash == std::string::npos || dash < suffix.size() || dash + 1 == name.size() || name.size() - dash - 1 > 10)
    return false;
  if (!SameFileName(name.substr(dash - suffix.size(), suffix.size()), suffix)) return false;
  if (name.find_first_not_of("0123456789", dash + 1) != std::string::npos) return false;
  const long pid = std::stol(name.substr(dash + 1));
  return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

bool WriteFileAtomic(const char* gamePath, const void* data, size_t size, int* error) {
  auto fail = [error](int code) {
    if (error) *error = code;
    return false;
  };
  if (!gamePath || (!data && size)) return fail(EINVAL);
  const std::string target = ResolvePath(gamePath);
  if (target.empty() || target.back() == '/') return fail(EISDIR);
  const std::string temp = TemporaryPathOf(target);

  int failed = 0;
  const int fd = OpenTemporary(temp, &failed);
  if (fd < 0) return fail(failed);
  const char* bytes = static_cast<const char*>(data);
  size_t left = size;
  while (left > 0) {
    ssize_t n = ::write(fd, bytes, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0 ? errno : ENOSPC;  // nothing written and no error: the disk took no more
      break;
    }
    bytes += n;
    left -= static_cast<size_t>(n);
  }
  if (!failed && ::fsync(fd) != 0) failed = errno;
  struct stat old;
  const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (!failed && ::rename(temp.c_str(), target.c_str()) != 0) failed = errno;
  if (failed) {
    ::unlink(temp.c_str());  // still ours: the lock is held until the close below
    ::close(fd);
    return fail(failed);
  }
  // A file that is replaced keeps its permissions (set only now, so that the temporary file can
  // always be opened again by its owner).
  if (replacing) ::fchmod(fd, old.st_mode & 07777);
  ::close(fd);
  // Make the rename itself survive a power cut.
  size_t slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

std::vector<std::string> RemoveStaleTemporaries(const char* folderGamePath, const char* extension) {
  std::vector<std::string> removed;
  if (!folderGamePath || !extension) return removed;
  std::string folder = ResolvePath(folderGamePath);
  if (folder.empty()) folder = ".";
  const std::string suffix = TemporaryPathOf(extension);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return removed;
  const int dirFd = ::dirfd(dir);
  while (struct dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (IsEarlierTemporaryOfGoneProcess(name, suffix)) {
      struct stat named;
      if (::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(named.st_mode) &&
          ::unlinkat(dirFd, name.c_str(), 0) == 0)
        removed.push_back(name);
      continue;
    }
    if (name.size() <= suffix.size() || !SameFileName(name.substr(name.size() - suffix.size()), suffix)) continue;
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat opened, named;
    // A lock that can be taken has no writer: its process is gone.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino && ::unlinkat(dirFd, name.c_str(), 0) == 0) {
      removed.push_back(name);
    }
    ::close(fd);
  }
  ::closedir(dir);
  std::sort(removed.begin(), removed.end());
  return removed;
}

std::string FileErrorText(int error, bool writing) {
  const char* words;
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      words = "the disk is full";
      break;
    case EROFS:
      words = "the disk is read-only";
      break;
    case EACCES:
    case EPERM:
      words = writing ? "the folder is read-only for this user" : "this user may not read it";
      break;
    case ELOOP:
      words = "it is a link, which is not followed";
      break;
    case EISDIR:
      words = "a folder of that name is in the way: it is not a file";
      break;
    case ENOTDIR:
      words = "a part of the path is a file, not a folder";
      break;
    case ENOENT:
      words = writing ? "the folder is missing" : "it is not there any more";
      break;
    case ENAMETOOLONG:
      words = "the name is too long";
      break;
    default:
      words = "the system refused it";
      break;
  }
  return std::string(words) + " (" + std::strerror(error) + ")";
}

// Removes a link itself rather than its target, and fails on a folder.
bool RemoveFile(const char* gamePath) {
  if (!gamePath) return false;
  return ::unlink(ResolvePath(gamePath).c_str()) == 0;
}

std::vector<std::string> ListFolder(const char* gamePath) {
  std::vector<std::string> names;
  if (!gamePath) return names;
  std::string folder = ResolvePath(gamePath);
  if (folder.empty()) folder = ".";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  if (folder.back() != '/') folder += '/';
  while (struct dirent* entry = ::readdir(dir)) {
    struct stat st;
    // stat needs the folder in front of the bare name. It follows links, so a link to a regular
    // file is listed here but not by ListFolderFiles.
    if (::stat((folder + entry->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      names.push_back(entry->d_name);
    }
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool MakeFolders(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  if (resolved.empty()) return false;
  // Starting at 1 keeps a leading slash from giving an empty prefix. "data/save" makes "data" and
  // then "data/save".
  for (size_t pos = 1; pos <= resolved.size(); ++pos) {
    if (pos != resolved.size() && resolved[pos] != '/') continue;
    std::string prefix = resolved.substr(0, pos);
    if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  // EEXIST is also what mkdir reports for a plain file in the way, so the end result is checked
  // here.
  return IsDirectory(resolved);
}

bool ListFolderFiles(const char* gamePath, std::vector<std::string>* names) {
  if (!names) return false;
  names->clear();
  if (!gamePath) return false;
  std::string folder = ResolvePath(gamePath);
  if (folder.empty()) folder = ".";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  const int dirFd = ::dirfd(dir);
  while (struct dirent* entry = ::readdir(dir)) {
    struct stat st;
    // Looked up relative to the open folder, so the answer holds even if the folder is renamed
    // during the listing.
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      names->push_back(entry->d_name);
    }
  }
  ::closedir(dir);
  std::sort(names->begin(), names->end());
  return true;
}

bool ReadFileNoFollow(const char* gamePath, std::vector<uint8_t>* out, size_t maxBytes, uint64_t* size) {
  if (!gamePath || !out) {
    errno = EINVAL;
    return false;
  }
  const int fd = ::open(ResolvePath(gamePath).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  const bool statted = ::fstat(fd, &st) == 0;
  if (!statted || !S_ISREG(st.st_mode)) {
    const int why = !statted ? errno : (S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    ::close(fd);
    errno = why;
    return false;
  }
  std::vector<uint8_t> data(std::min<uint64_t>(maxBytes, static_cast<uint64_t>(st.st_size)));
  size_t got = 0;
  bool ok = true;
  while (got < data.size()) {
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;  // the file shrank while we read it
    got += static_cast<size_t>(n);
  }
  const int why = errno;
  ::close(fd);
  if (!ok) {
    errno = why;
    return false;
  }
  data.resize(got);
  *out = std::move(data);
  if (size) *size = static_cast<uint64_t>(st.st_size);
  return true;
}

bool IsFolder(const char* gamePath) { return gamePath && IsDirectory(ResolvePath(gamePath)); }

}  // namespace plat
