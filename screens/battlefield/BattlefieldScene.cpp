/*
 * Builds the battlefield screen's objects and hands them to the DispBattlefieldManager component,
 * which later fills in the captions and maps. The component is made first because the buttons'
 * callbacks are bound to it. One loop then makes the twelve cards, using member pointer tables to
 * pick each card's handler and the fields that receive its button, image and text.
 */
#include "screens/battlefield/BattlefieldScene.h"

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "screens/battlefield/DispBattlefieldManager.h"
#include "screens/common/ScreenLayout.h"

namespace {

using engine::UiRect;
using Manager = DispBattlefieldManager;

// A card per battlefield: its map (the maps stand upright, 1:2) on the
// left, its name over its date on the right.
constexpr float kRowHeight = 176.0f;
// Leaves 24 of the row's 176 free, which is kCardPadding above and below a centred map.
constexpr float kMapHeight = 152.0f;
constexpr float kMapWidth = kMapHeight / 2;
constexpr float kCardPadding = 12.0f;
constexpr int kCaptionFont = 40;

}  // namespace

void BattlefieldScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<Manager>(canvas, "DispBattlefieldManager");
  engine::Image* heading = ScreenLayout::CreateHeading(canvas, "InformationBattlefield");
  screen->InformationBattlefield = heading;
  engine::Text* headingText = ScreenLayout::ChildText(heading->GetGameObject());
  // The manager's field and the object share this name; the scene's header lists it too.
  headingText->GetGameObject()->SetName("InformationBattlefieldText");
  screen->InformationBattlefieldText = headingText;

  // The four tables run in parallel: entry i belongs to battlefield i + 1, so their order must
  // match or a card would show one battlefield and open another. A list with too few entries still
  // compiles and ends in null member pointers, which the loop below would then use.
  const std::array<void (Manager::*)(), Manager::ButtonCount> handlers = {
      &DispBattlefieldManager::Battlefield1Button,  &DispBattlefieldManager::Battlefield2Button,
      &DispBattlefieldManager::Battlefield3Button,  &DispBattlefieldManager::Battlefield4Button,
      &DispBattlefieldManager::Battlefield5Button,  &DispBattlefieldManager::Battlefield6Button,
      &DispBattlefieldManager::Battlefield7Button,  &DispBattlefieldManager::Battlefield8Button,
      &DispBattlefieldManager::Battlefield9Button,  &DispBattlefieldManager::Battlefield10Button,
      &DispBattlefieldManager::Battlefield11Button, &DispBattlefieldManager::Battlefield12Button};
  const std::array<engine::Handle<engine::Button> Manager::*, Manager::ButtonCount> buttons = {
      &DispBattlefieldManager::ButtonBattlefield1,  &DispBattlefieldManager::ButtonBattlefield2,
      &DispBattlefieldManager::ButtonBattlefield3,  &DispBattlefieldManager::ButtonBattlefield4,
      &DispBattlefieldManager::ButtonBattlefield5,  &DispBattlefieldManager::ButtonBattlefield6,
      &DispBattlefieldManager::ButtonBattlefield7,  &DispBattlefieldManager::ButtonBattlefield8,
      &DispBattlefieldManager::ButtonBattlefield9,  &DispBattlefieldManager::ButtonBattlefield10,
      &DispBattlefieldManager::ButtonBattlefield11, &DispBattlefieldManager::ButtonBattlefield12};
  const std::array<engine::Handle<engine::Image> Manager::*, Manager::ButtonCount> images = {
      &DispBattlefieldManager::ButtonBattlefield1Image,  &DispBattlefieldManager::ButtonBattlefield2Image,
      &DispBattlefieldManager::ButtonBattlefield3Image,  &DispBattlefieldManager::ButtonBattlefield4Image,
      &DispBattlefieldManager::ButtonBattlefield5Image,  &DispBattlefieldManager::ButtonBattlefield6Image,
      &DispBattlefieldManager::ButtonBattlefield7Image,  &DispBattlefieldManager::ButtonBattlefield8Image,
      &DispBattlefieldManager::ButtonBattlefield9Image,  &DispBattlefieldManager::ButtonBattlefield10Image,
      &DispBattlefieldManager::ButtonBattlefield11Image, &DispBattlefieldManager::ButtonBattlefield12Image};
  const std::array<engine::Handle<engine::Text> Manager::*, Manager::ButtonCount> texts = {
      &DispBattlefieldManager::ButtonBattlefield1Text,  &DispBattlefieldManager::ButtonBattlefield2Text,
      &DispBattlefieldManager::ButtonBattlefield3Text,  &DispBattlefieldManager::ButtonBattlefield4Text,
      &DispBattlefieldManager::ButtonBattlefield5Text,  &DispBattlefieldManager::ButtonBattlefield6Text,
      &DispBattlefieldManager::ButtonBattlefield7Text,  &DispBattlefieldManager::ButtonBattlefield8Text,
      &DispBattlefieldManager::ButtonBattlefield9Text,  &DispBattlefieldManager::ButtonBattlefield10Text,
      &DispBattlefieldManager::ButtonBattlefield11Text, &DispBattlefieldManager::ButtonBattlefield12Text};

  engine::ScrollRect* list =
      ScreenLayout::CreateScrollList(canvas, "BattlefieldList", ScreenLayout::ContentRect(), kRowHeight);
  // i counts from 0 for the tables while the object names count from 1: i = 0 makes
  // "ButtonBattlefield1" with its "Image" and "Text" children.
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    const std::string name = "ButtonBattlefield" + std::to_string(i + 1);
    // The slot is the card's button; the map and caption become children of its object, so they
    // move with it as the list scrolls.
    engine::Button* card = ScreenLayout::CreateListSlot(list, name, ScreenLayout::Call(screen, handlers[i]));
    engine::GameObject* c = card->GetGameObject();
    engine::Image* map = engine::UiFactory::CreateImage(
        c, name + "Image", UiRect::AnchoredAt({0, 0.5f}, {kCardPadding * 2, 0}, {kMapWidth, kMapHeight}));
    // Sprites that are not exactly 1:2 keep their shape within the 76 x 152 box instead of being
    // stretched to it.
    map->preserveAspect = true;
    // The picture takes no touches of its own, leaving them to the card.
    map->raycastTarget = false;
    map->color = engine::Color::Clear();  // until the screen shows the map
    UiRect captionRect;
    // Anchored to the card's opposite corners, the caption follows the card's size, and
    // captionRect.size below is a difference from that size.
    captionRect.anchorMin = {0, 0};
    captionRect.anchorMax = {1, 1};
    captionRect.pivot = {0, 0.5f};
    // 4 * 12 + 76 = 124: room for the map and the space on both sides of it.
    const float left = kCardPadding * 4 + kMapWidth;
    captionRect.position = {left, 0};
    // The width is reduced by 124 + 12 = 136. Starting at 124, the caption therefore ends 12 short
    // of the card's right edge whatever the card's width, and its height is the card's less 24.
    captionRect.size = {-(left + kCardPadding), -2 * kCardPadding};
    engine::Text* caption = engine::UiFactory::CreateText(c, name + "Text", captionRect, "", kCaptionFont,
                                                          engine::TextAnchor::MiddleLeft, ScreenLayout::DarkText);
    // The name and date vary in length, so the font may shrink from kCaptionFont down to SmallFont
    // to fit the space beside the map.
    caption->resizeTextForBestFit = true;
    caption->resizeTextMaxSize = kCaptionFont;
    caption->resizeTextMinSize = ScreenLayout::SmallFont;
    // Stores the new parts in the manager's numbered fields. Its DispButton skips a field that is
    // empty, so a part not stored here would stay without its text or picture.
    screen->*buttons[i] = card;
    screen->*images[i] = map;
    screen->*texts[i] = caption;
  }
  // Made on the canvas and not in the list, so it does not scroll away with the cards.
  screen->ButtonBack = ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &Manager::ExitButton));
}
