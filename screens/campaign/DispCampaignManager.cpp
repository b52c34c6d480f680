/*
 * Runs the stage screen for campaign, event and battlefield modes. Start only schedules StartMain,
 * which loads stage data and picture sheets, fills the stage list or the best time, and calls
 * DspConditions to show the chosen stage. After that, OnValueChanged repeats DspConditions for
 * each new choice, and the Go methods write the choice into InheritData and load the command
 * screen. For campaign and events, target is the list index and stageNum turns it into a stage;
 * battlefields take their number straight from InheritData. Load errors are logged, and the set-up
 * goes on with what it has.
 */
#include "screens/campaign/DispCampaignManager.h"

#include <exception>
#include <string>

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/render/SpriteSheet.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"
#include "screens/common/TankCard.h"

namespace {

using KEY = TextManager::KEY;
using ModeType = InheritData::ModeType;

// Battle scenes are named by the stage number in three digits.
constexpr int kSceneNumberDigits = 3;
// The sprites of the map/enemy switch: the picture of what it shows next.
constexpr const char* kMapIcon = "iconMap";
constexpr const char* kTankIcon = "iconTank";

void Log(const std::string& line) { engine::Log::Write("DispCampaignManager: " + line); }

bool IsEvent(ModeType mode) { return mode == ModeType::Event1 || mode == ModeType::Event2 || mode == ModeType::Event3; }

// Turns a component on or off through its handle; a handle that gives null is skipped, so callers
// need no check of their own.
template <class T>
void Enable(const engine::Handle<T>& part, bool on) {
  if (T* p = part.Get()) p->SetEnabled(on);
}

}  // namespace

// Stage 7 of the campaign gives "Stage007", and stage 3 of any of the three event modes gives
// "EventStage003". GoCampaignOrEvent stores the result in InheritData::Stage.
std::string DispCampaignManager::BattleSceneName(ModeType mode, int s) {
  return std::string(IsEvent(mode) ? "EventStage" : "Stage") + engine::NumberFormat::Padded(s, kSceneNumberDigits);
}

// A negative time stands for no time and gives dashes. Otherwise 125 seconds give "02:05", and
// minutes are not carried into hours: 3725 seconds give "62:05".
std::string DispCampaignManager::BestTimeText(int seconds) {
  if (seconds < 0) return "--:--";
  return engine::NumberFormat::Padded(seconds / 60, 2) + ":" + engine::NumberFormat::Padded(seconds % 60, 2);
}

DispCampaignManager::DispCampaignManager() {
  // Start schedules the method by this name, so the two strings must stay the same.
  RegisterMethod("StartMain", [this] { StartMain(); });
}

void DispCampaignManager::Awake() {
  // Written here and not with the captions in StartMain, because StartMain hides this text when it
  // finishes.
  if (UpdateText) UpdateText->text = TextManager::Get(KEY::LABEL_UPDATEMSG);
}

void DispCampaignManager::Start() {
  DispManager::Start();
  // The overlay covers the screen until the set-up has run.
  Invoke("StartMain", StartMainDelay);
}

