#pragma once

#include <vector>

#include "core/UserPanzerCustomData.h"
#include "data/PanzerData.h"
#include "engine/render/Sprite.h"
#include "screens/common/DispManager.h"

// The sale screen of scene "S010103_PanzerSelectSale": the current
// country's owned tanks with what each would fetch, a detail panel, and the
// sale for points. A tank of the squad cannot be sold.
//
// A sale happens once per success dialog: after it the dialog covers the
// screen until its OK reloads the screen, and a second call of SaleButton
// before then sells nothing (the list has moved up under it).
class DispSaleManager : public DispManager {
 public:
  // The detail panel and its parts.
  engine::ObjectHandle PanzerDetail;
  engine::Handle<engine::Image> PanzerSideImage, PanzerTopImage;
  engine::Handle<engine::Text> PanzerNameText, MaxBulletNumText, LoadTimeText, MaxHPText, PenetratingPowerText,
      DamageText, TurretSpeedText, FwSpeedText, BkSpeedText, PivotTurnSpeedText, FrontAngleText, SideAngleText,
      RearAngleText, FrontArmorText, SideArmorText, RearArmorText;
  // The bonus of the tank's bought upgrade steps.
  engine::Handle<engine::Text> PlusMaxHPText, PlusPenetratingPowerText, PlusDamageText, PlusTurretSpeedText,
      PlusFwSpeedText, PlusBkSpeedText, PlusPivotTurnSpeedText, PlusFrontArmorText, PlusSideArmorText,
      PlusRearArmorText;
  // The sale price line.
  engine::Handle<engine::Text> PanzerPriceText;
  // The owned-tank counter.
  engine::Handle<engine::Text> TroopsetUnitNumText;
  // The heading; its child "Text" shows INFORMATION_SELL.
  engine::Handle<engine::Image> InformationSell;
  engine::Handle<engine::Text> LblBullets, LblLoadTime, LblHP, LblPenetration, LblDamage, LblTurretTurning,
      LblFrontArmor, LblSideArmor, LblRearArmor, LblForwardSpeed, LblBackSpeed, LblBodyTurning;
  // The panel's sell button (bound to SaleButton).
  engine::Handle<engine::Button> ButtonSell;
  // The current country's owned tanks, as the profile held them at the start.
  std::vector<UserPanzerCustomData> list;
  // The tank sheets of the level rule.
  std::vector<engine::SpritePtr> spritesSide, spritesTop;
  // The owned index of the tank in the panel, and its sale price.
  int ListNum = 0;
  int PanzerPrice = 0;
  // The message dialog shows a refusal (OK only closes it), not a sale.
  bool UseError = false;

  static constexpr const char* SaleScene = "S010103_PanzerSelectSale";
  static constexpr const char* TroopsetScene = "S0101_Troopset";

  // Slot k opens the panel of owned tank k - 1.
  void MenuButton(int slot);
  void SaleButton();
  void CancelButton();
  // After a sale the screen opens again; after a refusal the dialog closes.
  void DialogOKButton() override;
  void ExitButton();

  // The sale price: half of every bought step of the four groups (each
  // group counted by its standing counter) at the step price, plus half
  // the catalogue price, every division truncating.
  static int CheckPrice(const UserPanzerCustomData& tank, const PanzerData& row);

 protected:
  void Start() override;
  std::string KindName() const override { return "DispSaleManager"; }

 private:
  void DspDetail(int num);

  // A tank has been sold; the success dialog is up until the reload.
  bool sold = false;
};
