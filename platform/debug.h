// Debugger output: one line per event on stderr. Tests capture the lines instead.
#pragma once
#include <string>
#include <vector>

namespace plat {

void DebugOutput(const char* line);  // a trailing newline is added when missing
void DebugOutputf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Test seam: while capturing, lines are kept (and not printed).
void CaptureDebugOutput(bool on);
std::vector<std::string> CapturedDebugLines();
void ClearCapturedDebugLines();

}  // namespace plat
