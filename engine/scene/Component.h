#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider2D;
struct Collision2D;

// Base of every component. A component lives on one GameObject, which owns
// it; make one with GameObject::AddComponent<T>(), never with `new`.
//
// Hooks, run by the engine on the main thread, each at most once unless said:
// - Awake: when the component is made (for an inactive object: when the
//   object first becomes active; for templates and scenes: after the whole
//   builder has finished).
// - OnEnable / OnDisable: whenever the component becomes / stops being
//   enabled on an object that is active in the hierarchy (after Awake).
// - Start: once, in the frame's start phase (for components made later in
//   the frame: just before the physics step), before the component's first
//   Update and first contact hook; never while the creating code is still
//   running; only while enabled and active; never for a component whose
//   object was destroyed (Destroy without delay) before it started: a copy
//   that removes itself in Awake takes no further part.
// - Update, LateUpdate: every frame while enabled and active.
// - OnDestroy: just before the component is deleted (end of frame), if its
//   Awake ran.
// - Trigger and collision hooks: after each physics step, see Collider2D.
// An exception escaping a hook is reported as an engine problem (see
// engine/base/EngineReport.h); the frame goes on.
class Component : public Object {
 public:
  ~Component() override;

  // The object this component lives on (never null for a live component).
  GameObject* GetGameObject() const { return gameObject_; }
  // That object's transform.
  Transform* GetTransform() const;
  // The object's name, tag and tag test.
  const std::string& GetName() const override;
  const std::string& GetTag() const;
  bool CompareTag(const std::string& tag) const;

  // The enabled flag; a disabled component gets no Start, Update or
  // contact hooks. Transforms are always enabled.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Components of this component's object (see GameObject).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Delayed calls by name. The name must have been registered with
  // RegisterMethod (unknown names are reported and ignored). The call runs in
  // the frame's scheduling phase of the first frame whose time has reached
  // now + delay; repeating calls then run every `rate` seconds. Calls go on
  // while the component is disabled or its object inactive, and end when it
  // is destroyed.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  // Cancels every pending call of this component, or those of one name.
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;
  // Calls the registered method `method` at once, if this component has one; returns whether it did.
  bool CallMethod(const std::string& method);

  // Starts a timed routine owned by this component. The routine runs at once
  // up to its first co_await, then in the scheduling phase of later frames.
  // It ends when it returns, when stopped, or when the component is
  // destroyed or its object deactivated.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

 protected:
  Component();

  // Makes `fn` callable by name through Invoke, InvokeRepeating, CallMethod
  // and GameObject::SendMessage. Registering a name again replaces it.
  void RegisterMethod(const std::string& name, std::function<void()> fn);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The engine's own Update and LateUpdate only note that the component does
  // not step, so the frame stops calling them (most components never step).
  // An override must not call them.
  virtual void Update() { stepsNothing_ = true; }
  virtual void LateUpdate() { lateStepsNothing_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // `other` is the collider of the other object in the contact.
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

  // The component's class name ("Tank", "Rigidbody2D").
  std::string KindName() const override;

  // Engine-internal: runs once right before the component is deleted, after
  // OnDestroy (physics and drawing use it to drop their own state).
  virtual void EngineDetach() {}

 private:
  friend struct World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool deleted_ = false;           // deletion under way: no more hooks
  bool inAwakeBatch_ = false;      // made inside a template or scene builder; Awake waits for its end
  bool notifiedEnabled_ = false;   // OnEnable was sent and OnDisable not since
  bool stepsNothing_ = false;      // Update is the engine's empty one
  bool lateStepsNothing_ = false;  // LateUpdate is the engine's empty one
  std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

}  // namespace engine

// The template members above are defined with GameObject.
#include "engine/scene/GameObject.h"
