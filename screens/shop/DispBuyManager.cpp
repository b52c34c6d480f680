/*
 * Lists the tanks on offer, shows a chosen one in the detail panel and sells it for points.
 * DataDsp fills the slots and records in buyDic which tank each one shows; MenuButton reads that
 * map to open the panel, and DspDetail leaves the tank and price for BuyButton. A purchase changes
 * the profile, saves it and raises the success dialog, whose OK loads the scene again. A refusal
 * changes nothing in the profile and uses its own dialog.
 */
#include "screens/shop/DispBuyManager.h"

#include <algorithm>

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/common/DetailPanelFields.h"
#include "screens/common/OwnedTankList.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;

// Used only for the log lines in DataDsp.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Takes a null parent, so callers can pass on the result of a failed slot search and test just
// once.
engine::GameObject* FindChild(engine::GameObject* parent, const std::string& name) {
  if (parent == nullptr) return nullptr;
  engine::Transform* t = parent->GetTransform()->Find(name);
  return t != nullptr ? t->GetGameObject() : nullptr;
}

}  // namespace

// The overlay goes off last, once DataDsp has filled the list behind it.
void DispBuyManager::Start() {
  DispManager::Start();
  DataDsp();
  if (UpdateText) UpdateText->SetEnabled(false);
  if (UpdateImage) UpdateImage->SetEnabled(false);
}

// Walks the catalogue in its own order and gives each tank that passes the filters the next slot
// number, so the slots have no gaps left by skipped tanks. buyDic is cleared first and so holds
// only what this pass put on show.
void DispBuyManager::DataDsp() {
  ScreenLayout::SetCaption(InformationBuy, TextManager::Get(KEY::INFORMATION_BUY));
  PanzerSheetText::ShowLabels(DetailPanelFields::Of(*this));
  OwnedTankList::Sheets sheets = OwnedTankList::LevelSheets();
  spritesSide = std::move(sheets.side);
  spritesTop = std::move(sheets.top);

  buyDic.clear();
  UserPanzerCustomData summary;  // all counters 0: the catalogue's own figures
  const int level = UserStaticData::GetTechnologyLevel();
  int n = 0;
  const auto rows = PanzerDataManager::GetPanzerDataList();
  if (rows) {
    for (const PanzerDataManager::Row& row : *rows) {
      // Offered while TecLvl <= level < TecLvlLow.
      if (row->TecLvl > level || row->TecLvlLow <= level) continue;
      const bool owned = UserStaticData::DoHavePanzer(row->PanzerNumber);
      engine::Log::Write(std::string("Limited=") + TrueFalse(row->Limited));
      engine::Log::Write("data.PanzerNumber=" + std::to_string(row->PanzerNumber));
      engine::Log::Write(std::string("DoHavePanzer=") + TrueFalse(owned));
      // A limited tank is offered until the player owns one; other tanks can be bought again and
      // again.
      if (row->Limited && owned) {
        engine::Log::Write("Limited && DoHavePanzer true");
        continue;
      }
      // More rows than slots never happens in the catalogue; the rest would stay unseen.
      if (n >= SlotCount) break;
      // The number is used up even if its slot object is not found. That tank then gets no buyDic
      // entry and cannot be chosen.
      ++n;
      engine::GameObject* slot = engine::GameObject::Find(ScreenLayout::SlotButtonName(n));
      if (slot == nullptr) continue;
      const std::string k = std::to_string(n);
      PanzerSheetText::Set(OwnedTankList::SlotText(*slot, "TextName" + k), row->Abbreviation, ScreenLayout::DarkText);
      summary.PanzerNumber = row->PanzerNumber;
      PanzerSheetText::Set(OwnedTankList::SlotText(*slot, "TextSpec" + k),
                           PanzerDataManager::GetPanzerSpacEditString(summary));
      if (engine::GameObject* image = FindChild(slot, "Image" + k)) {
        PanzerSheetText::ShowPicture(image->GetComponent<engine::Image>(), spritesSide,
                                     PanzerPictures::SideName(row->PanzerNumber));
      }
      PanzerSheetText::Set(OwnedTankList::SlotText(*slot, "TextPrice" + k), PanzerSheetText::Points(row->Price));
      if (engine::GameObject* mark = FindChild(slot, "ImageUnlock" + k)) mark->SetActive(row->Lock);
      if (auto* button = slot->GetComponent<engine::Button>()) button->SetEnabled(true);
      buyDic[n] = row->PanzerNumber;
    }
  }
  // Slots past the last offer only need their lock marks hidden: with 7 tanks on offer these are
  // slots 8 to 30. FindChild copes with a slot that does not exist.
  for (int m = n + 1; m <= SlotCount; ++m) {
    engine::GameObject* slot = engine::GameObject::Find(ScreenLayout::SlotButtonName(m));
    if (engine::GameObject* mark = FindChild(slot, "ImageUnlock" + std::to_string(m))) mark->SetActive(false);
  }
  PanzerSheetText::Set(TroopsetUnitNumText.Get(), OwnedTankList::CountText());
}

