/*
 * Turns the player's input into driving, aiming and firing, and keeps the battle's top bar up to
 * date. Each frame Update reads the stick into goAhead, spLvl and turnFlag, which the engine sound
 * and the driving step then use; aiming and the display follow. The button methods change the same
 * fields between frames. The lock is shared state: Lock sets enemyObj and the enemy's lockon flag,
 * Aim follows or drops it, and FixeInfo shows it. For a tank without a turret, moveTankDestroyer
 * marks that the hull is turning toward the lock, and steering or driving cancels it.
 */
#include "battle/units/Player.h"

#include <exception>
#include <string>

#include "battle/control/GameMngCtrl.h"
#include "battle/units/Enemy.h"
#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace {

// The stick drives at this speed level whatever the tank's top level.
constexpr int StickSpeedLevel = 2;
// Turning on the spot: degrees per second per unit of PivotTurnSpeed.
constexpr float SpotTurnRate = 3.6f;
// Labels of the player's and the enemy's names.
constexpr int NameFontSize = 20;
// The accuracy roll on the move: an integer from 0 to 100 inclusive.
constexpr int AccuracyRollEnd = 101;

// Gives an empty handle when the object is absent, so a scene may lack a widget; the users test
// the handle before writing to it.
template <class T>
engine::Handle<T> FindOn(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object != nullptr ? engine::Handle<T>(object->GetComponent<T>()) : engine::Handle<T>();
}

}  // namespace

void Player::Start() {
  Tank::Start();
  // A tank that is no owned tank (999, the empty squad slot) drives with the catalogue's figures.
  pData = CustomNum == UserStaticData::EmptySlot ? CatalogueData() : GetPanzerDataBattle(CustomNum);
  // The controller is looked up only here. Without it Update returns at once and the tank takes no
  // input.
  if (engine::GameObject* manager = engine::GameObject::Find("GameManager")) gmc = manager->GetComponent<GameMngCtrl>();
  TakeParts();
  engine::Transform* d = GetTransform()->Find("DamyEnemy");
  damyEnemy = d != nullptr ? d->GetGameObject() : nullptr;

  playerLifeSlider = FindOn<engine::Slider>("PlayerLifeSlider");
  if (playerLifeSlider) {
    // The bar's full length is the life at the start of the battle, so it begins full; pData must
    // be loaded before this.
    playerLifeSlider->SetMaxValue(static_cast<float>(pData.NowHP));
    playerLifeSlider->SetValue(static_cast<float>(pData.NowHP));
  }
  playerName = FindOn<engine::Text>("PlayerName");
  if (playerName) {
    playerName->fontSize = NameFontSize;
    playerName->text = pData.Abbreviation;
  }
  playerBulletsNum = FindOn<engine::Text>("PlayerBulletsNum");
  if (playerBulletsNum) playerBulletsNum->text = std::to_string(pData.NowBulletNum);
  enemyLifeSlider = FindOn<engine::Slider>("EnemyLifeSlider");
  enemyName = FindOn<engine::Text>("EnemyName");
  if (enemyName) enemyName->fontSize = NameFontSize;
  enemyBulletsNum = FindOn<engine::Text>("EnemyBulletsNum");
  joystick = FindOn<engine::FloatingJoystick>("Floating Joystick");

  moveTankDestroyer = false;
  engine::Log::Write("p tankSound=" + (tankSound ? tankSound->ToString() : std::string("null")));
}

void Player::Update() {
  GameMngCtrl* manager = gmc.Get();
  if (manager == nullptr || !manager->PlayerAlive) return;
  try {
    // The order matters: Controls settles this frame's goAhead and turnFlag before the sound and
    // the driving read them, and Aim settles the lock before FixeInfo shows it.
    Controls();
    EngineSoundStep();
    Drive();
    Aim();
    FixeInfo();
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Player:") + e.what());
  }
}

void Player::Controls() {
  // With the Legacy interface the stick is not read, so the direction and level set by FwBtn and
  // BkBtn persist; otherwise the code below overwrites them every frame.
  if (ppui == InheritData::PUserInterface::Legacy) return;
  float h = engine::Input::GetAxis("L_Stick_H");
  float v = engine::Input::GetAxis("L_Stick_V");
  // The input axes come first; the on-screen stick is read only when both are exactly 0.
  if (h == 0.0f && v == 0.0f) {
    if (engine::FloatingJoystick* stick = joystick.Get()) {
      h = stick->Horizontal();
      v = stick->Vertical();
    }
  }
  const bool forward = v >= StickThreshold;
  const bool reverse = v <= -StickThreshold;
  if (forward || reverse) {
    goAhead = forward ? 1 : 2;
    spLvl = StickSpeedLevel;
    moveTankDestroyer = false;
  } else {
    goAhead = 0;
    spLvl = 0;
  }
  // Steering is mirrored in reverse, as a driver backing up steers.
  const bool right = h >= StickThreshold;
  const bool left = h <= -StickThreshold;
  // With the stick pulled back and to the right, v = -1 and h = 1, the first test sees left
  // (false) and the second sees right (true), so LTBtn runs.
  if (reverse ? left : right) {
    RTBtn();
  } else if (reverse ? right : left) {
    LTBtn();
  } else {
    turnFlag = false;
  }
}

