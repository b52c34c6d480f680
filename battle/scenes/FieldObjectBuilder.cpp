#include "battle/scenes/FieldObjectBuilder.h"

#include <algorithm>
#include <cmath>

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

using Ground = FieldObjectBuilder::Ground;
using Placement = FieldObjectBuilder::Placement;

// A tree's trunk and crown meet tanks within this share of its width.
constexpr float TreeReach = 0.35f;
// A mine's trigger radius.
constexpr float MineRadius = 0.12f;
// The trigger of a sandbag position reaches this far beyond its parts, so a
// tank has opened the parts before it touches them.
constexpr float SandbagMargin = 0.35f;
// Parts of a sandbag position along each of its two long sides.
constexpr int SandbagPartsPerSide = 3;
constexpr float SandbagDepth = 0.12f;

engine::GameObject* Place(const std::string& name, const Placement& p) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->GetTransform()->SetPosition({p.x, p.y, 0.0f});
  object->GetTransform()->SetRotation(p.rotation);
  object->SetLayer(BattleLayers::Field);
  return object;
}

// A picture of Battle/Objects stretched over w x h (or kept square when uniform).
engine::GameObject* Picture(engine::GameObject& object, const std::string& sprite, float w, float h, int order,
                            bool uniform = false) {
  const engine::SpritePtr picture = EffectTemplates::ObjectSprite(sprite);
  engine::GameObject* art = engine::GameObject::Create(object.GetName() + "Picture", object.GetTransform());
  art->SetLayer(BattleLayers::Effects);
  auto* sr = art->AddComponent<engine::SpriteRenderer>();
  sr->sprite = picture;
  sr->sortingOrder = order;
  if (picture && picture->WorldWidth() > 0.0f && picture->WorldHeight() > 0.0f) {
    float sx = w / picture->WorldWidth();
    float sy = h / picture->WorldHeight();
    if (uniform) sx = sy = std::min(sx, sy);
    art->GetTransform()->SetLocalScale({sx, sy, 1.0f});
  }
  return art;
}

engine::BoxCollider2D* Box(engine::GameObject& object, float w, float h, bool trigger) {
  auto* box = object.AddComponent<engine::BoxCollider2D>();
  box->SetSize({w, h});
  box->SetTrigger(trigger);
  return box;
}

const char* TreePicture(Ground ground, const Placement& p) {
  if (ground == Ground::Snow) return "TreeSnow";
  if (ground == Ground::Desert) return "TreePalm";
  // Two kinds of tree mixed by place, so that a wood is not all one picture.
  return (static_cast<int>(std::floor(p.x * 3.0f + p.y * 7.0f)) & 1) != 0 ? "Tree1" : "Tree2";
}

const char* HousePicture(Ground ground, const Placement& p) {
  if (ground == Ground::Snow) return "HouseSnow";
  if (ground == Ground::Desert) return "HouseDesert";
  return p.w > p.h * 1.25f ? "House2" : "House1";
}

engine::GameObject* Tree(const Placement& p, Ground ground) {
  engine::GameObject* tree = Place("Tree", p);
  tree->SetTag("Trees");
  auto* trunk = tree->AddComponent<engine::CircleCollider2D>();
  trunk->SetRadius(std::max(p.w, p.h) * TreeReach);
  trunk->SetTrigger(true);
  auto* broken = tree->AddComponent<Broken>();
  broken->BrokenObject = EffectTemplates::Remains("TreeStump", EffectTemplates::ObjectSprite("TreeStump"));
  Picture(*tree, TreePicture(ground, p), p.w, p.h, DrawOrder::Trees, true);
  return tree;
}

engine::GameObject* TwoWay(const char* name, const char* sprite, const char* ruin, const Placement& p) {
  engine::GameObject* house = Place(name, p);
  Box(*house, p.w, p.h, true);
  auto* broken = house->AddComponent<Broken2>();
  const engine::Template remains =
      EffectTemplates::Remains(std::string(name) + "Ruin", EffectTemplates::ObjectSprite(ruin));
  broken->BrokenObject1 = remains;
  broken->BrokenObject2 = remains;
  broken->explosion_ = EffectTemplates::Explosion();
  Picture(*house, sprite, p.w, p.h, DrawOrder::Buildings);
  return house;
}

engine::GameObject* Solid(const char* name, const char* sprite, const Placement& p, int order) {
  engine::GameObject* object = Place(name, p);
  Box(*object, p.w, p.h, false);
  Picture(*object, sprite, p.w, p.h, order);
  return object;
}

engine::GameObject* Hedgerow(const Placement& p) {
  engine::GameObject* hedge = Place("Hedgerow", p);
  Box(*hedge, p.w, p.h, true);
  hedge->AddComponent<BocageAction>()->BrokenObject =
      EffectTemplates::Remains("HedgerowBroken", EffectTemplates::ObjectSprite("HedgerowBroken"));
  Picture(*hedge, "Hedgerow", p.w, p.h, DrawOrder::LowObjects);
  return hedge;
}

