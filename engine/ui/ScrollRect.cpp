/*
 * Scrolls by changing the content's anchoredPosition, then has Clamp measure the content against
 * the window and push it back within bounds. Wheel, drag and ScrollIntoView all end in Clamp. The
 * content is held by a handle, so its users check for null first.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
  Clamp();
}

void ScrollRect::ScrollBy(float dx, float dy) {
  RectTransform* c = content_.Get();
  if (!c) return;
  if (horizontal) c->anchoredPosition.x += dx;
  if (vertical) c->anchoredPosition.y += dy;
  Clamp();
}

void ScrollRect::Clamp() {
  RectTransform* c = content_.Get();
  auto* view = GetComponent<RectTransform>();
  if (!c || !view) return;
  Rect v = view->GetWorldRect();
  Rect r = c->GetWorldRect();
  // Content smaller than the window stays at the window's top-left.
  float dx = 0, dy = 0;
  if (r.width <= v.width)
    dx = v.x - r.x;
  else if (r.x > v.x)
    dx = v.x - r.x;
  else if (r.xMax() < v.xMax())
    dx = v.xMax() - r.xMax();
  // Canvas y points up, so the start of a list is its top edge. With the window at 0..400 and tall
  // content whose top is at 350, dy is 50 and closes the gap.
  if (r.height <= v.height)
    dy = v.yMax() - r.yMax();
  else if (r.yMax() < v.yMax())
    dy = v.yMax() - r.yMax();
  else if (r.y > v.y)
    dy = v.y - r.y;
  c->anchoredPosition += Vector2{dx, dy};
}

Vector2 ScrollRect::GetScrollOffset() const {
  RectTransform* c = content_.Get();
  auto* view = GetComponent<RectTransform>();
  if (!c || !view) return {};
  Rect v = view->GetWorldRect(), r = c->GetWorldRect();
  return {v.x - r.x, v.yMax() - r.yMax() < 0 ? r.yMax() - v.yMax() : 0.0f};
}

void ScrollRect::ScrollToStart() { ScrollBy(1e9f, -1e9f); }

bool ScrollRect::ScrollIntoView(const RectTransform& target) {
  auto* window = GetComponent<RectTransform>();
  if (!window) return true;  // no window: nothing of the list hides it
  const Rect v = window->GetWorldRect();
  Rect r = target.GetWorldRect();
  float dx = 0, dy = 0;
  if (r.xMax() > v.xMax()) dx = v.xMax() - r.xMax();
  // This test includes the shift just chosen, so for a target larger than the window the left edge
  // wins, and below it the bottom edge.
  if (r.x + dx < v.x) dx = v.x - r.x;
  if (r.yMax() > v.yMax()) dy = v.yMax() - r.yMax();
  if (r.y + dy < v.y) dy = v.y - r.y;
  ScrollBy(dx, dy);
  // Measured again because ScrollBy skips an axis that is switched off and Clamp may take back
  // part of the move.
  r = target.GetWorldRect();
  // A hair of slack for the float sums of nested layouts.
  const float slack = 0.01f;
  return r.x >= v.x - slack && r.xMax() <= v.xMax() + slack && r.y >= v.y - slack && r.yMax() <= v.yMax() + slack;
}

bool ScrollRect::OnScroll(float amount) {
  if (!content_.Get()) return false;
  ScrollBy(0, amount);
  // True even at the end of the list, where Clamp undoes the move.
  return true;
}

void ScrollRect::OnPointerDown(const PointerEvent& e) {
  if (RectTransform* c = content_.Get()) dragStartContent_ = c->anchoredPosition;
  dragStartPointer_ = e.pressPosition;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform* c = content_.Get();
  if (!c) return;
  // Measured from the press, not from the last event, so movement lost to Clamp does not add up as
  // the finger goes past the end and back.
  Vector2 delta = e.position - dragStartPointer_;
  c->anchoredPosition = {horizontal ? dragStartContent_.x + delta.x : c->anchoredPosition.x,
                         vertical ? dragStartContent_.y + delta.y : c->anchoredPosition.y};
  Clamp();
}

}  // namespace engine
