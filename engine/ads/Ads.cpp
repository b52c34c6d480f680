/*
 * Holds the advertising service's state: backend, call history and a queue of answers. Initialize
 * and the load requests go through ThrowIfAsked, then Record, then Post, and Pump later runs what
 * was posted.
 */
#include "engine/ads/Ads.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/scene/internal/World.h"

namespace engine {
namespace {

struct AdsState {
  Ads::Backend backend = Ads::Backend::Offline;
  bool initialized = false;
  std::vector<std::function<void()>> queue;
  std::vector<std::string> history;
  std::optional<std::string> failNext;
};

AdsState& State() {
  static AdsState state;
  return state;
}

}  // namespace

void Ads::Initialize(std::function<void(const AdInitStatus&)> done) {
  ThrowIfAsked();
  Record("Initialize");
  Post([done = std::move(done)] {
    State().initialized = true;
    AdInitStatus status;
    // Read on delivery, so a backend switched between the call and Pump counts.
    status.networkReached = State().backend == Backend::TestFill;
    if (done) done(status);
  });
}

bool Ads::IsInitialized() { return State().initialized; }

void Ads::Pump() {
  std::vector<std::function<void()>> ready;
  // The swap empties the queue first; tasks posted while these run land in the new queue and
  // cannot disturb the loop.
  ready.swap(State().queue);
  // The answers run game code between frames: each is guarded as a hook is.
  for (auto& task : ready) World::GuardNamed("ad event", task);
}

void Ads::SetBackend(Backend backend) { State().backend = backend; }

Ads::Backend Ads::CurrentBackend() { return State().backend; }

void Ads::FailNextCall(const std::string& message) { State().failNext = message; }

std::vector<std::string> Ads::History() { return State().history; }

int Ads::CountCalls(std::string_view prefix) {
  int n = 0;
  // rfind from position 0 can match only at the start, so this tests for a prefix.
  for (const std::string& call : State().history)
    if (call.rfind(prefix, 0) == 0) ++n;
  return n;
}

void Ads::Reset() {
  State() = AdsState{};
  AdRewardedVideo::Instance().Reset();
}

void Ads::Record(std::string call) { State().history.push_back(std::move(call)); }

void Ads::Post(std::function<void()> task) { State().queue.push_back(std::move(task)); }

void Ads::ThrowIfAsked() {
  if (!State().failNext) return;
  const std::string message = std::move(*State().failNext);
  // A moved-from optional still holds a value, so without this reset every later call would throw
  // too.
  State().failNext.reset();
  throw std::runtime_error(message);
}

}  // namespace engine
