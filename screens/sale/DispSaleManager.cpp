/*
 * Lists the current country's owned tanks with their sale prices and sells one for points. A tap
 * on a slot runs MenuButton and DspDetail, which either refuses a squad tank in the message dialog
 * or keeps its index and price in ListNum and PanzerPrice and opens the panel; SaleButton works
 * from those two values. UseError tells DialogOKButton which message is up: a refusal is just
 * closed, while a sale reloads the scene, so that Start reads the tanks afresh.
 */
#include "screens/sale/DispSaleManager.h"

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Color.h"
#include "engine/base/NumberFormat.h"
#include "screens/common/DetailPanelFields.h"
#include "screens/common/OwnedTankList.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;

// The sale prices are written in blue.
const engine::Color kPriceBlue(0.0f, 0.0f, 1.0f, 1.0f);
// A step's price is a fifth of the price basis, and a sale refunds half.
constexpr int kStepsPerPrice = 5;
constexpr int kRefundDivisor = 2;

}  // namespace

// With a Price of 999 and no Lock a step costs 199; three steps give 597 / 2 = 298 and the tank
// itself 499, together 797. The steps are multiplied before halving, since halving a single step
// first would give only 297. With Lock set the step comes from StrengthenPrice, but the tank's own
// half still comes from Price.
int DispSaleManager::CheckPrice(const UserPanzerCustomData& tank, const PanzerData& row) {
  const int steps = tank.MaxHPAdd + tank.PenetratingPowerAdd + tank.FrontArmorAdd + tank.FwSpeedAdd;
  const int step = (row.Lock ? row.StrengthenPrice : row.Price) / kStepsPerPrice;
  return steps * step / kRefundDivisor + row.Price / kRefundDivisor;
}

void DispSaleManager::Start() {
  DispManager::Start();
  ScreenLayout::SetCaption(InformationSell, TextManager::Get(KEY::INFORMATION_SELL));
  PanzerSheetText::ShowLabels(DetailPanelFields::Of(*this));
  // The sheets have to be in the members before Fill, which draws on spritesSide; DspDetail uses
  // both sets again for the panel's pictures.
  OwnedTankList::Sheets sheets = OwnedTankList::LevelSheets();
  spritesSide = std::move(sheets.side);
  spritesTop = std::move(sheets.top);
  list = UserStaticData::GetUserPanzerData();
  OwnedTankList::Fill(spritesSide,
                      [](int, engine::GameObject& slot, const UserPanzerCustomData& tank, const PanzerData& row) {
                        PanzerSheetText::Set(OwnedTankList::SlotText(slot, "TextPrice"),
                                             PanzerSheetText::Points(CheckPrice(tank, row)), kPriceBlue);
                      });
  PanzerSheetText::Set(TroopsetUnitNumText.Get(), OwnedTankList::CountText());
}

void DispSaleManager::MenuButton(int slot) { DspDetail(slot - 1); }

void DispSaleManager::DspDetail(int num) {
  // Ends silently before the list is indexed: with 5 tanks owned, slot 6 arrives here as index 5.
  if (num < 0 || num >= static_cast<int>(list.size())) return;
  if (UserStaticData::isCommandList(num)) {
    PlaySe(SeError);
    PanzerSheetText::Set(MessageText.Get(), TextManager::Get(KEY::MSG_SELL_ERROR1), ScreenLayout::ErrorText);
    UseError = true;
    if (OKDialog) OKDialog->SetActive(true);
    return;
  }
  PlaySe(SeClick);
  const UserPanzerCustomData& tank = list[static_cast<std::size_t>(num)];
  const PanzerDataManager::Row row = PanzerDataManager::GetPanzerData(tank.PanzerNumber);
  ListNum = num;
  // SaleButton pays out this stored figure without working it out again, so the player gets the
  // price the panel showed.
  PanzerPrice = CheckPrice(tank, *row);
  if (PanzerDetail) PanzerDetail->SetActive(true);
  const ScreenLayout::TankDetailPanel panel = DetailPanelFields::Of(*this);
  PanzerSheetText::ShowCatalogue(panel, *row);
  PanzerSheetText::ShowBonuses(panel, tank);
  PanzerSheetText::SetOnDark(PanzerPriceText.Get(),
                             TextManager::Get(KEY::MSG_PRICE) + " " + engine::NumberFormat::Grouped(PanzerPrice) + "P",
                             kPriceBlue);
  PanzerSheetText::ShowPictures(panel, spritesSide, spritesTop, tank.PanzerNumber);
}

void DispSaleManager::SaleButton() {
  // One sale per success dialog: the list below has moved up, and the same
  // index now names another tank.
  if (sold) return;
  // The sale edits a copy of the profile's tanks and sets it back whole; the member list keeps the
  // old order until the reload.
  std::vector<UserPanzerCustomData> owned = UserStaticData::GetUserPanzerData();
  // The panel only opens for a tank outside the squad; the squad's tanks stay.
  if (ListNum < 0 || ListNum >= static_cast<int>(owned.size()) || UserStaticData::isCommandList(ListNum)) return;
  sold = true;
  PlaySe(SeConfirm);
  owned.erase(owned.begin() + ListNum);
  UserStaticData::SetUserPanzerData(owned);
  UserStaticData::CommandListRemoveAt(ListNum);
  // No slot may point past the list now: an empty slot is 999, and the
  // player's own slot always holds a tank.
  std::vector<int>& squad = UserStaticData::GetCommandList();
  // The size is the one after the sale: of 5 tanks, indices 0 to 3 remain. A slot still holding 4
  // becomes empty, or 0 if it is the first slot.
  for (std::size_t i = 0; i < squad.size(); ++i) {
    if (squad[i] != UserStaticData::EmptySlot && (squad[i] < 0 || squad[i] >= static_cast<int>(owned.size())))
      squad[i] = i == 0 ? 0 : UserStaticData::EmptySlot;
  }
  UserStaticData::AddPoint(PanzerPrice);
  // A single save after the tanks, the squad and the points have changed, so that the three are
  // stored together.
  UserStaticData::SaveUserStaticData();
  PanzerSheetText::Set(MessageText.Get(), TextManager::Get(KEY::MSG_SELL_NOMAL1), ScreenLayout::GoodText);
  PanzerSheetText::Set(TroopsetUnitNumText.Get(), OwnedTankList::CountText());
  UseError = false;
  if (OKDialog) OKDialog->SetActive(true);
}

void DispSaleManager::CancelButton() {
  PlaySe(SeClick);
  if (PanzerDetail) PanzerDetail->SetActive(false);
}

void DispSaleManager::DialogOKButton() {
  if (!UseError) {
    LoadScenes(SaleScene);
    return;
  }
  PlaySe(SeClick);
  UseError = false;
  if (OKDialog) OKDialog->SetActive(false);
}

void DispSaleManager::ExitButton() { LoadScenes(TroopsetScene); }
