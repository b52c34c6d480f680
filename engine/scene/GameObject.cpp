/*
 * Creates scene objects, finds them by name, path or tag, and passes changes of their active state
 * to World. World owns the objects in creation order, which is why searches return the oldest
 * match first. Parent and child links live in the Transform, so each walk through the hierarchy
 * goes by way of it, and Create must set it before such a walk can start.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/EngineReport.h"
#include "engine/scene/Transform.h"
#include "engine/scene/internal/World.h"

namespace engine {

GameObject::GameObject(const std::string& name) : name_(name) {}

GameObject::~GameObject() {
  // Last added first; the Transform goes last.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  World& w = World::Get();
  auto owned = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* go = owned.get();
  w.objects.push_back(std::move(owned));
  GameObject*& ctor = detail::ConstructingOwner();
  GameObject* previous = ctor;
  // Transform's base constructor reads its owner from this slot. Create may be called while
  // another component is being built, so the previous owner is restored afterwards.
  ctor = go;
  auto* t = new Transform();
  ctor = previous;
  go->transform_ = t;
  go->components_.emplace_back(t);
  // Create bypasses AttachComponent, so the flags and World's component list are filled in by
  // hand.
  t->awakened_ = true;  // a transform has no hooks of its own
  t->started_ = true;
  w.components.push_back(t);
  if (parent != nullptr) t->SetParent(parent, false);
  return go;
}

GameObject* GameObject::Find(const std::string& name) {
  World& w = World::Get();
  const auto slash = name.find('/');
  if (slash == std::string::npos) {
    for (const auto& o : w.objects)
      if (o->name_ == name && o->IsActiveInHierarchy()) return o.get();
    return nullptr;
  }
  // A path: the first part names an object ("/Canvas/..." only a root), the
  // rest its descendants; the object found must be active in the hierarchy.
  const bool rootOnly = slash == 0;
  // "/Canvas/Panel/OK" becomes "Canvas/Panel/OK", split into first "Canvas" and rest "Panel/OK".
  std::string path = rootOnly ? name.substr(1) : name;
  const auto cut = path.find('/');
  const std::string first = path.substr(0, cut);
  const std::string rest = cut == std::string::npos ? std::string() : path.substr(cut + 1);
  for (const auto& o : w.objects) {
    if (o->name_ != first || (rootOnly && o->transform_->GetParent() != nullptr) || !o->IsActiveInHierarchy()) continue;
    if (rest.empty()) return o.get();
    // Several objects may share the first name, so a failed or inactive match below one of them
    // moves on to the next.
    if (Transform* t = o->transform_->Find(rest); t != nullptr && t->GetGameObject()->IsActiveInHierarchy())
      return t->GetGameObject();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (const auto& o : World::Get().objects)
    if (o->tag_ == tag && o->IsActiveInHierarchy()) out.push_back(o.get());
  return out;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (const auto& o : World::Get().objects)
    if (o->tag_ == tag && o->IsActiveInHierarchy()) return o.get();
  return nullptr;
}

// Out of range values go to the nearest end: 40 becomes 31, -3 becomes 0.
void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

bool GameObject::IsActiveInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->ParentObject())
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive ancestor the effective state stays false either way, so only the flag
  // changes and no refresh runs; the flag counts once the ancestors are active.
  const bool was = IsActiveInHierarchy();
  activeSelf_ = active;
  if (IsActiveInHierarchy() != was) World::Get().RefreshTree(this, true);
}

void GameObject::AttachComponent(Component* raw) {
  // Owned and listed before World is told, so hooks run from there can already find the component
  // on its object.
  components_.emplace_back(raw);
  World::Get().OnComponentAttached(raw);
}

int GameObject::SendMessage(const std::string& method) {
  // A called method may add components and so reallocate components_. The handles are a snapshot:
  // components added meanwhile are not called, and deleted ones read as null and are skipped.
  std::vector<Handle<Component>> list;
  for (const auto& c : components_) list.emplace_back(c.get());
  int ran = 0;
  for (const auto& h : list)
    if (Component* c = h.Get(); c != nullptr && c->CallMethod(method)) ++ran;
  return ran;
}

// Only the root's flag counts; one set on a child has no effect here.
bool GameObject::IsDontDestroyOnLoad() const { return transform_->GetRoot()->GetGameObject()->dontDestroyOnLoad_; }

int GameObject::ChildCount() const { return transform_->GetChildCount(); }
GameObject* GameObject::ChildObject(int index) const { return transform_->GetChild(index)->GetGameObject(); }
// Null for a root, which ends the upward loops such as the one in IsActiveInHierarchy.
GameObject* GameObject::ParentObject() const {
  Transform* p = transform_->GetParent();
  return p != nullptr ? p->GetGameObject() : nullptr;
}

}  // namespace engine
