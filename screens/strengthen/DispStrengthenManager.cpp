/*
 * Lets the player add strengthening steps to an owned tank and pay for them together. Choosing a
 * slot loads the tank's standing steps into the bar...Org counters and clears the pending ones;
 * the up and down buttons then change only the pending counters, the bars and the total. Nothing
 * reaches the profile until StrengthenButton adds the pending steps, takes the points and saves.
 * The four groups share one set of routines, which reach their counters, bars and texts through
 * State. One dialog serves success and refusal, told apart by msgKind.
 */
#include "screens/strengthen/DispStrengthenManager.h"

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/NumberFormat.h"
#include "screens/common/OwnedTankList.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;
using Row = ScreenLayout::TankDetailPanel::Row;

// The bonus of a group with pending steps is written in blue.
const engine::Color kPendingBlue(0.0f, 0.0f, 1.0f, 1.0f);
// A step costs a fifth of the price basis.
constexpr int kStepsPerPrice = 5;
// Used both as the limit of standing plus pending steps in a group and as the number of bar
// pictures per group.
constexpr int kMaxSteps = PanzerSheetText::MaxSteps;

}  // namespace

// The sheets are loaded before OwnedTankList::Fill, which takes the side pictures from them. The
// bar arrays are filled at the end, and DspDetail needs them before it can draw.
void DispStrengthenManager::Start() {
  DispManager::Start();
  ScreenLayout::SetCaption(InformationReinforce, TextManager::Get(KEY::INFORMATION_REINFORCE));
  const struct {
    engine::Handle<engine::Text>& label;
    KEY key;
  } labels[] = {
      {LblHP, KEY::LABEL_HP},
      {LblOffensivePower, KEY::LABEL_OFFENSIVE_POWER},
      {LblPenetration, KEY::LABEL_PENETRATION},
      {LblDamage, KEY::LABEL_DAMAGE},
      {LblTurretTurning, KEY::LABEL_TURRET_TURNING},
      {LblDefensePower, KEY::LABEL_DEFENSE_POWER},
      {LblFrontArmor, KEY::LABEL_FRONT_ARMOR},
      {LblSideArmor, KEY::LABEL_SIDE_ARMOR},
      {LblRearArmor, KEY::LABEL_REAR_ARMOR},
      {LblMobility, KEY::LABEL_MOBILITY},
      {LblForwardSpeed, KEY::LABEL_FORWARD_SPEED},
      {LblBackSpeed, KEY::LABEL_BACK_SPEED},
      {LblBodyTurning, KEY::LABEL_BODY_TURNING},
  };
  for (const auto& l : labels) PanzerSheetText::Set(l.label.Get(), TextManager::Get(l.key));

  OwnedTankList::Sheets sheets = OwnedTankList::LevelSheets();
  spritesSide = std::move(sheets.side);
  spritesTop = std::move(sheets.top);
  spritesUpDown = PanzerPictures::LoadSheets({BarSheet});

  // DspDetail reads from this copy by position, and StrengthenButton uses the same position in the
  // profile's list, so the two must keep the same order.
  list = UserStaticData::GetUserPanzerData();
  OwnedTankList::Fill(spritesSide);
  PanzerSheetText::Set(TroopsetUnitNumText.Get(), OwnedTankList::CountText());

  // Gathers the separately named handles in step order, so that step n sits at index n - 1, as
  // SetBar expects.
  hpbar = {HPBarImage1, HPBarImage2, HPBarImage3, HPBarImage4, HPBarImage5,
           HPBarImage6, HPBarImage7, HPBarImage8, HPBarImage9, HPBarImage10};
  atbar = {ATBarImage1, ATBarImage2, ATBarImage3, ATBarImage4, ATBarImage5,
           ATBarImage6, ATBarImage7, ATBarImage8, ATBarImage9, ATBarImage10};
  dfbar = {DFBarImage1, DFBarImage2, DFBarImage3, DFBarImage4, DFBarImage5,
           DFBarImage6, DFBarImage7, DFBarImage8, DFBarImage9, DFBarImage10};
  spbar = {SPBarImage1, SPBarImage2, SPBarImage3, SPBarImage4, SPBarImage5,
           SPBarImage6, SPBarImage7, SPBarImage8, SPBarImage9, SPBarImage10};
}

