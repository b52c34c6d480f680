#pragma once

// Engine-internal: the registry of live objects and the frame's machinery.
// Game code never includes this header.

#include <cstdint>
#include <exception>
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

// Reports an exception that escaped a hook (or an engine callback when `c` is null):
// "Update of Tank (Tank) failed: <message>".
void ReportHookFailure(const Component* c, const char* hook, const char* message);
// Reports an exception that escaped a UI control's handler, naming the
// control's class first: "Button: OnPointerClick of StartButton failed: <message>".
void ReportUiFailure(const Component* c, const char* hook, const char* message);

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

  // ---- game code under a guard ----
  // What game code runs now under one of the guards below (innermost).
  struct Running {
    const Component* component = nullptr;  // whose hook or handler; null for a builder or callback
    const char* hook = nullptr;            // "Update", "OnPointerClick", "building scene ..."; null: none
    const Object* owner = nullptr;         // who owns the UI listeners added now (see UiEvent)
  };
  Running running;
  // How many guarded calls are under way: while any is, game code is
  // running and the objects around it must stay (scene loads wait).
  int guardDepth = 0;
  // Makes `what` the running code for its lifetime.
  class RunningScope {
   public:
    explicit RunningScope(const Running& what) : world_(Get()), saved_(world_.running) {
      world_.running = what;
      ++world_.guardDepth;
    }
    ~RunningScope() {
      world_.running = saved_;
      --world_.guardDepth;
    }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

   private:
    World& world_;
    Running saved_;
  };

  // Runs `fn` (a hook of `c`), reporting an escaping exception.
  template <class F>
  static void Guard(const Component* c, const char* hook, F&& fn);
  // The same for a handler of a UI control (see ReportUiFailure).
  template <class F>
  static void GuardUi(const Component* c, const char* hook, F&& fn);
  // The same for engine callbacks into game code (builders, phase hooks).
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
  // The component's class name ("Button", "Tank").
  static std::string KindOf(const Component* c) { return c->KindName(); }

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

namespace detail {
// Runs `fn`, handing an escaping exception's message to `report`. An empty
// handle was reported where it was dereferenced: it is not reported again.
template <class F, class Report>
void RunGuarded(F&& fn, Report&& report) {
  try {
    fn();
  } catch (const EmptyHandleError&) {
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("unknown exception");
  }
}
}  // namespace detail

template <class F>
void World::Guard(const Component* c, const char* hook, F&& fn) {
  RunningScope scope({c, hook, c});
  detail::RunGuarded(fn, [&](const char* message) { ReportHookFailure(c, hook, message); });
}

template <class F>
void World::GuardUi(const Component* c, const char* hook, F&& fn) {
  RunningScope scope({c, hook, c});
  detail::RunGuarded(fn, [&](const char* message) { ReportUiFailure(c, hook, message); });
}

template <class F>
void World::GuardNamed(const std::string& what, F&& fn) {
  // A builder run from a hook (Instantiate in Start) works for that hook's component.
  RunningScope scope({nullptr, what.c_str(), Get().running.owner});
  detail::RunGuarded(fn, [&](const char* message) { ReportHookFailure(nullptr, what.c_str(), message); });
}

}  // namespace engine
