#pragma once

#include <string>

#include "screens/common/DispManager.h"

// The result screen of scene "S0102Sub_CampaignResult", after every battle
// (and after the prize screen). It shows won or failed, the stage, the
// reward, the enemies the player destroyed with their points and, on a
// battlefield, the clear time; a won stage is recorded as cleared as the
// screen opens. OK, usable once the "loading" overlay has gone after 3.5 s,
// credits four times the battle's points to the current country, keeps a
// battlefield's best time, saves the profile, moves on to the next stage
// after a won campaign or event stage and returns to the stage screen.
//
// OK credits once per visit, however often it is tapped: a tap during the
// fade to the stage screen does nothing more.
class DispCampaignResult : public DispManager {
 public:
  engine::Handle<engine::Text> ResultText;
  engine::Handle<engine::Text> OKButtonText;
  engine::Handle<engine::Text> CMButtonText;
  engine::Handle<engine::Button> OKButtonObj;
  // The second button; never usable.
  engine::Handle<engine::Button> CMButtonObj;
  engine::Handle<engine::Text> StageText;
  engine::Handle<engine::Text> RewardText;
  engine::Handle<engine::Text> VehiclesDestroyedText;
  engine::Handle<engine::Text> StageNumText;
  engine::Handle<engine::Text> RewardMoneyText;
  engine::Handle<engine::Text> VehiclesDestroyedNumText;
  engine::Handle<engine::Text> VehiclesDestroyedMoneyText;
  engine::Handle<engine::Text> ClearTimeLabelText;
  engine::Handle<engine::Text> ClearTimeText;
  engine::Handle<engine::Text> UpdateText;
  engine::Handle<engine::Image> UpdateImage;
  // The points this battle earned, before the multiplier.
  int getPoint = 0;

  static constexpr const char* CampaignScene = "S0102_Campaign";
  // OK becomes usable this long after the start.
  static constexpr float OkDelay = 3.5f;
  // Leaving with OK credits this many times the battle's points.
  static constexpr int PointMultiplier = 4;
  // The colours of won and failed, and of the unusable button's caption.
  static const engine::Color WonColor;
  static const engine::Color FailedColor;
  static const engine::Color UnusableCaption;
  // Type sizes of the stage line: a battlefield's name, a stage number.
  static constexpr int BattlefieldNameFont = 30;
  static constexpr int StageNumberFont = 40;

  // Whole seconds as the screen shows a clear time: "02:05".
  static std::string ClearTimeString(int seconds);

  DispCampaignResult();

  // OK: credits, saves and returns to the stage screen, once.
  void ExitButton();

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "DispCampaignResult"; }

 private:
  // 3.5 s after the start: OK usable, the overlay gone.
  void DelayMethod2();

  bool credited = false;
};
