/*
 * Fills the opened list with a fixed window of rows and maps touches on it to options. Build lays
 * out the panel and rows once; after that scrolling moves no object, it only changes first_, and
 * Relabel rewrites the same rows from the owner's options. Wheel and drag both go through
 * ScrollTo, which keeps first_ in range. A click adds first_ to the row under the finger to get
 * the option index. The owner is looked up through its handle on each call, and without it the
 * handlers do nothing.
 */
#include "engine/ui/DropdownList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void DropdownList::Build(Dropdown* owner) {
  owner_ = owner;
  const auto& options = owner->GetOptions();
  // At least one row is allowed even if maxVisibleItems is 0 or less; with no options there are no
  // rows and the height is 0.
  int shown = std::clamp(static_cast<int>(options.size()), 0, std::max(1, owner->maxVisibleItems));
  float h = owner->itemHeight;
  Rect anchor = owner->GetComponent<RectTransform>() ? owner->GetComponent<RectTransform>()->GetWorldRect()
                                                     : Rect{0, kCanvasHeight / 2.0f, kCanvasWidth, 0};
  float height = h * static_cast<float>(shown);
  // Open below the dropdown; above it when there is no room below; else wherever it fits.
  float top = anchor.y;
  // top is the panel's upper edge, y up. With anchor.y 300 and ten rows of 64, 300 - 640 is
  // negative, so the panel goes above if it fits, else top becomes 640 and its bottom rests on the
  // canvas edge.
  if (top - height < 0) top = anchor.yMax() + height <= kCanvasHeight ? anchor.yMax() + height : std::max(height, top);

  GameObject* panelObj = GameObject::Create("Panel", GetTransform());
  auto* panel = panelObj->AddComponent<RectTransform>();
  panel->anchorMin = panel->anchorMax = {0, 0};
  panel->pivot = {0, 1};
  panel->anchoredPosition = {anchor.x, top};
  panel->sizeDelta = {std::max(anchor.width, 120.0f), height};
  auto* panelImage = panelObj->AddComponent<Image>();
  panelImage->color = owner->listColor;
  panel_ = panel;

  for (int i = 0; i < shown; ++i) {
    GameObject* rowObj = GameObject::Create("Item", panelObj->GetTransform());
    auto* rrt = rowObj->AddComponent<RectTransform>();
    rrt->anchorMin = {0, 1};
    rrt->anchorMax = {1, 1};
    rrt->pivot = {0.5f, 1};
    rrt->anchoredPosition = {0, -h * static_cast<float>(i)};
    rrt->sizeDelta = {0, h};
    auto* bg = rowObj->AddComponent<Image>();
    GameObject* labelObj = GameObject::Create("Item Label", rowObj->GetTransform());
    auto* lrt = labelObj->AddComponent<RectTransform>();
    lrt->anchorMin = {0, 0};
    lrt->anchorMax = {1, 1};
    lrt->sizeDelta = {-24, 0};
    auto* label = labelObj->AddComponent<Text>();
    label->fontSize = owner->itemFontSize;
    label->alignment = TextAnchor::MiddleLeft;
    label->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    label->color = owner->itemTextColor;
    rows_.push_back({rowObj, bg, label});
  }
  // Start with the chosen option in view.
  ScrollTo(owner->GetValue() - shown / 2);
}

void DropdownList::ScrollTo(int firstIndex) {
  Dropdown* owner = owner_.Get();
  int count = owner ? static_cast<int>(owner->GetOptions().size()) : 0;
  // The last start leaves the window full: 30 options in 10 rows stop at 20.
  first_ = std::clamp(firstIndex, 0, std::max(0, count - static_cast<int>(rows_.size())));
  Relabel();
}

void DropdownList::Relabel() {
  Dropdown* owner = owner_.Get();
  if (!owner) return;
  const auto& options = owner->GetOptions();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    int index = first_ + static_cast<int>(i);
    const Row& row = rows_[i];
    if (!row.object || index >= static_cast<int>(options.size())) continue;
    row.object->SetName("Item " + std::to_string(index) + ": " + options[index].text);
    if (row.label) row.label->text = options[index].text;
    if (row.background)
      row.background->color = index == owner->GetValue() ? owner->selectedItemColor : owner->listColor;
  }
}

int DropdownList::RowAt(float y) const {
  RectTransform* panel = panel_.Get();
  Dropdown* owner = owner_.Get();
  if (!panel || !owner) return -1;
  Rect r = panel->GetWorldRect();
  if (y < r.y || y >= r.yMax()) return -1;
  // Rows count down from the top edge: 150 below it with height 64 is 2.34, so row 2. A point
  // exactly on the bottom edge gives the row count and is rejected below.
  int row = static_cast<int>((r.yMax() - y) / owner->itemHeight);
  return row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
}

bool DropdownList::OnScroll(float amount) {
  Dropdown* owner = owner_.Get();
  // Returning false lets the dispatcher offer the wheel to controls further up.
  if (!owner || owner->itemHeight <= 0) return false;
  // At least one row per wheel step.
  int rows = static_cast<int>(std::lround(amount / owner->itemHeight));
  if (rows == 0) rows = amount > 0 ? 1 : amount < 0 ? -1 : 0;
  ScrollTo(first_ + rows);
  return true;
}

void DropdownList::OnPointerDown(const PointerEvent& e) {
  dragStartY_ = e.position.y;
  dragStartFirst_ = first_;
  dragged_ = false;
}

void DropdownList::OnDrag(const PointerEvent& e) {
  Dropdown* owner = owner_.Get();
  if (!owner) return;
  float dy = e.position.y - dragStartY_;
  // Stays set until the next press, so dragging back to the start does not turn into a click.
  if (std::fabs(dy) >= kDragThreshold) dragged_ = true;
  // Dragging up brings later options into view.
  if (dragged_) ScrollTo(dragStartFirst_ + static_cast<int>(std::lround(dy / owner->itemHeight)));
}

void DropdownList::OnPointerClick(const PointerEvent& e) {
  Dropdown* owner = owner_.Get();
  if (!owner) return;
  // The click arrives after the finger lifts, also at the end of a drag, which must not choose an
  // option.
  if (dragged_) return;
  RectTransform* panel = panel_.Get();
  bool insidePanel = panel && panel->GetWorldRect().Contains(e.position.x, e.position.y);
  if (insidePanel) {
    int row = RowAt(e.position.y);
    if (row < 0) return;
    int index = first_ + row;
    // Close first: a handler that reloads the scene or reopens the list finds it closed.
    owner->Hide();
    // Only the locals owner and index are used once the list is hidden.
    owner->SetValue(index);
    return;
  }
  owner->Hide();
}

}  // namespace engine
