#include "battle/weapons/ShellScatter.h"

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// Turning in Awake comes before Bullet::Start, which takes the velocity from the veered heading.
void ShellScatter::Awake() {
  const float veer = engine::Random::Range(MinDegrees, MaxDegrees);
  GetTransform()->Rotate(engine::Random::Range(0, 2) == 0 ? veer : -veer);
}
