#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

namespace detail {
// The object that owns the game code running now: the component whose hook,
// delayed call, routine or UI handler runs, or the owner of the listener
// that runs. Null when none (test code, a scene builder of its own).
const Object* RunningOwner();
// While it lives, a listener of `owner` (null: of none) runs: scene loads
// wait for the end of the frame, and listeners added meanwhile belong to
// `owner` too.
class ListenerScope {
 public:
  explicit ListenerScope(const Object* owner);
  ~ListenerScope();
  ListenerScope(const ListenerScope&) = delete;
  ListenerScope& operator=(const ListenerScope&) = delete;

 private:
  const Object* savedOwner_;
};
}  // namespace detail

// A list of handlers that a widget calls when something happens (a click, a
// new value). Handlers run in the order they were added; a handler may add
// or remove handlers while it runs (the change applies from the next call).
//
// A handler usually captures the component that added it (`[this]`), so
// every handler belongs to an owner: it is never called once its owner has
// been deleted, and is dropped then. The owner is the object given to
// AddListener, else the component whose code is running as the handler is
// added (its Awake, Start, Update, delayed call, routine, or a handler of
// its own), else none (a handler that captures no engine object, or only
// handles): that one is always called.
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a handler owned by the running component (see above).
  void AddListener(Handler handler) { AddListener(detail::RunningOwner(), std::move(handler)); }
  // Adds a handler owned by `owner` (null: by none).
  void AddListener(const Object* owner, Handler handler) {
    if (!handler) return;
    DropOrphans();
    listeners_.push_back({std::move(handler), Handle<const Object>(owner), owner != nullptr});
  }
  void RemoveAllListeners() { listeners_.clear(); }
  // The handlers that would run now.
  int ListenerCount() const {
    return static_cast<int>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.Orphaned(); }));
  }

  // Calls every handler whose owner is still there with the arguments.
  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot) {
      if (l.Orphaned()) continue;
      detail::ListenerScope scope(l.owner.Get());
      l.handler(args...);
    }
  }

 private:
  struct Listener {
    Handler handler;
    Handle<const Object> owner;
    bool owned = false;
    bool Orphaned() const { return owned && !owner; }
  };
  void DropOrphans() {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.Orphaned(); }),
        listeners_.end());
  }
  std::vector<Listener> listeners_;
};

}  // namespace engine