// Order matters: stage data comes before the list and the conditions, which read it, and the
// sheets come before DspConditions, which looks up pictures in them. Each load has its own try
// block, so one failing sheet costs only its pictures.
void DispCampaignManager::StartMain() {
  const ModeType mode = InheritData::Mode;
  const bool battlefield = mode == ModeType::Battlefield;

  // Heading and title.
  if (engine::Text* heading =
          ScreenLayout::ChildText(InformationCampaign ? InformationCampaign->GetGameObject() : nullptr))
    heading->text = mode == ModeType::Campaign ? TextManager::Get(KEY::INFORMATION_CAMPAIGN) : InheritData::EventString;
  if (LabelCampaign) LabelCampaign->text = TextManager::Get(battlefield ? KEY::LABEL_CAMPAIGN_BF : KEY::LABEL_CAMPAIGN);

  // Captions.
  if (WinText) WinText->text = TextManager::Get(KEY::LABEL_WIN);
  if (LoseText) LoseText->text = TextManager::Get(KEY::LABEL_LOSE);
  // Emptied for all modes; on battlefields it stays empty, since DspConditions writes it only for
  // the other modes.
  if (FinalStageText) {
    FinalStageText->text.clear();
    FinalStageText->SetEnabled(true);
  }
  ScreenLayout::SetCaption(ButtonNext, TextManager::Get(KEY::BUTTON_NEXT));
  if (PrizeText) PrizeText->text = TextManager::Get(KEY::MSG_EVENT_PRIZE);
  // The table holds addresses of the handles, so one loop can set all the row captions of the
  // enemy card.
  const std::pair<engine::Handle<engine::Text>*, KEY> labels[] = {
      {&LblBullets, KEY::LABEL_BULLETS},
      {&LblLoadTime, KEY::LABEL_LOADTIME},
      {&LblHP, KEY::LABEL_HP},
      {&LblPenetration, KEY::LABEL_PENETRATION},
      {&LblDamage, KEY::LABEL_DAMAGE},
      {&LblTurretTurning, KEY::LABEL_TURRET_TURNING},
      {&LblFrontArmor, KEY::LABEL_FRONT_ARMOR},
      {&LblSideArmor, KEY::LABEL_SIDE_ARMOR},
      {&LblRearArmor, KEY::LABEL_REAR_ARMOR},
      {&LblForwardSpeed, KEY::LABEL_FORWARD_SPEED},
      {&LblBackSpeed, KEY::LABEL_BACK_SPEED},
      {&LblBodyTurning, KEY::LABEL_BODY_TURNING},
  };
  for (const auto& [label, key] : labels) {
    if (engine::Text* t = label->Get()) t->text = TextManager::Get(key);
  }

  try {
    StageDataManager::StageDataSet();
  } catch (const std::exception& e) {
    Log(std::string("StageDataSet error: ") + e.what());
  }

  try {
    // Side and top views are kept in two separate sheet lists: the enemy cards need only the side
    // views, the detail card needs both. If loading the tops fails, the sides are already in
    // place.
    std::vector<std::string> sides;
    std::vector<std::string> tops;
    for (const PanzerPictures::SheetPair& pair :
         PanzerPictures::StageScreenSheets(UserStaticData::UseCountryType, battlefield)) {
      sides.push_back(pair.side);
      tops.push_back(pair.top);
    }
    spritesEnemy = PanzerPictures::LoadSheets(sides);
    spritesEnemyTop = PanzerPictures::LoadSheets(tops);
  } catch (const std::exception& e) {
    Log(std::string(battlefield ? "battlefield" : "stage") + " tank sheets error: " + e.what());
  }

  try {
    // The sheet must belong to the same mode as the picture name that ShowMap builds, as the name
    // is looked up in this sheet.
    const char* mapSheet = battlefield     ? PanzerPictures::BattlefieldMapSheet
                           : IsEvent(mode) ? PanzerPictures::EventMapSheet
                                           : PanzerPictures::CampaignMapSheet;
    spritesMap1 = engine::SpriteSheet::LoadAll(mapSheet);
  } catch (const std::exception& e) {
    Log(std::string("map sheet error: ") + e.what());
  }

  // Battlefields have no stage list: the number was chosen before this screen opened. The best
  // time takes the chooser's place.
  if (battlefield) {
    mapEnemyChg = true;
    Enable(ButtonMap, false);
    if (dropdown) dropdown->GetGameObject()->SetActive(false);
    selectStageNum = InheritData::StageNumber;
    DspConditions();
    if (TimeLabel) TimeLabel->text = TextManager::Get(KEY::LABEL_BESTTIME);
    DispBestTime();
  } else {
    // Has to run before the lookup below, because it fills stageNum and sets target.
    FillDropdown();
    const auto stage = stageNum.find(target);
    // Without a matching list entry the stage is 0, which is never offered: the list's numbers
    // start at 1.
    selectStageNum = stage != stageNum.end() ? stage->second : 0;
    DspConditions();
    mapEnemyChg = true;
    Enable(ButtonMap, false);
    if (TimePanel) TimePanel->SetActive(false);
  }

  // Last step: from here on the player sees the finished screen.
  Enable(UpdateImage, false);
  Enable(UpdateText, false);
}

