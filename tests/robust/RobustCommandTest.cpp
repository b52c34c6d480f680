// Damaged scenario files and command lines: a clear error with its line or
// option, never a crash, and nothing accepted that the runner cannot use.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/HostOptions.h"
#include "engine/host/Scenario.h"
#include "tests/robust/RobustDamage.h"

namespace {

// Besides one line for many of the commands, the text has a comment, a line ending in CR LF,
// escaped quotes and a blank line. Comments and blank lines count as lines but give no steps, so
// step and line numbers differ.
const std::string kScenario =
    "# boot, then the title\n"
    "frames 3\n"
    "wait 0.5\r\n"
    "expect-scene Title\n"
    "click \"Start \\\"Button\\\"\"\n"
    "axis L_Stick_H -0.75\n"
    "set-pref Language 45\n"
    "expect-pref Language 45\n"
    "expect-text Title Label \"Tanks ${version}\"\n"
    "expect-active Panel true\n"
    "expect-value Volume Slider 0.5\n"
    "expect-color Title 1 0.5 0\n"
    "expect-log \"started\"\n"
    "key space\n"
    "\n"
    "screenshot out/title.png\n";

TEST(RobustCommandTest, DamagedScenarioFailsWithItsLineOrGivesUsableSteps) {
  engine::ScenarioResult good;
  // The undamaged text must parse; otherwise the loop below would only ever see refusals.
  ASSERT_TRUE(engine::Scenario::Parse(kScenario, good).has_value());
  for (const auto& c : robust::Damage(kScenario, 31337, 1200)) {
    SCOPED_TRACE(c.what);
    // One more than the number of newlines, so the empty input has one line. This is the highest
    // line an error may name.
    int lines = 1;
    for (char ch : c.bytes) lines += ch == '\n';
    engine::ScenarioResult error;
    std::optional<std::vector<engine::ScenarioStep>> steps;
    ASSERT_NO_THROW(steps = engine::Scenario::Parse(c.bytes, error));
    if (!steps) {
      EXPECT_FALSE(error.passed);
      EXPECT_GE(error.line, 1);
      EXPECT_LE(error.line, lines);
      EXPECT_FALSE(error.message.empty());
      // The description shown to the user must carry the same line number as the error itself.
      EXPECT_NE(engine::Scenario::Describe(error).find("line " + std::to_string(error.line) + ": "), std::string::npos);
      continue;
    }
    int previous = 0;
    for (const auto& s : *steps) {
      // Starting from 0, this demands line numbers from 1 upwards and at most one step for each
      // line.
      EXPECT_GT(s.line, previous);
      previous = s.line;
      for (float n : s.numbers) EXPECT_TRUE(std::isfinite(n)) << s.text;
      if (s.command == "wait" || s.command == "frames") {
        // Reading numbers[0] relies on the parser refusing these commands when the number is
        // missing.
        EXPECT_GE(s.numbers[0], 0) << s.text;
        EXPECT_LE(static_cast<double>(s.numbers[0]) * 60, 2147483647.0) << "a count of frames fits an int: " << s.text;
      }
      // The runner reads these as whole numbers again.
      if (s.command == "set-pref" || s.command == "expect-pref") {
        // stoi throws on text that is no number and on values outside an int, so the parser must
        // have refused both already.
        EXPECT_NO_THROW((void)std::stoi(s.value)) << s.text;
      }
    }
  }
}

TEST(RobustCommandTest, WaitsAndFramesOutsideWhatTheRunnerCountsAreRefused) {
  // At 60 frames a second, 35000000 s is 2100000000 frames and fits an int, while 40000000 s is
  // 2400000000 and does not. For frames the limit is the largest int itself, 2147483647.
  const struct {
    const char* line;
    bool accepted;
  } cases[] = {{"wait 0.5", true},
               {"wait 0", true},
               {"wait 35000000", true},
               {"wait 1e30", false},
               {"wait 40000000", false},
               {"wait -1", false},
               {"wait nan", false},
               {"wait inf", false},
               {"wait 1e39", false},
               {"frames 2147483647", true},
               {"frames 2147483648", false},
               {"frames -1", false},
               {"frames 1.5", false},
               {"set-pref Gold 99999999999", false},
               {"axis Horizontal 1e39", false},
               {"expect-color A 1 nan 0", false}};
  for (const auto& c : cases) {
    engine::ScenarioResult error;
    const auto steps = engine::Scenario::Parse(c.line, error);
    EXPECT_EQ(steps.has_value(), c.accepted) << c.line;
    if (!steps) {
      EXPECT_EQ(error.line, 1) << c.line;
    }
  }
}

// Arguments are joined by newlines because one of them, the data folder, contains a space. Empty
// pieces are kept: "--seed\n" gives "--seed" and an empty argument, and an empty text gives one
// empty argument, never an empty list.
std::vector<std::string> Split(const std::string& joined) {
  std::vector<std::string> args;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = joined.find('\n', at);
    args.push_back(joined.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) return args;
    at = end + 1;
  }
}

TEST(RobustCommandTest, DamagedCommandLineIsRefusedWithAReasonOrGivesSaneOptions) {
  const std::string good =
      "--headless\n--scene\nTitle\n--frames\n120\n--seed\n42\n--data-dir\n/tmp/tanks data\n--script\nboot.txt";
  std::string error;
  ASSERT_TRUE(engine::HostOptions::Parse(Split(good), error).has_value()) << error;

  // The separators can be damaged as well, so the cases also include arguments that are split in
  // two or run together.
  auto cases = robust::Damage(good, 2718, 2000);
  for (const char* edit : {"--frames\n99999999999999999999", "--frames\n-1", "--frames\n1e3", "--seed\n-1",
                           "--seed\n4294967296", "--seed\n", "--seed", "--frames\n 5", "--scene\n\n--headless"})
    cases.push_back({edit, edit});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A reason left by the previous case would hide a refusal that gives none.
    error.clear();
    std::optional<engine::HostOptions> options;
    ASSERT_NO_THROW(options = engine::HostOptions::Parse(Split(c.bytes), error));
    if (!options) {
      EXPECT_FALSE(error.empty()) << "a refused command line says why";
      continue;
    }
    if (options->frames) {
      EXPECT_GE(*options->frames, 0);
    }
  }
  // These must be refused, where the loop above would also allow sane options. 4294967296 is one
  // more than 32 bits can hold, and " 5" is a number that stoi would accept despite its space.
  for (const char* refused : {"--frames\n99999999999999999999", "--frames\n-1", "--seed\n-1", "--seed\n4294967296",
                              "--seed\n", "--frames\n 5"}) {
    error.clear();
    EXPECT_FALSE(engine::HostOptions::Parse(Split(refused), error).has_value()) << refused;
    EXPECT_FALSE(error.empty()) << refused;
  }
}

}  // namespace
