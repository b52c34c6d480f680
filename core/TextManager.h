#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/App.h"
#include "engine/ui/Font.h"

// The localised texts. One language table per language, a text asset of
// lines "KEY<tab>text"; the table of the player's language is loaded into a
// map and looked up by the member names of KEY. A missing text never stops a
// screen: it is logged and reads as the empty text.
class TextManager {
 public:
  // The text keys, in their fixed order (values 0 to KeyCount - 1). Tables
  // and lookups use the member names, never the values.
  enum class KEY : int {
#define TEXT_KEY(name) name,
#include "core/TextKeys.def"
#undef TEXT_KEY
  };

  // Number of KEY members.
  static constexpr std::size_t KeyCount = 693;

  // Country of a catalogue tank, for its detail text.
  enum class CountryName : int {
    Czech = 0,
    Germany = 1,
    USA = 2,
    UK = 3,
    USSR = 4,
    France = 5,
  };

  TextManager() = delete;

  // Fills the language list and loads the table of the profile's Language
  // (code 0: by the system language). A missing table, or one that breaks
  // the format, is logged and the English table is loaded in its place.
  static void Init();

  // The text of key in the current language. A key without an entry logs
  // "error key = " and the key's name, and gives the empty text.
  static std::string Get(KEY key);
  // The same, by the key's name.
  static std::string Get(const std::string& key);

  // The text of the country's name; the empty text for France and any
  // value outside the enumeration.
  static std::string GetCountryName(CountryName nameKey);

  // Language code of a position in the settings screen's list (0 to 12);
  // 0 (follow the system language) for a position not in the list.
  static int IndexToLanguage(int index);
  // List position of the first entry whose code is language; 0 when none is.
  static int LanguageToIndex(int language);

  // The member name of key, as the tables spell it ("BUTTON_BUY"); the empty
  // text for a value outside the enumeration.
  static std::string_view KeyName(KEY key);
  // All member names in declaration order.
  static const std::vector<std::string_view>& KeyNames();

  // Resource path of the table for a language code, such as "Text/italian";
  // code 0 picks by the system language; an unknown code gives "Text/english".
  static std::string TablePath(int languageCode, engine::SystemLanguage systemLanguage);
  // The glyph forms of the Chinese characters for a table ("Text/chinese" → simplified).
  static engine::Font::HanForm HanFormOf(const std::string& tablePath);
  // Resource path of the table for a system language; a language without
  // its own table gives "Text/english".
  static std::string TablePathForSystemLanguage(engine::SystemLanguage systemLanguage);

  // One fault found while reading a table.
  struct TableFault {
    int line;            // 1-based line number
    std::string reason;  // what is wrong with the line
  };
  // Reads a table's text into entries. Lines end with LF, CR or CRLF; a
  // line is split at tabs into key, text and ignored further fields; "\n"
  // (backslash, n) in the text stands for a line break. Lines that break
  // the format (no tab, empty, a key seen before) are skipped and reported
  // in faults; the first entry of a key wins.
  static std::map<std::string, std::string> ParseTable(std::string_view text, std::vector<TableFault>& faults);

  // Replaces the current texts by the entries of a table's text, logging
  // every fault of the format under the given name. Returns false when the
  // table broke the format (its well-formed entries are loaded all the same).
  static bool LoadTable(std::string_view text, std::string_view tableName = "table");

  // Empties both maps, as at the start of the run.
  static void Reset();

 private:
  // Key name to text in the current language.
  static std::map<std::string, std::string> sDictionary;
  // Settings list position to language code, in list order.
  static std::vector<std::pair<int, int>> noDictionary;
};