void Player::EngineSoundStep() {
  if (goAhead != 0 || turnFlag) {
    StartEngineSound(goAhead == 2);
  } else if (moveTankDestroyer) {
    StartEngineSound(false);
  } else {
    StopEngineSound();
  }
}

void Player::Drive() {
  const float dt = engine::Time::deltaTime();
  if (goAhead == 1) {
    GetTransform()->Translate({0.0f, MoveDistance(pData.FwSpeed, spLvl, dt), 0.0f});
    TankTreadMarkSet();
  } else if (goAhead == 2) {
    GetTransform()->Translate({0.0f, -MoveDistance(pData.BkSpeed, spLvl, dt), 0.0f});
    TankTreadMarkSet();
  }
}

void Player::Aim() {
  if (pData.PanzerType == PanzerData::TankType::Panzer) {
    LookAt2D();
    return;
  }
  // Without a turret the lock lasts only while the hull turns toward it: once steering or driving
  // clears the flag, the lock and its mark are dropped below.
  if (moveTankDestroyer) {
    TurningBody(enemyObj.Get());
    return;
  }
  if (Enemy* locked = enemyObj.Get()) locked->lockon = false;
  enemyObj = nullptr;
  // Makes FixeInfo show "Nothing..." rather than "Destroyed..." for a lock that was given up.
  notLocking = true;
}

void Player::RTBtn() {
  moveTankDestroyer = false;
  z = GetTransform()->GetRotation();
  if (z > 0.0f) {
    // With PivotTurnSpeed 20 and a frame of 0.02 s this turns 0.02 * 3.6 * 20 = 1.44 degrees.
    z = z - engine::Time::deltaTime() * SpotTurnRate * pData.PivotTurnSpeed;
  } else {
    z = 360.0f;  // a heading of exactly 0 wraps without turning this frame
  }
  GetTransform()->SetRotation(z);
  // While the tank moves, Drive lays the tread marks, so they are laid here only for a turn on the
  // spot.
  if (goAhead == 0) TankTreadMarkSet();
  turnFlag = true;
}

void Player::LTBtn() {
  moveTankDestroyer = false;
  z = GetTransform()->GetRotation();
  z = z + engine::Time::deltaTime() * SpotTurnRate * pData.PivotTurnSpeed;
  GetTransform()->SetRotation(z);
  if (goAhead == 0) TankTreadMarkSet();
  turnFlag = true;
}

// Works like a gear lever that passes through a stop: in reverse at level 2, the first press gives
// level 1, the second level 0 and a halt, and the third starts forward at level 1. MaxSpLvl limits
// the later steps up.
void Player::FwBtn() {
  moveTankDestroyer = false;
  if (goAhead == 0) {
    goAhead = 1;
    spLvl += 1;
  } else if (goAhead == 1) {
    if (spLvl < pData.MaxSpLvl) spLvl += 1;
  } else if (goAhead == 2) {
    if (spLvl > 0) spLvl -= 1;
    if (spLvl == 0) goAhead = 0;
  }
}

// The mirror image of FwBtn: it slows a forward drive to a halt before reverse can engage.
void Player::BkBtn() {
  moveTankDestroyer = false;
  if (goAhead == 0) {
    goAhead = 2;
    spLvl += 1;
  } else if (goAhead == 2) {
    if (spLvl < pData.MaxSpLvl) spLvl += 1;
  } else if (goAhead == 1) {
    if (spLvl > 0) spLvl -= 1;
    if (spLvl == 0) goAhead = 0;
  }
}

void Player::LookAt2D() {
  Enemy* locked = enemyObj.Get();
  // With no enemy locked the turret aims at the tank's own "DamyEnemy" child instead.
  Tank::LookAt2D(locked != nullptr ? locked->GetGameObject() : damyEnemy.Get());
}

void Player::TurningBody(Enemy* obj) { Tank::TurningBody(obj != nullptr ? obj->GetGameObject() : nullptr); }

