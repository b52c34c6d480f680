#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/InheritData.h"

// Shared reading of the placement tables: loading one into a store, and the
// number syntax of their values, which never depends on the user's locale.
class PlacementTable {
public:
    // Loads the table at a resource path into store (emptied first) and
    // returns whether the asset exists. owner names the store in log lines: a
    // missing table writes one line naming the path, a malformed line one
    // line each (the table's other entries are kept; the first entry of a
    // repeated key wins).
    static bool Load(const std::string& resourcePath, std::map<std::string, std::string>& store,
                     std::string_view owner);

    // The value of key in store; throws std::out_of_range naming the key.
    static const std::string& Lookup(const std::map<std::string, std::string>& store, const std::string& key,
                                     std::string_view owner);

    // An integer or a decimal number with '.' as separator, optionally signed
    // and surrounded by blanks; nullopt when the text is anything else.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

    // The side part of event tables: the country itself ("de", "uk", "ussr",
    // "usa"); empty for a country that no profile plays.
    static std::string EventSide(InheritData::CountryType country);

    // "Text/Stageenemy/" + prefix + side + the stage number in at least three digits.
    static std::string Path(std::string_view prefix, std::string_view side, int stageNumber);
};
