/*
 * Lists the owned tanks, compares a chosen one with its evolved model and carries out the
 * evolution. Start builds the list through DataDsp; a slot press runs DspDetail, which stores the
 * owned index, both tank numbers, the price and the needed level. EvolveButton, Pz1Button and
 * Pz2Button work from those stored values, so they depend on DspDetail having run first.
 * EvolveButton checks them again against a fresh copy of the profile before it changes and saves
 * anything. msgKind links the result to the dialog's OK button, which either reloads the scene or
 * just closes the dialog.
 */
#include "screens/evolve/DispEvolveManager.h"

#include <algorithm>

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/common/OwnedTankList.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;
using Text = engine::Handle<engine::Text>;

const engine::Color kBetter(150.0f / 255.0f, 150.0f / 255.0f, 1.0f, 1.0f);
const engine::Color kWorse(1.0f, 150.0f / 255.0f, 150.0f / 255.0f, 1.0f);
const engine::Color kLevelBlue(0.0f, 0.0f, 1.0f, 1.0f);
// A slot of a tank that cannot evolve is greyed (200 of 255).
const engine::Color kDoneGrey(200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f);

// DataDsp and DspDetail2 pair these keys with their label arrays by index, so the three lists have
// to keep the same order and length.
const KEY kLabelKeys[] = {KEY::LABEL_BULLETS,       KEY::LABEL_LOADTIME,   KEY::LABEL_HP,
                          KEY::LABEL_PENETRATION,   KEY::LABEL_DAMAGE,     KEY::LABEL_TURRET_TURNING,
                          KEY::LABEL_FRONT_ARMOR,   KEY::LABEL_SIDE_ARMOR, KEY::LABEL_REAR_ARMOR,
                          KEY::LABEL_FORWARD_SPEED, KEY::LABEL_BACK_SPEED, KEY::LABEL_BODY_TURNING};

// The sixteen texts of one model in the comparison.
struct ModelTexts {
  // DspDetail fills this struct by position and the members share one type, so a swapped pair
  // would compile and show values in the wrong fields. The order here must match both of its
  // initialiser lists.
  Text name, bullets, load, hp, penetration, damage, turret, fw, bk, pivot, front, side, rear, frontAngle, sideAngle,
      rearAngle;
};

// Fills a model's texts from its row (catalogue values).
void FillModel(const ModelTexts& t, const PanzerData& row) {
  using P = PanzerSheetText;
  P::Set(t.name.Get(), row.Abbreviation);
  P::Set(t.bullets.Get(), P::Integer(row.MaxBulletNum));
  P::Set(t.load.Get(), P::General(row.LoadTime));
  P::Set(t.hp.Get(), P::Integer(row.MaxHP));
  P::Set(t.penetration.Get(), P::Integer(row.PenetratingPower));
  P::Set(t.damage.Get(), P::Integer(row.Damage));
  P::Set(t.front.Get(), P::Integer(row.FrontArmor));
  P::Set(t.side.Get(), P::Integer(row.SideArmor));
  P::Set(t.rear.Get(), P::Integer(row.RearArmor));
  P::Set(t.turret.Get(), P::OneDecimal(row.TurretSpeed));
  P::Set(t.frontAngle.Get(), P::Angle(row.FrontArmorAngle));
  P::Set(t.sideAngle.Get(), P::Angle(row.SideArmorAngle));
  P::Set(t.rearAngle.Get(), P::Angle(row.RearArmorAngle));
  P::Set(t.fw.Get(), P::Speed(row.FwSpeed));
  P::Set(t.bk.Get(), P::Speed(row.BkSpeed));
  P::Set(t.pivot.Get(), P::OneDecimal(row.PivotTurnSpeed));
}

}  // namespace

