#pragma once

#include <string>

namespace engine {

// Numbers as screens show them to the player, the same on every phone
// whatever its locale: '.' before the decimals, ',' between thousands, '-'
// before negatives. The game's display formats map onto it like this:
//   "N0", "N1", "N2"                   Fixed(value, 0 / 1 / 2)   1,234.5
//   "#,###,##0", "###,##0", "{0:#,0}"  Grouped(value)            13,500
//   "00", "000", "D2"                  Padded(value, 2 / 3 / 2)  05, 007
//   the general format                 General(value)            6.5
// Rounding is half away from zero on the number's shortest decimal text (the
// digits that print for the float: 0.35f is "0.35" and rounds to 0.4 with one
// decimal, although its binary value lies a hair below). A result that
// rounds to zero shows no minus sign ("0.0", not "-0.0").
// NaN shows as "NaN", infinities as "Infinity" and "-Infinity".
class NumberFormat {
 public:
  // Exactly `decimals` digits after the point (none for 0; negative counts as
  // 0), thousands grouped.
  static std::string Fixed(double value, int decimals);
  static std::string Fixed(float value, int decimals);
  // A whole number with its thousands grouped.
  static std::string Grouped(long long value);
  // A whole number with at least `digits` digits, zeros in front, the sign
  // before them (-5 with 2 digits is "-05"); no grouping.
  static std::string Padded(long long value, int digits);
  // The shortest text with up to seven significant digits, no grouping:
  // 6 is "6", 6.5 is "6.5", 0.042 is "0.042"; from 10,000,000 up and below
  // 0.0001 the exponent form "1E+07", "1.5E-05".
  static std::string General(float value);
};

}  // namespace engine
