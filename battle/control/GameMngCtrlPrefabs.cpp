// The template tables of GameMngCtrl: which families of tank templates a
// battle loads for the profile's country, the mode and the stage, and the
// vehicle table.

#include <stdexcept>
#include <string>

#include "battle/control/GameMngCtrl.h"
#include "battle/templates/TankTemplateTable.h"
#include "battle/templates/UnitTemplates.h"
#include "core/InheritData.h"
#include "core/UserStaticData.h"

namespace {

using Mode = InheritData::ModeType;
using Country = InheritData::CountryType;

// Campaign periods: the player's tanks change their paint and the enemies
// their models at these stages.
constexpr int SecondPeriodStage = 51;
// The period constants name the first stage of the new period and are tested with <, so stage 100
// still belongs to the second period and stage 101 opens the third.
constexpr int ThirdPeriodStage = 101;
// The third period therefore covers stages 101 to 175. At 176 the enemy set changes for all four
// countries, while the player's own tanks change there for Germany alone.
constexpr int ColdWarStage = 176;

// Means a campaign stage or a battlefield number depending on InheritData::Mode, so the period
// constants apply in campaign mode only.
int Stage() { return InheritData::StageNumber; }

// The vehicle templates by number.
constexpr const char* VehicleNames[] = {"GmcCckw_1", "GmcCckw_2",   "Blitz_e1",    "Jeep",     "JeepGpw",
                                        "Typ82",     "Blitz_e2",    "Blitz_e3",    "Typ82_v1", "Typ82_bf2",
                                        "Blitz_bf2", "JeepGpw_bf2", "GmcCckw_bf2", "Typ82_v3", "M35",
                                        "BTR-152",   "GmcCckw_bf9", "Munga",       "GAZ-69"};

}  // namespace

// Adds one family's rows to the table that player, friend and enemy tanks share. A key may
// therefore occur once across all the families loaded for a battle, not just once within its
// family. On a clash the earlier entry stays, the rows added so far remain, and the exception
// names the key and the family that brought the second copy.
void GameMngCtrl::AddFamily(const std::string& family) {
  for (const TankTemplateTable::Row& row : TankTemplateTable::Family(family)) {
    if (!PanzerPrefabDic.emplace(row.key, UnitTemplates::Tank(row.name)).second) {
      throw std::logic_error("PanzerPrefabDicSet: key " + std::to_string(row.key) + " added twice (" + family + ")");
    }
  }
}

// Each entry X of the list becomes a method PanzerPrefabDicSetX that passes the text "X" to
// AddFamily. The entry's spelling is thus both the method name and the family looked up, and
// renaming one renames the other.
#define TEMPLATE_FAMILY(name) \
  void GameMngCtrl::PanzerPrefabDicSet##name() { AddFamily(#name); }
#include "battle/control/TemplateFamilies.def"
#undef TEMPLATE_FAMILY

// Empties the table before filling it. Without that, a second call would meet its own keys again
// and AddFamily would throw. The country method then picks families by mode and stage; a mode it
// has no case for adds no friends or enemies.
void GameMngCtrl::PanzerPrefabDicSet() {
  PanzerPrefabDic = {};
  switch (UserStaticData::UseCountryType) {
    case Country::Germany:
      PanzerPrefabDicSetGermany();
      break;
    case Country::UK:
      PanzerPrefabDicSetUK();
      break;
    case Country::USSR:
      PanzerPrefabDicSetUSSR();
      break;
    case Country::USA:
      PanzerPrefabDicSetUSA();
      break;
    default:
      break;  // any other country leaves the table empty
  }
}

// The enemy choice shared by the UK, USSR and USA campaigns. It reads the stage itself, so callers
// need not split by period. They call it below stage 176 only, which makes the last branch stages
// 101 to 175; stage 60, for example, loads Sub2.
void GameMngCtrl::PanzerPrefabDicSetAliesEnemy() {
  if (Stage() < SecondPeriodStage) {
    PanzerPrefabDicSetAliesEnemySub1();
  } else if (Stage() < ThirdPeriodStage) {
    PanzerPrefabDicSetAliesEnemySub2();
  } else {
    PanzerPrefabDicSetAliesEnemySub3();
  }
}

