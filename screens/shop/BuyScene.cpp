/*
 * Builds the objects of the shop screen and stores handles to them in the DispBuyManager
 * component, which later fills and drives them. Buttons are bound to that component's methods as
 * they are created. No tank data is read here: the slots, prices and lock marks get their content
 * when the component starts.
 */
#include "screens/shop/BuyScene.h"

#include <algorithm>
#include <string>

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/DetailPanelFields.h"
#include "screens/common/ScreenLayout.h"
#include "screens/shop/DispBuyManager.h"

namespace {

using KEY = TextManager::KEY;

// The lock mark beside the tank's name on the panel's card.
constexpr float kUnlockSize = 64.0f;

}  // namespace

void BuyScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<DispBuyManager>(canvas, "DispBuyManager");
  screen->InformationBuy = ScreenLayout::CreateHeading(canvas, "InformationBuy");
  // The slot callback keeps a handle, not the bare pointer, and looks the screen up at each press,
  // so a press without a screen does nothing.
  engine::Handle<DispBuyManager> target(screen);
  ScreenLayout::SlotListOptions options;
  // DataDsp finds a slot's parts by name plus slot number, such as "TextPrice7" in slot 7, so the
  // children must be numbered.
  options.numberedChildren = true;
  options.check = false;
  options.unlock = true;
  ScreenLayout::CreateTankSlotList(
      canvas, "PanzerList", ScreenLayout::TankListRect(),
      [target](int k) {
        if (DispBuyManager* s = target.Get()) s->MenuButton(k);
      },
      options);
  screen->TroopsetUnitNumText = ScreenLayout::CreateUnitCounter(canvas);
  screen->ButtonBack = ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &DispBuyManager::ExitButton));

  const ScreenLayout::TankDetailPanel panel =
      ScreenLayout::CreateTankDetailPanel(canvas, ScreenLayout::Call(screen, &DispBuyManager::CancelButton));
  DetailPanelFields::Assign(*screen, panel);
  ScreenLayout::AddFooterButton(panel, "BuyButton", ScreenLayout::Call(screen, &DispBuyManager::BuyButton),
                                TextManager::Get(KEY::BUTTON_BUY), 0, true);
  // The card is reached as the parent of the name text, so this depends on how the panel nests its
  // objects.
  engine::GameObject* card = panel.name->GetGameObject()->GetTransform()->GetParent()->GetGameObject();
  engine::Image* lock = engine::UiFactory::CreateImage(
      card, "ImageBuyUnlock", engine::UiRect::AnchoredAt({0, 1}, {24, -24}, {kUnlockSize, kUnlockSize}),
      ScreenLayout::SkinSprite("LockMark"));
  // Keeps the mark from catching presses meant for what lies under it.
  lock->raycastTarget = false;
  // Hidden until DspDetail shows or hides it by the chosen tank's Lock value.
  lock->GetGameObject()->SetActive(false);
  screen->ImageBuyUnlock = lock->GetGameObject();

  // Both refusals share one dialog, which is built with the longer text. The result is copied,
  // since std::max returns a reference to a temporary that ends with this statement.
  const std::string longest = std::max(TextManager::Get(KEY::MSG_BUY_ERROR1), TextManager::Get(KEY::MSG_BUY_ERROR2),
                                       [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  engine::UiDialog refusal = ScreenLayout::CreateMessageDialog(
      canvas, "OK_ERROR_Dialog", ScreenLayout::Call(screen, &DispBuyManager::DialogOK_ERROR_Button), longest);
  refusal.message->GetGameObject()->SetName("MessageErrorText");
  refusal.ok->GetGameObject()->SetName("OKErrorButton");
  screen->OK_ERROR_Dialog = refusal.root;
  screen->MessageErrorText = refusal.message;

  const ScreenLayout::UpdatingOverlay overlay = ScreenLayout::CreateUpdatingOverlay(canvas);
  overlay.UpdateText->text = TextManager::Get(KEY::LABEL_UPDATEMSG);
  screen->UpdateImage = overlay.UpdateImage;
  screen->UpdateText = overlay.UpdateText;
}