// The player list is searched by its mapped values, the tank numbers, not by its keys. A missing
// list counts as no evolution, so DataDsp then marks the tanks as "Done".
bool DispEvolveManager::CanEvolve(const PanzerData& row) {
  if (row.EvolveLevel == NeverEvolves || row.EvolvePanzerNumber == 0) return false;
  const auto& players = PanzerDataManager::dispPzList;
  if (!players) return false;
  return std::any_of(players->begin(), players->end(),
                     [&row](const std::pair<const int, int>& entry) { return entry.second == row.EvolvePanzerNumber; });
}

// The updating overlay is switched off only after DataDsp has returned, so it covers the list
// while that is being filled.
void DispEvolveManager::Start() {
  DispManager::Start();
  DataDsp();
  if (UpdateText) UpdateText->SetEnabled(false);
  if (UpdateImage) UpdateImage->SetEnabled(false);
}

void DispEvolveManager::DataDsp() {
  ScreenLayout::SetCaption(InformationEvolve, TextManager::Get(KEY::INFORMATION_EVOLVE));
  Text* labels[] = {&LblBullets,    &LblLoadTime,  &LblHP,        &LblPenetration,  &LblDamage,    &LblTurretTurning,
                    &LblFrontArmor, &LblSideArmor, &LblRearArmor, &LblForwardSpeed, &LblBackSpeed, &LblBodyTurning};
  for (std::size_t i = 0; i < std::size(labels); ++i)
    PanzerSheetText::Set(labels[i]->Get(), TextManager::Get(kLabelKeys[i]));
  // The sheets are moved into members because DspDetail and DspDetail2 look up their pictures in
  // them long after the list is built.
  OwnedTankList::Sheets sheets = OwnedTankList::LevelSheets();
  spritesSide = std::move(sheets.side);
  spritesTop = std::move(sheets.top);
  // This copy is what DspDetail indexes. It is not refreshed after an evolution; the scene reload
  // does that.
  list = UserStaticData::GetUserPanzerData();
  OwnedTankList::Fill(spritesSide,
                      [](int, engine::GameObject& slot, const UserPanzerCustomData&, const PanzerData& row) {
                        engine::Text* price = OwnedTankList::SlotText(slot, "TextPrice");
                        auto* button = slot.GetComponent<engine::Button>();
                        // A "Done" slot has its button disabled, so a press on it does not open a
                        // comparison with a model that does not exist.
                        if (!CanEvolve(row)) {
                          PanzerSheetText::Set(price, "Done", ScreenLayout::ErrorText);
                          if (auto* image = slot.GetComponent<engine::Image>()) image->color = kDoneGrey;
                          if (button != nullptr) button->SetEnabled(false);
                          return;
                        }
                        PanzerSheetText::Set(price, "Tech " + std::to_string(row.EvolveLevel), kLevelBlue);
                        // The button is enabled explicitly, so the slot's state does not depend on
                        // what it was before the fill.
                        if (button != nullptr) button->SetEnabled(true);
                      });
  PanzerSheetText::Set(TroopsetUnitNumText.Get(), OwnedTankList::CountText());
}

void DispEvolveManager::MenuButton(int slot) { DspDetail(slot - 1); }

// Whole numbers share the float comparison; the conversion is exact up to 16777216.
void DispEvolveManager::ChangeColor(engine::Text* text, int current, int evolved) {
  ChangeColor(text, static_cast<float>(current), static_cast<float>(evolved));
}

// The comparison is strict and has no tolerance, so only equal values stay white. Passing the two
// values in reverse turns the meaning round for figures where less is better.
void DispEvolveManager::ChangeColor(engine::Text* text, float current, float evolved) {
  if (text == nullptr) return;
  text->color = evolved > current ? kBetter : (evolved < current ? kWorse : engine::Color::White());
}

