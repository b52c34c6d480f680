/*
 * Builds the objects of the result screen and hands them to the DispCampaignResult component as
 * handles. Build creates the canvas and the component first, since the later steps store into the
 * component's fields; then come the result line, the four-row table, the two buttons and the
 * overlay. The table's texts are created blank and filled when the component starts. Both buttons
 * begin unusable, and the component enables OK after its delay, so the two classes have to agree
 * on that starting state.
 */
#include "screens/result/CampaignResultScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/ScreenLayout.h"
#include "screens/result/DispCampaignResult.h"

namespace {

using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;
using S = ScreenLayout;
using R = DispCampaignResult;

constexpr float kInner = S::Width - 2 * S::Margin;
constexpr float kResultTop = 220.0f;
constexpr float kResultHeight = 150.0f;
constexpr int kResultFont = 64;
constexpr float kTableTop = 420.0f;
constexpr float kRowHeight = 110.0f;
constexpr float kTablePad = 24.0f;
// Four rows of 110 and a pad of 24 above and below make 488, so the panel reaches from 420 to 908.
// A fifth row needs the 4 raised, or its cells would lie below the panel.
constexpr float kTableHeight = 4 * kRowHeight + 2 * kTablePad;
// Columns: the caption, the count of destroyed enemies, the points.
constexpr float kCaptionWidth = 300.0f;
constexpr float kCountWidth = 110.0f;
// Takes what the pads and the other two columns leave, kInner - 48 - 300 - 110, so the columns
// fill the panel exactly and a wider caption narrows the points.
constexpr float kValueWidth = kInner - 2 * kTablePad - kCaptionWidth - kCountWidth;
constexpr int kValueFont = 40;
constexpr float kOkWidth = 380.0f;

// Row and left count from inside the pad: row 2 with left 410 puts the cell at x 434, y 244 of the
// table. The given size is the upper limit of the best fit; a longer text may shrink as far as
// SmallFont.
engine::Text* Cell(GameObject* table, const char* name, int row, float left, float width, engine::TextAnchor anchor,
                   int size) {
  engine::Text* t = S::CreateLabel(
      table, name,
      S::FromTopLeft(kTablePad + left, kTablePad + static_cast<float>(row) * kRowHeight, width, kRowHeight), "", size,
      anchor);
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = size;
  t->resizeTextMinSize = S::SmallFont;
  return t;
}

}  // namespace

void CampaignResultScene::Build() {
  GameObject* canvas = S::CreateScreen();
  auto* screen = S::AddScreen<R>(canvas, "DispCampaignResult");

  engine::Text* result =
      S::CreateLabel(canvas, "ResultText", S::FromTop(kResultTop, kInner, kResultHeight), "", kResultFont);
  result->resizeTextForBestFit = true;
  result->resizeTextMaxSize = kResultFont;
  result->resizeTextMinSize = S::HeadingFont;
  auto* outline = result->GetGameObject()->AddComponent<engine::Outline>();
  outline->effectColor = engine::Color(0, 0, 0, 0.8f);
  outline->effectDistance = {3, 3};
  screen->ResultText = result;

  GameObject* table =
      S::CreatePanel(canvas, "PanelResult", S::FromTop(kTableTop, kInner, kTableHeight))->GetGameObject();
  using engine::TextAnchor;
  constexpr float valueLeft = kCaptionWidth + kCountWidth;
  // Rows without a count let the value span both right-hand columns. It starts at 300 instead of
  // 410 and is 110 wider, so it ends at the same right edge as the points.
  constexpr float wideWidth = kCountWidth + kValueWidth;
  screen->StageText = Cell(table, "StageText", 0, 0, kCaptionWidth, TextAnchor::MiddleLeft, S::BodyFont);
  screen->StageNumText = Cell(table, "StageNumText", 0, kCaptionWidth, wideWidth, TextAnchor::MiddleRight, kValueFont);
  screen->RewardText = Cell(table, "RewardText", 1, 0, kCaptionWidth, TextAnchor::MiddleLeft, S::BodyFont);
  screen->RewardMoneyText =
      Cell(table, "RewardMoneyText", 1, valueLeft, kValueWidth, TextAnchor::MiddleRight, kValueFont);
  screen->VehiclesDestroyedText =
      Cell(table, "VehiclesDestroyedText", 2, 0, kCaptionWidth, TextAnchor::MiddleLeft, S::BodyFont);
  screen->VehiclesDestroyedNumText =
      Cell(table, "VehiclesDestroyedNumText", 2, kCaptionWidth, kCountWidth, TextAnchor::MiddleRight, kValueFont);
  screen->VehiclesDestroyedMoneyText =
      Cell(table, "VehiclesDestroyedMoneyText", 2, valueLeft, kValueWidth, TextAnchor::MiddleRight, kValueFont);
  screen->ClearTimeLabelText =
      Cell(table, "ClearTimeLabelText", 3, 0, kCaptionWidth, TextAnchor::MiddleLeft, S::BodyFont);
  screen->ClearTimeText =
      Cell(table, "ClearTimeText", 3, kCaptionWidth, wideWidth, TextAnchor::MiddleRight, kValueFont);

  engine::Button* cm = S::CreateButton(
      canvas, "CMButtonObj",
      UiRect::AnchoredAt({0, 0}, {S::Margin, S::BottomRowY}, {S::BackButtonWidth, S::ButtonHeight}), nullptr);
  engine::Text* cmText = S::ChildText(cm->GetGameObject());
  cmText->GetGameObject()->SetName("CMButtonText");
  // The button has no handler either; the component only gives it a caption and a colour.
  cm->interactable = false;
  screen->CMButtonObj = cm;
  screen->CMButtonText = cmText;

  // Anchored at the bottom right corner, so the negative margin moves it inwards.
  engine::Button* ok = S::CreateButton(
      canvas, "OKButtonObj", UiRect::AnchoredAt({1, 0}, {-S::Margin, S::BottomRowY}, {kOkWidth, S::ButtonHeight}),
      S::Call(screen, &R::ExitButton));
  S::DressAsMain(ok);
  engine::Text* okText = S::ChildText(ok->GetGameObject());
  okText->GetGameObject()->SetName("OKButtonText");
  // Usable once the overlay has gone.
  ok->interactable = false;
  screen->OKButtonObj = ok;
  screen->OKButtonText = okText;

  S::UpdatingOverlay overlay = S::CreateUpdatingOverlay(canvas);
  screen->UpdateImage = overlay.UpdateImage;
  screen->UpdateText = overlay.UpdateText;
}
