/*
 * Builds the squad hub by walking a table that ties each button's object name to its handler and
 * to the field that keeps it. The buttons are made without captions, since DispTroopsetManager's
 * Start sets them through those same fields.
 */
#include "screens/troopset/TroopsetScene.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "screens/common/ScreenLayout.h"
#include "screens/troopset/DispTroopsetManager.h"

namespace {

// Six large buttons between the heading and the back button's row.
constexpr float kButtonGap = 16.0f;
// Distance from one button's top to the next, gap included.
constexpr float kButtonStep = ScreenLayout::LargeButtonHeight + kButtonGap;

}  // namespace

void TroopsetScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<DispTroopsetManager>(canvas, "DispTroopsetManager");
  screen->InformationTroopset = ScreenLayout::CreateHeading(canvas, "InformationTroopset");

  // Handler and field are pointers to members, applied to the one screen object in the loop. A new
  // button therefore needs a row here, a field and handler in the component, and a caption in its
  // Start.
  struct HubButton {
    const char* name;
    void (DispTroopsetManager::*handler)();
    engine::Handle<engine::Button> DispTroopsetManager::*field;
    bool main;
  };
  const std::array<HubButton, 6> buttons = {{
      {"ButtonPanzers", &DispTroopsetManager::PanzerButton, &DispTroopsetManager::ButtonPanzers, false},
      {"ButtonOrganization", &DispTroopsetManager::PanzerOrganization, &DispTroopsetManager::ButtonOrganization, true},
      {"ButtonBuy", &DispTroopsetManager::BuyButton, &DispTroopsetManager::ButtonBuy, false},
      {"ButtonSell", &DispTroopsetManager::SaleButton, &DispTroopsetManager::ButtonSell, false},
      {"ButtonReinforce", &DispTroopsetManager::StrengthenButton, &DispTroopsetManager::ButtonReinforce, false},
      {"ButtonEvolve", &DispTroopsetManager::EvolveButton, &DispTroopsetManager::ButtonEvolve, false},
  }};
  // Starts one gap below the content's top, so the sixth button begins five button heights and 96
  // units (six gaps of 16) below ContentTop.
  float top = ScreenLayout::ContentTop + kButtonGap;
  for (const HubButton& b : buttons) {
    screen->*b.field =
        ScreenLayout::CreateLargeButton(canvas, b.name, top, ScreenLayout::Call(screen, b.handler), "", b.main);
    top += kButtonStep;
  }
  screen->ButtonBack =
      ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &DispTroopsetManager::ExitButton));
}
