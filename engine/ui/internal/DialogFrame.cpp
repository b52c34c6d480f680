#include "engine/ui/internal/DialogFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalListLayout.h"

namespace engine {

namespace {

// Sizes in canvas pixels (720 x 1440). A finger's touch is about 1 cm wide;
// on a phone showing the 1440-pixel canvas over some 14 cm that is 100 pixels,
// so every button and the toggle are at least that tall.
constexpr float kPanelWidth = 640.0f;  // 40 of the canvas's 720 left each side
constexpr float kPadding = 40.0f;      // inside the panel's border
constexpr float kInnerWidth = kPanelWidth - 2 * kPadding;
constexpr float kGap = 28.0f;  // between the panel's parts
constexpr float kTitleHeight = 64.0f;
constexpr int kTitleFontSize = 46;
constexpr int kMessageFontSize = 36;
constexpr int kMessageMinLines = 3;  // room kept for texts set later
constexpr float kMaxMessageHeight = 600.0f;
constexpr int kMessageMinFontSize = 22;  // long messages shrink, down to this
constexpr float kToggleHeight = 100.0f;
constexpr int kToggleFontSize = 34;
constexpr float kButtonHeight = 112.0f;
constexpr float kButtonGap = 24.0f;
constexpr float kSingleButtonWidth = 320.0f;
constexpr int kButtonFontSize = 40;
constexpr int kButtonMinFontSize = 20;
// The tallest panel: the canvas less a margin above and below.
constexpr float kMaxPanelHeight = static_cast<float>(kCanvasHeight) - 2 * 80.0f;

const Color kCoverColor{0.0f, 0.0f, 0.0f, 0.6f};
const Color kPlainPanelColor{0.15f, 0.15f, 0.2f, 1.0f};

Text* Label(GameObject* parent, const std::string& name, const UiRect& rect, const std::string& text, int size,
            int minSize) {
  Text* t = UiFactory::CreateText(parent, name, rect, text, size, TextAnchor::MiddleCenter,
                                  UiFactory::GetSkin().dialogTextColor);
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = minSize;
  t->resizeTextMaxSize = size;
  return t;
}

}  // namespace

DialogFrame::DialogFrame(GameObject* parent, const std::string& name) {
  Image* cover = UiFactory::CreateImage(parent, name, UiRect::Fill(), nullptr, kCoverColor);
  cover_ = cover->GetGameObject();
  cover_->AddComponent<ModalDialog>();
  Image* panel =
      UiFactory::CreateImage(cover_, "Panel", UiRect::Centered(0, 0, kPanelWidth, 0), nullptr, kPlainPanelColor);
  if (const SpritePtr& look = UiFactory::GetSkin().dialog) {
    panel->sprite = look;
    panel->color = Color::White();
    panel->type = look->Border().IsZero() ? Image::Type::Simple : Image::Type::Sliced;
  }
  panel_ = panel->GetGameObject();
  used_ = kPadding;
}

UiRect DialogFrame::NextRow(float height) const {
  const float top = used_ > kPadding ? used_ + kGap : used_;
  return UiRect::AnchoredAt({0.5f, 1.0f}, {0, -top}, {kInnerWidth, height});
}

void DialogFrame::Advance(float height) { used_ = (used_ > kPadding ? used_ + kGap : used_) + height; }

Text* DialogFrame::AddTitle(const std::string& title) {
  Text* t = Label(panel_, "TitleText", NextRow(kTitleHeight), title, kTitleFontSize, kMessageMinFontSize);
  Advance(kTitleHeight);
  return t;
}

Text* DialogFrame::AddMessage(const std::string& message) {
  // As tall as the message needs at its full size, but never less than a
  // few lines: screens often set the text only when they show the dialog.
  // A longer text shrinks to fit.
  const TextMetrics metrics = TextMetrics::Default();
  TextLayoutSettings settings;
  settings.fontSize = kMessageFontSize;
  const float needed = LayoutText(message, kInnerWidth, kMaxMessageHeight, settings, metrics).height;
  const float height =
      std::clamp(std::ceil(needed), kMessageMinLines * metrics.lineHeight(kMessageFontSize), kMaxMessageHeight);
  Text* t = Label(panel_, "MessageText", NextRow(height), message, kMessageFontSize, kMessageMinFontSize);
  Advance(height);
  return t;
}

Toggle* DialogFrame::AddToggle(const std::string& name, const std::string& label) {
  Toggle* toggle = UiFactory::CreateToggle(panel_, name, NextRow(kToggleHeight), label);
  if (Transform* l = toggle->GetTransform()->Find("Label")) {
    Text* t = l->GetGameObject()->GetComponent<Text>();
    t->color = UiFactory::GetSkin().dialogTextColor;
    t->fontSize = kToggleFontSize;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = kButtonMinFontSize;
    t->resizeTextMaxSize = kToggleFontSize;
  }
  Advance(kToggleHeight);
  return toggle;
}

Button* DialogFrame::MakeButton(GameObject* parent, const UiRect& rect, ButtonDef def) const {
  Button* b = UiFactory::CreateButton(parent, def.name, rect, def.label, std::move(def.onClick));
  if (Transform* l = b->GetTransform()->Find("Text")) {
    Text* t = l->GetGameObject()->GetComponent<Text>();
    t->fontSize = kButtonFontSize;
    t->resizeTextMinSize = kButtonMinFontSize;
    t->resizeTextMaxSize = kButtonFontSize;
  }
  return b;
}

std::vector<Button*> DialogFrame::AddButtonRow(std::vector<ButtonDef> buttons) {
  std::vector<Button*> made;
  const float n = static_cast<float>(buttons.size());
  if (buttons.empty()) return made;
  const float width = buttons.size() == 1 ? kSingleButtonWidth : (kInnerWidth - (n - 1) * kButtonGap) / n;
  const UiRect row = NextRow(kButtonHeight);
  const float left = -(n * width + (n - 1) * kButtonGap) / 2;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    UiRect r = row;
    r.size.x = width;
    r.position.x = left + width / 2 + static_cast<float>(i) * (width + kButtonGap);
    made.push_back(MakeButton(panel_, r, std::move(buttons[i])));
  }
  Advance(kButtonHeight);
  return made;
}

