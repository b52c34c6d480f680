#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class GameObject;

namespace detail {
// Slot table behind every handle. Each live engine object owns one slot;
// when the object is deleted its slot's generation moves on, so every handle
// to it reads as empty from then on. Engine-internal.
struct HandleSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
std::vector<HandleSlot>& HandleSlots();
// Reports the dereference of an empty handle as an engine problem (naming
// the hook that did it) and throws EmptyHandleError.
[[noreturn]] void EmptyHandleDereferenced();
}  // namespace detail

// What dereferencing an empty handle throws, once the problem has been
// reported. Handing out a null pointer would crash the game (or a test
// process) a moment later, and no stand-in object can be made for every
// type; so the call is cut short instead. The engine's guards catch this
// around every hook, routine, delayed call and UI handler: the one hook that
// dereferenced ends there and the frame goes on. Outside them (a test's own
// code) it propagates like any exception. Test a handle that may be empty
// with Get() or operator bool, which never report.
class EmptyHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A safe reference to an engine object (a GameObject or a Component).
// It reads as empty once the object has been deleted, which happens at the
// end of the frame in which Destroy was called (until then the object is
// still readable). Holding a handle never keeps an object alive. Copy freely.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: implicit, reads as "no object"
  // A handle to `object`, or an empty handle for nullptr.
  Handle(T* object) { Reset(object); }  // NOLINT: implicit on purpose

  // A handle to a base class from a handle to a derived class.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : index_(other.index_), generation_(other.generation_) {}  // NOLINT

  // The object, or nullptr once it has been deleted (or when never set).
  T* Get() const {
    if (generation_ == 0) return nullptr;
    const auto& slots = detail::HandleSlots();
    if (index_ >= slots.size()) return nullptr;
    const detail::HandleSlot& s = slots[index_];
    if (s.generation != generation_ || s.object == nullptr) return nullptr;
    return static_cast<T*>(s.object);
  }
  // The object; an empty handle is reported and throws EmptyHandleError (see above).
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Points the handle at `object` (nullptr empties it).
  void Reset(T* object = nullptr);

  // Same object (two empty handles are equal; a dead handle equals an empty one).
  template <class U>
  bool operator==(const Handle<U>& o) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* Checked() const {
    T* object = Get();
    if (object == nullptr) detail::EmptyHandleDereferenced();
    return object;
  }

  template <class U>
  friend class Handle;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // 0 = never set
};

// The handle most game code holds to a scene object.
using ObjectHandle = Handle<GameObject>;

}  // namespace engine

#include "engine/scene/Object.h"

namespace engine {
template <class T>
void Handle<T>::Reset(T* object) {
  static_assert(std::is_base_of_v<Object, T>, "handles point at engine objects");
  if (object == nullptr) {
    index_ = 0;
    generation_ = 0;
    return;
  }
  const Object* base = object;
  index_ = base->HandleIndex();
  generation_ = base->HandleGeneration();
}
}  // namespace engine
