/*
 * Holds the mechanics that tank classes call one frame at a time: driving, turning, reloading and
 * firing. The statistics in pData feed every one of these steps, so a derived set-up has to fill
 * pData and take the turret and gun before they are used. Reload and GunFireProc pass the shot
 * between them through the shoot flag and the gauge. Driving and hull turning share one engine
 * sound and one tread-mark deadline.
 */
#include "battle/units/Tank.h"

#include <cmath>
#include <string>

#include "battle/templates/BattleSounds.h"
#include "battle/weapons/Bullet.h"
#include "core/InheritData.h"
#include "core/SoundEffect.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"

namespace {

// The clip of the engine sound on a tank's SoundEffect.
constexpr int EngineClip = 0;
// Catalogue speeds are small figures: this much of them is "standing still",
// and ten times the rest is the distance of one second at one speed level.
constexpr float SpeedOffset = 0.009f;
constexpr float SpeedScale = 10.0f;
// A tank turns toward a far target by this many degrees per unit of rate.
constexpr float FullTurnStep = 5.0f;
// The hull does not turn for a remaining step this small.
constexpr float HullTurnDeadBand = 0.5f;
// The reload gauge fills at this rate times reloadTimeBase / LoadTime per second.
constexpr float ReloadRate = 30.0f;
constexpr float FullLoad = 100.0f;
// Radians to degrees as the turning rule writes it.
constexpr float RadToDeg = 57.29578f;
// Engine pitch = this / the speed driven, so a slower tank sounds higher.
constexpr float PitchBase = 0.05f;
// The behaviour clock decides when it reaches this.
constexpr float DecisionAt = 100.0f;
// Stage hazards slow an owned tank.
constexpr float SnowFactor = 0.7f;
constexpr float DesertFactor = 0.85f;

}  // namespace

// The offset comes off before scaling, so a speed of 0.059 at level 2 covers 0.05 * 2 * 10 = 1
// unit per second. A speed below the offset gives a negative distance.
float Tank::MoveDistance(float speed, int level, float dt) {
  return dt * ((speed - SpeedOffset) * static_cast<float>(level)) * SpeedScale;
}

float Tank::HeadingTo(const engine::Vector3& from, const engine::Vector3& to) {
  const engine::Vector3 d = to - from;
  const float a = std::atan2(d.y, d.x) * RadToDeg;
  // atan2 measures from the right-hand axis, so a quarter turn comes off to put 0 at up. A target
  // to the right (0) becomes 270, one to the left (180) becomes 90 and one straight below (-90)
  // becomes 180.
  return a >= 90.0f ? a - 90.0f : a - 90.0f + 360.0f;
}

// Compares the way round in both directions and signs the step for the shorter one. From 350 to
// 10, clockwise is 340 and anticlockwise 20, so the result is +5. Callers scale the step by frame
// time and a turning rate, so it is not an angle to add directly.
float Tank::TurnStep(float c, float t) {
  if (c == t) return 0.0f;
  float e = FullTurnStep;
  float anticlockwise = 0.0f;
  float clockwise = 0.0f;
  if (t > c) {
    // Near the target the step shrinks with the plain difference, so the turn eases in: 2 degrees
    // left gives 2 instead of 5.
    if (t - c < FullTurnStep) e = t - c;
    anticlockwise = t - c;
    clockwise = 360.0f - t + c;
  } else {
    if (c - t < FullTurnStep) e = c - t;
    clockwise = c - t;
    anticlockwise = t + 360.0f - c;
  }
  // A tie (a target dead behind) turns anticlockwise.
  return clockwise < anticlockwise ? -e : e;
}

void Tank::Start() {
  tankTreadMarkSetTime = engine::Time::time() + tankTreadMarkTimeInterval;
  engine::Transform* point = GetTransform()->Find("CenterPoint");
  // Falling back to the tank itself gives tread marks a place even when the template has no such
  // child.
  centerPoint = point != nullptr ? point->GetGameObject() : GetGameObject();
  destroy = false;
  const engine::Template sound = engine::Template::Load("TankSound");
  if (sound) tankSound = engine::Instantiate(sound);
  engine::Log::Write("tankSound=" + (tankSound ? tankSound->ToString() : std::string("null")));
}

// The sound object was instantiated without a parent, so the tank has to remove it itself.
void Tank::OnDestroy() {
  if (tankSound) {
    engine::Destroy(tankSound);
    engine::Log::Write("Tank: " + GetGameObject()->ToString() + " removes its engine sound");
  }
}

