/*
 * Holds the static fields that carry choices and results from one scene to the next, and answers
 * questions about nations. The start values stand twice, in the definitions and in Reset, and the
 * two lists must agree, or a run after Reset would begin differently from the first one.
 */
#include "core/InheritData.h"

InheritData::ModeType InheritData::Mode = InheritData::ModeType::Campaign;
std::string InheritData::CalledScene;
std::string InheritData::Stage;
int InheritData::StageNumber = 0;
bool InheritData::GameClear = false;
int InheritData::ClearReward = 0;
bool InheritData::Prize = false;
int InheritData::PrizePanzerNumber = 0;
bool InheritData::SnowStage = false;
bool InheritData::DesertStage = false;
int InheritData::DefeatCnt = 0;
int InheritData::DefeatPoint = 0;
std::string InheritData::EventString;
InheritData::PUserInterface InheritData::PPUI = InheritData::PUserInterface::SingleJoystick;
int InheritData::CmdPanzer = 0;
int InheritData::ClearTime = 0;

void InheritData::Reset() {
  Mode = ModeType::Campaign;
  CalledScene.clear();
  Stage.clear();
  StageNumber = 0;
  GameClear = false;
  ClearReward = 0;
  Prize = false;
  PrizePanzerNumber = 0;
  SnowStage = false;
  DesertStage = false;
  DefeatCnt = 0;
  DefeatPoint = 0;
  EventString.clear();
  PPUI = PUserInterface::SingleJoystick;
  CmdPanzer = 0;
  ClearTime = 0;
}

bool InheritData::IsProfileCountry(CountryType country) {
  // Works as a range test because the four playable countries are numbered 0 to 3 without a gap:
  // USA (3) passes, France (4) and a stray -1 do not. Inserting or reordering members changes the
  // answer.
  const int value = static_cast<int>(country);
  return value >= static_cast<int>(CountryType::Germany) && value <= static_cast<int>(CountryType::USA);
}

const char* InheritData::CountryTypeName(CountryType country) {
  // There is no default case; a number that matches no member leaves the switch and gets the empty
  // text below it.
  switch (country) {
    case CountryType::Germany:
      return "Germany";
    case CountryType::UK:
      return "UK";
    case CountryType::USSR:
      return "USSR";
    case CountryType::USA:
      return "USA";
    case CountryType::France:
      return "France";
    case CountryType::Japan:
      return "Japan";
    case CountryType::NKA:
      return "NKA";
    case CountryType::ROK:
      return "ROK";
    case CountryType::China:
      return "China";
    case CountryType::EGY:
      return "EGY";
    case CountryType::Syria:
      return "Syria";
    case CountryType::ISR:
      return "ISR";
  }
  return "";
}
