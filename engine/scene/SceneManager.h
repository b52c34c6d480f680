#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// Scenes are registered by name as builder functions that create the
// scene's objects. One scene is loaded at a time; objects marked with
// DontDestroyOnLoad survive the change.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Registers (or replaces) the scene `name`.
  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  // Registered names, sorted.
  static std::vector<std::string> SceneNames();
  // Forgets every registration (tests).
  static void ClearRegistry();

  // Asks for `name` to be loaded at the end of the current frame (after the
  // deferred destroys). The current scene may be reloaded. If several loads
  // are asked for in one frame the last one wins. Returns false (and
  // reports) for an unregistered name, which changes nothing.
  static bool LoadScene(const std::string& name);
  // Loads `name` at once: every object not kept by DontDestroyOnLoad is
  // destroyed (OnDisable, OnDestroy), then the builder runs; Awake of the new
  // components runs after it, Start in the next frame. Only for use outside
  // a frame (the host's start-up, tests); inside a frame, a scene builder, a
  // hook or a handler (a click, an ad answer, a UI listener) it acts as
  // LoadScene, so that the objects around the caller stay.
  static bool LoadSceneNow(const std::string& name);
  // The loaded scene.
  static Scene GetActiveScene();
  // The scene asked for by LoadScene this frame, or "" if none.
  static std::string GetPendingScene();

  // Calls `listener` after every scene load (after the builder and the
  // Awake hooks). Returns an id for RemoveSceneLoadedListener.
  static int AddSceneLoadedListener(std::function<void(const Scene&)> listener);
  static void RemoveSceneLoadedListener(int id);
};

}  // namespace engine
