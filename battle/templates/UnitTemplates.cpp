/*
 * Turns tank and vehicle names into templates and keeps each one made in a shared cache. For a
 * tank, MakeTank gathers the table row, geometry, pictures and effect templates into a recipe and
 * picks a builder by the model's kind. The template's function then runs that builder on the root
 * object: BuildHull assembles the common parts, and the builder adjusts what differs for its kind.
 * Soft vehicles take a shorter path through MakeVehicle. Names that cannot be resolved give an
 * empty template that is not cached.
 */
#include "battle/templates/UnitTemplates.h"

#include <map>
#include <memory>

#include "battle/field/Broken.h"
#include "battle/templates/BattleLayers.h"
#include "battle/templates/DrawOrder.h"
#include "battle/templates/EffectTemplates.h"
#include "battle/templates/TankGeometry.h"
#include "battle/templates/TankTemplateTable.h"
#include "battle/units/CollisionReaction.h"
#include "battle/units/Enemy.h"
#include "battle/units/Friend.h"
#include "battle/units/FriendBf.h"
#include "battle/units/Player.h"
#include "battle/weapons/Armor.h"
#include "data/PanzerData.h"
#include "data/PanzerDataManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using Kind = PanzerData::TankType;
using Role = UnitTemplates::Role;

constexpr const char* VehiclesSheet = "Battle/Vehicles";
constexpr const char* SkinSheet = "UI/Skin";
// Pushes from contacts die out quickly: tanks are driven by their transforms.
constexpr float HullDrag = 10.0f;
// A towed gun is dug in: tanks do not shove it about.
constexpr float DugInMass = 60.0f;
// The hull's solid collider lies just inside the plates.
constexpr float SensorInset = 0.9f;
// The tread prints sit this far apart, as a share of the hull's width.
constexpr float TrackGauge = 0.72f;
// The lock mark is drawn this much larger than the hull.
constexpr float LockMarkScale = 1.5f;
// Soft vehicles collide with a box this share of their picture.
constexpr float VehicleBox = 0.85f;

// Everything one tank template needs, looked up once when the template is made.
struct TankRecipe {
  std::string name;
  Role role = Role::Enemy;
  Kind kind = Kind::Panzer;
  int number = 0;
  // Keeps the default measures, a hull of 0.7 by 0.35, when the geometry table lacks the model.
  TankGeometry::Model geometry;
  engine::SpritePtr hull;
  engine::SpritePtr turret;
  engine::Template shell;
  // Filled for the Player role; it stays an empty template for the others.
  engine::Template missShell;
  engine::Template explosion;
  engine::Template smoke;
  engine::Template wreck;
  engine::Template fire;
  engine::Template treadMark;
  // Loaded for enemies, the one role whose hull gets a mark.
  engine::SpritePtr lockMark;
};

// The offset is relative to the parent, so a child follows its parent's moves and turns.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, float x, float y, int layer) {
  engine::GameObject* child = engine::GameObject::Create(name, parent.GetTransform());
  child->GetTransform()->SetLocalPosition({x, y, 0.0f});
  child->SetLayer(layer);
  return child;
}

// The kind is 0 for the front, 1 for either side and 2 for the rear. The box is a trigger, so it
// reports contacts without pushing anything; the solid collider is the separate sensor child.
void AddPlate(engine::GameObject& root, const char* name, int kind, float x, float y, float w, float h, int layer) {
  engine::GameObject* plate = Child(root, name, x, y, layer);
  plate->SetTag("Armor");
  auto* box = plate->AddComponent<engine::BoxCollider2D>();
  box->SetSize({w, h});
  box->SetTrigger(true);
  plate->AddComponent<Armor>()->ArmorKind = kind;
}

// The tank component of the role, with the model and the effect templates set.
Tank* AddTankComponent(engine::GameObject& root, const TankRecipe& r) {
  // Each Role has a case below, so the pointer is set before the shared fields are filled. A new
  // role needs its own case, or those writes go through null.
  Tank* tank = nullptr;
  switch (r.role) {
    case Role::Player:
      tank = root.AddComponent<Player>();
      tank->hazuredama = r.missShell;
      break;
    case Role::Friend:
      tank = root.AddComponent<Friend>();
      break;
    case Role::FriendBf:
      tank = root.AddComponent<FriendBf>();
      break;
    case Role::Enemy:
      tank = root.AddComponent<Enemy>();
      break;
  }
  tank->PanzerNumber = r.number;
  tank->bullet = r.shell;
  tank->explosion = r.explosion;
  tank->smoke = r.smoke;
  tank->BrokenObject = r.wreck;
  tank->burn = r.fire;
  tank->tankTreadMark = r.treadMark;
  return tank;
}