// Offers the unlocked stages, newest first, and keeps two maps between list index and stage
// number. With 3 of 10 stages cleared, top is 4: index 0 is stage 4, index 3 is stage 1. With all
// 10 cleared, top stays 10. It ends by reading target back from the list.
void DispCampaignManager::FillDropdown() {
  try {
    engine::Dropdown* list = dropdown.Get();
    if (list == nullptr) return;
    // The options and both maps are emptied together; old entries would otherwise point at stages
    // the new list does not show.
    list->ClearOptions();
    stageNum.clear();
    indexNum.clear();
    const int cleared = UserStaticData::GetClearStage();
    const int stages = StageDataManager::GetClearStageMax();
    // The newest unlocked stage: the next after the cleared ones, or the
    // last when all are cleared (also for a damaged count beyond the list,
    // which would offer stages that do not exist).
    const int top = cleared < stages ? cleared + 1 : stages;
    std::vector<std::string> options;
    int k = 0;
    for (int n = top; n >= 1; --n, ++k) {
      options.push_back(TextManager::Get(KEY::OPTION_STAGE) + " " + std::to_string(n));
      stageNum[k] = n;
      indexNum[n] = k;
    }
    list->AddOptions(options);
    list->RefreshShownValue();
    // 0 means that no stage is asked for, as after the battle menu's campaign button; the list
    // then stays as it is after filling.
    if (InheritData::StageNumber != 0) {
      // Back from a battle or the command screen: that stage again.
      const auto index = indexNum.find(InheritData::StageNumber);
      // A stage outside 1 to top is only logged, and the list keeps its current entry.
      if (index == indexNum.end()) {
        Log("dropdown error: stage " + std::to_string(InheritData::StageNumber) + " is not offered");
      } else {
        list->SetValue(index->second);
      }
    }
    target = list->GetValue();
  } catch (const std::exception& e) {
    Log(std::string("dropdown error: ") + e.what());
  }
}

// The argument is not used; the index is read from the list itself, so target always agrees with
// what the list shows.
void DispCampaignManager::OnValueChanged(int) {
  if (dropdown) target = dropdown->GetValue();
  const auto stage = stageNum.find(target);
  selectStageNum = stage != stageNum.end() ? stage->second : 0;
  DspConditions();
}

