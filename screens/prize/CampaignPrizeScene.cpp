/*
 * Builds the prize screen out of the shared tank detail card. The card is turned from an overlay
 * into a fixed part of the screen: its background is cleared, its panel moved under the heading
 * and its close button made the exit. Its texts and pictures are then handed to the
 * DispCampaignPrizeManager component, whose start handler fills them. Rows are matched purely by
 * position, so the three tables must keep the card's row order.
 */
#include "screens/prize/CampaignPrizeScene.h"

#include <array>
#include <string>

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "screens/common/ScreenLayout.h"
#include "screens/prize/DispCampaignPrizeManager.h"

namespace {

using engine::GameObject;
using S = ScreenLayout;
using P = DispCampaignPrizeManager;
using Row = S::TankDetailPanel::Row;

// The card stands under the heading; the screen around it stays undimmed.
constexpr float kCardTop = S::HeadingTop + S::HeadingHeight + 12.0f;

// Accepts null because it is given the result of a handle's Get, which may be empty.
void Rename(engine::Text* text, const char* name) {
  if (text != nullptr) text->GetGameObject()->SetName(name);
}

}  // namespace

void CampaignPrizeScene::Build() {
  GameObject* canvas = S::CreateScreen();
  auto* screen = S::AddScreen<P>(canvas, "DispCampaignPrizeManager");
  engine::Image* heading = S::CreateHeading(canvas, "PrizeHeading");
  engine::Text* prizeText = S::ChildText(heading->GetGameObject());
  prizeText->GetGameObject()->SetName("PrizeText");
  screen->PrizeText = prizeText;

  S::TankDetailPanel card = S::CreateTankDetailPanel(canvas, S::Call(screen, &P::ExitButton));
  GameObject* root = card.root.Get();
  // Only the colour is cleared; the image component stays on the root.
  root->GetComponent<engine::Image>()->color = engine::Color::Clear();
  if (engine::Transform* panel = root->GetTransform()->Find("Panel")) {
    auto* rt = panel->GetGameObject()->GetComponent<engine::RectTransform>();
    // Converts a distance from the top of the screen into an offset from its centre, with y
    // pointing up and the pivot in the panel's middle. With a screen height of 1000, a card top of
    // 200 and a panel height of 600, this gives 500 - 200 - 300 = 0: the panel then reaches from
    // 200 to 800.
    rt->anchoredPosition.y = S::Height / 2 - kCardTop - rt->GetSize().y / 2;
  }
  // The click handler was already passed in when the card was created, so just the name and
  // caption change here.
  if (engine::Button* close = card.close.Get()) {
    close->GetGameObject()->SetName("ExitButton");
    if (engine::Text* caption = S::ChildText(close->GetGameObject()))
      caption->text = TextManager::Get(TextManager::KEY::BUTTON_RESULT_OK);
  }
  // The component fills the card but never activates it, so it has to be visible from the start.
  root->SetActive(true);

  card.side->GetGameObject()->SetName("SideImage");
  card.top->GetGameObject()->SetName("TopImage");
  screen->SideImage = card.side;
  screen->TopImage = card.top;
  screen->PanzerNameText = card.name;

  // Entry r belongs to card row r. Row 2, for example, joins MaxHPText, LblHPText and
  // PlusMaxHPText. An entry left out would still compile, since the array pads its end with null
  // member pointers, but the loop below would then write through one.
  const std::array<engine::Handle<engine::Text> P::*, Row::RowCount> values = {
      &P::MaxBulletNumText, &P::LoadTimeText,    &P::MaxHPText,      &P::PenetratingPowerText,
      &P::DamageText,       &P::TurretSpeedText, &P::FrontArmorText, &P::SideArmorText,
      &P::RearArmorText,    &P::FwSpeedText,     &P::BkSpeedText,    &P::PivotTurnSpeedText};
  // Pairs a field of the component with the name its object gets. A null field marks a row that
  // has no such object, which is allowed in the bonus table alone.
  struct Caption {
    engine::Handle<engine::Text> P::*field;
    const char* name;
  };
  const std::array<Caption, Row::RowCount> labels = {{
      {&P::LblBulletText, "LblBulletText"},
      {&P::LblLoadTime, "LblLoadTime"},
      {&P::LblHPText, "LblHPText"},
      {&P::LblPenetrationText, "LblPenetrationText"},
      {&P::LblDamageText, "LblDamageText"},
      {&P::LblTurretText, "LblTurretText"},
      {&P::LblFrontArmorText, "LblFrontArmorText"},
      {&P::LblSideArmorText, "LblSideArmorText"},
      {&P::LblRearArmorText, "LblRearArmorText"},
      {&P::LblFWSpeedText, "LblFWSpeedText"},
      {&P::LblBkSpeedText, "LblBkSpeedText"},
      {&P::LblBodyText, "LblBodyText"},
  }};
  // The bonus columns, HP onwards (rounds and reload time have none).
  const std::array<Caption, Row::RowCount> plus = {{
      {nullptr, nullptr},
      {nullptr, nullptr},
      {&P::PlusMaxHPText, "PlusMaxHPText"},
      {&P::PlusPenetratingPWText, "PlusPenetratingPWText"},
      {&P::PlusDamageText, "PlusDamageText"},
      {&P::PlusTurretSpdText, "PlusTurretSpdText"},
      {&P::PlusFrontArmorText, "PlusFrontArmorText"},
      {&P::PlusSideArmorText, "PlusSideArmorText"},
      {&P::PlusRearArmorText, "PlusRearArmorText"},
      {&P::PlusFwSpeedText, "PlusFwSpeedText"},
      {&P::PlusBkSpeedText, "PlusBkSpeedText"},
      {&P::PlusPivotTurnSpdText, "PlusPivotTurnSpdText"},
  }};
  for (int r = 0; r < Row::RowCount; ++r) {
    const auto i = static_cast<std::size_t>(r);
    screen->*values[i] = card.values[r];
    Rename(card.labels[r].Get(), labels[i].name);
    screen->*labels[i].field = card.labels[r];
    // Rows 0 and 1 stop here; without the test their null member pointers would be used.
    if (plus[i].field != nullptr) {
      Rename(card.plus[r].Get(), plus[i].name);
      screen->*plus[i].field = card.plus[r];
    }
  }
  // Front, side, rear: the component passes its angle texts on in the same order.
  screen->FrontAngleText = card.angles[0];
  screen->SideAngleText = card.angles[1];
  screen->RearAngleText = card.angles[2];
}
