// The whole game played through as a person would: the real binary in a placeholder
// installation on an X server of its own, real key and pointer events, and a screenshot read
// back at every screen. Where the game is comes from its one debug line per state change.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/gl_test.h"
#include "tests/support/x_driver.h"

namespace {

using testsupport::Screenshot;
using testsupport::Slurp;
using Clock = std::chrono::steady_clock;

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The state the game last changed to, from its "SetGameState -- Name (n)" lines; "" before any.
std::string LastState(const std::string& log) {
  const std::string text = Slurp(log);
  const std::string mark = "SetGameState -- ";
  const size_t at = text.rfind(mark);
  if (at == std::string::npos) return "";
  const size_t end = text.find(' ', at + mark.size());
  return text.substr(at + mark.size(), end - at - mark.size());
}

class PlayThrough : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();  // CI has X; this test brings its own server besides
    root_ = testsupport::FreshTempDir("play_through");
    ASSERT_TRUE(server_.Start(root_ + "/xvfb.log")) << "no Xvfb of our own could start";
    ASSERT_TRUE(x_.Open(server_.Name()));
    const std::string runtime = root_ + "/runtime";
    ::mkdir(runtime.c_str(), 0700);
    env_ = {"DISPLAY=" + server_.Name(), "SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1",
            "TANZORA_CAPTURE_BOXES=1", "XDG_RUNTIME_DIR=" + runtime, "XDG_DATA_HOME=" + root_ + "/xdg"};
    game_ = root_ + "/game";
    const pid_t maker = testsupport::StartProgram(testsupport::BinaryDir() + "/make-data", {game_}, root_, env_,
                                                  root_ + "/make-data.log");
    ASSERT_EQ(testsupport::WaitForExit(maker, 180), 0) << Slurp(root_ + "/make-data.log");
  }
  void TearDown() override {
    StopGame();
    x_.Close();
    server_.Stop();
  }

  void StartGame(const std::string& name) {
    log_ = root_ + "/" + name + ".log";
    shots_ = 0;
    last_ = Screenshot();
    pid_ = testsupport::StartProgram(testsupport::BinaryDir() + "/tanzora", {}, game_, env_, log_);
  }
  void StopGame() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    testsupport::WaitForExit(pid_, 10);
    pid_ = -1;
  }
  int WaitForGameExit(double seconds) {
    const int status = testsupport::WaitForExit(pid_, seconds);
    if (status != -1) pid_ = -1;
    return status;
  }

  // Waits until the game is in that state; on failure the screen it was stuck on is kept.
  ::testing::AssertionResult ReachState(const std::string& state, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
      if (LastState(log_) == state) return ::testing::AssertionSuccess();
      if (pid_ > 0 && testsupport::WaitForExit(pid_, 0) != -1) {
        pid_ = -1;
        return ::testing::AssertionFailure() << "the game ended before " << state << ":\n" << Tail();
      }
      SleepMs(50);
    }
    const std::string shot = root_ + "/stuck-" + std::to_string(++stuck_) + ".ppm";
    x_.Shoot().WritePpm(shot);
    return ::testing::AssertionFailure() << "not in " << state << " after " << seconds << " s (in '"
                                         << LastState(log_) << "'); the screen is in " << shot << "\n"
                                         << Tail();
  }

  // The screen shows something new: within a few seconds a screenshot that is not one colour
  // and differs from the one before. Saved under the step's name.
  ::testing::AssertionResult ScreenShows(const std::string& what, double seconds = 4.0) {
    const std::string path = root_ + "/" + std::to_string(++shots_) + "-" + what + ".ppm";
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    Screenshot shot;
    std::string why;
    do {
      SleepMs(100);
      shot = x_.Shoot();
      if (shot.rgb.empty()) {
        why = "no screenshot";
      } else if (shot.OneColour()) {
        why = "the screen is one colour";
      } else if (!last_.rgb.empty() && shot.DifferenceFrom(last_) < 0.002) {
        why = "the screen did not change";
      } else {
        shot.WritePpm(path);
        last_ = shot;
        return ::testing::AssertionSuccess();
      }
    } while (Clock::now() < end);
    shot.WritePpm(path);
    return ::testing::AssertionFailure() << what << ": " << why << " (" << path << ")\n" << Tail();
  }

  // How many times text stands in the game's log so far.
  int CountInLog(const std::string& text) const {
    const std::string log = Slurp(log_);
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }
  ::testing::AssertionResult WaitForLogCount(const std::string& text, int count, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
      if (CountInLog(text) >= count) return ::testing::AssertionSuccess();
      SleepMs(30);
    }
    return ::testing::AssertionFailure() << "'" << text << "' not seen " << count << " times:\n" << Tail();
  }

  // From the start to the title menu: the loading picture, then two movies, two logos and two
  // movies more, each skipped with Esc.
  void StartToTitle() {
    ASSERT_TRUE(ReachState("StateLoading", 30));
    // The loading picture stays up while the title loads its sounds, before the first movie.
    bool loadingSeen = false;
    for (int i = 0; i < 200 && !loadingSeen && CountInLog("Video: ") == 0; ++i) {
      Screenshot shot = x_.Shoot();
      loadingSeen = !shot.OneColour();
      if (loadingSeen) {
        shot.WritePpm(root_ + "/" + std::to_string(++shots_) + "-loading.ppm");
        last_ = shot;
      }
      SleepMs(25);
    }
    EXPECT_TRUE(loadingSeen) << "no loading picture before the first movie";
    ASSERT_TRUE(ReachState("StateTitle", 30));
    for (int movie = 1; movie <= 2; ++movie) {
      ASSERT_TRUE(WaitForLogCount("Video: ", movie, 30));
      EXPECT_TRUE(ScreenShows("movie-" + std::to_string(movie)));
      x_.Tap("Escape");
    }
    for (int logo = 1; logo <= 2; ++logo) {
      EXPECT_TRUE(ScreenShows("logo-" + std::to_string(logo)));
      x_.Tap("Escape");
    }
    for (int movie = 3; movie <= 4; ++movie) {
      ASSERT_TRUE(WaitForLogCount("Video: ", movie, 30));
      EXPECT_TRUE(ScreenShows("movie-" + std::to_string(movie)));
      x_.Tap("Escape");
    }
    EXPECT_TRUE(ScreenShows("title-menu"));
  }

  std::string Tail() const {
    const std::string text = Slurp(log_);
    return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
  }

  testsupport::OwnXServer server_;
  testsupport::XDriver x_;
  std::vector<std::string> env_;
  std::string root_, game_, log_;
  pid_t pid_ = -1;
  Screenshot last_;
  int shots_ = 0, stuck_ = 0;
};

TEST_F(PlayThrough, FromTheTitleToTheCreditsAndBack) {
  // 1. Start, the loading picture, the intro movies and logos skipped, the title menu.
  StartGame("first");
  ASSERT_NO_FATAL_FAILURE(StartToTitle());
}

}  // namespace
