/*
 * Chooses a language table, parses its tab-separated text into sDictionary and answers text
 * lookups from there. Init ties the steps together: it fills the position and code list, picks the
 * path, loads the table with English as the fallback, and last chooses a typeface from the loaded
 * texts. Before Init both containers are empty, so Get logs the key and returns an empty text, and
 * the index conversions return 0.
 */
#include "core/TextManager.h"

#include <algorithm>
#include <array>

#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/system/Resources.h"

std::map<std::string, std::string> TextManager::sDictionary;
std::vector<std::pair<int, int>> TextManager::noDictionary;

namespace {

// The key list is included with TEXT_KEY defined to quote each name. KeyName uses a KEY value as
// the index here, so the list must keep the order of the KEY members.
constexpr std::array<std::string_view, TextManager::KeyCount> kKeyNames = {
#define TEXT_KEY(name) #name,
#include "core/TextKeys.def"
#undef TEXT_KEY
};

// The settings screen's language list: position, language code, table.
struct LanguageEntry {
  int position;
  int code;
  const char* table;
};
// Positions are consecutive but codes have gaps, so the two must be converted and not mixed:
// Italian is position 5 and code 45.
constexpr std::array<LanguageEntry, 13> kLanguages = {{
    {0, 0, nullptr},  // automatic: chosen by the system language
    {1, 10, "Text/german"},
    {2, 20, "Text/english"},
    {3, 30, "Text/spanish"},
    {4, 40, "Text/french"},
    {5, 45, "Text/italian"},
    {6, 50, "Text/portuguese"},
    {7, 60, "Text/russian"},
    {8, 65, "Text/ukrainian"},
    {9, 70, "Text/korean"},
    {10, 80, "Text/chinese"},
    {11, 85, "Text/traditionalChinese"},
    {12, 90, "Text/japanese"},
}};

constexpr const char* kEnglishTable = "Text/english";

void LogLine(const std::string& line) { engine::Log::Write(line); }

}  // namespace

// The count is taken from the last member's value plus one, so this name has to change when a
// member is added after INFORMATION_ETCMENU.
static_assert(static_cast<std::size_t>(TextManager::KEY::INFORMATION_ETCMENU) + 1 == TextManager::KeyCount,
              "KeyCount must match the number of KEY members");

std::string_view TextManager::KeyName(KEY key) {
  // A negative value becomes a very large index in this cast, so the one bound test below catches
  // it as well.
  const auto index = static_cast<std::size_t>(key);
  if (index >= kKeyNames.size()) {
    return {};
  }
  return kKeyNames[index];
}

const std::vector<std::string_view>& TextManager::KeyNames() {
  // Built on the first call and then shared; the views point at string literals, which last as
  // long as the program.
  static const std::vector<std::string_view> names(kKeyNames.begin(), kKeyNames.end());
  return names;
}

std::string TextManager::Get(KEY key) {
  const std::string_view name = KeyName(key);
  if (name.empty()) {
    LogLine("error key = " + std::to_string(static_cast<int>(key)));
    return {};
  }
  return Get(std::string(name));
}

std::string TextManager::Get(const std::string& key) {
  const auto found = sDictionary.find(key);
  if (found == sDictionary.end()) {
    LogLine("error key = " + key);
    return {};
  }
  return found->second;
}

std::string TextManager::GetCountryName(CountryName nameKey) {
  switch (nameKey) {
    case CountryName::Czech:
      return Get(KEY::COUNTRY_CZECH);
    case CountryName::Germany:
      return Get(KEY::COUNTRY_GERMANY);
    case CountryName::USA:
      return Get(KEY::COUNTRY_USA);
    case CountryName::UK:
      return Get(KEY::COUNTRY_UK);
    case CountryName::USSR:
      return Get(KEY::COUNTRY_USSR);
    case CountryName::France:
      break;
  }
  return {};
}

int TextManager::IndexToLanguage(int index) {
  // Position 4 gives code 40. An unknown position gives 0, which is the automatic choice.
  for (const auto& [position, code] : noDictionary) {
    if (position == index) {
      return code;
    }
  }
  return 0;
}

int TextManager::LanguageToIndex(int language) {
  // The reverse search: code 45 gives position 5, and an unknown code gives 0, the automatic
  // entry.
  for (const auto& [position, code] : noDictionary) {
    if (code == language) {
      return position;
    }
  }
  return 0;
}

// The forms of the Chinese characters that readers of a table expect; only
// the four tables written with them care, the rest keep the default.
engine::Font::HanForm TextManager::HanFormOf(const std::string& tablePath) {
  if (tablePath == "Text/korean") return engine::Font::HanForm::Korean;
  if (tablePath == "Text/chinese") return engine::Font::HanForm::SimplifiedChinese;
  if (tablePath == "Text/traditionalChinese") return engine::Font::HanForm::TraditionalChinese;
  return engine::Font::HanForm::Japanese;
}

std::string TextManager::TablePath(int languageCode, engine::SystemLanguage systemLanguage) {
  // Code 0 has to be handled before the search, as its entry has no table path. A code that is not
  // in the list, such as 15, ends at the English table.
  if (languageCode == 0) {
    return TablePathForSystemLanguage(systemLanguage);
  }
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.code == languageCode && entry.table != nullptr) {
      return entry.table;
    }
  }
  return kEnglishTable;
}

