/*
 * Keeps the one global clock: Advance adds a step and counts the frame, even when a bad step is
 * taken as zero.
 */
#include "engine/base/Time.h"

#include <cmath>

namespace engine {

double Time::time_ = 0.0;
float Time::deltaTime_ = 0.0f;
long long Time::frameCount_ = 0;

void Time::Set(double time, float deltaTime, long long frameCount) {
  time_ = time;
  deltaTime_ = deltaTime;
  frameCount_ = frameCount;
}

void Time::Advance(float dt) {
  if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;  // also catches NaN
  deltaTime_ = dt;
  time_ += static_cast<double>(dt);
  ++frameCount_;
}

}  // namespace engine