void Player::Lock(int index) {
  if (Enemy* old = enemyObj.Get()) old->lockon = false;
  GameMngCtrl* manager = gmc.Get();
  // The list may have shrunk since the last press, or the entry's tank be gone:
  // then there is no new lock.
  if (manager == nullptr || index < 0 || index >= static_cast<int>(manager->EnemyList.size())) return;
  engine::GameObject* target = manager->EnemyList[static_cast<std::size_t>(index)].Get();
  Enemy* enemy = target != nullptr ? target->GetComponent<Enemy>() : nullptr;
  if (enemy == nullptr) return;
  enemyObj = enemy;
  enemy->lockon = true;
  // Needed for the lock to hold: without the flag the next Aim would drop it again.
  if (pData.PanzerType == PanzerData::TankType::Jagdpanzer) moveTankDestroyer = true;
}

void Player::LockingBtnR() {
  GameMngCtrl* manager = gmc.Get();
  if (manager == nullptr || manager->EnemyList.empty()) return;
  enemySw += 1;
  // Wraps past the end: with three enemies, index 2 becomes 3 and then 0. LockingBtnL shares
  // enemySw and wraps the other way, from 0 to 2.
  if (enemySw >= static_cast<int>(manager->EnemyList.size())) enemySw = 0;
  Lock(enemySw);
}

void Player::LockingBtnL() {
  GameMngCtrl* manager = gmc.Get();
  if (manager == nullptr || manager->EnemyList.empty()) return;
  enemySw -= 1;
  if (enemySw < 0) enemySw = static_cast<int>(manager->EnemyList.size()) - 1;
  Lock(enemySw);
}

void Player::GunFireBtn() {
  // On the move a shot may go wide: the miss shell instead of the aimed one.
  const engine::Template* shell = &bullet;
  // Only driving forward or back risks a miss; a tank that stands or turns on the spot fires the
  // aimed shell.
  if (goAhead != 0) {
    const int r = engine::Random::Range(0, AccuracyRollEnd);
    // An accuracy of 80 keeps the aimed shell for rolls 0 to 80, which is 81 of 101 values; at 100
    // no roll misses.
    if (!(pData.ShootingAccuracy >= static_cast<float>(r))) shell = &hazuredama;
  }
  FireRound(*shell);
  if (playerBulletsNum) playerBulletsNum->text = std::to_string(pData.NowBulletNum);
}

void Player::FixeInfo() {
  if (playerLifeSlider) playerLifeSlider->SetValue(static_cast<float>(pData.NowHP));
  if (playerBulletsNum) playerBulletsNum->text = std::to_string(pData.NowBulletNum);
  Enemy* locked = enemyObj.Get();
  // A lock whose enemy is gone or has no life left falls through to the empty display below.
  if (locked != nullptr && locked->pData.NowHP >= 1) {
    if (enemyLifeSlider) {
      enemyLifeSlider->SetMaxValue(static_cast<float>(locked->pData.MaxHP));
      enemyLifeSlider->SetValue(static_cast<float>(locked->pData.NowHP));
    }
    if (enemyName) enemyName->text = locked->pData.Abbreviation;
    if (enemyBulletsNum) enemyBulletsNum->text = std::to_string(locked->pData.NowBulletNum);
    notLocking = false;
    return;
  }
  if (enemyLifeSlider) enemyLifeSlider->SetValue(0.0f);
  // notLocking stays false after a living enemy was shown, so losing that enemy reads
  // "Destroyed...".
  if (enemyName) enemyName->text = notLocking ? "Nothing..." : "Destroyed...";
  if (enemyBulletsNum) enemyBulletsNum->text = "-";
  // Ends the hull's turn toward a lost target, so a turretless tank gives up the lock at the next
  // Aim unless a new one is taken first.
  moveTankDestroyer = false;
}

void Player::Stop() {
  goAhead = 0;
  spLvl = 0;
}

void Player::TurretMove() {
  engine::GameObject* top = turret.Get();
  Enemy* locked = enemyObj.Get();
  if (top == nullptr || locked == nullptr) return;
  auto* body = top->GetComponent<engine::Rigidbody2D>();
  if (body == nullptr) return;
  const engine::Vector3 d = locked->GetTransform()->GetPosition() - top->GetTransform()->GetPosition();
  // Normalizing makes the speed independent of the distance: an offset of (3, 4) gives the
  // direction (0.6, 0.8), scaled by TurretSpeed.
  body->SetVelocity(d.XY().Normalized() * pData.TurretSpeed);
}