// A missing child leaves its handle empty; LookAt2D and MakeAtGun then do nothing.
void Tank::TakeParts() {
  rigidbody2D = GetComponent<engine::Rigidbody2D>();
  engine::Transform* t = GetTransform()->Find("Turret");
  turret = t != nullptr ? t->GetGameObject() : nullptr;
  engine::Transform* g = GetTransform()->Find("Turret/Gun");
  gun = g != nullptr ? g->GetGameObject() : nullptr;
}

PanzerDataBattle Tank::CatalogueData() const {
  PanzerDataBattle r = PanzerDataManager::PanzerDataBattleCreate(PanzerNumber);
  r.NowHP = r.MaxHP;
  r.NowBulletNum = r.MaxBulletNum;
  return r;
}

PanzerDataBattle Tank::GetPanzerDataBattle(int CustomNum) const {
  PanzerDataBattle r = PanzerDataManager::PanzerDataBattleCreate(PanzerNumber);
  const UserPanzerCustomData& c = UserStaticData::GetUserPanzerCustomData(CustomNum);
  r.NowBulletNum = r.MaxBulletNum;
  r.MaxHP = r.MaxHP + c.MaxHPAdd * PanzerDataManager::AddHP;
  // Current life is copied after the upgrade is added, so the tank starts with its raised maximum.
  r.NowHP = r.MaxHP;
  r.PenetratingPower += c.PenetratingPowerAdd * PanzerDataManager::AddPenetratingPower;
  r.Damage += c.DamageAdd * PanzerDataManager::AddDamage;
  r.TurretSpeed += static_cast<float>(c.TurretSpeedAdd) * PanzerDataManager::AddTurretSpeed;
  r.FwSpeed += static_cast<float>(c.FwSpeedAdd) * PanzerDataManager::AddSpeed;
  r.BkSpeed += static_cast<float>(c.BkSpeedAdd) * PanzerDataManager::AddSpeed;
  r.PivotTurnSpeed += static_cast<float>(c.PivotTurnSpeedAdd) * PanzerDataManager::AddPivotTurnSpeed;
  r.FrontArmor += c.FrontArmorAdd * PanzerDataManager::AddArmor;
  r.SideArmor += c.SideArmorAdd * PanzerDataManager::AddArmor;
  r.RearArmor += c.RearArmorAdd * PanzerDataManager::AddArmor;
  // The slowdown scales the upgraded figures, and only driving and hull turning; turret speed is
  // untouched. With both stage flags set the factors multiply to 0.7 * 0.85 = 0.595.
  if (InheritData::SnowStage) {
    r.FwSpeed *= SnowFactor;
    r.BkSpeed *= SnowFactor;
    r.PivotTurnSpeed *= SnowFactor;
  }
  if (InheritData::DesertStage) {
    r.FwSpeed *= DesertFactor;
    r.BkSpeed *= DesertFactor;
    r.PivotTurnSpeed *= DesertFactor;
  }
  return r;
}

SoundEffect* Tank::EngineSound() const {
  engine::GameObject* sound = tankSound.Get();
  return sound != nullptr ? sound->GetComponent<SoundEffect>() : nullptr;
}

// Callers run this every frame while moving; a clip already playing returns early and is not
// restarted.
void Tank::StartEngineSound(bool reverse) {
  SoundEffect* sound = EngineSound();
  if (sound == nullptr || sound->IsPlayng()) return;
  if (reverse) {
    SetPitchBk();
  } else {
    SetPitchFw();
  }
  if (!UserStaticData::IsSeMute()) sound->PlaySound(EngineClip);
}

void Tank::StopEngineSound() {
  SoundEffect* sound = EngineSound();
  if (sound != nullptr && sound->IsPlayng()) sound->StopSound();
}

void Tank::MoveOn() {
  StartEngineSound(false);
  spLvl = pData.MaxSpLvl;
  GetTransform()->Translate({0.0f, MoveDistance(pData.FwSpeed, spLvl, engine::Time::deltaTime()), 0.0f});
  TankTreadMarkSet();
}

void Tank::BackMoveOn() {
  StartEngineSound(true);
  spLvl = pData.MaxSpLvl;
  GetTransform()->Translate({0.0f, -MoveDistance(pData.BkSpeed, spLvl, engine::Time::deltaTime()), 0.0f});
  TankTreadMarkSet();
}

// The step is multiplied by the rate: a full step of 5 with TurretSpeed 8 and divisor 4 turns 5 *
// 2 = 10 degrees per second.
void Tank::LookAt2D(engine::GameObject* obj) {
  engine::GameObject* pivot = turret.Get();
  if (obj == nullptr || pivot == nullptr) return;
  engine::Transform* t = pivot->GetTransform();
  const float target = HeadingTo(t->GetPosition(), obj->GetTransform()->GetPosition());
  const float c = t->GetRotation();
  const float e = TurnStep(c, target);
  if (e == 0.0f) return;
  t->SetRotation(c + e * engine::Time::deltaTime() * (pData.TurretSpeed / turretSpeedDivisor));
}

