/*
 * Fills the encyclopedia's slot list once and then serves its data card. Start only schedules
 * StartMain by name; StartMain loads the country's sheets into the sprite lists, sets the
 * captions, fills the slots of tanks the player has confirmed, and lifts the overlay. A tap on a
 * slot leads to DspDetail, which sets pzNum and changeNum, and spriteDsp draws the pictures from
 * those two; ColorButton moves changeNum and redraws. StartMain must have run before a card is
 * opened, since the sheets and currentNum come from it.
 */
#include "screens/dictionary/DispDictionaryManager.h"

#include <exception>

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;
using CountryType = InheritData::CountryType;
using engine::NumberFormat;

template <class Part>
Part* FindPart(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object != nullptr ? object->GetComponent<Part>() : nullptr;
}

}  // namespace

// Invoke in Start refers to the method by this string, so both spellings have to match.
DispDictionaryManager::DispDictionaryManager() {
  RegisterMethod("StartMain", [this] { StartMain(); });
}

void DispDictionaryManager::Awake() { PanzerSheetText::Set(UpdateText.Get(), TextManager::Get(KEY::LABEL_UPDATEMSG)); }

void DispDictionaryManager::Start() {
  DispManager::Start();
  Invoke("StartMain", StartDelay);
}

void DispDictionaryManager::StartMain() {
  const CountryType country = UserStaticData::UseCountryType;
  // Tables of pointers let a set number from 1 to 4 pick its list at index set - 1; spriteDsp
  // keeps the same order.
  std::vector<engine::SpritePtr>* sides[] = {&spritesSide1, &spritesSide2, &spritesSide3, &spritesSide4};
  std::vector<engine::SpritePtr>* tops[] = {&spritesTop1, &spritesTop2, &spritesTop3, &spritesTop4};
  for (int set : PanzerPictures::EncyclopediaSets(country)) {
    const auto pair = PanzerPictures::OwnSheets(country, set);
    // Skips a set without sheets, and a number outside 1 to 4, which would index past the tables.
    // A skipped set's lists are not filled.
    if (!pair || set < 1 || set > 4) continue;
    *sides[set - 1] = PanzerPictures::LoadSheets({pair->side});
    *tops[set - 1] = PanzerPictures::LoadSheets({pair->top});
  }

  ScreenLayout::SetCaption(InformationDictionary, TextManager::Get(KEY::INFORMATION_DICTIONARY));
  const struct {
    engine::Handle<engine::Text>& label;
    KEY key;
  } labels[] = {
      {LblLengthText, KEY::LABEL_LENGTH},
      {LblWidthText, KEY::LABEL_WIDTH},
      {LblHeightText, KEY::LABEL_HEIGHT},
      {LblWeightText, KEY::LABEL_WEIGHT},
      {LblSpeedText, KEY::LABEL_SPEED},
      {LblMainGunText, KEY::LABEL_GUN},
      {LblCountryText, KEY::LABELCOUNTRY},
      {LblArmorHullText, KEY::LABEL_ARMORHULL},
      {LblArmorHullFrontText, KEY::LABEL_FRONT},
      {LblArmorHullSideText, KEY::LABEL_SIDE},
      {LblArmorHullRearText, KEY::LABEL_REAR},
      {LblEngineText, KEY::LABEL_ENGINE},
      {LblCrewText, KEY::LABEL_CREW},
  };
  for (const auto& l : labels) PanzerSheetText::Set(l.label.Get(), TextManager::Get(l.key));

  int count = 0;
  UserPanzerCustomData summary;  // all counters 0: the catalogue's own figures
  const int max = UserStaticData::GetMaxPanzerNumber();
  currentNum = PanzerPictures::LevelRuleSet(country, UserStaticData::GetTechnologyLevel());
  // Points at the list loaded above for the current technology level. With a set outside 1 to 4
  // the slots still get their texts, but no picture.
  const std::vector<engine::SpritePtr>* listSprites =
      currentNum >= 1 && currentNum <= 4 ? sides[currentNum - 1] : nullptr;
  for (int i = 1; i <= SlotCount; ++i) {
    const std::string n = std::to_string(i);
    if (i <= max) {
      // One tank whose data throws must not stop the list: the error is logged, and the loop goes
      // on with the slot's number and the next slot. The button is enabled after the texts and the
      // picture, and the count is raised last, so a tank that failed on the way is neither enabled
      // here nor counted.
      try {
        const int number = PanzerDataManager::GetPanzerNumberByIndex(i);
        if (UserStaticData::isPanzerConfirmed(number)) {
          const PanzerDataManager::Row row = PanzerDataManager::GetPanzerData(number);
          PanzerSheetText::Set(FindPart<engine::Text>("TextName" + n), row->Abbreviation, ScreenLayout::DarkText);
          summary.PanzerNumber = number;
          PanzerSheetText::Set(FindPart<engine::Text>("TextSpec" + n),
                               PanzerDataManager::GetPanzerSpacEditString(summary));
          if (listSprites != nullptr) {
            PanzerSheetText::ShowPicture(FindPart<engine::Image>("Image" + n), *listSprites,
                                         PanzerPictures::SideName(number));
          }
          if (auto* button = FindPart<engine::Button>(ScreenLayout::SlotButtonName(i))) button->SetEnabled(true);
          ++count;
        }
      } catch (const std::exception& e) {
        engine::Log::Write(std::string("DispdictionaryManager Start:") + e.what() + "i=" + n);
      }
    }
    // Outside the checks, so slots of unconfirmed tanks and slots past the catalogue's end are
    // numbered too.
    PanzerSheetText::Set(FindPart<engine::Text>("TextNo" + n), NumberFormat::Padded(i, 3));
  }
  PanzerSheetText::Set(TroopsetUnitNumText.Get(), std::to_string(count) + " / " + std::to_string(max));
  if (UpdateImage) UpdateImage->SetEnabled(false);
  if (UpdateText) UpdateText->SetEnabled(false);
}

