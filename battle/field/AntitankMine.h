#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

// An anti-tank mine, tagged "AntitankMines": it blinks, shells pass over
// it, and a tank that rolls onto it sets it off. The damage is done by the
// tank's armour plates that are inside the mine when it goes (each takes the
// mine's hit), so the mine waits for a plate: it goes off when the first
// armour plate of a tank enters, and only once, however many colliders of
// the tank (or of several tanks) enter in that step.
class AntitankMine : public engine::Component {
 public:
  engine::Template BrokenObject;
  engine::Template explosion_;
  float nextTime = 0.0f;
  float intervalOn = 1.0f;
  float intervalOff = 2.0f;
  engine::Handle<engine::SpriteRenderer> sr;

  // Whether the mine has gone off (it is removed at the end of that frame).
  bool HasExploded() const { return exploded; }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "AntitankMine"; }

 private:
  bool exploded = false;
};
