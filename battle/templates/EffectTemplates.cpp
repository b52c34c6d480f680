/*
 * Builds the templates for the battle's short-lived and leftover objects: impacts, smoke,
 * explosions, fire, wrecks, tread marks and shells, plus the tank's engine sound. Most functions
 * look up their pictures first and capture them in a builder, which then adds layer, sprite and
 * components to the root object it is given. Animated effects end through a finisher component
 * that the animation calls at its last picture. Shells carry the impact template with them, so a
 * Bullet has its hit effect at hand. Apart from shells and the sound, everything is put on the
 * Effects layer and so meets nothing.
 */
#include "battle/templates/EffectTemplates.h"

#include <memory>

#include "battle/field/AnimationFinish.h"
#include "battle/field/Hit.h"
#include "battle/field/Smoke.h"
#include "battle/field/TankTreadMark.h"
#include "battle/templates/BattleLayers.h"
#include "battle/templates/BattleSounds.h"
#include "battle/templates/DrawOrder.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/ShellScatter.h"
#include "core/SoundEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr const char* ObjectsSheet = "Battle/Objects";
constexpr const char* EffectsSheet = "Battle/Effects";
// A shell's trigger: small, as the shell is.
constexpr float ShellRadius = 0.04f;
// Engine sounds of a dozen tanks at once must not drown the guns.
constexpr float EngineVolume = 0.3f;

// The sprite may be null, as it is when an effect's pictures were not found.
engine::SpriteRenderer* AddSprite(engine::GameObject& object, engine::SpritePtr sprite, int order) {
  auto* sr = object.AddComponent<engine::SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->sortingOrder = order;
  return sr;
}

// An effect that plays its pictures once and calls `finish` at the last.
template <class Finisher>
engine::Template OneShot(const std::string& name, const std::string& frames, int order) {
  // Looked up once, when the template is made; the builder keeps its own copy of the list.
  const std::vector<engine::SpritePtr> pictures = EffectTemplates::EffectFrames(frames);
  return engine::Template(name, [pictures, order](engine::GameObject& root) {
    root.SetLayer(BattleLayers::Effects);
    // front() on an empty list would be undefined, hence the null picture.
    AddSprite(root, pictures.empty() ? nullptr : pictures.front(), order);
    auto* finisher = root.AddComponent<Finisher>();
    auto* anim = root.AddComponent<engine::FrameAnimation>();
    anim->frames = pictures;
    anim->frameTime = EffectTemplates::FrameTime;
    anim->loop = false;
    // Holds a handle rather than the bare pointer and tests it before the call, so a finisher that
    // has gone is skipped.
    anim->onLastFrame = [done = engine::Handle<Finisher>(finisher)] {
      if (done) done->OnAnimationFinish();
    };
  });
}

}  // namespace

engine::SpritePtr EffectTemplates::ObjectSprite(const std::string& name) {
  return engine::SpriteSheet::Find(engine::SpriteSheet::LoadAll(ObjectsSheet), name);
}

// The pictures whose names start with the prefix, as one sequence. Callers here accept an empty
// list.
std::vector<engine::SpritePtr> EffectTemplates::EffectFrames(const std::string& prefix) {
  return engine::SpriteSheet::FindSequence(engine::SpriteSheet::LoadAll(EffectsSheet), prefix);
}

engine::Template EffectTemplates::Impact() { return OneShot<Hit>("Hit", "Hit_", DrawOrder::Impacts); }

engine::Template EffectTemplates::MuzzleSmoke() { return OneShot<Smoke>("Smoke", "Smoke_", DrawOrder::Smoke); }

engine::Template EffectTemplates::Explosion() {
  return OneShot<AnimationFinish>("Explosion", "Explosion_", DrawOrder::Explosions);
}

engine::Template EffectTemplates::MineExplosion() {
  return OneShot<AnimationFinish>("MineExplosion", "MineExplosion_", DrawOrder::Explosions);
}

// Differs from the one-shot effects in three ways: it loops, shows each picture half as long
// again, and carries the "DestroyedObject" tag.
engine::Template EffectTemplates::Fire() {
  const std::vector<engine::SpritePtr> pictures = EffectFrames("Fire_");
  return engine::Template("Fire", [pictures](engine::GameObject& root) {
    root.SetTag("DestroyedObject");
    root.SetLayer(BattleLayers::Effects);
    AddSprite(root, pictures.empty() ? nullptr : pictures.front(), DrawOrder::Fire);
    auto* finisher = root.AddComponent<AnimationFinish>();
    auto* anim = root.AddComponent<engine::FrameAnimation>();
    anim->frames = pictures;
    anim->frameTime = FrameTime * 1.5f;
    anim->loop = true;
    // It burns through its pictures a few times, then goes out.
    anim->onLastFrame = [done = engine::Handle<AnimationFinish>(finisher), loops = std::make_shared<int>(0)] {
      // The count sits behind a shared pointer because the callback cannot change a plain captured
      // int, and copies of it must go on counting together. It is created inside the builder, so
      // each fire starts from 0.
      if (++*loops >= FireLoops && done) done->OnAnimationFinish();
    };
  });
}

