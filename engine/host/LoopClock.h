#pragma once
// The fixed-step clock of the loop: real time in integer counter ticks turns
// into whole 60 Hz simulation steps, with a cap on catch-up steps so that a
// slow frame cannot snowball ("the spiral of death"). Integer arithmetic
// only: no drift however long the game runs.

#include <cstdint>

namespace engine {

class LoopClock {
 public:
  // countsPerSecond: the rate of the time source (SDL's performance counter).
  explicit LoopClock(uint64_t countsPerSecond, int stepsPerSecond = 60, int maxStepsPerFrame = 5);

  // Add the real time that passed since the last call; returns how many
  // steps to run now (0 to maxStepsPerFrame). Time beyond the cap is dropped.
  int Advance(uint64_t elapsedCounts);

  // Forget time that built up (after a pause in the background).
  void Clear() { accumulator_ = 0; }

 private:
  uint64_t countsPerSecond_;
  int stepsPerSecond_;
  int maxSteps_;
  // Elapsed counts times stepsPerSecond; one step = countsPerSecond of it.
  uint64_t accumulator_ = 0;
};

}  // namespace engine
