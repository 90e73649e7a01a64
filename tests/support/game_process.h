// Running the real programs from a test: start one in a folder with extra environment and its
// output in a log file, wait for it, and read what it wrote.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

std::string Slurp(const std::string& path);
// Starts program with args in folder, env added ("NAME=value"), stdout and stderr into log.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                   const std::vector<std::string>& env, const std::string& log);
// The exit status (128 + signal for a killed one), or -1 after the time ran out (still running).
int WaitForExit(pid_t pid, double seconds);
// True once the file holds text, false when the time ran out first.
bool WaitForText(const std::string& path, const std::string& text, double seconds);

}  // namespace testsupport
