/*
 * Draws random numbers from one global four-word state. InitState fills it from a seed, NextUInt
 * steps it, and the Range overloads and Value shape its output. An override function, while set,
 * answers in the generator's place. Because the state is shared, each generator draw shifts the
 * results of later ones.
 */
#include "engine/base/Random.h"

#include <utility>

namespace engine {

namespace {
Random::State g_state{};
std::function<int(int, int)> g_pick;
std::function<float()> g_value;

// Advances x by reference, so two calls in a row give InitState different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Its constructor runs during static initialisation, so draws work before any explicit InitState.
struct Seeder {
  Seeder() { Random::InitState(Random::kDefaultSeed); }
} g_seeder;
}  // namespace

void Random::InitState(std::uint64_t seed) {
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  g_state = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
             static_cast<std::uint32_t>(b >> 32)};
  if ((g_state[0] | g_state[1] | g_state[2] | g_state[3]) == 0) g_state[0] = 1;  // all-zero state never moves
}

std::uint32_t Random::NextUInt() {
  // xoshiro128** 1.1 (Blackman and Vigna).
  std::uint32_t* s = g_state.data();
  const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  if (g_pick) {
    const int v = g_pick(lo, hi);
    return v < lo ? lo : (v >= hi ? hi - 1 : v);
  }
  // Widened to 64 bits because hi - lo can overflow int, as with a negative lo and a large hi.
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
  // Lemire's multiply-and-reject: no modulo bias, same result everywhere.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // This is 2^32 mod span: for span 6 it is 4, so low values 0 to 3 are redrawn and each result
    // keeps equally many inputs.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(m >> 32));
}

float Random::Value() {
  if (g_value) {
    const float v = g_value();
    if (!(v > 0.0f)) return 0.0f;  // also NaN
    return v < 1.0f ? v : 0.99999994f;
  }
  // The top 24 bits give every float in [0, 1) with spacing 2^-24.
  return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float lo, float hi) {
  if (!(hi > lo)) return lo;
  const float v = lo + (hi - lo) * Value();
  // Returning lo keeps hi excluded.
  return v < hi ? v : lo;  // rounding can reach hi for wide ranges
}

// Replaces both functions, so leaving out value also drops an earlier one.
void Random::SetOverride(std::function<int(int, int)> pick, std::function<float()> value) {
  g_pick = std::move(pick);
  g_value = std::move(value);
}

void Random::ClearOverride() {
  g_pick = nullptr;
  g_value = nullptr;
}

Random::State Random::GetState() { return g_state; }
void Random::SetState(const State& state) {
  g_state = state;
  if ((g_state[0] | g_state[1] | g_state[2] | g_state[3]) == 0) g_state[0] = 1;
}

}  // namespace engine
