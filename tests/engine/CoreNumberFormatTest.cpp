// The display formats of numbers: grouping, rounding, padding, the values
// that are not numbers, and independence from the user's locale.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "engine/base/NumberFormat.h"

using engine::NumberFormat;

namespace {

TEST(CoreNumberFormat, FixedRoundsHalfAwayFromZeroAndGroupsThousands) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.0, 0, "0"},
      {0.0, 1, "0.0"},
      {-0.0, 1, "0.0"},
      {7.0, 1, "7.0"},
      {0.05, 1, "0.1"},  // the decimal 0.05, not its binary value a hair above
      {0.04, 1, "0.0"},
      {-0.05, 1, "-0.1"},
      {-0.04, 1, "0.0"},  // rounds to zero: no minus sign
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {3.5, 0, "4"},  // away from zero, not to even
      {0.5, 0, "1"},
      {0.49, 0, "0"},
      {2.675, 2, "2.68"},  // binary 2.67499999..., written 2.675
      {9.95, 1, "10.0"},
      {999.95, 1, "1,000.0"},  // the carry reaches a new group
      {-999999.5, 0, "-1,000,000"},
      {1234.5, 1, "1,234.5"},
      {1234567.891, 2, "1,234,567.89"},
      {0.125, 3, "0.125"},
      {0.1, 3, "0.100"},
      {12.0, -1, "12"},  // a negative count of decimals is none
      {1e15, 0, "1,000,000,000,000,000"},
      {-123456789012.0, 1, "-123,456,789,012.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
}

TEST(CoreNumberFormat, FixedOfAFloatRoundsTheDigitsTheFloatPrintsAs) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.35f, 1, "0.4"},  // binary 0.34999999..., prints 0.35
      {0.05f, 1, "0.1"},
      {2.25f, 1, "2.3"},
      {-2.25f, 1, "-2.3"},
      {43.5f, 1, "43.5"},
      {48.25f, 1, "48.3"},
      {0.042f * 1000.0f, 1, "42.0"},
      {16777216.0f, 0, "16,777,216"},
      {-0.0f, 0, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
  // The same number as a double has other digits: 0.35f widened is 0.3499999940...
  EXPECT_EQ(NumberFormat::Fixed(static_cast<double>(0.35f), 1), "0.3");
}

TEST(CoreNumberFormat, ExtremesAndValuesThatAreNotNumbers) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(NumberFormat::Fixed(nan, 1), "NaN");
  EXPECT_EQ(NumberFormat::Fixed(inf, 1), "Infinity");
  EXPECT_EQ(NumberFormat::Fixed(-inf, 0), "-Infinity");
  EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<float>::quiet_NaN(), 1), "NaN");
  EXPECT_EQ(NumberFormat::Fixed(-std::numeric_limits<float>::infinity(), 1), "-Infinity");
  EXPECT_EQ(NumberFormat::General(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(NumberFormat::General(std::numeric_limits<float>::infinity()), "Infinity");

  // The largest double: 309 digits in 103 groups, nothing cut off.
  const std::string largest = NumberFormat::Fixed(std::numeric_limits<double>::max(), 1);
  EXPECT_EQ(largest.size(), 309u + 102u + 2u);
  EXPECT_EQ(largest.substr(0, 8), "179,769,");
  EXPECT_EQ(largest.substr(largest.size() - 2), ".0");
  // The smallest positive double rounds to zero.
  EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<double>::denorm_min(), 2), "0.00");
  EXPECT_EQ(NumberFormat::Fixed(-std::numeric_limits<double>::denorm_min(), 2), "0.00");
}

TEST(CoreNumberFormat, GroupedWholeNumbers) {
  struct Case {
    long long value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {13500, "13,500"},
      {-500, "-500"},
      {-1234, "-1,234"},
      {9999999, "9,999,999"},
      {12345678, "12,345,678"},
      {2147483647, "2,147,483,647"},
      {std::numeric_limits<long long>::max(), "9,223,372,036,854,775,807"},
      {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::Grouped(c.value), c.text) << c.value;
}

TEST(CoreNumberFormat, PaddedWholeNumbers) {
  struct Case {
    long long value;
    int digits;
    const char* text;
  } cases[] = {
      {0, 2, "00"},
      {5, 2, "05"},
      {59, 2, "59"},
      {125, 2, "125"},  // longer numbers are never cut
      {7, 3, "007"},
      {235, 3, "235"},
      {-5, 2, "-05"},
      {-123, 2, "-123"},
      {3, 0, "3"},  // at least one digit
      {0, -4, "0"},
      {12345, 2, "12345"},  // no grouping
      {std::numeric_limits<long long>::min(), 2, "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::Padded(c.value, c.digits), c.text) << c.value;
}

TEST(CoreNumberFormat, GeneralShowsTheShortestFormUpToSevenDigits) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {6.0f, "6"},
      {6.5f, "6.5"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {0.042f, "0.042"},
      {10.354f, "10.354"},
      {-3.25f, "-3.25"},
      {1.0f / 3.0f, "0.3333333"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {10000000.0f, "1E+07"},
      {0.0001f, "0.0001"},
      {0.000015f, "1.5E-05"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::General(c.value), c.text) << c.value;
}

// A user locale with '.' between thousands, ',' before decimals and groups of
// two (as some locales group), both as the C++ global locale and, where the
// machine has one, as the C library's locale.
struct OtherNumbers : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\2"; }
};

TEST(CoreNumberFormat, TheUserLocaleChangesNothing) {
  std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new OtherNumbers));
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string savedC = previous ? previous : "C";
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "hi_IN.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_ALL, name)) break;

  const std::string fixed = NumberFormat::Fixed(1234567.25, 1);
  const std::string fixedFloat = NumberFormat::Fixed(43.5f, 1);
  const std::string grouped = NumberFormat::Grouped(-1234567);
  const std::string padded = NumberFormat::Padded(5, 2);
  const std::string general = NumberFormat::General(6.5f);

  std::setlocale(LC_ALL, savedC.c_str());
  std::locale::global(savedGlobal);
  EXPECT_EQ(fixed, "1,234,567.3");
  EXPECT_EQ(fixedFloat, "43.5");
  EXPECT_EQ(grouped, "-1,234,567");
  EXPECT_EQ(padded, "05");
  EXPECT_EQ(general, "6.5");
}

}  // namespace
