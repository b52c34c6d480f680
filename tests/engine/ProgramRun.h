#pragma once
// The built program run from a test as a player or CI runs it.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/engine/PlatformTestFolder.h"

namespace platform_test {

inline const std::string kProgram = std::string(TANKS_BINARY_DIR) + "/tanks";

// A run with no screen and no sound card.
inline constexpr const char* kHeadlessDrivers = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

inline bool ProgramBuilt() { return std::system(("test -x '" + kProgram + "'").c_str()) == 0; }

// Runs the program with the arguments under the environment settings given;
// the exit code (-1 when it did not exit), with its stderr in `errors`.
inline int RunProgram(const std::string& args, const TestFolder& folder, std::string& errors,
                      const std::string& environment = kHeadlessDrivers) {
  const std::string command =
      environment + " '" + kProgram + "' " + args + " 2>'" + folder.File("stderr.txt") + "' >/dev/null";
  const int status = std::system(command.c_str());
  errors = folder.Read("stderr.txt");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform_test
