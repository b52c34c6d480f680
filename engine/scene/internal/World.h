#pragma once

// Engine-internal: the registry of live objects and the frame's machinery.
// Game code never includes this header.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {

class Collider2D;
struct Collision2D;

// Reports an exception that escaped a hook (or an engine callback when `c` is null).
void ReportHookFailure(const Component* c, const char* hook, const char* message);

struct World {
  static World& Get();

  // ---- registry ----
  std::vector<std::unique_ptr<GameObject>> objects;  // creation order; owns every object
  std::vector<Component*> components;                // creation order
  std::vector<Component*> pendingStart;              // made, not started yet
  std::uint64_t nextInstanceId = 1;

  // ---- hooks and activation ----
  int awakeBatchDepth = 0;
  std::vector<Component*> awakePending;
  void BeginAwakeBatch() { ++awakeBatchDepth; }
  void EndAwakeBatch();
  void OnComponentAttached(Component* c);
  // Brings Awake/OnEnable/OnDisable of `c` in line with its enabled flag and
  // its object's effective active state.
  void Refresh(Component* c, bool stopRoutinesWhenInactive);
  // The same for every component of `root`'s subtree, parents first.
  void RefreshTree(GameObject* root, bool stopRoutinesWhenInactive);

  // Runs `fn` (a hook of `c`), reporting an escaping exception.
  template <class F>
  static void Guard(const Component* c, const char* hook, F&& fn);
  template <class F>
  static void GuardNamed(const std::string& what, F&& fn);

  // Hook calls for other engine parts (physics).
  static void CallTriggerEnter(Component* c, Collider2D& other);
  static void CallTriggerStay(Component* c, Collider2D& other);
  static void CallTriggerExit(Component* c, Collider2D& other);
  static void CallCollisionEnter(Component* c, const Collision2D& collision);
  static void CallCollisionStay(Component* c, const Collision2D& collision);
  static void CallCollisionExit(Component* c, const Collision2D& collision);
  static bool CanReceiveHooks(const Component* c);

  // ---- destruction ----
  struct DelayedDestroy {
    Handle<Object> target;
    double due;
    std::uint64_t seq;
  };
  std::vector<Handle<Object>> destroyQueue;
  std::vector<DelayedDestroy> delayedDestroys;
  std::uint64_t destroySeq = 0;
  void RequestDestroy(Object* object, float delay);
  // Deletes due delayed destroys and everything queued, repeatedly, until nothing is left.
  void ProcessDestroys();
  // Deletes `targets` (objects with their subtrees, or single components) now.
  void DeleteNow(const std::vector<Object*>& targets);

  // ---- delayed calls ----
  struct InvokeEntry {
    Handle<Component> owner;
    std::string method;
    double due;
    double rate;  // < 0: once
    std::uint64_t seq;
  };
  std::vector<InvokeEntry> invokes;
  std::uint64_t invokeSeq = 0;
  void RunInvokes();

  // ---- routines ----
  struct RoutineEntry {
    Component* ownerRaw;
    Handle<Component> owner;
    Routine routine;
    RoutineId id;
    bool stopped = false;
    bool running = false;
  };
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  RoutineId nextRoutineId = 1;
  RoutineId StartRoutine(Component* owner, Routine routine);
  void StopRoutine(Component* owner, RoutineId id);
  void StopRoutinesOf(const Component* owner);
  void RunRoutines();
  void SweepRoutines();

  // ---- frame ----
  bool inFrame = false;
  FramePhase phase = FramePhase::Start;
  struct PhaseHook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<PhaseHook> phaseHooks;
  int nextHookId = 1;
  // Whether the component or an object above it is to be deleted at the end of this frame.
  static bool GoesThisFrame(const Component* c);
  void RunStarts();
  void RunUpdates(bool late);
  void RunPhaseHooks(FramePhase p);

  // ---- scenes ----
  std::map<std::string, std::function<void()>> scenes;
  std::string activeScene;
  std::string pendingScene;
  bool buildingScene = false;  // a scene builder is running
  std::vector<std::pair<int, std::function<void(const Scene&)>>> sceneListeners;
  int nextListenerId = 1;
  void LoadSceneNow(const std::string& name);

  void Reset();
};

template <class F>
void World::Guard(const Component* c, const char* hook, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ReportHookFailure(c, hook, e.what());
  } catch (...) {
    ReportHookFailure(c, hook, "unknown exception");
  }
}

template <class F>
void World::GuardNamed(const std::string& what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ReportHookFailure(nullptr, what.c_str(), e.what());
  } catch (...) {
    ReportHookFailure(nullptr, what.c_str(), "unknown exception");
  }
}

}  // namespace engine
