#pragma once

#include <cstdint>
#include <string>

// One row of the tank catalogue: the fixed description of one tank model of
// the current country, keyed by its tank number. The catalogue builders of
// PanzerDataManager write every field; everybody else only reads a row.
//
// Every field starts at its zero value (0, 0.0, false, empty text). A text the
// builders never write (Description, and MainGun/Engine of a number without
// base statistics) stays empty: the empty text is this record's "no text".
class PanzerData {
 public:
  // Kind of model; the battle picks its computer behaviour and turret
  // handling by it.
  enum class TankType : std::int32_t {
    Panzer = 0,       // tank with a turret
    Jagdpanzer = 1,   // tank destroyer, gun fixed in the hull (TurretSpeed 0)
    AntitankGun = 2,  // towed anti-tank gun
    APC = 3,          // unarmed armoured carrier: no gun, no shells
  };

  int PanzerNumber = 0;      // catalogue key
  std::string PanzerName;    // full localised name
  std::string Abbreviation;  // short localised name
  int TecLvl = 0;            // lowest technology level the shop offers it at; 999 = never
  int TecLvlLow = 0;         // offered while the level is below this; 999 = no upper end
  TankType PanzerType = TankType::Panzer;
  int MaxSpLvl = 0;           // speed level the tank drives at
  float LoadTime = 0.0f;      // reload time figure, seconds
  int MaxBulletNum = 0;       // shells carried at the start of a battle
  float BehaviorTime = 0.0f;  // rate of the computer player's decision clock
  int Price = 0;              // points to buy; basis of the kill score and sale price
  int EvolvePrice = 0;        // points to evolve a tank INTO this model
  bool EquipStabilizer = false;
  float ShootingAccuracy = 0.0f;  // percent, used when firing on the move
  int MaxHP = 0;
  int PenetratingPower = 0;     // mm
  int Damage = 0;               // hit points taken by a penetrating hit
  float TurretSpeed = 0.0f;     // turret turning rate factor; 0 = no turret
  float FwSpeed = 0.0f;         // forward speed, battle units (screens show x1000)
  float BkSpeed = 0.0f;         // reverse speed, battle units
  float PivotTurnSpeed = 0.0f;  // hull turning rate factor
  int FrontArmor = 0;           // mm
  int FrontArmorAngle = 0;      // degrees from the horizontal, 90 = vertical plate
  int SideArmor = 0;
  int SideArmorAngle = 0;
  int RearArmor = 0;
  int RearArmorAngle = 0;
  float Length = 0.0f;      // metres
  float Width = 0.0f;       // metres
  float Height = 0.0f;      // metres
  float Weight = 0.0f;      // tonnes; stage weight limits test it
  float Speed = 0.0f;       // real top speed in km/h, spec sheet only
  std::string MainGun;      // gun designation, the same in every language
  std::string Country;      // localised name of the maker
  std::string Description;  // never written, never read
  std::string Engine;       // engine designation
  int Crew = 0;
  int EvolveLevel = 0;         // technology level needed to evolve; 999 = never
  int EvolvePanzerNumber = 0;  // number this model evolves into; 0 = none
  bool Lock = false;           // strengthening and sale priced from StrengthenPrice
  int StrengthenPrice = 0;
  bool Limited = false;  // the shop hides it while the player owns one
};
