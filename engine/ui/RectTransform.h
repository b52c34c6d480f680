#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

// The layout of a UI element inside its parent's rectangle (or the whole
// canvas for an element without a laid-out parent). Canvas space: origin at
// the bottom-left, y up, in reference pixels.
// - anchorMin/anchorMax: corners of the anchor box, as fractions of the parent.
// - pivot: the point of the element's own rectangle that anchoredPosition places.
// - anchoredPosition: the pivot's offset from the anchor reference point (the
//   anchor box at the pivot's fractions).
// - sizeDelta: the size added to the anchor box's size (with both anchors at
//   one point it is simply the element's size).
// Move UI elements through this component, not through their Transform.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  // The element's rectangle in canvas space.
  Rect GetWorldRect() const;
  // The rectangle that the element is laid out in (the parent's, or the canvas).
  Rect GetParentRect() const;
  // The element's size (its rectangle's width and height).
  Vector2 GetSize() const;

  // Position of the pivot relative to the parent's pivot, and setting it
  // (which moves anchoredPosition by the same amount).
  Vector2 GetLocalPosition() const;
  void SetLocalPosition(const Vector2& position);
  // Sets the size keeping anchors and pivot.
  void SetSize(const Vector2& size);

  // Pure layout maths: the rectangle of an element with these settings inside `parent`.
  static Rect Layout(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                     Vector2 sizeDelta);

 protected:
  std::string KindName() const override { return "RectTransform"; }
};

}  // namespace engine
