#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

// Put next to a Text: the label is drawn with a border of this colour, at
// the offset in each direction, under its glyphs (legible over any ground).
class Outline : public Component {
 public:
  Color effectColor = Color(0, 0, 0, 0.5f);
  Vector2 effectDistance{2.0f, 2.0f};

 protected:
  std::string KindName() const override { return "Outline"; }
};

}  // namespace engine
