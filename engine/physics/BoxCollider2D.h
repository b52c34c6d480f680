#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset, turned with its object.
class BoxCollider2D final : public Collider2D {
 public:
  Vector2 GetSize() const { return size_; }
  // Sizes are made non-negative; a box thinner than 0.005 units takes no part in contacts (reported).
  void SetSize(const Vector2& size);
  std::vector<Shape> LocalShapes() const override;

 protected:
  std::string KindName() const override { return "BoxCollider2D"; }

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
