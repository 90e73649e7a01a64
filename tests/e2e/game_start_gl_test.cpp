// The real game binary in a fresh placeholder installation: it starts, refuses a second copy,
// ends cleanly when asked to quit, and leaves its preference file behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/gl_test.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts a program in a folder with extra environment, its output into a log file.
pid_t Start(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
            const std::vector<std::string>& env, const std::string& log) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (::chdir(folder.c_str()) != 0) ::_exit(126);
  int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::close(fd);
  }
  for (const std::string& pair : env) ::putenv(const_cast<char*>(pair.c_str()));
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

// The exit status, or -1 after the time ran out (the process is then still running).
int WaitFor(pid_t pid, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

bool WaitForText(const std::string& log, const std::string& text, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    if (Slurp(log).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(GameStart, StartsRefusesASecondCopyAndQuitsCleanly) {
  TESTSUPPORT_NEED_DISPLAY();
  const std::string root = testsupport::FreshTempDir("e2e_game_start");
  const std::string bin = testsupport::BinaryDir();
  const std::string runtime = root + "/runtime";
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
  const std::vector<std::string> env = {
      "TANZORA_CAPTURE_BOXES=1", "SDL_AUDIODRIVER=dummy", "TANZORA_WINDOWED=1",
      "XDG_RUNTIME_DIR=" + runtime,  // this test's own single-instance lock
      "XDG_DATA_HOME=" + root + "/xdg",
  };

  const std::string game = root + "/game";
  const pid_t maker = Start(bin + "/make-data", {game}, root, env, root + "/make-data.log");
  ASSERT_EQ(WaitFor(maker, 120), 0) << Slurp(root + "/make-data.log");

  const std::string log = root + "/first.log";
  const pid_t first = Start(bin + "/tanzora", {}, game, env, log);
  // Past the window and the key library, the game is running.
  const bool started = WaitForText(log, "Kill(21)", 30);
  if (!started) ::kill(first, SIGKILL);
  ASSERT_TRUE(started) << Slurp(log);
  EXPECT_EQ(WaitFor(first, 0.5), -1) << "the game ended by itself:\n" << Slurp(log);

  const pid_t second = Start(bin + "/tanzora", {}, game, env, root + "/second.log");
  const int secondStatus = WaitFor(second, 20);
  if (secondStatus == -1) ::kill(second, SIGKILL);
  EXPECT_EQ(secondStatus, 0) << Slurp(root + "/second.log");
  EXPECT_EQ(Slurp(root + "/second.log").find("Kill(21)"), std::string::npos) << "the second copy made a window";

  // Quitting is the road of a closed window.
  ::kill(first, SIGTERM);
  const int firstStatus = WaitFor(first, 30);
  if (firstStatus == -1) ::kill(first, SIGKILL);
  EXPECT_EQ(firstStatus, 0) << Slurp(log);
  EXPECT_EQ(Slurp(log).find("(Error #"), std::string::npos) << Slurp(log);

  const std::string preferences = Slurp(game + "/TNZ Preference File");
  const std::string hundred("\x00\x00\xC8\x42", 4);  // 100.0 as a little-endian float
  EXPECT_EQ(preferences, hundred + hundred + hundred + std::string(4, '\0'));
}

}  // namespace