// Collects what one group needs. The first three members point at the screen's own fields, so
// writing through them changes the screen's state even though the struct is a temporary. texts and
// rows run in parallel: entry i of one belongs to entry i of the other.
DispStrengthenManager::GroupState DispStrengthenManager::State(Group group) {
  switch (group) {
    case Group::HP:
      return {&barHPOrg, &barHP, &hpbar, {PlusMaxHPText}, {Row::HP}};
    case Group::AT:
      return {&barATOrg,
              &barAT,
              &atbar,
              {PlusPenetratingPowerText, PlusDamageText, PlusTurretSpeedText},
              {Row::Penetration, Row::Damage, Row::TurretTurning}};
    case Group::DF:
      return {&barDFOrg,
              &barDF,
              &dfbar,
              {PlusFrontArmorText, PlusSideArmorText, PlusRearArmorText},
              {Row::FrontArmor, Row::SideArmor, Row::RearArmor}};
    case Group::SP:
    default:
      return {&barSPOrg,
              &barSP,
              &spbar,
              {PlusFwSpeedText, PlusBkSpeedText, PlusPivotTurnSpeedText},
              {Row::ForwardSpeed, Row::BackSpeed, Row::BodyTurning}};
  }
}

void DispStrengthenManager::SetBar(const std::array<engine::Handle<engine::Image>, 10>& bars, int number,
                                   const char* picture) {
  // A damaged profile can hold a counter outside 0 to 10: its bars simply do not exist.
  if (number < 1 || number > kMaxSteps) return;
  // Steps count from 1 and the array from 0, so step 10 is the image at index 9.
  PanzerPictures::Show(bars[static_cast<std::size_t>(number - 1)].Get(), spritesUpDown, picture);
}

// Writes the same step count to every value of the group, as a pending step raises them together.
// DspDetail does not use this, because it shows each value's own counter.
void DispStrengthenManager::ShowGroupBonus(const GroupState& g, int steps, engine::Color color) {
  for (std::size_t i = 0; i < g.texts.size(); ++i) {
    PanzerSheetText::SetOnDark(g.texts[i].Get(), PanzerSheetText::Bonus(static_cast<Row>(g.rows[i]), steps), color);
  }
}

// Slots count from 1 and the owned list from 0.
void DispStrengthenManager::MenuButton(int slot) { DspDetail(slot - 1); }

// Opens the panel for one owned tank and starts its count afresh, so steps still pending for a
// tank chosen before are dropped. A slot past the end of the list is ignored: with 4 tanks, slot 5
// arrives as 4 and returns here.
void DispStrengthenManager::DspDetail(int num) {
  if (num < 0 || num >= static_cast<int>(list.size())) return;
  PlaySe(SeClick);
  const UserPanzerCustomData& tank = list[static_cast<std::size_t>(num)];
  data = *PanzerDataManager::GetPanzerData(tank.PanzerNumber);
  pz = data.PanzerNumber;
  PanzerNum = num;
  // The price basis is the tank's own strengthening price if it is marked Lock, otherwise its
  // purchase price. DspTotal takes a fifth of it for each step.
  PanzerPrice = data.Lock ? data.StrengthenPrice : data.Price;
  TotalPrice = 0;
  TotalCnt = 0;
  if (PanzerDetail) PanzerDetail->SetActive(true);

  PanzerSheetText::Set(PanzerNameText.Get(), data.Abbreviation);
  PanzerSheetText::Set(MaxHPText.Get(), PanzerSheetText::Integer(data.MaxHP));
  PanzerSheetText::Set(PenetratingPowerText.Get(), PanzerSheetText::Integer(data.PenetratingPower));
  PanzerSheetText::Set(DamageText.Get(), PanzerSheetText::Integer(data.Damage));
  PanzerSheetText::Set(FrontArmorText.Get(), PanzerSheetText::Integer(data.FrontArmor));
  PanzerSheetText::Set(SideArmorText.Get(), PanzerSheetText::Integer(data.SideArmor));
  PanzerSheetText::Set(RearArmorText.Get(), PanzerSheetText::Integer(data.RearArmor));
  PanzerSheetText::Set(TurretSpeedText.Get(), PanzerSheetText::OneDecimal(data.TurretSpeed));
  PanzerSheetText::Set(FwSpeedText.Get(), PanzerSheetText::Speed(data.FwSpeed));
  PanzerSheetText::Set(BkSpeedText.Get(), PanzerSheetText::Speed(data.BkSpeed));
  PanzerSheetText::Set(PivotTurnSpeedText.Get(), PanzerSheetText::OneDecimal(data.PivotTurnSpeed));

  // Each bonus from its own counter; each group coloured by its standing one.
  for (Group group : {Group::HP, Group::AT, Group::DF, Group::SP}) {
    GroupState state = State(group);
    const int standing = PanzerSheetText::StandingSteps(tank, group);
    const engine::Color color = standing == kMaxSteps ? ScreenLayout::BonusMaxText : ScreenLayout::BonusText;
    for (std::size_t i = 0; i < state.texts.size(); ++i) {
      const Row row = static_cast<Row>(state.rows[i]);
      PanzerSheetText::SetOnDark(state.texts[i].Get(),
                                 PanzerSheetText::Bonus(row, PanzerSheetText::OwnCounter(tank, row)), color);
    }
    *state.org = standing;
    *state.bar = 0;
    // All ten bars are redrawn, which also wipes the pending ones of the last tank. With 3
    // standing steps, bars 1 to 3 show as bought and 4 to 10 as empty; with 10, all show the full
    // picture.
    for (int i = 1; i <= kMaxSteps; ++i) {
      SetBar(*state.bars, i, standing == kMaxSteps ? BarFull : (i <= standing ? BarBought : BarEmpty));
    }
  }
  PanzerSheetText::Set(PanzerPriceText.Get(), TextManager::Get(KEY::MSG_TOTAL) + " 0P");
  PanzerSheetText::ShowPicture(PanzerSideImage.Get(), spritesSide, PanzerPictures::SideName(pz));
}