// Shows everything that depends on selectStageNum: both condition texts, the map, the enemies, the
// final-stage note and the prize note. It also sets clearFlg, which GoCampaignOrEvent relies on,
// so the selection must not change without this call.
void DispCampaignManager::DspConditions() {
  Enable(EnemyImage1, true);
  Enable(EnemyImage2, true);
  Enable(EnemyImage3, true);
  const ModeType mode = InheritData::Mode;
  try {
    sData = StageDataManager::GetStageData(selectStageNum);
  } catch (const std::exception& e) {
    Log(std::string("DspConditions StageDataManager.GetStageData error: ") + e.what());
  }
  if (!sData) return;  // nothing to show yet
  const StageData& stage = *sData;

  if (WinConditionsText) {
    // The note is added to a copy, so the stage's own text stays unchanged and choosing the stage
    // again does not add the note twice.
    std::string win = stage.WinConditionsText;
    if (stage.Limit == StageData::WEIGHT_LIMIT_46TONS) win += "\n" + TextManager::Get(KEY::LABEL_WEIGHT_LIMIT_46TONS);
    WinConditionsText->text = win;
  }
  if (LoseConditionsText) {
    std::string lose = stage.LoseConditionsText;
    // A stage has one BeCareful value, so mines and desert together need a value of their own,
    // which adds two lines, mines first.
    switch (stage.BeCareful) {
      case StageData::ANTI_TANK_MINES:
        lose += "\n" + TextManager::Get(KEY::LABEL_ANTI_TANK_MINES);
        break;
      case StageData::SNOW_STAGE:
        lose += "\n" + TextManager::Get(KEY::LABEL_SNOW_STAGE);
        break;
      case StageData::DESERT_STAGE:
        lose += "\n" + TextManager::Get(KEY::LABEL_DESERT_STAGE);
        break;
      case StageData::ATM_AND_DESERT_STAGE:
        lose += "\n" + TextManager::Get(KEY::LABEL_ANTI_TANK_MINES) + "\n" + TextManager::Get(KEY::LABEL_DESERT_STAGE);
        break;
      case StageData::NOTHING:
        break;
    }
    LoseConditionsText->text = lose;
  }

  ShowMap();

  try {
    // Slots count from 1 and the array from 0: slot 1 goes to DetailPzNum[0].
    for (int slot = 1; slot <= EnemySlots; ++slot) DetailPzNum[slot - 1] = stage.EnemyNumber(slot);
    if (NextButton) NextButton->GetGameObject()->SetActive(stage.EnemyPanzerPageMax > 1);
    // Must come before DispImage, which builds the picture names with this suffix.
    SetSuffix();
    // Each newly shown stage starts at its first enemies, even if the player had turned to page 2
    // before.
    pageNum = 1;
    DispImage();
    // Stages are cleared in order, so a count is enough: with 3 cleared, stage 3 counts as cleared
    // and stage 4 does not.
    clearFlg = selectStageNum <= UserStaticData::GetClearStage();
  } catch (const std::exception& e) {
    Log(std::string("DspConditions enemy error: ") + e.what());
  }

  if (FinalStageText && mode != ModeType::Battlefield) {
    if (mode == ModeType::Campaign) {
      // Any stage but the last gets an empty text, which also removes the note left by an earlier
      // choice.
      FinalStageText->text =
          selectStageNum == StageDataManager::GetClearStageMax() ? TextManager::Get(KEY::LABEL_FINAL_STAGE) : "";
    } else {
      constexpr KEY kEventStages[] = {KEY::LABEL_EVENT1_STAGE1, KEY::LABEL_EVENT1_STAGE2, KEY::LABEL_EVENT1_STAGE3,
                                      KEY::LABEL_EVENT1_STAGE4};
      // The table starts at 0, so stage 3 takes entry 2. Every number outside 1 to 4 gets the
      // fifth label, so the index never leaves the table.
      FinalStageText->text = TextManager::Get(
          selectStageNum >= 1 && selectStageNum <= 4 ? kEventStages[selectStageNum - 1] : KEY::LABEL_EVENT1_STAGE5);
    }
  }

  // A prize is announced only while the stage is uncleared, the same condition under which
  // GoCampaignOrEvent hands it on.
  if (PrizeText) PrizeText->SetEnabled(stage.Prize && !clearFlg);
}

// Picks the picture name by mode and looks it up in spritesMap1, the sheet StartMain loaded for
// that mode. A name that is not found is logged and the set-up goes on.
void DispCampaignManager::ShowMap() {
  const ModeType mode = InheritData::Mode;
  std::string name;
  if (mode == ModeType::Battlefield) {
    name = PanzerPictures::BattlefieldMapName(InheritData::StageNumber);
    engine::Log::Write("DspConditions map " + name);
  } else if (IsEvent(mode)) {
    name = PanzerPictures::EventMapName(selectStageNum);
  } else {
    name = PanzerPictures::CampaignMapName(selectStageNum);
  }
  engine::Image* map = ButtonMap ? ButtonMap->GetGameObject()->GetComponent<engine::Image>() : nullptr;
  if (!PanzerSheetText::ShowPicture(map, spritesMap1, name))
    Log("DspConditions map error: no picture \"" + name + "\"");
}

void DispCampaignManager::SetSuffix() {
  // Campaign and events by the stage chosen, battlefields by their number.
  const int s = InheritData::Mode == ModeType::Battlefield ? InheritData::StageNumber : selectStageNum;
  // When no suffix is found for this country, mode and stage, sPlus keeps its earlier value.
  if (std::optional<std::string> suffix =
          PanzerPictures::EnemySuffix(UserStaticData::UseCountryType, InheritData::Mode, s)) {
    sPlus = *suffix;
  }
}

