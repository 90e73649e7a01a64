// The whole game played through as a person would: the real binary in a placeholder
// installation on an X server of its own, real key and pointer events, and a screenshot read
// back at every screen. Where the game is comes from its one debug line per state change.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tables/frontend_tables.h"
#include "gameplay/move_table.h"
#include "tables/gameplay_tables.h"
#include "tests/support/game_process.h"
#include "tests/support/gl_test.h"
#include "tests/support/screen_points.h"
#include "tests/support/x_driver.h"

namespace {

using testsupport::Screenshot;
using testsupport::Slurp;
using Clock = std::chrono::steady_clock;

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

using Point = testsupport::ScreenPoint;
using testsupport::Centre;

// Where the screens' buttons are, from the game's own tables (the title and the dancer chooser
// keep their boxes in code).
constexpr Point TitleNewGame = testsupport::TitleNewGamePoint;
constexpr Point TitleLoadGame = testsupport::TitleLoadGamePoint;
constexpr Point ChooserRightArrow = testsupport::ChooserRightArrowPoint;
constexpr Point ChooserChoose = testsupport::ChooserChoosePoint;
Point HubButton(int number, int mode = -1) {
  for (const auto& b : HubButtons) {
    if (b.number == number && (mode < 0 || b.gameMode == mode)) return Centre(b.click);
  }
  return {0, 0};
}
Point PauseBox(int id) {
  for (const auto& b : PauseMenuBoxes) {
    if (b.id == id) return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
  }
  return {0, 0};
}
Point FreePlayPause(int action) {
  for (const auto& b : FreePlayPauseButtons) {
    if (b.action == action) return Centre(b.box);
  }
  return {0, 0};
}
// Up to n playable moves of one lane key on each of their three beats, as the move table has them.
std::vector<const MoveRecord*> OneKeyMoves(size_t n) {
  BuildMoveTables();
  std::vector<const MoveRecord*> moves;
  for (int id = FirstPlayableMove; id <= LastPlayableMove && moves.size() < n; ++id) {
    const MoveRecord& m = MoveRow(id);
    const int* b = m.buttons;
    if (b[0] && b[3] && b[6] && !b[1] && !b[2] && !b[4] && !b[5] && !b[7] && !b[8]) moves.push_back(&m);
  }
  return moves;
}
const char* KeysymOfButton(int code) {
  static const char* const names[] = {"", "Up", "Down", "Left", "Right", "space"};
  return code >= 1 && code <= 5 ? names[code] : "";
}
constexpr int HubQuit = 1, HubSave = 3, HubFreePlay = 7, HubPractice = 8, HubAudition1 = 9;

// The 76-byte saved game: 19 little-endian words.
std::vector<int32_t> Words(const std::string& bytes) {
  std::vector<int32_t> words;
  for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
    words.push_back(static_cast<int32_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                                         static_cast<uint8_t>(bytes[i + 2]) << 16 |
                                         static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 3])) << 24));
  }
  return words;
}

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
    // The screenshots stay after the run (the next run's tidy-up takes only test folders).
    shots_dir_ = testsupport::BinaryDir() + "/play-through";
    std::error_code ignored;
    std::filesystem::remove_all(shots_dir_, ignored);
    std::filesystem::create_directories(shots_dir_);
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
    trace_.reset();
    StopGame();
    x_.Close();
    server_.Stop();
  }

  void StartGame(const std::string& name) {
    log_ = root_ + "/" + name + ".log";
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
    const std::string shot = shots_dir_ + "/stuck-" + std::to_string(++stuck_) + ".ppm";
    x_.Shoot().WritePpm(shot);
    return ::testing::AssertionFailure() << "not in " << state << " after " << seconds << " s (in '"
                                         << LastState(log_) << "'); the screen is in " << shot << "\n"
                                         << Tail();
  }

  // Clicks at p until the game is in that state, as a person clicks again when a click was not
  // taken (a screen still starting its music or a flip-book): at most three clicks.
  ::testing::AssertionResult ClickInto(Point p, const std::string& state, double seconds) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      x_.MoveGameCursor(p.x, p.y);
      SleepMs(250);
      // The screen as the first click finds it: the next screen must differ from it.
      if (attempt == 0) last_ = x_.Shoot();
      x_.Click();
      const auto until = Clock::now() + std::chrono::seconds(3);
      while (Clock::now() < until) {
        if (LastState(log_) == state) return ::testing::AssertionSuccess();
        SleepMs(50);
      }
    }
    return ReachState(state, seconds);
  }

  // The screen shows something new: within a few seconds a screenshot that is not one colour
  // and differs from the one before in more than `differing` pixels (a whole new screen, where
  // the one before may still change a little: NewScreen). Saved under the step's name.
  static constexpr size_t NewScreen = 800 * 600 / 20;
  static constexpr size_t OtherLook = 800 * 600 / 3;  // free play's floor after a menu screen
  ::testing::AssertionResult ScreenShows(const std::string& what, double seconds = 4.0, size_t differing = 40) {
    const std::string path = ShotPath(what);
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
      } else if (!last_.rgb.empty() && shot.PixelsDifferentFrom(last_) < differing) {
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

  // A dance that was entered: its loading picture first, a whole new screen after the hub's,
  // then, once it has loaded, the stage, which differs as much from the loading picture. Where
  // the loading went by unseen the first picture is the stage already, and stands for both.
  ::testing::AssertionResult DanceShows(const std::string& what) {
    ::testing::AssertionResult loading = ScreenShows(what + "-loading", 30, NewScreen);
    if (!loading) return loading;
    if (!ScreenShows(what, 60, NewScreen)) std::printf("%s: the first picture was the stage already\n", what.c_str());
    return ::testing::AssertionSuccess();
  }

  // The screen of a state that was reached has settled: within the time, a screenshot that is
  // not one colour, differs from the step before's, is none of the loading pictures seen so far,
  // and stays as it is over SettledShots screenshots SettlePollMs apart (a cursor or a small
  // flip-book may move: a few pixels are let pass). Saved under the step's name. On a busy
  // machine a screen may draw its loading picture, or not yet its last frame, for seconds
  // after its state line: the first picture that changed is not yet the screen.
  ::testing::AssertionResult ScreenSettles(const std::string& what, double seconds = 20.0) {
    constexpr int SettlePollMs = 300, SettledShots = 4;
    constexpr size_t Moving = 800 * 600 / 100;
    const std::string path = ShotPath(what);
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    Screenshot shot, previous;
    int same = 0;
    std::string why = "no screenshot";
    do {
      SleepMs(SettlePollMs);
      shot = x_.Shoot();
      if (shot.rgb.empty()) {
        why = "no screenshot";
        same = 0;
        continue;
      }
      same = !previous.rgb.empty() && shot.PixelsDifferentFrom(previous) < Moving ? same + 1 : 0;
      previous = shot;
      if (shot.OneColour()) {
        why = "the screen is one colour";
      } else if (!last_.rgb.empty() && shot.PixelsDifferentFrom(last_) < 40) {
        why = "the screen did not change";
      } else if (IsLoadingPicture(shot)) {
        why = "the screen still shows the loading picture";
      } else if (same + 1 < SettledShots) {
        why = "the screen did not settle";
      } else {
        shot.WritePpm(path);
        last_ = shot;
        return ::testing::AssertionSuccess();
      }
    } while (Clock::now() < end);
    shot.WritePpm(path);
    return ::testing::AssertionFailure() << what << ": " << why << " after " << seconds << " s (" << path << ")\n"
                                         << Tail();
  }
  bool IsLoadingPicture(const Screenshot& shot) const {
    for (const Screenshot& loading : loading_)
      if (shot.PixelsDifferentFrom(loading) < 800 * 600 / 20) return true;
    return false;
  }
  std::string ShotPath(const std::string& what) {
    return shots_dir_ + "/" + std::to_string(++shots_) + "-" + what + ".ppm";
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
        shot.WritePpm(ShotPath("loading"));
        last_ = shot;
        loading_.push_back(shot);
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
    EXPECT_TRUE(ScreenSettles("title-menu"));
  }

  // Every failure from here on names the step of the play-through it happened in.
  void Step(const char* name) {
    trace_.reset();
    trace_.emplace(__FILE__, __LINE__, name);
  }

  std::string Tail() const {
    const std::string text = Slurp(log_);
    return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
  }

  testsupport::OwnXServer server_;
  testsupport::XDriver x_;
  std::vector<std::string> env_;
  std::string root_, game_, log_, shots_dir_;
  std::vector<Screenshot> loading_;  // the loading pictures seen at each start
  std::optional<::testing::ScopedTrace> trace_;
  pid_t pid_ = -1;
  Screenshot last_;
  int shots_ = 0, stuck_ = 0;
};

