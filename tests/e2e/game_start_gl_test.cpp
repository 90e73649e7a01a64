// The real game binary in a fresh placeholder installation: it starts, refuses a second copy,
// ends cleanly when asked to quit, and leaves its preference file behind; it ends when its
// display goes away.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/gl_test.h"
#include "tests/support/x_driver.h"

namespace {

using testsupport::Slurp;
using testsupport::StartProgram;
using testsupport::WaitForExit;
using testsupport::WaitForText;

// A fatal box ends the game where it stands (exit 1), still holding its scene and pictures,
// which only the normal way out lets go of: that is no leak of the game's, so a game that is to
// end at a fatal box runs without the leak checker of the sanitizer build.
std::string NoLeakCheckAtAFatalEnd() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return std::string("ASAN_OPTIONS=") + (options ? options : "") + ":detect_leaks=0";
}

// A placeholder installation of the test's own, and the environment the game runs in there: its
// own single-instance lock (the runtime folder) and install folder, boxes captured or shown.
// With ownDisplay, the game draws on an X server of the test's own, which the test may stop.
struct Installation {
  std::string root;
  std::string bin;
  std::string game;
  std::vector<std::string> env;
  testsupport::OwnXServer server;
};
void MakeInstallation(const char* name, bool captureBoxes, bool ownDisplay, Installation* in) {
  in->root = testsupport::FreshTempDir(name);
  in->bin = testsupport::BinaryDir();
  const std::string runtime = in->root + "/runtime";
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
  in->env = {
      std::string("TANZORA_CAPTURE_BOXES=") + (captureBoxes ? "1" : "0"), "SDL_AUDIODRIVER=dummy", "TANZORA_WINDOWED=1",
      "XDG_RUNTIME_DIR=" + runtime, "XDG_DATA_HOME=" + in->root + "/xdg",
  };
  in->game = in->root + "/game";
  const pid_t maker = StartProgram(in->bin + "/make-data", {in->game}, in->root, in->env, in->root + "/make-data.log");
  ASSERT_EQ(WaitForExit(maker, 120), 0) << Slurp(in->root + "/make-data.log");
  if (!ownDisplay) return;
  ASSERT_TRUE(in->server.Start(in->root + "/xvfb.log"));
  in->env.push_back("DISPLAY=" + in->server.Name());
}

TEST(GameStart, StartsRefusesASecondCopyAndQuitsCleanly) {
  TESTSUPPORT_NEED_DISPLAY();
  Installation in;
  ASSERT_NO_FATAL_FAILURE(MakeInstallation("e2e_game_start", true, false, &in));
  const std::string& root = in.root;
  const std::string& bin = in.bin;
  const std::string& game = in.game;
  const std::vector<std::string>& env = in.env;

  const std::string log = root + "/first.log";
  const pid_t first = StartProgram(bin + "/tanzora", {}, game, env, log);
  // Past the window and the key library, the game is running.
  const bool started = WaitForText(log, "Kill(21)", 30);
  if (!started) ::kill(first, SIGKILL);
  ASSERT_TRUE(started) << Slurp(log);
  EXPECT_EQ(WaitForExit(first, 0.5), -1) << "the game ended by itself:\n" << Slurp(log);

  const pid_t second = StartProgram(bin + "/tanzora", {}, game, env, root + "/second.log");
  const int secondStatus = WaitForExit(second, 20);
  if (secondStatus == -1) ::kill(second, SIGKILL);
  EXPECT_EQ(secondStatus, 0) << Slurp(root + "/second.log");
  EXPECT_EQ(Slurp(root + "/second.log").find("Kill(21)"), std::string::npos) << "the second copy made a window";
  EXPECT_NE(Slurp(root + "/second.log").find("another copy of the game is running for this user; this one ends"),
            std::string::npos)
      << Slurp(root + "/second.log");
  EXPECT_EQ(Slurp(root + "/second.log").find("(Error #"), std::string::npos) << "the second copy showed a box";

  // Quitting is the road of a closed window.
  ::kill(first, SIGTERM);
  const int firstStatus = WaitForExit(first, 30);
  if (firstStatus == -1) ::kill(first, SIGKILL);
  EXPECT_EQ(firstStatus, 0) << Slurp(log);
  EXPECT_EQ(Slurp(log).find("(Error #"), std::string::npos) << Slurp(log);

  const std::string preferences = Slurp(game + "/TNZ Preference File");
  const std::string hundred("\x00\x00\xC8\x42", 4);  // 100.0 as a little-endian float
  EXPECT_EQ(preferences, hundred + hundred + hundred + std::string(4, '\0'));
}

// The X server the game draws on is stopped under it: the game is gone within two seconds,
// with a line that says why, and does not linger in its exit handlers.
TEST(GameStart, EndsWhenItsDisplayGoesAway) {
  TESTSUPPORT_NEED_DISPLAY();
  Installation in;
  ASSERT_NO_FATAL_FAILURE(MakeInstallation("e2e_lost_display", true, true, &in));
  const std::string& root = in.root;
  const std::string& bin = in.bin;
  const std::string& game = in.game;
  const std::vector<std::string>& env = in.env;

  const std::string log = root + "/game.log";
  const pid_t running = StartProgram(bin + "/tanzora", {}, game, env, log);
  // Well into the title screen's movies and sounds.
  const bool started = WaitForText(log, "SetGameState -- StateTitle", 60);
  if (!started) ::kill(running, SIGKILL);
  ASSERT_TRUE(started) << Slurp(log);

  in.server.Stop();
  const int status = WaitForExit(running, 2.0);
  if (status == -1) ::kill(running, SIGKILL);
  EXPECT_EQ(status, 1) << Slurp(log);
  EXPECT_NE(Slurp(log).find("the connection to the X server is lost; the game ends"), std::string::npos) << Slurp(log);
}

