/*
 * Chooses sheet, flag, map and sprite names by fixed rules and turns a name into a picture on an
 * image. For the player's own tanks the path has two steps: a rule such as LevelRuleSet or
 * CommandRuleSet gives a set number, and OwnSheets turns that number into a pair of sheet names.
 * LoadSheets gathers the sprites of such sheets, and Show picks one by the exact name that
 * SideName or TopName builds. Set 0 and nullopt stand for "nothing to load" along this path, while
 * the flag rules answer with an empty string.
 */
#include "screens/common/PanzerPictures.h"

#include <array>

#include "engine/render/SpriteSheet.h"
#include "engine/ui/Image.h"

namespace {

using CountryType = InheritData::CountryType;
using ModeType = InheritData::ModeType;

// Campaign stages of the first three periods of an Allied campaign; their
// German enemies wear the paint of the period ("_v1" grey, "_v2" dark
// yellow, "_v3" camouflage), the cold-war stages from 176 on none.
constexpr int kEarlyWarLastStage = 50;
constexpr int kMidWarLastStage = 100;
constexpr int kLateWarLastStage = 175;

// Technology levels at which Germany's and the UK's own tanks change paint.
constexpr int kGermanySet2Level = 60;
constexpr int kGermanySet3Level = 110;
constexpr int kGermanySet4Level = 185;
constexpr int kUkSet2Level = 110;

// Battlefields with their own rows; from 7 on they are cold-war ones.
constexpr int kFirstBattlefield = 1;
constexpr int kLastBattlefield = 10;
constexpr int kFirstColdWarBattlefield = 7;

// Both ends count: 1 and 10 are battlefields, 0 and 11 are not.
bool IsBattlefield(int b) { return b >= kFirstBattlefield && b <= kLastBattlefield; }

// These pairs serve both sides: BattlefieldCommandRule takes them for friendly units and
// StageScreenSheets for the enemy, so a changed name reaches both rules.
const PanzerPictures::SheetPair kAxis{"BattlefieldAxis_Side", "BattlefieldAxis_Top"};
const PanzerPictures::SheetPair kAllies{"BattlefieldAllies_Side", "BattlefieldAllies_Top"};
const PanzerPictures::SheetPair kColdwar{"BattlefieldColdwar_Side", "BattlefieldColdwar_Top"};

}  // namespace

