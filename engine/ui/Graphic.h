#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class UiDrawer;

// Base of the drawn UI elements (Image, Text). Needs a RectTransform on its
// object for its rectangle. A graphic with raycastTarget takes the pointer:
// the topmost one under a finger decides what the touch reaches, so an
// opaque dialog panel keeps touches from the buttons under it.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // The colour it is drawn with: its colour times the tint of the button,
  // toggle, slider or dropdown on its object or an ancestor that targets it.
  Color DrawnColor() const;
  // The rectangle in canvas space (bottom-left origin, y up); empty without a RectTransform.
  Rect GetWorldRect() const;
  // Whether a point of canvas space is inside the rectangle.
  bool Contains(float x, float y) const;

  // Draws the graphic (engine-internal, called by the renderer).
  virtual void Draw(UiDrawer& drawer) const = 0;

 protected:
  std::string KindName() const override { return "Graphic"; }
};

}  // namespace engine
