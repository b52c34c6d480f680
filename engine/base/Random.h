#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace engine {

// The game's random numbers: one seeded generator (xoshiro128**) with our
// own distributions, so a seed gives the same sequence on every platform and
// standard library. Main thread only.
class Random {
 public:
  // The seed used at start and by Reset.
  static constexpr std::uint64_t kDefaultSeed = 1;

  // Restarts the sequence from `seed`.
  static void InitState(std::uint64_t seed);
  // An integer in [lo, hi); lo when hi <= lo. Unbiased.
  static int Range(int lo, int hi);
  // A float in [lo, hi); lo when hi <= lo.
  static float Range(float lo, float hi);
  // A float in [0, 1).
  static float Value();
  // The next raw 32-bit output.
  static std::uint32_t NextUInt();

  // The generator's whole state, to save and restore a sequence.
  using State = std::array<std::uint32_t, 4>;
  static State GetState();
  static void SetState(const State& state);

  // Test double: while set, Range(int, int) returns what `pick` returns
  // (clamped into [lo, hi)) and Value() / Range(float, float) use `value`
  // (clamped into [0, 1)); the generator is not advanced. Either may be
  // empty. Cleared by ClearOverride and by Runtime::Reset.
  static void SetOverride(std::function<int(int lo, int hi)> pick, std::function<float()> value = {});
  static void ClearOverride();
};

}  // namespace engine
