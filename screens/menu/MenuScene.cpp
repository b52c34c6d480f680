/*
 * Builds the menu's objects and wires them to a DispMenuManager component. The component is
 * created first, because the buttons bind to its methods and its handles receive the finished
 * objects. The heading and the five menu buttons are built without captions, which the component's
 * start handler fills in; the country captions, flags and hint text are set here. That start
 * handler also decides whether the country choice or the hint dialog opens, using the root handles
 * stored here.
 */
#include "screens/menu/MenuScene.h"

#include <array>
#include <string>

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/ScreenLayout.h"
#include "screens/menu/DispMenuManager.h"

namespace {

using CountryType = InheritData::CountryType;
using KEY = TextManager::KEY;
using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;

// The five menu buttons: taller than the usual large button, as the menu
// has room for them, and spread over the screen.
constexpr float kFirstButtonTop = 312.0f;
// Distance from one button's top to the next, which leaves a gap of 44 between them. The fifth
// button's top is therefore 312 plus four steps.
constexpr float kButtonStep = ScreenLayout::LargeButtonHeight + 44.0f;

// A flag on a country button, left of its caption.
constexpr float kFlagWidth = 102.0f;
constexpr float kFlagHeight = 68.0f;
constexpr float kFlagLeft = 28.0f;

// One country's button: the object name, caption and handler stay together in a row, so that its
// position in the table is all the dialog needs to report.
struct CountryChoice {
  CountryType country;
  const char* buttonName;
  KEY caption;
  void (DispMenuManager::*handler)();
};

// Reads the level of the given country, not of the current one, since the flags of all four are
// shown before a country is chosen. The default branch serves the USA and would also take an
// unlisted value.
int OwnLevel(CountryType country) {
  switch (country) {
    case CountryType::Germany:
      return UserStaticData::GetTechnologyLevelGermany();
    case CountryType::UK:
      return UserStaticData::GetTechnologyLevelUK();
    case CountryType::USSR:
      return UserStaticData::GetTechnologyLevelUSSR();
    default:
      return UserStaticData::GetTechnologyLevelUSA();
  }
}

// The first run's country choice: a button with its flag for each country.
void BuildCountryChoice(GameObject* canvas, DispMenuManager* screen) {
  // The order counts: labels are made in this order and the dialog's callback index selects from
  // the same table. Index 2, for instance, has the USSR caption, flag, object name and handler.
  const std::array<CountryChoice, 4> choices = {{
      {CountryType::Germany, "GermanyButton", KEY::COUNTRY_GERMANY, &DispMenuManager::GermanyButton},
      {CountryType::UK, "UKButton", KEY::COUNTRY_UK, &DispMenuManager::UKButton},
      {CountryType::USSR, "USSRButton", KEY::COUNTRY_USSR, &DispMenuManager::USSRButton},
      {CountryType::USA, "USAButton", KEY::COUNTRY_USA, &DispMenuManager::USAButton},
  }};
  std::vector<std::string> labels;
  for (const CountryChoice& c : choices) labels.push_back(TextManager::Get(c.caption));
  // The callback outlives this function, so it holds its own copy of the table and a handle
  // instead of a raw pointer. If the component is gone by the time of a press, Get gives null and
  // nothing happens.
  engine::Handle<DispMenuManager> target(screen);
  engine::UiChooserDialog panel =
      UiFactory::CreateChooserDialog(canvas, "CountrySelectPanel", "", labels, [target, choices](int i) {
        if (DispMenuManager* s = target.Get()) (s->*choices[static_cast<std::size_t>(i)].handler)();
      });
  panel.message->GetGameObject()->SetName("CountrySelectText");
  const std::vector<engine::SpritePtr> flags = engine::SpriteSheet::LoadAll(PanzerPictures::FlagSheet);
  // Bounded by both lists, so a dialog with fewer buttons than countries is not read past its end.
  for (std::size_t i = 0; i < choices.size() && i < panel.choices.size(); ++i) {
    engine::Button* button = panel.choices[i].Get();
    if (button == nullptr) continue;
    GameObject* b = button->GetGameObject();
    b->SetName(choices[i].buttonName);
    engine::Image* flag =
        UiFactory::CreateImage(b, "Flag", UiRect::AnchoredAt({0, 0.5f}, {kFlagLeft, 0}, {kFlagWidth, kFlagHeight}));
    // The flag covers part of the button; leaving it out of pointer hits lets a press there reach
    // the button.
    flag->raycastTarget = false;
    PanzerPictures::Show(flag, flags,
                         PanzerPictures::CountryFlagName(choices[i].country, OwnLevel(choices[i].country)));
    // The caption moves right of the flag.
    if (engine::Text* caption = ScreenLayout::ChildText(b)) {
      auto* rt = caption->GetGameObject()->GetComponent<engine::RectTransform>();
      // The flag ends at 28 + 102 = 130. For a caption stretched over the button with a centred
      // pivot, moving it by 65 and narrowing it by 146 puts its left edge at 138 and its right
      // edge 8 inside the button, a margin of 8 on both sides.
      const float inset = kFlagLeft + kFlagWidth;
      rt->anchoredPosition = {inset / 2, 0};
      rt->sizeDelta = {-inset - 16, -16};
    }
  }
  screen->CountrySelectPanel = panel.root;
  screen->CountrySelectText = panel.message;
}

}  // namespace

