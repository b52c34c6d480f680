#include "core/TextManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

std::map<std::string, std::string> TextManager::sDictionary;
std::vector<std::pair<int, int>> TextManager::noDictionary;

namespace {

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

void LogLine(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

static_assert(static_cast<std::size_t>(TextManager::KEY::INFORMATION_ETCMENU) + 1 == TextManager::KeyCount,
              "KeyCount must match the number of KEY members");

std::string_view TextManager::KeyName(KEY key)
{
    const auto index = static_cast<std::size_t>(key);
    if (index >= kKeyNames.size()) {
        return {};
    }
    return kKeyNames[index];
}

const std::vector<std::string_view>& TextManager::KeyNames()
{
    static const std::vector<std::string_view> names(kKeyNames.begin(), kKeyNames.end());
    return names;
}

std::string TextManager::Get(KEY key)
{
    const std::string_view name = KeyName(key);
    if (name.empty()) {
        LogLine("error key = " + std::to_string(static_cast<int>(key)));
        return {};
    }
    return Get(std::string(name));
}

std::string TextManager::Get(const std::string& key)
{
    const auto found = sDictionary.find(key);
    if (found == sDictionary.end()) {
        LogLine("error key = " + key);
        return {};
    }
    return found->second;
}

std::string TextManager::GetCountryName(CountryName nameKey)
{
    switch (nameKey) {
    case CountryName::Czech: return Get(KEY::COUNTRY_CZECH);
    case CountryName::Germany: return Get(KEY::COUNTRY_GERMANY);
    case CountryName::USA: return Get(KEY::COUNTRY_USA);
    case CountryName::UK: return Get(KEY::COUNTRY_UK);
    case CountryName::USSR: return Get(KEY::COUNTRY_USSR);
    case CountryName::France: break;
    }
    return {};
}

int TextManager::IndexToLanguage(int index)
{
    for (const auto& [position, code] : noDictionary) {
        if (position == index) {
            return code;
        }
    }
    return 0;
}

int TextManager::LanguageToIndex(int language)
{
    for (const auto& [position, code] : noDictionary) {
        if (code == language) {
            return position;
        }
    }
    return 0;
}

std::string TextManager::TablePath(int languageCode, std::string_view systemLanguage)
{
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

std::string TextManager::TablePathForSystemLanguage(std::string_view systemLanguage)
{
    const std::string lang = Lower(systemLanguage);
    // Language part of a locale code: "pt-BR" -> "pt", "zh_Hant_TW" -> "zh".
    const std::string base = lang.substr(0, lang.find_first_of("-_"));
    const std::string rest = base.size() < lang.size() ? lang.substr(base.size() + 1) : std::string();

    struct Match {
        const char* iso;
        const char* name;
        const char* table;
    };
    static constexpr std::array<Match, 10> kMatches = {{
        {"ja", "japanese", "Text/japanese"},
        {"de", "german", "Text/german"},
        {"ru", "russian", "Text/russian"},
        {"uk", "ukrainian", "Text/ukrainian"},
        {"es", "spanish", "Text/spanish"},
        {"fr", "french", "Text/french"},
        {"it", "italian", "Text/italian"},
        {"pt", "portuguese", "Text/portuguese"},
        {"ko", "korean", "Text/korean"},
        {"en", "english", "Text/english"},
    }};
    for (const Match& match : kMatches) {
        if (base == match.iso || lang == match.name) {
            return match.table;
        }
    }

    // Chinese: traditional script by its script or region code, or by name.
    if (base == "zh") {
        const bool traditional = rest.find("hant") != std::string::npos || rest.find("tw") == 0 ||
                                 rest.find("hk") == 0 || rest.find("mo") == 0;
        return traditional ? "Text/traditionalChinese" : "Text/chinese";
    }
    if (lang == "chinese" || lang == "chinesesimplified" || lang == "chinese (simplified)") {
        return "Text/chinese";
    }
    if (lang == "chinesetraditional" || lang == "chinese (traditional)") {
        return "Text/traditionalChinese";
    }
    return kEnglishTable;
}

std::map<std::string, std::string> TextManager::ParseTable(std::string_view text,
                                                           std::vector<TableFault>& faults)
{
    std::map<std::string, std::string> entries;
    // A byte-order mark left by an editor is not part of the first key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }

    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++lineNumber;
        const std::size_t end = text.find_first_of("\r\n", pos);
        const std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (end == std::string_view::npos) {
            pos = text.size();
        } else {
            // CR, LF or CR LF end one line.
            pos = end + 1;
            if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') {
                ++pos;
            }
        }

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
        const std::string_view raw = line.substr(tab + 1, textEnd == std::string_view::npos ? std::string_view::npos : textEnd - tab - 1);

        std::string value;
        value.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
                value += '\n';
                ++i;
            } else {
                value += raw[i];
            }
        }

        if (!entries.emplace(key, std::move(value)).second) {
            faults.push_back({lineNumber, "key " + key + " seen before"});
        }
    }
    return entries;
}

bool TextManager::LoadTable(std::string_view text, std::string_view tableName)
{
    std::vector<TableFault> faults;
    sDictionary = ParseTable(text, faults);
    for (const TableFault& fault : faults) {
        LogLine(std::string(tableName) + ": line " + std::to_string(fault.line) + ": " + fault.reason);
    }
    return faults.empty();
}

void TextManager::Reset()
{
    sDictionary.clear();
    noDictionary.clear();
}