TEST_F(PlayThrough, FromTheTitleToTheCreditsAndBack) {
  // 1. Start, the loading picture, the intro movies and logos skipped, the title menu.
  Step("step 1: the start to the title menu");
  StartGame("first");
  ASSERT_NO_FATAL_FAILURE(StartToTitle());

  // 2. New game: the dancer chooser (its intro movie skipped), the ring turned once, Choose;
  // the hub opens with the first audition and the practice studio.
  Step("step 2: a new game, the dancer chooser, the hub");
  ASSERT_TRUE(ClickInto(TitleNewGame, "StateDancerChooser", 20));
  SleepMs(1500);
  x_.Tap("Escape");
  EXPECT_TRUE(ScreenShows("dancer-chooser"));
  x_.ClickAt(ChooserRightArrow.x, ChooserRightArrow.y);
  EXPECT_TRUE(ScreenShows("ring-turned"));
  ASSERT_TRUE(ClickInto(ChooserChoose, "StateHub", 60));
  EXPECT_TRUE(ScreenSettles("hub"));
  const Screenshot hubAfterChoosing = last_;

  // 3. Audition 1 from the hub, danced by a player who presses nothing: it is lost, and the
  // results offer the failed dance's buttons; back to the hub.
  Step("step 3: audition 1 lost");
  const Point audition = HubButton(HubAudition1);
  ASSERT_TRUE(ClickInto(audition, "StateDance", 30));
  EXPECT_TRUE(DanceShows("audition-1"));
  ASSERT_TRUE(ReachState("StateResults", 240));
  EXPECT_TRUE(ScreenSettles("results-failed"));
  const Point failedToHub = Centre(ResultsSets[ResultsFailedSet].buttons[1].box);
  ASSERT_TRUE(ClickInto(failedToHub, "StateHub", 30));
  EXPECT_TRUE(ScreenSettles("hub-after-audition"));

  // 4. The practice studio danced to its end; the results' proceed goes on to the first
  // audition, which is left for the hub through its pause menu.
  Step("step 4: the practice studio, then audition 1 left through its pause menu");
  const Point practice = HubButton(HubPractice);
  ASSERT_TRUE(ClickInto(practice, "StateDance", 30));
  EXPECT_TRUE(DanceShows("practice"));
  ASSERT_TRUE(ReachState("StateResults", 400));
  EXPECT_TRUE(ScreenSettles("results-practice"));
  const Point proceed = Centre(ResultsSets[ResultsPracticeSet].buttons[2].box);
  ASSERT_TRUE(ClickInto(proceed, "StateDance", 30));
  SleepMs(3000);
  x_.Tap("Escape");
  EXPECT_TRUE(ScreenSettles("pause-menu"));
  const Point pauseToHub = PauseBox(PauseBoxHub);
  ASSERT_TRUE(ClickInto(pauseToHub, "StateHub", 30));

  // 5. The game saved under a typed name with a Backspace in it.
  Step("step 5: the game saved");
  const Point save = HubButton(HubSave);
  ASSERT_TRUE(ClickInto(save, "StateSaveGame", 20));
  EXPECT_TRUE(ScreenSettles("save-game"));
  for (const char* key : {"m", "a", "x", "BackSpace", "y"}) x_.Tap(key);
  EXPECT_TRUE(ScreenSettles("typed-name"));
  const Point saveButton = Centre(SaveGameBoxes.save);
  x_.ClickAt(saveButton.x, saveButton.y);
  // Typed letters are capitals.
  const std::string saved = root_ + "/xdg/tanzora/MAY.sav";
  EXPECT_TRUE(testsupport::WaitForText(saved, std::string(1, '\x01'), 10)) << "no " << saved << "\n" << Tail();
  const std::vector<int32_t> words = Words(Slurp(saved));
  ASSERT_EQ(words.size(), 19u) << "a saved game is 76 bytes";
  const std::vector<int32_t> opened = {1, 0, 0, 0, 0, 0, 0, 0, 1};  // audition 1; a dancer chosen
  EXPECT_EQ(std::vector<int32_t>(words.begin(), words.begin() + 9), opened);
  EXPECT_EQ(std::vector<int32_t>(words.begin() + 9, words.begin() + 18), std::vector<int32_t>(9, 0))
      << "nothing banked: the audition was failed and the practice studio banks nothing";
  EXPECT_GE(words[18], 0);
  EXPECT_LE(words[18], 6);
  // A saved game goes back to the hub by itself. (A click on the save screen's back button,
  // which lies over the hub's Quit, would land on the hub's Quit.)
  ASSERT_TRUE(ReachState("StateHub", 20));
  EXPECT_TRUE(ScreenSettles("hub-after-saving"));

  // 6. Quit: the confirmation, Yes, the credits skipped; the game ends with 0 and leaves its
  // preference file.
  Step("step 6: quit, the credits");
  const Point quit = HubButton(HubQuit);
  ASSERT_TRUE(ClickInto(quit, "StateQuitConfirm", 20));
  EXPECT_TRUE(ScreenSettles("quit-confirm"));
  const Point yes = Centre(QuitConfirmBoxes.yes);
  ASSERT_TRUE(ClickInto(yes, "StateCredits", 20));
  SleepMs(1500);
  x_.Tap("Escape");  // the exit movie
  EXPECT_TRUE(ScreenShows("credits"));
  x_.Tap("Escape");
  EXPECT_EQ(WaitForGameExit(30), 0) << Tail();
  EXPECT_EQ(Slurp(game_ + "/TNZ Preference File").size(), 16u);

  // 7. A second start loads that game from the load screen; the hub shows what was saved.
  Step("step 7: a second start, the saved game loaded");
  StartGame("second");
  ASSERT_NO_FATAL_FAILURE(StartToTitle());
  ASSERT_TRUE(ClickInto(TitleLoadGame, "StateLoadScreen", 20));
  EXPECT_TRUE(ScreenSettles("load-screen"));
  x_.ClickAt(Centre(LoadBoxes.gameRows).x, LoadGameRowsFrom - 12);  // the first saved game
  EXPECT_TRUE(ScreenSettles("game-picked"));
  const Point load = Centre(LoadBoxes.load);
  ASSERT_TRUE(ClickInto(load, "StateHub", 60));
  EXPECT_TRUE(ScreenSettles("hub-loaded"));
  EXPECT_LT(last_.PixelsDifferentFrom(hubAfterChoosing), 800u * 600u / 20) << "the hub of the loaded game looks as it did when saved";

  // 8. Free play: the intro skipped, a song chosen, moves composed with the lane keys, the
  // dance saved, loaded again from the load screen and replayed.
  Step("step 8: free play composed, saved, loaded and replayed");
  const Point freePlay = HubButton(HubFreePlay);
  ASSERT_TRUE(ClickInto(freePlay, "StateFreePlayIntro", 30));
  SleepMs(1000);
  x_.Tap("Escape");
  ASSERT_TRUE(ReachState("StateSongChooser", 30));
  EXPECT_TRUE(ScreenSettles("song-chooser"));
  const FreePlaySong& song = FreePlaySongs[4];
  const Point songRow = {(SongColumn.first + SongColumn.last) / 2, (song.bottom + song.top) / 2};
  ASSERT_TRUE(ClickInto(songRow, "StateFreePlay", 30));
  EXPECT_TRUE(ScreenShows("free-play", 30, OtherLook));
  // A move is composed from the keys of three windows that open with its first key, each 1.25
  // beats long: one key in the middle of each.
  const double beat = FreePlayBeatLengths[song.index];
  const std::vector<const MoveRecord*> moves = OneKeyMoves(3);
  ASSERT_EQ(moves.size(), 3u);
  // The keys are timed from the move's first key on the steady clock, so a late wake-up on a
  // busy machine delays one key, not every key after it.
  const auto after = [](Clock::time_point from, double seconds) {
    std::this_thread::sleep_until(from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
  };
  for (const MoveRecord* move : moves) {
    const auto first = Clock::now();
    x_.Tap(KeysymOfButton(move->buttons[0]), 40);
    after(first, 1.875 * beat - 0.02);
    x_.Tap(KeysymOfButton(move->buttons[3]), 40);
    after(first, 3.125 * beat - 0.02);
    const auto third = Clock::now();
    x_.Tap(KeysymOfButton(move->buttons[6]), 40);
    after(third, (0.7 + move->duration * 0.75 / 0.75) * beat + 1.5);
  }
  EXPECT_TRUE(ScreenShows("composed"));
  x_.Tap("Escape");
  SleepMs(500);
  const Point saveDance = FreePlayPause(FreePlaySaveDance);
  ASSERT_TRUE(ClickInto(saveDance, "StateSaveDance", 30));
  for (const char* key : {"s", "t", "e", "p"}) x_.Tap(key);
  const Point saveDanceButton = Centre(SaveDanceBoxes.save);
  x_.ClickAt(saveDanceButton.x, saveDanceButton.y);
  const std::string dance = root_ + "/xdg/tanzora/STEP.dac";
  EXPECT_TRUE(testsupport::WaitForText(dance, song.file, 10)) << "no " << dance << " naming its song\n" << Tail();
  const std::string danceBytes = Slurp(dance);
  ASSERT_GE(danceBytes.size(), 264u);
  // Each move recorded is one of those composed (a busy machine may miss a window).
  const int recorded = Words(danceBytes.substr(260, 4))[0];
  EXPECT_GE(recorded, 1) << "no composed move was recorded";
  EXPECT_LE(recorded, 3);
  for (int i = 0; i < recorded && 268 + 8 * i <= static_cast<int>(danceBytes.size()); ++i) {
    const int id = Words(danceBytes.substr(268 + 8 * i, 4))[0];
    bool composed = false;
    for (const MoveRecord* move : moves) composed = composed || move->id == id;
    EXPECT_TRUE(composed) << "entry " << i << " holds move " << id;
  }
  // A saved dance goes back to the hub; the song chooser's "load dance" opens the load screen.
  ASSERT_TRUE(ReachState("StateHub", 30));
  ASSERT_TRUE(ClickInto(freePlay, "StateFreePlayIntro", 30));
  SleepMs(1000);
  x_.Tap("Escape");
  ASSERT_TRUE(ReachState("StateSongChooser", 30));
  const Point loadDance = Centre(SongLoadDanceBox);
  ASSERT_TRUE(ClickInto(loadDance, "StateLoadScreen", 30));
  x_.ClickAt(Centre(LoadBoxes.danceRows).x, LoadDanceRowsFrom - 12);  // the first saved dance
  EXPECT_TRUE(ScreenSettles("dance-picked"));
  ASSERT_TRUE(ClickInto(load, "StateFreePlay", 60));
  EXPECT_TRUE(ScreenShows("replay", 30, OtherLook));
}

}  // namespace
