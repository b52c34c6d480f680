/*
 * Advances the reload value and keeps the slider and the fire button in step with it. Update first
 * needs the game manager, and spends a frame looking for it whenever the handle is empty.
 */
#include "battle/hud/ShootBarCtrl.h"

#include "battle/control/GameMngCtrl.h"
#include "engine/base/Time.h"

namespace {
constexpr float ReloadRate = 30.0f;
constexpr float FullLoad = 100.0f;
}  // namespace

void ShootBarCtrl::Start() {
  if (engine::GameObject* gauge = slider.Get()) _slider = gauge->GetComponent<engine::Slider>();
  if (engine::GameObject* button = firebtn.Get()) _firebtn = button->GetComponent<engine::Button>();
}

void ShootBarCtrl::Update() {
  GameMngCtrl* manager = gmc.Get();
  if (manager == nullptr) {
    if (engine::GameObject* object = engine::GameObject::Find("GameManager")) gmc = object->GetComponent<GameMngCtrl>();
    return;
  }
  if (!reload) return;
  // A load time of 6 gives 30 points a second, about 3.3 seconds from empty to full; a load time
  // of 12 gives 15 points and about 6.7 seconds.
  _loadTime += engine::Time::deltaTime() * ReloadRate * (reloadTimeBase / manager->PlayerLoadTime());
  // Reaching exactly 100 is not enough; the button unlocks on the frame that passes it.
  if (_loadTime > FullLoad) {
    _loadTime = FullLoad;
    if (_firebtn) _firebtn->interactable = true;
  }
  if (_slider) _slider->SetValue(_loadTime);
}

void ShootBarCtrl::PushShootBtn() {
  _loadTime = 0.0f;
  if (_slider) _slider->SetValue(0.0f);
  if (_firebtn) _firebtn->interactable = false;
}

bool ShootBarCtrl::IsFireButtonInteractable() const {
  const engine::Button* button = _firebtn.Get();
  return button != nullptr && button->interactable;
}
