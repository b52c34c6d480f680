#pragma once
// Helpers of the physics tests: small scenes of shells, plates and walls and
// a component that writes every contact hook into the journal.

#include <string>

#include "CoreTestSupport.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace phystest {

using coretest::Journal;

// The frame time of the game loop.
constexpr float kStep = 1.0f / 60.0f;

// Writes "<own name> <Hook> <other name>" for every contact hook.
class ContactLog : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override { Note("TriggerEnter", other.GetName()); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Note("TriggerStay", other.GetName()); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note("TriggerExit", other.GetName()); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    Note("CollisionEnter", c.gameObject ? c.gameObject->GetName() : "?");
    lastNormal = c.normal;
  }
  void OnCollisionStay2D(const engine::Collision2D& c) override {
    Note("CollisionStay", c.gameObject ? c.gameObject->GetName() : "?");
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override {
    Note("CollisionExit", c.gameObject ? c.gameObject->GetName() : "?");
  }
  engine::Vector2 lastNormal{};

 private:
  void Note(const char* hook, const std::string& other) { Journal().push_back(GetName() + " " + hook + " " + other); }
};

// A moving object with a dynamic body and a circle collider.
inline engine::GameObject* MakeShell(const std::string& name, engine::Vector2 at, engine::Vector2 velocity,
                                     bool trigger = true, float radius = 0.1f) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->GetTransform()->SetPosition(at);
  auto* rb = go->AddComponent<engine::Rigidbody2D>();
  rb->SetVelocity(velocity);
  auto* c = go->AddComponent<engine::CircleCollider2D>();
  c->SetRadius(radius);
  c->SetTrigger(trigger);
  go->AddComponent<ContactLog>();
  return go;
}

// A fixed box (no body of its own).
inline engine::GameObject* MakeBox(const std::string& name, engine::Vector2 at, engine::Vector2 size, bool trigger) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->GetTransform()->SetPosition(at);
  auto* c = go->AddComponent<engine::BoxCollider2D>();
  c->SetSize(size);
  c->SetTrigger(trigger);
  go->AddComponent<ContactLog>();
  return go;
}

}  // namespace phystest