// What every kind of tank shares: hull, body, tank component, turret and
// gun, centre point, plates, sensor, and the lock mark or the aim point.
Tank* BuildHull(engine::GameObject& root, const TankRecipe& r) {
  const bool playerSide = r.role != Role::Enemy;
  const int layer = playerSide ? BattleLayers::PlayerSide : BattleLayers::EnemySide;
  // Length runs along local y with the front at +y, and width along local x. All offsets below
  // rely on this.
  const float length = r.geometry.hullLength;
  const float width = r.geometry.hullWidth;
  const float t = UnitTemplates::PlateThickness;
  root.SetTag(r.role == Role::Player ? UnitTemplates::PlayerTag
              : playerSide           ? UnitTemplates::FriendTag
                                     : UnitTemplates::EnemyTag);
  root.SetLayer(layer);
  auto* hull = root.AddComponent<engine::SpriteRenderer>();
  hull->sprite = r.hull;
  hull->sortingOrder = DrawOrder::Hulls;
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  // Contacts must not spin the hull, since its heading is set through the transform.
  body->SetFreezeRotation(true);
  body->SetDrag(HullDrag);
  Tank* tank = AddTankComponent(root, r);

  // The gun is a child of the turret, so the muzzle point swings with it. With the turret
  // straight, it lies turretOffset + muzzle ahead of the hull's centre.
  engine::GameObject* turret = Child(root, "Turret", 0.0f, r.geometry.turretOffset, layer);
  auto* top = turret->AddComponent<engine::SpriteRenderer>();
  top->sprite = r.turret;
  top->sortingOrder = DrawOrder::Turrets;
  Child(*turret, "Gun", 0.0f, r.geometry.muzzle, layer);
  Child(root, "CenterPoint", 0.0f, 0.0f, layer);

  // Each plate's centre is moved inwards by half its thickness, so its outer edge is flush with
  // the hull. For a hull of 0.7 by 0.35 and a thickness of 0.06, the front plate is centred at y =
  // 0.35 - 0.03 = 0.32 and covers the full width.
  AddPlate(root, "FrontArmor", 0, 0.0f, length * 0.5f - t * 0.5f, width, t, layer);
  // The sides are shortened by both end plates, so the four boxes do not overlap and the corners
  // belong to front and rear. With the same hull each side is 0.7 - 0.12 = 0.58 long, centred at x
  // = -0.145 or 0.145.
  AddPlate(root, "SideArmorL", 1, -width * 0.5f + t * 0.5f, 0.0f, t, length - 2.0f * t, layer);
  AddPlate(root, "SideArmorR", 1, width * 0.5f - t * 0.5f, 0.0f, t, length - 2.0f * t, layer);
  AddPlate(root, "RearArmor", 2, 0.0f, -length * 0.5f + t * 0.5f, width, t, layer);

  engine::GameObject* sensor = Child(root, "CollisionSensor", 0.0f, 0.0f, layer);
  // At 0.9 of the hull, a length of 0.7 gives a box ending at y = 0.315 while the front plate
  // reaches 0.35. Something coming from outside thus meets the plate's trigger before the solid
  // box.
  sensor->AddComponent<engine::BoxCollider2D>()->SetSize({width * SensorInset, length * SensorInset});
  sensor->AddComponent<CollisionReaction>();

  if (r.role == Role::Enemy) {
    engine::GameObject* mark = Child(root, "IconMarkSprite", 0.0f, 0.0f, BattleLayers::Effects);
    auto* sr = mark->AddComponent<engine::SpriteRenderer>();
    sr->sprite = r.lockMark;
    sr->sortingOrder = DrawOrder::Marks;
    // Starts hidden; the mark exists from the start but has to be enabled to be seen.
    sr->SetEnabled(false);
    // The scale divides by the picture's width, so it needs a picture. A hull 0.7 long wants a
    // mark 1.5 * 0.7 = 1.05 wide; a picture 2.1 wide is therefore scaled by 0.5.
    if (r.lockMark) {
      const float scale = LockMarkScale * length / r.lockMark->WorldWidth();
      mark->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    }
  }
  // A child of the hull, not of the turret, so the point stays straight ahead of the hull however
  // the turret is turned.
  if (r.role == Role::Player) Child(root, "DamyEnemy", 0.0f, UnitTemplates::AimPointAhead, layer);
  return tank;
}

