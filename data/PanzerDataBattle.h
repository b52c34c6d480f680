#pragma once

#include <string>

#include "data/PanzerData.h"

// The statistics of one tank in one battle: a fresh copy of the combat values
// of its catalogue row (PanzerDataManager::PanzerDataBattleCreate), owned by
// the tank for the length of the battle. The battle changes NowHP and
// NowBulletNum here, never the catalogue row.
class PanzerDataBattle {
 public:
  int PanzerNumber = 0;
  std::string Abbreviation;
  PanzerData::TankType PanzerType = PanzerData::TankType::Panzer;
  int MaxSpLvl = 0;
  int MaxHP = 0;
  int NowHP = 0;  // set by the tank when it enters the battle
  float LoadTime = 0.0f;
  int MaxBulletNum = 0;
  int NowBulletNum = 0;  // set by the tank when it enters the battle
  float BehaviorTime = 0.0f;
  bool EquipStabilizer = false;
  float ShootingAccuracy = 0.0f;
  int PenetratingPower = 0;
  int Damage = 0;
  float TurretSpeed = 0.0f;
  float FwSpeed = 0.0f;
  float BkSpeed = 0.0f;
  float PivotTurnSpeed = 0.0f;
  int FrontArmor = 0;
  int FrontArmorAngle = 0;
  int SideArmor = 0;
  int SideArmorAngle = 0;
  int RearArmor = 0;
  int RearArmorAngle = 0;
  int Point = 0;  // kill score: the row's Price / 60
};
