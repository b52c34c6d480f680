/*
 * Turns contacts with a plate into damage and kills. A contact goes from OnTriggerEnter2D to
 * Dispatch, which matches the tags of the entering object and the tank, then to Hit, which asks
 * GetDamage and calls KillTank when life runs out. The shell's Effective flag and the tank's
 * destroy flag are shared by all plates, so one shell counts once and one tank dies once. Contacts
 * are ignored until Update has found the controller.
 */
#include "battle/weapons/Armor.h"

#include <climits>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "battle/control/GameMngCtrl.h"
#include "battle/templates/BattleSounds.h"
#include "battle/units/Player.h"
#include "battle/units/Tank.h"
#include "battle/weapons/Bullet.h"
#include "core/InheritData.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace {

// Degrees to radians as the armour rule writes it.
constexpr float DegToRad = 0.017453292f;

// Only the start of the tag has to match, so a tag with a suffix after the prefix still counts.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// A plate of 60 at 45 degrees gives 60 / 0.7071 = 84.85, truncated to 84.
int Armor::EffectiveThickness(int armour, int angleDegrees) {
  const float effective = static_cast<float>(armour) / std::sin(static_cast<float>(angleDegrees) * DegToRad);
  // A plate lying flat (angle 0) would be infinitely thick: it stops everything.
  if (!(effective < static_cast<float>(INT_MAX)) || !(effective > static_cast<float>(INT_MIN))) return INT_MAX;
  // The negated tests above also catch NaN, which 0 armour at angle 0 produces. Only values that
  // fit an int reach this cast; others would be undefined behaviour.
  return static_cast<int>(effective);
}

void Armor::Start() {
  engine::Transform* up = GetTransform()->GetParent();
  parent = up != nullptr ? up->GetGameObject() : nullptr;
  t1 = up != nullptr ? up->GetGameObject()->GetComponent<Tank>() : nullptr;
}

// Retries each frame until the controller exists, so plates may start before it.
void Armor::Update() {
  if (gmc) return;
  try {
    if (engine::GameObject* object = engine::GameObject::Find("GameManager")) gmc = object->GetComponent<GameMngCtrl>();
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Armor:") + e.what());
  }
}

int Armor::GetDamage(int power, int damage) {
  Tank* tank = t1.Get();
  if (tank == nullptr) throw std::runtime_error("GetDamage: the plate has no tank");
  const PanzerDataBattle& d = tank->pData;
  if (ArmorKind == 0) {
    engine::Log::Write("FrontArmor!!!");
    ac = d.FrontArmor;
    angle = d.FrontArmorAngle;
  } else if (ArmorKind == 1) {
    engine::Log::Write("SideArmor!!!");
    ac = d.SideArmor;
    angle = d.SideArmorAngle;
  } else {
    engine::Log::Write("RearArmor!!!");
    ac = d.RearArmor;
    angle = d.RearArmorAngle;
  }
  // Equality penetrates: against an effective 84, power 84 does full damage and power 83 none.
  return EffectiveThickness(ac, angle) > power ? 0 : damage;
}

void Armor::OnTriggerEnter2D(engine::Collider2D& other) {
  try {
    Dispatch(other);
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Armor:") + e.what());
  }
}

void Armor::Dispatch(engine::Collider2D& other) {
  if (!gmc) return;
  Tank* tank = t1.Get();
  if (tank == nullptr) return;
  engine::GameObject* entering = other.GetGameObject();
  const std::string& tag = entering->GetTag();
  const std::string& side = tank->GetGameObject()->GetTag();
  // Pairs not listed here, such as a friend's shell on the player, do nothing. The -1 values are
  // placeholders that Hit replaces with the shell's own figures.
  if (tag == "PlayerBullets" && StartsWith(side, "Enemy")) {
    Hit(entering, -1, -1, Kill::EnemyWithScore);
  } else if (tag == "FriendBullets" && StartsWith(side, "Enemy")) {
    Hit(entering, -1, -1, Kill::Enemy);
  } else if (tag == "EnemyBullets" && StartsWith(side, "Friend")) {
    Hit(entering, -1, -1, Kill::Friend);
  } else if (tag == "EnemyBullets" && StartsWith(side, "Player")) {
    Hit(entering, -1, -1, Kill::Player);
  } else if (tag == "AntitankMines" && StartsWith(side, "Player")) {
    // A mine has no Bullet to read, so the null shell makes Hit use these fixed values.
    Hit(nullptr, MinePower, MineDamage, Kill::Player);
  } else if (tag == "AntitankMines" && StartsWith(side, "Friend")) {
    Hit(nullptr, MinePower, MineDamage, Kill::Friend);
  } else if (tag == "AntitankMines" && StartsWith(side, "Enemy")) {
    Hit(nullptr, MinePower, MineDamage, Kill::Enemy);
  }
}

void Armor::Hit(engine::GameObject* shell, int power, int damage, Kill kill) {
  BattleSounds::PlayEffect(BattleSounds::HitClip);
  if (shell != nullptr) {
    Bullet* b = shell->GetComponent<Bullet>();
    if (b == nullptr) throw std::runtime_error("the shell " + shell->GetName() + " has no Bullet");
    if (!b->Effective) return;
    // The shell is spent even if this plate stops it, so touching a second plate cannot add
    // damage.
    b->Effective = false;
    power = b->PenetratingPower;
    damage = b->Damage;
  }
  Tank* tank = t1.Get();
  // Further hits on a killed tank end here, so its kill is not scored or reported twice.
  if (tank->destroy) return;
  tank->pData.NowHP -= GetDamage(power, damage);
  // Life is whole points, so 10 life less 10 damage is 0 and kills.
  if (tank->pData.NowHP < 1) KillTank(kill);
}

void Armor::MakeHere(const engine::Template& what) const {
  if (what) engine::Instantiate(what, GetTransform()->GetPosition(), GetTransform()->GetRotation());
}

void Armor::InstantiateBrokenObject() {
  Tank* tank = t1.Get();
  if (tank == nullptr) return;
  MakeHere(tank->burn);
  MakeHere(tank->BrokenObject);
}

void Armor::KillTank(Kill kill) {
  Tank* tank = t1.Get();
  GameMngCtrl* manager = gmc.Get();
  // Set before any effect, so later contacts already see the tank as dead.
  tank->destroy = true;
  if (kill == Kill::Player) {
    auto* player = dynamic_cast<Player*>(tank);
    if (player == nullptr)
      throw std::runtime_error(tank->GetGameObject()->GetName() + " is tagged Player but has no Player");
    // Refreshes the display while the player still exists, so it shows the final life.
    player->FixeInfo();
    BattleSounds::PlayEffect(BattleSounds::DestroyedClip);
    MakeHere(tank->explosion);
    InstantiateBrokenObject();
    if (manager != nullptr) manager->PlayerAlive = false;
    engine::Destroy(tank->GetGameObject());
    return;
  }
  // Only the player's shells reach this case; kills by friends or mines do not score.
  if (kill == Kill::EnemyWithScore) {
    InheritData::DefeatCnt += 1;
    InheritData::DefeatPoint += tank->pData.Point;
  }
  BattleSounds::PlayEffect(BattleSounds::DestroyedClip);
  MakeHere(tank->explosion);
  if (manager != nullptr) {
    if (kill == Kill::Friend) {
      manager->PlayerListUpdateFlg = true;
    } else {
      manager->EnemyListUpdateFlg = true;
    }
  }
  InstantiateBrokenObject();
  engine::Destroy(tank->GetGameObject());
}
