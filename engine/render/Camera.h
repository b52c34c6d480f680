#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera looking at the x/y plane from its object's
// position. It fills its viewport rectangle (fractions of the screen,
// (0, 0) = bottom-left) with its background colour, then draws the world's
// sprites so that orthographicSize world units span half the viewport's
// height. Cameras draw in depth order (then creation order); the UI draws
// over all of them.
class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 1.0f);
  float depth = 0.0f;

  // The camera of the object tagged "MainCamera", else the first active camera; null when none.
  static Camera* GetMain();

  // The viewport in screen pixels (bottom-left origin, y up) on a screen of the canvas's size.
  Rect PixelRect() const;
  // A world point to screen pixels (bottom-left origin, y up) and back.
  Vector2 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector2& screen) const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

 protected:
  std::string KindName() const override { return "Camera"; }
};

}  // namespace engine
