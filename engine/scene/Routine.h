#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// Identifies a running routine for StopCoroutine; 0 = none.
using RoutineId = std::uint64_t;

// Wait in a routine until `seconds` of game time have passed (at least until
// the next frame).
struct WaitForSeconds {
  float seconds = 0.0f;
};
// Wait `frames` frames (1 = the next frame; 0 counts as 1).
struct WaitForFrames {
  int frames = 1;
};
// Wait until the next frame.
struct NextFrame {};
// Wait until `condition` is true; it is tested once a frame, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
};

// A timed routine: a C++20 coroutine returning engine::Routine, started with
// Component::StartCoroutine. Inside, `co_await engine::WaitForSeconds{1.0f}`,
// `co_await engine::NextFrame{}`, `co_await engine::WaitForFrames{3}`,
// `co_await engine::WaitUntil{pred}` or `co_await OtherRoutine()` (runs the
// other routine to its end first). Everything runs on the main thread.
// A Routine owns its coroutine frame and is move-only; an exception that
// escapes the body ends the routine and is reported to the log.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What the routine waits for before it may be resumed.
  struct Wait {
    enum class Kind { None, Time, Frame, Condition, Child } kind = Kind::None;
    double untilTime = 0.0;
    long long untilFrame = 0;  // also the earliest frame for time and condition waits
    std::function<bool()> condition;
  };

  struct promise_type {
    Wait wait;
    Handle child;  // a nested routine being awaited, owned here
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForFrames w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
    // Runs the child at once up to its first wait; suspends unless it has already finished.
    struct ChildAwaiter {
      bool ready;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine child);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  // True when there is no coroutine or it has run to its end.
  bool Done() const { return !handle_ || handle_.done(); }
  // Engine-internal: resumes the routine if what it waits for has come
  // (time and frame from the engine's Time); returns false once it has ended.
  bool Tick();
  // Engine-internal: runs the routine up to its first wait.
  void Begin();

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Destroy() {
    if (handle_) {
      DestroyChain(handle_);
      handle_ = nullptr;
    }
  }
  static void DestroyChain(Handle h);
  static bool TickHandle(Handle h);
  Handle handle_ = nullptr;
};

}  // namespace engine
