#include "engine/base/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

// What the invariant culture shows for the values that are not numbers.
const char* NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// ',' between every three digits of a run of integer digits, from the right.
std::string GroupThousands(const std::string& digits) {
  std::string grouped;
  const std::size_t n = digits.size();
  grouped.reserve(n + n / 3);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// Adds one to a run of decimal digits ("199" -> "200", "99" -> "100").
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The shortest fixed-point text that reads back as the same value: the
// digits the number "is" for a reader, and what the rounding works on.
template <class T>
std::string ShortestFixed(T value) {
  // The largest double has 309 integer digits; the longest fraction of a
  // shortest text is well under that.
  std::array<char, 800> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf.data(), end);
}

// Rounds a non-negative fixed-point text half away from zero to `decimals`
// places and writes it grouped; `negative` adds the sign unless all is zero.
std::string RoundAndGroup(const std::string& text, bool negative, int decimals) {
  std::string whole = text, fraction;
  if (auto dot = text.find('.'); dot != std::string::npos) {
    whole = text.substr(0, dot);
    fraction = text.substr(dot + 1);
  }
  const std::size_t keep = static_cast<std::size_t>(decimals);
  const bool roundUp = fraction.size() > keep && fraction[keep] >= '5';
  fraction.resize(keep, '0');
  if (roundUp) {
    // Carry through the kept decimals into the whole part.
    std::string all = whole + fraction;
    Increment(all);
    whole = all.substr(0, all.size() - keep);
    fraction = all.substr(all.size() - keep);
  }
  const bool zero =
      whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  std::string out = negative && !zero ? "-" : "";
  out += GroupThousands(whole);
  if (keep > 0) out += "." + fraction;
  return out;
}

template <class T>
std::string FixedOf(T value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  decimals = std::max(decimals, 0);
  std::string text = ShortestFixed(value);
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  return RoundAndGroup(text, negative, decimals);
}

// The digits of a whole number's magnitude; also right for the most
// negative value, whose magnitude does not fit the signed type.
std::string MagnitudeDigits(long long value) {
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::array<char, 32> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude);
  (void)ec;  // 32 characters hold any 64-bit number
  return std::string(buf.data(), end);
}

}  // namespace

std::string NumberFormat::Fixed(double value, int decimals) { return FixedOf(value, decimals); }

std::string NumberFormat::Fixed(float value, int decimals) { return FixedOf(value, decimals); }

std::string NumberFormat::Grouped(long long value) {
  return (value < 0 ? "-" : "") + GroupThousands(MagnitudeDigits(value));
}

std::string NumberFormat::Padded(long long value, int digits) {
  std::string text = MagnitudeDigits(value);
  const std::size_t width = static_cast<std::size_t>(std::max(digits, 1));
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return (value < 0 ? "-" : "") + text;
}

std::string NumberFormat::General(float value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0f) return "0";  // also for -0
  std::array<char, 64> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  std::string text(buf.data(), end);
  // The exponent as the display format writes it: "1E+07", not "1e+07".
  if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

}  // namespace engine
