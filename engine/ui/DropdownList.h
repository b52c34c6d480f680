#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Dropdown;
class GameObject;
class RectTransform;
class Text;
class Image;

// The opened list of a Dropdown: a clear cover over the whole canvas (so a
// touch outside the list closes it instead of reaching what lies under it),
// a panel and a window of item rows "Item N: text". Made by Dropdown::Show.
class DropdownList : public PointerTarget {
 public:
  // Builds the rows for a dropdown on this component's object (the cover).
  void Build(Dropdown* owner);
  // The first option shown in the window (scrolling moves it).
  int GetFirstShown() const { return first_; }
  void ScrollTo(int firstIndex);

  void OnPointerDown(const PointerEvent& e) override;
  bool WantsDrag() const override { return true; }
  bool OnScroll(float amount) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 protected:
  std::string KindName() const override { return "DropdownList"; }

 private:
  void Relabel();
  int RowAt(float y) const;
  Handle<Dropdown> owner_;
  Handle<RectTransform> panel_;
  struct Row {
    Handle<GameObject> object;
    Handle<Image> background;
    Handle<Text> label;
  };
  std::vector<Row> rows_;
  int first_ = 0;
  float dragStartY_ = 0.0f;
  int dragStartFirst_ = 0;
  bool dragged_ = false;
};

}  // namespace engine
