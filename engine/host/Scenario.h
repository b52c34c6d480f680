#pragma once
// Scenarios: a text file of steps, one a line, run against the headless host.
//
//   click NAME            click the button on the object NAME (then one frame)
//   press NAME            press the pointer down on NAME (then one frame)
//   release NAME          release it again (then one frame)
//   axis NAME VALUE       hold an input axis ("L_Stick_H", "L_Stick_V") at VALUE (then one frame)
//   key NAME              tap a key ("space", "joystick button 1"; then one frame)
//   wait SECONDS          run frames for this long (60 a second)
//   frames N              run N frames
//   set-pref KEY VALUE    write an integer preference
//   expect-scene NAME     the active scene is NAME
//   expect-text NAME "TEXT"        the label on NAME shows TEXT
//   scroll-to NAME        scroll the lists NAME sits in until it is inside their windows
//   expect-active NAME true|false  NAME is (not) active in the hierarchy
//   expect-enabled NAME true|false NAME's label, picture or sprite is (not) switched on
//   expect-interactable NAME true|false  the control on NAME does (not) act on touches
//   expect-sprite NAME "SPRITE"    NAME's picture or sprite shows SPRITE ("" for none)
//   expect-value NAME NUMBER       NAME's toggle (1 on, 0 off), slider or dropdown index holds NUMBER
//   expect-color NAME R G B        NAME's colour, components 0 to 1 (within 0.01)
//   expect-pref KEY VALUE          the preference KEY holds VALUE
//   expect-log "TEXT"              a log line contains TEXT
//   screenshot FILE.png            save the current frame
//   # ...                          a comment; blank lines are skipped
//
// A key or an axis that the game can never see, and a control character
// anywhere in a line, fail the line. A UTF-8 byte-order mark at the start of
// the file is skipped.
//
// In an expected text, ${version} stands for the build's version.
// NAME may be written bare (the rest of the line up to the values) or in
// double quotes; quoted text may use \" and \\.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Host;

struct ScenarioStep {
  int line = 0;         // 1-based line in the file
  std::string text;     // the line as written
  std::string command;  // "click", "expect-text", ...
  std::string name;     // object name, key or preference key
  std::string value;    // text, file, or a number as written
  float numbers[3] = {0, 0, 0};
};

struct ScenarioResult {
  bool passed = true;
  int line = 0;         // the failed step's line
  std::string text;     // the failed step's text
  std::string message;  // what was found instead
};

class Scenario {
 public:
  // Parse a scenario; a line that is not a step fails with its line number.
  static std::optional<std::vector<ScenarioStep>> Parse(const std::string& source, ScenarioResult& error);
  // Run steps in order; stops at the first that fails, or at the first
  // during which the host counted an engine problem.
  static ScenarioResult Run(Host& host, const std::vector<ScenarioStep>& steps);
  // Read, parse and run a file.
  static ScenarioResult RunFile(Host& host, const std::string& path);
  // "line 7: expect-text Title \"Tanks\": found \"Panzer\"". Control characters
  // show as \xNN and a very long line or message is cut.
  static std::string Describe(const ScenarioResult& result);
};

}  // namespace engine
