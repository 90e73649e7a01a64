/*
 * Both output calls end in DebugOutput, which drops one trailing newline and then either stores
 * the line or prints it to stderr.
 */
#include "platform/debug.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {
bool capturing = false;
std::vector<std::string> captured;
}  // namespace

void DebugOutput(const char* line) {
  std::string text = line ? line : "";
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (capturing) {
    captured.push_back(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

void DebugOutputf(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  // Text beyond 1023 characters is cut off here, and the buffer still ends in a null.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  DebugOutput(buffer);
}

// Switching capture off keeps the stored lines until they are cleared.
void CaptureDebugOutput(bool on) { capturing = on; }
std::vector<std::string> CapturedDebugLines() { return captured; }
void ClearCapturedDebugLines() { captured.clear(); }

}  // namespace plat