// Only Germany's names are built from the set number; the other countries have one literal name
// per set. A new set therefore needs its case here as well as in the rules that return set numbers
// and in EncyclopediaSets.
std::optional<PanzerPictures::SheetPair> PanzerPictures::OwnSheets(CountryType country, int set) {
  switch (country) {
    case CountryType::Germany:
      if (set >= 1 && set <= 4) {
        const std::string n = std::to_string(set);
        return SheetPair{"Panzer_Side" + n, "Panzer_Top" + n};
      }
      break;
    case CountryType::UK:
      if (set == 1) return SheetPair{"Panzer_SideUK", "Panzer_TopUK"};
      if (set == 2) return SheetPair{"Panzer_SideUK1944", "Panzer_TopUK1944"};
      break;
    case CountryType::USSR:
      if (set == 1) return SheetPair{"Panzer_SideUSSR", "Panzer_TopUSSR"};
      break;
    case CountryType::USA:
      if (set == 1) return SheetPair{"Panzer_SideUSA", "Panzer_TopUSA"};
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Thresholds are tested from the highest down, so the first match wins: Germany at 120 fails 185,
// passes 110 and gets set 3. Anything below the lowest threshold, zero and negative levels
// included, falls to set 1.
int PanzerPictures::LevelRuleSet(CountryType country, int t) {
  switch (country) {
    case CountryType::Germany:
      if (t >= kGermanySet4Level) return 4;
      if (t >= kGermanySet3Level) return 3;
      if (t >= kGermanySet2Level) return 2;
      return 1;
    case CountryType::UK:
      return t >= kUkSet2Level ? 2 : 1;
    case CountryType::USSR:
    case CountryType::USA:
      return 1;
    default:
      // OwnSheets has no set 0 for any country and answers it with nullopt, so the two calls can
      // be chained without checking the country first.
      return 0;
  }
}

// Caps Germany before handing over to the level rule: at level 200 it gives 3 where LevelRuleSet
// gives 4, while at 80 both give 2.
int PanzerPictures::PrizeRuleSet(CountryType country, int t) {
  // The prize card never shows the Bundeswehr paint.
  if (country == CountryType::Germany && t >= kGermanySet3Level) return 3;
  return LevelRuleSet(country, t);
}

// The lists mirror the numbers OwnSheets accepts; a number added only here would get nullopt
// there.
std::vector<int> PanzerPictures::EncyclopediaSets(CountryType country) {
  switch (country) {
    case CountryType::Germany:
      return {1, 2, 3, 4};
    case CountryType::UK:
      return {1, 2};
    case CountryType::USSR:
    case CountryType::USA:
      return {1};
    default:
      return {};
  }
}

// The stage number counts in Campaign only; in the other modes the set is fixed by country and
// mode, whatever s holds.
int PanzerPictures::CommandRuleSet(CountryType country, ModeType mode, int s) {
  switch (country) {
    case CountryType::Germany:
      if (mode == ModeType::Campaign) {
        // The limits are the last stages of their period, hence ">" here where the level rules use
        // ">=": stage 100 still gets set 2, stage 101 gets set 3.
        if (s > kLateWarLastStage) return 4;
        if (s > kMidWarLastStage) return 3;
        if (s > kEarlyWarLastStage) return 2;
        return 1;
      }
      return mode == ModeType::Event1 ? 2 : 3;
    case CountryType::UK:
      if (mode == ModeType::Campaign) return s > kMidWarLastStage ? 2 : 1;
      return mode == ModeType::Event1 ? 1 : 2;
    case CountryType::USSR:
    case CountryType::USA:
      return 1;
    default:
      return 0;
  }
}

// Each row joins three choices: the player's side sheet, the friendly pair and the suffix that
// picks the variant inside that pair. The player sheets are written out instead of coming from
// OwnSheets, so a renamed sheet has to be changed in both places.
std::optional<PanzerPictures::BattlefieldCommandSheets> PanzerPictures::BattlefieldCommandRule(CountryType country,
                                                                                               int b) {
  switch (country) {
    case CountryType::Germany:
      switch (b) {
        case 1:
          return BattlefieldCommandSheets{"Panzer_Side1", kAxis, "_DG"};
        case 2:
          return BattlefieldCommandSheets{"Panzer_Side1", kAxis, "_YB"};
        case 3:
          return BattlefieldCommandSheets{"Panzer_Side2", kAxis, "_DY"};
        case 4:
        case 5:
        case 6:
          return BattlefieldCommandSheets{"Panzer_Side3", kAxis, "_3C"};
        case 7:
        case 8:
          return BattlefieldCommandSheets{"Panzer_Side4", kColdwar, "_UN"};
        case 9:
          return BattlefieldCommandSheets{"Panzer_Side4", kColdwar, "_EGY"};
        case 10:
          return BattlefieldCommandSheets{"Panzer_Side4", kColdwar, "_ISR"};
        default:
          return std::nullopt;
      }
    case CountryType::UK:
      switch (b) {
        case 1:
        case 3:
          // An empty suffix selects the plain sprite names, "Panzer_Side" and the tank number with
          // nothing after it.
          return BattlefieldCommandSheets{"Panzer_SideUK", kAllies, ""};
        case 2:
          return BattlefieldCommandSheets{"Panzer_SideUK", kAllies, "_EA"};
        case 4:
        case 5:
        case 6:
          return BattlefieldCommandSheets{"Panzer_SideUK1944", kAllies, ""};
        case 7:
        case 8:
          return BattlefieldCommandSheets{"Panzer_SideUK1944", kColdwar, "_UN"};
        case 9:
        case 10:
          return BattlefieldCommandSheets{"Panzer_SideUK1944", kColdwar, "_ISR"};
        default:
          return std::nullopt;
      }
    case CountryType::USSR:
      switch (b) {
        case 2:
          return BattlefieldCommandSheets{"Panzer_SideUSSR", kAllies, "_EA"};
        case 7:
        case 8:
          return BattlefieldCommandSheets{"Panzer_SideUSSR", kColdwar, "_NKA"};
        case 9:
        case 10:
          return BattlefieldCommandSheets{"Panzer_SideUSSR", kColdwar, "_EGY"};
        default:
          return BattlefieldCommandSheets{"Panzer_SideUSSR", kAllies, ""};
      }
    case CountryType::USA:
      switch (b) {
        case 2:
          return BattlefieldCommandSheets{"Panzer_SideUSA", kAllies, "_EA"};
        case 7:
        case 8:
          return BattlefieldCommandSheets{"Panzer_SideUSA", kColdwar, "_UN"};
        case 9:
          return BattlefieldCommandSheets{"Panzer_SideUSA", kColdwar, "_EGY"};
        case 10:
          return BattlefieldCommandSheets{"Panzer_SideUSA", kColdwar, "_ISR"};
        default:
          return BattlefieldCommandSheets{"Panzer_SideUSA", kAllies, ""};
      }
    default:
      return std::nullopt;
  }
}

std::optional<std::vector<CountryType>> PanzerPictures::BattlefieldFlagCountries(CountryType country, int b) {
  // After this check only battlefields 1 to 10 reach the switch, which is why its default can
  // stand for 10 alone.
  if (!IsBattlefield(b) || !InheritData::IsProfileCountry(country)) return std::nullopt;
  const bool ussr = country == CountryType::USSR;
  switch (b) {
    case 1:
    case 3:
    case 6:
      // Every country but Germany gets the flag tied to the battlefield, not its own: a UK player
      // sees the USSR flag on battlefield 1.
      return std::vector<CountryType>{country == CountryType::Germany ? CountryType::Germany : CountryType::USSR};
    case 2:
    case 4:
      return std::vector<CountryType>{country == CountryType::Germany ? CountryType::Germany : CountryType::UK};
    case 5:
      return std::vector<CountryType>{country == CountryType::Germany ? CountryType::Germany : CountryType::USA};
    case 7:
      // On 7 and 8 the USSR stands alone, and the other three countries, Germany among them, share
      // one list.
      if (ussr) return std::vector<CountryType>{CountryType::NKA};
      return std::vector<CountryType>{CountryType::ROK, CountryType::USA};
    case 8:
      if (ussr) return std::vector<CountryType>{CountryType::NKA, CountryType::China};
      return std::vector<CountryType>{CountryType::ROK, CountryType::USA, CountryType::UK};
    case 9:
      // Battlefield 9 singles out the UK and battlefield 10 the USSR. The split matches the "_EGY"
      // and "_ISR" suffixes in BattlefieldCommandRule, so flags and friendly tanks agree only
      // while both are changed together.
      return std::vector<CountryType>{country == CountryType::UK ? CountryType::ISR : CountryType::EGY};
    default:  // 10
      return std::vector<CountryType>{ussr ? CountryType::EGY : CountryType::ISR};
  }
}

std::string PanzerPictures::BattlefieldFlagName(CountryType nation, int b) {
  // The battlefield number alone decides between old and new flags here, whereas CountryFlagName
  // decides by technology level.
  const bool coldWar = b >= kFirstColdWarBattlefield;
  switch (nation) {
    case CountryType::Germany:
      return coldWar ? "flags_Germany_new" : "flags_Germany";
    case CountryType::UK:
      return "flags_uk";
    case CountryType::USSR:
      return coldWar ? "flags_ussr_new" : "flags_ussr";
    case CountryType::USA:
      return coldWar ? "flags_usa_new" : "flags_usa";
    case CountryType::NKA:
      return "flags_NKA";
    case CountryType::ROK:
      return "flags_ROK";
    case CountryType::China:
      return "flags_China";
    case CountryType::EGY:
      // Egypt's flag of the war that battlefield stands for.
      if (b == 9) return "flags_EGY1952";
      if (b == 10) return "flags_EGY1958";
      // Reached for any battlefield other than 9 and 10. BattlefieldFlagCountries names EGY on
      // those two only.
      return "flags_EGY1972";
    case CountryType::Syria:
      return "flags_Syria1963";
    case CountryType::ISR:
      return "flags_ISR";
    default:  // France, Japan and anything else have no flag
      return "";
  }
}

// The order of the pairs matters: when their sprites are joined in this order, Find returns the
// first match, so the first pair wins for a name that both contain.
std::vector<PanzerPictures::SheetPair> PanzerPictures::StageScreenSheets(CountryType country, bool battlefield) {
  if (!InheritData::IsProfileCountry(country)) return {};
  if (battlefield) {
    // The side the player fights against, then the cold-war forces.
    return {country == CountryType::Germany ? kAllies : kAxis, kColdwar};
  }
  // Two separate choices: the first pair sets Germany apart from the rest, the second sets the
  // USSR apart. The UK and the USA therefore get the same two pairs.
  const SheetPair first = country == CountryType::Germany
                              ? SheetPair{"Panzer_SideEnemy", "Panzer_TopEnemy"}
                              : SheetPair{"Panzer_SideEnemyAllies", "Panzer_TopEnemyAllies"};
  const SheetPair second = country == CountryType::USSR ? SheetPair{"Panzer_SideEnemyEast", "Panzer_TopEnemyEast"}
                                                        : SheetPair{"Panzer_SideEnemyWest", "Panzer_TopEnemyWest"};
  return {first, second};
}

// An empty string and nullopt are different answers: the first means plain sprite names and
// replaces an earlier suffix, the second means there is no suffix to apply.
std::optional<std::string> PanzerPictures::EnemySuffix(CountryType country, ModeType mode, int s) {
  if (!InheritData::IsProfileCountry(country)) return std::nullopt;
  // The mode decides how s is read: as a stage number here, as a battlefield number below. For the
  // UK, s = 2 gives "_v1" in Campaign but "_YB" on a battlefield.
  if (mode != ModeType::Battlefield) {
    if (country == CountryType::Germany) return std::string();
    if (s <= kEarlyWarLastStage) return std::string("_v1");
    if (s <= kMidWarLastStage) return std::string("_v2");
    if (s <= kLateWarLastStage) return std::string("_v3");
    return std::string();
  }
  const bool germany = country == CountryType::Germany;
  const bool ussr = country == CountryType::USSR;
  switch (s) {
    case 1:
      return std::string(germany ? "" : "_DG");
    case 2:
      return std::string(germany ? "_EA" : "_YB");
    case 3:
      return std::string(germany ? "" : "_DY");
    case 4:
    case 5:
    case 6:
      return std::string(germany ? "" : "_3C");
    case 7:
    case 8:
      return std::string(ussr ? "_UN" : "_NKA");
    case 9:
      // From battlefield 7 on the suffixes are the opposite of the friendly ones in
      // BattlefieldCommandRule. On 9 the UK's friends carry "_ISR", so its enemies get "_EGY"; for
      // the other countries it is the reverse. A change to one switch needs the matching change in
      // the other.
      return std::string(country == CountryType::UK ? "_EGY" : "_ISR");
    case 10:
      return std::string(ussr ? "_ISR" : "_EGY");
    default:
      return std::string();
  }
}

// Only the choice of level is made here; CountryFlagName does the naming. With a German level of
// 190 and a current level of 20, Germany gets its new flag and the USSR its old one.
std::string PanzerPictures::HeaderFlagName(CountryType country, int germanyLevel, int currentLevel) {
  switch (country) {
    case CountryType::Germany:
      return CountryFlagName(country, germanyLevel);
    case CountryType::UK:
    case CountryType::USSR:
    case CountryType::USA:
      return CountryFlagName(country, currentLevel);
    default:
      return "";
  }
}

std::string PanzerPictures::CountryFlagName(CountryType country, int ownLevel) {
  // The limit itself counts as new: 184 gives the old flag, 185 the new one.
  const bool isNew = ownLevel >= NewFlagLevel;
  switch (country) {
    case CountryType::Germany:
      return isNew ? "flags_Germany_new" : "flags_Germany";
    case CountryType::UK:
      return "flags_uk";
    case CountryType::USSR:
      return isNew ? "flags_ussr_new" : "flags_ussr";
    case CountryType::USA:
      return isNew ? "flags_usa_new" : "flags_usa";
    default:
      return "";
  }
}

// Stages count from 1 but campaign and event map sprites from 0, so stage 1 shows "Sub1_Stage_0".
// Battlefield maps use their number unchanged.
std::string PanzerPictures::CampaignMapName(int stageNumber) { return "Sub1_Stage_" + std::to_string(stageNumber - 1); }

std::string PanzerPictures::EventMapName(int stageNumber) {
  return "EventSub1_Stage_" + std::to_string(stageNumber - 1);
}

std::string PanzerPictures::BattlefieldMapName(int battlefield) {
  return "Battlefield_map" + std::to_string(battlefield);
}

// Tank 12 with "_DG" gives "Panzer_Side12_DG"; the number is not padded. For tanks 1 to 4 the
// plain result equals the name of a German sheet, but one is looked up among loaded sprites and
// the other is a path to load.
std::string PanzerPictures::SideName(int panzerNumber, const std::string& suffix) {
  return "Panzer_Side" + std::to_string(panzerNumber) + suffix;
}

std::string PanzerPictures::TopName(int panzerNumber, const std::string& suffix) {
  return "Panzer_Top" + std::to_string(panzerNumber) + suffix;
}

std::vector<engine::SpritePtr> PanzerPictures::LoadSheets(const std::vector<std::string>& paths) {
  std::vector<engine::SpritePtr> sprites;
  for (const std::string& path : paths) {
    std::vector<engine::SpritePtr> sheet = engine::SpriteSheet::LoadAll(path);
    // Appending keeps the order of the paths, which decides the winner when two sheets share a
    // sprite name, since Find takes the first.
    sprites.insert(sprites.end(), sheet.begin(), sheet.end());
  }
  return sprites;
}

engine::SpritePtr PanzerPictures::Find(const std::vector<engine::SpritePtr>& sprites, const std::string& name) {
  return engine::SpriteSheet::Find(sprites, name);
}

bool PanzerPictures::Show(engine::Image* img, const std::vector<engine::SpritePtr>& sprites, const std::string& name) {
  if (img == nullptr) return false;
  // Assigned even when nothing was found, so a failed lookup removes the previous picture and does
  // not leave the wrong tank on screen.
  img->sprite = Find(sprites, name);
  return img->sprite != nullptr;
}
