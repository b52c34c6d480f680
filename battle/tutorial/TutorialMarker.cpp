/*
 * Drives a mark on the ground that pulses while it waits, turns green when reached, or flashes
 * white for a set time. Show, Flash, Confirm and Hide set the state, and Update acts on it each
 * frame through two fields: pulsing, and hideAt, where zero means no deadline.
 */
#include "battle/tutorial/TutorialMarker.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// A waiting mark grows and shrinks by this share of its size, this often a second.
constexpr float PulseDepth = 0.12f;
constexpr float PulsesPerSecond = 1.5f;

}  // namespace

// Amber like the lesson's highlights; green like a completed action.
const engine::Color TutorialMarker::Waiting(1.0f, 0.78f, 0.2f);
const engine::Color TutorialMarker::Reached(0.35f, 0.95f, 0.35f);

void TutorialMarker::Start() { sprite = GetComponent<engine::SpriteRenderer>(); }

void TutorialMarker::Place(engine::Vector3 position) {
  // Show or Flash may come before Start has run, so the sprite is fetched here as well.
  if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
  GetTransform()->SetPosition(position);
  GetGameObject()->SetActive(true);
}

void TutorialMarker::Show(engine::Vector3 position) {
  Place(position);
  pulsing = true;
  // Drops the deadline of an earlier Flash, which would otherwise make Update hide the new mark.
  hideAt = 0.0f;
  if (sprite) sprite->color = Waiting;
}

void TutorialMarker::Flash(engine::Vector3 position, float seconds) {
  Place(position);
  pulsing = false;
  // An absolute time: a flash of 2 seconds begun at 10 ends at the first Update at or after 12.
  hideAt = engine::Time::time() + seconds;
  if (sprite) sprite->color = engine::Color::White();
  GetTransform()->SetLocalScale({baseScale, baseScale, 1.0f});
}

void TutorialMarker::Confirm() {
  pulsing = false;
  if (sprite) sprite->color = Reached;
  // The pulse may stop at any point of its swing, so the size is set back to the base.
  GetTransform()->SetLocalScale({baseScale, baseScale, 1.0f});
}

void TutorialMarker::Hide() {
  pulsing = false;
  hideAt = 0.0f;
  GetGameObject()->SetActive(false);
}

bool TutorialMarker::IsShown() const { return GetGameObject()->IsActiveSelf(); }

engine::Vector3 TutorialMarker::Position() const { return GetTransform()->GetPosition(); }

void TutorialMarker::Update() {
  const float now = engine::Time::time();
  if (hideAt > 0.0f && now >= hideAt) {
    Hide();
    return;
  }
  if (!pulsing) return;
  // A full swing takes 1 / 1.5, about 0.67 seconds, and the scale moves between 0.88 and 1.12
  // times baseScale.
  const float wave = std::sin(now * PulsesPerSecond * 2.0f * engine::Mathf::PI);
  const float scale = baseScale * (1.0f + PulseDepth * wave);
  GetTransform()->SetLocalScale({scale, scale, 1.0f});
}