// Each branch loads three parts: the player's tanks, the friends and the enemies. The player's set
// has four steps here, more than for the other countries.
void GameMngCtrl::PanzerPrefabDicSetGermany() {
  const int n = Stage();
  switch (InheritData::Mode) {
    case Mode::Campaign:
      if (n < SecondPeriodStage) {
        PanzerPrefabDicSetGermanySub1();
        PanzerPrefabDicSetGermanyFriendSub1();
        // The enemy call stays the same up to stage 175; at stages 51 and 101 only the player's
        // and the friends' sets change.
        PanzerPrefabDicSetGermanyEnemy();
      } else if (n < ThirdPeriodStage) {
        PanzerPrefabDicSetGermanySub2();
        PanzerPrefabDicSetGermanyFriendSub2();
        PanzerPrefabDicSetGermanyEnemy();
      } else if (n < ColdWarStage) {
        PanzerPrefabDicSetGermanySub3();
        PanzerPrefabDicSetGermanyFriendSub3();
        PanzerPrefabDicSetGermanyEnemy();
      } else {
        PanzerPrefabDicSetGermanySub4();
        PanzerPrefabDicSetGermanyFriendSub4();
        // From stage 176 the enemies come from the set that the UK and USA campaigns also use.
        PanzerPrefabDicSetWestEnemy();
      }
      break;
    // Events ignore the stage number. For Germany the event number picks the next higher set:
    // Event1 takes Sub2, Event2 Sub3 and Event3 Sub4, each with the same enemy call.
    case Mode::Event1:
      PanzerPrefabDicSetGermanySub2();
      PanzerPrefabDicSetGermanyFriendSub2();
      PanzerPrefabDicSetGermanyEnemyEvent();
      break;
    case Mode::Event2:
      PanzerPrefabDicSetGermanySub3();
      PanzerPrefabDicSetGermanyFriendSub3();
      PanzerPrefabDicSetGermanyEnemyEvent();
      break;
    case Mode::Event3:
      PanzerPrefabDicSetGermanySub4();
      PanzerPrefabDicSetGermanyFriendSub4();
      PanzerPrefabDicSetGermanyEnemyEvent();
      break;
    case Mode::Battlefield:
      // Here n is the battlefield number, so the player's set is chosen case by case: Sub1 for 1
      // and 2, Sub2 for 3, Sub3 for 4 to 6, Sub4 for 7 to 10.
      switch (n) {
        case 1:
          PanzerPrefabDicSetGermanySub1();
          PanzerPrefabDicSetGermanyFriendBf1();
          PanzerPrefabDicSetGermanyEnemyBf1();
          break;
        case 2:
          PanzerPrefabDicSetGermanySub1();
          PanzerPrefabDicSetGermanyFriendBf2();
          PanzerPrefabDicSetGermanyEnemyBf2();
          break;
        case 3:
          PanzerPrefabDicSetGermanySub2();
          PanzerPrefabDicSetGermanyFriendBf3();
          PanzerPrefabDicSetGermanyEnemyBf3();
          break;
        case 4:
          PanzerPrefabDicSetGermanySub3();
          PanzerPrefabDicSetGermanyFriendBf4();
          PanzerPrefabDicSetGermanyEnemyBf4();
          break;
        case 5:
          PanzerPrefabDicSetGermanySub3();
          PanzerPrefabDicSetGermanyFriendBf5();
          PanzerPrefabDicSetGermanyEnemyBf5();
          break;
        case 6:
          PanzerPrefabDicSetGermanySub3();
          PanzerPrefabDicSetGermanyFriendBf6();
          PanzerPrefabDicSetGermanyEnemyBf6();
          break;
        // From battlefield 7 on, friends and enemies come from the West and East sets shared with
        // other countries instead of Germany's own.
        case 7:
          PanzerPrefabDicSetGermanySub4();
          PanzerPrefabDicSetWestFriendBf7();
          PanzerPrefabDicSetWestEnemyBf7();
          break;
        case 8:
          PanzerPrefabDicSetGermanySub4();
          PanzerPrefabDicSetWestFriendBf8();
          PanzerPrefabDicSetWestEnemyBf8();
          break;
        // Battlefield 9 takes the East pair between West neighbours, as it does for the USA; the
        // UK loads a West pair there.
        case 9:
          PanzerPrefabDicSetGermanySub4();
          PanzerPrefabDicSetEastFriendBf9();
          PanzerPrefabDicSetEastEnemyBf9();
          break;
        case 10:
          PanzerPrefabDicSetGermanySub4();
          PanzerPrefabDicSetWestFriendBf10();
          PanzerPrefabDicSetWestEnemyBf10();
          break;
        default:
          break;  // a battlefield outside 1-10 adds nothing
      }
      break;
  }
}