// Fills the comparison for one index of `list` and stores what the panel's buttons need later. A
// slot past the end of the owned tanks is ignored without a sound. The level and the price come
// from different rows: the level from the current model, the price from the evolved one.
void DispEvolveManager::DspDetail(int num) {
  if (num < 0 || num >= static_cast<int>(list.size())) return;
  PlaySe(SeClick);
  PanzerNum = num;
  const PanzerDataManager::Row current =
      PanzerDataManager::GetPanzerData(list[static_cast<std::size_t>(num)].PanzerNumber);
  pz1 = current->PanzerNumber;
  engine::Log::Write("pz1=" + std::to_string(pz1));
  if (PanzerDetail) PanzerDetail->SetActive(true);
  FillModel({PanzerNameText1, MaxBulletNumText1, LoadTimeText1, MaxHPText1, PenetratingPowerText1, DamageText1,
             TurretSpeedText1, FwSpeedText1, BkSpeedText1, PivotTurnSpeedText1, FrontArmorText1, SideArmorText1,
             RearArmorText1, FrontArmorAngleText1, SideArmorAngleText1, RearArmorAngleText1},
            *current);
  PanzerSheetText::ShowPicture(PanzerSideImage1.Get(), spritesSide, PanzerPictures::SideName(pz1));

  // The evolved model is found through the current row's link, so pz2 always belongs to the pz1
  // set above.
  pz2 = current->EvolvePanzerNumber;
  engine::Log::Write("pz2=" + std::to_string(pz2));
  const PanzerDataManager::Row evolved = PanzerDataManager::GetPanzerData(pz2);
  TotalPrice = evolved->EvolvePrice;
  FillModel({PanzerNameText2, MaxBulletNumText2, LoadTimeText2, MaxHPText2, PenetratingPowerText2, DamageText2,
             TurretSpeedText2, FwSpeedText2, BkSpeedText2, PivotTurnSpeedText2, FrontArmorText2, SideArmorText2,
             RearArmorText2, FrontArmorAngleText2, SideArmorAngleText2, RearArmorAngleText2},
            *evolved);
  const PanzerData& a = *current;
  const PanzerData& b = *evolved;
  ChangeColor(MaxBulletNumText2.Get(), a.MaxBulletNum, b.MaxBulletNum);
  // Load time goes in reversed: falling from 8 to 6 calls with 6 as current and 8 as evolved,
  // which gives the light blue of an improvement.
  ChangeColor(LoadTimeText2.Get(), b.LoadTime, a.LoadTime);
  ChangeColor(MaxHPText2.Get(), a.MaxHP, b.MaxHP);
  ChangeColor(PenetratingPowerText2.Get(), a.PenetratingPower, b.PenetratingPower);
  ChangeColor(DamageText2.Get(), a.Damage, b.Damage);
  ChangeColor(TurretSpeedText2.Get(), a.TurretSpeed, b.TurretSpeed);
  ChangeColor(FrontArmorText2.Get(), a.FrontArmor, b.FrontArmor);
  ChangeColor(SideArmorText2.Get(), a.SideArmor, b.SideArmor);
  ChangeColor(RearArmorText2.Get(), a.RearArmor, b.RearArmor);
  // The three angles are reversed too, so a smaller angle on the evolved model is coloured as
  // better.
  ChangeColor(FrontArmorAngleText2.Get(), b.FrontArmorAngle, a.FrontArmorAngle);
  ChangeColor(SideArmorAngleText2.Get(), b.SideArmorAngle, a.SideArmorAngle);
  ChangeColor(RearArmorAngleText2.Get(), b.RearArmorAngle, a.RearArmorAngle);
  ChangeColor(FwSpeedText2.Get(), a.FwSpeed, b.FwSpeed);
  ChangeColor(BkSpeedText2.Get(), a.BkSpeed, b.BkSpeed);
  ChangeColor(PivotTurnSpeedText2.Get(), a.PivotTurnSpeed, b.PivotTurnSpeed);
  PanzerSheetText::ShowPicture(PanzerSideImage2.Get(), spritesSide, PanzerPictures::SideName(pz2));
  // The mark is set on each opening, on or off, so none is left over from the tank compared
  // before.
  if (ImageEvolveUnlockB) ImageEvolveUnlockB->SetActive(b.Lock);

  TechLvl = a.EvolveLevel;
  PanzerSheetText::Set(PanzerTechText.Get(), "Tech " + std::to_string(TechLvl));
  PanzerSheetText::Set(PanzerPriceText.Get(), engine::NumberFormat::Grouped(TotalPrice) + "P");
}