std::string TextManager::TablePathForSystemLanguage(engine::SystemLanguage systemLanguage) {
  using engine::SystemLanguage;
  switch (systemLanguage) {
    case SystemLanguage::Japanese:
      return "Text/japanese";
    case SystemLanguage::German:
      return "Text/german";
    case SystemLanguage::Russian:
      return "Text/russian";
    case SystemLanguage::Ukrainian:
      return "Text/ukrainian";
    case SystemLanguage::Spanish:
      return "Text/spanish";
    case SystemLanguage::French:
      return "Text/french";
    case SystemLanguage::Italian:
      return "Text/italian";
    case SystemLanguage::Portuguese:
      return "Text/portuguese";
    case SystemLanguage::Korean:
      return "Text/korean";
    // Chinese without a stated script shares the simplified table.
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return "Text/chinese";
    case SystemLanguage::ChineseTraditional:
      return "Text/traditionalChinese";
    default:
      return kEnglishTable;
  }
}

// Each line is a key, a tab and the text; a second tab ends the text and the rest of the line is
// ignored. A faulty line is reported and skipped while the others are kept.
std::map<std::string, std::string> TextManager::ParseTable(std::string_view text, std::vector<TableFault>& faults) {
  std::map<std::string, std::string> entries;
  // A byte-order mark left by an editor is not part of the first key.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    text.remove_prefix(3);
  }

  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Counted before any line is skipped, so that a reported number is the 1-based line of the
    // file.
    ++lineNumber;
    const std::size_t end = text.find_first_of("\r\n", pos);
    const std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (end == std::string_view::npos) {
      pos = text.size();
    } else {
      // CR, LF or CR LF end one line.
      pos = end + 1;
      // Without this step each CR LF would yield an extra empty line. That counts as a fault, and
      // Init would then replace a good table with English.
      if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') {
        ++pos;
      }
    }

    // A line break at the very end of the text is no fault, because the loop stops before an empty
    // last line is formed.
    if (line.empty()) {
      faults.push_back({lineNumber, "empty line"});
      continue;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      faults.push_back({lineNumber, "no tab"});
      continue;
    }
    const std::string key(line.substr(0, tab));
    const std::size_t textEnd = line.find('\t', tab + 1);
    const std::string_view raw =
        line.substr(tab + 1, textEnd == std::string_view::npos ? std::string_view::npos : textEnd - tab - 1);

    std::string value;
    value.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
      // Only a backslash followed by n is turned into a line break; other backslashes are copied
      // as they are. The length test keeps a backslash at the end of the text from reading past
      // it.
      if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
        value += '\n';
        ++i;
      } else {
        value += raw[i];
      }
    }

    // Inserting does not overwrite, so the first text of a repeated key stays and the later one is
    // reported.
    if (!entries.emplace(key, std::move(value)).second) {
      faults.push_back({lineNumber, "key " + key + " seen before"});
    }
  }
  return entries;
}

// Replaces the whole dictionary even when there are faults. False means that at least one line was
// faulty, and Init takes that as the sign to fall back to English.
bool TextManager::LoadTable(std::string_view text, std::string_view tableName) {
  std::vector<TableFault> faults;
  sDictionary = ParseTable(text, faults);
  for (const TableFault& fault : faults) {
    LogLine(std::string(tableName) + ": line " + std::to_string(fault.line) + ": " + fault.reason);
  }
  return faults.empty();
}

void TextManager::Reset() {
  sDictionary.clear();
  noDictionary.clear();
}

void TextManager::Init() {
  noDictionary.clear();
  for (const LanguageEntry& entry : kLanguages) {
    noDictionary.emplace_back(entry.position, entry.code);
  }

  const std::string path = TablePath(UserStaticData::Language, engine::App::GetSystemLanguage());
  // Emptied first, so that texts of the previous language do not remain when no table can be
  // loaded.
  sDictionary.clear();
  engine::Font::SetHanForm(HanFormOf(path));

  // The chosen table, or English in place of a missing or broken one.
  const auto load = [&path] {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
      LogLine("TextManager: missing language table " + path);
    } else if (LoadTable(*text, path) || path == kEnglishTable) {
      // A broken English table has nothing to fall back to: its
      // well-formed entries are kept.
      return;
    }
    if (path == kEnglishTable) {
      return;
    }

    const std::optional<std::string> english = engine::Resources::LoadText(kEnglishTable);
    if (!english) {
      // Keep what the chosen table gave, if anything.
      LogLine("TextManager: missing language table " + std::string(kEnglishTable));
      return;
    }
    LogLine("TextManager: using " + std::string(kEnglishTable) + " instead of " + path);
    // Replaces what the faulty table gave, so the two languages are not mixed. The result needs no
    // test, since there is no further fallback.
    LoadTable(*english, kEnglishTable);
  };
  load();
  // The language's texts are drawn in the typeface that has all their letters.
  std::string letters;
  // Must follow the load, because the letters come from the table actually in use, which may be
  // the English one.
  for (const auto& [key, text] : sDictionary) letters += text;
  engine::Font::PreferFaceFor(letters);
}