// A slot without an entry in buyDic is ignored without a sound.
void DispBuyManager::MenuButton(int slot) {
  const auto found = buyDic.find(slot);
  if (found != buyDic.end()) DspDetail(found->second);
}

// Keeps the price next to the tank number, so BuyButton charges the figure shown here. Bonuses are
// cleared because the panel shows the catalogue's values, not those of an owned tank.
void DispBuyManager::DspDetail(int num) {
  const PanzerDataManager::Row row = PanzerDataManager::GetPanzerData(num);
  PlaySe(SeClick);
  PanzerNum = num;
  PanzerPrice = row->Price;
  if (PanzerDetail) PanzerDetail->SetActive(true);
  const ScreenLayout::TankDetailPanel panel = DetailPanelFields::Of(*this);
  PanzerSheetText::ShowCatalogue(panel, *row);
  PanzerSheetText::ClearBonuses(panel);
  PanzerSheetText::Set(PanzerPriceText.Get(),
                       TextManager::Get(KEY::MSG_PRICE) + " " + engine::NumberFormat::Grouped(row->Price) + "P");
  PanzerSheetText::ShowPictures(panel, spritesSide, spritesTop, num);
  if (ImageBuyUnlock) ImageBuyUnlock->SetActive(row->Lock);
}

// The checks run from silent to spoken: a repeated call or a tank not on offer just returns, while
// a full garage or too few points opens the refusal dialog.
void DispBuyManager::BuyButton() {
  // One purchase per success dialog: the reload comes with its OK.
  if (purchased) return;
  // Only a tank on offer, chosen in the panel, can be bought.
  const bool offered = std::any_of(buyDic.begin(), buyDic.end(),
                                   [this](const std::pair<const int, int>& slot) { return slot.second == PanzerNum; });
  if (!offered) return;
  if (UserStaticData::GetUserPanzerCount() >= UserStaticData::MaxOwnedPanzers) {
    Refuse(TextManager::Get(KEY::MSG_BUY_ERROR1));
    return;
  }
  // Having exactly the price is enough: 500 points buy a tank at 500, and 499 are refused.
  if (UserStaticData::GetPoint() < PanzerPrice) {
    Refuse(TextManager::Get(KEY::MSG_BUY_ERROR2));
    return;
  }
  purchased = true;
  PlaySe(SeConfirm);
  // The owned list is changed as a local copy and put back whole. The new tank joins at the end,
  // so the positions of the others stay as they were. The single save comes after the tank, the
  // points and the confirmation, so it covers all three.
  std::vector<UserPanzerCustomData> owned = UserStaticData::GetUserPanzerData();
  UserPanzerCustomData tank;
  tank.PanzerNumber = PanzerNum;
  owned.push_back(tank);
  UserStaticData::SetUserPanzerData(owned);
  UserStaticData::AddPoint(-PanzerPrice);
  UserStaticData::PanzerConfirmed(PanzerNum);
  UserStaticData::SaveUserStaticData();
  // The figures behind the dialog are brought up to date here, as the reload waits for OK.
  PanzerSheetText::Set(TextDataTecLvl.Get(), CommaFormat(UserStaticData::GetTechnologyLevel()));
  PanzerSheetText::Set(TextDataPoint.Get(), CommaFormat(UserStaticData::GetPoint()));
  PanzerSheetText::Set(MessageText.Get(), TextManager::Get(KEY::MSG_BUY_NOMAL1), ScreenLayout::GoodText);
  PanzerSheetText::Set(TroopsetUnitNumText.Get(), OwnedTankList::CountText());
  if (OKDialog) OKDialog->SetActive(true);
}

void DispBuyManager::Refuse(const std::string& message) {
  PlaySe(SeError);
  PanzerSheetText::Set(MessageErrorText.Get(), message, ScreenLayout::ErrorText);
  if (OK_ERROR_Dialog) OK_ERROR_Dialog->SetActive(true);
}

void DispBuyManager::CancelButton() {
  PlaySe(SeClick);
  if (PanzerDetail) PanzerDetail->SetActive(false);
}

// The new scene brings a new component whose purchased flag is false, so buying is possible again.
void DispBuyManager::DialogOKButton() { LoadScenes(BuyScene); }

// Only closes the dialog. The panel stays open with its tank still chosen.
void DispBuyManager::DialogOK_ERROR_Button() {
  PlaySe(SeClick);
  if (OK_ERROR_Dialog) OK_ERROR_Dialog->SetActive(false);
}

void DispBuyManager::ExitButton() { LoadScenes(TroopsetScene); }
