/*
 * Runs the engine for one program run or test. Both constructors go through SetUp, which resets
 * the global services, applies the options and then runs the registered hooks. StepFrame is the
 * fixed-step unit that StepFrames, RunSeconds and the headless path of Run build on. Problems
 * reported meanwhile arrive in OnProblem, and Run turns them into a failure for scripted runs. The
 * destructor resets services again and gives the problem handler back.
 */
#include "engine/host/Host.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/ads/Ads.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/host/Scenario.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/system/App.h"
#include "engine/system/Prefs.h"
#include "engine/system/Resources.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / static_cast<float>(Host::kStepsPerSecond);
constexpr const char* kLogFile = "log.txt";

// An empty folder yields the bare name; "data" and "data/" both yield "data/log.txt".
std::string JoinPath(const std::string& folder, const char* name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// A function-local static is built on first use, so hooks can be added even while other globals
// are being initialised.
std::vector<std::function<void()>>& ResetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

}  // namespace

// Empty functions are dropped because calling one would throw. Hooks are never removed, so one
// added twice runs twice for each host.
void Host::AddResetHook(std::function<void()> fn) {
  if (fn) ResetHooks().push_back(std::move(fn));
}

Host::Host() {
  // Must be set before SetUp, which reads it.
  options_.headless = true;
  SetUp();
}

Host::Host(const HostOptions& options) : options_(options) { SetUp(); }

void Host::SetUp() {
  // First, so that problems of the resets below count too.
  previousProblemHandler_ = SetProblemHandler([this](const std::string& problem) { OnProblem(problem); });
  // The final 1 overwrites values already in the environment.
  if (options_.headless) {
    // Without these SDL may pick a real display or sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  Runtime::Reset();
  PointerDispatcher::Reset();
  Input::Reset();
  Audio::Reset();
  // A windowed game runs for hours: only headless runs keep a record of the sounds.
  Audio::SetRecording(options_.headless);
  AudioClip::ClearCache();
  Ads::Reset();
  App::Reset();
  Screen::Reset();
  App::SetHeadless(options_.headless);
  // Headless runs give the same texts on every machine: the system language
  // is English there unless a test sets another.
  if (options_.headless) App::SetSystemLanguage(SystemLanguage::English);
  Log::Clear();
  Resources::SetAssetsDir(options_.assetsDir);
  if (options_.dataDir.empty()) {
    Prefs::UseMemory();
    Log::SetFile("");
  } else {
    App::SetDataDir(options_.dataDir);
    // Comes before the log is opened, since the log lies in the same folder.
    Prefs::UseFolder(options_.dataDir);  // creates the folder
    Log::SetFile(JoinPath(options_.dataDir, kLogFile));
  }
  // Tests for presence, not value, so a seed of 0 is applied too.
  if (options_.seed) Random::InitState(*options_.seed);
  // Hooks run last, in the order they were added, so they see the chosen preferences and seed.
  for (const auto& hook : ResetHooks()) hook();
}

Host::~Host() {
  PointerDispatcher::Reset();
  Runtime::Reset();
  Audio::Reset();
  if (Audio::HasDevice()) Audio::CloseDevice();
  Ads::Reset();
  Input::Reset();
  Log::SetFile("");
  // Restored last, so problems during the teardown above still reach OnProblem. The installed
  // handler captures this and must not outlive the host.
  SetProblemHandler(std::move(previousProblemHandler_));
}

void Host::OnProblem(const std::string& problem) {
  ++problemCount_;
  // The count goes on after the list is full, and the first problem is always stored, which lets
  // Run use front() once the count is above 0.
  if (problems_.size() < kKeptProblems) problems_.push_back(problem);
  if (previousProblemHandler_) previousProblemHandler_(problem);
}

bool Host::StartScene(const std::string& name) {
  if (!SceneManager::HasScene(name)) {
    Log::Write("Host: no scene \"" + name + "\"");
    return false;
  }
  return SceneManager::LoadSceneNow(name);
}

std::string Host::ActiveScene() const { return SceneManager::GetActiveScene().name; }

void Host::StepFrame() {
  Ads::Pump();
  Runtime::StepFrame(kStep);
  Audio::Update(kStep);
  // Input ends its frame only after the game has run, so the frame sees the input set before it.
  Input::EndFrame();
  ++framesRun_;
}

void Host::StepFrames(int count) {
  for (int i = 0; i < count; ++i) StepFrame();
}

void Host::RunSeconds(float seconds) {
  // Written this way round so that NaN returns as well.
  if (!(seconds > 0)) return;
  // 0.5 s gives 30 frames; 0.005 s is 0.3 of a frame and rounds to none.
  StepFrames(static_cast<int>(std::lround(static_cast<double>(seconds) * kStepsPerSecond)));
}

void Host::SetAxis(const std::string& name, float value) { Input::SetAxis(name, value); }

void Host::TapKey(const std::string& name) { Input::TapKey(name); }

GameObject* Host::FindAny(const std::string& name) {
  // Walks transforms, inactive ones included, and passes over objects already due for destruction,
  // so a live one of the same name is still found.
  for (Transform* t : Object::FindObjectsOfType<Transform>(true)) {
    GameObject* object = t->GetGameObject();
    if (object && object->GetName() == name && !object->IsDestroyRequested()) return object;
  }
  return nullptr;
}

std::optional<bool> Host::IsActive(const std::string& name) const {
  const GameObject* object = FindAny(name);
  if (!object) return std::nullopt;
  return object->IsActiveInHierarchy();
}

int Host::GetPref(const std::string& key, int defaultValue) const { return Prefs::GetInt(key, defaultValue); }

bool Host::HasPref(const std::string& key) const { return Prefs::HasKey(key); }

void Host::SetPref(const std::string& key, int value) { Prefs::SetInt(key, value); }

std::vector<std::string> Host::LogLines() const { return Log::Lines(); }

bool Host::LogContains(const std::string& text) const { return Log::Contains(text); }

// Exit codes set here are 2 for a start scene that did not load, 1 for a failed script and 3 for a
// failed screenshot. A script takes precedence over the frame count.
int Host::Run() {
  const std::string scene = options_.scene.empty() ? kFirstScene : options_.scene;
  if (!StartScene(scene)) {
    std::fprintf(stderr, "tanks: no scene \"%s\"\n", scene.c_str());
    return 2;
  }
  int code = 0;
  if (!options_.script.empty()) {
    ScenarioResult result = Scenario::RunFile(*this, options_.script);
    // A problem before the first step (building the start scene) fails the run as well.
    if (result.passed && problemCount_ > 0)
      result = {false, 0, "starting scene \"" + scene + "\"", "engine problem: " + problems_.front()};
    if (!result.passed) {
      std::fprintf(stderr, "tanks: scenario %s failed at %s\n", options_.script.c_str(),
                   Scenario::Describe(result).c_str());
      code = 1;
    } else {
      std::fprintf(stderr, "tanks: scenario %s: %s\n", options_.script.c_str(), Scenario::Describe(result).c_str());
    }
  } else if (options_.headless) {
    // Headless without --frames runs one frame: enough to start the scene.
    StepFrames(static_cast<int>(options_.frames.value_or(1)));
  } else {
    code = RunWindowed();
  }
  // The screenshot is tried even after a failed script, but an earlier nonzero code is kept.
  if (!options_.screenshot.empty() && !SaveScreenshot(options_.screenshot)) code = code ? code : 3;
  return code;
}

}  // namespace engine
