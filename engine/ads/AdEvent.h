#pragma once
// A list of handlers that an advertising object calls when something happens
// (loaded, failed to load, rewarded...). Handlers run on the main thread, in
// the order they were added; adding or removing one while the event runs
// takes effect from the next call.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Add a handler; the returned id removes it again.
  int Add(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }

  // Call every handler (tests call this to play the part of the network).
  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) e.handler(args...);
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int lastId_ = 0;
};

}  // namespace engine