// A tank with a turning turret.
void BuildTurretedTank(engine::GameObject& root, const TankRecipe& r) { BuildHull(root, r); }

// A tank destroyer: the gun sits in its mantlet in the hull ("Turret" never
// turns by itself); the whole hull aims.
void BuildCasemateTank(engine::GameObject& root, const TankRecipe& r) {
  BuildHull(root, r);
  // BuildHull gave this child the turret's drawing order; it is lowered to that of the hull. The
  // lookup depends on the child's name, so a rename in BuildHull must be repeated here.
  if (engine::Transform* mantlet = root.GetTransform()->Find("Turret")) {
    if (auto* sr = mantlet->GetGameObject()->GetComponent<engine::SpriteRenderer>())
      sr->sortingOrder = DrawOrder::Hulls;
  }
}

// A towed anti-tank gun: it never drives, leaves no tracks and stands its ground.
void BuildTowedGun(engine::GameObject& root, const TankRecipe& r) {
  Tank* tank = BuildHull(root, r);
  // Must follow BuildHull, which has just set the mark from the recipe. The change is made on the
  // component because the recipe is shared by all tanks of this template.
  tank->tankTreadMark = engine::Template();
  if (auto* body = root.GetComponent<engine::Rigidbody2D>()) body->SetMass(DugInMass);
}

// An armoured carrier: no gun and no shells.
void BuildCarrier(engine::GameObject& root, const TankRecipe& r) {
  Tank* tank = BuildHull(root, r);
  // Cleared after BuildHull for the same reason as the towed gun's tread mark. The turret and gun
  // children stay in place, so code that looks them up by name still finds them.
  tank->bullet = engine::Template();
  tank->hazuredama = engine::Template();
}

// One cache for tanks and vehicles: tanks are stored under their plain name, vehicles under a
// prefixed key.
std::map<std::string, engine::Template>& Made() {
  static std::map<std::string, engine::Template> made;
  return made;
}

// Any catalogue answer other than Panzer is final. Panzer is checked against the geometry, because
// it may also mean that the catalogue lacks the model: a Panzer whose geometry says "APC" becomes
// a carrier, and an unrecognised text leaves it a Panzer.
Kind KindOf(int number, const TankGeometry::Model* geometry) {
  PanzerData data;
  data.PanzerNumber = number;
  PanzerDataManager::PanzerDataSetOrigin(data);
  // The catalogue says the kind; a model it lacks goes by the drawn geometry.
  if (data.PanzerType != Kind::Panzer || geometry == nullptr) return data.PanzerType;
  if (geometry->kind == "Jagdpanzer") return Kind::Jagdpanzer;
  if (geometry->kind == "AntitankGun") return Kind::AntitankGun;
  if (geometry->kind == "APC") return Kind::APC;
  return Kind::Panzer;
}

engine::Template MakeTank(const TankTemplateTable::Row& row) {
  // Shared ownership lets the template's function keep the recipe after this call returns, and
  // copies of that function use the same one.
  auto recipe = std::make_shared<TankRecipe>();
  TankRecipe& r = *recipe;
  r.name = row.name;
  r.role = UnitTemplates::RoleOfFamily(row.family);
  r.number = row.number;
  const TankGeometry::Model* geometry = TankGeometry::Find(row.number);
  if (geometry != nullptr) r.geometry = *geometry;
  r.kind = KindOf(row.number, geometry);
  const std::vector<engine::SpritePtr> sheet = engine::SpriteSheet::LoadAll(row.sheet);
  r.hull = engine::SpriteSheet::Find(sheet, row.hull);
  r.turret = engine::SpriteSheet::Find(sheet, row.turret);
  // Friend and FriendBf both fall through to the Friend side, so they fire the same kind of shell.
  const EffectTemplates::Side side = r.role == Role::Player  ? EffectTemplates::Side::Player
                                     : r.role == Role::Enemy ? EffectTemplates::Side::Enemy
                                                             : EffectTemplates::Side::Friend;
  r.shell = EffectTemplates::Shell(side);
  if (r.role == Role::Player) r.missShell = EffectTemplates::MissShell();
  r.explosion = EffectTemplates::Explosion();
  r.smoke = EffectTemplates::MuzzleSmoke();
  r.wreck = EffectTemplates::Wreck("Wreck",
                                   engine::SpriteSheet::Find(engine::SpriteSheet::LoadAll("Battle/Wrecks"), row.wreck));
  r.fire = EffectTemplates::Fire();
  // Uses the hull width, so the geometry must be copied in first. A width of 0.35 gives a gauge of
  // 0.35 * 0.72 = 0.252.
  r.treadMark = EffectTemplates::TreadMark(r.geometry.hullWidth * TrackGauge);
  if (r.role == Role::Enemy)
    r.lockMark = engine::SpriteSheet::Find(engine::SpriteSheet::LoadAll(SkinSheet), "LockOnMark");

  // Starts with the turreted builder, so a kind outside the cases below still gets a valid
  // function.
  void (*build)(engine::GameObject&, const TankRecipe&) = BuildTurretedTank;
  switch (r.kind) {
    case Kind::Panzer:
      build = BuildTurretedTank;
      break;
    case Kind::Jagdpanzer:
      build = BuildCasemateTank;
      break;
    case Kind::AntitankGun:
      build = BuildTowedGun;
      break;
    case Kind::APC:
      build = BuildCarrier;
      break;
  }
  // Captures the shared pointer and the function pointer by value; a reference to the local r
  // would dangle once MakeTank returns.
  return engine::Template(row.name, [recipe, build](engine::GameObject& root) { build(root, *recipe); });
}

