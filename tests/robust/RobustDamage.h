#pragma once
// Seeded damage of a good input, the kinds a file suffers on a phone or
// under a bad edit. The same seed always gives the same damaged copies, so a
// failure names a case that can be run again.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace robust {

struct Damaged {
  std::string what;  // how the copy was damaged, for failure messages
  std::string bytes;
};

// Every truncation of good (for short inputs), then `count` random damages
// drawn from seed: flipped bytes, inserted and deleted bytes, runs of random
// bytes, a NUL in the middle, a very long line, invalid UTF-8, huge and
// negative numbers in place of digits, and the empty input.
inline std::vector<Damaged> Damage(const std::string& good, std::uint32_t seed, int count,
                                   std::size_t truncateUpTo = 4096) {
  std::vector<Damaged> out;
  out.push_back({"empty", ""});
  if (good.size() <= truncateUpTo)
    for (std::size_t n = 1; n < good.size(); ++n) out.push_back({"cut at " + std::to_string(n), good.substr(0, n)});

  std::mt19937 rng(seed);
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  auto byte = [&] { return static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng)); };
  static const char* const kNumbers[] = {"99999999999999999999999",
                                         "-99999999999999999999999",
                                         "-1",
                                         "2147483648",
                                         "-2147483649",
                                         "4294967296",
                                         "1e39",
                                         "-1e39",
                                         "nan",
                                         "inf",
                                         "-0",
                                         "0x7fffffff",
                                         "1e-50",
                                         "18446744073709551615"};
  static const char* const kBadUtf8[] = {"\xC3",     "\xE8\xB3",     "\xF0\x9F\x98",     "\xFF\xFE",
                                         "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80\x80\x80"};
  for (int k = 0; k < count; ++k) {
    std::string b = good;
    std::string what;
    const int kind = static_cast<int>(pick(10));
    const std::size_t at = pick(b.size() + 1);
    switch (kind) {
      case 0: {  // a few flipped bits
        const int flips = 1 + static_cast<int>(pick(4));
        for (int f = 0; f < flips && !b.empty(); ++f) b[pick(b.size())] ^= static_cast<char>(1u << pick(8));
        what = "flipped bits";
        break;
      }
      case 1: {  // random bytes inserted
        std::string ins;
        for (std::size_t n = 1 + pick(8); n > 0; --n) ins += byte();
        b.insert(at, ins);
        what = "inserted bytes at " + std::to_string(at);
        break;
      }
      case 2:  // bytes deleted
        b.erase(at, 1 + pick(16));
        what = "deleted bytes at " + std::to_string(at);
        break;
      case 3: {  // a run overwritten by random bytes
        for (std::size_t n = pick(64), i = at; n > 0 && i < b.size(); --n, ++i) b[i] = byte();
        what = "random run at " + std::to_string(at);
        break;
      }
      case 4:
        b.insert(at, 1, '\0');
        what = "NUL at " + std::to_string(at);
        break;
      case 5:
        // Mostly a few thousand bytes; now and then past 64 KiB, where
        // fixed buffers end.
        b.insert(at, std::string(pick(8) == 0 ? 70000 + pick(1000) : 3000 + pick(3000), 'x'));
        what = "long line at " + std::to_string(at);
        break;
      case 6:
        b.insert(at, kBadUtf8[pick(std::size(kBadUtf8))]);
        what = "bad UTF-8 at " + std::to_string(at);
        break;
      case 7: {  // the first digit run from a random place replaced by a huge or odd number
        const std::size_t d = b.find_first_of("0123456789", at);
        const char* number = kNumbers[pick(std::size(kNumbers))];
        if (d != std::string::npos) {
          const std::size_t e = b.find_first_not_of("0123456789.", d);
          b.replace(d, (e == std::string::npos ? b.size() : e) - d, number);
        } else {
          b.insert(at, number);
        }
        what = std::string("number ") + number + " near " + std::to_string(at);
        break;
      }
      case 8: {  // all random bytes
        b.clear();
        for (std::size_t n = pick(512); n > 0; --n) b += byte();
        what = "random bytes";
        break;
      }
      default: {  // a stretch repeated, as a bad copy does
        const std::size_t len = pick(std::min<std::size_t>(b.size() - std::min(at, b.size()), 64) + 1);
        b.insert(at, b.substr(std::min(at, b.size()), len));
        what = "repeated stretch at " + std::to_string(at);
        break;
      }
    }
    out.push_back({"seed " + std::to_string(seed) + " case " + std::to_string(k) + ": " + what, std::move(b)});
  }
  return out;
}

}  // namespace robust
