/*
 * Fills the battlefield cards when the screen starts and carries the player's choice over to the
 * next scene. Start loads the map sheet and then lets DispButton set captions, pictures and the
 * closed state through the ButtonOf, ImageOf and TextOf lookups. A pressed card reaches
 * BattlefieldButton through its numbered handler, which writes the choice to InheritData's static
 * fields before changing scene. Battlefield numbers run from 1 throughout, and just the table
 * lookups subtract one.
 */
#include "screens/battlefield/DispBattlefieldManager.h"

#include <array>

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "data/StageData.h"
#include "engine/base/NumberFormat.h"
#include "engine/render/SpriteSheet.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;
using Manager = DispBattlefieldManager;

// The fields of the twelve buttons, button 1 first.
const std::array<engine::Handle<engine::Button> Manager::*, Manager::ButtonCount> kButtons = {
    &DispBattlefieldManager::ButtonBattlefield1,  &DispBattlefieldManager::ButtonBattlefield2,
    &DispBattlefieldManager::ButtonBattlefield3,  &DispBattlefieldManager::ButtonBattlefield4,
    &DispBattlefieldManager::ButtonBattlefield5,  &DispBattlefieldManager::ButtonBattlefield6,
    &DispBattlefieldManager::ButtonBattlefield7,  &DispBattlefieldManager::ButtonBattlefield8,
    &DispBattlefieldManager::ButtonBattlefield9,  &DispBattlefieldManager::ButtonBattlefield10,
    &DispBattlefieldManager::ButtonBattlefield11, &DispBattlefieldManager::ButtonBattlefield12,
};
// Same order as kButtons, as is kTexts: one index must give the button, picture and caption of the
// same card.
const std::array<engine::Handle<engine::Image> Manager::*, Manager::ButtonCount> kImages = {
    &DispBattlefieldManager::ButtonBattlefield1Image,  &DispBattlefieldManager::ButtonBattlefield2Image,
    &DispBattlefieldManager::ButtonBattlefield3Image,  &DispBattlefieldManager::ButtonBattlefield4Image,
    &DispBattlefieldManager::ButtonBattlefield5Image,  &DispBattlefieldManager::ButtonBattlefield6Image,
    &DispBattlefieldManager::ButtonBattlefield7Image,  &DispBattlefieldManager::ButtonBattlefield8Image,
    &DispBattlefieldManager::ButtonBattlefield9Image,  &DispBattlefieldManager::ButtonBattlefield10Image,
    &DispBattlefieldManager::ButtonBattlefield11Image, &DispBattlefieldManager::ButtonBattlefield12Image,
};
const std::array<engine::Handle<engine::Text> Manager::*, Manager::ButtonCount> kTexts = {
    &DispBattlefieldManager::ButtonBattlefield1Text,  &DispBattlefieldManager::ButtonBattlefield2Text,
    &DispBattlefieldManager::ButtonBattlefield3Text,  &DispBattlefieldManager::ButtonBattlefield4Text,
    &DispBattlefieldManager::ButtonBattlefield5Text,  &DispBattlefieldManager::ButtonBattlefield6Text,
    &DispBattlefieldManager::ButtonBattlefield7Text,  &DispBattlefieldManager::ButtonBattlefield8Text,
    &DispBattlefieldManager::ButtonBattlefield9Text,  &DispBattlefieldManager::ButtonBattlefield10Text,
    &DispBattlefieldManager::ButtonBattlefield11Text, &DispBattlefieldManager::ButtonBattlefield12Text,
};

// The cards of battlefields not yet playable look greyed.
const engine::Color kClosedCard{0.62f, 0.62f, 0.58f, 1.0f};

// Battle scenes are named by the battlefield's number in three digits.
constexpr int kSceneNumberDigits = 3;

}  // namespace

// The padding keeps names at a fixed length: 7 gives "Battlefield007" and 10 gives
// "Battlefield010".
std::string DispBattlefieldManager::BattleSceneName(int i) {
  return "Battlefield" + engine::NumberFormat::Padded(i, kSceneNumberDigits);
}

// For i = 3 this joins the texts under "BUTTON_BATTLEFIELD_3_1" and "BUTTON_BATTLEFIELD_3_2". The
// keys are put together at run time, so renaming one in the text data is not noticed by the
// compiler.
std::string DispBattlefieldManager::CaptionOf(int i, const std::string& separator) {
  const std::string key = "BUTTON_BATTLEFIELD_" + std::to_string(i);
  return TextManager::Get(key + "_1") + separator + TextManager::Get(key + "_2");
}

// Null for a number outside 1 to 12 as well as for a field that holds nothing, so callers check
// the result. The range test comes first because the array's operator[] does no checking. ImageOf
// and TextOf work the same way.
engine::Button* DispBattlefieldManager::ButtonOf(int i) const {
  return i >= 1 && i <= ButtonCount ? (this->*kButtons[static_cast<std::size_t>(i - 1)]).Get() : nullptr;
}

