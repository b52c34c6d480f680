#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Stacks the rows of a list from the top and keeps the list as tall as they
// are: put it on a scroll view's content object (UiFactory::CreateScrollView)
// and every active child of that object is a row, in child order, rowHeight
// tall, as wide as the content less paddingSide on each side, spacing apart.
// Inactive children take no room, so hiding a row closes the gap. The layout
// is applied when rows are added or removed through it, by Relayout(), and at
// the end of every frame; rows are moved and sized by it, so place nothing
// under the content by hand.
//
//   auto* rows = list->GetContent()->GetGameObject()->AddComponent<VerticalListLayout>();
//   rows->rowHeight = 120;
//   GameObject* row = rows->AddRow("PanzerButton01");   // then fill the row
class VerticalListLayout : public Component {
 public:
  float rowHeight = 100.0f;
  float spacing = 10.0f;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  float paddingSide = 0.0f;

  // A new empty row (an element with a RectTransform) after the others,
  // laid out at once.
  GameObject* AddRow(const std::string& name);
  // Takes a row (a child of this object) out of the list at once and
  // destroys it at the end of the frame. Other objects are left alone.
  void RemoveRow(GameObject* row);
  // The rows laid out now, and the index-th of them from the top (nullptr
  // outside 0 .. RowCount() - 1).
  int RowCount() const;
  GameObject* GetRow(int index) const;
  // The height of a list of `rows` rows with these settings.
  float ContentHeight(int rows) const;

  // Places every row, sizes this object to ContentHeight and keeps the
  // scroll view around it within its new bounds.
  void Relayout();

  void OnEnable() override { Relayout(); }
  void LateUpdate() override { Relayout(); }

 protected:
  std::string KindName() const override { return "VerticalListLayout"; }
};

}  // namespace engine
