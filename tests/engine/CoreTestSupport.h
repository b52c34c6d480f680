#pragma once
// Shared helpers of the core engine tests: a clean engine per test and a
// component that writes every hook it receives into one journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "tests/support/ProblemWatch.h"

namespace coretest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Entries of the journal that start with `prefix`.
inline std::vector<std::string> JournalOf(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : Journal())
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

// Records "<object name>.<hook>" for every hook.
class Recorder : public engine::Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 protected:
  void Note(const std::string& hook) { Journal().push_back(GetName() + "." + hook); }
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Template::ClearRegistry();
    engine::Log::Clear();
    Journal().clear();
  }
  void TearDown() override {
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Template::ClearRegistry();
    Journal().clear();
  }
  static void Frames(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) engine::Runtime::StepFrame(dt);
  }
};

}  // namespace coretest