// Shows the current page of enemies. Page 1 starts at index 0 and page 2 at EnemiesPerPage;
// EnemyDetail uses the same sum, so a tapped card opens the tank it pictures.
void DispCampaignManager::DispImage() {
  const int first = (pageNum - 1) * EnemiesPerPage;
  const engine::Handle<engine::Image> images[EnemiesPerPage] = {EnemyImage1, EnemyImage2, EnemyImage3};
  const engine::Handle<engine::Button> buttons[EnemiesPerPage] = {EnemyButton1, EnemyButton2, EnemyButton3};
  for (int j = 0; j < EnemiesPerPage; ++j) {
    // A position past the last slot counts as empty, so a partly filled last page does not read
    // outside the array.
    const int number = first + j < EnemySlots ? DetailPzNum[first + j] : StageData::NoPanzer;
    const bool empty = number == StageData::NoPanzer;
    // An empty slot shows nothing there, not even its card, and nothing to tap.
    Enable(images[j], !empty);
    // Switched on as well as off on each call, since the same three cards serve every page and
    // stage.
    Enable(buttons[j], !empty);
    if (engine::Button* button = buttons[j].Get()) {
      // The card's background is an image component of its own, so disabling the button does not
      // hide it.
      if (auto* card = button->GetGameObject()->GetComponent<engine::Image>()) card->SetEnabled(!empty);
    }
    if (empty) continue;
    const std::string name = PanzerPictures::SideName(number, sPlus);
    if (!PanzerSheetText::ShowPicture(images[j].Get(), spritesEnemy, name))
      Log("DispImage: no picture \"" + name + "\"");
  }
}

void DispCampaignManager::NextButtonProc() {
  PlaySe(SeClick);
  // Switches between pages 1 and 2 only. The button is hidden for stages with a single page.
  pageNum = pageNum == 1 ? 2 : 1;
  DispImage();
}

void DispCampaignManager::EnemyDetail(int position) {
  // With three enemies to a page, the middle card of page 2 is 2 * 3 - 3 + 1 = 4, the fifth slot.
  // The check below ignores a position that has no slot.
  const int index = pageNum * EnemiesPerPage - EnemiesPerPage + position;
  if (index < 0 || index >= EnemySlots) return;
  SetEnemyData(DetailPzNum[index]);
}

void DispCampaignManager::EnemyDetailButton1() { EnemyDetail(0); }

void DispCampaignManager::EnemyDetailButton2() { EnemyDetail(1); }

void DispCampaignManager::EnemyDetailButton3() { EnemyDetail(2); }

// Fills the detail card for one tank and opens it. The row is looked up before any text is
// changed, so a number without data leaves the card untouched.
void DispCampaignManager::SetEnemyData(int pzNum) {
  PlaySe(SeClick);
  PanzerDataManager::Row row;
  try {
    row = PanzerDataManager::GetPanzerData(pzNum);
  } catch (const std::exception&) {
    // An empty or unknown slot: the card stays closed.
    Log("SetEnemyData: no tank " + std::to_string(pzNum));
    return;
  }
  TankCard::Texts texts;
  texts.name = EnemyDetailPzNameText.Get();
  // The texts go in by position: bullets, load time, HP and so on, in the order in which
  // BuildEnemyCard takes over the rows. Swapping two entries would put values beside the wrong
  // captions.
  texts.values = {
      EnemyDetailBulletNumText.Get(),     EnemyDetailLoadTimeText.Get(),  EnemyDetailMaxHPText.Get(),
      EnemyDetailPenetratingPWText.Get(), EnemyDetailDamageText.Get(),    EnemyDetailTurretSpdText.Get(),
      EnemyDetailFrontArmorText.Get(),    EnemyDetailSideArmorText.Get(), EnemyDetailRearArmorText.Get(),
      EnemyDetailFwSpeedText.Get(),       EnemyDetailBkSpeedText.Get(),   EnemyDetailPivotTurnSpdText.Get()};
  texts.angles = {EnemyDetailFrontAngleText.Get(), EnemyDetailSideAngleText.Get(), EnemyDetailRearAngleText.Get()};
  // Shorter than the values by the first two rows: this list starts at HP.
  texts.plus = {EnemyDetailPlusMaxHPText.Get(),      EnemyDetailPlusPenetratingPWText.Get(),
                EnemyDetailPlusDamageText.Get(),     EnemyDetailPlusTurretSpdText.Get(),
                EnemyDetailPlusFrontArmorText.Get(), EnemyDetailPlusSideArmorText.Get(),
                EnemyDetailPlusRearArmorText.Get(),  EnemyDetailPlusFwSpeedText.Get(),
                EnemyDetailPlusBkSpeedText.Get(),    EnemyDetailPlusPivotTurnSpdText.Get()};
  TankCard::Fill(texts, *row);
  // Uses the same sheet and suffix as the small card picture, so both show the tank in the same
  // look.
  PanzerSheetText::ShowPicture(EnemyDetailSideImage.Get(), spritesEnemy, PanzerPictures::SideName(pzNum, sPlus));
  PanzerSheetText::ShowPicture(EnemyDetailTopImage.Get(), spritesEnemyTop, PanzerPictures::TopName(pzNum, sPlus));
  // Opened last, when texts and pictures are already those of the new tank.
  if (PanzerDetail) PanzerDetail->SetActive(true);
}

