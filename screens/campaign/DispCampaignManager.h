#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/StageData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "screens/common/DispManager.h"

// The stage screen of scene "S0102_Campaign", for every mode. Half a
// second after it opens (the updating overlay covers it meanwhile) it
// builds the stage list of the current country and mode and offers the
// stages unlocked so far, newest first (campaign and events), or shows the
// battlefield chosen on the battlefield list. For the stage shown it gives
// the win and lose conditions with the stage's hazards, its map or its
// enemy tanks (three a page, each with a stats card), the prize note and,
// on battlefields, the best time. Go writes the stage into InheritData and
// opens the squad command screen, or the battlefield command screen; back
// leads to the screen the mode came from.
//
// A stage whose record, map or enemy picture is missing shows nothing in
// that place and says so in the debug log; an empty enemy slot shows no
// picture and no button.
class DispCampaignManager : public DispManager {
 public:
  using ModeType = InheritData::ModeType;

  engine::Handle<engine::Image> InformationCampaign;
  engine::Handle<engine::Text> LabelCampaign;
  engine::Handle<engine::Dropdown> dropdown;
  engine::Handle<engine::Text> FinalStageText;
  engine::Handle<engine::Text> WinText;
  engine::Handle<engine::Text> LoseText;
  engine::Handle<engine::Text> WinConditionsText;
  engine::Handle<engine::Text> LoseConditionsText;
  engine::Handle<engine::Button> EnemyButton2;
  engine::Handle<engine::Button> EnemyButton3;
  engine::Handle<engine::Image> EnemyImage1;
  engine::Handle<engine::Image> EnemyImage2;
  engine::Handle<engine::Image> EnemyImage3;
  // The page button; its child "Text" shows BUTTON_NEXT (the same button as NextButton).
  engine::Handle<engine::Button> ButtonNext;
  engine::Handle<engine::Text> PrizeText;
  engine::Handle<engine::Image> ButtonMapEnemyChgImage;
  engine::ObjectHandle PanelMap;
  engine::ObjectHandle PanelEnemy;
  // Shows the stage's map; its button behaviour is switched off.
  engine::Handle<engine::Button> ButtonMap;
  // The sub-map viewer, which no control opens.
  engine::ObjectHandle PanelMapDetail;
  engine::Handle<engine::Image> ImageMapDetail;
  engine::Handle<engine::Button> ButtonMapNext;
  engine::Handle<engine::Button> ButtonMapBack;
  engine::ObjectHandle TimePanel;
  engine::Handle<engine::Text> PlayTimeText;
  engine::Handle<engine::Text> TimeLabel;
  // Hidden for stages with one enemy page.
  engine::Handle<engine::Button> NextButton;
  engine::Handle<engine::Image> UpdateImage;
  engine::Handle<engine::Text> UpdateText;
  // The enemy stats card.
  engine::ObjectHandle PanzerDetail;
  engine::Handle<engine::Image> EnemyDetailSideImage;
  engine::Handle<engine::Image> EnemyDetailTopImage;
  engine::Handle<engine::Text> EnemyDetailPzNameText;
  engine::Handle<engine::Text> EnemyDetailBulletNumText;
  engine::Handle<engine::Text> EnemyDetailLoadTimeText;
  engine::Handle<engine::Text> EnemyDetailMaxHPText;
  engine::Handle<engine::Text> EnemyDetailPenetratingPWText;
  engine::Handle<engine::Text> EnemyDetailDamageText;
  engine::Handle<engine::Text> EnemyDetailTurretSpdText;
  engine::Handle<engine::Text> EnemyDetailFrontArmorText;
  engine::Handle<engine::Text> EnemyDetailSideArmorText;
  engine::Handle<engine::Text> EnemyDetailRearArmorText;
  engine::Handle<engine::Text> EnemyDetailFwSpeedText;
  engine::Handle<engine::Text> EnemyDetailBkSpeedText;
  engine::Handle<engine::Text> EnemyDetailPivotTurnSpdText;
  engine::Handle<engine::Text> EnemyDetailFrontAngleText;
  engine::Handle<engine::Text> EnemyDetailSideAngleText;
  engine::Handle<engine::Text> EnemyDetailRearAngleText;
  engine::Handle<engine::Text> EnemyDetailPlusMaxHPText;
  engine::Handle<engine::Text> EnemyDetailPlusPenetratingPWText;
  engine::Handle<engine::Text> EnemyDetailPlusDamageText;
  engine::Handle<engine::Text> EnemyDetailPlusTurretSpdText;
  engine::Handle<engine::Text> EnemyDetailPlusFrontArmorText;
  engine::Handle<engine::Text> EnemyDetailPlusSideArmorText;
  engine::Handle<engine::Text> EnemyDetailPlusRearArmorText;
  engine::Handle<engine::Text> EnemyDetailPlusFwSpeedText;
  engine::Handle<engine::Text> EnemyDetailPlusBkSpeedText;
  engine::Handle<engine::Text> EnemyDetailPlusPivotTurnSpdText;
  engine::Handle<engine::Text> LblBullets;
  engine::Handle<engine::Text> LblLoadTime;
  engine::Handle<engine::Text> LblHP;
  engine::Handle<engine::Text> LblPenetration;
  engine::Handle<engine::Text> LblDamage;
  engine::Handle<engine::Text> LblTurretTurning;
  engine::Handle<engine::Text> LblFrontArmor;
  engine::Handle<engine::Text> LblSideArmor;
  engine::Handle<engine::Text> LblRearArmor;
  engine::Handle<engine::Text> LblForwardSpeed;
  engine::Handle<engine::Text> LblBackSpeed;
  engine::Handle<engine::Text> LblBodyTurning;
  // Side and top views of the enemies this screen can show.
  std::vector<engine::SpritePtr> spritesEnemy;
  std::vector<engine::SpritePtr> spritesEnemyTop;
  // Map pictures of sub-maps 1, 2, 3; only the first is loaded.
  std::vector<engine::SpritePtr> spritesMap1;
  std::vector<engine::SpritePtr> spritesMap2;
  std::vector<engine::SpritePtr> spritesMap3;
  // Dropdown position -> stage number, and back.
  std::map<int, int> stageNum;
  std::map<int, int> indexNum;
  // The dropdown position chosen.
  int target = 0;
  // The stage shown is already cleared.
  bool clearFlg = false;
  // Tank numbers of the shown stage's six enemy slots (999 = empty).
  int DetailPzNum[6] = {StageData::NoPanzer, StageData::NoPanzer, StageData::NoPanzer,
                        StageData::NoPanzer, StageData::NoPanzer, StageData::NoPanzer};
  // The map panel is the one shown (the switch then shows the enemies).
  bool mapEnemyChg = true;
  // Page 1..3 of the sub-map viewer.
  int mapSubNum = 1;
  // The stage shown, 1-based in the stage list.
  int selectStageNum = 0;
  // Suffix of the enemy sprite names.
  std::string sPlus;
  // The record of the stage shown.
  std::shared_ptr<const StageData> sData;
  // Enemy page, 1 or 2.
  int pageNum = 1;

