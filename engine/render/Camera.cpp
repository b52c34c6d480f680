#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

Camera* Camera::GetMain() {
  Camera* first = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (!c->IsEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

Rect Camera::PixelRect() const {
  float w = static_cast<float>(kCanvasWidth), h = static_cast<float>(kCanvasHeight);
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::PixelsPerUnit() const {
  float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  return PixelRect().height / (2.0f * size);
}

Vector2 Camera::WorldToScreenPoint(const Vector3& world) const {
  Rect vp = PixelRect();
  Vector3 cam = GetTransform()->GetPosition();
  float s = PixelsPerUnit();
  return {vp.CenterX() + (world.x - cam.x) * s, vp.CenterY() + (world.y - cam.y) * s};
}

Vector3 Camera::ScreenToWorldPoint(const Vector2& screen) const {
  Rect vp = PixelRect();
  Vector3 cam = GetTransform()->GetPosition();
  float s = PixelsPerUnit();
  return {cam.x + (screen.x - vp.CenterX()) / s, cam.y + (screen.y - vp.CenterY()) / s, 0.0f};
}

}  // namespace engine
