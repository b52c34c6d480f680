/*
 * Builds the owned-tank list's objects and hands them to DispPanzerManager through its fields.
 * Heading and counter are created without their texts, which the component's Start fills in later.
 */
#include "screens/troopset/PanzerSelectPanzerScene.h"

#include "engine/scene/GameObject.h"
#include "screens/common/DetailPanelFields.h"
#include "screens/common/ScreenLayout.h"
#include "screens/troopset/DispPanzerManager.h"

void PanzerSelectPanzerScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<DispPanzerManager>(canvas, "DispPanzerManager");
  screen->InformationPanzer = ScreenLayout::CreateHeading(canvas, "InformationPanzer");
  // The slots' callback holds a handle and resolves it at each press, so a press that finds no
  // component does nothing.
  engine::Handle<DispPanzerManager> target(screen);
  ScreenLayout::SlotListOptions options;
  options.price = false;
  ScreenLayout::CreateTankSlotList(
      canvas, "PanzerList", ScreenLayout::TankListRect(),
      [target](int k) {
        if (DispPanzerManager* s = target.Get()) s->MenuButton(k);
      },
      options);
  screen->TroopsetUnitNumText = ScreenLayout::CreateUnitCounter(canvas);
  screen->ButtonBack =
      ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &DispPanzerManager::ExitButton));
  const ScreenLayout::TankDetailPanel panel =
      ScreenLayout::CreateTankDetailPanel(canvas, ScreenLayout::Call(screen, &DispPanzerManager::ExitButtonSub));
  // Stores the panel's parts in the component's own fields, from which DetailPanelFields::Of
  // gathers them again for each fill.
  DetailPanelFields::Assign(*screen, panel);
}
