/*
 * Formats a tank's figures and writes them into the label, value and bonus columns of the detail
 * panel. The columns are indexed by Row, so the tables here and the panel must agree on its order.
 * Bonuses are the upgrade counters of the owned tank times the step sizes of PanzerDataManager,
 * and one counter per group decides their colour. Set and ShowPicture pass over null widgets, so a
 * panel may lack some of them. SetOnDark also puts a plate behind dark text.
 */
#include "screens/common/PanzerSheetText.h"

#include <algorithm>
#include <string>

#include "core/TextManager.h"
#include "data/PanzerDataManager.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/ScreenLayout.h"

namespace {

using Row = ScreenLayout::TankDetailPanel::Row;

}  // namespace

std::string PanzerSheetText::Integer(int value) { return std::to_string(value); }

std::string PanzerSheetText::General(float value) { return engine::NumberFormat::General(value); }

std::string PanzerSheetText::OneDecimal(float value) { return engine::NumberFormat::Fixed(value, 1); }

// Scaled before rounding, since small speeds would vanish at one decimal: 0.0125 shows as "12.5".
std::string PanzerSheetText::Speed(float value) { return engine::NumberFormat::Fixed(value * 1000.0f, 1); }

std::string PanzerSheetText::Angle(int degrees) { return std::to_string(degrees) + "\u00B0"; }

std::string PanzerSheetText::Points(int value) { return engine::NumberFormat::Grouped(value) + "P"; }

std::string PanzerSheetText::Plus(const std::string& figure) { return "+" + figure; }

// One counter stands for the whole group: AT is judged by penetration, DF by front armor and SP by
// forward speed, and the group's other counters have no say.
int PanzerSheetText::StandingSteps(const UserPanzerCustomData& tank, Group group) {
  switch (group) {
    case Group::HP:
      return tank.MaxHPAdd;
    case Group::AT:
      return tank.PenetratingPowerAdd;
    case Group::DF:
      return tank.FrontArmorAdd;
    case Group::SP:
      return tank.FwSpeedAdd;
  }
  return 0;
}

// Reads the counter of the row itself, unlike StandingSteps. A row without a counter gives 0.
int PanzerSheetText::OwnCounter(const UserPanzerCustomData& tank, Row row) {
  switch (row) {
    case Row::HP:
      return tank.MaxHPAdd;
    case Row::Penetration:
      return tank.PenetratingPowerAdd;
    case Row::Damage:
      return tank.DamageAdd;
    case Row::TurretTurning:
      return tank.TurretSpeedAdd;
    case Row::FrontArmor:
      return tank.FrontArmorAdd;
    case Row::SideArmor:
      return tank.SideArmorAdd;
    case Row::RearArmor:
      return tank.RearArmorAdd;
    case Row::ForwardSpeed:
      return tank.FwSpeedAdd;
    case Row::BackSpeed:
      return tank.BkSpeedAdd;
    case Row::BodyTurning:
      return tank.PivotTurnSpeedAdd;
    default:
      return 0;
  }
}

// Each row listed here needs its case in both OwnCounter and Bonus; without the latter ShowBonuses
// would write an empty text.
std::vector<Row> PanzerSheetText::GroupRows(Group group) {
  switch (group) {
    case Group::HP:
      return {Row::HP};
    case Group::AT:
      return {Row::Penetration, Row::Damage, Row::TurretTurning};
    case Group::DF:
      return {Row::FrontArmor, Row::SideArmor, Row::RearArmor};
    case Group::SP:
      return {Row::ForwardSpeed, Row::BackSpeed, Row::BodyTurning};
  }
  return {};
}