// Checks the level, then the points, then the tank itself, and only then changes the profile. When
// both level and points are short, the player sees only the level message. Having exactly the
// needed level or exactly the price is enough.
void DispEvolveManager::EvolveButton() {
  // Once per success dialog: the owned tank already carries the new number.
  if (msgKind == 1) return;
  if (UserStaticData::GetTechnologyLevel() < TechLvl) {
    Refuse(TextManager::Get(KEY::MSG_EVOLVE_ERROR2));
    return;
  }
  if (UserStaticData::GetPoint() < TotalPrice) {
    Refuse(TextManager::Get(KEY::MSG_EVOLVE_ERROR1));
    return;
  }
  // The change is made in a copy of the owned list, read anew here, and takes effect when the
  // whole list is handed back. `tank` refers into that copy, so the vector must not grow or shrink
  // while it is in use.
  std::vector<UserPanzerCustomData> owned = UserStaticData::GetUserPanzerData();
  if (PanzerNum < 0 || PanzerNum >= static_cast<int>(owned.size())) return;
  UserPanzerCustomData& tank = owned[static_cast<std::size_t>(PanzerNum)];
  // Only the model the panel compared evolves, and only into a tank of the country.
  if (tank.PanzerNumber != pz1 || !CanEvolve(*PanzerDataManager::GetPanzerData(pz1))) return;
  PlaySe(SeConfirm);
  tank.PanzerNumber = PanzerDataManager::GetEvolvePanzerNumber(tank.PanzerNumber);
  UserStaticData::SetUserPanzerData(owned);
  // The price is taken off by adding its negative: 5000 points and a price of 1200 leave 3800. The
  // save follows the new list and points, so that both are in place when it runs.
  UserStaticData::AddPoint(-TotalPrice);
  UserStaticData::PanzerConfirmed(tank.PanzerNumber);
  UserStaticData::SaveUserStaticData();
  // The header still shows the points from before the purchase, so its texts are written again
  // here.
  PanzerSheetText::Set(TextDataTecLvl.Get(), CommaFormat(UserStaticData::GetTechnologyLevel()));
  PanzerSheetText::Set(TextDataPoint.Get(), CommaFormat(UserStaticData::GetPoint()));
  PanzerSheetText::Set(MessageText.Get(), TextManager::Get(KEY::MSG_EVOLVE_NOMAL1), ScreenLayout::GoodText);
  // From here on a further press of the evolve button does nothing, and OK reloads the scene.
  msgKind = 1;
  if (OKDialog) OKDialog->SetActive(true);
}

// Shows why an evolution was turned down. With msgKind at 0, OK only closes the dialog and the
// comparison stays open behind it.
void DispEvolveManager::Refuse(const std::string& message) {
  PlaySe(SeError);
  PanzerSheetText::Set(MessageText.Get(), message, ScreenLayout::ErrorText);
  msgKind = 0;
  if (OKDialog) OKDialog->SetActive(true);
}

// Only hides the panel; the stored index, numbers and price stay until DspDetail overwrites them
// for the next tank.
void DispEvolveManager::CancelButton() {
  PlaySe(SeClick);
  if (PanzerDetail) PanzerDetail->SetActive(false);
}

void DispEvolveManager::Pz1Button() { DspDetail2(pz1); }

void DispEvolveManager::Pz2Button() { DspDetail2(pz2); }

