#include "platform/exit_paths.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace plat {

namespace {

volatile sig_atomic_t quitSignal = 0;  // the signal that asked for the quit
volatile sig_atomic_t boxWaiting = 0;  // a message box waits for its button
pid_t gamePid = 0;                     // a forked helper (a message box's process) is not the game
void (*lastResortCleanup)() = nullptr;

void Say(const char* line) {
  size_t length = 0;
  while (line[length]) ++length;
  [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, line, length);
}

// The processes the game's thread has forked: while a box is up, that is the box's own process.
// Read from /proc with plain system calls, so it may run inside a signal handler.
void EndChildProcesses() {
  char path[64] = "/proc/self/task/";
  size_t at = 16;
  char digits[16];
  size_t count = 0;
  for (pid_t pid = ::getpid(); pid > 0 && count < sizeof digits; pid /= 10) digits[count++] = char('0' + pid % 10);
  while (count > 0) path[at++] = digits[--count];
  const char tail[] = "/children";
  for (size_t i = 0; i < sizeof tail; ++i) path[at++] = tail[i];
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  char text[512];
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (got <= 0) return;
  pid_t child = 0;
  for (ssize_t i = 0; i <= got; ++i) {
    if (i < got && text[i] >= '0' && text[i] <= '9') {
      child = child * 10 + (text[i] - '0');
    } else {
      if (child > 0) ::kill(child, SIGTERM);
      child = 0;
    }
  }
}

// The end of last resort: the desktop's mode back where that can be done within a second, then
// the process ends by the signal that asked for it.
[[noreturn]] void EndNow(int number) {
  Say("Quit: the game did not end by itself; it is ended\n");
  if (boxWaiting) EndChildProcesses();
  ::signal(SIGALRM, SIG_DFL);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, SIGALRM);
  sigaddset(&unblock, number);
  ::alarm(1);
  ::signal(number, SIG_DFL);
  ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  if (lastResortCleanup) lastResortCleanup();
  ::raise(number);
  ::_exit(128 + number);
}

void OnQuitSignal(int number) {
  if (::getpid() != gamePid) ::_exit(128 + number);  // a box's process ends with the game
  if (quitSignal != 0) EndNow(number);               // asked twice: at once
  const int saved = errno;
  quitSignal = number;
  if (boxWaiting) EndChildProcesses();  // the box closes as if its button was clicked
  ::alarm(kQuitGraceSeconds);
  errno = saved;
}

// A box's process forked after the quit was asked for has nothing to wait for.
void OnFork() {
  if (boxWaiting && quitSignal != 0) ::_exit(0);
}

void OnQuitTimeout(int) { EndNow(quitSignal != 0 ? quitSignal : SIGTERM); }

int OnLostDisplay(Display*) {
  Say("Display: the connection to the X server is lost; the game ends\n");
  ::_exit(kLostDisplayExitCode);
}

void Install(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(number, &action, nullptr);
}

}  // namespace

void WatchQuitSignals() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  gamePid = ::getpid();
  Install(SIGTERM, OnQuitSignal);
  Install(SIGINT, OnQuitSignal);
  Install(SIGALRM, OnQuitTimeout);
  ::pthread_atfork(nullptr, nullptr, OnFork);
}

int QuitSignalReceived() { return quitSignal; }

void QuitTaken() {
  if (quitSignal != 0) ::alarm(kShutdownSeconds);
}

void EndOnLostDisplay() { XSetIOErrorHandler(OnLostDisplay); }

void SetLastResortCleanup(void (*cleanup)()) { lastResortCleanup = cleanup; }

void BeginBoxWait() { boxWaiting = 1; }
void EndBoxWait() { boxWaiting = 0; }

}  // namespace plat
