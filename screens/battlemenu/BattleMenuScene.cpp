/*
 * Builds the battle menu's objects and connects them to the component that runs the screen. Build
 * creates the canvas, puts DispBattleManager on it, then adds the controls, storing each one's
 * handle in the component and binding its click to one of the component's methods. Captions for
 * the heading and the three choices are left to DispBattleManager::Start.
 */
#include "screens/battlemenu/BattleMenuScene.h"

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "screens/battlemenu/DispBattleManager.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;

// The three choices, spread down the screen under the heading.
constexpr float kFirstButtonTop = 340.0f;
// The distance from one button's top to the next, so 60 pixels stay free between neighbours; the
// third button starts at 340 + 2 * kButtonStep.
constexpr float kButtonStep = ScreenLayout::LargeButtonHeight + 60.0f;

}  // namespace

void BattleMenuScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  // The component has to exist before the buttons, since their callbacks are bound to this
  // pointer.
  auto* screen = ScreenLayout::AddScreen<DispBattleManager>(canvas, "DispBattleManager");
  screen->InformationMenu = ScreenLayout::CreateHeading(canvas, "InformationMenu");
  screen->ButtonMenuCampaign =
      ScreenLayout::CreateLargeButton(canvas, "ButtonMenuCampaign", kFirstButtonTop,
                                      ScreenLayout::Call(screen, &DispBattleManager::CampaignButton), "", true);
  screen->ButtonMenuEvent =
      ScreenLayout::CreateLargeButton(canvas, "ButtonMenuEvent", kFirstButtonTop + kButtonStep,
                                      ScreenLayout::Call(screen, &DispBattleManager::EventButton));
  screen->ButtonMenuBattlefield =
      ScreenLayout::CreateLargeButton(canvas, "ButtonMenuBattlefield", kFirstButtonTop + 2 * kButtonStep,
                                      ScreenLayout::Call(screen, &DispBattleManager::BattlefieldButton));
  screen->ButtonBack =
      ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &DispBattleManager::ExitButton));

  // The hints the main menu shows, kept here for a screen that would show
  // them again; nothing opens the dialog.
  const std::string hintText = TextManager::Get(KEY::TU_MENU_MSG1) + "\n" + TextManager::Get(KEY::TU_MENU_MSG2) + "\n" +
                               TextManager::Get(KEY::TU_MENU_MSG3);
  // The hint text is joined once, at build time, from three messages on separate lines.
  engine::UiDialog hints = ScreenLayout::CreateMessageDialog(
      canvas, "tuOKDialog", ScreenLayout::Call(screen, &DispBattleManager::tuDialogOKButton), hintText);
  // The dialog's inner parts get this screen's own object names, so the names do not depend on
  // those the shared helper gives.
  hints.message->GetGameObject()->SetName("tuMessageText");
  hints.ok->GetGameObject()->SetName("tuOKButton");
  screen->tuOKDialog = hints.root;
  screen->tuMessageText = hints.message;
}
