#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (one closed outline, either winding, convex or not) in
// the object's local space, moved by the offset. Concave or large outlines
// are split into convex pieces. An outline that is not usable (fewer than 3
// distinct points, all in a line, crossing itself) takes no part in contacts
// and is reported once.
class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D();
  const std::vector<Vector2>& GetPoints() const { return points_; }
  void SetPoints(const std::vector<Vector2>& points);
  std::vector<Shape> LocalShapes() const override;

  // The convex pieces (anticlockwise, 3..8 points each) that make up
  // `outline`, or none when it is not usable. Exposed for tests.
  static std::vector<std::vector<Vector2>> Decompose(const std::vector<Vector2>& outline);

 protected:
  std::string KindName() const override { return "PolygonCollider2D"; }

 private:
  std::vector<Vector2> points_;
};

}  // namespace engine