// The UK has two sets of its own, changing at stage 101. Stage 60 thus gives UKSub1 and
// UKFriendSub1, while the enemies have already moved to their second period inside
// PanzerPrefabDicSetAliesEnemy.
void GameMngCtrl::PanzerPrefabDicSetUK() {
  const int n = Stage();
  switch (InheritData::Mode) {
    case Mode::Campaign:
      if (n < ThirdPeriodStage) {
        PanzerPrefabDicSetUKSub1();
        PanzerPrefabDicSetUKFriendSub1();
        PanzerPrefabDicSetAliesEnemy();
      } else if (n < ColdWarStage) {
        PanzerPrefabDicSetUKSub2();
        PanzerPrefabDicSetUKFriendSub2();
        PanzerPrefabDicSetAliesEnemy();
      } else {
        // Stage 176 changes the enemies alone; the player's and friends' sets are those of stages
        // 101 to 175.
        PanzerPrefabDicSetUKSub2();
        PanzerPrefabDicSetUKFriendSub2();
        PanzerPrefabDicSetWestEnemy();
      }
      break;
    case Mode::Event1:
      PanzerPrefabDicSetUKSub1();
      PanzerPrefabDicSetUKFriendSub1();
      PanzerPrefabDicSetUKEnemyEvent();
      break;
    // With two sets for three events, Event2 and Event3 load the same families.
    case Mode::Event2:
    case Mode::Event3:
      PanzerPrefabDicSetUKSub2();
      PanzerPrefabDicSetUKFriendSub2();
      PanzerPrefabDicSetUKEnemyEvent();
      break;
    case Mode::Battlefield:
      // The player's set is added ahead of the switch because it spans several battlefields. The
      // ranges must cover the same numbers as the cases below: a number outside 1 to 10 matches
      // neither and leaves the table empty.
      if (n >= 1 && n <= 3) {
        PanzerPrefabDicSetUKSub1();
      } else if (n >= 4 && n <= 10) {
        PanzerPrefabDicSetUKSub2();
      }
      switch (n) {
        case 1:
          PanzerPrefabDicSetAliesFriendBf1();
          PanzerPrefabDicSetAliesEnemyBf1();
          break;
        case 2:
          PanzerPrefabDicSetAliesFriendBf2();
          PanzerPrefabDicSetAliesEnemyBf2();
          break;
        case 3:
          PanzerPrefabDicSetAliesFriendBf3();
          PanzerPrefabDicSetAliesEnemyBf3();
          break;
        case 4:
          PanzerPrefabDicSetAliesFriendBf4();
          PanzerPrefabDicSetAliesEnemyBf4();
          break;
        case 5:
          PanzerPrefabDicSetAliesFriendBf5();
          PanzerPrefabDicSetAliesEnemyBf5();
          break;
        case 6:
          PanzerPrefabDicSetAliesFriendBf6();
          PanzerPrefabDicSetAliesEnemyBf6();
          break;
        case 7:
          PanzerPrefabDicSetWestFriendBf7();
          PanzerPrefabDicSetWestEnemyBf7();
          break;
        case 8:
          PanzerPrefabDicSetWestFriendBf8();
          PanzerPrefabDicSetWestEnemyBf8();
          break;
        case 9:
          PanzerPrefabDicSetWestFriendBf9();
          PanzerPrefabDicSetWestEnemyBf9();
          break;
        case 10:
          PanzerPrefabDicSetWestFriendBf10();
          PanzerPrefabDicSetWestEnemyBf10();
          break;
        default:
          break;
      }
      break;
  }
}

