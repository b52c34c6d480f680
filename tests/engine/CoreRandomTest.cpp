// The seeded random generator and its distributions.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/base/Random.h"

using engine::Random;

namespace {

TEST(CoreRandom, SameSeedSameSequenceAndStateRestores) {
  Random::InitState(42);
  std::vector<int> a;
  for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 1000));
  Random::InitState(42);
  // Taken before the first draw of b, so restoring it later rewinds past all hundred draws and the
  // next value must equal a[0].
  const Random::State saved = Random::GetState();
  std::vector<int> b;
  for (int i = 0; i < 100; ++i) b.push_back(Random::Range(0, 1000));
  EXPECT_EQ(a, b);
  Random::SetState(saved);
  EXPECT_EQ(Random::Range(0, 1000), a[0]);
  Random::InitState(43);
  std::vector<int> c;
  for (int i = 0; i < 100; ++i) c.push_back(Random::Range(0, 1000));
  EXPECT_NE(a, c);
}

TEST(CoreRandom, IntegerRangeExcludesTheUpperBound) {
  struct Case {
    int lo, hi;
  };
  // The last pair spans nearly the whole int range: hi - lo is 4294967295, which an int can't
  // hold, so a width computed in int would overflow.
  const Case cases[] = {{0, 1}, {0, 2}, {-3, 3}, {5, 6}, {0, 7}, {-2147483647 - 1, 2147483647}};
  Random::InitState(7);
  for (const Case& c : cases) {
    bool sawLo = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::Range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      sawLo = sawLo || v == c.lo;
    }
    // Widened before subtracting, for the same reason. Only narrow ranges must show their lower
    // bound: with 7 values, 2000 draws practically can't miss one, while the full range would
    // hardly ever hit it.
    if (static_cast<long long>(c.hi) - c.lo <= 7) {
      EXPECT_TRUE(sawLo) << c.lo << ".." << c.hi;
    }
  }
  // An empty or reversed range has no value to pick, so the lower bound comes back.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(CoreRandom, IntegerRangeIsUniform) {
  // Picking one of three targets (the player and two friends): each about a third.
  Random::InitState(2024);
  std::array<int, 3> counts{};
  const int n = 30000;
  for (int i = 0; i < n; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 3))];
  // The standard deviation of each count is about 82, so 450 allows over five of them.
  for (int c : counts) EXPECT_NEAR(c, n / 3, 450);
  // A chi-square over ten bins stays well below its 0.1% critical value (27.9 for 9 degrees).
  std::array<int, 10> bins{};
  for (int i = 0; i < n; ++i) ++bins[static_cast<std::size_t>(Random::Range(0, 10))];
  double chi = 0.0;
  // Each bin expects 3000 hits; one with 3060 adds 60 * 60 / 3000 = 1.2 to the sum.
  for (int b : bins) chi += (b - n / 10.0) * (b - n / 10.0) / (n / 10.0);
  EXPECT_LT(chi, 27.9);
}

TEST(CoreRandom, FloatsStayInTheirRange) {
  Random::InitState(3);
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 10000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float r = Random::Range(-2.5f, 4.0f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LT(r, 4.0f);
  }
  // About 100 of the 10000 draws should fall below 0.01 and as many above 0.99, so a generator
  // stuck in the middle fails here.
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace

namespace {

TEST(CoreRandom, OverrideForcesPicksWithoutMovingTheSequence) {
  Random::InitState(11);
  const Random::State before = Random::GetState();
  // Both overrides answer out of range on purpose: the integer one gives 8 for Range(0, 3), the
  // float one 2.0, and the generator must still keep its bounds.
  Random::SetOverride([](int, int hi) { return hi + 5; }, [] { return 2.0f; });
  EXPECT_EQ(Random::Range(0, 3), 2);  // clamped to the last value of the range
  EXPECT_LT(Random::Value(), 1.0f);
  EXPECT_GE(Random::Range(1.0f, 2.0f), 1.0f);
  Random::SetOverride([](int lo, int) { return lo; });
  EXPECT_EQ(Random::Range(4, 9), 4);
  // The forced picks above drew nothing from the seeded sequence.
  EXPECT_EQ(Random::GetState(), before);
  Random::ClearOverride();
  Random::InitState(11);
  const int expected = Random::Range(0, 1000);
  Random::InitState(11);
  Random::SetOverride([](int, int hi) { return hi - 1; });
  Random::ClearOverride();
  EXPECT_EQ(Random::Range(0, 1000), expected);
}

}  // namespace