  // Not a field of the design: the button on the first enemy picture, so
  // that an empty first slot can switch it off too.
  engine::Handle<engine::Button> EnemyButton1;

  static constexpr const char* CommandScene = "S0102Sub_CampaignCommand";
  static constexpr const char* CommandBfScene = "S0102Sub_CampaignCommandBf";
  static constexpr const char* CampaignScene = "S0102_Campaign";
  static constexpr const char* BattleMenuScene = "S0100_BattleMenu";
  static constexpr const char* EventScene = "S0103_Event";
  static constexpr const char* BattlefieldScene = "S0108_Battlefield";
  // The set-up runs this long after the start, under the updating overlay.
  static constexpr float StartMainDelay = 0.5f;
  static constexpr int EnemySlots = 6;
  static constexpr int EnemiesPerPage = 3;

  // The battle scene of stage s in a mode: "Stage007", "EventStage003".
  static std::string BattleSceneName(ModeType mode, int s);
  // A best time as the screen shows it: "02:05", "--:--" for none.
  static std::string BestTimeText(int seconds);

  DispCampaignManager();

  void GoButton();
  void ExitButton();
  void OnValueChanged(int value);
  void NextButtonProc();
  void EnemyDetailButton1();
  void EnemyDetailButton2();
  void EnemyDetailButton3();
  void DialogBackButton();
  void MapEnemyChangeButton();
  void MapDetailDsp();
  void MapDetailNextButton();
  void MapDetailBackButton();
  void MapDetailExitButton();

 protected:
  void Awake() override;
  void Start() override;
  std::string KindName() const override { return "DispCampaignManager"; }

 private:
  void StartMain();
  // The stage dropdown of the unlocked stages, newest first.
  void FillDropdown();
  void DspConditions();
  void DispBestTime();
  void DispImage();
  void SetEnemyData(int pzNum);
  void EnemyDetail(int position);
  void EnemyDsp();
  void MapDsp();
  void GoCampaignOrEvent();
  void GoBattlefield();
  // The suffix of the enemy pictures for the stage shown.
  void SetSuffix();
  // Shows the map picture of the stage shown on ButtonMap's image.
  void ShowMap();
};
