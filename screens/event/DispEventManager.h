#pragma once

#include <optional>
#include <string>

#include "core/TextManager.h"
#include "screens/common/DispManager.h"

// The event screen of scene "S0103_Event": three event campaigns of the
// current country, each open only while the country's technology level lies
// inside the event's window. An open event sets its mode, starts from its
// newest stage and opens the stage screen under the event's name; a closed
// one says when it opens. Back leads to the battle menu.
class DispEventManager : public DispManager {
 public:
  engine::Handle<engine::Image> InformationEvent;
  engine::Handle<engine::Text> InformationEventText;
  engine::Handle<engine::Button> ButtonEvent1;
  engine::Handle<engine::Button> ButtonEvent2;
  engine::Handle<engine::Button> ButtonEvent3;
  engine::Handle<engine::Image> ButtonEvent1Image;
  engine::Handle<engine::Image> ButtonEvent2Image;
  engine::Handle<engine::Image> ButtonEvent3Image;
  engine::Handle<engine::Text> ButtonEvent1Text;
  engine::Handle<engine::Text> ButtonEvent2Text;
  engine::Handle<engine::Text> ButtonEvent3Text;

  static constexpr const char* CampaignScene = "S0102_Campaign";
  static constexpr const char* BattleMenuScene = "S0100_BattleMenu";
  static constexpr int EventCount = 3;

  // One event of a country: its caption, icon, the technology levels
  // (inclusive) at which it is open, and what a closed event says.
  struct EventInfo {
    TextManager::KEY caption;
    const char* icon;
    int lowestLevel;
    int highestLevel;
    TextManager::KEY closedMessage;
  };
  // Event k (1 to 3) of a country; nullopt outside the four countries or
  // for another k.
  static std::optional<EventInfo> Event(CountryType country, int k);

  void Event1Button();
  void Event2Button();
  void Event3Button();
  void ExitButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispEventManager"; }

 private:
  void EventButton(int k);
  engine::Text* Caption(int k) const;
};
