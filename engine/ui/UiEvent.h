#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers that a widget calls when something happens (a click, a
// new value). Handlers run in the order they were added; a handler may add
// or remove handlers while it runs (the change applies from the next call).
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void AddListener(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
  }
  void RemoveAllListeners() { handlers_.clear(); }
  int ListenerCount() const { return static_cast<int>(handlers_.size()); }

  // Calls every handler with the arguments.
  void Invoke(Args... args) const {
    std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
