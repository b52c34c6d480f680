/*
 * Gives each engine object a slot in a shared handle table and turns templates into live objects.
 * The constructor takes a slot and the destructor empties it, so an index and generation pair can
 * tell a dead object from a later one in the same slot. The Instantiate overloads differ in the
 * placing step they hand to BuildClone, and the free functions forward to them.
 */
#include "engine/scene/Object.h"

#include "engine/base/EngineReport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/internal/World.h"

namespace engine {

namespace detail {
std::vector<HandleSlot>& HandleSlots() {
  // Never freed: handles may be read while other statics go away at exit.
  static auto* slots = new std::vector<HandleSlot>(1);  // slot 0 is never used
  return *slots;
}
namespace {
// Indices of emptied slots, on the heap for the same reason as the table: a destructor run at exit
// still pushes here.
std::vector<std::uint32_t>& FreeSlots() {
  static auto* free = new std::vector<std::uint32_t>();
  return *free;
}
}  // namespace
}  // namespace detail

Object::Object() : instanceId_(World::Get().nextInstanceId++) {
  auto& slots = detail::HandleSlots();
  auto& free = detail::FreeSlots();
  if (!free.empty()) {
    handleIndex_ = free.back();
    free.pop_back();
  } else {
    handleIndex_ = static_cast<std::uint32_t>(slots.size());
    // Growing may move the table's elements, so the slot is reached by index afterwards, not
    // through a kept reference.
    slots.push_back({});
  }
  slots[handleIndex_].object = this;
  handleGeneration_ = slots[handleIndex_].generation;
}

Object::~Object() {
  auto& slot = detail::HandleSlots()[handleIndex_];
  slot.object = nullptr;
  // Raising the generation puts old index and generation pairs out of date: a slot at 7 goes to 8,
  // and its next owner reads 8.
  if (++slot.generation == 0) slot.generation = 1;  // 0 marks a handle that was never set
  detail::FreeSlots().push_back(handleIndex_);
}

std::string Object::ToString() const { return GetName() + " (" + KindName() + ")"; }

void Object::Destroy(Object* object, float delay) { World::Get().RequestDestroy(object, delay); }

namespace {
// Builds a clone of the template, then `place` puts it where it belongs
// before the awake batch ends, so that Awake sees the clone in place.
template <class Place>
GameObject* BuildClone(const Template& tmpl, Place place) {
  if (!tmpl) {
    ReportProblem("Instantiate of an empty template \"" + tmpl.GetName() + "\"");
    return nullptr;
  }
  World& w = World::Get();
  w.BeginAwakeBatch();
  GameObject* go = GameObject::Create(tmpl.GetName() + "(Clone)");
  // The builder or an Awake may delete the object, so the result is read through a handle instead
  // of the raw pointer.
  const Handle<GameObject> h(go);
  World::GuardNamed("building template \"" + tmpl.GetName() + "\"", [&] { tmpl.Build(*go); });
  if (h) place(*go->GetTransform());
  w.EndAwakeBatch();
  return h.Get();
}
}  // namespace

GameObject* Object::Instantiate(const Template& tmpl, const Vector3& position, float rotationZ, Transform* parent) {
  return BuildClone(tmpl, [&](Transform& t) {
    // The parent is set first because SetPosition and SetRotation convert world values through it.
    if (parent != nullptr) t.SetParent(parent, true);
    t.SetPosition(position);
    t.SetRotation(rotationZ);
  });
}

GameObject* Object::Instantiate(const Template& tmpl, Transform* parent) {
  return BuildClone(tmpl, [&](Transform& t) {
    // With false the builder's local values stay: a local (2,0,0) under an unturned, unscaled
    // parent at (10,0,0) lands at (12,0,0).
    if (parent != nullptr) t.SetParent(parent, false);
  });
}

GameObject* Object::Instantiate(const Template& tmpl, const Vector3& position) {
  return BuildClone(tmpl, [&](Transform& t) { t.SetPosition(position); });
}

void Object::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  object->GetTransform()->GetRoot()->GetGameObject()->dontDestroyOnLoad_ = true;
}

GameObject* Instantiate(const Template& tmpl, const Vector3& position, float rotationZ, Transform* parent) {
  return Object::Instantiate(tmpl, position, rotationZ, parent);
}
GameObject* Instantiate(const Template& tmpl, Transform* parent) { return Object::Instantiate(tmpl, parent); }
GameObject* Instantiate(const Template& tmpl, const Vector3& position) { return Object::Instantiate(tmpl, position); }

}  // namespace engine
