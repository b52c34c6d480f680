/*
 * Ties a component to its GameObject and routes its delayed calls and routines through the shared
 * World. The base constructor picks up the owner from a static slot that the creating code fills
 * just before `new`. Methods registered by name are kept in the component, while pending calls
 * wait in World's list, so a name has to be registered before it can be scheduled.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/base/EngineReport.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/internal/World.h"

namespace engine {

namespace detail {
// One slot serves all construction. Callers save the old value and put it back, so a component's
// constructor may itself add components or create objects.
GameObject*& ConstructingOwner() {
  static GameObject* owner = nullptr;
  return owner;
}
const std::vector<Component*>& AllComponents() { return World::Get().components; }
}  // namespace detail

Component::Component() : gameObject_(detail::ConstructingOwner()) {}

Component::~Component() = default;

Transform* Component::GetTransform() const { return gameObject_ != nullptr ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::GetName() const {
  // Static, so the returned reference outlives the call when there is no object.
  static const std::string none;
  return gameObject_ != nullptr ? gameObject_->GetName() : none;
}

const std::string& Component::GetTag() const {
  static const std::string none;
  return gameObject_ != nullptr ? gameObject_->GetTag() : none;
}

bool Component::CompareTag(const std::string& tag) const {
  return gameObject_ != nullptr && gameObject_->CompareTag(tag);
}

std::string Component::KindName() const {
  // The class name of the most derived type, without namespace for the engine's own.
  const char* raw = typeid(*this).name();
  int status = 0;
  // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter; if it fails, the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : raw;
  // Drops the 8 characters of the prefix: "engine::Rigidbody2D" becomes "Rigidbody2D", while a
  // class in another namespace keeps its full name.
  if (name.rfind("engine::", 0) == 0) name = name.substr(8);
  return name;
}

void Component::SetEnabled(bool enabled) {
  if (dynamic_cast<Transform*>(this) != nullptr) return;
  if (enabled_ == enabled) return;
  // Stored before Refresh, so whatever that runs already reads the new state.
  enabled_ = enabled;
  World::Get().Refresh(this, false);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !deleted_ && gameObject_ != nullptr && gameObject_->IsActiveInHierarchy();
}

void Component::RegisterMethod(const std::string& name, std::function<void()> fn) {
  for (auto& [n, f] : methods_) {
    if (n == name) {
      f = std::move(fn);
      return;
    }
  }
  methods_.emplace_back(name, std::move(fn));
}

bool Component::CallMethod(const std::string& method) {
  for (auto& [n, f] : methods_) {
    if (n != method) continue;
    if (!f) return false;
    // Registering the same name again would overwrite the function while it runs, and a new name
    // may move the whole vector; the copy survives both.
    auto fn = f;  // the call may register methods again
    World::Guard(this, method.c_str(), fn);
    return true;
  }
  return false;
}

namespace {
bool HasMethod(const std::vector<std::pair<std::string, std::function<void()>>>& methods, const std::string& name) {
  return std::any_of(methods.begin(), methods.end(), [&](const auto& m) { return m.first == name; });
}
}  // namespace

void Component::Invoke(const std::string& method, float delay) {
  if (!HasMethod(methods_, method)) {
    ReportProblem("Invoke: " + ToString() + " has no method \"" + method + "\"");
    return;
  }
  if (deleted_) return;
  World& w = World::Get();
  // A negative delay counts as zero: at time 12.5, a delay of 2 is due at 14.5 and a delay of -1
  // at 12.5. The -1.0 stands where InvokeRepeating puts its rate, which is never negative, so the
  // two kinds stay distinct. Scheduling a name twice leaves two entries.
  w.invokes.push_back(
      {Handle<Component>(this), method, Time::timeAsDouble() + std::max(0.0f, delay), -1.0, w.invokeSeq++});
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  if (!HasMethod(methods_, method)) {
    ReportProblem("InvokeRepeating: " + ToString() + " has no method \"" + method + "\"");
    return;
  }
  if (deleted_) return;
  World& w = World::Get();
  // The rate is clamped at zero, as a negative one would look like the -1.0 of a single call.
  w.invokes.push_back({Handle<Component>(this), method, Time::timeAsDouble() + std::max(0.0f, delay),
                       static_cast<double>(std::max(0.0f, rate)), w.invokeSeq++});
}

void Component::CancelInvoke() {
  auto& list = World::Get().invokes;
  // Owners are compared through handles: one whose object is gone reads as null and so never
  // equals `this`. The remaining entries keep their order.
  list.erase(std::remove_if(list.begin(), list.end(), [this](const World::InvokeEntry& e) { return e.owner == this; }),
             list.end());
}

void Component::CancelInvoke(const std::string& method) {
  auto& list = World::Get().invokes;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const World::InvokeEntry& e) { return e.owner == this && e.method == method; }),
             list.end());
}

bool Component::IsInvoking() const {
  const auto& list = World::Get().invokes;
  return std::any_of(list.begin(), list.end(), [this](const World::InvokeEntry& e) { return e.owner == this; });
}

bool Component::IsInvoking(const std::string& method) const {
  const auto& list = World::Get().invokes;
  return std::any_of(list.begin(), list.end(),
                     [&](const World::InvokeEntry& e) { return e.owner == this && e.method == method; });
}

RoutineId Component::StartCoroutine(Routine routine) { return World::Get().StartRoutine(this, std::move(routine)); }

void Component::StopCoroutine(RoutineId id) {
  // Id 0 stands for no routine and is ignored.
  if (id != 0) World::Get().StopRoutine(this, id);
}

void Component::StopAllCoroutines() { World::Get().StopRoutinesOf(this); }

}  // namespace engine