void DispCampaignManager::DialogBackButton() {
  PlaySe(SeClick);
  // Only hides the card; the next SetEnemyData fills it again before showing it.
  if (PanzerDetail) PanzerDetail->SetActive(false);
}

void DispCampaignManager::MapEnemyChangeButton() {
  PlaySe(SeClick);
  // The flag is true while the map is in view, so the tap leads to the enemies, and the other way
  // round.
  if (mapEnemyChg) {
    EnemyDsp();
  } else {
    MapDsp();
  }
}

// Flag, icon and both panels change together; if one were left out, the next tap would switch the
// wrong way or show the wrong icon.
void DispCampaignManager::EnemyDsp() {
  mapEnemyChg = false;
  if (ButtonMapEnemyChgImage) ButtonMapEnemyChgImage->sprite = engine::SpriteSheet::Load(kMapIcon);
  if (PanelMap) PanelMap->SetActive(false);
  if (PanelEnemy) PanelEnemy->SetActive(true);
}

// The reverse of EnemyDsp. It restores the state the screen is built in, with the tank as the
// icon.
void DispCampaignManager::MapDsp() {
  mapEnemyChg = true;
  if (ButtonMapEnemyChgImage) ButtonMapEnemyChgImage->sprite = engine::SpriteSheet::Load(kTankIcon);
  if (PanelMap) PanelMap->SetActive(true);
  if (PanelEnemy) PanelEnemy->SetActive(false);
}

void DispCampaignManager::DispBestTime() {
  if (PlayTimeText) PlayTimeText->text = BestTimeText(UserStaticData::GetBestTime());
}

// Two ways lead on: battlefields never fill stageNum, so the lookup in GoCampaignOrEvent would
// find nothing for them.
void DispCampaignManager::GoButton() {
  if (InheritData::Mode == ModeType::Battlefield) {
    GoBattlefield();
  } else {
    GoCampaignOrEvent();
  }
}

// Checks the choice and the prize, writes the battle's settings into InheritData and only then
// loads the command screen. Each early return leaves the player on this screen.
void DispCampaignManager::GoCampaignOrEvent() {
  const auto stage = stageNum.find(target);
  if (stage == stageNum.end()) {
    // No stage list (its build failed): there is nothing to go to.
    Log("Go: no stage chosen");
    return;
  }
  const int s = stage->second;
  // Cleared first, so that a prize noted for an earlier stage does not carry over to one that has
  // none or is already cleared.
  InheritData::Prize = false;
  InheritData::PrizePanzerNumber = StageData::NoPanzer;
  if (StageDataManager::IsPrizeStage(s) && !clearFlg) {
    // A prize tank needs a free place, so a player who already owns the maximum is stopped here
    // with the error dialog. A count equal to the limit is already full. Cleared stages skip this
    // check, as they give no prize again.
    if (UserStaticData::GetUserPanzerCount() >= UserStaticData::MaxOwnedPanzers) {
      PlaySe(SeError);
      if (MessageText) {
        MessageText->text = TextManager::Get(KEY::MSG_BUY_ERROR1);
        MessageText->color = ScreenLayout::ErrorText;
      }
      if (OKDialog) OKDialog->SetActive(true);
      return;
    }
    InheritData::Prize = true;
    InheritData::PrizePanzerNumber = StageDataManager::GetPrizePanzerNumber(s);
  }
  InheritData::CalledScene = CampaignScene;
  InheritData::Stage = BattleSceneName(InheritData::Mode, s);
  // Also what FillDropdown looks for when the player comes back, so the list opens on this stage
  // again.
  InheritData::StageNumber = s;
  InheritData::ClearReward = StageDataManager::GetClearReward(s);
  InheritData::SnowStage = StageDataManager::IsSnowStage(s);
  InheritData::DesertStage = StageDataManager::IsDesertStage(s);
  LoadScenes(CommandScene);
}

