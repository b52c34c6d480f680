#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "screens/common/DispManager.h"

// The shop of scene "S010102_PanzerSelectBuy": the tanks of the current
// country on offer at the technology level, a detail panel with a chosen
// tank's catalogue values, and the purchase for points.
//
// A purchase happens once per success dialog: once a tank is bought the
// dialog covers the screen until its OK reloads the shop, and a second
// call of BuyButton before then buys nothing.
class DispBuyManager : public DispManager {
 public:
  // The detail panel and its parts.
  engine::ObjectHandle PanzerDetail;
  engine::Handle<engine::Image> PanzerSideImage, PanzerTopImage;
  engine::Handle<engine::Text> PanzerNameText, MaxBulletNumText, LoadTimeText, MaxHPText, PenetratingPowerText,
      DamageText, TurretSpeedText, FwSpeedText, BkSpeedText, PivotTurnSpeedText, FrontAngleText, SideAngleText,
      RearAngleText, FrontArmorText, SideArmorText, RearArmorText;
  // The bonus column, always empty in the shop.
  engine::Handle<engine::Text> PlusMaxHPText, PlusPenetratingPowerText, PlusDamageText, PlusTurretSpeedText,
      PlusFwSpeedText, PlusBkSpeedText, PlusPivotTurnSpeedText, PlusFrontArmorText, PlusSideArmorText,
      PlusRearArmorText;
  // The price line of the panel.
  engine::Handle<engine::Text> PanzerPriceText;
  // The owned-tank counter.
  engine::Handle<engine::Text> TroopsetUnitNumText;
  // The heading; its child "Text" shows INFORMATION_BUY.
  engine::Handle<engine::Image> InformationBuy;
  engine::Handle<engine::Text> LblBullets, LblLoadTime, LblHP, LblPenetration, LblDamage, LblTurretTurning,
      LblFrontArmor, LblSideArmor, LblRearArmor, LblForwardSpeed, LblBackSpeed, LblBodyTurning;
  // The panel's mark of a tank strengthened at its own price (Lock).
  engine::ObjectHandle ImageBuyUnlock;
  // The refusal dialog and its text.
  engine::ObjectHandle OK_ERROR_Dialog;
  engine::Handle<engine::Text> MessageErrorText;
  // The overlay shown until the list is built.
  engine::Handle<engine::Text> UpdateText;
  engine::Handle<engine::Image> UpdateImage;
  // The tank sheets of the level rule.
  std::vector<engine::SpritePtr> spritesSide, spritesTop;
  // Slot number (1 to n) to the tank number shown there.
  std::map<int, int> buyDic;
  // The tank in the panel and its price.
  int PanzerNum = 0;
  int PanzerPrice = 0;

  static constexpr const char* BuyScene = "S010102_PanzerSelectBuy";
  static constexpr const char* TroopsetScene = "S0101_Troopset";
  static constexpr int SlotCount = 30;

  // Slot k opens the panel of the tank buyDic holds for it.
  void MenuButton(int slot);
  void BuyButton();
  void CancelButton();
  // After a purchase: the shop opens again with the list rebuilt.
  void DialogOKButton() override;
  void DialogOK_ERROR_Button();
  void ExitButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispBuyManager"; }

 private:
  void DataDsp();
  void DspDetail(int num);
  void Refuse(const std::string& message);

  // A tank has been bought; the success dialog is up until the reload.
  bool purchased = false;
};
