#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/InheritData.h"
#include "core/UserPanzerCustomData.h"
#include "data/PanzerData.h"
#include "data/PanzerDataBattle.h"

// The tank catalogue of the current country: every tank model its battles and
// screens know, built by code (PanzerDataSet) and queried by tank number.
// Also holds the increments of one upgrade step.
//
// Rows are shared: a lookup hands out the catalogue's own row, read-only. A
// rebuild replaces every row; rows handed out earlier stay valid for whoever
// holds them but are no longer in the catalogue.
//
// Lookups of a number without a row, or of a display index outside the
// player list, throw std::out_of_range (also before the first build). The
// catalogue is unchanged by a failed lookup.
class PanzerDataManager {
 public:
  using Row = std::shared_ptr<const PanzerData>;
  using CountryType = InheritData::CountryType;

  PanzerDataManager() = delete;

  // Lengths of the four player lists.
  static constexpr int MaxPanzerNumberDe = 35;
  static constexpr int MaxPanzerNumberUk = 35;
  static constexpr int MaxPanzerNumberUssr = 40;
  static constexpr int MaxPanzerNumberUsa = 35;

  // The catalogue; null until the first build.
  // Tank number -> row, every row of the current country.
  static std::shared_ptr<std::map<int, Row>> pDataDic;
  // The same rows in build order (player list first).
  static std::shared_ptr<std::vector<Row>> pDataList;
  // Display index 1..N -> tank number, player list only.
  static std::shared_ptr<std::map<int, int>> dispPzList;

  // Increments of one upgrade step.
  static constexpr int AddHP = 5;
  static constexpr int AddPenetratingPower = 1;
  static constexpr int AddDamage = 3;
  static constexpr float AddTurretSpeed = 0.2f;
  static constexpr int AddArmor = 5;          // each of front, side and rear
  static constexpr float AddSpeed = 0.0005f;  // both forward and reverse
  static constexpr float AddPivotTurnSpeed = 0.2f;

  // Rebuilds the catalogue, from new empty collections, for the profile's
  // current country. Any other country leaves the catalogue empty. The
  // names are read from TextManager, so the texts must be loaded first.
  static void PanzerDataSet();

  // The row of a tank number.
  static Row GetPanzerData(int panzerNumber);
  // The tank number at a 1-based position of the player list.
  static int GetPanzerNumberByIndex(int dispIndex);
  // The number a model evolves into; 0 = none.
  static int GetEvolvePanzerNumber(int panzerNumber);
  // The rows in build order.
  static std::shared_ptr<std::vector<Row>> GetPanzerDataList();
  // A fresh battle record of a tank number: the row's combat values, Point
  // = Price / 60; NowHP and NowBulletNum are left 0 for the caller to set.
  static PanzerDataBattle PanzerDataBattleCreate(int panzerNumber);
  // The spec line of an owned tank, upgrades included: HP, penetration/
  // damage, front/side/rear armour and forward speed x 1000 with one
  // decimal, the groups joined by two spaces ("120  133/90  50/30/20  40.0").
  static std::string GetPanzerSpacEditString(const UserPanzerCustomData& cd);

  // Writes the base statistics (combat and spec-sheet values) of
  // data.PanzerNumber into data; a number without base statistics gets only
  // the values every row shares. Never fails.
  static void PanzerDataSetOrigin(PanzerData& data);

  // The row sets. Each adds its rows, in order, to the collections, which
  // must exist; the player-list sets also give each row its display index.
  static void PanzerDataSet_de();
  static void PanzerDataSet_uk();
  static void PanzerDataSet_ussr();
  static void PanzerDataSet_usa();
  static void PanzerDataSet_axisEnemy();
  static void PanzerDataSet_westEnemy();
  static void PanzerDataSet_eastEnemy();
  static void PanzerDataSet_MiddleEastEnemyAndFriend();
  static void PanzerDataSet_deEnemyAndFriend();
  static void PanzerDataSet_ukEnemyAndFriend();
  static void PanzerDataSet_ussrEnemyAndFriend();
  static void PanzerDataSet_usaEnemyAndFriend();

  // --- For tools and tests: the catalogue's contents without building it ---

  // The tank numbers of a country's catalogue in build order (empty for a
  // country without a catalogue). Pair each with PanzerDataSetOrigin to
  // walk every model of the country with its base statistics.
  static std::vector<int> CatalogueNumbers(CountryType country);
  // The numbers of a country's player list in display order (the head of
  // CatalogueNumbers); empty for a country without a catalogue.
  static std::vector<int> PlayerListNumbers(CountryType country);
  // The numbers that have base statistics, ascending.
  static std::vector<int> BaseStatisticsNumbers();
  // Every model of a country's catalogue in build order, each holding only
  // its number and its base statistics (size, type, gun, armour, ...): no
  // names, prices or shop data, and no texts need to be loaded.
  static std::vector<PanzerData> CatalogueBaseStatistics(CountryType country);

  // Drops the catalogue, back to the state before the first build.
  static void Reset();

 private:
  static void PanzerDataSet_aliesEnemy();

  // Debug dump of a row to the engine's log, for inspecting the catalogue.
  static void OutputDataLine(const PanzerData& data);
  static void OutputData(const PanzerData& data);
  static void PrintLine(std::string& buf, const std::string& tag, const std::string& value);

  friend class PanzerDataManagerDumpAccess;
};
