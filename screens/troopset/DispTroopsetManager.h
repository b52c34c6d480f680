#pragma once

#include "screens/common/DispManager.h"

// The squad hub of scene "S0101_Troopset": the way to the owned-tank list,
// the squad command screen, the shop, the sale, strengthening and evolution
// screens, each of which returns here, and back to the main menu.
class DispTroopsetManager : public DispManager {
 public:
  // The heading; its child "Text" shows INFORMATION_TROOPSET.
  engine::Handle<engine::Image> InformationTroopset;
  // The six buttons; each child "Text" shows its caption.
  engine::Handle<engine::Button> ButtonPanzers;
  engine::Handle<engine::Button> ButtonOrganization;
  engine::Handle<engine::Button> ButtonBuy;
  engine::Handle<engine::Button> ButtonSell;
  engine::Handle<engine::Button> ButtonReinforce;
  engine::Handle<engine::Button> ButtonEvolve;

  // The scenes the buttons open.
  static constexpr const char* PanzerScene = "S010101_PanzerSelectPanzer";
  static constexpr const char* OrganizationScene = "S0102Sub_CampaignCommand";
  static constexpr const char* BuyScene = "S010102_PanzerSelectBuy";
  static constexpr const char* SaleScene = "S010103_PanzerSelectSale";
  static constexpr const char* StrengthenScene = "S010104_PanzerSelectStrengthen";
  static constexpr const char* EvolveScene = "S010105_PanzerSelectEvolve";
  static constexpr const char* MenuScene = "S01_Menu";
  // The hub's own scene: the command screen returns here.
  static constexpr const char* TroopsetScene = "S0101_Troopset";

  void PanzerButton();
  // The squad command screen, told to come back here; its tank pictures
  // follow the technology level, handed over as the stage number.
  void PanzerOrganization();
  void BuyButton();
  void SaleButton();
  void StrengthenButton();
  void EvolveButton();
  void ExitButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispTroopsetManager"; }
};
