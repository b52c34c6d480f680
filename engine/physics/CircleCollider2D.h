#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around the offset.
class CircleCollider2D final : public Collider2D {
 public:
  float GetRadius() const { return radius_; }
  // Negative radii count as 0; a circle of radius 0 takes no part in contacts.
  void SetRadius(float radius);
  std::vector<Shape> LocalShapes() const override;

 protected:
  std::string KindName() const override { return "CircleCollider2D"; }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
