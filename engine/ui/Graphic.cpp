#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

Color Graphic::DrawnColor() const {
  // The selectable that drives this graphic sits on the same object or above it.
  for (GameObject* o = GetGameObject(); o;) {
    for (const auto& c : o->GetAllComponents())  // in place: this runs for every graphic of every frame
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsEnabled() && s->GetTargetGraphic() == this)
        return color * s->CurrentTint();
    Transform* parent = o->GetTransform()->GetParent();
    o = parent ? parent->GetGameObject() : nullptr;
  }
  return color;
}

Rect Graphic::GetWorldRect() const {
  auto* rt = GetComponent<RectTransform>();
  return rt ? rt->GetWorldRect() : Rect{};
}

bool Graphic::Contains(float x, float y) const { return GetWorldRect().Contains(x, y); }

}  // namespace engine