engine::GameObject* LowObstacle(const Placement& p) {
  engine::GameObject* obstacle = Place("LowObstacle", p);
  obstacle->SetTag("ObstacleLow");
  Box(*obstacle, p.w, p.h, true);
  obstacle->AddComponent<Broken>()->BrokenObject =
      EffectTemplates::Remains("FenceBroken", EffectTemplates::ObjectSprite("FenceBroken"));
  Picture(*obstacle, "Barricade", p.w, p.h, DrawOrder::LowObjects);
  return obstacle;
}

engine::GameObject* Rock(const Placement& p) {
  engine::GameObject* rock = Place("Rock", p);
  rock->AddComponent<engine::CircleCollider2D>()->SetRadius(std::min(p.w, p.h) * 0.45f);
  const bool big = p.w > 0.45f && p.h > 0.3f;
  Picture(*rock, big ? "Rocks" : "Rock1", p.w, p.h, DrawOrder::LowObjects, !big);
  return rock;
}

engine::GameObject* Mine(const Placement& p) {
  engine::GameObject* mine = Place("AntitankMine", p);
  mine->SetTag("AntitankMines");
  auto* trigger = mine->AddComponent<engine::CircleCollider2D>();
  trigger->SetRadius(MineRadius);
  trigger->SetTrigger(true);
  // The mine blinks its own sprite, so the picture sits on the mine object.
  auto* sr = mine->AddComponent<engine::SpriteRenderer>();
  sr->sprite = EffectTemplates::ObjectSprite("AntitankMine");
  sr->sortingOrder = DrawOrder::Mines;
  auto* m = mine->AddComponent<AntitankMine>();
  m->explosion_ = EffectTemplates::MineExplosion();
  m->BrokenObject = EffectTemplates::Remains("MineCrater", EffectTemplates::ObjectSprite("MineCrater"));
  return mine;
}

// A sandbag position: the player-side parts along its far (upper) edge face
// the enemy, the enemy-side parts along its near edge face the player.
engine::GameObject* SandbagPosition(const Placement& p) {
  engine::GameObject* position = Place("SandbagPosition", p);
  Box(*position, p.w + 2.0f * SandbagMargin, p.h + 2.0f * SandbagMargin, true);
  auto* sandbag = position->AddComponent<Sandbag>();
  engine::ObjectHandle* player[] = {&sandbag->SandbagPlayer1, &sandbag->SandbagPlayer2, &sandbag->SandbagPlayer3};
  engine::ObjectHandle* enemy[] = {&sandbag->SandbagEnemy1, &sandbag->SandbagEnemy2, &sandbag->SandbagEnemy3};
  const float partWidth = p.w / SandbagPartsPerSide;
  for (int side = 0; side < 2; ++side) {
    const bool playerSide = side == 0;
    const float y = (playerSide ? 0.5f : -0.5f) * (p.h - SandbagDepth);
    for (int k = 0; k < SandbagPartsPerSide; ++k) {
      const std::string name = std::string(playerSide ? "SandbagPlayer" : "SandbagEnemy") + std::to_string(k + 1);
      engine::GameObject* part = engine::GameObject::Create(name, position->GetTransform());
      part->SetLayer(BattleLayers::Field);
      part->GetTransform()->SetLocalPosition({(static_cast<float>(k) - 1.0f) * partWidth, y, 0.0f});
      Box(*part, partWidth * 0.95f, SandbagDepth, false);
      Picture(*part, "Sandbag", partWidth, SandbagDepth * 1.6f, DrawOrder::LowObjects);
      *(playerSide ? player : enemy)[k] = part;
    }
  }
  return position;
}

engine::GameObject* Decoration(const char* name, const char* sprite, const Placement& p) {
  engine::GameObject* object = Place(name, p);
  Picture(*object, sprite, p.w, p.h, DrawOrder::Decoration);
  return object;
}

}  // namespace

engine::GameObject* FieldObjectBuilder::Build(const Placement& p, Ground ground) {
  const std::string& k = p.kind;
  if (k == "Tree") return Tree(p, ground);
  if (k == "House") return TwoWay("House", HousePicture(ground, p), "HouseRuin", p);
  if (k == "WatchTower") return TwoWay("WatchTower", "WatchTower", "Crater", p);
  if (k == "WaterTower") return TwoWay("WaterTower", "WaterTower", "Crater", p);
  if (k == "Building") return Solid("Building", "Building", p, DrawOrder::Buildings);
  if (k == "Wall") return Solid("DefensiveWall", "DefensiveWall", p, DrawOrder::LowObjects);
  if (k == "Hedgerow") return Hedgerow(p);
  if (k == "Sandbag") return SandbagPosition(p);
  if (k == "LowObstacle") return LowObstacle(p);
  if (k == "Rock") return Rock(p);
  if (k == "Mine") return Mine(p);
  if (k == "Crater") return Decoration("Crater", "Crater", p);
  if (k == "Trench") return Decoration("Trench", "Trench", p);
  if (k == "Stream") return Decoration("Stream", "Stream", p);
  engine::Log::Write("FieldObjectBuilder: no field object of kind \"" + k + "\"");
  return nullptr;
}
