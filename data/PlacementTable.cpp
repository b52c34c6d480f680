#include "data/PlacementTable.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "core/TextManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

}  // namespace

bool PlacementTable::Load(const std::string& resourcePath, std::map<std::string, std::string>& store,
                          std::string_view owner) {
    store.clear();
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        engine::Log::Write(std::string(owner) + ": no placement table " + resourcePath);
        return false;
    }
    // Placement tables are written in the line format of the language tables.
    std::vector<TextManager::TableFault> faults;
    store = TextManager::ParseTable(*text, faults);
    for (const TextManager::TableFault& fault : faults)
        engine::Log::Write(std::string(owner) + ": " + resourcePath + " line " + std::to_string(fault.line) + ": " +
                           fault.reason);
    return true;
}

const std::string& PlacementTable::Lookup(const std::map<std::string, std::string>& store, const std::string& key,
                                          std::string_view owner) {
    const auto found = store.find(key);
    if (found == store.end()) throw std::out_of_range(std::string(owner) + ": key not found: " + key);
    return found->second;
}

std::optional<int> PlacementTable::ParseInt(std::string_view text) {
    text = TrimBlanks(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> PlacementTable::ParseFloat(std::string_view text) {
    text = TrimBlanks(text);
    float value = 0.0f;
    // from_chars reads the "C" notation whatever the user's locale says.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string PlacementTable::Path(std::string_view prefix, std::string_view side, int stageNumber) {
    std::string number = std::to_string(stageNumber);
    if (stageNumber >= 0 && number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return "Text/Stageenemy/" + std::string(prefix) + std::string(side) + number;
}

std::string PlacementTable::EventSide(InheritData::CountryType country) {
    switch (country) {
        case InheritData::CountryType::Germany: return "de";
        case InheritData::CountryType::UK: return "uk";
        case InheritData::CountryType::USSR: return "ussr";
        case InheritData::CountryType::USA: return "usa";
        default: return "";
    }
}
