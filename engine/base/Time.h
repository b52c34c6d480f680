#pragma once

namespace engine {

// Game time, advanced once per frame by Runtime::StepFrame. Before the first
// frame time and frameCount are 0. Tests may set it directly with Set.
class Time {
 public:
  // Seconds of game time since the start (the sum of all frame times).
  static float time() { return static_cast<float>(time_); }
  // The same in double precision, for long runs and exact comparisons.
  static double timeAsDouble() { return time_; }
  // Seconds the current frame advances the game by.
  static float deltaTime() { return deltaTime_; }
  // Frames stepped so far; the first frame is frame 1.
  static long long frameCount() { return frameCount_; }

  // Sets the clock (for tests and the host); deltaTime and frameCount as given.
  static void Set(double time, float deltaTime, long long frameCount);
  // Back to the start: time 0, deltaTime 0, frame 0.
  static void Reset() { Set(0.0, 0.0f, 0); }
  // Engine-internal: starts a new frame of `dt` seconds (negative counts as 0).
  static void Advance(float dt);

 private:
  static double time_;
  static float deltaTime_;
  static long long frameCount_;
};

}  // namespace engine
