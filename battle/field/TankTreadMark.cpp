/*
 * Steps a pair of track prints through two fades and then destroys their object. changeTimes holds
 * the step that comes next and changeMarkAlphaTime the moment it is due; Start sets both.
 */
#include "battle/field/TankTreadMark.h"

#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace {
constexpr float FirstFade = 0.66f;
constexpr float SecondFade = 0.33f;
}  // namespace

void TankTreadMark::Start() {
  changeMarkAlphaTime = engine::Time::time() + timeInterval;
  changeTimes = 0;
}

void TankTreadMark::SetAlpha(float alpha) {
  for (const engine::ObjectHandle& mark : {TankTreadMarkL, TankTreadMarkR}) {
    engine::GameObject* object = mark.Get();
    if (object == nullptr) continue;
    // White leaves the sprite's own colours unchanged, so only the transparency varies.
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color(1, 1, 1, alpha);
  }
}

void TankTreadMark::Update() {
  const float now = engine::Time::time();
  if (!(now > changeMarkAlphaTime)) return;
  if (changeTimes == 0) {
    SetAlpha(FirstFade);
  } else if (changeTimes == 1) {
    SetAlpha(SecondFade);
  } else {
    engine::Destroy(GetGameObject());
    return;
  }
  // Counted from the current time, so a late frame delays the next step instead of running two
  // steps close together.
  changeMarkAlphaTime = now + timeInterval;
  changeTimes += 1;
}
