#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/debug.h"

namespace plat {

namespace {

// Lock files held by this process, by path; the descriptors stay open until release or exit.
// A forked child inherits the table but is not the instance: entries remember their owner.
struct HeldLock {
  int fd;
  pid_t owner;
};
std::map<std::string, HeldLock> heldLocks;

std::string LockPath(const char* name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string folder = runtime && *runtime ? runtime : "/tmp";
  if (folder.back() != '/') folder += '/';
  std::string safeName = name ? name : "";
  for (char& c : safeName) {
    if (c == '/') c = '_';
  }
  return folder + "tanzora-" + std::to_string(::getuid()) + "-" + safeName + ".lock";
}

}  // namespace

bool AcquireInstanceLock(const char* name) {
  const std::string path = LockPath(name);
  auto held = heldLocks.find(path);
  if (held != heldLocks.end()) {
    if (held->second.owner == ::getpid()) return true;  // this process is the instance already
    ::close(held->second.fd);  // our copy only: the lock stays with the process that took it
    heldLocks.erase(held);
  }
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Like a mutex that cannot be made: the game then runs as the first instance.
    DebugOutputf("Instance lock %s cannot be opened (errno %d); starting anyway", path.c_str(), errno);
    return true;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return false;
    DebugOutputf("Instance lock %s cannot be taken (errno %d); starting anyway", path.c_str(), err);
    return true;
  }
  heldLocks[path] = {fd, ::getpid()};
  return true;
}

void ReleaseInstanceLock() {
  for (auto& [path, lock] : heldLocks) {
    if (lock.owner == ::getpid()) ::flock(lock.fd, LOCK_UN);
    ::close(lock.fd);
  }
  heldLocks.clear();
}

}  // namespace plat
