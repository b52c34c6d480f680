/*
 * Keeps a list of options with one chosen index, mirrors the chosen text in a caption and opens a
 * popup list on a click. Changes to the options, value or caption end in RefreshShownValue, so the
 * caption stays in step. Show creates the popup under the outermost canvas and Hide removes it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Dropdown::Clamp(int index) const {
  // With no options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options_.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::SetValue(int index) {
  int old = value_;
  SetValueWithoutNotify(index);
  // Compared after clamping: with three options and value 2, SetValue(9) ends at 2 again and
  // notifies nobody.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Clamp(index);
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* caption) {
  caption_ = caption;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* c = caption_.Get())
    c->text = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_].text : std::string();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  // The list lies over everything else of the root canvas: its last child.
  Transform* root = GetTransform();
  // The walk goes on to the top, so the outermost canvas wins over nested ones.
  for (Transform* t = root; t; t = t->GetParent())
    if (t->GetComponent<Canvas>()) root = t;
  GameObject* cover = GameObject::Create("Dropdown List", root);
  auto* rt = cover->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  cover->AddComponent<Image>()->color = Color::Clear();
  popup_ = cover;
  cover->AddComponent<DropdownList>()->Build(this);
}

void Dropdown::Hide() {
  if (GameObject* p = popup_.Get()) {
    p->SetActive(false);
    Object::Destroy(p);
  }
  popup_.Reset();
}

// The popup normally hangs under the canvas, not under the dropdown, so it has to be closed
// explicitly.
void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Show();
}

}  // namespace engine