void MenuScene::Build() {
  GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<DispMenuManager>(canvas, "DispMenuManager");
  screen->InformationMenu = ScreenLayout::CreateHeading(canvas, "InformationMenu");

  // The two member pointers let one loop create each button, bind its handler and store its handle
  // in the right field. A new button needs a row here, and a caption in the component's start
  // handler.
  struct MenuButton {
    const char* name;
    void (DispMenuManager::*handler)();
    engine::Handle<engine::Button> DispMenuManager::*field;
    bool main;
  };
  const std::array<MenuButton, 5> buttons = {{
      {"ButtonMenuTroopset", &DispMenuManager::TroopsetButton, &DispMenuManager::ButtonMenuTroopset, false},
      {"ButtonMenuBattle", &DispMenuManager::BattleButton, &DispMenuManager::ButtonMenuBattle, true},
      {"ButtonMenuDictionary", &DispMenuManager::DictionaryButton, &DispMenuManager::ButtonMenuDictionary, false},
      {"ButtonMenuData", &DispMenuManager::DataButton, &DispMenuManager::ButtonMenuData, false},
      {"ButtonMenuEtc", &DispMenuManager::EtcButton, &DispMenuManager::ButtonMenuEtc, false},
  }};
  float top = kFirstButtonTop;
  for (const MenuButton& b : buttons) {
    screen->*b.field =
        ScreenLayout::CreateLargeButton(canvas, b.name, top, ScreenLayout::Call(screen, b.handler), "", b.main);
    top += kButtonStep;
  }

  BuildCountryChoice(canvas, screen);

  // The component's start handler writes the same three messages again just before it opens the
  // dialog, so a change to the text has to be made in both places.
  const std::string hintText = TextManager::Get(KEY::TU_MENU_MSG1) + "\n" + TextManager::Get(KEY::TU_MENU_MSG2) + "\n" +
                               TextManager::Get(KEY::TU_MENU_MSG3);
  engine::UiDialog hints = ScreenLayout::CreateMessageDialog(
      canvas, "tuOKDialog", ScreenLayout::Call(screen, &DispMenuManager::tuDialogOKButton), hintText);
  // The shared dialog's parts get this scene's own object names. The component does not depend on
  // them, as it works through the handles stored below.
  hints.message->GetGameObject()->SetName("tuMessageText");
  hints.ok->GetGameObject()->SetName("tuOKButton");
  screen->tuOKDialog = hints.root;
  screen->tuMessageText = hints.message;
}
