/*
 * Drives three event buttons from one table indexed by country and event number. Start fills
 * captions and icons for the current country; a press goes through EventButton, which looks up the
 * same table and compares the technology level with the event's window. An open event leaves its
 * mode, stage and title in the shared InheritData statics before the campaign scene loads; a
 * closed one only fills and opens the dialog. Event numbers run from 1 to 3, table columns from 0.
 */
#include "screens/event/DispEventManager.h"

#include <array>

#include "core/InheritData.h"
#include "core/UserStaticData.h"
#include "engine/render/SpriteSheet.h"

namespace {

using KEY = TextManager::KEY;
using CountryType = InheritData::CountryType;
using EventInfo = DispEventManager::EventInfo;

// The events of each country: caption, icon, open from .. to, closed message.
const std::array<std::array<EventInfo, DispEventManager::EventCount>, 4> kEvents = {{
    {{
        {KEY::BUTTON_EVENT_1, "iconEvent1", 90, 109, KEY::MSG_EVENT_1},
        {KEY::BUTTON_EVENT_2, "iconEvent2", 175, 184, KEY::MSG_EVENT_2},
        {KEY::BUTTON_EVENT_3, "iconEvent3", 265, 274, KEY::MSG_EVENT_3},
    }},
    {{
        {KEY::BUTTON_EVENT_UK_1, "iconEvent1_uk", 60, 79, KEY::MSG_EVENT_UK_1},
        {KEY::BUTTON_EVENT_UK_2, "iconEvent2_uk", 175, 184, KEY::MSG_EVENT_UK_2},
        {KEY::BUTTON_EVENT_UK_3, "iconEvent3_uk", 195, 204, KEY::MSG_EVENT_UK_3},
    }},
    {{
        {KEY::BUTTON_EVENT_USSR_1, "iconEvent1_ussr", 30, 49, KEY::MSG_EVENT_USSR_1},
        {KEY::BUTTON_EVENT_USSR_2, "iconEvent2_ussr", 175, 184, KEY::MSG_EVENT_USSR_2},
        {KEY::BUTTON_EVENT_USSR_3, "iconEvent3_ussr", 185, 194, KEY::MSG_EVENT_USSR_3},
    }},
    {{
        {KEY::BUTTON_EVENT_USA_1, "iconEvent1_usa", 60, 79, KEY::MSG_EVENT_USA_1},
        {KEY::BUTTON_EVENT_USA_2, "iconEvent2_usa", 175, 184, KEY::MSG_EVENT_USA_2},
        {KEY::BUTTON_EVENT_USA_3, "iconEvent3_usa", 185, 194, KEY::MSG_EVENT_USA_3},
    }},
}};

InheritData::ModeType EventMode(int k) {
  switch (k) {
    case 1:
      return InheritData::ModeType::Event1;
    case 2:
      return InheritData::ModeType::Event2;
    default:
      return InheritData::ModeType::Event3;
  }
}

}  // namespace

// The country's enum value is the row index, so the order of kEvents has to follow CountryType.
// The checks stand before the indexing: k = 3 reads column 2, while k = 0 or k = 4 gives nullopt.
std::optional<EventInfo> DispEventManager::Event(CountryType country, int k) {
  if (!InheritData::IsProfileCountry(country) || k < 1 || k > EventCount) return std::nullopt;
  return kEvents[static_cast<std::size_t>(country)][static_cast<std::size_t>(k - 1)];
}

// A k other than 1 or 2 gives the third caption, so the range has to be right before the call.
// Both callers test the result for null.
engine::Text* DispEventManager::Caption(int k) const {
  switch (k) {
    case 1:
      return ButtonEvent1Text.Get();
    case 2:
      return ButtonEvent2Text.Get();
    default:
      return ButtonEvent3Text.Get();
  }
}

void DispEventManager::Start() {
  DispManager::Start();
  if (InformationEventText) InformationEventText->text = TextManager::Get(KEY::INFORMATION_EVENT);
  const engine::Handle<engine::Image> icons[EventCount] = {ButtonEvent1Image, ButtonEvent2Image, ButtonEvent3Image};
  for (int k = 1; k <= EventCount; ++k) {
    const std::optional<EventInfo> e = Event(UserStaticData::UseCountryType, k);
    if (!e) return;  // a country outside the four: nothing more is set
    if (engine::Text* caption = Caption(k)) caption->text = TextManager::Get(e->caption);
    if (engine::Image* icon = icons[k - 1].Get()) {
      icon->sprite = engine::SpriteSheet::Load(e->icon);
      // Without a sprite the image turns transparent, so no plain white box is left on the card.
      icon->color = icon->sprite ? engine::Color::White() : engine::Color::Clear();
    }
  }
}

void DispEventManager::EventButton(int k) {
  const std::optional<EventInfo> e = Event(UserStaticData::UseCountryType, k);
  const int level = UserStaticData::GetTechnologyLevel();
  // Both ends of the window are open: the first event of the first row accepts levels 90 and 109
  // and refuses 89 and 110.
  if (e && level >= e->lowestLevel && level <= e->highestLevel) {
    InheritData::Mode = EventMode(k);
    InheritData::StageNumber = 0;
    const engine::Text* caption = Caption(k);
    // The title is built before the scene change, from the caption that Start put on the button.
    InheritData::EventString = TextManager::Get(KEY::INFORMATION_EVENT_SUB) + (caption ? caption->text : "");
    LoadScenes(CampaignScene);
    return;
  }
  // Closed: the ordinary click, and when it opens.
  PlaySe(SeClick);
  // For a country without events e is empty and the dialog opens with a blank message.
  if (MessageText) MessageText->text = e ? TextManager::Get(e->closedMessage) : "";
  if (OKDialog) OKDialog->SetActive(true);
}

void DispEventManager::Event1Button() { EventButton(1); }

void DispEventManager::Event2Button() { EventButton(2); }

void DispEventManager::Event3Button() { EventButton(3); }

void DispEventManager::ExitButton() { LoadScenes(BattleMenuScene); }
