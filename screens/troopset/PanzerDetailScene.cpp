/*
 * Builds a scene with just a heading and a back button around DispPanzerDetail. The component is
 * added before the button, because the button's handler is bound to it and its ButtonBack field
 * receives the result.
 */
#include "screens/troopset/PanzerDetailScene.h"

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "screens/common/ScreenLayout.h"
#include "screens/troopset/DispPanzerDetail.h"

void PanzerDetailScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<DispPanzerDetail>(canvas, "DispPanzerDetail");
  // The component sets no texts: the heading is captioned here.
  ScreenLayout::CreateHeading(canvas, "InformationPanzer", TextManager::Get(TextManager::KEY::INFORMATION_PANZER));
  screen->ButtonBack =
      ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &DispPanzerDetail::ExitButton));
}
