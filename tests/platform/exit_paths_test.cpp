// The game's ends from outside: a quit signal becomes the window's close event, closes a box that
// waits for a click, and ends a game that does not take it; a lost display ends the game at once.
#include "platform/exit_paths.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/display.h"
#include "platform/msgbox.h"
#include "tests/support/game_process.h"
#include "tests/support/x_driver.h"
#include "tests/support/paths.h"

namespace {

using Clock = std::chrono::steady_clock;

pid_t boxProcess = -1;
int boxesShown = 0;

// A box as the desktop shows one: a process of its own, which the game waits for; nobody clicks.
void BoxNobodyClicks(const std::string&, const std::string&) {
  ++boxesShown;
  boxProcess = ::fork();
  if (boxProcess == 0) {
    for (;;) ::pause();
  }
  int status = 0;
  while (::waitpid(boxProcess, &status, 0) == -1 && errno == EINTR) {
  }
}

void SignalSoon(int number, int ms) {
  std::thread([number, ms] {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    ::kill(::getpid(), number);
  }).detach();
}

class QuitSignal : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(QuitSignal, ClosesTheBoxThatIsUpAndNoLaterBoxWaits) {
  for (int number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(number);
    EXPECT_EXIT(
        {
          ::unsetenv("TANZORA_CAPTURE_BOXES");
          plat::WatchQuitSignals();
          plat::ShowBoxesWith(BoxNobodyClicks);
          SignalSoon(number, 300);
          const auto start = Clock::now();
          plat::ShowMessageBox("Error", "nobody clicks OK", plat::BoxIcon::Stop);
          if (Clock::now() - start > std::chrono::seconds(2)) std::_Exit(2);
          if (boxesShown != 1) std::_Exit(3);
          if (::kill(boxProcess, 0) == 0 || errno != ESRCH) std::_Exit(4);  // the box's process is gone
          plat::ShowMessageBox("Error", "a later box", plat::BoxIcon::Stop);
          if (boxesShown != 1) std::_Exit(5);  // printed, but not waited for
          plat::WindowEvent event;
          if (!plat::PollWindowEvent(&event) || event.kind != plat::WindowEventKind::Close) std::_Exit(6);
          if (plat::PollWindowEvent(&event)) std::_Exit(7);  // one close, not one per poll
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "a later box");
  }
}

TEST_F(QuitSignal, AGameThatDoesNotTakeItEndsAfterTheGraceAndASecondSignalEndsItAtOnce) {
  const auto start = Clock::now();
  EXPECT_EXIT(
      {
        plat::WatchQuitSignals();
        ::raise(SIGTERM);
        for (;;) ::pause();  // a loop that never asks for window events
      },
      ::testing::KilledBySignal(SIGTERM), "did not end by itself");
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_GE(took, plat::kQuitGraceSeconds - 0.5);
  EXPECT_LT(took, plat::kQuitGraceSeconds + 3.0);

  const auto again = Clock::now();
  EXPECT_EXIT(
      {
        plat::WatchQuitSignals();
        ::raise(SIGINT);
        ::raise(SIGINT);
        std::this_thread::sleep_for(std::chrono::seconds(30));
        std::_Exit(9);
      },
      ::testing::KilledBySignal(SIGINT), "did not end by itself");
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - again).count(), 2.0);
}

// The X server stopped under an open window: the next look at the display ends the process.
TEST(LostDisplay, EndsTheProcessAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testsupport::OwnXServer server;
  ASSERT_TRUE(server.Start(testsupport::FreshTempDir("lost_display") + "/xvfb.log"));
  const std::string name = server.Name();
  EXPECT_EXIT(
      {
        ::setenv("DISPLAY", name.c_str(), 1);
        ::setenv("TANZORA_WINDOWED", "1", 1);
        if (plat::CreateGameWindow("Zelvane", 800, 600, 16) != plat::WindowStep::Ok) std::_Exit(3);
        server.Stop();
        const auto start = Clock::now();
        plat::WindowEvent event;
        while (Clock::now() - start < std::chrono::seconds(5)) {
          plat::PollWindowEvent(&event);
          plat::SwapGameWindow();
        }
        std::_Exit(4);
      },
      ::testing::ExitedWithCode(plat::kLostDisplayExitCode), "the connection to the X server is lost");
}

}  // namespace
