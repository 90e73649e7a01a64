#include "platform/instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/paths.h"

namespace {

// A second copy of the game: takes the lock, tells the parent, and holds it until told to go.
struct OtherInstance {
  pid_t pid = -1;
  int toChild = -1;

  bool Start(const char* name) {
    int ready[2], go[2];
    if (pipe(ready) != 0 || pipe(go) != 0) return false;
    pid = fork();
    if (pid == 0) {
      close(ready[0]);
      close(go[1]);
      char answer = plat::AcquireInstanceLock(name) ? 'y' : 'n';
      if (write(ready[1], &answer, 1) != 1) _exit(2);
      char wait;
      if (read(go[0], &wait, 1) < 0) _exit(3);
      _exit(0);  // exiting drops the lock, as a crashed game's would be
    }
    close(ready[1]);
    close(go[0]);
    toChild = go[1];
    char answer = 0;
    bool ok = read(ready[0], &answer, 1) == 1 && answer == 'y';
    close(ready[0]);
    return ok;
  }
  int Stop() {
    close(toChild);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
};

TEST(InstanceLock, RefusedOnlyWhileAnotherProcessHoldsIt) {
  const std::string runtime = testsupport::FreshTempDir("instance");
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const std::string name = "yznl";

  OtherInstance other;
  ASSERT_TRUE(other.Start(name.c_str()));
  EXPECT_TRUE(std::filesystem::exists(runtime + "/tanzora-" + std::to_string(getuid()) + "-yznl.lock"));
  EXPECT_FALSE(plat::AcquireInstanceLock(name.c_str()));
  EXPECT_TRUE(plat::AcquireInstanceLock("another-name"));  // locks of other names are separate
  EXPECT_EQ(other.Stop(), 0);

  EXPECT_TRUE(plat::AcquireInstanceLock(name.c_str()));
  EXPECT_TRUE(plat::AcquireInstanceLock(name.c_str()));  // asking again in the same process

  // Now this process is the running game: a second copy is refused until it releases.
  OtherInstance second;
  EXPECT_FALSE(second.Start(name.c_str()));
  second.Stop();
  plat::ReleaseInstanceLock();
  OtherInstance third;
  EXPECT_TRUE(third.Start(name.c_str()));
  third.Stop();
}

TEST(InstanceLock, UnusableLockFolderCountsAsTheFirstInstance) {
  setenv("XDG_RUNTIME_DIR", "/nonexistent/folder", 1);
  EXPECT_TRUE(plat::AcquireInstanceLock("yznl"));
  plat::ReleaseInstanceLock();
}

}  // namespace
