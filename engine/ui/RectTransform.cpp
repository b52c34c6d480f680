/*
 * Works out rectangles from anchors on each call and caches nothing: an element asks its parent
 * for a rectangle, and so on up to a root canvas or a parent without a RectTransform. The setters
 * start from the current layout and store only an offset or a size difference.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Stretched anchors (0,0)-(1,1) in a 200x100 parent, a centred pivot and sizeDelta (-20,-10) give
// {10, 5, 180, 90}.
Rect RectTransform::Layout(const Rect& parent, Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 anchoredPosition,
                           Vector2 sizeDelta) {
  float minX = parent.x + aMin.x * parent.width, minY = parent.y + aMin.y * parent.height;
  float maxX = parent.x + aMax.x * parent.width, maxY = parent.y + aMax.y * parent.height;
  float w = maxX - minX + sizeDelta.x, h = maxY - minY + sizeDelta.y;
  float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
  float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
  return {pivotX - pivot.x * w, pivotY - pivot.y * h, w, h};
}

Rect RectTransform::GetParentRect() const {
  // A root canvas always covers the whole canvas, whatever its own settings say.
  Transform* parent = GetTransform()->GetParent();
  if (!parent) return Canvas::FullRect();
  if (auto* prt = parent->GetComponent<RectTransform>()) return prt->GetWorldRect();
  return Canvas::FullRect();
}

Rect RectTransform::GetWorldRect() const {
  Transform* parent = GetTransform()->GetParent();
  // Only the outermost canvas fills the screen; one nested under another canvas is laid out like
  // any element.
  bool rootCanvas = GetComponent<Canvas>() != nullptr && (!parent || parent->GetComponentInParent<Canvas>() == nullptr);
  if (rootCanvas) return Canvas::FullRect();
  return Layout(GetParentRect(), anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

Vector2 RectTransform::GetSize() const {
  Rect r = GetWorldRect();
  return {r.width, r.height};
}

Vector2 RectTransform::GetLocalPosition() const {
  Rect parent = GetParentRect();
  Vector2 parentPivot{0.5f, 0.5f};
  if (Transform* p = GetTransform()->GetParent())
    if (auto* prt = p->GetComponent<RectTransform>()) parentPivot = prt->pivot;
  Rect mine = GetWorldRect();
  float px = mine.x + pivot.x * mine.width, py = mine.y + pivot.y * mine.height;
  return {px - (parent.x + parentPivot.x * parent.width), py - (parent.y + parentPivot.y * parent.height)};
}

// The pivot moves one for one with anchoredPosition, so adding the difference is enough.
void RectTransform::SetLocalPosition(const Vector2& position) { anchoredPosition += position - GetLocalPosition(); }

void RectTransform::SetSize(const Vector2& size) {
  Rect parent = GetParentRect();
  // Undoes the size sum in Layout: anchors 0..1 in a 200 wide parent and a wanted width of 150
  // store -50.
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parent.width,
               size.y - (anchorMax.y - anchorMin.y) * parent.height};
}

}  // namespace engine