// A soft vehicle: a fixed solid body that a shell wrecks (a player's shell
// scores a vehicle kill), leaving its wreck.
engine::Template MakeVehicle(const std::string& name, engine::SpritePtr picture, engine::SpritePtr wreckPicture) {
  // Both templates are made once here and captured, so building a vehicle does not look them up
  // again.
  const engine::Template explosion = EffectTemplates::Explosion();
  const engine::Template wreck = EffectTemplates::Wreck(name + "_Wreck", std::move(wreckPicture));
  return engine::Template(name, [picture, explosion, wreck](engine::GameObject& root) {
    root.SetLayer(BattleLayers::EnemySide);
    auto* sr = root.AddComponent<engine::SpriteRenderer>();
    sr->sprite = picture;
    sr->sortingOrder = DrawOrder::Vehicles;
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    // Without a picture there is nothing to measure, and the collider keeps its default size.
    if (picture) box->SetSize({picture->WorldWidth() * VehicleBox, picture->WorldHeight() * VehicleBox});
    auto* broken = root.AddComponent<Broken>();
    broken->IsVehicle = true;
    broken->IsExplosion = true;
    broken->explosion_ = explosion;
    broken->BrokenObject = wreck;
  });
}

}  // namespace

UnitTemplates::Role UnitTemplates::RoleOfFamily(const std::string& family) {
  // Matches parts of the name, and the order matters: "Friend" is tested before "Enemy", and "Bf"
  // counts only beside "Friend". A family with neither word, even an empty one, is the player's.
  if (family.find("Friend") != std::string::npos) {
    return family.find("Bf") != std::string::npos ? Role::FriendBf : Role::Friend;
  }
  if (family.find("Enemy") != std::string::npos) return Role::Enemy;
  return Role::Player;
}

engine::Template UnitTemplates::Tank(const std::string& name) {
  auto& made = Made();
  const auto found = made.find(name);
  if (found != made.end()) return found->second;
  const TankTemplateTable::Row* row = TankTemplateTable::Find(name);
  // Nothing is stored for an unknown name, so a later call searches the table again.
  if (row == nullptr) return engine::Template();
  return made.emplace(name, MakeTank(*row)).first->second;
}

engine::Template UnitTemplates::Vehicle(const std::string& name) {
  auto& made = Made();
  // The prefix keeps a vehicle from colliding with a tank of the same name in the shared cache.
  const std::string key = "vehicle:" + name;
  const auto found = made.find(key);
  if (found != made.end()) return found->second;
  const std::vector<engine::SpritePtr> sheet = engine::SpriteSheet::LoadAll(VehiclesSheet);
  engine::SpritePtr picture = engine::SpriteSheet::Find(sheet, name);
  if (picture == nullptr) return engine::Template();
  // The picture is required but its wreck picture is not: if that one is missing, the vehicle is
  // still made and its wreck has no sprite.
  return made.emplace(key, MakeVehicle(name, picture, engine::SpriteSheet::Find(sheet, name + "_Wreck"))).first->second;
}

// Clears this cache alone; TankGeometry and TankTemplateTable keep their data until their own
// Reset is called.
void UnitTemplates::Reset() { Made().clear(); }
