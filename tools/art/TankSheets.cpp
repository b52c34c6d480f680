#include "tools/art/TankSheets.h"

#include <algorithm>

#include "data/PanzerDataManager.h"

namespace art {

namespace {

std::vector<int> Range(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

std::vector<int> Join(std::vector<std::vector<int>> parts) {
  std::vector<int> v;
  for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

std::vector<int> Unique(std::vector<int> v) {
  std::vector<int> out;
  for (int n : v)
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  return out;
}

void Add(TankSheetDef& d, const std::vector<int>& numbers, const std::vector<std::string>& suffixes,
         const std::string& ownKey = "") {
  for (const std::string& sfx : suffixes)
    for (int n : numbers) d.pictures.push_back({n, sfx, ownKey.empty() ? sfx : ownKey});
}

// Tank numbers by side and period.
std::vector<int> GermanAll() { return Join({Range(1, 35), Range(61, 68)}); }
std::vector<int> AlliedWar() {
  return Join({Range(101, 126), {161}, Range(201, 227), Range(261, 263), Range(301, 325)});
}

}  // namespace

std::vector<TankSheetDef> TankSheetDefs() {
  std::vector<TankSheetDef> defs;
  // The player's own tanks in each set of their country, in display order.
  using Country = InheritData::CountryType;
  auto own = [&](const std::string& set, Country country) {
    TankSheetDef d{"Panzer_Side" + set, "Panzer_Top" + set, "Battle/Tanks_" + set, {}};
    Add(d, PanzerDataManager::PlayerListNumbers(country), {""}, set);
    defs.push_back(d);
  };
  own("1", Country::Germany);
  own("2", Country::Germany);
  own("3", Country::Germany);
  own("4", Country::Germany);
  own("UK", Country::UK);
  own("UK1944", Country::UK);
  own("USSR", Country::USSR);
  own("USA", Country::USA);

  // Germany's enemies: the Allied tanks of its catalogue and its own
  // heavy tanks in the events.
  {
    TankSheetDef d{"Panzer_SideEnemy", "Panzer_TopEnemy", "Battle/Tanks_Enemy", {}};
    std::vector<int> pool =
        Unique(Join({{101, 112, 115, 102, 202, 204, 227, 216, 116, 122, 105, 206, 214, 218, 310, 317, 318},
                     {61,  62,  201, 261, 262, 63,  64,  161, 66,  67,  263, 210, 219,
                      121, 125, 68,  308, 309, 311, 316, 319, 221, 327, 128, 431, 234},
                     Range(901, 906),
                     {951, 952, 11, 13}}));
    Add(d, pool, {""});
    defs.push_back(d);
  }
  // German tanks as the enemies of the Allied campaigns, by period, and
  // the event enemies of the UK, USSR and USA.
  {
    TankSheetDef d{"Panzer_SideEnemyAllies", "Panzer_TopEnemyAllies", "Battle/Tanks_EnemyAllies", {}};
    Add(d, GermanAll(), {"_v1", "_v2", "_v3"});
    Add(d, {110, 111, 136, 209, 223, 236, 313, 322, 333}, {"_v1"});
    defs.push_back(d);
  }
  // Cold-war Soviet vehicles against the West.
  {
    TankSheetDef d{"Panzer_SideEnemyWest", "Panzer_TopEnemyWest", "Battle/Tanks_EnemyWest", {}};
    Add(d, Join({Range(201, 240), Range(261, 264)}), {""});
    defs.push_back(d);
  }
  // Cold-war western vehicles against the USSR.
  {
    TankSheetDef d{"Panzer_SideEnemyEast", "Panzer_TopEnemyEast", "Battle/Tanks_EnemyEast", {}};
    Add(d,
        Unique(Join({{326, 327, 128, 328, 129, 329, 135, 330, 335, 431, 432, 331, 131, 31, 34, 361},
                     {29, 30, 32, 33, 130, 132, 134, 136, 332, 333, 334}})),
        {""});
    defs.push_back(d);
  }
  // Battlefields of the war: German units in the paint of each battlefield,
  // Allied units plain and in the desert.
  {
    TankSheetDef d{"BattlefieldAxis_Side", "BattlefieldAxis_Top", "Battle/Tanks_BattlefieldAxis", {}};
    Add(d, GermanAll(), {"_DG", "_YB", "_DY", "_3C"});
    defs.push_back(d);
  }
  {
    TankSheetDef d{"BattlefieldAllies_Side", "BattlefieldAllies_Top", "Battle/Tanks_BattlefieldAllies", {}};
    Add(d, AlliedWar(), {"", "_EA"});
    defs.push_back(d);
  }
  // Battlefields of the cold war: Korea and the Middle East.
  {
    TankSheetDef d{"BattlefieldColdwar_Side", "BattlefieldColdwar_Top", "Battle/Tanks_BattlefieldColdwar", {}};
    std::vector<int> pool = {310, 317, 318, 319, 327, 128, 206, 263, 214, 218, 215,
                             230, 234, 951, 952, 901, 902, 431, 903, 904, 905, 906};
    std::sort(pool.begin(), pool.end());
    Add(d, pool, {"_UN", "_NKA", "_EGY", "_ISR"});
    defs.push_back(d);
  }
  return defs;
}

}  // namespace art
