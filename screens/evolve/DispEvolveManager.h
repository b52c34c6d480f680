#pragma once

#include <vector>

#include "core/UserPanzerCustomData.h"
#include "data/PanzerData.h"
#include "engine/render/Sprite.h"
#include "screens/common/DispManager.h"

// The evolution screen of scene "S010105_PanzerSelectEvolve": an owned tank
// turns into its evolved model, keeping its place in the owned list, its
// squad membership and its upgrade steps; only its tank number changes. The
// list shows the technology level each tank evolves at ("Tech 50") or
// "Done"; the comparison panel sets the current model beside the evolved
// one, and either model's full sheet can be opened over it.
//
// A model evolves only into a model of the country's own player list: a row
// whose link leads nowhere (0) or to a tank the country cannot own counts
// as "Done". An evolution happens once per success dialog: a second call of
// EvolveButton before OK reloads the screen changes nothing.
class DispEvolveManager : public DispManager {
 public:
  // The heading; its child "Text" shows INFORMATION_EVOLVE.
  engine::Handle<engine::Image> InformationEvolve;
  // The comparison panel.
  engine::ObjectHandle PanzerDetail;
  engine::Handle<engine::Text> LblBullets, LblLoadTime, LblHP, LblPenetration, LblDamage, LblTurretTurning,
      LblFrontArmor, LblSideArmor, LblRearArmor, LblForwardSpeed, LblBackSpeed, LblBodyTurning;
  // The current model.
  engine::Handle<engine::Image> PanzerSideImage1;
  engine::Handle<engine::Text> PanzerNameText1, MaxBulletNumText1, LoadTimeText1, MaxHPText1, PenetratingPowerText1,
      DamageText1, TurretSpeedText1, FwSpeedText1, BkSpeedText1, PivotTurnSpeedText1, FrontArmorText1, SideArmorText1,
      RearArmorText1, FrontArmorAngleText1, SideArmorAngleText1, RearArmorAngleText1;
  // The evolved model, each value coloured against the current one.
  engine::Handle<engine::Image> PanzerSideImage2;
  engine::Handle<engine::Text> PanzerNameText2, MaxBulletNumText2, LoadTimeText2, MaxHPText2, PenetratingPowerText2,
      DamageText2, TurretSpeedText2, FwSpeedText2, BkSpeedText2, PivotTurnSpeedText2, FrontArmorText2, SideArmorText2,
      RearArmorText2, FrontArmorAngleText2, SideArmorAngleText2, RearArmorAngleText2;
  // The technology level needed and the price.
  engine::Handle<engine::Text> PanzerTechText, PanzerPriceText;
  // The owned-tank counter.
  engine::Handle<engine::Text> TroopsetUnitNumText;
  // The catalogue sheet of one model.
  engine::ObjectHandle PanzerDetail2;
  engine::Handle<engine::Image> PanzerSideImage, PanzerTopImage;
  engine::Handle<engine::Text> PanzerNameText, MaxBulletNumText, LoadTimeText, MaxHPText, PenetratingPowerText,
      DamageText, TurretSpeedText, FwSpeedText, BkSpeedText, PivotTurnSpeedText, FrontAngleText, SideAngleText,
      RearAngleText, FrontArmorText, SideArmorText, RearArmorText;
  // The sheet's bonus column, always empty.
  engine::Handle<engine::Text> PlusMaxHPText, PlusPenetratingPowerText, PlusDamageText, PlusTurretSpeedText,
      PlusFwSpeedText, PlusBkSpeedText, PlusPivotTurnSpeedText, PlusFrontArmorText, PlusSideArmorText,
      PlusRearArmorText;
  engine::Handle<engine::Text> LblBullets2, LblLoadTime2, LblHP2, LblPenetration2, LblDamage2, LblTurretTurning2,
      LblFrontArmor2, LblSideArmor2, LblRearArmor2, LblForwardSpeed2, LblBackSpeed2, LblBodyTurning2;
  // Lock marks: the evolved model's on the panel, the shown model's on the sheet.
  engine::ObjectHandle ImageEvolveUnlockB, ImageEvolveUnlock;
  // The overlay shown until the list is built.
  engine::Handle<engine::Text> UpdateText;
  engine::Handle<engine::Image> UpdateImage;
  // The current country's owned tanks, as the profile held them at the start.
  std::vector<UserPanzerCustomData> list;
  // The tank sheets of the level rule.
  std::vector<engine::SpritePtr> spritesSide, spritesTop;
  // The owned index in the panel, the evolution's price (the evolved
  // model's EvolvePrice) and the technology level it needs (the current
  // model's EvolveLevel).
  int PanzerNum = 0;
  int TotalPrice = 0;
  int TechLvl = 0;
  // 1 after a success (OK reloads the screen), 0 after a refusal.
  int msgKind = 0;
  // The tank numbers of the current and the evolved model.
  int pz1 = 0, pz2 = 0;

  static constexpr const char* EvolveScene = "S010105_PanzerSelectEvolve";
  static constexpr const char* TroopsetScene = "S0101_Troopset";
  // The evolution level of a model that never evolves.
  static constexpr int NeverEvolves = 999;

  // Whether the model of `row` can evolve: it has an evolution level and
  // its link names a model of the current country's player list.
  static bool CanEvolve(const PanzerData& row);

  // Slot k opens the comparison of owned tank k - 1.
  void MenuButton(int slot);
  void EvolveButton();
  void CancelButton();
  void Pz1Button();
  void Pz2Button();
  void BackButton();
  void DialogOKButton() override;
  void ExitButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispEvolveManager"; }

 private:
  void DataDsp();
  void DspDetail(int num);
  void DspDetail2(int num);
  // Colours the evolved model's value against the current model's: light
  // blue when larger, light red when smaller, white when equal (the
  // smaller-is-better values are passed the other way round).
  static void ChangeColor(engine::Text* text, int current, int evolved);
  static void ChangeColor(engine::Text* text, float current, float evolved);
  void Refuse(const std::string& message);
};