// Started in the wrong place, or with a settings file that sets no media root: the game ends
// with its box, and the output says where it looked and what to mend.
TEST(GameStart, AWrongStartSaysWhereItLookedAndWhatIsMissing) {
  TESTSUPPORT_NEED_DISPLAY();
  Installation in;
  ASSERT_NO_FATAL_FAILURE(MakeInstallation("e2e_wrong_start", true, false, &in));
  in.env.push_back(NoLeakCheckAtAFatalEnd());
  const std::string& root = in.root;
  const std::string& bin = in.bin;
  const std::string& game = in.game;
  const std::vector<std::string>& env = in.env;
  const std::string elsewhere = root + "/elsewhere";
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
  {
    std::ofstream settings(game + "/tanzora.cfg", std::ios::trunc);
    settings << "InstallFolder = " << root << "/saves\n";
  }

  const struct {
    const char* what;
    std::string folder;
    std::vector<std::string> says;
    std::vector<std::string> saysNot;
  } cases[] = {
      {"from another folder", elsewhere,
       {"Start-up: data/ is looked for in the working directory " + elsewhere,
        "there is no data/ in " + elsewhere + ": start the game with scripts/play (see README.md), or from its run/ folder"},
       {"MediaRoot"}},
      {"no media root", game,
       {"data/ is looked for in the working directory " + game,
        "[getSoundClass] cannot open the sound file data//audio//SFX//",
        ". The settings file \"tanzora.cfg\" has no \"MediaRoot\" key, so sounds, movies and dancers are looked "
        "for under the working directory. Add a line \"MediaRoot = <folder>\" naming the folder that holds them. "
        "(Error #"},
       {"there is no data/"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string log = root + "/" + c.what + ".log";
    const pid_t started = StartProgram(bin + "/tanzora", {}, c.folder, env, log);
    const int status = WaitForExit(started, 60);
    if (status == -1) ::kill(started, SIGKILL);
    EXPECT_EQ(status, 1) << "a fatal box ends the game\n" << Slurp(log);
    const std::string said = Slurp(log);
    for (const std::string& line : c.says) EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
    for (const std::string& line : c.saysNot) EXPECT_EQ(said.find(line), std::string::npos) << line << "\n" << said;
  }
}

// The processes the game has forked: while a box is up, the box's own.
std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::vector<pid_t> children;
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  for (pid_t child; in >> child;) children.push_back(child);
  return children;
}

bool GoneWithin(pid_t pid, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// A fatal box on the desktop that nobody clicks: a polite kill still ends the game, and the box
// goes with it.
TEST(GameStart, APoliteKillEndsTheGameWhileAFatalBoxWaitsForItsClick) {
  TESTSUPPORT_NEED_DISPLAY();
  Installation in;
  ASSERT_NO_FATAL_FAILURE(MakeInstallation("e2e_kill_at_box", false, true, &in));
  in.env.push_back(NoLeakCheckAtAFatalEnd());
  const std::string& root = in.root;
  const std::string& bin = in.bin;
  const std::string& game = in.game;
  const std::vector<std::string>& env = in.env;
  {
    std::ofstream settings(game + "/tanzora.cfg", std::ios::trunc);
    settings << "InstallFolder = " << root << "/saves\n";  // no media root: the first sound's box is fatal
  }

  const std::string log = root + "/game.log";
  const pid_t running = StartProgram(bin + "/tanzora", {}, game, env, log);
  const bool boxed = WaitForText(log, "[getSoundClass]", 60);
  if (!boxed) ::kill(running, SIGKILL);
  ASSERT_TRUE(boxed) << Slurp(log);
  std::vector<pid_t> box;
  for (int i = 0; i < 100 && box.empty() && WaitForExit(running, 0.05) == -1; ++i) box = ChildrenOf(running);
  if (box.empty()) {
    ::kill(running, SIGKILL);
    WaitForExit(running, 5);
    GTEST_SKIP() << "the desktop could not show the box here (an X server without fonts?):\n" << Slurp(log);
  }
  EXPECT_EQ(WaitForExit(running, 1.0), -1) << "the box waits for its click";

  ::kill(running, SIGTERM);
  const int status = WaitForExit(running, 2.0);
  if (status == -1) ::kill(running, SIGKILL);
  EXPECT_EQ(status, 1) << "the fatal box's exit code\n" << Slurp(log);
  for (pid_t child : box) EXPECT_TRUE(GoneWithin(child, 2.0)) << "the box's process " << child << " stayed";
  EXPECT_NE(Slurp(log).find("Message box: closed by signal 15"), std::string::npos) << Slurp(log);
}

}  // namespace
