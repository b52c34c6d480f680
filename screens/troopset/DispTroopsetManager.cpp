/*
 * Captions the hub's heading and buttons in Start and turns each button press into a scene change.
 * The handlers hold no state of their own; only the way to the command screen passes values on,
 * through the static fields of InheritData.
 */
#include "screens/troopset/DispTroopsetManager.h"

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "screens/common/ScreenLayout.h"

namespace {
using KEY = TextManager::KEY;
}  // namespace

void DispTroopsetManager::Start() {
  // The override replaces the base's Start, so the base's own setup runs only through this call.
  DispManager::Start();
  ScreenLayout::SetCaption(InformationTroopset, TextManager::Get(KEY::INFORMATION_TROOPSET));
  ScreenLayout::SetCaption(ButtonPanzers, TextManager::Get(KEY::BUTTON_PANZERS));
  ScreenLayout::SetCaption(ButtonOrganization, TextManager::Get(KEY::BUTTON_ORGANIZATION));
  ScreenLayout::SetCaption(ButtonBuy, TextManager::Get(KEY::BUTTON_BUY));
  ScreenLayout::SetCaption(ButtonSell, TextManager::Get(KEY::BUTTON_SELL));
  ScreenLayout::SetCaption(ButtonReinforce, TextManager::Get(KEY::BUTTON_REINFORCE));
  ScreenLayout::SetCaption(ButtonEvolve, TextManager::Get(KEY::BUTTON_EVOLVE));
}

void DispTroopsetManager::PanzerButton() { LoadScenes(PanzerScene); }

void DispTroopsetManager::PanzerOrganization() {
  // Both values are written before the load is requested, so they are in place whenever the next
  // scene starts reading them.
  InheritData::CalledScene = TroopsetScene;
  InheritData::StageNumber = UserStaticData::GetTechnologyLevel();
  LoadScenes(OrganizationScene);
}

void DispTroopsetManager::BuyButton() { LoadScenes(BuyScene); }

void DispTroopsetManager::SaleButton() { LoadScenes(SaleScene); }

void DispTroopsetManager::StrengthenButton() { LoadScenes(StrengthenScene); }

void DispTroopsetManager::EvolveButton() { LoadScenes(EvolveScene); }

void DispTroopsetManager::ExitButton() { LoadScenes(MenuScene); }
