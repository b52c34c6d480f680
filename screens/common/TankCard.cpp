/*
 * Writes a catalogue tank's name, statistics and armour angles into the texts of a card, and fits
 * the shared detail panel to that use. Of turns the panel's handles into plain pointers, Fill
 * writes through them, and NamePopup only changes object names. A part that a card lacks is a null
 * pointer and is skipped. The pointers no longer follow the lifetime of the objects, so take them
 * anew once the panel may be gone.
 */
#include "screens/common/TankCard.h"

namespace {

using Panel = ScreenLayout::TankDetailPanel;

// The popup names of the values, in the card's row order.
constexpr std::array<const char*, Panel::RowCount> kValueNames = {
    "BulletNumText",  "LoadTimeText",  "MaxHPText",     "PenetratingPWText", "DamageText",  "TurretSpdText",
    "FrontArmorText", "SideArmorText", "RearArmorText", "FwSpeedText",       "BkSpeedText", "PivotTurnSpdText",
};
// Front, side, rear: the same order as the panel's angles.
constexpr std::array<const char*, 3> kAngleNames = {"FrontAngleText", "SideAngleText", "RearAngleText"};

// Accepts null because some rows have no bonus text.
void Rename(engine::Text* text, const std::string& name) {
  if (text != nullptr) text->GetGameObject()->SetName(name);
}

}  // namespace

void TankCard::Fill(const Texts& texts, const PanzerData& row) {
  if (texts.name != nullptr) texts.name->text = row.PanzerName;
  const std::array<std::string, PanzerStatTexts::ValueCount> values = PanzerStatTexts::Values(row);
  // Values are matched by index alone, so PanzerStatTexts::Values must keep the order of the
  // card's rows.
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (texts.values[i] != nullptr) texts.values[i]->text = values[i];
  }
  const int angles[3] = {row.FrontArmorAngle, row.SideArmorAngle, row.RearArmorAngle};
  for (std::size_t i = 0; i < texts.angles.size(); ++i) {
    if (texts.angles[i] != nullptr) texts.angles[i]->text = PanzerStatTexts::Angle(angles[i]);
  }
  // A catalogue tank has no upgrades.
  for (engine::Text* plus : texts.plus) {
    // Clearing also removes bonuses left from a tank shown earlier on the same card.
    if (plus != nullptr) plus->text.clear();
  }
}

TankCard::Texts TankCard::Of(const Panel& panel) {
  Texts t;
  t.name = panel.name.Get();
  for (int r = 0; r < Panel::RowCount; ++r) t.values[static_cast<std::size_t>(r)] = panel.values[r].Get();
  for (int a = 0; a < 3; ++a) t.angles[static_cast<std::size_t>(a)] = panel.angles[a].Get();
  std::size_t k = 0;
  for (int r = 0; r < Panel::RowCount; ++r) {
    // Bonuses are packed without gaps, so their index is not the row: with none for Bullets and
    // LoadTime, HP (row 2) goes to plus[0] and BodyTurning (row 11) to plus[9].
    if (engine::Text* plus = panel.plus[r].Get(); plus != nullptr && k < t.plus.size()) t.plus[k++] = plus;
  }
  return t;
}

void TankCard::NamePopup(const Panel& panel, const std::string& prefix) {
  Rename(panel.name.Get(), prefix + "PzNameText");
  for (int r = 0; r < Panel::RowCount; ++r) {
    const std::string value = kValueNames[static_cast<std::size_t>(r)];
    // With the prefix "Enemy", the HP row becomes "EnemyMaxHPText" and its bonus
    // "EnemyPlusMaxHPText".
    Rename(panel.values[r].Get(), prefix + value);
    // The bonus of a row is named after its value: "PlusMaxHPText" beside "MaxHPText".
    Rename(panel.plus[r].Get(), prefix + "Plus" + value);
  }
  for (int a = 0; a < 3; ++a) Rename(panel.angles[a].Get(), prefix + kAngleNames[static_cast<std::size_t>(a)]);
  if (engine::Image* side = panel.side.Get()) side->GetGameObject()->SetName(prefix + "SideImage");
  if (engine::Image* top = panel.top.Get()) top->GetGameObject()->SetName(prefix + "TopImage");
}
