/*
 * Turns one entry of a stage layout into a game object with its colliders, script and picture, at
 * the entry's position and rotation. Build picks a maker by the entry's kind; each maker starts
 * from Place, and nearly all hang their art on a child through Picture, while a mine carries its
 * own sprite. Makers of breakable things also hand their script a template from Remains for what
 * is left behind. Trees and houses get their sprite from PictureFor, which fits it to the ground;
 * the other kinds take the layout's sprite, or a default when it names none.
 */
#include "battle/scenes/FieldObjectBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/field/AntitankMine.h"
#include "battle/field/BocageAction.h"
#include "battle/field/Broken.h"
#include "battle/field/Broken2.h"
#include "battle/field/Sandbag.h"
#include "battle/templates/BattleLayers.h"
#include "battle/templates/DrawOrder.h"
#include "battle/templates/EffectTemplates.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace {

using Ground = StageLayout::Ground;
using Kind = StageLayout::Kind;
using Object = StageLayout::FieldObject;

// A tree's trunk and crown meet tanks within this share of its footprint.
constexpr float TreeReach = 0.35f;
// A mine's trigger radius.
constexpr float MineRadius = 0.12f;
// The trigger of a sandbag position reaches this far beyond its parts, so a
// tank has opened the parts before it touches them.
constexpr float SandbagMargin = 0.35f;
// A rock's collider is a circle this share of its smaller side.
constexpr float RockReach = 0.45f;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The common start of the makers: an unparented object, so the layout's coordinates are world
// coordinates. The Field layer is only the default, which SandbagPosition replaces afterwards.
engine::GameObject* Place(const char* name, const Object& o) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->GetTransform()->SetPosition({o.x, o.y, 0.0f});
  object->GetTransform()->SetRotation(o.rotation);
  object->SetLayer(BattleLayers::Field);
  return object;
}

// A picture of Battle/Objects stretched over w x h, on a child so that the
// object's own scale stays 1 for its colliders.
void Picture(engine::GameObject& object, const std::string& sprite, float w, float h, int order) {
  const engine::SpritePtr picture = EffectTemplates::ObjectSprite(sprite);
  engine::GameObject* art = engine::GameObject::Create(object.GetName() + "Picture", object.GetTransform());
  art->SetLayer(BattleLayers::Effects);
  auto* sr = art->AddComponent<engine::SpriteRenderer>();
  sr->sprite = picture;
  sr->sortingOrder = order;
  // Guards the division and the null sprite; without a usable picture the child stays at its
  // default scale. A picture 2 units wide drawn for w = 0.5 gets an x scale of 0.25.
  if (picture && picture->WorldWidth() > 0.0f && picture->WorldHeight() > 0.0f) {
    art->GetTransform()->SetLocalScale({w / picture->WorldWidth(), h / picture->WorldHeight(), 1.0f});
  }
}

// The box covers w x h around the object's centre and turns with it. As a trigger it reports
// contact without stopping anything; otherwise it is an obstacle.
engine::BoxCollider2D* Box(engine::GameObject& object, float w, float h, bool trigger) {
  auto* box = object.AddComponent<engine::BoxCollider2D>();
  box->SetSize({w, h});
  box->SetTrigger(trigger);
  return box;
}

// The one name serves both as the template's name and as the sprite to look up.
engine::Template Remains(const char* sprite) {
  return EffectTemplates::Remains(std::string(sprite), EffectTemplates::ObjectSprite(sprite));
}

engine::GameObject* Tree(const Object& o, Ground ground) {
  engine::GameObject* tree = Place("Tree", o);
  tree->SetTag("Trees");
  auto* trunk = tree->AddComponent<engine::CircleCollider2D>();
  // Taken from the longer side: a tree of 1.0 x 0.8 gets a radius of 0.35, where half its width
  // would be 0.5, so tanks can brush the edge of the crown without touching it.
  trunk->SetRadius(std::max(o.w, o.h) * TreeReach);
  trunk->SetTrigger(true);
  tree->AddComponent<Broken>()->BrokenObject = Remains("TreeStump");
  Picture(*tree, FieldObjectBuilder::PictureFor(o, ground), o.w, o.h, DrawOrder::Trees);
  return tree;
}

// Houses and towers (Broken2): a shell blows them up, a tank runs them down.
engine::GameObject* Destructible(const char* name, const std::string& sprite, const char* ruin, const Object& o) {
  engine::GameObject* house = Place(name, o);
  Box(*house, o.w, o.h, true);
  auto* broken = house->AddComponent<Broken2>();
  // Broken2 has two slots for remains. Both get the same ruin, so the place looks alike whichever
  // slot is used.
  broken->BrokenObject1 = Remains(ruin);
  broken->BrokenObject2 = Remains(ruin);
  broken->explosion_ = EffectTemplates::Explosion();
  Picture(*house, sprite, o.w, o.h, DrawOrder::Buildings);
  return house;
}

