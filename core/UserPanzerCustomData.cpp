/*
 * Maps the twelve counters of one tank to preferences keys and back. Two parallel tables pair each
 * key stem with a member, and Load and Save walk them by index, so the per-country methods merely
 * supply a key infix. Nothing here flushes the store; the caller does that once its writes are
 * done.
 */
#include "core/UserPanzerCustomData.h"

#include <array>

#include "engine/system/Prefs.h"

namespace {

// The twelve key stems, in the order they are read, written and deleted.
constexpr std::array<const char*, 12> kFieldKeys = {
    "CustomPanzerNumber",      "CustomShootingAccuracyAdd", "CustomMaxHPAdd",     "CustomPenetratingPowerAdd",
    "CustomDamageAdd",         "CustomTurretSpeedAdd",      "CustomFwSpeedAdd",   "CustomBkSpeedAdd",
    "CustomPivotTurnSpeedAdd", "CustomFrontArmorAdd",       "CustomSideArmorAdd", "CustomRearArmorAdd",
};

// The fields in the same order as their keys.
using Field = int UserPanzerCustomData::*;
// Entry i must belong to kFieldKeys[i]; swapping two entries in just one table would load stored
// values into the wrong counters.
constexpr std::array<Field, 12> kFields = {
    &UserPanzerCustomData::PanzerNumber,      &UserPanzerCustomData::ShootingAccuracyAdd,
    &UserPanzerCustomData::MaxHPAdd,          &UserPanzerCustomData::PenetratingPowerAdd,
    &UserPanzerCustomData::DamageAdd,         &UserPanzerCustomData::TurretSpeedAdd,
    &UserPanzerCustomData::FwSpeedAdd,        &UserPanzerCustomData::BkSpeedAdd,
    &UserPanzerCustomData::PivotTurnSpeedAdd, &UserPanzerCustomData::FrontArmorAdd,
    &UserPanzerCustomData::SideArmorAdd,      &UserPanzerCustomData::RearArmorAdd,
};

}  // namespace

// For example, stem "CustomDamageAdd" with infix "UK" and position 3 gives "CustomDamageAddUK3";
// with Germany's infix it is "CustomDamageAdd3".
std::string UserPanzerCustomData::Key(const char* field, const std::string& infix, int num) {
  return std::string(field) + infix + std::to_string(num);
}

void UserPanzerCustomData::Load(const std::string& infix, int num) {
  for (std::size_t i = 0; i < kFieldKeys.size(); ++i) {
    // Every counter is assigned, so nothing of the object's earlier contents survives a load, even
    // where keys are missing.
    this->*kFields[i] = engine::Prefs::GetInt(Key(kFieldKeys[i], infix, num), 0);
  }
}

void UserPanzerCustomData::Save(const std::string& infix, int num) const {
  for (std::size_t i = 0; i < kFieldKeys.size(); ++i) {
    engine::Prefs::SetInt(Key(kFieldKeys[i], infix, num), this->*kFields[i]);
  }
}

// Needs no object, since positions past the end of the owned list have none.
void UserPanzerCustomData::Delete(const std::string& infix, int num) {
  for (const char* field : kFieldKeys) {
    engine::Prefs::DeleteKey(Key(field, infix, num));
  }
}

void UserPanzerCustomData::LoadUserPanzerCustomData(int num) { Load("", num); }
void UserPanzerCustomData::SaveUserPanzerCustomData(int num) const { Save("", num); }
void UserPanzerCustomData::LoadUserPanzerCustomDataUk(int num) { Load("UK", num); }
void UserPanzerCustomData::SaveUserPanzerCustomDataUk(int num) const { Save("UK", num); }
void UserPanzerCustomData::LoadUserPanzerCustomDataUssr(int num) { Load("USSR", num); }
void UserPanzerCustomData::SaveUserPanzerCustomDataUssr(int num) const { Save("USSR", num); }
void UserPanzerCustomData::LoadUserPanzerCustomDataUsa(int num) { Load("USA", num); }
void UserPanzerCustomData::SaveUserPanzerCustomDataUsa(int num) const { Save("USA", num); }
