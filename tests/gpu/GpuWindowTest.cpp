// The real program in a window of a display with OpenGL: it draws through
// the graphics card unless told to use the rasteriser.

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ProgramRun.h"

namespace {

// Runs the program windowed (in the display it was given) for a few frames;
// its exit code, with stderr in `errors`.
int RunWindowed(const std::string& args, const platform_test::TestFolder& folder, std::string& errors) {
  return platform_test::RunProgram("--frames 30 --data-dir '" + folder.File("data") + "' " + args, folder, errors,
                                   "SDL_AUDIODRIVER=dummy");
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
