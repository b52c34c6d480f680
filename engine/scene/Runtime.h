#pragma once

#include <functional>

namespace engine {

// The phases of one frame, in the order StepFrame runs them. Input is
// applied by the host before StepFrame; drawing happens after it.
enum class FramePhase {
  Start,       // Start of components that have not started yet (repeated for ones made meanwhile)
  Update,      // Update of every started, enabled, active component, in creation order
  Scheduled,   // delayed calls (Invoke), then routines
  LateUpdate,  // LateUpdate, in creation order; then Start of components made since the start phase
  Physics,     // one fixed physics step of the frame's dt
  Contacts,    // trigger and collision hooks gathered in that step, in a stable order
  Destroy,     // deferred destroys (also those asked for during this phase)
  SceneLoad,   // a scene asked for with SceneManager::LoadScene
};

// Runs the engine frame by frame. Everything is single-threaded.
class Runtime {
 public:
  // Runs one whole frame of `dt` seconds: advances Time, then the phases of
  // FramePhase in order. Not re-entrant (a nested call is reported, ignored).
  static void StepFrame(float dt);

  // True while StepFrame runs, and the phase it is in.
  static bool InFrame();
  static FramePhase CurrentPhase();

  // Calls `hook` at the end of `phase` in every frame (after the engine's own
  // work of that phase), in the order hooks were added. Returns an id.
  static int AddPhaseHook(FramePhase phase, std::function<void()> hook);
  static void RemovePhaseHook(int id);

  // Back to a clean engine: every object is destroyed at once (OnDisable,
  // OnDestroy), delayed calls, routines, physics, pending loads and phase
  // hooks are dropped, Time is reset and Random reseeded with its default
  // seed (and its test override cleared). Registered scenes and templates stay. For tests and the host;
  // inside a frame, a scene builder, a hook or a handler it is reported and ignored.
  static void Reset();
};

}  // namespace engine
