/*
 * Describes a circle by its offset and radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  // NaN and infinity become 0 too, instead of keeping the old radius.
  radius_ = std::isfinite(radius) && radius > 0.0f ? radius : 0.0f;
  ShapeChanged();
}

std::vector<Collider2D::Shape> CircleCollider2D::LocalShapes() const {
  Shape s;
  s.circle = true;
  s.center = GetOffset();
  s.radius = radius_;
  return {s};
}

}  // namespace engine
