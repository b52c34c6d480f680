/*
 * Keeps scene builders by name and decides whether a load happens now or at the end of a frame.
 * LoadScene checks the name and records it; LoadSceneNow does the same when engine code is on the
 * stack, and otherwise hands the name to World.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/base/EngineReport.h"
#include "engine/scene/internal/World.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  World::Get().scenes[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return World::Get().scenes.count(name) != 0; }

std::vector<std::string> SceneManager::SceneNames() {
  std::vector<std::string> out;
  // Nothing is sorted here: the order of the result is the iteration order of World's scene
  // container.
  for (const auto& [name, builder] : World::Get().scenes) out.push_back(name);
  return out;
}

void SceneManager::ClearRegistry() { World::Get().scenes.clear(); }

bool SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    ReportProblem("LoadScene: no scene named \"" + name + "\"");
    return false;
  }
  // Outside a frame the request waits for the SceneLoad phase of the next StepFrame; true means
  // accepted, not loaded.
  World::Get().pendingScene = name;
  return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  World& w = World::Get();
  // Inside a frame, a scene builder or any hook or handler (a click between
  // frames) the objects around the caller must stay: the load waits for the
  // end of the frame.
  if (w.inFrame || w.buildingScene || w.guardDepth > 0) return LoadScene(name);
  if (!HasScene(name)) {
    ReportProblem("LoadSceneNow: no scene named \"" + name + "\"");
    return false;
  }
  // This load replaces an earlier request. It is cleared beforehand so that one made during the
  // load is kept.
  w.pendingScene.clear();
  w.LoadSceneNow(name);
  return true;
}

Scene SceneManager::GetActiveScene() { return Scene{World::Get().activeScene}; }

std::string SceneManager::GetPendingScene() { return World::Get().pendingScene; }

int SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
  World& w = World::Get();
  const int id = w.nextListenerId++;
  w.sceneListeners.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  auto& l = World::Get().sceneListeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& e) { return e.first == id; }), l.end());
}

}  // namespace engine
