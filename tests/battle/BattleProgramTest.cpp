// The real program started at a battle scene by name (--scene), as a player
// or a tester would: a campaign stage, a defence and a battlefield each
// start at once with the profile's squad and show their own counters.

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ProgramRun.h"

namespace {

class BattleProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform_test::ProgramBuilt()) GTEST_SKIP() << "tanks is not built";
  }
  // Runs the scene headless with a script; the exit code, with stderr in errors.
  int Run(const std::string& scene, const std::string& script, std::string& errors) {
    folder.Write("script.txt", script);
    return platform_test::RunProgram(
        "--headless --seed 1 --scene " + scene + " --script '" + folder.File("script.txt") + "'", folder, errors);
  }
  platform_test::TestFolder folder;
};

TEST_F(BattleProgram, BattleScenesStartDirectlyByName) {
  struct Case {
    const char* scene;
    const char* script;
  };
  const Case cases[] = {
      {"Stage001", "frames 70\nexpect-scene Stage001\nexpect-text WaveCntText \"MAP 1/3\"\n"},
      {"Stage111",
       "frames 70\nexpect-scene Stage111\nexpect-text WaveCntText \"WAVE 1/5\"\n"
       "expect-text WaveMessageText \"WAVE 1\"\nexpect-text GameStartText \"PANZER VOR!\"\n"},
      {"Battlefield001",
       "frames 70\nexpect-scene Battlefield001\nexpect-text WaveCntText \"MAP 1/9\"\n"
       "expect-text TimerText \"00:01\"\nexpect-color TimerText 0 0 1\n"},
  };
  for (const Case& c : cases) {
    std::string errors;
    EXPECT_EQ(Run(c.scene, c.script, errors), 0) << c.scene << ": " << errors;
  }
}

}  // namespace
