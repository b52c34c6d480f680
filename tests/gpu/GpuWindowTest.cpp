// The real program in a window of a display with OpenGL: it draws through
// the graphics card unless told to use the rasteriser.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/PlatformTestFolder.h"

namespace {

const std::string kProgram = std::string(TANKS_BINARY_DIR) + "/tanks";

// Runs the program windowed for a few frames; its exit code, with stderr in `errors`.
int RunWindowed(const std::string& args, const platform_test::TestFolder& folder, std::string& errors) {
  const std::string command = "SDL_AUDIODRIVER=dummy '" + kProgram + "' --frames 30 --data-dir '" +
                              folder.File("data") + "' " + args + " 2>'" + folder.File("stderr.txt") + "' >/dev/null";
  const int status = std::system(command.c_str());
  errors = folder.Read("stderr.txt");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GpuWindow, TheWindowDrawsOnTheGraphicsCardUnlessToldOtherwise) {
  platform_test::TestFolder folder;
  std::string errors;
  ASSERT_EQ(RunWindowed("", folder, errors), 0) << errors;
  EXPECT_NE(errors.find("Window: drawing through the graphics card"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("no accelerated renderer"), std::string::npos) << errors;
  ASSERT_EQ(RunWindowed("--renderer software", folder, errors), 0) << errors;
  EXPECT_EQ(errors.find("graphics card"), std::string::npos) << errors;
}

}  // namespace
