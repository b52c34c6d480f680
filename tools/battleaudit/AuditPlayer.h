#pragma once
// The audit's player: the battle pictures' scripted player (lock the next
// enemy, fire when the gauge is full and the gun is on the target, roll
// forward now and then, drive up into the opened exit) with two habits a
// real thumb has that it lacks:
// - on the way to the exit, a tank that stops gaining ground backs off and
//   goes round the obstacle, one side and then the other;
// - when the fight stalls (nothing is hit for a while), it locks the next
//   enemy and drives past the side of the one it is locked on, to find a
//   line of fire past walls and rocks.
// It reads the battle only through what a player sees and presses.

#include <cmath>

#include "battle/units/Enemy.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "tools/battleshots/PlayerHands.h"

namespace battleaudit {

class AuditPlayer : public engine::Component {
 public:
  // Seconds without any hit point lost on the field before it manoeuvres.
  float stallSeconds = 12.0f;

 protected:
  std::string KindName() const override { return "AuditPlayer"; }

  void Update() override {
    const float now = engine::Time::time();
    GameMngCtrl* gmc = battleshots::FindGameMngCtrl();
    Player* player = gmc != nullptr ? gmc->p1.Get() : nullptr;
    if (player == nullptr || !gmc->PlayerAlive) {
      Drive(0.0f, 0.0f);
      return;
    }
    const engine::Vector3 pos = player->GetTransform()->GetPosition();
    const float heading = player->GetTransform()->GetRotation();
    if (gmc->GameStop) {
      ToTheExit(pos, heading, now);
      return;
    }
    exitBest = -1000.0f;
    WatchTheFight(now);
    FireBtn* buttons = battleshots::FindFireBtn();
    if (buttons == nullptr) return;
    Enemy* target = player->enemyObj.Get();
    if (target == nullptr) {
      buttons->PushLockingBtn1();
      Drive(0.0f, 0.0f);
      return;
    }
    const engine::Vector3 aimAt = target->GetTransform()->GetPosition();
    if (now < flankUntil) {
      // Past the side of the target: a line of fire round what stands between.
      const float toTarget = Tank::HeadingTo(pos, aimAt);
      Steer(heading, toTarget + flankSide * 70.0f, 1.0f);
    } else {
      // Forward for a second out of every four, keeping the heading up the map.
      const bool rolling = std::fmod(now, 4.0f) < 1.0f && pos.y - (gmc->SubStage - 1) * 10.0f < -1.5f;
      if (rolling) {
        Steer(heading, 0.0f, 1.0f);
      } else {
        Drive(0.0f, 0.0f);
      }
    }
    if (stalledSince >= 0.0f && now - stalledSince > stallSeconds) {
      stalledSince = now;
      buttons->PushLockingBtn1();
      flankSide = -flankSide;
      flankUntil = now + 2.0f;
    }
    battleshots::FireWhenOnTarget(*player, aimAt, *buttons);
  }

 private:
  static void Drive(float forward, float turn) { battleshots::Drive(forward, turn); }
  // Turns towards a heading (degrees, 0 up the map, counter-clockwise) and
  // drives with `forward`; a positive stick turns clockwise.
  static void Steer(float heading, float wanted, float forward) {
    const float delta = engine::Mathf::DeltaAngle(heading, wanted);
    const float turn = std::fabs(delta) < 3.0f ? 0.0f : delta > 0.0f ? -0.6f : 0.6f;
    Drive(std::fabs(delta) > 60.0f ? 0.0f : forward, turn);
  }

  void ToTheExit(const engine::Vector3& pos, float heading, float now) {
    if (pos.y > exitBest + 0.05f) {
      exitBest = pos.y;
      exitGain = now;
    }
    if (now < backUntil) {
      Drive(-1.0f, 0.0f);
      return;
    }
    if (now < aroundUntil) {
      Steer(heading, aroundSide * 75.0f, 1.0f);
      return;
    }
    if (now - exitGain > 1.5f) {
      // Blocked: back off and go round, towards the middle first, then the
      // other way, a little further each time.
      aroundSide = attempts % 2 == 0 ? (pos.x > 0.0f ? 1.0f : -1.0f) : -aroundSide;
      ++attempts;
      backUntil = now + 0.8f;
      aroundUntil = backUntil + std::fmin(1.5f + 0.5f * static_cast<float>(attempts), 5.0f);
      exitGain = aroundUntil;
      return;
    }
    Steer(heading, 0.0f, 1.0f);
  }

  // Notes when the last hit point was lost on the field.
  void WatchTheFight(float now) {
    long hp = 0;
    for (Tank* tank : engine::Object::FindObjectsOfType<Tank>()) hp += tank->pData.NowHP;
    if (hp != lastHp || stalledSince < 0.0f) {
      lastHp = hp;
      stalledSince = now;
    }
  }

  float exitBest = -1000.0f;
  float exitGain = 0.0f;
  float backUntil = 0.0f;
  float aroundUntil = 0.0f;
  float aroundSide = 1.0f;
  int attempts = 0;
  long lastHp = -1;
  float stalledSince = -1.0f;
  float flankUntil = 0.0f;
  float flankSide = 1.0f;
};

}  // namespace battleaudit
