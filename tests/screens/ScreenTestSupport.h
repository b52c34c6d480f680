#pragma once
// What the screen tests share: a headless host over a clean game (every
// static class back at its start), the menu scenes registered, and ways to
// read what the screens played and saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/host/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "screens/common/ScreenScenes.h"
#include "tests/support/GameReset.h"

namespace screens_test {

// The resource paths of the menus' effect clips, as the sound player plays them.
inline constexpr const char* kClickClip = "Sound/se_click";
inline constexpr const char* kConfirmClip = "Sound/se_confirm";
inline constexpr const char* kMenuMusicClip = "Sound/bgm_menu";

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<engine::Host>();
    ResetGame();
    // Only the game's own scenes: stand-ins a test registers go with it.
    engine::SceneManager::ClearRegistry();
    ScreenScenes::RegisterScreenScenes();
    loadedScenes.clear();
    loadedListener = engine::SceneManager::AddSceneLoadedListener(
        [this](const engine::Scene& scene) { loadedScenes.push_back(scene.name); });
  }
  void TearDown() override {
    engine::SceneManager::RemoveSceneLoadedListener(loadedListener);
    host.reset();
    ResetGame();
  }

  static void ResetGame() { test_support::ResetGame(); }

  // Starts a screen as `tanks --scene NAME` does, and runs its first frame.
  void StartDirect(const std::string& scene) {
    ScreenScenes::PrepareDirectStart(scene);
    ASSERT_TRUE(host->StartScene(scene));
    host->StepFrame();
  }

  // Registers an empty scene under a name no screen of this test has (a
  // screen not built here, a battle), so that a screen can open it.
  static void StandIn(const std::string& scene) {
    engine::SceneManager::RegisterScene(scene, [] { engine::GameObject::Create("StandIn"); });
  }

  // How often a clip has been started since the last ClearPlayed.
  static int Plays(const std::string& clip) {
    const std::vector<engine::AudioPlay> played = engine::Audio::Played();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [&](const engine::AudioPlay& p) { return p.clip == clip; }));
  }

  // How often the scene has been loaded (by any means) since SetUp.
  int Loads(const std::string& scene) const {
    return static_cast<int>(std::count(loadedScenes.begin(), loadedScenes.end(), scene));
  }

  std::unique_ptr<engine::Host> host;
  std::vector<std::string> loadedScenes;
  int loadedListener = 0;
};

}  // namespace screens_test
