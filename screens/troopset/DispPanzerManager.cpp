/*
 * Fills the owned-tank list once in Start and serves its detail panel from what Start stored. A
 * slot press goes through MenuButton to DspDetail, which looks the tank up in the stored list,
 * fetches its catalogue row and writes both into the panel. The sprite sheets are kept as fields
 * because the slots and the panel draw from them.
 */
#include "screens/troopset/DispPanzerManager.h"

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "screens/common/DetailPanelFields.h"
#include "screens/common/OwnedTankList.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"

void DispPanzerManager::Start() {
  DispManager::Start();
  ScreenLayout::SetCaption(InformationPanzer, TextManager::Get(TextManager::KEY::INFORMATION_PANZER));
  PanzerSheetText::ShowLabels(DetailPanelFields::Of(*this));
  OwnedTankList::Sheets sheets = OwnedTankList::LevelSheets();
  spritesSide = std::move(sheets.side);
  spritesTop = std::move(sheets.top);
  list = UserStaticData::GetUserPanzerData();
  // Takes the field, not sheets.side, which has been moved from by now.
  OwnedTankList::Fill(spritesSide);
  PanzerSheetText::Set(TroopsetUnitNumText.Get(), OwnedTankList::CountText());
}

// Slots count from 1, the list from 0: with 12 tanks owned, slot 12 opens index 11, while slot 13
// gives index 12 and is turned away without a click sound.
void DispPanzerManager::MenuButton(int slot) { DspDetail(slot - 1); }

void DispPanzerManager::DspDetail(int num) {
  // Only filled slots can be touched; an index outside the list shows nothing.
  if (num < 0 || num >= static_cast<int>(list.size())) return;
  PlaySe(SeClick);
  if (PanzerDetail) PanzerDetail->SetActive(true);
  const UserPanzerCustomData& tank = list[static_cast<std::size_t>(num)];
  const PanzerDataManager::Row row = PanzerDataManager::GetPanzerData(tank.PanzerNumber);
  const ScreenLayout::TankDetailPanel panel = DetailPanelFields::Of(*this);
  PanzerSheetText::ShowCatalogue(panel, *row);
  PanzerSheetText::ShowBonuses(panel, tank);
  PanzerSheetText::ShowPictures(panel, spritesSide, spritesTop, tank.PanzerNumber);
}

void DispPanzerManager::ExitButtonSub() {
  PlaySe(SeClick);
  if (PanzerDetail) PanzerDetail->SetActive(false);
}

void DispPanzerManager::ExitButton() { LoadScenes(TroopsetScene); }
