#include "engine/base/Mathf.h"

#include <cmath>

namespace engine {

float Mathf::NormalizeAngle(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // A tiny negative angle plus 360 rounds to 360 in float; that is 0.
  if (a >= 360.0f) a = 0.0f;
  return a == 0.0f ? 0.0f : a;  // folds -0 into 0
}

float Mathf::DeltaAngle(float current, float target) {
  const float d = NormalizeAngle(target - current);
  return d > 180.0f ? d - 360.0f : d;
}

}  // namespace engine