// Gets a blocking box and no script or remains, unlike Destructible, so nothing attached here lets
// it break. The name matters beyond display, because a building is recognised by it.
engine::GameObject* Solid(const char* name, const std::string& sprite, const Object& o, int order) {
  engine::GameObject* object = Place(name, o);
  Box(*object, o.w, o.h, false);
  Picture(*object, sprite, o.w, o.h, order);
  return object;
}

// The trigger box spans the whole footprint, so a hedge doesn't block movement by its collider;
// BocageAction holds what replaces it.
engine::GameObject* Hedgerow(const Object& o) {
  engine::GameObject* hedge = Place("Hedgerow", o);
  Box(*hedge, o.w, o.h, true);
  hedge->AddComponent<BocageAction>()->BrokenObject = Remains("HedgerowBroken");
  Picture(*hedge, o.sprite.empty() ? "Hedgerow" : o.sprite, o.w, o.h, DrawOrder::LowObjects);
  return hedge;
}

engine::GameObject* LowObstacle(const Object& o) {
  engine::GameObject* obstacle = Place("LowObstacle", o);
  obstacle->SetTag("ObstacleLow");
  Box(*obstacle, o.w, o.h, true);
  // The remains are the same whatever sprite the layout chose for the obstacle.
  obstacle->AddComponent<Broken>()->BrokenObject = Remains("FenceBroken");
  Picture(*obstacle, o.sprite.empty() ? "Barricade" : o.sprite, o.w, o.h, DrawOrder::LowObjects);
  return obstacle;
}

engine::GameObject* Rock(const Object& o) {
  engine::GameObject* rock = Place("Rock", o);
  // Uses the smaller side so that the circle stays inside the picture: a rock of 1.0 x 0.6 gets a
  // radius of 0.27, and the ends of a long rock lie outside its collider.
  rock->AddComponent<engine::CircleCollider2D>()->SetRadius(std::min(o.w, o.h) * RockReach);
  Picture(*rock, o.sprite.empty() ? "Rock1" : o.sprite, o.w, o.h, DrawOrder::LowObjects);
  return rock;
}

engine::GameObject* Mine(const Object& o) {
  engine::GameObject* mine = Place("AntitankMine", o);
  mine->SetTag("AntitankMines");
  auto* trigger = mine->AddComponent<engine::CircleCollider2D>();
  // The radius is fixed. The layout's width and height are not used for a mine, neither for the
  // trigger nor for the picture, which keeps its sprite's own size.
  trigger->SetRadius(MineRadius);
  trigger->SetTrigger(true);
  // The mine blinks its own sprite, so the picture sits on the mine object.
  auto* sr = mine->AddComponent<engine::SpriteRenderer>();
  sr->sprite = EffectTemplates::ObjectSprite(o.sprite.empty() ? "AntitankMine" : o.sprite);
  sr->sortingOrder = DrawOrder::Mines;
  auto* m = mine->AddComponent<AntitankMine>();
  m->explosion_ = EffectTemplates::MineExplosion();
  m->BrokenObject = Remains("MineCrater");
  return mine;
}

engine::GameObject* SandbagPosition(const Object& o) {
  engine::GameObject* position = Place("SandbagPosition", o);
  position->SetLayer(BattleLayers::TankAreas);
  // The margin is added on both sides of each axis: a position of 1.5 x 1.0 gets a trigger of 2.2
  // x 1.7.
  Box(*position, o.w + 2.0f * SandbagMargin, o.h + 2.0f * SandbagMargin, true);
  auto* sandbag = position->AddComponent<Sandbag>();
  // Pointers to the script's numbered handles, so that the loop below can fill them by index. Each
  // array holds three, so SandbagPartsPerSide must not exceed that unless Sandbag and these lists
  // grow with it.
  engine::ObjectHandle* player[] = {&sandbag->SandbagPlayer1, &sandbag->SandbagPlayer2, &sandbag->SandbagPlayer3};
  engine::ObjectHandle* enemy[] = {&sandbag->SandbagEnemy1, &sandbag->SandbagEnemy2, &sandbag->SandbagEnemy3};
  constexpr int parts = FieldObjectBuilder::SandbagPartsPerSide;
  constexpr float depth = FieldObjectBuilder::SandbagDepth;
  const float partWidth = o.w / parts;
  for (const bool playerSide : {true, false}) {
    // Places each row so that its outer face lies on the footprint's edge: the centre at (h -
    // depth) / 2 plus half the depth makes h / 2. The player's row is on the local +y side, which
    // turns with the position's rotation.
    const float y = (playerSide ? 0.5f : -0.5f) * (o.h - depth);
    for (int k = 0; k < parts; ++k) {
      const std::string name = std::string(playerSide ? "SandbagPlayer" : "SandbagEnemy") + std::to_string(k + 1);
      engine::GameObject* part = engine::GameObject::Create(name, position->GetTransform());
      part->SetLayer(playerSide ? BattleLayers::PlayerCover : BattleLayers::EnemyCover);
      // Centres the row on the position. With three parts each 0.3 wide, k = 0, 1, 2 gives x =
      // -0.3, 0 and 0.3.
      part->GetTransform()->SetLocalPosition({(static_cast<float>(k) - (parts - 1) * 0.5f) * partWidth, y, 0.0f});
      // The collider is slightly narrower than its share, which leaves a small gap between
      // neighbours, while the picture below takes the full width so that the row looks closed.
      Box(*part, partWidth * 0.95f, depth, false);
      Picture(*part, o.sprite.empty() ? "Sandbag" : o.sprite, partWidth, depth * 1.6f, DrawOrder::LowObjects);
      *(playerSide ? player : enemy)[k] = part;
    }
  }
  return position;
}

