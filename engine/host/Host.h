#pragma once
// The host runs the engine: the services set up from the command line, the
// frame loop (windowed or headless), and the C++ API that GoogleTest and the
// scenario runner drive the game with.
//
//   engine::Host host;                 // headless, memory preferences
//   ASSERT_TRUE(host.StartScene("Boot"));
//   host.StepFrames(30);
//   EXPECT_EQ(host.GetText("VersionText"), "Version " + engine::App::Version());
//   host.Click("StartButton");
//   host.StepFrames(60);
//   EXPECT_EQ(host.ActiveScene(), "S01_Menu");
//
// The engine's state is global, so only one host lives at a time; making one
// resets the engine and every service (objects, time, random, input, audio,
// ads, log, preferences).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EngineReport.h"
#include "engine/host/HostOptions.h"

namespace engine {

class Bitmap;
class GameObject;

class Host {
 public:
  // A headless host for tests: no window, no sound device, preferences in
  // memory, no log file, system language English (so texts do not depend on
  // the machine; App::SetSystemLanguage changes it).
  Host();
  // A host as the command line asks. With a data folder the preferences and
  // the log ("log.txt") live there; without one, preferences stay in memory.
  explicit Host(const HostOptions& options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Run fn whenever a host is made, after the engine's own reset: the game
  // registers the resets of its static classes here once, so that every
  // test and every run starts from a clean game.
  static void AddResetHook(std::function<void()> fn);

  // The scene the program starts at when the command line names none.
  static constexpr const char* kFirstScene = "Boot";

  // Load a scene now (outside a frame). false (logged) when it is unknown.
  bool StartScene(const std::string& name);
  std::string ActiveScene() const;

  // Simulation steps a second, headless and in the window alike.
  static constexpr int kStepsPerSecond = 60;
  // Run whole frames of 1/60 s: ads answers, the engine's frame, audio time,
  // then the end of the input frame.
  void StepFrame();
  void StepFrames(int count);
  // Run frames for this long (rounded to whole frames).
  void RunSeconds(float seconds);
  long long FramesRun() const { return framesRun_; }

  // ---- the UI, through the same pointer path as a real touch ----
  // Click (down and up) / press / release the centre of the first active UI
  // object with this name. false when there is no such object or something
  // else (an open dialog) lies on top of it.
  bool Click(const std::string& name);
  bool Press(const std::string& name);
  bool Release(const std::string& name);

  // Scroll the lists the named active UI object sits in (a tank slot deep in
  // a list of 30) until it lies inside their windows, as a player would drag
  // them; an option of an open dropdown ("Item 12: ...") is scrolled into
  // its list the same way. true when the object is then inside every window it sits in (also
  // when it is in no list); false when there is no such object or it cannot
  // be brought into view (larger than a window).
  bool ScrollIntoView(const std::string& name);

  // ---- input ----
  void SetAxis(const std::string& name, float value);
  // Down for the next frame, then up.
  void TapKey(const std::string& name);

  // ---- reading the scene ----
  // The first object with this name, active or not (nullptr when none).
  static GameObject* FindAny(const std::string& name);
  // The text of the label on the object (or a child): nullopt when there is none.
  std::optional<std::string> GetText(const std::string& name) const;
  // Whether the object is active in the hierarchy: nullopt when there is no such object.
  std::optional<bool> IsActive(const std::string& name) const;
  // The colour of the object's UI graphic or sprite: nullopt when it has neither.
  std::optional<Color> GetColor(const std::string& name) const;
  // The enabled flag of that same graphic or sprite (a label switched off
  // stays active but shows nothing): nullopt when it has neither.
  std::optional<bool> IsEnabled(const std::string& name) const;
  // Whether the control (button, toggle, slider, dropdown) on the object acts
  // on touches now: interactable, enabled and active. nullopt when there is no control.
  std::optional<bool> IsInteractable(const std::string& name) const;
  // The value of the control on the object: a toggle's state (1 on, 0 off),
  // a slider's or gauge's value, a dropdown's chosen index. nullopt when it
  // has none of them.
  std::optional<float> GetValue(const std::string& name) const;
  // The name of the sprite that the object's image or sprite renderer shows
  // ("" when none): nullopt when it has neither.
  std::optional<std::string> GetSpriteName(const std::string& name) const;

  // ---- services ----
  int GetPref(const std::string& key, int defaultValue = 0) const;
  bool HasPref(const std::string& key) const;
  void SetPref(const std::string& key, int value);
  std::vector<std::string> LogLines() const;
  bool LogContains(const std::string& text) const;

  // ---- engine problems (engine/base/EngineReport.h) ----
  // The host counts every problem reported while it lives that no
  // ExpectedProblem takes, and passes it on to the handler that was there
  // before (in tests: the one that fails the test). A scripted run fails on
  // the first; a windowed game only logs them.
  long long ProblemCount() const { return problemCount_; }
  // The first of them (at most kKeptProblems), oldest first.
  const std::vector<std::string>& Problems() const { return problems_; }
  static constexpr std::size_t kKeptProblems = 100;

  // Draw the current frame with the software renderer (720 x 1440).
  Bitmap RenderFrame() const;
  bool SaveScreenshot(const std::string& file) const;

  // The command line's program: run the first scene (or --scene), headless or
  // in a window, for --frames or until closed; then --script and
  // --screenshot. Returns the exit code: a scripted run fails (1) when an
  // expectation did not hold or an engine problem came.
  int Run();

 private:
  int RunWindowed();
  void SetUp();

  void OnProblem(const std::string& problem);

  HostOptions options_;
  long long framesRun_ = 0;
  long long problemCount_ = 0;
  std::vector<std::string> problems_;
  ProblemHandler previousProblemHandler_;
};

}  // namespace engine
