/*
 * Moves a cleared battle on by one sub-map. The trigger handler filters contacts and hands the
 * player's tank to Advance, which makes the whole switch in one call; Update then raises the
 * camera over the following frames and finishes with CameraArrived. The steps are joined by the
 * controller's SubStage, which sets the camera's goal, and by cameraMove and movepos. What differs
 * between modes sits in three virtual methods.
 */
#include "battle/control/StageClear.h"

#include <cmath>
#include <exception>
#include <string>

#include "battle/control/GameMngCtrl.h"
#include "battle/units/Friend.h"
#include "battle/units/Player.h"
#include "core/InheritData.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// The player's tank is put this far above the trigger.
constexpr float AboveTrigger = 0.5f;

bool Battlefield() { return InheritData::Mode == InheritData::ModeType::Battlefield; }

void DestroyTagged(const std::string& tag) {
  for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) engine::Destroy(object);
}

}  // namespace

// Without a "GameManager" gmc stays empty and the trigger ignores every contact; without a camera
// the battle still advances, but nothing climbs.
void StageClear::Start() {
  if (engine::GameObject* manager = engine::GameObject::Find("GameManager")) gmc = manager->GetComponent<GameMngCtrl>();
  MainCamera = engine::GameObject::Find("Main Camera");
}

bool StageClear::RemovesOldFriends() const { return Battlefield(); }

// Runs after SubStage and EnemyTag have changed. FriendTag is set before FindPlayers is called;
// outside battlefields both are left alone, as the friends were not removed.
void StageClear::MoveListsOn(int newSubStage) {
  gmc->FindEnemys();
  if (Battlefield()) {
    gmc->FriendTag = "Friend0" + std::to_string(newSubStage);
    gmc->FindPlayers();
  }
}

void StageClear::CameraArrived() {
  if (Battlefield()) return;
  // Works on a copy, so a change to PlayerList during PanzerVor cannot disturb the loop. The index
  // passed is the place in the full list: if entry 0 has no Friend, a Friend at entry 1 still gets
  // 1.
  const std::vector<engine::ObjectHandle> squad = gmc->PlayerList;
  for (std::size_t i = 0; i < squad.size(); ++i) {
    engine::GameObject* member = squad[i].Get();
    Friend* f = member != nullptr ? member->GetComponent<Friend>() : nullptr;
    if (f != nullptr) f->PanzerVor(static_cast<int>(i));
  }
}

// The armour collider is a child of the tank, so the player tag is checked on its parent.
void StageClear::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* plate = other.GetGameObject();
  if (!plate->CompareTag("Armor")) return;
  GameMngCtrl* manager = gmc.Get();
  if (manager == nullptr || !manager->GameStop) return;
  engine::Transform* up = plate->GetTransform()->GetParent();
  if (up == nullptr || !up->GetGameObject()->CompareTag("Player01")) return;
  if (jump) return;
  Advance(*up->GetGameObject());
}

void StageClear::Advance(engine::GameObject& playerTank) {
  const int n = gmc->SubStage;
  const std::string next = std::to_string(n + 1);
  // Everything the advance needs is looked up before anything changes: a
  // scene that lacks one of them keeps its battle where it is, whole.
  engine::GameObject* guard = engine::GameObject::Find("BulletGard" + next);
  engine::GameObject* oldFence = engine::GameObject::Find("Fence" + std::to_string(n));
  engine::GameObject* newFence = engine::GameObject::Find("Fence" + next);
  if (guard == nullptr || oldFence == nullptr || newFence == nullptr) {
    engine::Log::Write("StageClear: sub-map " + std::to_string(n) + " lacks its BulletGard" + next + ", Fence" +
                       std::to_string(n) + " or Fence" + next + "; the battle stays in it");
    return;
  }

  if (Player* player = playerTank.GetComponent<Player>()) {
    player->goAhead = 0;
    player->spLvl = 0;
  }
  DestroyTagged("DestroyedObject");
  DestroyTagged("Vehicle0" + std::to_string(n));
  if (RemovesOldFriends()) DestroyTagged("Friend0" + std::to_string(n));
  gmc->SubStage = n + 1;
  gmc->EnemyTag = "Enemy0" + next;
  MoveListsOn(n + 1);
  if (engine::GameObject* camera = MainCamera.Get()) {
    // Starts from the camera's real height, so the climb has no jump at its beginning.
    movepos = camera->GetTransform()->GetPosition().y;
    cameraMove = true;
  }
  DestroyTagged("DestroyObject_" + std::to_string(n));
  engine::Transform* tank = playerTank.GetTransform();
  const engine::Vector3 at = tank->GetPosition();
  tank->SetPosition({at.x, GetTransform()->GetPosition().y + AboveTrigger, at.z});
  guard->SetActive(false);
  oldFence->SetActive(false);
  engine::Transform* fence = newFence->GetTransform();
  for (int i = 0; i < fence->GetChildCount(); ++i) {
    engine::GameObject* child = fence->GetChild(i)->GetGameObject();
    if (child->GetName() == "FenceBottom" + next) child->SetActive(true);
  }
  // Set only after a completed advance; one refused for a missing object can be tried again on the
  // next contact.
  jump = true;
  gmc->GameStop = false;
  gmc->MessageDsp(false);
}

void StageClear::Update() {
  if (!cameraMove) return;
  try {
    engine::GameObject* camera = MainCamera.Get();
    GameMngCtrl* manager = gmc.Get();
    if (camera == nullptr || manager == nullptr) {
      cameraMove = false;
      return;
    }
    // Sub-map 1 lies at height 0, so SubStage 3 gives 20.
    const float target = static_cast<float>(manager->SubStage - 1) * SubMapSpacing;
    if (movepos < target) {
      cameraPosition = camera->GetTransform()->GetPosition();
      movepos += engine::Time::deltaTime() * ClimbSpeed;
      // Whole-unit steps, and never past the sub-map, however long the frame.
      cameraPosition.y = std::fmin(std::trunc(movepos), target);
      camera->GetTransform()->SetPosition(cameraPosition);
    } else {
      // Cleared before the call, so an exception in CameraArrived is logged once and not repeated
      // every frame.
      cameraMove = false;
      CameraArrived();
    }
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("StageClear:") + e.what());
  }
}
