/*
 * Finds the rows afresh among the list object's children whenever they are needed, so adding,
 * removing, counting and placing agree on what a row is. AddRow and RemoveRow change the children
 * and then call Relayout, which places the rows and then fits the list's own height.
 */
#include "engine/ui/VerticalListLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace engine {

namespace {

// The children that are rows: active, laid out, and not on their way out.
std::vector<GameObject*> Rows(const GameObject& list) {
  std::vector<GameObject*> rows;
  const Transform* t = list.GetTransform();
  for (int i = 0; i < t->GetChildCount(); ++i) {
    GameObject* child = t->GetChild(i)->GetGameObject();
    // The RectTransform test is what lets Relayout use that component without a null check.
    if (child->IsActiveSelf() && !child->IsDestroyRequested() && child->GetComponent<RectTransform>())
      rows.push_back(child);
  }
  return rows;
}

}  // namespace

GameObject* VerticalListLayout::AddRow(const std::string& name) {
  GameObject* row = UiFactory::CreateElement(GetGameObject(), name, UiRect{});
  Relayout();
  return row;
}

void VerticalListLayout::RemoveRow(GameObject* row) {
  if (!row || row->GetTransform()->GetParent() != GetTransform()) return;
  // Out of sight and out of touch now; gone at the end of the frame.
  row->SetActive(false);
  Object::Destroy(row);
  Relayout();
}

int VerticalListLayout::RowCount() const { return static_cast<int>(Rows(*GetGameObject()).size()); }

GameObject* VerticalListLayout::GetRow(int index) const {
  std::vector<GameObject*> rows = Rows(*GetGameObject());
  if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
  return rows[static_cast<std::size_t>(index)];
}

// With the default settings three rows need 3 * 100 + 2 * 10 = 320; no rows, or a negative count,
// leave just the two paddings.
float VerticalListLayout::ContentHeight(int rows) const {
  rows = std::max(rows, 0);
  const float gaps = rows > 1 ? spacing * static_cast<float>(rows - 1) : 0.0f;
  return paddingTop + rowHeight * static_cast<float>(rows) + gaps + paddingBottom;
}

void VerticalListLayout::Relayout() {
  std::vector<GameObject*> rows = Rows(*GetGameObject());
  float top = paddingTop;
  for (GameObject* row : rows) {
    auto* rt = row->GetComponent<RectTransform>();
    rt->anchorMin = {0.0f, 1.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    // y grows upwards, so rows go down by negative offsets: 0, -110, -220 with the defaults.
    rt->anchoredPosition = {0.0f, -top};
    // The anchors span the parent's width, so x is a difference from it: a paddingSide of 12 gives
    // -24.
    rt->sizeDelta = {-2.0f * paddingSide, rowHeight};
    top += rowHeight + spacing;
  }
  auto* own = GetComponent<RectTransform>();
  if (!own) return;
  const float height = ContentHeight(static_cast<int>(rows.size()));
  // LateUpdate comes here every frame; the size and scroll position are touched just when the
  // height differs.
  if (own->GetSize().y != height) {
    own->SetSize({own->GetSize().x, height});
    // A shorter list may now be scrolled past its end: back within bounds.
    if (ScrollRect* view = GetComponentInParent<ScrollRect>(); view && view->GetContent() == own) view->ScrollBy(0, 0);
  }
}

}  // namespace engine