// Adds one pending step. The bar is drawn before the counter goes up, hence the + 1: with 6
// standing and 3 pending steps, bar 10 is drawn and pending becomes 4. The next call finds 10 and
// returns after the sound, leaving count and price alone.
void DispStrengthenManager::UpStep(Group group) {
  PlaySe(SeStep);
  GroupState g = State(group);
  if (*g.org + *g.bar > kMaxSteps - 1) return;
  SetBar(*g.bars, *g.org + *g.bar + 1, BarPending);
  ++*g.bar;
  ++TotalCnt;
  DspTotal();
  // Reaching the tenth step takes the colour of a complete group instead of the pending blue.
  ShowGroupBonus(g, *g.org + *g.bar, *g.org + *g.bar == kMaxSteps ? ScreenLayout::BonusMaxText : kPendingBlue);
}

// Takes back the newest pending step. Here the counter goes down first, so the same + 1 now names
// the bar just given up: from 6 standing and 4 pending, pending becomes 3 and bar 10 is emptied.
void DispStrengthenManager::DownStep(Group group) {
  PlaySe(SeStep);
  GroupState g = State(group);
  if (*g.bar < 1) return;  // steps bought on an earlier visit stay
  --*g.bar;
  SetBar(*g.bars, *g.org + *g.bar + 1, BarEmpty);
  --TotalCnt;
  DspTotal();
  // With no step pending any more, the bonus returns to its normal colour.
  ShowGroupBonus(g, *g.org + *g.bar, *g.bar > 0 ? kPendingBlue : ScreenLayout::BonusText);
}

void DispStrengthenManager::HPUpCBButton() { UpStep(Group::HP); }
void DispStrengthenManager::HPDownCBButton() { DownStep(Group::HP); }
void DispStrengthenManager::ATUpCBButton() { UpStep(Group::AT); }
void DispStrengthenManager::ATDownCBButton() { DownStep(Group::AT); }
void DispStrengthenManager::DFUpCBButton() { UpStep(Group::DF); }
void DispStrengthenManager::DFDownCBButton() { DownStep(Group::DF); }
void DispStrengthenManager::SPUpCBButton() { UpStep(Group::SP); }
void DispStrengthenManager::SPDownCBButton() { DownStep(Group::SP); }

// The division comes first and drops the remainder, so every step costs the same whole number of
// points. With a basis of 1203, a step costs 240 and three steps cost 720. TotalCnt counts the
// steps of all four groups together.
void DispStrengthenManager::DspTotal() {
  TotalPrice = (PanzerPrice / kStepsPerPrice) * TotalCnt;
  PanzerSheetText::Set(PanzerPriceText.Get(),
                       TextManager::Get(KEY::MSG_TOTAL) + " " + engine::NumberFormat::Grouped(TotalPrice) + "P");
}

