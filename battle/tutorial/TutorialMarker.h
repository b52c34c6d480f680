#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A mark of the tutorial on the battlefield: where to drive, the way to the
// exit, or the tick over a hit target. It sits on an object with a sprite,
// hidden until shown; a mark that waits for the player pulses, a confirmed
// one stands still in the confirmation colour, and a shown-for-a-while one
// hides itself when its time is up.
class TutorialMarker : public engine::Component {
 public:
  // The colours of a mark that waits for the player and of a reached one.
  static const engine::Color Waiting;
  static const engine::Color Reached;

  // Shows the mark at a place, pulsing in the waiting colour.
  void Show(engine::Vector3 position);
  // Shows it at a place for `seconds`, still, in its own colours (the tick).
  void Flash(engine::Vector3 position, float seconds);
  // The mark stands still in the confirmation colour where it is.
  void Confirm();
  void Hide();
  bool IsShown() const;
  engine::Vector3 Position() const;

  // The scale that draws the sprite at the mark's size (set by the scene).
  float baseScale = 1.0f;

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "TutorialMarker"; }

 private:
  void Place(engine::Vector3 position);
  engine::Handle<engine::SpriteRenderer> sprite;
  bool pulsing = false;
  // When a flashed mark hides; 0 while it is not flashed.
  float hideAt = 0.0f;
};
