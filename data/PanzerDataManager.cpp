/*
 * Builds the current country's tank catalogue and answers lookups in it. PanzerDataSet replaces
 * the three shared collections with empty ones, then lets the country's player set and its
 * enemy-and-friend set fill them. Lookups by tank number go through FindRow, which throws when
 * there is no row, so a caller gets a row or an exception, not a null pointer. Battle records and
 * spec lines are computed from the row on each call and leave the catalogue unchanged. A change of
 * country in the profile shows here after the next PanzerDataSet.
 */
#include "data/PanzerDataManager.h"

#include <stdexcept>
#include <string>

#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"

std::shared_ptr<std::map<int, PanzerDataManager::Row>> PanzerDataManager::pDataDic;
std::shared_ptr<std::vector<PanzerDataManager::Row>> PanzerDataManager::pDataList;
std::shared_ptr<std::map<int, int>> PanzerDataManager::dispPzList;

namespace {

// Kill score: a destroyed tank is worth a sixtieth of its price.
constexpr int kPricePerPoint = 60;
// Screens show speeds in thousandths of the battle's units.
constexpr float kSpeedDisplayScale = 1000.0f;

// Returns a reference to the map's own pointer, so it lasts only as long as that map entry.
// GetPanzerData returns a copy instead, and that copy keeps the row alive across a rebuild.
const PanzerDataManager::Row& FindRow(int panzerNumber) {
  if (PanzerDataManager::pDataDic) {
    // find is used because operator[] would insert a null row for an unknown number, and later
    // lookups would then hand it out.
    auto found = PanzerDataManager::pDataDic->find(panzerNumber);
    if (found != PanzerDataManager::pDataDic->end()) return found->second;
  }
  throw std::out_of_range("tank number " + std::to_string(panzerNumber) + " is not in the catalogue");
}

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void PanzerDataManager::PanzerDataSet() {
  // New collections are made instead of clearing the old ones, so a list handed out earlier keeps
  // its old contents. All three must exist before a row set runs.
  pDataDic = std::make_shared<std::map<int, Row>>();
  pDataList = std::make_shared<std::vector<Row>>();
  dispPzList = std::make_shared<std::map<int, int>>();

  switch (UserStaticData::UseCountryType) {
    case CountryType::Germany:
      PanzerDataSet_de();
      PanzerDataSet_deEnemyAndFriend();
      break;
    case CountryType::UK:
      PanzerDataSet_uk();
      PanzerDataSet_ukEnemyAndFriend();
      break;
    case CountryType::USSR:
      PanzerDataSet_ussr();
      PanzerDataSet_ussrEnemyAndFriend();
      break;
    case CountryType::USA:
      PanzerDataSet_usa();
      PanzerDataSet_usaEnemyAndFriend();
      break;
    default:
      break;  // no catalogue for a country that is not playable
  }
}

PanzerDataManager::Row PanzerDataManager::GetPanzerData(int panzerNumber) { return FindRow(panzerNumber); }

int PanzerDataManager::GetPanzerNumberByIndex(int dispIndex) {
  if (dispPzList) {
    auto found = dispPzList->find(dispIndex);
    if (found != dispPzList->end()) return found->second;
  }
  throw std::out_of_range("display index " + std::to_string(dispIndex) + " is not in the player list");
}

int PanzerDataManager::GetEvolvePanzerNumber(int panzerNumber) { return FindRow(panzerNumber)->EvolvePanzerNumber; }

// Null before the first build and after Reset, unlike the lookups, which throw then. For a country
// without a catalogue the list exists but is empty.
std::shared_ptr<std::vector<PanzerDataManager::Row>> PanzerDataManager::GetPanzerDataList() { return pDataList; }

// Copies field by field, so a combat value added to both classes must be added here too or it
// stays at its default in battle.
PanzerDataBattle PanzerDataManager::PanzerDataBattleCreate(int panzerNumber) {
  const PanzerData& row = *FindRow(panzerNumber);
  PanzerDataBattle battle;
  battle.PanzerNumber = row.PanzerNumber;
  battle.Abbreviation = row.Abbreviation;
  battle.PanzerType = row.PanzerType;
  battle.MaxSpLvl = row.MaxSpLvl;
  battle.MaxHP = row.MaxHP;
  battle.LoadTime = row.LoadTime;
  battle.MaxBulletNum = row.MaxBulletNum;
  battle.BehaviorTime = row.BehaviorTime;
  battle.EquipStabilizer = row.EquipStabilizer;
  battle.ShootingAccuracy = row.ShootingAccuracy;
  battle.PenetratingPower = row.PenetratingPower;
  battle.Damage = row.Damage;
  battle.TurretSpeed = row.TurretSpeed;
  battle.FwSpeed = row.FwSpeed;
  battle.BkSpeed = row.BkSpeed;
  battle.PivotTurnSpeed = row.PivotTurnSpeed;
  battle.FrontArmor = row.FrontArmor;
  battle.FrontArmorAngle = row.FrontArmorAngle;
  battle.SideArmor = row.SideArmor;
  battle.SideArmorAngle = row.SideArmorAngle;
  battle.RearArmor = row.RearArmor;
  battle.RearArmorAngle = row.RearArmorAngle;
  // Integer division drops the remainder: a price of 1000 gives 16 points, and a price below 60
  // gives 0.
  battle.Point = row.Price / kPricePerPoint;
  return battle;
}

std::string PanzerDataManager::GetPanzerSpacEditString(const UserPanzerCustomData& cd) {
  const PanzerData& row = *FindRow(cd.PanzerNumber);
  // Upgrade steps are added in battle units before scaling: a base of 0.04 with one step is 0.0405
  // and shows as 40.5.
  const float speed = (row.FwSpeed + AddSpeed * static_cast<float>(cd.FwSpeedAdd)) * kSpeedDisplayScale;
  return std::to_string(row.MaxHP + cd.MaxHPAdd * AddHP) + "  " +
         std::to_string(row.PenetratingPower + cd.PenetratingPowerAdd * AddPenetratingPower) + "/" +
         std::to_string(row.Damage + cd.DamageAdd * AddDamage) + "  " +
         std::to_string(row.FrontArmor + cd.FrontArmorAdd * AddArmor) + "/" +
         std::to_string(row.SideArmor + cd.SideArmorAdd * AddArmor) + "/" +
         std::to_string(row.RearArmor + cd.RearArmorAdd * AddArmor) + "  " + engine::NumberFormat::Fixed(speed, 1);
}

void PanzerDataManager::Reset() {
  pDataDic.reset();
  pDataList.reset();
  dispPzList.reset();
}

// The order of the calls is the column order. Each value ends with a tab, the last one included.
void PanzerDataManager::OutputDataLine(const PanzerData& data) {
  std::string line = "qzdata," + std::to_string(data.PanzerNumber) + "\t";
  auto add = [&line](const std::string& value) { line += value + "\t"; };
  auto num = [&add](int value) { add(std::to_string(value)); };
  auto real = [&add](float value) { add(engine::NumberFormat::General(value)); };
  add(data.PanzerName);
  add(data.Abbreviation);
  num(data.TecLvl);
  num(data.TecLvlLow);
  num(data.Price);
  num(data.StrengthenPrice);
  add(FlagText(data.Lock));
  add(FlagText(data.Limited));
  num(data.EvolveLevel);
  num(data.EvolvePanzerNumber);
  num(data.EvolvePrice);
  num(data.MaxBulletNum);
  real(data.LoadTime);
  num(data.MaxHP);
  num(data.PenetratingPower);
  num(data.Damage);
  real(data.TurretSpeed);
  num(data.FrontArmor);
  num(data.FrontArmorAngle);
  num(data.SideArmor);
  num(data.SideArmorAngle);
  num(data.RearArmor);
  num(data.RearArmorAngle);
  real(data.FwSpeed);
  real(data.BkSpeed);
  real(data.PivotTurnSpeed);
  real(data.Length);
  real(data.Width);
  real(data.Height);
  real(data.Weight);
  real(data.Speed);
  add(data.MainGun);
  add(data.Country);
  add(data.Engine);
  num(data.Crew);
  engine::Log::Write(line);
}

void PanzerDataManager::OutputData(const PanzerData& data) {
  std::string buf;
  PrintLine(buf, "PanzerNumber", std::to_string(data.PanzerNumber));
  PrintLine(buf, "PanzerName", data.PanzerName);
  PrintLine(buf, "Abbreviation", data.Abbreviation);
  PrintLine(buf, "TecLvl", std::to_string(data.TecLvl));
  PrintLine(buf, "TecLvlLow", std::to_string(data.TecLvlLow));
  PrintLine(buf, "HP", std::to_string(data.MaxHP));
  engine::Log::Write(buf);
}

// Appends without clearing buf, which lets OutputData collect its lines and log them in one write.
void PanzerDataManager::PrintLine(std::string& buf, const std::string& tag, const std::string& value) {
  buf += tag + "\t" + value + "\n";
}
