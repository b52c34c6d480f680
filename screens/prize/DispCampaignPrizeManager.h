#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "screens/common/DispManager.h"

// The prize screen of scene "S0102Sub_CampaignPrize", after a won prize
// stage: the prize tank's card. As it opens the tank joins the current
// country's owned tanks (without upgrades), is marked as acquired, the
// profile is saved and the fanfare plays (unless the music is muted). Its
// exit leads to the result screen.
//
// A prize number without a catalogue row adds nothing; nor does a prize
// for a country that already owns 30 tanks (the stage screen refuses such
// a prize stage before the battle), so the owned list never grows past 30.
class DispCampaignPrizeManager : public DispManager {
 public:
  engine::Handle<engine::Text> PrizeText;
  engine::Handle<engine::Image> SideImage;
  engine::Handle<engine::Image> TopImage;
  engine::Handle<engine::Text> PanzerNameText;
  engine::Handle<engine::Text> MaxBulletNumText;
  engine::Handle<engine::Text> LoadTimeText;
  engine::Handle<engine::Text> MaxHPText;
  engine::Handle<engine::Text> PenetratingPowerText;
  engine::Handle<engine::Text> DamageText;
  engine::Handle<engine::Text> TurretSpeedText;
  engine::Handle<engine::Text> FrontArmorText;
  engine::Handle<engine::Text> SideArmorText;
  engine::Handle<engine::Text> RearArmorText;
  engine::Handle<engine::Text> FwSpeedText;
  engine::Handle<engine::Text> BkSpeedText;
  engine::Handle<engine::Text> PivotTurnSpeedText;
  engine::Handle<engine::Text> LblBulletText;
  engine::Handle<engine::Text> LblLoadTime;
  engine::Handle<engine::Text> LblHPText;
  engine::Handle<engine::Text> LblPenetrationText;
  engine::Handle<engine::Text> LblDamageText;
  engine::Handle<engine::Text> LblTurretText;
  engine::Handle<engine::Text> LblFrontArmorText;
  engine::Handle<engine::Text> LblSideArmorText;
  engine::Handle<engine::Text> LblRearArmorText;
  engine::Handle<engine::Text> LblFWSpeedText;
  engine::Handle<engine::Text> LblBkSpeedText;
  engine::Handle<engine::Text> LblBodyText;
  engine::Handle<engine::Text> PlusMaxHPText;
  engine::Handle<engine::Text> PlusPenetratingPWText;
  engine::Handle<engine::Text> PlusDamageText;
  engine::Handle<engine::Text> PlusTurretSpdText;
  engine::Handle<engine::Text> PlusFrontArmorText;
  engine::Handle<engine::Text> PlusSideArmorText;
  engine::Handle<engine::Text> PlusRearArmorText;
  engine::Handle<engine::Text> PlusFwSpeedText;
  engine::Handle<engine::Text> PlusBkSpeedText;
  engine::Handle<engine::Text> PlusPivotTurnSpdText;
  engine::Handle<engine::Text> FrontAngleText;
  engine::Handle<engine::Text> SideAngleText;
  engine::Handle<engine::Text> RearAngleText;
  // The own-tank sheets of the prize rule.
  std::vector<engine::SpritePtr> spritesSide;
  std::vector<engine::SpritePtr> spritesTop;

  static constexpr const char* ResultScene = "S0102Sub_CampaignResult";

  void ExitButton();

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "DispCampaignPrizeManager"; }

 private:
  // Adds the prize to the owned tanks and saves; false when it cannot be added.
  bool AddPrize(int panzerNumber);
};
