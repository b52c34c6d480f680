/*
 * Shows the prize tank and adds it to the player's tanks, all in the start handler. The tank's
 * number comes from InheritData; its catalogue row fills the card, and the tank is then appended
 * to the owned list and saved. The exit button merely loads the result scene, so the award does
 * not depend on it. Each run of the start handler with a valid number and room in the list adds
 * another entry.
 */
#include "screens/prize/DispCampaignPrizeManager.h"

#include <exception>

#include "core/InheritData.h"
#include "core/Sound.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteSheet.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/TankCard.h"

namespace {

using KEY = TextManager::KEY;

void Log(const std::string& line) { engine::Log::Write("DispCampaignPrizeManager: " + line); }

}  // namespace

void DispCampaignPrizeManager::Start() {
  DispManager::Start();
  if (PrizeText) PrizeText->text = TextManager::Get(KEY::LABEL_PRIZE);
  const int number = InheritData::PrizePanzerNumber;
  PanzerDataManager::Row row;
  try {
    row = PanzerDataManager::GetPanzerData(number);
  } catch (const std::exception& e) {
    // No such tank: nothing is shown, added or saved.
    Log(std::string("no prize tank: ") + e.what());
    // The exit button still works after this early return, because it was wired when the scene was
    // built.
    return;
  }
  if (PanzerNameText) PanzerNameText->text = row->PanzerName;

  // The picture sheets follow the player's current country and technology level, not the tank
  // itself. If there are none for that pair, both sprite lists stay as they were and are passed on
  // like that.
  const int set = PanzerPictures::PrizeRuleSet(UserStaticData::UseCountryType, UserStaticData::GetTechnologyLevel());
  if (const auto sheets = PanzerPictures::OwnSheets(UserStaticData::UseCountryType, set)) {
    spritesSide = engine::SpriteSheet::LoadAll(sheets->side);
    spritesTop = engine::SpriteSheet::LoadAll(sheets->top);
  }
  PanzerSheetText::ShowPicture(SideImage.Get(), spritesSide, PanzerPictures::SideName(number));
  PanzerSheetText::ShowPicture(TopImage.Get(), spritesTop, PanzerPictures::TopName(number));

  // Each caption is tied to its key here, so the order of these rows is free, unlike that of the
  // lists for the card below. Pointers to the handles are stored, and an empty handle is skipped
  // in the loop.
  const std::pair<engine::Handle<engine::Text>*, KEY> labels[] = {
      {&LblBulletText, KEY::LABEL_BULLETS},
      {&LblLoadTime, KEY::LABEL_LOADTIME},
      {&LblHPText, KEY::LABEL_HP},
      {&LblPenetrationText, KEY::LABEL_PENETRATION},
      {&LblDamageText, KEY::LABEL_DAMAGE},
      {&LblTurretText, KEY::LABEL_TURRET_TURNING},
      {&LblFrontArmorText, KEY::LABEL_FRONT_ARMOR},
      {&LblSideArmorText, KEY::LABEL_SIDE_ARMOR},
      {&LblRearArmorText, KEY::LABEL_REAR_ARMOR},
      {&LblFWSpeedText, KEY::LABEL_FORWARD_SPEED},
      {&LblBkSpeedText, KEY::LABEL_BACK_SPEED},
      {&LblBodyText, KEY::LABEL_BODY_TURNING},
  };
  for (const auto& [label, key] : labels) {
    if (engine::Text* t = label->Get()) t->text = TextManager::Get(key);
  }
  TankCard::Texts texts;
  texts.name = PanzerNameText.Get();
  // These lists are positional and follow the card's rows from rounds to body turning. The bonus
  // list has ten entries against twelve values because it starts at HP: its entry 0 goes with
  // value 2.
  texts.values = {MaxBulletNumText.Get(), LoadTimeText.Get(),    MaxHPText.Get(),      PenetratingPowerText.Get(),
                  DamageText.Get(),       TurretSpeedText.Get(), FrontArmorText.Get(), SideArmorText.Get(),
                  RearArmorText.Get(),    FwSpeedText.Get(),     BkSpeedText.Get(),    PivotTurnSpeedText.Get()};
  texts.angles = {FrontAngleText.Get(), SideAngleText.Get(), RearAngleText.Get()};
  texts.plus = {PlusMaxHPText.Get(),      PlusPenetratingPWText.Get(), PlusDamageText.Get(),    PlusTurretSpdText.Get(),
                PlusFrontArmorText.Get(), PlusSideArmorText.Get(),     PlusRearArmorText.Get(), PlusFwSpeedText.Get(),
                PlusBkSpeedText.Get(),    PlusPivotTurnSpdText.Get()};
  TankCard::Fill(texts, *row);

  // The card is already filled at this point, so with a full list the tank is still shown, but
  // without the fanfare. The music setting silences the fanfare as well.
  if (!AddPrize(number)) return;
  if (!UserStaticData::IsBgmMute()) {
    if (Sound* sound = Sound::main.Get()) sound->PlaySound(SeFanfare);
  }
}

// Appends the tank to a local list, writes that list back and saves once. Returns false, with
// nothing changed, when the list has reached its limit; one entry below the limit is still
// accepted and fills it. A tank already owned is not looked for, so a second one of the same
// number gets its own entry.
bool DispCampaignPrizeManager::AddPrize(int panzerNumber) {
  std::vector<UserPanzerCustomData> list = UserStaticData::GetUserPanzerData();
  if (static_cast<int>(list.size()) >= UserStaticData::MaxOwnedPanzers) {
    Log("the owned list is full: the prize " + std::to_string(panzerNumber) + " is not added");
    return false;
  }
  // Only the number is set; the other fields keep the defaults of a new entry.
  UserPanzerCustomData prize;
  prize.PanzerNumber = panzerNumber;
  list.push_back(prize);
  UserStaticData::SetUserPanzerData(list);
  // Comes before the save, so that the save runs after both changes to the profile.
  UserStaticData::PanzerConfirmed(panzerNumber);
  UserStaticData::SaveUserStaticData();
  return true;
}

void DispCampaignPrizeManager::Update() { DispManager::Update(); }

void DispCampaignPrizeManager::ExitButton() { LoadScenes(ResultScene); }
