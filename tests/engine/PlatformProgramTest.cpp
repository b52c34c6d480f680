// The real program, run as the player and CI run it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <string>

#include "tests/engine/ProgramRun.h"

namespace {

using platform_test::kProgram;
using platform_test::RunProgram;

class PlatformProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform_test::ProgramBuilt()) GTEST_SKIP() << "tanks is not built";
  }
  platform_test::TestFolder folder;
};

TEST_F(PlatformProgram, TwoHeadlessScreenshotsAreIdentical) {
  std::string errors;
  ASSERT_EQ(RunProgram("--headless --frames 30 --screenshot '" + folder.File("a.png") + "'", folder, errors), 0)
      << errors;
  ASSERT_EQ(RunProgram("--headless --frames 30 --screenshot '" + folder.File("b.png") + "'", folder, errors), 0)
      << errors;
  const std::string a = folder.Read("a.png"), b = folder.Read("b.png");
  ASSERT_GT(a.size(), 1000u);
  EXPECT_EQ(a.substr(1, 3), "PNG");
  EXPECT_TRUE(a == b) << "the same command must give the same file";
}

TEST_F(PlatformProgram, ScriptExitCodeTellsPassFromFail) {
  folder.Write("pass.txt", "expect-scene Boot\nexpect-text TitleText \"Tanks\"\n");
  folder.Write("fail.txt", "expect-scene Boot\n# the name is wrong on purpose\nexpect-text TitleText \"Panzer\"\n");
  std::string errors;
  // On the engine's own boot scene, which stays the same whatever the game's title shows.
  EXPECT_EQ(RunProgram("--headless --scene Boot --script '" + folder.File("pass.txt") + "'", folder, errors), 0)
      << errors;
  EXPECT_EQ(RunProgram("--headless --scene Boot --script '" + folder.File("fail.txt") + "'", folder, errors), 1);
  EXPECT_NE(errors.find("line 3: expect-text TitleText \"Panzer\": found \"Tanks\""), std::string::npos) << errors;
}

TEST_F(PlatformProgram, BadCommandLinesAndUnknownScenesFail) {
  std::string errors;
  EXPECT_EQ(RunProgram("--frames lots", folder, errors), 2);
  EXPECT_NE(errors.find("--frames needs a whole number"), std::string::npos) << errors;
  EXPECT_EQ(RunProgram("--headless --scene NoSuchScene", folder, errors), 2);
  EXPECT_NE(errors.find("NoSuchScene"), std::string::npos) << errors;
}

TEST_F(PlatformProgram, OptionsTheRunCannotHonourAreRefused) {
  folder.Write("a file", "not a folder");
  const struct {
    std::string args;
    const char* error;
  } cases[] = {
      // Counted in an int, these wrapped round to some other number of frames.
      {"--headless --frames 2147483648", "--frames needs a whole number from 0 to 2147483647"},
      {"--headless --frames 4294967297", "--frames needs a whole number"},
      // A mistyped folder was taken, and the built-in assets quietly used.
      {"--headless --frames 1 --assets-dir '" + folder.File("no such folder") + "'", "there is no folder"},
      {"--headless --frames 1 --assets-dir '" + folder.File("a file") + "'", "there is no folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    std::string errors;
    EXPECT_EQ(RunProgram(c.args, folder, errors), 2);
    EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
  }
  std::string errors;
  EXPECT_EQ(RunProgram("--headless --frames 1 --assets-dir '" + folder.str() + "'", folder, errors), 0) << errors;
}

TEST_F(PlatformProgram, AScreenshotThatCannotBeWrittenWholeFailsTheRun) {
  std::string errors;
  // A device that is always full: every write fails.
  EXPECT_NE(RunProgram("--headless --frames 1 --screenshot /dev/full", folder, errors), 0);
  EXPECT_NE(errors.find("cannot write /dev/full"), std::string::npos) << errors;

  // A disk that fills up part way (a file size limit plays it): the run
  // fails, and the picture of an earlier run is neither cut off nor replaced.
  folder.Write("shot.png", "the picture of an earlier run");
  const std::string limited =
      "sh -c 'trap \"\" XFSZ; ulimit -f 4; exec \"$0\" \"$@\"' '" + kProgram + "' --headless --frames 1";
  const std::string errFile = folder.File("stderr.txt");
  const int status = std::system(("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + limited + " --screenshot '" +
                                  folder.File("shot.png") + "' 2>'" + errFile + "' >/dev/null")
                                     .c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << folder.Read("stderr.txt");
  EXPECT_TRUE(folder.Read("shot.png") == "the picture of an earlier run") << "the earlier picture is kept whole";
  EXPECT_FALSE(folder.Exists("shot.png.tmp")) << "nothing half-written is left behind";
}

// Without OpenGL (the dummy video driver has none) the window asked to draw
// on the graphics card falls back to the rasteriser and says so once.
TEST_F(PlatformProgram, AWindowWithoutOpenGlFallsBackToTheRasteriserAndSaysSoOnce) {
  const std::string line = "no accelerated renderer";
  for (const char* renderer : {"", "--renderer gpu"}) {
    SCOPED_TRACE(renderer);
    std::string errors;
    ASSERT_EQ(
        RunProgram(std::string(renderer) + " --frames 20 --data-dir '" + folder.File("data") + "'", folder, errors), 0)
        << errors;
    const std::size_t at = errors.find(line);
    ASSERT_NE(at, std::string::npos) << errors;
    EXPECT_NE(errors.find("drawing with the software rasteriser", at), std::string::npos) << errors;
    EXPECT_EQ(errors.find(line, at + 1), std::string::npos) << "said once: " << errors;
  }
  std::string errors;
  ASSERT_EQ(RunProgram("--renderer software --frames 20 --data-dir '" + folder.File("data") + "'", folder, errors), 0)
      << errors;
  EXPECT_EQ(errors.find(line), std::string::npos) << "the rasteriser was asked for: nothing to fall back from";
}

TEST_F(PlatformProgram, DataDirGetsTheProfileAndTheLog) {
  folder.Write("prefs.txt", "set-pref Language 45\n");
  std::string errors;
  const std::string data = folder.File("profile");
  ASSERT_EQ(
      RunProgram("--headless --data-dir '" + data + "' --script '" + folder.File("prefs.txt") + "'", folder, errors), 0)
      << errors;
  EXPECT_TRUE(folder.Exists("profile/log.txt"));
}

}  // namespace
