/*
 * Drives one frame through fixed phases and offers hooks at their ends. StepFrame advances Time
 * once, then for each phase sets the phase value, does the engine's work and runs the hooks, so
 * CurrentPhase is right inside both. The frame state, hooks and pending scene are kept in the
 * shared World.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>

#include "engine/base/EngineReport.h"
#include "engine/base/Time.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/internal/World.h"

namespace engine {

void Runtime::StepFrame(float dt) {
  World& w = World::Get();
  if (w.inFrame) {
    ReportProblem("StepFrame called inside a frame; ignored");
    return;
  }
  w.inFrame = true;
  Time::Advance(dt);

  w.phase = FramePhase::Start;
  w.RunStarts();
  w.RunPhaseHooks(FramePhase::Start);

  w.phase = FramePhase::Update;
  w.RunUpdates(false);
  w.RunPhaseHooks(FramePhase::Update);

  w.phase = FramePhase::Scheduled;
  w.RunInvokes();
  w.RunRoutines();
  w.RunPhaseHooks(FramePhase::Scheduled);

  w.phase = FramePhase::LateUpdate;
  w.RunUpdates(true);
  w.RunPhaseHooks(FramePhase::LateUpdate);

  // Components made since the start phase start now, so that everything
  // that takes part in the physics step has run its Start.
  w.phase = FramePhase::Start;
  // This second pass runs no Start hooks, so those are called once a frame, after the first pass.
  w.RunStarts();

  w.phase = FramePhase::Physics;
  World::GuardNamed("physics step", [&] { PhysicsWorld::Get().Step(Time::deltaTime()); });
  w.RunPhaseHooks(FramePhase::Physics);

  w.phase = FramePhase::Contacts;
  World::GuardNamed("contact delivery", [&] { PhysicsWorld::Get().DeliverContacts(); });
  w.RunPhaseHooks(FramePhase::Contacts);

  w.phase = FramePhase::Destroy;
  w.ProcessDestroys();
  w.RunPhaseHooks(FramePhase::Destroy);

  w.phase = FramePhase::SceneLoad;
  if (!w.pendingScene.empty()) {
    std::string name;
    // The request is taken out before loading. Clearing it afterwards would also drop a new
    // request made by the scene's builder or a listener.
    name.swap(w.pendingScene);
    w.LoadSceneNow(name);
  }
  w.RunPhaseHooks(FramePhase::SceneLoad);

  // Between frames CurrentPhase therefore reports Start, and InFrame is what tells the two cases
  // apart.
  w.phase = FramePhase::Start;
  w.inFrame = false;
}

bool Runtime::InFrame() { return World::Get().inFrame; }

FramePhase Runtime::CurrentPhase() { return World::Get().phase; }

int Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  World& w = World::Get();
  const int id = w.nextHookId++;
  w.phaseHooks.push_back({id, phase, std::move(hook)});
  return id;
}

void Runtime::RemovePhaseHook(int id) {
  auto& h = World::Get().phaseHooks;
  // An id that matches no hook removes nothing, so removing twice is harmless to the other
  // entries.
  h.erase(std::remove_if(h.begin(), h.end(), [id](const World::PhaseHook& e) { return e.id == id; }), h.end());
}

void Runtime::Reset() {
  World& w = World::Get();
  // Resetting here would destroy objects whose own code may still be on the call stack.
  if (w.inFrame || w.buildingScene || w.guardDepth > 0) {
    ReportProblem("Runtime::Reset called inside a frame, a scene builder or a handler; ignored");
    return;
  }
  w.Reset();
}

}  // namespace engine
