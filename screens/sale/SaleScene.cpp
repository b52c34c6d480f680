/*
 * Builds the sale screen's heading, slot list, counter and detail panel, stores their handles in
 * the DispSaleManager component and binds the slots and buttons to its methods. The component is
 * created first because the other steps need it.
 */
#include "screens/sale/SaleScene.h"

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "screens/common/DetailPanelFields.h"
#include "screens/common/ScreenLayout.h"
#include "screens/sale/DispSaleManager.h"

void SaleScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<DispSaleManager>(canvas, "DispSaleManager");
  screen->InformationSell = ScreenLayout::CreateHeading(canvas, "InformationSell");
  // The slots capture a handle instead of the raw pointer, so a tap does nothing once the
  // component is gone. The number k is passed on as it is; MenuButton turns it into an index.
  engine::Handle<DispSaleManager> target(screen);
  ScreenLayout::CreateTankSlotList(canvas, "PanzerList", ScreenLayout::TankListRect(), [target](int k) {
    if (DispSaleManager* s = target.Get()) s->MenuButton(k);
  });
  screen->TroopsetUnitNumText = ScreenLayout::CreateUnitCounter(canvas);
  screen->ButtonBack = ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &DispSaleManager::ExitButton));
  const ScreenLayout::TankDetailPanel panel =
      ScreenLayout::CreateTankDetailPanel(canvas, ScreenLayout::Call(screen, &DispSaleManager::CancelButton));
  DetailPanelFields::Assign(*screen, panel);
  screen->ButtonSell =
      ScreenLayout::AddFooterButton(panel, "ButtonSell", ScreenLayout::Call(screen, &DispSaleManager::SaleButton),
                                    TextManager::Get(TextManager::KEY::BUTTON_SELL), 0, true);
}
