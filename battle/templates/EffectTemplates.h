#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

// The small templates the battle makes all the time: shells of each side and
// the miss shell, the impact, muzzle smoke, explosions and fire, wrecks and
// other remains, tread marks, and the "TankSound" resource. Pictures come
// from the battle sheets (Battle/Objects, Battle/Effects); a picture that is
// missing leaves the object without a sprite (an effect still ends on time).
class EffectTemplates {
 public:
  enum class Side { Player, Friend, Enemy };

  EffectTemplates() = delete;

  // A shell of a side: its tag ("PlayerBullets", "FriendBullets",
  // "EnemyBullets"), a continuous body and a small trigger, Bullet with its impact.
  static engine::Template Shell(Side side);
  // The player's miss shell: a player shell that veers off its line.
  static engine::Template MissShell();
  static engine::Template Impact();
  static engine::Template MuzzleSmoke();
  static engine::Template Explosion();
  static engine::Template MineExplosion();
  // The fire that burns on a wreck for a few seconds (removed at the sub-map advance).
  static engine::Template Fire();
  // Remains that the advance to the next sub-map removes ("DestroyedObject").
  static engine::Template Wreck(const std::string& name, engine::SpritePtr sprite);
  // Remains of a field object that stay (a ruin, a stump, a crater).
  static engine::Template Remains(const std::string& name, engine::SpritePtr sprite);
  // A pair of track prints `gauge` units apart.
  static engine::Template TreadMark(float gauge);

  // Registers "TankSound": the engine-sound loop with its SoundEffect.
  static void RegisterTankSound();

  // A picture of Battle/Objects by name (null when missing).
  static engine::SpritePtr ObjectSprite(const std::string& name);
  // The frames prefix + 0, 1, ... of Battle/Effects.
  static std::vector<engine::SpritePtr> EffectFrames(const std::string& prefix);

  // Seconds each picture of an effect shows.
  static constexpr float FrameTime = 0.07f;
  // A fire burns this many times through its pictures.
  static constexpr int FireLoops = 6;
};