void DispStrengthenManager::StrengthenButton() {
  // Applied once per success dialog: the pending steps are still counted
  // until OK reloads the screen.
  if (msgKind == 1) return;
  // Having exactly the total is enough, since only a smaller balance is refused.
  if (UserStaticData::GetPoint() < TotalPrice) {
    Refuse(TextManager::Get(KEY::MSG_REINFORCE_ERROR1));
    return;
  }
  // The total is 0 when no step is pending, so this also stops an empty order from reaching the
  // profile.
  if (TotalPrice == 0) {
    Refuse(TextManager::Get(KEY::MSG_REINFORCE_ERROR2));
    return;
  }
  // Works on a fresh copy of the profile's list. PanzerNum is a position in it, so it is checked
  // against the present size before use.
  std::vector<UserPanzerCustomData> owned = UserStaticData::GetUserPanzerData();
  if (PanzerNum < 0 || PanzerNum >= static_cast<int>(owned.size())) return;
  PlaySe(SeConfirm);
  UserPanzerCustomData& tank = owned[static_cast<std::size_t>(PanzerNum)];
  // The profile keeps step counters, not the raised values, and each counter of a group gets the
  // group's pending steps. With barAT at 2, penetration, damage and turret speed each go up by 2
  // steps, although the player paid for 2 steps and not 6.
  tank.MaxHPAdd += barHP;
  tank.PenetratingPowerAdd += barAT;
  tank.DamageAdd += barAT;
  tank.TurretSpeedAdd += barAT;
  tank.FrontArmorAdd += barDF;
  tank.SideArmorAdd += barDF;
  tank.RearArmorAdd += barDF;
  tank.FwSpeedAdd += barSP;
  tank.BkSpeedAdd += barSP;
  tank.PivotTurnSpeedAdd += barSP;
  // tank refers into the local copy, so the additions count only once the whole list is handed
  // back here. The points are taken next, so that the save below covers both.
  UserStaticData::SetUserPanzerData(owned);
  UserStaticData::AddPoint(-TotalPrice);
  UserStaticData::SaveUserStaticData();
  PanzerSheetText::Set(TextDataTecLvl.Get(), CommaFormat(UserStaticData::GetTechnologyLevel()));
  PanzerSheetText::Set(TextDataPoint.Get(), CommaFormat(UserStaticData::GetPoint()));
  PanzerSheetText::Set(MessageText.Get(), TextManager::Get(KEY::MSG_REINFORCE_NOMAL1), ScreenLayout::GoodText);
  // Marks the open dialog as a success: it blocks a second payment for the same pending steps and
  // makes OK reload the screen.
  msgKind = 1;
  UserStaticData::SaveUserStaticData();
  if (OKDialog) OKDialog->SetActive(true);
}

// Uses the same dialog as a success, so msgKind must be 0 here for OK to close it and keep the
// pending steps.
void DispStrengthenManager::Refuse(const std::string& message) {
  PlaySe(SeError);
  PanzerSheetText::Set(MessageText.Get(), message, ScreenLayout::ErrorText);
  msgKind = 0;
  if (OKDialog) OKDialog->SetActive(true);
}

// Only hides the panel. Choosing a slot again clears whatever was still pending.
void DispStrengthenManager::CancelButton() {
  PlaySe(SeClick);
  if (PanzerDetail) PanzerDetail->SetActive(false);
}

// pz is the catalogue number set by DspDetail, while PanzerNum is the position in the owned list.
void DispStrengthenManager::PzButton() { DspDetail2(pz); }

