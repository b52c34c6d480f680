#pragma once

#include <string>

// One owned tank: its catalogue tank number and its eleven upgrade counters,
// each a number of upgrade steps.
class UserPanzerCustomData {
 public:
  int PanzerNumber = 0;
  int ShootingAccuracyAdd = 0;
  int MaxHPAdd = 0;
  int PenetratingPowerAdd = 0;
  int DamageAdd = 0;
  int TurretSpeedAdd = 0;
  int FwSpeedAdd = 0;
  int BkSpeedAdd = 0;
  int PivotTurnSpeedAdd = 0;
  int FrontArmorAdd = 0;
  int SideArmorAdd = 0;
  int RearArmorAdd = 0;

  // Reads and writes the twelve preferences keys of owned position num
  // (1-based) of each country; a missing key reads 0.
  void LoadUserPanzerCustomData(int num);
  void SaveUserPanzerCustomData(int num) const;
  void LoadUserPanzerCustomDataUk(int num);
  void SaveUserPanzerCustomDataUk(int num) const;
  void LoadUserPanzerCustomDataUssr(int num);
  void SaveUserPanzerCustomDataUssr(int num) const;
  void LoadUserPanzerCustomDataUsa(int num);
  void SaveUserPanzerCustomDataUsa(int num) const;

  // The same for a country given by its key infix: "" for Germany, "UK",
  // "USSR" or "USA".
  void Load(const std::string& infix, int num);
  void Save(const std::string& infix, int num) const;
  // Deletes the twelve keys of position num, in the order they are written.
  static void Delete(const std::string& infix, int num);
  // The preferences key of one counter: "CustomPanzerNumber" + infix + num.
  static std::string Key(const char* field, const std::string& infix, int num);

  bool operator==(const UserPanzerCustomData&) const = default;
};
