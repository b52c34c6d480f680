#pragma once

#include <vector>

#include "core/UserPanzerCustomData.h"
#include "engine/render/Sprite.h"
#include "screens/common/DispManager.h"

// The owned-tank list of scene "S010101_PanzerSelectPanzer": the current
// country's owned tanks in 30 slots, the squad's tanks marked, and a
// read-only detail panel with a tank's catalogue values and the bonuses of
// its bought upgrade steps. It changes nothing.
class DispPanzerManager : public DispManager {
 public:
  // The detail panel and its parts.
  engine::ObjectHandle PanzerDetail;
  engine::Handle<engine::Image> PanzerSideImage, PanzerTopImage;
  engine::Handle<engine::Text> PanzerNameText, MaxBulletNumText, LoadTimeText, MaxHPText, PenetratingPowerText,
      DamageText, TurretSpeedText, FwSpeedText, BkSpeedText, PivotTurnSpeedText, FrontArmorText, SideArmorText,
      RearArmorText;
  engine::Handle<engine::Text> PlusMaxHPText, PlusPenetratingPowerText, PlusDamageText, PlusTurretSpeedText,
      PlusFwSpeedText, PlusBkSpeedText, PlusPivotTurnSpeedText, PlusFrontArmorText, PlusSideArmorText,
      PlusRearArmorText;
  engine::Handle<engine::Text> FrontAngleText, SideAngleText, RearAngleText;
  // The owned count, count + " / 30".
  engine::Handle<engine::Text> TroopsetUnitNumText;
  // The heading; its child "Text" shows INFORMATION_PANZER.
  engine::Handle<engine::Image> InformationPanzer;
  engine::Handle<engine::Text> LblBullets, LblLoadTime, LblHP, LblPenetration, LblDamage, LblTurretTurning,
      LblFrontArmor, LblSideArmor, LblRearArmor, LblForwardSpeed, LblBackSpeed, LblBodyTurning;
  // Kept for the scene; no code uses it.
  engine::Handle<engine::Button> ButtonOrganization;
  // The current country's owned tanks, as the profile holds them.
  std::vector<UserPanzerCustomData> list;
  // The tank sheets of the level rule.
  std::vector<engine::SpritePtr> spritesSide, spritesTop;

  static constexpr const char* TroopsetScene = "S0101_Troopset";

  // Slot k opens the panel of owned tank k - 1.
  void MenuButton(int slot);
  // Fills and shows the panel of owned-list index num.
  void DspDetail(int num);
  void ExitButtonSub();
  void ExitButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispPanzerManager"; }
};
