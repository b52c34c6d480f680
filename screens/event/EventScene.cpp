/*
 * Builds the event screen's objects and ties them to its DispEventManager component. The heading
 * comes first, then a loop makes three cards, each with an icon and a caption, and stores them in
 * the component's handles through arrays of member pointers. Icons start transparent and captions
 * empty, because the component fills them in its Start. Presses reach the component through the
 * callbacks made by ScreenLayout::Call.
 */
#include "screens/event/EventScene.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/ScreenLayout.h"
#include "screens/event/DispEventManager.h"

namespace {

using engine::UiRect;

// Three tall cards, each an icon on the left and the event's name.
constexpr float kFirstCardTop = 300.0f;
constexpr float kCardHeight = 200.0f;
constexpr float kCardGap = 36.0f;
constexpr float kIconSize = 160.0f;
constexpr float kCardPadding = 20.0f;
constexpr int kCaptionFont = ScreenLayout::LargeButtonFont;

}  // namespace

void EventScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<DispEventManager>(canvas, "DispEventManager");
  engine::Image* heading = ScreenLayout::CreateHeading(canvas, "InformationEvent");
  screen->InformationEvent = heading;
  engine::Text* headingText = ScreenLayout::ChildText(heading->GetGameObject());
  headingText->GetGameObject()->SetName("InformationEventText");
  screen->InformationEventText = headingText;

  // These four arrays run in parallel: index i must mean event i + 1 in each of them, or a card
  // would show one event and open another. A new event needs an entry in each array as well as a
  // larger EventCount.
  void (DispEventManager::*handlers[DispEventManager::EventCount])() = {
      &DispEventManager::Event1Button, &DispEventManager::Event2Button, &DispEventManager::Event3Button};
  engine::Handle<engine::Button> DispEventManager::*buttons[] = {
      &DispEventManager::ButtonEvent1, &DispEventManager::ButtonEvent2, &DispEventManager::ButtonEvent3};
  engine::Handle<engine::Image> DispEventManager::*images[] = {
      &DispEventManager::ButtonEvent1Image, &DispEventManager::ButtonEvent2Image, &DispEventManager::ButtonEvent3Image};
  engine::Handle<engine::Text> DispEventManager::*texts[] = {
      &DispEventManager::ButtonEvent1Text, &DispEventManager::ButtonEvent2Text, &DispEventManager::ButtonEvent3Text};
  for (int i = 0; i < DispEventManager::EventCount; ++i) {
    const std::string name = "ButtonEvent" + std::to_string(i + 1);
    // Each card starts 236 below the one before, its height plus the gap, so the tops are 300, 536
    // and 772.
    const float top = kFirstCardTop + static_cast<float>(i) * (kCardHeight + kCardGap);
    engine::Button* card = ScreenLayout::CreateButton(
        canvas, name, ScreenLayout::FromTop(top, ScreenLayout::Width - 2 * ScreenLayout::Margin, kCardHeight),
        ScreenLayout::Call(screen, handlers[i]));
    engine::GameObject* c = card->GetGameObject();
    engine::Image* icon = engine::UiFactory::CreateImage(
        c, name + "Image", UiRect::AnchoredAt({0, 0.5f}, {kCardPadding, 0}, {kIconSize, kIconSize}));
    icon->preserveAspect = true;
    // The icon takes no touches itself, leaving them to the card's button.
    icon->raycastTarget = false;
    icon->color = engine::Color::Clear();  // until the screen sets the event's icon
    UiRect captionRect;
    captionRect.anchorMin = {0, 0};
    captionRect.anchorMax = {1, 1};
    captionRect.pivot = {0, 0.5f};
    // The caption starts right of the icon at 20 + 160 + 20 = 200. Its anchors stretch over the
    // whole card, so the size is a difference from the card's: 220 narrower, which leaves 20 free
    // on the right, and 40 lower, 20 each at top and bottom.
    const float left = kCardPadding + kIconSize + kCardPadding;
    captionRect.position = {left, 0};
    captionRect.size = {-(left + kCardPadding), -2 * kCardPadding};
    engine::Text* caption =
        engine::UiFactory::CreateText(c, name + "Text", captionRect, "", kCaptionFont, engine::TextAnchor::MiddleLeft,
                                      engine::UiFactory::GetSkin().buttonTextColor);
    // A long event name shrinks down to SmallFont at the least and never grows above the card's
    // normal font.
    caption->resizeTextForBestFit = true;
    caption->resizeTextMaxSize = kCaptionFont;
    caption->resizeTextMinSize = ScreenLayout::SmallFont;
    screen->*buttons[i] = card;
    screen->*images[i] = icon;
    screen->*texts[i] = caption;
  }
  screen->ButtonBack =
      ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &DispEventManager::ExitButton));
}