// The number is already in InheritData, so only the values derived from it are written. The
// lookups run inside the try, so an unknown battlefield is logged and no scene is loaded.
void DispCampaignManager::GoBattlefield() {
  const int s = InheritData::StageNumber;
  try {
    InheritData::ClearReward = StageDataManager::GetClearReward(s);
    InheritData::SnowStage = StageDataManager::IsSnowStage(s);
    InheritData::DesertStage = StageDataManager::IsDesertStage(s);
  } catch (const std::exception& e) {
    Log("Go: no battlefield " + std::to_string(s) + ": " + e.what());
    return;
  }
  InheritData::CalledScene = CampaignScene;
  LoadScenes(CommandBfScene);
}

// Goes back to the screen where this mode was chosen; the default branch serves the event modes.
void DispCampaignManager::ExitButton() {
  switch (InheritData::Mode) {
    case ModeType::Campaign:
      LoadScenes(BattleMenuScene);
      break;
    case ModeType::Battlefield:
      LoadScenes(BattlefieldScene);
      break;
    default:
      LoadScenes(EventScene);
      break;
  }
}

// ---- the sub-map viewer (no control opens it) ----

void DispCampaignManager::MapDetailDsp() {
  mapSubNum = 1;
  // Picture names count stages from 0, so stage 1 shows "Sub1_Stage_0".
  PanzerSheetText::ShowPicture(ImageMapDetail.Get(), spritesMap1, "Sub1_Stage_" + std::to_string(selectStageNum - 1));
  if (ButtonMapNext) ButtonMapNext->GetGameObject()->SetActive(true);
  // The first sub-map has nothing before it, so the viewer opens with only the forward button.
  if (ButtonMapBack) ButtonMapBack->GetGameObject()->SetActive(false);
  if (PanelMapDetail) PanelMapDetail->SetActive(true);
}

void DispCampaignManager::MapDetailNextButton() {
  // The counter stays within 1 to 3, even if the button is somehow pressed on the last sub-map.
  if (mapSubNum >= 3) return;
  ++mapSubNum;
  const std::vector<engine::SpritePtr>& sheet = mapSubNum == 2 ? spritesMap2 : spritesMap3;
  PanzerSheetText::ShowPicture(ImageMapDetail.Get(), sheet,
                               "Sub" + std::to_string(mapSubNum) + "_Stage_" + std::to_string(selectStageNum - 1));
  // Hidden once the third sub-map is reached; back is always possible after a step forward.
  if (ButtonMapNext) ButtonMapNext->GetGameObject()->SetActive(mapSubNum < 3);
  if (ButtonMapBack) ButtonMapBack->GetGameObject()->SetActive(true);
}

void DispCampaignManager::MapDetailBackButton() {
  if (mapSubNum <= 1) return;
  --mapSubNum;
  // A step back can end only on sub-map 1 or 2, so the choice is between two sheets.
  const std::vector<engine::SpritePtr>& sheet = mapSubNum == 1 ? spritesMap1 : spritesMap2;
  PanzerSheetText::ShowPicture(ImageMapDetail.Get(), sheet,
                               "Sub" + std::to_string(mapSubNum) + "_Stage_" + std::to_string(selectStageNum - 1));
  if (ButtonMapNext) ButtonMapNext->GetGameObject()->SetActive(true);
  if (ButtonMapBack) ButtonMapBack->GetGameObject()->SetActive(mapSubNum > 1);
}

void DispCampaignManager::MapDetailExitButton() {
  // The counter is left as it is, because MapDetailDsp sets it to 1 on each opening.
  if (PanelMapDetail) PanelMapDetail->SetActive(false);
}