// Has no collider and no script, so it is only seen and doesn't affect tanks or shells.
engine::GameObject* Decoration(const char* name, const std::string& sprite, const Object& o) {
  engine::GameObject* object = Place(name, o);
  Picture(*object, sprite, o.w, o.h, DrawOrder::Decoration);
  return object;
}

}  // namespace

// Keeps the layout's sprite only if its name suits the ground: "TreeSnow" on ordinary ground is
// replaced, and so is "Tree1" on snow. An empty name counts as suiting ordinary ground, hence the
// separate test for it. Any kind other than Tree falls through to the house pictures.
std::string FieldObjectBuilder::PictureFor(const Object& o, Ground ground) {
  const std::string& s = o.sprite;
  const bool snowy = Contains(s, "Snow");
  const bool desert = Contains(s, "Palm") || Contains(s, "Desert");
  const bool suits = ground == Ground::Snow ? snowy : ground == Ground::Desert ? desert : !snowy && !desert;
  if (suits && !s.empty()) return s;
  // The choice on ordinary ground depends on position alone, so a tree looks the same each time
  // the scene is built. At (1.0, 0.5) the sum is 6.5, floored to 6, which is even and gives
  // "Tree2"; at (1.4, 0.5) it is 7.7, floored to 7, giving "Tree1".
  if (o.kind == Kind::Tree) {
    if (ground == Ground::Snow) return "TreeSnow";
    if (ground == Ground::Desert) return "TreePalm";
    // Two kinds of tree mixed by place, so that a wood is not all one picture.
    return (static_cast<int>(std::floor(o.x * 3.0f + o.y * 7.0f)) & 1) != 0 ? "Tree1" : "Tree2";
  }
  if (ground == Ground::Snow) return "HouseSnow";
  if (ground == Ground::Desert) return "HouseDesert";
  // A footprint clearly wider than deep gets the wide picture, which limits the stretching: 1.5 x
  // 1.0 takes "House2", 1.2 x 1.0 takes "House1".
  return o.w > o.h * 1.25f ? "House2" : "House1";
}

// Only trees and houses depend on the ground. A new kind needs a case here; without one it ends in
// the log line below and a null result.
engine::GameObject* FieldObjectBuilder::Build(const Object& o, Ground ground) {
  switch (o.kind) {
    case Kind::Tree:
      return Tree(o, ground);
    case Kind::House:
      return Destructible("House", PictureFor(o, ground), "HouseRuin", o);
    case Kind::Building:
      // A large stone building stands: it stops tanks (by its name) and shells.
      return Solid("Building", o.sprite.empty() ? "Building" : o.sprite, o, DrawOrder::Buildings);
    case Kind::WatchTower:
      return Destructible("WatchTower", o.sprite.empty() ? "WatchTower" : o.sprite, "Crater", o);
    case Kind::WaterTower:
      return Destructible("WaterTower", o.sprite.empty() ? "WaterTower" : o.sprite, "Crater", o);
    case Kind::Wall:
      return Solid("DefensiveWall", o.sprite.empty() ? "DefensiveWall" : o.sprite, o, DrawOrder::LowObjects);
    case Kind::Hedgerow:
      return Hedgerow(o);
    case Kind::Sandbag:
      return SandbagPosition(o);
    case Kind::LowObstacle:
      return LowObstacle(o);
    case Kind::Rock:
      return Rock(o);
    case Kind::Mine:
      return Mine(o);
    case Kind::Crater:
      return Decoration("Crater", o.sprite.empty() ? "Crater" : o.sprite, o);
    case Kind::Trench:
      return Decoration("Trench", o.sprite.empty() ? "Trench" : o.sprite, o);
    case Kind::Stream:
      return Decoration("Stream", o.sprite.empty() ? "Stream" : o.sprite, o);
  }
  engine::Log::Write("FieldObjectBuilder: an object of an unknown kind");
  return nullptr;
}
