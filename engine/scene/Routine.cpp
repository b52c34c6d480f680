/*
 * Turns co_await expressions into waits that are polled once per Tick. Each await_transform stores
 * what to wait for in the promise and suspends; TickHandle later checks that record and resumes
 * the coroutine when it is met. Nested routines form a chain through the child field, which is
 * ticked from the innermost outwards and destroyed as a whole.
 */
#include "engine/scene/Routine.h"

#include <exception>
#include <string>

#include "engine/base/EngineReport.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/internal/World.h"

namespace engine {

namespace {
// "routine of Tank (Tank)": the routine's owner, whose scope the world set up around it.
std::string RoutineName() {
  const Component* owner = World::Get().running.component;
  return owner != nullptr ? "routine of " + owner->ToString() : std::string("routine");
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  // The coroutine machinery calls this inside its catch block, so the bare throw rethrows the
  // escaping exception for RunGuarded to handle.
  detail::RunGuarded([] { throw; },
                     [](const char* message) { ReportProblem(RoutineName() + " ended by an exception: " + message); });
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = Wait{};
  wait.kind = Wait::Kind::Time;
  wait.untilTime = Time::timeAsDouble() + static_cast<double>(w.seconds);
  // The frame bound makes a zero or negative wait still last until the next frame. At time 2.0 in
  // frame 100, 0.5 seconds gives time 2.5 and frame 101, and both must be reached.
  wait.untilFrame = Time::frameCount() + 1;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFrames w) {
  wait = Wait{};
  wait.kind = Wait::Kind::Frame;
  wait.untilFrame = Time::frameCount() + (w.frames > 1 ? w.frames : 1);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) { return await_transform(WaitForFrames{1}); }

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = Wait{};
  wait.kind = Wait::Kind::Condition;
  wait.condition = std::move(w.condition);
  wait.untilFrame = Time::frameCount() + 1;
  return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine childRoutine) {
  // Ownership moves out of the parameter, whose destructor would otherwise destroy the child's
  // frame while the parent still waits for it.
  Handle h = std::exchange(childRoutine.handle_, nullptr);
  if (!h) return ChildAwaiter{true};
  h.resume();
  if (h.done()) {
    DestroyChain(h);
    return ChildAwaiter{true};
  }
  wait = Wait{};
  wait.kind = Wait::Kind::Child;
  child = h;
  return ChildAwaiter{false};
}

void Routine::DestroyChain(Handle h) {
  while (h) {
    // The link is read first because the promise lives in the frame that destroy() frees.
    Handle next = h.promise().child;
    h.promise().child = nullptr;
    h.destroy();
    h = next;
  }
}

bool Routine::TickHandle(Handle h) {
  if (!h || h.done()) return false;
  promise_type& p = h.promise();
  switch (p.wait.kind) {
    case Wait::Kind::Child:
      if (TickHandle(p.child)) return true;
      // A child also ends here when its wait condition failed: that child is dropped while its
      // parent carries on.
      DestroyChain(p.child);
      p.child = nullptr;
      break;  // the child has ended: the parent goes on in this same frame
    case Wait::Kind::Time:
      if (Time::frameCount() < p.wait.untilFrame || Time::timeAsDouble() < p.wait.untilTime) return true;
      break;
    case Wait::Kind::Frame:
      if (Time::frameCount() < p.wait.untilFrame) return true;
      break;
    case Wait::Kind::Condition: {
      if (Time::frameCount() < p.wait.untilFrame) return true;
      bool ready = false;
      // Starts as true, so a condition that throws leaves it set; the lambda clears it after a
      // normal return.
      bool failed = true;
      detail::RunGuarded(
          [&] {
            // An empty condition counts as met, since calling an empty std::function would throw.
            ready = !p.wait.condition || p.wait.condition();
            failed = false;
          },
          [](const char* message) { ReportProblem(RoutineName() + ": the wait condition failed: " + message); });
      if (failed) return false;  // the routine ends
      if (!ready) return true;
      break;
    }
    case Wait::Kind::None:
      break;
  }
  // Cleared before resuming, because the body stores its next wait during resume() and a later
  // reset would wipe it.
  p.wait = Wait{};
  h.resume();
  return !h.done();
}

bool Routine::Tick() { return TickHandle(handle_); }

void Routine::Begin() {
  if (handle_ && !handle_.done()) handle_.resume();
}

}  // namespace engine
