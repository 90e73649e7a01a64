// The ways the game ends from outside: a quit signal (SIGTERM, SIGINT) and a display that goes
// away. Whatever the game is doing, the process ends within a bound.
#pragma once

namespace plat {

// How long the game has to take a quit signal and end through its own shutdown; past that it
// ends where it stands (the desktop's display mode given back where that can be done).
constexpr unsigned kQuitGraceSeconds = 3;
// How long the game's own shutdown may take once the main loop has taken the quit.
constexpr unsigned kShutdownSeconds = 10;
// The exit code of a game whose display went away.
constexpr int kLostDisplayExitCode = 1;

// SIGTERM and SIGINT ask the game to quit: the next window event is a close. A message box that
// is up at that moment is closed at once, and no further box waits for a click. A second signal
// ends the process at once. Installed once; call before SDL starts, so SDL keeps its own away.
void WatchQuitSignals();
// The signal number of the quit asked for, 0 while none was.
int QuitSignalReceived();
// The main loop has the quit in hand: its shutdown gets kShutdownSeconds.
void QuitTaken();

// A lost connection to the X server ends the process at once with kLostDisplayExitCode and a
// line on stderr, without touching the display again (Xlib's own handler would run the exit
// handlers, whose window teardown waits for the dead server for ever).
void EndOnLostDisplay();

// What the last-resort end does before the process goes (gives the desktop its display mode
// back); it may hang on a stuck display, so it runs under a one-second bound.
void SetLastResortCleanup(void (*cleanup)());

// Around the wait for a message box's button: a quit signal in between closes the box.
void BeginBoxWait();
void EndBoxWait();

}  // namespace plat
