/*
 * Reads the tank template rows from JSON on first use and serves them whole, by family or by name.
 * Every query goes through Ready, which runs Read once over a shared static table. Rows keep the
 * file's order, and a name index beside them points at the first row of each name. Reset empties
 * both and lets the next query read the file again.
 */
#include "battle/templates/TankTemplateTable.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/system/Resources.h"

namespace {

constexpr const char* TablePath = "Battle/TankTemplates.json";

struct Loaded {
  bool read = false;
  std::vector<TankTemplateTable::Row> rows;
  // Holds positions, not pointers, because the rows vector may move its elements while it grows.
  std::map<std::string, std::size_t> firstByName;
};

Loaded& Table() {
  static Loaded table;
  return table;
}

void Read(Loaded& table) {
  // Marks the table read even if loading fails below, so the failure is logged once and later
  // queries see no rows.
  table.read = true;
  const std::optional<std::string> text = engine::Resources::LoadFile(TablePath);
  if (!text) {
    engine::Log::Write(std::string("TankTemplateTable: no ") + TablePath);
    return;
  }
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.contains("templates") || !json["templates"].is_array()) {
    engine::Log::Write(std::string("TankTemplateTable: ") + TablePath + " does not parse");
    return;
  }
  for (const nlohmann::json& entry : json["templates"]) {
    if (!entry.is_object()) continue;
    // A damaged entry (a text where a number belongs) is skipped, not fatal.
    try {
      TankTemplateTable::Row row;
      row.family = entry.value("family", "");
      row.key = entry.value("key", 0);
      row.name = entry.value("name", "");
      row.number = entry.value("number", 0);
      row.sheet = entry.value("sheet", "");
      row.hull = entry.value("hull", "");
      row.turret = entry.value("turret", "");
      row.wreck = entry.value("wreck", "");
      if (row.family.empty() || row.name.empty()) continue;
      // The size before push_back is the position this row is about to take, and the name must be
      // used before the row is moved from. With names A, B, A the index holds A at 0 and B at 1;
      // the third row is reachable through Rows and Family.
      table.firstByName.try_emplace(row.name, table.rows.size());
      table.rows.push_back(std::move(row));
    } catch (const nlohmann::json::exception&) {
      continue;
    }
  }
}

const Loaded& Ready() {
  Loaded& table = Table();
  if (!table.read) Read(table);
  return table;
}

}  // namespace

const std::vector<TankTemplateTable::Row>& TankTemplateTable::Rows() { return Ready().rows; }

std::vector<TankTemplateTable::Row> TankTemplateTable::Family(const std::string& family) {
  std::vector<Row> rows;
  for (const Row& row : Ready().rows)
    if (row.family == family) rows.push_back(row);
  return rows;
}

const TankTemplateTable::Row* TankTemplateTable::Find(const std::string& name) {
  const Loaded& table = Ready();
  const auto found = table.firstByName.find(name);
  // Points into the rows vector, so it must not be kept across Reset.
  return found != table.firstByName.end() ? &table.rows[found->second] : nullptr;
}

void TankTemplateTable::Reset() { Table() = Loaded{}; }
