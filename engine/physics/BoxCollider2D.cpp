/*
 * Describes a box as one four-cornered polygon around the offset, rebuilt from the stored size on
 * request.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(const Vector2& size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  ShapeChanged();
}

std::vector<Collider2D::Shape> BoxCollider2D::LocalShapes() const {
  const Vector2 o = GetOffset();
  const float hx = size_.x * 0.5f;
  const float hy = size_.y * 0.5f;
  Shape s;
  // Anticlockwise from the lower left: size 2 x 1 without offset starts at (-1, -0.5).
  s.points = {{o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}};
  return {s};
}

}  // namespace engine
