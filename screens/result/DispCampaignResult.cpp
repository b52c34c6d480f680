/*
 * Shows the outcome of the battle just fought and credits its points. Start reads the outcome from
 * the static InheritData, fills the texts and leaves the battle's points in getPoint; ExitButton
 * multiplies and credits that sum, saves the profile and loads the stage screen. In between, a
 * delayed call of DelayMethod2 hides the overlay and enables OK. Handles are tested before use, so
 * the points are worked out even when a text is not there.
 */
#include "screens/result/DispCampaignResult.h"

#include "core/InheritData.h"
#include "core/MainSoundScript.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"

namespace {

using KEY = TextManager::KEY;

// The battlefields that have a name of their own on their button.
constexpr int kNamedBattlefields = 12;

}  // namespace

const engine::Color DispCampaignResult::WonColor{1.0f, 1.0f, 0.0f, 1.0f};
const engine::Color DispCampaignResult::FailedColor{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color DispCampaignResult::UnusableCaption{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};

// Minutes are not split into hours: 3725 seconds become "62:05".
std::string DispCampaignResult::ClearTimeString(int seconds) {
  return engine::NumberFormat::Padded(seconds / 60, 2) + ":" + engine::NumberFormat::Padded(seconds % 60, 2);
}

DispCampaignResult::DispCampaignResult() {
  // Start invokes the method by this name, so the two strings have to stay equal.
  RegisterMethod("DelayMethod2", [this] { DelayMethod2(); });
}

void DispCampaignResult::Start() {
  DispManager::Start();
  // The music stopped before the battle: it comes back now.
  if (!UserStaticData::IsBgmMute()) {
    if (MainSoundScript* music = MainSoundScript::main.Get()) music->PlaySound();
  }
  if (CMButtonText) {
    CMButtonText->text = "-----";
    CMButtonText->color = UnusableCaption;
  }
  if (CMButtonObj) CMButtonObj->interactable = false;
  // OK is not switched off here: CampaignResultScene::Build creates it unusable, and this call is
  // what makes it usable.
  Invoke("DelayMethod2", OkDelay);

  if (OKButtonText) OKButtonText->text = TextManager::Get(KEY::BUTTON_RESULT_OK);
  if (StageText) StageText->text = TextManager::Get(KEY::LABEL_STAGE);
  if (RewardText) RewardText->text = TextManager::Get(KEY::LABEL_REWARD);
  if (VehiclesDestroyedText) VehiclesDestroyedText->text = TextManager::Get(KEY::LABEL_VEHICLES_DESTROYED);
  if (UpdateText) UpdateText->text = TextManager::Get(KEY::LABEL_UPDATEMSG);

  const bool battlefield = InheritData::Mode == InheritData::ModeType::Battlefield;
  if (battlefield) {
    if (ClearTimeLabelText) ClearTimeLabelText->text = TextManager::Get(KEY::LABEL_CLEARTIME);
    if (ClearTimeText) ClearTimeText->text = ClearTimeString(InheritData::ClearTime);
  } else {
    if (ClearTimeLabelText) ClearTimeLabelText->GetGameObject()->SetActive(false);
    if (ClearTimeText) ClearTimeText->GetGameObject()->SetActive(false);
  }

  if (InheritData::GameClear) {
    if (ResultText) {
      ResultText->text = TextManager::Get(KEY::RESULT_COMPLETE);
      ResultText->color = WonColor;
    }
    if (RewardMoneyText) RewardMoneyText->text = engine::NumberFormat::Grouped(InheritData::ClearReward);
    getPoint = InheritData::ClearReward;
    // Recorded now, saved with the points by OK.
    UserStaticData::AddClearStage(InheritData::StageNumber);
  } else {
    if (ResultText) {
      ResultText->text = TextManager::Get(KEY::RESULT_FAILED);
      ResultText->color = FailedColor;
    }
    if (RewardMoneyText) RewardMoneyText->text = "0";
    getPoint = 0;
  }

  if (StageNumText) {
    if (battlefield) {
      const int b = InheritData::StageNumber;
      // Battlefield 3 reads the key BUTTON_BATTLEFIELD_3_1. A number outside 1 to 12 leaves the
      // text as the scene built it, blank.
      if (b >= 1 && b <= kNamedBattlefields)
        StageNumText->text = TextManager::Get("BUTTON_BATTLEFIELD_" + std::to_string(b) + "_1");
      StageNumText->fontSize = BattlefieldNameFont;
    } else {
      StageNumText->text = std::to_string(InheritData::StageNumber);
      StageNumText->fontSize = StageNumberFont;
    }
    // The scene built this cell with a best-fit maximum of 40; unless the maximum follows, a
    // battlefield's name could grow past its 30.
    StageNumText->resizeTextMaxSize = StageNumText->fontSize;
  }

  if (VehiclesDestroyedNumText) VehiclesDestroyedNumText->text = engine::NumberFormat::Grouped(InheritData::DefeatCnt);
  if (VehiclesDestroyedMoneyText)
    VehiclesDestroyedMoneyText->text = engine::NumberFormat::Grouped(InheritData::DefeatPoint);
  // Destroyed enemies count after a lost battle too. With a reward of 500 and 120 for enemies,
  // getPoint is 620 when won and 120 when lost, and OK credits 2480 or 480. The texts show the
  // amounts before the multiplier.
  getPoint += InheritData::DefeatPoint;
}

void DispCampaignResult::Update() { DispManager::Update(); }

void DispCampaignResult::DelayMethod2() {
  if (OKButtonObj) OKButtonObj->interactable = true;
  if (UpdateText) UpdateText->SetEnabled(false);
  if (UpdateImage) UpdateImage->SetEnabled(false);
}

void DispCampaignResult::ExitButton() {
  // The battle's points are credited once, however often OK is tapped.
  if (credited) return;
  // Set before the sum is touched, because getPoint is multiplied in place: a second pass would
  // turn 2480 into 9920.
  credited = true;
  engine::Log::Write("getPoint=" + std::to_string(getPoint));
  getPoint *= PointMultiplier;
  engine::Log::Write("getPoint*4=" + std::to_string(getPoint));
  UserStaticData::AddPoint(getPoint);
  UserStaticData::SetBestTime();
  UserStaticData::SaveUserStaticData();
  // Comes after the best time and the save, so both still run under the number of the stage just
  // fought.
  InheritData::StageNumber = StageDataManager::GetNextStage();
  LoadScenes(CampaignScene);
}
