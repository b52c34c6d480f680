#pragma once

#include <string>

#include "engine/base/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class GameMngCtrl;

// The exit trigger at the top of a sub-map (campaign and event stages). Once
// the sub-map is cleared, the player's tank driving into it moves the battle
// to the next sub-map: what is left of the old one goes, the tags, lists and
// fences move on, the tank is put just above the trigger and the camera
// climbs to the next sub-map, where the escorts regroup. It works once.
class StageClear : public engine::Component {
 public:
  engine::Handle<GameMngCtrl> gmc;
  engine::ObjectHandle MainCamera;
  // This trigger has been used.
  bool jump = false;
  bool cameraMove = false;
  // The camera's climbing height, growing 10 units a second.
  float movepos = 0.0f;
  engine::Vector3 cameraPosition;

  // Units a second the camera climbs, and the sub-maps' spacing.
  static constexpr float ClimbSpeed = 10.0f;
  static constexpr float SubMapSpacing = 10.0f;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "StageClear"; }

  // The friends of the sub-map being left go (always on battlefields; here
  // only in battlefield mode).
  virtual bool RemovesOldFriends() const;
  // The controller's lists and tags for the new sub-map.
  virtual void MoveListsOn(int newSubStage);
  // Once the camera has arrived: the escorts regroup (not on battlefields).
  virtual void CameraArrived();

 private:
  void Advance(engine::GameObject& playerTank);
};
