#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

class GameMngCtrl;

// The reload gauge of the player's gun: it fills at the tank's reload rate
// and makes the fire button usable when full; a shot empties it. After the
// last round it never fills again. It begins full.
class ShootBarCtrl : public engine::Component {
 public:
  // The gauge and the fire button (set by the scene).
  engine::ObjectHandle slider;
  engine::ObjectHandle firebtn;
  engine::Handle<GameMngCtrl> gmc;
  static constexpr float reloadTimeBase = 6.0f;
  bool reload = true;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Button> _firebtn;
  float _loadTime = 100.0f;

  // The shot: the gauge empties and the button is unusable until it refills.
  void PushShootBtn();
  bool IsFireButtonInteractable() const;

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "ShootBarCtrl"; }
};