std::vector<Button*> DialogFrame::AddButtonColumn(std::vector<ButtonDef> buttons, const std::string& listName) {
  std::vector<Button*> made;
  if (buttons.empty()) return made;
  const float n = static_cast<float>(buttons.size());
  const float needed = n * kButtonHeight + (n - 1) * kButtonGap;
  const float top = used_ > kPadding ? used_ + kGap : used_;
  // Room left on the canvas, and never less than two buttons' worth.
  const float room = std::max(kMaxPanelHeight - kPadding - top, 2 * kButtonHeight + kButtonGap);
  if (needed <= room) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      UiRect r = NextRow(kButtonHeight);
      r.position.y -= static_cast<float>(i) * (kButtonHeight + kButtonGap);
      made.push_back(MakeButton(panel_, r, std::move(buttons[i])));
    }
    Advance(needed);
    return made;
  }
  // Too many for the canvas: a list to scroll through, cut at a whole button
  // plus part of the next, so that it is seen to go on.
  const float shown =
      std::floor((room - kButtonHeight / 2) / (kButtonHeight + kButtonGap)) * (kButtonHeight + kButtonGap) +
      kButtonHeight / 2;
  ScrollRect* list = UiFactory::CreateScrollView(panel_, listName, NextRow(shown), 0);
  auto* rows = list->GetContent()->GetGameObject()->AddComponent<VerticalListLayout>();
  rows->rowHeight = kButtonHeight;
  rows->spacing = kButtonGap;
  for (ButtonDef& def : buttons) made.push_back(MakeButton(rows->GetGameObject(), UiRect{}, std::move(def)));
  rows->Relayout();
  Advance(shown);
  return made;
}

GameObject* DialogFrame::Finish() {
  panel_->GetComponent<RectTransform>()->sizeDelta.y = used_ + kPadding;
  cover_->SetActive(false);
  return cover_;
}

}  // namespace engine