void DispDictionaryManager::MenuButton(int slot) { DspDetail(slot); }

void DispDictionaryManager::DspDetail(int num) {
  PlaySe(SeClick);
  if (PanzerDetail) PanzerDetail->SetActive(true);
  // The slot's 1-based index is turned into the tank's own number, which the data row and the
  // picture names are looked up by.
  pzNum = PanzerDataManager::GetPanzerNumberByIndex(num);
  const PanzerDataManager::Row row = PanzerDataManager::GetPanzerData(pzNum);
  PanzerSheetText::Set(PanzerNameText.Get(), row->PanzerName);
  PanzerSheetText::Set(LengthText.Get(), NumberFormat::Fixed(row->Length, 2) + " m");
  PanzerSheetText::Set(WidthText.Get(), NumberFormat::Fixed(row->Width, 2) + " m");
  PanzerSheetText::Set(HeightText.Get(), NumberFormat::Fixed(row->Height, 2) + " m");
  PanzerSheetText::Set(WeightText.Get(), NumberFormat::Fixed(row->Weight, 1) + " t");
  PanzerSheetText::Set(SpeedText.Get(), NumberFormat::Fixed(row->Speed, 1) + " km/h");
  PanzerSheetText::Set(MainGunText.Get(), row->MainGun);
  PanzerSheetText::Set(CountryText.Get(), row->Country);
  PanzerSheetText::Set(ArmorHullFrontText.Get(), std::to_string(row->FrontArmor) + " mm");
  PanzerSheetText::Set(ArmorHullSideText.Get(), std::to_string(row->SideArmor) + " mm");
  PanzerSheetText::Set(ArmorHullRearText.Get(), std::to_string(row->RearArmor) + " mm");
  PanzerSheetText::Set(EngineText.Get(), row->Engine);
  PanzerSheetText::Set(CrewText.Get(), std::to_string(row->Crew));
  // Every card opens with the technology level's scheme, whatever the last card was cycled to.
  // This and pzNum have to be set before spriteDsp, which reads both.
  changeNum = currentNum;
  spriteDsp();
}

void DispDictionaryManager::spriteDsp() {
  const std::vector<engine::SpritePtr>* sides[] = {&spritesSide1, &spritesSide2, &spritesSide3, &spritesSide4};
  const std::vector<engine::SpritePtr>* tops[] = {&spritesTop1, &spritesTop2, &spritesTop3, &spritesTop4};
  // A set number outside the tables leaves the pictures as they were.
  if (changeNum < 1 || changeNum > 4) return;
  PanzerSheetText::ShowPicture(PanzerSideImage.Get(), *sides[changeNum - 1], PanzerPictures::SideName(pzNum));
  PanzerSheetText::ShowPicture(PanzerTopImage.Get(), *tops[changeNum - 1], PanzerPictures::TopName(pzNum));
}

void DispDictionaryManager::ColorButton() {
  PlaySe(SeClick);
  const int level = UserStaticData::GetTechnologyLevel();
  // The schemes of the eras reached: as many as the level rule has passed.
  int schemes = 1;
  switch (UserStaticData::UseCountryType) {
    case CountryType::Germany:
      schemes = PanzerPictures::LevelRuleSet(CountryType::Germany, level);
      break;
    case CountryType::UK:
      schemes = PanzerPictures::LevelRuleSet(CountryType::UK, level);
      break;
    default:
      schemes = 1;
      break;
  }
  // Steps in a ring from 1 to schemes. With 3 schemes the card opens on 3, and the presses give 3
  // % 3 + 1 = 1, then 2, then 3 again. With one scheme the number stays and the same pictures are
  // drawn again.
  if (schemes > 1) changeNum = changeNum % schemes + 1;
  spriteDsp();
}

void DispDictionaryManager::DialogOKButton() {
  PlaySe(SeClick);
  if (PanzerDetail) PanzerDetail->SetActive(false);
  // The card's close shares this handler; the message dialog, never shown
  // here, closes with it too.
  if (OKDialog) OKDialog->SetActive(false);
}

void DispDictionaryManager::ExitButton() { LoadScenes(MenuScene); }
