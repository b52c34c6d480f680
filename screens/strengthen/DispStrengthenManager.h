#pragma once

#include <array>
#include <vector>

#include "core/UserPanzerCustomData.h"
#include "data/PanzerData.h"
#include "engine/render/Sprite.h"
#include "screens/common/DispManager.h"
#include "screens/common/PanzerSheetText.h"

// The strengthening screen of scene "S010104_PanzerSelectStrengthen": the
// player picks an owned tank, adds upgrade steps to its four groups (HP,
// firepower, protection, mobility; at most 10 bought steps each) with plus
// and minus buttons, sees the running price, and applies every pending step
// at once for points. Pending steps live only in the panel.
//
// Steps are applied once per success dialog: after it the dialog covers
// the screen until its OK reloads it, and a second call of
// StrengthenButton before then raises and charges nothing.
class DispStrengthenManager : public DispManager {
 public:
  // The strengthening panel.
  engine::ObjectHandle PanzerDetail;
  engine::Handle<engine::Image> PanzerSideImage;
  engine::Handle<engine::Text> PanzerNameText, MaxHPText, PenetratingPowerText, DamageText, TurretSpeedText,
      FwSpeedText, BkSpeedText, PivotTurnSpeedText, FrontArmorText, SideArmorText, RearArmorText;
  // Kept empty: the panel shows no armour angles.
  engine::Handle<engine::Text> FrontAngleText, SideAngleText, RearAngleText;
  // The bonus of the bought and pending steps.
  engine::Handle<engine::Text> PlusMaxHPText, PlusPenetratingPowerText, PlusDamageText, PlusTurretSpeedText,
      PlusFwSpeedText, PlusBkSpeedText, PlusPivotTurnSpeedText, PlusFrontArmorText, PlusSideArmorText,
      PlusRearArmorText;
  // The minus and plus buttons of the groups.
  engine::Handle<engine::Button> HPDownButton, HPUpButton, ATDownButton, ATUpButton, DFDownButton, DFUpButton,
      SPDownButton, SPUpButton;
  // The ten step bars of each group, step 1 first.
  engine::Handle<engine::Image> HPBarImage1, HPBarImage2, HPBarImage3, HPBarImage4, HPBarImage5, HPBarImage6,
      HPBarImage7, HPBarImage8, HPBarImage9, HPBarImage10;
  engine::Handle<engine::Image> ATBarImage1, ATBarImage2, ATBarImage3, ATBarImage4, ATBarImage5, ATBarImage6,
      ATBarImage7, ATBarImage8, ATBarImage9, ATBarImage10;
  engine::Handle<engine::Image> DFBarImage1, DFBarImage2, DFBarImage3, DFBarImage4, DFBarImage5, DFBarImage6,
      DFBarImage7, DFBarImage8, DFBarImage9, DFBarImage10;
  engine::Handle<engine::Image> SPBarImage1, SPBarImage2, SPBarImage3, SPBarImage4, SPBarImage5, SPBarImage6,
      SPBarImage7, SPBarImage8, SPBarImage9, SPBarImage10;
  // The total price line.
  engine::Handle<engine::Text> PanzerPriceText;
  // The owned-tank counter.
  engine::Handle<engine::Text> TroopsetUnitNumText;
  // The heading; its child "Text" shows INFORMATION_REINFORCE.
  engine::Handle<engine::Image> InformationReinforce;
  engine::Handle<engine::Text> LblHP, LblOffensivePower, LblPenetration, LblDamage, LblDefensePower, LblFrontArmor,
      LblSideArmor, LblRearArmor, LblMobility, LblTurretTurning, LblForwardSpeed, LblBackSpeed, LblBodyTurning;
  // The apply button (bound to StrengthenButton).
  engine::Handle<engine::Button> ButtonReinforce;
  // The tank's full catalogue sheet.
  engine::ObjectHandle PanzerDetail2;
  engine::Handle<engine::Image> PanzerSideImage2, PanzerTopImage2;
  engine::Handle<engine::Text> PanzerNameText2, MaxBulletNumText2, LoadTimeText2, MaxHPText2, PenetratingPowerText2,
      DamageText2, TurretSpeedText2, FwSpeedText2, BkSpeedText2, PivotTurnSpeedText2, FrontAngleText2, SideAngleText2,
      RearAngleText2, FrontArmorText2, SideArmorText2, RearArmorText2;
  engine::Handle<engine::Text> PlusMaxHPText2, PlusPenetratingPowerText2, PlusDamageText2, PlusTurretSpeedText2,
      PlusFwSpeedText2, PlusBkSpeedText2, PlusPivotTurnSpeedText2, PlusFrontArmorText2, PlusSideArmorText2,
      PlusRearArmorText2;
  engine::Handle<engine::Text> LblBullets2, LblLoadTime2, LblHP2, LblPenetration2, LblDamage2, LblTurretTurning2,
      LblFrontArmor2, LblSideArmor2, LblRearArmor2, LblForwardSpeed2, LblBackSpeed2, LblBodyTurning2;
  // The current country's owned tanks, as the profile held them at the start.
  std::vector<UserPanzerCustomData> list;
  // The tank sheets of the level rule, and the bar pictures ("UpDownBar").
  std::vector<engine::SpritePtr> spritesSide, spritesTop, spritesUpDown;
  // The bars of each group (entry 0 = bar 1).
  std::array<engine::Handle<engine::Image>, 10> hpbar, atbar, dfbar, spbar;
  // The catalogue row of the tank in the panel.
  PanzerData data;
  // Its owned index.
  int PanzerNum = 0;
  // The price basis: StrengthenPrice for a Lock row, else Price.
  int PanzerPrice = 0;
  // The price and number of the pending steps.
  int TotalPrice = 0;
  int TotalCnt = 0;
  // Steps already bought in each group (0 to 10), and steps added in this
  // visit of the panel.
  int barHPOrg = 0, barATOrg = 0, barDFOrg = 0, barSPOrg = 0;
  int barHP = 0, barAT = 0, barDF = 0, barSP = 0;
  // 1 after a success (OK reloads the screen), 0 after a refusal.
  int msgKind = 0;
  // The tank number in the panel.
  int pz = 0;