// Fills the second panel with the tank's plain catalogue values. The counters and the total of the
// first panel are not touched, so pending steps survive a look at this sheet.
void DispStrengthenManager::DspDetail2(int num) {
  PlaySe(SeClick);
  if (PanzerDetail2) PanzerDetail2->SetActive(true);
  const KEY keys[] = {KEY::LABEL_BULLETS,       KEY::LABEL_LOADTIME,   KEY::LABEL_HP,
                      KEY::LABEL_PENETRATION,   KEY::LABEL_DAMAGE,     KEY::LABEL_TURRET_TURNING,
                      KEY::LABEL_FRONT_ARMOR,   KEY::LABEL_SIDE_ARMOR, KEY::LABEL_REAR_ARMOR,
                      KEY::LABEL_FORWARD_SPEED, KEY::LABEL_BACK_SPEED, KEY::LABEL_BODY_TURNING};
  // Matched with keys by position, so an entry added or moved in one array needs the same change
  // in the other. The loop runs over the length of keys.
  engine::Handle<engine::Text>* sheetLabels[] = {&LblBullets2,   &LblLoadTime2,      &LblHP2,         &LblPenetration2,
                                                 &LblDamage2,    &LblTurretTurning2, &LblFrontArmor2, &LblSideArmor2,
                                                 &LblRearArmor2, &LblForwardSpeed2,  &LblBackSpeed2,  &LblBodyTurning2};
  for (std::size_t i = 0; i < std::size(keys); ++i)
    PanzerSheetText::Set(sheetLabels[i]->Get(), TextManager::Get(keys[i]));
  const PanzerDataManager::Row row = PanzerDataManager::GetPanzerData(num);
  PanzerSheetText::Set(PanzerNameText2.Get(), row->PanzerName);
  PanzerSheetText::Set(MaxBulletNumText2.Get(), PanzerSheetText::Integer(row->MaxBulletNum));
  PanzerSheetText::Set(LoadTimeText2.Get(), PanzerSheetText::General(row->LoadTime));
  PanzerSheetText::Set(MaxHPText2.Get(), PanzerSheetText::Integer(row->MaxHP));
  PanzerSheetText::Set(PenetratingPowerText2.Get(), PanzerSheetText::Integer(row->PenetratingPower));
  PanzerSheetText::Set(DamageText2.Get(), PanzerSheetText::Integer(row->Damage));
  PanzerSheetText::Set(FrontArmorText2.Get(), PanzerSheetText::Integer(row->FrontArmor));
  PanzerSheetText::Set(SideArmorText2.Get(), PanzerSheetText::Integer(row->SideArmor));
  PanzerSheetText::Set(RearArmorText2.Get(), PanzerSheetText::Integer(row->RearArmor));
  PanzerSheetText::Set(TurretSpeedText2.Get(), PanzerSheetText::OneDecimal(row->TurretSpeed));
  PanzerSheetText::Set(FwSpeedText2.Get(), PanzerSheetText::Speed(row->FwSpeed));
  PanzerSheetText::Set(BkSpeedText2.Get(), PanzerSheetText::Speed(row->BkSpeed));
  PanzerSheetText::Set(PivotTurnSpeedText2.Get(), PanzerSheetText::OneDecimal(row->PivotTurnSpeed));
  PanzerSheetText::Set(FrontAngleText2.Get(), PanzerSheetText::Angle(row->FrontArmorAngle));
  PanzerSheetText::Set(SideAngleText2.Get(), PanzerSheetText::Angle(row->SideArmorAngle));
  PanzerSheetText::Set(RearAngleText2.Get(), PanzerSheetText::Angle(row->RearArmorAngle));
  // The bonus texts are emptied because this sheet shows the tank without its strengthening.
  for (auto* plus :
       {&PlusMaxHPText2, &PlusPenetratingPowerText2, &PlusDamageText2, &PlusTurretSpeedText2, &PlusFwSpeedText2,
        &PlusBkSpeedText2, &PlusPivotTurnSpeedText2, &PlusFrontArmorText2, &PlusSideArmorText2, &PlusRearArmorText2}) {
    PanzerSheetText::Set(plus->Get(), "");
  }
  PanzerSheetText::ShowPicture(PanzerSideImage2.Get(), spritesSide, PanzerPictures::SideName(num));
  PanzerSheetText::ShowPicture(PanzerTopImage2.Get(), spritesTop, PanzerPictures::TopName(num));
}

// Closes only the second panel; the first stays as it was, pending steps included.
void DispStrengthenManager::BackButton() {
  PlaySe(SeClick);
  if (PanzerDetail2) PanzerDetail2->SetActive(false);
}

// After a success the reload builds the list, bars and counters from the saved profile. After a
// refusal the dialog just closes, and the player can change the steps and try again.
void DispStrengthenManager::DialogOKButton() {
  if (msgKind == 1) {
    LoadScenes(StrengthenScene);
    return;
  }
  PlaySe(SeClick);
  if (OKDialog) OKDialog->SetActive(false);
}

// Pending steps live only in this component, so leaving the screen drops them without cost.
void DispStrengthenManager::ExitButton() { LoadScenes(TroopsetScene); }
