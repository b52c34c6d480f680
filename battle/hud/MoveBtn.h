#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class GameMngCtrl;

// The older driving pad: speed buttons (forward, reverse) and turn buttons
// held down to turn on the spot.
class MoveBtn : public engine::Component {
 public:
  engine::Handle<GameMngCtrl> gmc;
  bool pushRTBtn = false;
  bool pushLTBtn = false;

  void PushFwBtn();
  void PushBkBtn();
  void PushDownRTBtn() { pushRTBtn = true; }
  void PushUpRTBtn() { pushRTBtn = false; }
  void PushDownLTBtn() { pushLTBtn = true; }
  void PushUpLTBtn() { pushLTBtn = false; }

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "MoveBtn"; }
};