void Tank::TurningBody(engine::GameObject* obj) {
  if (obj == nullptr) return;
  StartEngineSound(false);
  engine::Transform* hull = GetTransform();
  const float target = HeadingTo(hull->GetPosition(), obj->GetTransform()->GetPosition());
  const float c = hull->GetRotation();
  const float e = TurnStep(c, target);
  if (e == 0.0f) return;
  // Inside the dead band the hull holds its heading and falls silent, which keeps it from
  // jittering around the target.
  if (std::fabs(e) > HullTurnDeadBand) {
    hull->SetRotation(c + e * engine::Time::deltaTime() * pData.PivotTurnSpeed);
    TankTreadMarkSet();
  } else {
    StopEngineSound();
  }
}

// With reloadTimeBase 6 and LoadTime 9 the gauge gains 30 * 6 / 9 = 20 per second and is full
// after about 5 seconds. It then stays capped with shoot set until GunFireProc empties it.
void Tank::Reload() {
  if (!reload) return;
  _loadTime += engine::Time::deltaTime() * ReloadRate * (reloadTimeBase / pData.LoadTime);
  if (_loadTime > FullLoad) {
    _loadTime = FullLoad;
    shoot = true;
  }
}

engine::GameObject* Tank::MakeAtGun(const engine::Template& what) const {
  engine::GameObject* at = gun.Get();
  if (!what || at == nullptr) return nullptr;
  engine::Transform* t = at->GetTransform();
  return engine::Instantiate(what, t->GetPosition(), t->GetRotation());
}

// The shell is made with no power or damage of its own, so both are copied in right after it is
// instantiated. Firing also lowers the round count that GunFireProc tests next.
void Tank::FireRound(const engine::Template& shell) {
  BattleSounds::PlayEffect(BattleSounds::FireClip);
  MakeAtGun(smoke);
  if (engine::GameObject* made = MakeAtGun(shell)) {
    if (Bullet* b = made->GetComponent<Bullet>()) {
      b->Damage = pData.Damage;
      b->PenetratingPower = pData.PenetratingPower;
    }
  }
  pData.NowBulletNum -= 1;
}

void Tank::GunFireProc() {
  if (!shoot) return;
  // A tank that carries no rounds never fires (a count below zero would
  // never reach the last-round test and reload for ever).
  if (pData.NowBulletNum <= 0) {
    reload = false;
    shoot = false;
    _loadTime = 0.0f;
    return;
  }
  FireRound(bullet);
  // The last round ends reloading for good, as nothing here sets reload again.
  if (pData.NowBulletNum == 0) reload = false;
  shoot = false;
  _loadTime = 0.0f;
}

void Tank::SetPitchFw() {
  // A gun that cannot drive keeps the pitch it has.
  SoundEffect* sound = EngineSound();
  // A speed of 0.05 gives pitch 1 and 0.1 gives 0.5; the test for a positive speed also prevents a
  // division by zero.
  if (sound != nullptr && pData.FwSpeed > 0.0f) sound->pitchValue = PitchBase / pData.FwSpeed;
}

void Tank::SetPitchBk() {
  SoundEffect* sound = EngineSound();
  if (sound != nullptr && pData.BkSpeed > 0.0f) sound->pitchValue = PitchBase / pData.BkSpeed;
}

// Both driving and hull turning call this, and the shared deadline keeps them to one mark per
// interval however many calls a frame makes.
void Tank::TankTreadMarkSet() {
  const float now = engine::Time::time();
  if (!(now > tankTreadMarkSetTime)) return;
  engine::GameObject* at = centerPoint.Get();
  if (tankTreadMark && at != nullptr) {
    engine::Transform* t = at->GetTransform();
    engine::Instantiate(tankTreadMark, t->GetPosition(), t->GetRotation());
  }
  tankTreadMarkSetTime = now + tankTreadMarkTimeInterval;
}

void Tank::EnableChild(bool value) {
  engine::Transform* t = GetTransform();
  for (int i = 0; i < t->GetChildCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->GetGameObject();
    if (child->CompareTag("Armor")) child->SetActive(value);
  }
}

// The clock starts at 100, so the first call already decides. After that a BehaviorTime of 50
// gives a decision about every 2 seconds; any excess over 100 is dropped.
bool Tank::Decide() {
  _behaviorTime += pData.BehaviorTime * engine::Time::deltaTime();
  if (_behaviorTime < DecisionAt) return false;
  _behaviorTime = 0.0f;
  return true;
}
