#pragma once

#include <array>
#include <string>

#include "data/PanzerData.h"
#include "engine/ui/Text.h"
#include "screens/common/PanzerStatTexts.h"
#include "screens/common/ScreenLayout.h"

// A catalogue tank shown on the tank card (ScreenLayout's detail panel)
// without upgrades: the stage screen's enemies, a battlefield's friends and
// the prize. The screens keep the card's texts in fields of their own and
// hand them here to be filled.
class TankCard {
 public:
  TankCard() = delete;

  static constexpr int PlusCount = 10;

  // The texts of a card in the order of PanzerStatTexts::Values: the
  // values, the three armour angles and the ten bonus columns (HP to hull
  // traverse). Any of them may be null.
  struct Texts {
    engine::Text* name = nullptr;
    std::array<engine::Text*, PanzerStatTexts::ValueCount> values{};
    std::array<engine::Text*, 3> angles{};
    std::array<engine::Text*, PlusCount> plus{};
  };

  // Writes the row's name, figures and angles and empties the bonus columns.
  static void Fill(const Texts& texts, const PanzerData& row);

  // The card's texts as ScreenLayout made them.
  static Texts Of(const ScreenLayout::TankDetailPanel& panel);

  // Renames the card's parts to the names of a stats popup: prefix +
  // "PzNameText", "BulletNumText", "LoadTimeText", "MaxHPText",
  // "PenetratingPWText", "DamageText", "TurretSpdText", "FrontArmorText",
  // "SideArmorText", "RearArmorText", "FwSpeedText", "BkSpeedText",
  // "PivotTurnSpdText", the angles prefix + "FrontAngleText" .., the
  // bonuses prefix + "PlusMaxHPText" .. "PlusPivotTurnSpdText", the
  // pictures prefix + "SideImage" / "TopImage". The captions keep their
  // names ("LblBullets" .., for a card made without a prefix).
  static void NamePopup(const ScreenLayout::TankDetailPanel& panel, const std::string& prefix);
};
