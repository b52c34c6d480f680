#include "engine/host/LoopClock.h"

#include <algorithm>

namespace engine {

LoopClock::LoopClock(uint64_t countsPerSecond, int stepsPerSecond, int maxStepsPerFrame)
    : countsPerSecond_(std::max<uint64_t>(1, countsPerSecond)),
      stepsPerSecond_(std::max(1, stepsPerSecond)),
      maxSteps_(std::max(1, maxStepsPerFrame)) {}

int LoopClock::Advance(uint64_t elapsedCounts) {
  // A stall of more than a second (debugger, suspended laptop) counts as one
  // second: the cap below drops it anyway, and this keeps the product small.
  elapsedCounts = std::min(elapsedCounts, countsPerSecond_);
  accumulator_ += elapsedCounts * static_cast<uint64_t>(stepsPerSecond_);
  const uint64_t due = accumulator_ / countsPerSecond_;
  accumulator_ -= due * countsPerSecond_;
  if (due > static_cast<uint64_t>(maxSteps_)) {
    accumulator_ = 0;  // behind by more than the cap: give the time up
    return maxSteps_;
  }
  return static_cast<int>(due);
}

}  // namespace engine