engine::Image* DispBattlefieldManager::ImageOf(int i) const {
  return i >= 1 && i <= ButtonCount ? (this->*kImages[static_cast<std::size_t>(i - 1)]).Get() : nullptr;
}

engine::Text* DispBattlefieldManager::TextOf(int i) const {
  return i >= 1 && i <= ButtonCount ? (this->*kTexts[static_cast<std::size_t>(i - 1)]).Get() : nullptr;
}

void DispBattlefieldManager::Start() {
  DispManager::Start();
  if (InformationBattlefieldText) InformationBattlefieldText->text = TextManager::Get(KEY::INFORMATION_BATTLEFIELD);
  nowPage = 0;
  // Must come before DispButton, which looks its pictures up in spritesMap; with the sheet still
  // empty no card would find its map.
  spritesMap = engine::SpriteSheet::LoadAll(PanzerPictures::BattlefieldMapSheet);
  DispButton();
}

engine::SpritePtr DispBattlefieldManager::GetMapSprite(int n) const {
  return PanzerPictures::Find(spritesMap, PanzerPictures::BattlefieldMapName(n));
}

// Works in two passes: the first gives all twelve cards a caption and picture, the second closes
// those after PlayableCount. Missing parts are skipped one by one, so a card without a picture
// still gets its caption.
void DispBattlefieldManager::DispButton() {
  for (int i = 1; i <= ButtonCount; ++i) {
    if (engine::Text* caption = TextOf(i)) caption->text = CaptionOf(i, "\n");
    if (engine::Image* map = ImageOf(i)) {
      map->sprite =
          i <= PlayableCount ? GetMapSprite(i) : PanzerPictures::Find(spritesMap, PanzerPictures::NoBattlefieldMapName);
      // The scene builds the picture fully transparent, so it has to be turned white to show.
      // Without a sprite it stays clear, as an image with no sprite would otherwise be drawn as a
      // plain block.
      map->color = map->sprite ? engine::Color::White() : engine::Color::Clear();
    }
  }
  // Starts at 11 with the present counts, and does nothing if PlayableCount equals ButtonCount.
  for (int i = PlayableCount + 1; i <= ButtonCount; ++i) {
    if (engine::Button* button = ButtonOf(i)) {
      button->SetEnabled(false);
      // Tints the card's own background image, not the map lying on it.
      if (auto* card = button->GetGameObject()->GetComponent<engine::Image>()) card->color = kClosedCard;
    }
  }
}

void DispBattlefieldManager::BattlefieldButton(int i) {
  // The prize fields are reset along with the mode, so that values left by an earlier choice do
  // not go along with this battlefield.
  InheritData::Prize = false;
  InheritData::PrizePanzerNumber = StageData::NoPanzer;
  InheritData::Mode = InheritData::ModeType::Battlefield;
  InheritData::Stage = BattleSceneName(i);
  InheritData::StageNumber = i;
  // The same two texts as on the card, but on one line: a space replaces the line break.
  InheritData::EventString = CaptionOf(i, " ");
  // Comes last, once every field of the choice is set.
  LoadScenes(CampaignScene);
}

// The scene's handler table holds member functions without arguments, so each card has its own
// small function that supplies the number.
void DispBattlefieldManager::Battlefield1Button() { BattlefieldButton(1); }

void DispBattlefieldManager::Battlefield2Button() { BattlefieldButton(2); }

void DispBattlefieldManager::Battlefield3Button() { BattlefieldButton(3); }

void DispBattlefieldManager::Battlefield4Button() { BattlefieldButton(4); }

void DispBattlefieldManager::Battlefield5Button() { BattlefieldButton(5); }

void DispBattlefieldManager::Battlefield6Button() { BattlefieldButton(6); }

void DispBattlefieldManager::Battlefield7Button() { BattlefieldButton(7); }

void DispBattlefieldManager::Battlefield8Button() { BattlefieldButton(8); }

void DispBattlefieldManager::Battlefield9Button() { BattlefieldButton(9); }

void DispBattlefieldManager::Battlefield10Button() { BattlefieldButton(10); }

// Not playable yet: their buttons are switched off, and they do nothing.
void DispBattlefieldManager::Battlefield11Button() {}

// Still needed as an entry in the scene's handler table. Raising PlayableCount would enable the
// card, but pressing it does nothing until this body calls BattlefieldButton.
void DispBattlefieldManager::Battlefield12Button() {}

// Leaves InheritData as it is, since no battlefield was chosen.
void DispBattlefieldManager::ExitButton() { LoadScenes(BattleMenuScene); }
