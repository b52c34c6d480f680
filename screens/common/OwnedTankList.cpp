/*
 * Fills a screen's numbered slot buttons with the tanks the player owns. LevelSheets turns the
 * current country and technology level into sprite lists, and its side list has the form Fill
 * takes. Fill finds the buttons in the scene by name and joins each owned tank with its catalogue
 * row. The hook runs last on a filled slot, so what a screen adds there comes on top of the shared
 * content.
 */
#include "screens/common/OwnedTankList.h"

#include <exception>

#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"

OwnedTankList::Sheets OwnedTankList::LevelSheets() {
  Sheets sheets;
  const auto pair = PanzerPictures::OwnSheets(
      UserStaticData::UseCountryType,
      PanzerPictures::LevelRuleSet(UserStaticData::UseCountryType, UserStaticData::GetTechnologyLevel()));
  if (!pair) return sheets;
  sheets.side = PanzerPictures::LoadSheets({pair->side});
  sheets.top = PanzerPictures::LoadSheets({pair->top});
  return sheets;
}

engine::Text* OwnedTankList::SlotText(engine::GameObject& slot, const std::string& child) {
  engine::Transform* t = slot.GetTransform()->Find(child);
  return t != nullptr ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

void OwnedTankList::Fill(const std::vector<engine::SpritePtr>& sides, const SlotHook& hook) {
  const std::vector<UserPanzerCustomData>& owned = UserStaticData::GetUserPanzerData();
  for (int k = 1; k <= UserStaticData::MaxOwnedPanzers; ++k) {
    engine::GameObject* slot = engine::GameObject::Find(ScreenLayout::SlotButtonName(k));
    if (slot == nullptr) continue;
    engine::Transform* checkObject = slot->GetTransform()->Find("CheckImage");
    engine::Image* check =
        checkObject != nullptr ? checkObject->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    const int index = k - 1;
    // With 3 owned tanks, slot 4 has index 3 and ends here. The cast keeps the comparison signed.
    if (index >= static_cast<int>(owned.size())) {
      if (check != nullptr) check->SetEnabled(false);
      continue;
    }
    const UserPanzerCustomData& tank = owned[static_cast<std::size_t>(index)];
    PanzerDataManager::Row row;
    try {
      // The row is fetched before any label is written, so a failed lookup cannot leave a slot
      // half filled with this tank.
      row = PanzerDataManager::GetPanzerData(tank.PanzerNumber);
    } catch (const std::exception& e) {
      engine::Log::Write("OwnedTankList: slot " + std::to_string(k) + " left empty: " + e.what());
      if (check != nullptr) check->SetEnabled(false);
      continue;
    }
    PanzerSheetText::Set(SlotText(*slot, "TextName"), row->Abbreviation, ScreenLayout::DarkText);
    PanzerSheetText::Set(SlotText(*slot, "TextSpec"), PanzerDataManager::GetPanzerSpacEditString(tank));
    engine::Transform* imageObject = slot->GetTransform()->Find("Image");
    if (imageObject != nullptr) {
      PanzerSheetText::ShowPicture(imageObject->GetGameObject()->GetComponent<engine::Image>(), sides,
                                   PanzerPictures::SideName(tank.PanzerNumber));
    }
    if (check != nullptr) check->SetEnabled(UserStaticData::isCommandList(index));
    if (auto* button = slot->GetComponent<engine::Button>()) button->SetEnabled(true);
    // The default hook is an empty std::function, which tests false; calling it without this check
    // would throw std::bad_function_call.
    if (hook) hook(k, *slot, tank, *row);
  }
}

std::string OwnedTankList::CountText() {
  return std::to_string(UserStaticData::GetUserPanzerCount()) + " / " + std::to_string(UserStaticData::MaxOwnedPanzers);
}
