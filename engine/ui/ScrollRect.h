#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A window onto a content element larger than itself (a list of 30 tank
// slots). Dragging inside the window moves the content, kept so that it
// never leaves a gap at either end; a drag that starts on a button inside
// the list scrolls the list instead of pressing the button. Needs a
// RectMask2D and a raycast graphic on its object (UiFactory adds both).
class ScrollRect : public PointerTarget {
 public:
  bool horizontal = false;
  bool vertical = true;

  void SetContent(RectTransform* content);
  RectTransform* GetContent() const { return content_.Get(); }
  // Moves the content by a distance in canvas pixels (mouse wheel, tests), within bounds.
  void ScrollBy(float dx, float dy);
  // How far the content is scrolled from its start (top-left), in canvas pixels (y positive = down the list).
  Vector2 GetScrollOffset() const;
  // Scrolls back to the start.
  void ScrollToStart();
  // Scrolls as little as it can (within bounds) to bring `target`, an
  // element inside the content, into the window; returns whether it lies
  // wholly inside the window afterwards (an element larger than the window,
  // or one at a spot the bounds keep out of reach, does not).
  bool ScrollIntoView(const RectTransform& target);

  bool WantsDrag() const override { return true; }
  bool OnScroll(float amount) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 protected:
  std::string KindName() const override { return "ScrollRect"; }

 private:
  void Clamp();
  Handle<RectTransform> content_;
  Vector2 dragStartContent_;
  Vector2 dragStartPointer_;
};

}  // namespace engine