  static constexpr const char* StrengthenScene = "S010104_PanzerSelectStrengthen";
  static constexpr const char* TroopsetScene = "S0101_Troopset";
  // The bar pictures: an empty step, a bought one, a pending one, and every
  // bar of a group whose ten steps are bought.
  static constexpr const char* BarSheet = "UpDownBar";
  static constexpr const char* BarEmpty = "UpDownBar_0";
  static constexpr const char* BarBought = "UpDownBar_1";
  static constexpr const char* BarPending = "UpDownBar_2";
  static constexpr const char* BarFull = "UpDownBar_3";
  // The effect clip of the plus and minus buttons.
  static constexpr int SeStep = 4;

  // Slot k opens the panel of owned tank k - 1.
  void MenuButton(int slot);
  void HPUpCBButton();
  void HPDownCBButton();
  void ATUpCBButton();
  void ATDownCBButton();
  void DFUpCBButton();
  void DFDownCBButton();
  void SPUpCBButton();
  void SPDownCBButton();
  void StrengthenButton();
  void CancelButton();
  void PzButton();
  void BackButton();
  void DialogOKButton() override;
  void ExitButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispStrengthenManager"; }

 private:
  using Group = PanzerSheetText::Group;
  struct GroupState {
    int* org;
    int* bar;
    std::array<engine::Handle<engine::Image>, 10>* bars;
    std::vector<engine::Handle<engine::Text>> texts;
    std::vector<int> rows;  // ScreenLayout::TankDetailPanel::Row of each text
  };
  GroupState State(Group group);
  void UpStep(Group group);
  void DownStep(Group group);
  // Writes every bonus text of a group for `steps` steps in `color`.
  void ShowGroupBonus(const GroupState& g, int steps, engine::Color color);
  // Sets bar `number` (1 to 10) of a group to the named picture.
  void SetBar(const std::array<engine::Handle<engine::Image>, 10>& bars, int number, const char* picture);
  void DspDetail(int num);
  void DspDetail2(int num);
  void DspTotal();
  void Refuse(const std::string& message);
};