// Fills the full sheet from the catalogue row of tank number `num`, unlike DspDetail, whose `num`
// is an index into the owned list. The player's own upgrades are not read here.
void DispEvolveManager::DspDetail2(int num) {
  engine::Log::Write("num=" + std::to_string(num));
  PlaySe(SeClick);
  if (PanzerDetail2) PanzerDetail2->SetActive(true);
  Text* labels[] = {&LblBullets2,   &LblLoadTime2,      &LblHP2,         &LblPenetration2,
                    &LblDamage2,    &LblTurretTurning2, &LblFrontArmor2, &LblSideArmor2,
                    &LblRearArmor2, &LblForwardSpeed2,  &LblBackSpeed2,  &LblBodyTurning2};
  for (std::size_t i = 0; i < std::size(labels); ++i)
    PanzerSheetText::Set(labels[i]->Get(), TextManager::Get(kLabelKeys[i]));
  const PanzerDataManager::Row row = PanzerDataManager::GetPanzerData(num);
  using P = PanzerSheetText;
  P::Set(PanzerNameText.Get(), row->PanzerName);
  P::Set(MaxBulletNumText.Get(), P::Integer(row->MaxBulletNum));
  P::Set(LoadTimeText.Get(), P::General(row->LoadTime));
  P::Set(MaxHPText.Get(), P::Integer(row->MaxHP));
  P::Set(PenetratingPowerText.Get(), P::Integer(row->PenetratingPower));
  P::Set(DamageText.Get(), P::Integer(row->Damage));
  P::Set(FrontArmorText.Get(), P::Integer(row->FrontArmor));
  P::Set(SideArmorText.Get(), P::Integer(row->SideArmor));
  P::Set(RearArmorText.Get(), P::Integer(row->RearArmor));
  P::Set(TurretSpeedText.Get(), P::OneDecimal(row->TurretSpeed));
  P::Set(FwSpeedText.Get(), P::Speed(row->FwSpeed));
  P::Set(BkSpeedText.Get(), P::Speed(row->BkSpeed));
  P::Set(PivotTurnSpeedText.Get(), P::OneDecimal(row->PivotTurnSpeed));
  P::Set(FrontAngleText.Get(), P::Angle(row->FrontArmorAngle));
  P::Set(SideAngleText.Get(), P::Angle(row->SideArmorAngle));
  P::Set(RearAngleText.Get(), P::Angle(row->RearArmorAngle));
  // Catalogue values carry no upgrades, so the bonus texts are blanked. Bullets and load time have
  // no such text.
  for (Text* plus :
       {&PlusMaxHPText, &PlusPenetratingPowerText, &PlusDamageText, &PlusTurretSpeedText, &PlusFwSpeedText,
        &PlusBkSpeedText, &PlusPivotTurnSpeedText, &PlusFrontArmorText, &PlusSideArmorText, &PlusRearArmorText}) {
    P::Set(plus->Get(), "");
  }
  P::ShowPicture(PanzerSideImage.Get(), spritesSide, PanzerPictures::SideName(num));
  P::ShowPicture(PanzerTopImage.Get(), spritesTop, PanzerPictures::TopName(num));
  if (ImageEvolveUnlock) ImageEvolveUnlock->SetActive(row->Lock);
}

void DispEvolveManager::BackButton() {
  PlaySe(SeClick);
  if (PanzerDetail2) PanzerDetail2->SetActive(false);
}

// After a success the slots, `list` and the panel still describe the old model, so the scene is
// loaded again instead of being patched. After a refusal nothing has changed and closing the
// dialog is enough.
void DispEvolveManager::DialogOKButton() {
  if (msgKind == 1) {
    LoadScenes(EvolveScene);
    return;
  }
  PlaySe(SeClick);
  if (OKDialog) OKDialog->SetActive(false);
}

void DispEvolveManager::ExitButton() { LoadScenes(TroopsetScene); }