// Formats the bonus the way ShowCatalogue formats the same row, so the two figures can be read
// side by side. Zero steps still give a text such as "+0"; only a row without upgrades gives an
// empty one.
std::string PanzerSheetText::Bonus(Row row, int steps) {
  switch (row) {
    case Row::HP:
      return Plus(Integer(steps * PanzerDataManager::AddHP));
    case Row::Penetration:
      return Plus(Integer(steps * PanzerDataManager::AddPenetratingPower));
    case Row::Damage:
      return Plus(Integer(steps * PanzerDataManager::AddDamage));
    case Row::TurretTurning:
      return Plus(OneDecimal(static_cast<float>(steps) * PanzerDataManager::AddTurretSpeed));
    case Row::FrontArmor:
    case Row::SideArmor:
    case Row::RearArmor:
      return Plus(Integer(steps * PanzerDataManager::AddArmor));
    case Row::ForwardSpeed:
    case Row::BackSpeed:
      // The step size is in the catalogue's unit and needs the same scaling: 3 steps of 0.001
      // would show as "+3.0".
      return Plus(Speed(static_cast<float>(steps) * PanzerDataManager::AddSpeed));
    case Row::BodyTurning:
      return Plus(OneDecimal(static_cast<float>(steps) * PanzerDataManager::AddPivotTurnSpeed));
    default:
      return "";
  }
}

void PanzerSheetText::ShowLabels(const ScreenLayout::TankDetailPanel& panel) {
  using KEY = TextManager::KEY;
  // Entries must follow the order of Row, or a label would stand beside another row's figure. A
  // missing entry would compile and be filled with the zero value of KEY.
  const KEY keys[Row::RowCount] = {
      KEY::LABEL_BULLETS,    KEY::LABEL_LOADTIME,       KEY::LABEL_HP,          KEY::LABEL_PENETRATION,
      KEY::LABEL_DAMAGE,     KEY::LABEL_TURRET_TURNING, KEY::LABEL_FRONT_ARMOR, KEY::LABEL_SIDE_ARMOR,
      KEY::LABEL_REAR_ARMOR, KEY::LABEL_FORWARD_SPEED,  KEY::LABEL_BACK_SPEED,  KEY::LABEL_BODY_TURNING,
  };
  for (int r = 0; r < Row::RowCount; ++r) Set(panel.labels[r].Get(), TextManager::Get(keys[r]));
}

void PanzerSheetText::ShowCatalogue(const ScreenLayout::TankDetailPanel& panel, const PanzerData& row) {
  Set(panel.name.Get(), row.PanzerName);
  // In the same order as the keys in ShowLabels; a new row needs an entry in both tables.
  const std::string values[Row::RowCount] = {
      Integer(row.MaxBulletNum), General(row.LoadTime),       Integer(row.MaxHP),      Integer(row.PenetratingPower),
      Integer(row.Damage),       OneDecimal(row.TurretSpeed), Integer(row.FrontArmor), Integer(row.SideArmor),
      Integer(row.RearArmor),    Speed(row.FwSpeed),          Speed(row.BkSpeed),      OneDecimal(row.PivotTurnSpeed),
  };
  for (int r = 0; r < Row::RowCount; ++r) Set(panel.values[r].Get(), values[r]);
  // Angles have their own array, indexed front, side, rear and not by Row.
  Set(panel.angles[0].Get(), Angle(row.FrontArmorAngle));
  Set(panel.angles[1].Get(), Angle(row.SideArmorAngle));
  Set(panel.angles[2].Get(), Angle(row.RearArmorAngle));
}

void PanzerSheetText::ShowBonuses(const ScreenLayout::TankDetailPanel& panel, const UserPanzerCustomData& tank) {
  for (Group group : {Group::HP, Group::AT, Group::DF, Group::SP}) {
    // The colour is chosen once per group, so penetration, damage and turret turning change to the
    // maximum colour together, as soon as PenetratingPowerAdd equals MaxSteps.
    const engine::Color color =
        StandingSteps(tank, group) == MaxSteps ? ScreenLayout::BonusMaxText : ScreenLayout::BonusText;
    for (Row row : GroupRows(group)) Set(panel.plus[row].Get(), Bonus(row, OwnCounter(tank, row)), color);
  }
}

void PanzerSheetText::ClearBonuses(const ScreenLayout::TankDetailPanel& panel) {
  // Covers every row, also those ShowBonuses does not write, and leaves the colours as they are.
  for (const auto& plus : panel.plus) Set(plus.Get(), "");
}

void PanzerSheetText::ShowPictures(const ScreenLayout::TankDetailPanel& panel,
                                   const std::vector<engine::SpritePtr>& sides,
                                   const std::vector<engine::SpritePtr>& tops, int number) {
  ShowPicture(panel.side.Get(), sides, PanzerPictures::SideName(number));
  ShowPicture(panel.top.Get(), tops, PanzerPictures::TopName(number));
}

