#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

// An object of the scene: a name, a tag, a physics layer, an active flag, a
// Transform and a list of components. The scene owns it; game code keeps
// Handle<GameObject> (ObjectHandle) across frames, never raw pointers.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  // Makes a new active object in the current scene, under `parent` if given
  // (keeping local position 0). The scene owns it.
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

  // The first active object named exactly `name`, in creation order, or
  // nullptr. A name with '/' is a path of child names ("Canvas/Panel/OK");
  // with a leading '/' its first part must be a root object.
  static GameObject* Find(const std::string& name);
  // Every active object tagged exactly `tag`, in creation order.
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  // The first of them, or nullptr.
  static GameObject* FindWithTag(const std::string& tag);

  const std::string& GetName() const override { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  // The tag; "Untagged" by default. Any text may be used.
  const std::string& GetTag() const { return tag_; }
  void SetTag(const std::string& tag) { tag_ = tag; }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  // Physics layer 0..31 (out of range values are clamped).
  int GetLayer() const { return layer_; }
  void SetLayer(int layer);

  // The object's own active flag.
  bool IsActiveSelf() const { return activeSelf_; }
  // Active itself and every ancestor active: only then do its components run.
  bool IsActiveInHierarchy() const;
  // Sets the own flag. Components whose effective state changes get
  // Awake (first time) / OnEnable or OnDisable at once, parents before
  // children; their contacts end (or start) at the next physics step, and
  // deactivation stops the routines of the components in the subtree.
  void SetActive(bool active);

  Transform* GetTransform() const { return transform_; }

  // Adds a component made from `args`. Its Awake and OnEnable run at once if
  // the object is active (inside a template or scene builder: after the
  // builder). Start runs in a later start phase. The object owns it.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // The first component of type T or of a subclass, or nullptr.
  template <class T>
  T* GetComponent() const;
  // All of them, in order of adding.
  template <class T>
  std::vector<T*> GetComponents() const;
  // On this object or the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const;
  // On this object or a descendant (depth first, in child order); by default
  // only on objects active in the hierarchy.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // All components in order of adding (the Transform first).
  const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components_; }

  // Calls the registered method `method` (Component::RegisterMethod) on every
  // component of this object that has one, in order; returns how many ran.
  int SendMessage(const std::string& method);

  // Whether this object's tree survives scene loads.
  bool IsDontDestroyOnLoad() const;

 protected:
  std::string KindName() const override { return "GameObject"; }

 private:
  friend struct World;
  friend class Object;
  friend class Transform;
  explicit GameObject(const std::string& name);
  void AttachComponent(Component* raw);  // takes ownership; runs the hooks
  // Tree walking without needing Transform here (keeps the headers acyclic).
  int ChildCount() const;
  GameObject* ChildObject(int index) const;
  GameObject* ParentObject() const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool dontDestroyOnLoad_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// The object whose AddComponent is constructing a component (engine-internal).
GameObject*& ConstructingOwner();
// Every component in creation order, including those awaiting deletion (engine-internal).
const std::vector<Component*>& AllComponents();
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
  GameObject* previous = detail::ConstructingOwner();
  detail::ConstructingOwner() = this;
  T* made = nullptr;
  try {
    made = new T(std::forward<Args>(args)...);
  } catch (...) {
    detail::ConstructingOwner() = previous;
    throw;
  }
  detail::ConstructingOwner() = previous;
  AttachComponent(made);
  return made;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->ParentObject())
    if (T* found = o->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (int i = 0; i < ChildCount(); ++i)
    if (T* found = ChildObject(i)->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !IsActiveInHierarchy()) return out;
  for (T* own : GetComponents<T>()) out.push_back(own);
  for (int i = 0; i < ChildCount(); ++i)
    for (T* found : ChildObject(i)->GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
  return out;
}

// ---- Component and Object templates that need GameObject ----

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Component* c : detail::AllComponents()) {
    if (c == nullptr) continue;
    T* t = dynamic_cast<T*>(c);
    if (t == nullptr) continue;
    if (!includeInactive && !c->GetGameObject()->IsActiveInHierarchy()) continue;
    out.push_back(t);
  }
  return out;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  for (Component* c : detail::AllComponents()) {
    if (c == nullptr) continue;
    T* t = dynamic_cast<T*>(c);
    if (t == nullptr) continue;
    if (!includeInactive && !c->GetGameObject()->IsActiveInHierarchy()) continue;
    return t;
  }
  return nullptr;
}

}  // namespace engine

#include "engine/scene/Transform.h"
