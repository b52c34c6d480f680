#include "data/PanzerDataManager.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/UserStaticData.h"
#include "engine/base/Log.h"

std::shared_ptr<std::map<int, PanzerDataManager::Row>> PanzerDataManager::pDataDic;
std::shared_ptr<std::vector<PanzerDataManager::Row>> PanzerDataManager::pDataList;
std::shared_ptr<std::map<int, int>> PanzerDataManager::dispPzList;

namespace {

// Kill score: a destroyed tank is worth a sixtieth of its price.
constexpr int kPricePerPoint = 60;
// Screens show speeds in thousandths of the battle's units.
constexpr float kSpeedDisplayScale = 1000.0f;

const PanzerDataManager::Row& FindRow(int panzerNumber) {
  if (PanzerDataManager::pDataDic) {
    auto found = PanzerDataManager::pDataDic->find(panzerNumber);
    if (found != PanzerDataManager::pDataDic->end()) return found->second;
  }
  throw std::out_of_range("tank number " + std::to_string(panzerNumber) + " is not in the catalogue");
}

// Thousands separators ',' into a run of integer digits.
std::string GroupThousands(const std::string& digits) {
  std::string grouped;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// A number with one decimal, '.' before it and ',' between thousands,
// whatever the user's locale. Rounds the shortest text of the float half
// away from zero, as the display format of the screens does.
std::string FormatOneDecimal(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0.0";
  std::string text(buf, end);

  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  std::string whole = text, fraction;
  if (auto dot = text.find('.'); dot != std::string::npos) {
    whole = text.substr(0, dot);
    fraction = text.substr(dot + 1);
  }
  int tenths = fraction.empty() ? 0 : fraction[0] - '0';
  bool roundUp = fraction.size() > 1 && fraction[1] >= '5';
  if (roundUp && ++tenths == 10) {
    tenths = 0;
    // Carry into the whole part, digit by digit.
    int i = static_cast<int>(whole.size()) - 1;
    for (; i >= 0; --i) {
      if (whole[i] == '9') {
        whole[i] = '0';
      } else {
        ++whole[i];
        break;
      }
    }
    if (i < 0) whole.insert(whole.begin(), '1');
  }
  bool zero = whole.find_first_not_of('0') == std::string::npos && tenths == 0;
  return std::string(negative && !zero ? "-" : "") + GroupThousands(whole) + "." + static_cast<char>('0' + tenths);
}

// A float in its general text form: up to seven significant digits.
std::string FloatText(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void PanzerDataManager::PanzerDataSet() {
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

std::shared_ptr<std::vector<PanzerDataManager::Row>> PanzerDataManager::GetPanzerDataList() { return pDataList; }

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
  battle.Point = row.Price / kPricePerPoint;
  return battle;
}

std::string PanzerDataManager::GetPanzerSpacEditString(const UserPanzerCustomData& cd) {
  const PanzerData& row = *FindRow(cd.PanzerNumber);
  const float speed = (row.FwSpeed + AddSpeed * static_cast<float>(cd.FwSpeedAdd)) * kSpeedDisplayScale;
  return std::to_string(row.MaxHP + cd.MaxHPAdd * AddHP) + "  " +
         std::to_string(row.PenetratingPower + cd.PenetratingPowerAdd * AddPenetratingPower) + "/" +
         std::to_string(row.Damage + cd.DamageAdd * AddDamage) + "  " +
         std::to_string(row.FrontArmor + cd.FrontArmorAdd * AddArmor) + "/" +
         std::to_string(row.SideArmor + cd.SideArmorAdd * AddArmor) + "/" +
         std::to_string(row.RearArmor + cd.RearArmorAdd * AddArmor) + "  " + FormatOneDecimal(speed);
}

void PanzerDataManager::Reset() {
  pDataDic.reset();
  pDataList.reset();
  dispPzList.reset();
}

void PanzerDataManager::OutputDataLine(const PanzerData& data) {
  std::string line = "qzdata," + std::to_string(data.PanzerNumber) + "\t";
  auto add = [&line](const std::string& value) { line += value + "\t"; };
  auto num = [&add](int value) { add(std::to_string(value)); };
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
  add(FloatText(data.LoadTime));
  num(data.MaxHP);
  num(data.PenetratingPower);
  num(data.Damage);
  add(FloatText(data.TurretSpeed));
  num(data.FrontArmor);
  num(data.FrontArmorAngle);
  num(data.SideArmor);
  num(data.SideArmorAngle);
  num(data.RearArmor);
  num(data.RearArmorAngle);
  add(FloatText(data.FwSpeed));
  add(FloatText(data.BkSpeed));
  add(FloatText(data.PivotTurnSpeed));
  add(FloatText(data.Length));
  add(FloatText(data.Width));
  add(FloatText(data.Height));
  add(FloatText(data.Weight));
  add(FloatText(data.Speed));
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

void PanzerDataManager::PrintLine(std::string& buf, const std::string& tag, const std::string& value) {
  buf += tag + "\t" + value + "\n";
}
