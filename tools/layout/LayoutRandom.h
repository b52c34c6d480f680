#pragma once

#include <cstdint>
#include <string_view>

// The layout generator's random numbers: xorshift32 seeded from a text (the
// scene and sub-map), with our own distributions, so a layout changes only
// when its own inputs change and comes out the same on every platform.
class LayoutRandom {
 public:
  explicit LayoutRandom(std::string_view seedText) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : seedText) hash = (hash ^ c) * 16777619u;
    state_ = hash ? hash : 1u;
    for (int i = 0; i < 4; ++i) Next();  // similar names start far apart
  }

  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A whole number from lo to hi, both included.
  int Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1)); }
  // A number from lo (included) to hi (excluded).
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(Next()) / 4294967296.0); }
  bool Chance(double p) { return Uniform(0.0, 1.0) < p; }

 private:
  std::uint32_t state_;
};
