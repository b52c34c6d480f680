/*
 * Loads the hull measures of the tank models from JSON on the first lookup and answers later
 * lookups from memory. Find runs Read when the static table has not been read yet, and Read fills
 * a map keyed by model number. Reset puts back an unread table, so the next Find loads the file
 * again.
 */
#include "battle/templates/TankGeometry.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/system/Resources.h"

namespace {

constexpr const char* GeometryPath = "Battle/TankGeometry.json";

struct Loaded {
  bool read = false;
  std::map<int, TankGeometry::Model> models;
};

Loaded& Table() {
  static Loaded table;
  return table;
}

void Read(Loaded& table) {
  // Set before anything can fail, so a missing or broken file is tried and logged once, not on
  // every Find.
  table.read = true;
  const std::optional<std::string> text = engine::Resources::LoadFile(GeometryPath);
  if (!text) {
    engine::Log::Write(std::string("TankGeometry: no ") + GeometryPath);
    return;
  }
  // With exceptions switched off, a syntax error yields a discarded value, which the next check
  // catches.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.contains("tanks") || !json["tanks"].is_array()) {
    engine::Log::Write(std::string("TankGeometry: ") + GeometryPath + " does not parse");
    return;
  }
  for (const nlohmann::json& entry : json["tanks"]) {
    if (!entry.is_object()) continue;
    // A damaged entry (a text where a number belongs) is skipped, not fatal.
    try {
      TankGeometry::Model m;
      m.number = entry.value("number", 0);
      m.kind = entry.value("kind", "Panzer");
      // The fallback is the member's own default, so an absent key keeps the value from Model.
      m.hullLength = entry.value("hullLength", m.hullLength);
      m.hullWidth = entry.value("hullWidth", m.hullWidth);
      m.turretOffset = entry.value("turretOffset", m.turretOffset);
      m.muzzle = entry.value("muzzle", m.muzzle);
      m.turretRadius = entry.value("turretRadius", m.turretRadius);
      // Measures outside what a vehicle can be are the file's damage, not a tank.
      if (!(m.hullLength > 0.05f && m.hullLength < 5.0f && m.hullWidth > 0.05f && m.hullWidth < 5.0f)) continue;
      // The first entry of a number wins; a later duplicate is ignored.
      table.models.try_emplace(m.number, m);
    } catch (const nlohmann::json::exception&) {
      continue;
    }
  }
}

}  // namespace

const TankGeometry::Model* TankGeometry::Find(int number) {
  Loaded& table = Table();
  if (!table.read) Read(table);
  const auto found = table.models.find(number);
  // Points into the map, which does not change after Read, so the pointer holds until Reset.
  return found != table.models.end() ? &found->second : nullptr;
}

void TankGeometry::Reset() { Table() = Loaded{}; }