// One set of player tanks serves every mode and stage, so it is added once before the mode is
// looked at. Friends and enemies follow from the switch.
void GameMngCtrl::PanzerPrefabDicSetUSSR() {
  const int n = Stage();
  // A battlefield outside 1-10 adds nothing, not even the player's tanks.
  if (InheritData::Mode != Mode::Battlefield || (n >= 1 && n <= 10)) PanzerPrefabDicSetUSSRSub();
  switch (InheritData::Mode) {
    case Mode::Campaign:
      PanzerPrefabDicSetUSSRFriend();
      // Below stage 176 the enemies still vary by period, since the called method splits the
      // stages again at 51 and 101. From 176 on they are the East set, which no other country's
      // campaign uses.
      if (n < ColdWarStage) {
        PanzerPrefabDicSetAliesEnemy();
      } else {
        PanzerPrefabDicSetEastEnemy();
      }
      break;
    case Mode::Event1:
    case Mode::Event2:
    case Mode::Event3:
      PanzerPrefabDicSetUSSRFriend();
      PanzerPrefabDicSetUSSREnemyEvent();
      break;
    case Mode::Battlefield:
      // Battlefields 1 to 6 load the same pairs as for the UK and the USA, so a change to one of
      // those families affects all three. From 7 on the USSR takes the East pairs throughout.
      switch (n) {
        case 1:
          PanzerPrefabDicSetAliesFriendBf1();
          PanzerPrefabDicSetAliesEnemyBf1();
          break;
        case 2:
          PanzerPrefabDicSetAliesFriendBf2();
          PanzerPrefabDicSetAliesEnemyBf2();
          break;
        case 3:
          PanzerPrefabDicSetAliesFriendBf3();
          PanzerPrefabDicSetAliesEnemyBf3();
          break;
        case 4:
          PanzerPrefabDicSetAliesFriendBf4();
          PanzerPrefabDicSetAliesEnemyBf4();
          break;
        case 5:
          PanzerPrefabDicSetAliesFriendBf5();
          PanzerPrefabDicSetAliesEnemyBf5();
          break;
        case 6:
          PanzerPrefabDicSetAliesFriendBf6();
          PanzerPrefabDicSetAliesEnemyBf6();
          break;
        case 7:
          PanzerPrefabDicSetEastFriendBf7();
          PanzerPrefabDicSetEastEnemyBf7();
          break;
        case 8:
          PanzerPrefabDicSetEastFriendBf8();
          PanzerPrefabDicSetEastEnemyBf8();
          break;
        case 9:
          PanzerPrefabDicSetEastFriendBf9();
          PanzerPrefabDicSetEastEnemyBf9();
          break;
        case 10:
          PanzerPrefabDicSetEastFriendBf10();
          PanzerPrefabDicSetEastEnemyBf10();
          break;
        default:
          break;
      }
      break;
  }
}

// Built like the USSR method, with a single player set, but the campaign's enemies from stage 176
// are the West set.
void GameMngCtrl::PanzerPrefabDicSetUSA() {
  const int n = Stage();
  // A battlefield outside 1-10 adds nothing, not even the player's tanks.
  if (InheritData::Mode != Mode::Battlefield || (n >= 1 && n <= 10)) PanzerPrefabDicSetUSASub();
  switch (InheritData::Mode) {
    case Mode::Campaign:
      PanzerPrefabDicSetUSAFriend();
      if (n < ColdWarStage) {
        PanzerPrefabDicSetAliesEnemy();
      } else {
        PanzerPrefabDicSetWestEnemy();
      }
      break;
    case Mode::Event1:
    case Mode::Event2:
    case Mode::Event3:
      PanzerPrefabDicSetUSAFriend();
      PanzerPrefabDicSetUSAEnemyEvent();
      break;
    case Mode::Battlefield:
      switch (n) {
        case 1:
          PanzerPrefabDicSetAliesFriendBf1();
          PanzerPrefabDicSetAliesEnemyBf1();
          break;
        case 2:
          PanzerPrefabDicSetAliesFriendBf2();
          PanzerPrefabDicSetAliesEnemyBf2();
          break;
        case 3:
          PanzerPrefabDicSetAliesFriendBf3();
          PanzerPrefabDicSetAliesEnemyBf3();
          break;
        case 4:
          PanzerPrefabDicSetAliesFriendBf4();
          PanzerPrefabDicSetAliesEnemyBf4();
          break;
        case 5:
          PanzerPrefabDicSetAliesFriendBf5();
          PanzerPrefabDicSetAliesEnemyBf5();
          break;
        case 6:
          PanzerPrefabDicSetAliesFriendBf6();
          PanzerPrefabDicSetAliesEnemyBf6();
          break;
        case 7:
          PanzerPrefabDicSetWestFriendBf7();
          PanzerPrefabDicSetWestEnemyBf7();
          break;
        case 8:
          PanzerPrefabDicSetWestFriendBf8();
          PanzerPrefabDicSetWestEnemyBf8();
          break;
        // The one East pair in this list; battlefields 7, 8 and 10 take West pairs.
        case 9:
          PanzerPrefabDicSetEastFriendBf9();
          PanzerPrefabDicSetEastEnemyBf9();
          break;
        case 10:
          PanzerPrefabDicSetWestFriendBf10();
          PanzerPrefabDicSetWestEnemyBf10();
          break;
        default:
          break;
      }
      break;
  }
}

// A vehicle's number is its place in VehicleNames, counted from 1: "Jeep" is 4, "M35" 15 and
// "BTR-152" 16. New names belong at the end, because inserting one earlier renumbers all that
// follow.
void GameMngCtrl::VehiclePrefabDicSet() {
  VehiclePrefabDic = {};
  int number = 1;
  for (const char* name : VehicleNames) VehiclePrefabDic.emplace(number++, UnitTemplates::Vehicle(name));
}