engine::Template EffectTemplates::Wreck(const std::string& name, engine::SpritePtr sprite) {
  return engine::Template(name, [sprite](engine::GameObject& root) {
    root.SetTag("DestroyedObject");
    root.SetLayer(BattleLayers::Effects);
    AddSprite(root, sprite, DrawOrder::Remains);
  });
}

// Same build as Wreck but without the "DestroyedObject" tag, so code that looks for that tag
// passes these by.
engine::Template EffectTemplates::Remains(const std::string& name, engine::SpritePtr sprite) {
  return engine::Template(name, [sprite](engine::GameObject& root) {
    root.SetLayer(BattleLayers::Effects);
    AddSprite(root, sprite, DrawOrder::Remains);
  });
}

// Gauge is the distance between the two prints and must be above zero, since the sign of x decides
// which side is which. A gauge of 0.4 puts the left print at -0.2 and the right one at 0.2, both
// as children of the mark.
engine::Template EffectTemplates::TreadMark(float gauge) {
  const engine::SpritePtr print = ObjectSprite("TreadMark");
  return engine::Template("TankTreadMark", [print, gauge](engine::GameObject& root) {
    root.SetLayer(BattleLayers::Effects);
    auto* mark = root.AddComponent<TankTreadMark>();
    for (const float x : {-gauge * 0.5f, gauge * 0.5f}) {
      engine::GameObject* side =
          engine::GameObject::Create(x < 0 ? "TankTreadMarkL" : "TankTreadMarkR", root.GetTransform());
      side->SetLayer(BattleLayers::Effects);
      side->GetTransform()->SetLocalPosition({x, 0.0f, 0.0f});
      AddSprite(*side, print, DrawOrder::TreadMarks);
      (x < 0 ? mark->TankTreadMarkL : mark->TankTreadMarkR) = side;
    }
  });
}

namespace {

struct ShellLook {
  const char* tag;
  engine::SpritePtr picture;
  int layer;
};

// Tag and picture tell three sides apart, the layer only two: a friend's shell is tagged
// "FriendBullets" and shows "Shell_Friend", yet flies on PlayerShells and so passes over the
// player's side like the player's own.
ShellLook LookOf(EffectTemplates::Side side) {
  using Side = EffectTemplates::Side;
  const char* tag = side == Side::Player ? "PlayerBullets" : side == Side::Friend ? "FriendBullets" : "EnemyBullets";
  const char* picture = side == Side::Player ? "Shell_Player" : side == Side::Friend ? "Shell_Friend" : "Shell_Enemy";
  const int layer = side == Side::Enemy ? BattleLayers::EnemyShells : BattleLayers::PlayerShells;
  return {tag, EffectTemplates::ObjectSprite(picture), layer};
}

// Shared by Shell and MissShell, so a change here reaches both.
void BuildShell(engine::GameObject& root, const ShellLook& look, const engine::Template& impact) {
  root.SetTag(look.tag);
  root.SetLayer(look.layer);
  AddSprite(root, look.picture, DrawOrder::Shells);
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  // A shell is 0.08 across and a sandbag part 0.12 deep: if only the end points of a step were
  // tested, a step longer than about 0.2 could jump right over the part.
  body->SetContinuous(true);
  body->SetFreezeRotation(true);
  auto* trigger = root.AddComponent<engine::CircleCollider2D>();
  trigger->SetRadius(ShellRadius);
  trigger->SetTrigger(true);
  root.AddComponent<Bullet>()->hit = impact;
}

}  // namespace

engine::Template EffectTemplates::Shell(Side side) {
  const ShellLook look = LookOf(side);
  const engine::Template impact = Impact();
  return engine::Template("Bullet", [look, impact](engine::GameObject& root) { BuildShell(root, look, impact); });
}

engine::Template EffectTemplates::MissShell() {
  ShellLook look = LookOf(Side::Player);
  // Only the picture changes; the tag "PlayerBullets" and the layer PlayerShells stay, so other
  // code meets it as a player's shell.
  look.picture = ObjectSprite("Shell_Miss");
  const engine::Template impact = Impact();
  return engine::Template("MissBullet", [look, impact](engine::GameObject& root) {
    BuildShell(root, look, impact);
    // Added on top of the finished shell, and the one component that an ordinary shell lacks.
    root.AddComponent<ShellScatter>();
  });
}

// Registered under a name instead of being returned like the other templates, so users find it as
// "TankSound". The clip is loaded inside the builder, not at registration.
void EffectTemplates::RegisterTankSound() {
  engine::Template::Register("TankSound", [](engine::GameObject& root) {
    auto* source = root.AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetVolume(EngineVolume);
    auto* sound = root.AddComponent<SoundEffect>();
    sound->audios.push_back(engine::AudioClip::Load(BattleSounds::EngineLoop));
  });
}