bool PanzerSheetText::ShowPicture(engine::Image* image, const std::vector<engine::SpritePtr>& sprites,
                                  const std::string& name) {
  if (image == nullptr) return false;
  // Clear without a picture: a white box would stand where the tank is missing.
  const bool found = PanzerPictures::Show(image, sprites, name);
  // White has to be set again on success, because an earlier miss may have left this image clear.
  image->color = found ? engine::Color::White() : engine::Color::Clear();
  return found;
}

void PanzerSheetText::Set(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->text = value;
}

void PanzerSheetText::Set(engine::Text* text, const std::string& value, engine::Color color) {
  if (text == nullptr) return;
  text->text = value;
  text->color = color;
}

// The plate is a sibling of the text, named after it with "Chip" added. Each call finds it again
// by that name, so it is created once and then shown, hidden or resized.
void PanzerSheetText::SetOnDark(engine::Text* text, const std::string& value, engine::Color color) {
  if (text == nullptr) return;
  // Written first because the plate is measured from the layout of the new text.
  Set(text, value, color);
  // Perceived brightness: below this a colour is lost on the dark panels.
  constexpr float kDarkColour = 0.4f;
  // The weights add up to 1, so white gives 1.0. Pure red (0.3) and pure blue (0.11) count as
  // dark, pure green (0.59) does not.
  const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  engine::GameObject* object = text->GetGameObject();
  engine::Transform* parent = object->GetTransform()->GetParent();
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (parent == nullptr || rect == nullptr) return;
  const std::string chipName = object->GetName() + "Chip";
  engine::Transform* found = parent->Find(chipName);
  engine::GameObject* chip = found != nullptr ? found->GetGameObject() : nullptr;
  if (brightness >= kDarkColour || value.empty()) {
    // Hidden, not destroyed: a label that turns light or empty loses its plate, and a later dark
    // text reuses it.
    if (chip != nullptr) chip->SetActive(false);
    return;
  }
  // A dark colour stands on a small cream plate behind the text, as on
  // the cream cards of the lists, sized to what the text shows.
  if (chip == nullptr) {
    engine::Image* plate = engine::UiFactory::CreateImage(parent->GetGameObject(), chipName, engine::UiRect{}, nullptr,
                                                          ScreenLayout::LightText);
    plate->raycastTarget = false;
    chip = plate->GetGameObject();
    // Taking the text's own place among the siblings puts the plate before it, so the text is
    // drawn on top.
    chip->GetTransform()->SetSiblingIndex(object->GetTransform()->GetSiblingIndex());
  }
  chip->SetActive(true);
  auto* plateRect = chip->GetComponent<engine::RectTransform>();
  const engine::TextLayoutResult& layout = text->GetLayout();
  if (layout.lines.empty()) return;
  float left = layout.lines.front().x;
  float right = left;
  // Lines can start at different positions, so the outermost edges count: one at 10 with width 50
  // and one at 20 with width 60 give 10 to 80, a width of 70.
  for (const engine::TextLine& line : layout.lines) {
    left = std::min(left, line.x);
    right = std::max(right, line.x + line.width);
  }
  const float width = right - left;
  const float top = layout.lines.front().y;
  constexpr float kPadX = 8.0f;
  constexpr float kPadY = 2.0f;
  const engine::Vector2 size = rect->GetSize();
  plateRect->anchorMin = rect->anchorMin;
  // With both anchors on one point, sizeDelta is the plate's actual size and not an offset to a
  // stretched one.
  plateRect->anchorMax = rect->anchorMin;
  plateRect->pivot = {0.0f, 1.0f};
  // The text rectangle's top-left corner, in the parent's anchor frame.
  const engine::Vector2 corner = {rect->anchoredPosition.x - rect->pivot.x * size.x,
                                  rect->anchoredPosition.y + (1.0f - rect->pivot.y) * size.y};
  // The pivot is the plate's top-left corner, so this places that corner. Layout y runs downward
  // and is subtracted: corner (100, 50), left 10 and top 4 give (102, 48).
  plateRect->anchoredPosition = {corner.x + left - kPadX, corner.y - top + kPadY};
  plateRect->sizeDelta = {width + 2.0f * kPadX, layout.height + 2.0f * kPadY};
}
