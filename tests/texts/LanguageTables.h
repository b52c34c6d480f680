// The twelve language tables as the tests read them: straight from
// assets/Text/ in the source tree, so a test names the file and line at fault.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextManager.h"

namespace texts {

// One table of the game: its file under assets/Text/, the language code that
// loads it, and whether the language writes counters and particles straight
// onto a number ("5ウェーブ", "5波", "5회"), so that the blanks English
// leaves around a number joined to a text piece are not needed.
struct Language {
  const char* file;
  int code;
  bool attachesToNumbers;
};

inline const std::vector<Language>& AllLanguages() {
  static const std::vector<Language> languages = {
      {"english", 20, false}, {"german", 10, false},     {"spanish", 30, false},           {"french", 40, false},
      {"italian", 45, false}, {"portuguese", 50, false}, {"russian", 60, false},           {"ukrainian", 65, false},
      {"korean", 70, true},   {"chinese", 80, true},     {"traditionalChinese", 85, true}, {"japanese", 90, true},
  };
  return languages;
}

// A language reads as its table's name in test names and messages.
inline void PrintTo(const Language& language, std::ostream* out) { *out << language.file; }

// The eleven tables translated from English.
inline std::vector<Language> Translations() {
  std::vector<Language> result;
  for (const Language& language : AllLanguages())
    if (std::string_view(language.file) != "english") result.push_back(language);
  return result;
}

inline std::string TablePath(const Language& language) {
  return std::string(TANKS_SOURCE_DIR) + "/assets/Text/" + language.file + ".txt";
}

// The raw bytes of a table; nullopt when the file is missing.
inline std::optional<std::string> ReadRaw(const Language& language) {
  std::ifstream in(TablePath(language), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A table read through the game's own parser: the texts with "\n" already
// turned into line breaks.
struct Table {
  Language language;
  std::string raw;
  std::map<std::string, std::string> entries;
  std::vector<TextManager::TableFault> faults;

  const std::string& Text(std::string_view key) const {
    static const std::string empty;
    const auto it = entries.find(std::string(key));
    return it == entries.end() ? empty : it->second;
  }
};

// Reads a table; a missing file is a test failure and gives an empty table.
inline Table ReadTable(const Language& language) {
  Table table{language, {}, {}, {}};
  const std::optional<std::string> raw = ReadRaw(language);
  if (!raw) {
    ADD_FAILURE() << "missing language table " << TablePath(language);
    return table;
  }
  table.raw = *raw;
  table.entries = TextManager::ParseTable(table.raw, table.faults);
  return table;
}

// Keys of the tank-name run: PANZER_NAME_nnn and PANZER_ABBREVIATION_nnn.
inline bool IsTankKey(std::string_view key) { return key.rfind("PANZER_", 0) == 0; }

// The interface keys: every key a translator has to put into the language.
// That is all keys outside the tank-name run (tank designations such as
// T-34-85 or M4A3E8 rightly stay as they are), less the ten battlefield
// places, BUTTON_BATTLEFIELD_<n>_1 for n = 1 to 10: they are proper names,
// and many languages write Kursk, Rafah or El Alamein as English does. The
// months under them (BUTTON_BATTLEFIELD_<n>_2) and the "Classified" captions
// of the two closed battlefields are ordinary words and stay in the set.
inline bool IsInterfaceKey(std::string_view key) {
  if (IsTankKey(key)) return false;
  constexpr std::string_view kBattlefield = "BUTTON_BATTLEFIELD_";
  if (key.rfind(kBattlefield, 0) == 0) {
    const std::string_view rest = key.substr(kBattlefield.size());  // "<n>_1" or "<n>_2"
    const std::size_t underscore = rest.find('_');
    if (underscore != std::string_view::npos && rest.substr(underscore) == "_1") {
      const int n = std::stoi(std::string(rest.substr(0, underscore)));
      if (n >= 1 && n <= 10) return false;
    }
  }
  return true;
}

// Code points of a UTF-8 text; nullopt when the bytes are not well-formed
// UTF-8 (overlong forms, surrogates, values above U+10FFFF, cut sequences).
inline std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, minimum = 0x10000;
    } else {
      return std::nullopt;
    }
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size()) return std::nullopt;
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

// The runs of ASCII digits of a text, in order ("Stage 1 of 5" gives 1, 5).
// Chinese, Japanese and Korean write a month as a number with the sign for
// month ("1941年6月", "1941년 6월") where English names it ("June 1941"):
// such a month number is not one of the text's numbers.
inline std::vector<std::string> DigitRuns(std::string_view text) {
  constexpr std::string_view kMonthSigns[] = {"\xE6\x9C\x88" /* 月 */, "\xEC\x9B\x94" /* 월 */};
  std::vector<std::string> runs;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    const std::string run(text.substr(start, i - start));
    bool month = false;
    for (std::string_view sign : kMonthSigns)
      month = month || (text.substr(i, sign.size()) == sign && std::stoi(run) >= 1 && std::stoi(run) <= 12);
    if (!month) runs.push_back(run);
  }
  return runs;
}

// Format placeholders a text might carry ("{0}", "%d", "%s"). The game fills
// none, so a translation must carry exactly those of English (today: none).
inline std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const std::size_t end = text.find('}', i);
      found.emplace_back(text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i + 1));
    } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] != ' ') {
      found.emplace_back(text.substr(i, 2));
    }
  }
  return found;
}

// The lines of a loaded text (split at its line breaks).
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace texts
