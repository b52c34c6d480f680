#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/StageData.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"
#include "screens/common/DispManager.h"

// The battlefield command screen of scene "S0102Sub_CampaignCommandBf":
// the player picks the one owned tank to fight a battlefield with, and sees
// the friendly units that fight beside it (three a page, each with a stats
// card) under their nations' flags. Go hands the tank to the battle
// (InheritData::CmdPanzer) and starts the battlefield, with the tips before
// it unless they are switched off; nothing of the profile changes but the
// tips switch. Every visit starts with no tank chosen.
class DispCampaignCommandManagerBf : public DispManager {
 public:
  engine::Handle<engine::Image> InformationOrganization;
  engine::Handle<engine::Image> PanelBody;
  engine::Handle<engine::Image> PanelSelectPanzer;
  engine::Handle<engine::Text> TitleMessageText;
  engine::Handle<engine::Text> CommitButtonText;
  engine::Handle<engine::Image> PanzerImage1;
  engine::Handle<engine::Text> NameText1;
  engine::Handle<engine::Text> SpecText1;
  engine::Handle<engine::Text> NoneText1;
  engine::ObjectHandle TopicDialog;
  engine::Handle<engine::Text> TopicMessage1;
  engine::Handle<engine::Text> TopicMessage2;
  engine::Handle<engine::Text> TopicMessage3;
  engine::Handle<engine::Text> TopicMessage4;
  engine::Handle<engine::Text> TopicToggleLabel;
  engine::Handle<engine::Toggle> TopicToggle;
  engine::ObjectHandle QuestionDialog;
  engine::Handle<engine::Text> QuestionMessage1;
  engine::Handle<engine::Text> QuestionMessage2;
  engine::Handle<engine::Text> QuestionMessage3;
  engine::Handle<engine::Text> QuestionMessage4;
  // The slot button; its picture's colour marks an overweight tank.
  engine::Handle<engine::Button> Panzer1Button;
  engine::Handle<engine::Button> CommitButton;
  engine::Handle<engine::Text> TroopsetUnitNumText;
  // The side views of the player's tanks (the battlefield command rule).
  std::vector<engine::SpritePtr> spritesSide;
  // The picker's parked local position.
  engine::Vector2 posSv;
  // The chosen tank is over the weight limit.
  bool limitError = false;
  // The battlefield's stage record.
  std::shared_ptr<const StageData> stageData;
  // Friendly units' page shown, 1 or 2.
  int pageNum = 1;
  // Slot button number - 1, set when the picker opens.
  int selectPanzerBtn = 0;
  // Detail buttons of friendly positions 2 and 3 (position 1's is always usable).
  engine::Handle<engine::Button> FriendButton2;
  engine::Handle<engine::Button> FriendButton3;
  engine::Handle<engine::Image> FriendImage1;
  engine::Handle<engine::Image> FriendImage2;
  engine::Handle<engine::Image> FriendImage3;
  engine::Handle<engine::Text> FriendliesText;
  // Up to three flags of the friendly forces.
  engine::Handle<engine::Image> FriendliesImage;
  engine::Handle<engine::Image> FriendliesImage2;
  engine::Handle<engine::Image> FriendliesImage3;
  // The page switch; gone when the stage has one page.
  engine::Handle<engine::Button> NextButton;
  // The friendly unit's stats card.
  engine::ObjectHandle PanzerDetail;
  engine::Handle<engine::Image> FriendDetailSideImage;
  engine::Handle<engine::Image> FriendDetailTopImage;
  engine::Handle<engine::Text> FriendDetailPzNameText;
  engine::Handle<engine::Text> FriendDetailBulletNumText;
  engine::Handle<engine::Text> FriendDetailLoadTimeText;
  engine::Handle<engine::Text> FriendDetailMaxHPText;
  engine::Handle<engine::Text> FriendDetailPenetratingPWText;
  engine::Handle<engine::Text> FriendDetailDamageText;
  engine::Handle<engine::Text> FriendDetailTurretSpdText;
  engine::Handle<engine::Text> FriendDetailFrontArmorText;
  engine::Handle<engine::Text> FriendDetailSideArmorText;
  engine::Handle<engine::Text> FriendDetailRearArmorText;
  engine::Handle<engine::Text> FriendDetailFwSpeedText;
  engine::Handle<engine::Text> FriendDetailBkSpeedText;
  engine::Handle<engine::Text> FriendDetailPivotTurnSpdText;
  engine::Handle<engine::Text> FriendDetailFrontAngleText;
  engine::Handle<engine::Text> FriendDetailSideAngleText;
  engine::Handle<engine::Text> FriendDetailRearAngleText;
  engine::Handle<engine::Text> FriendDetailPlusMaxHPText;
  engine::Handle<engine::Text> FriendDetailPlusPenetratingPWText;
  engine::Handle<engine::Text> FriendDetailPlusDamageText;
  engine::Handle<engine::Text> FriendDetailPlusTurretSpdText;
  engine::Handle<engine::Text> FriendDetailPlusFrontArmorText;
  engine::Handle<engine::Text> FriendDetailPlusSideArmorText;
  engine::Handle<engine::Text> FriendDetailPlusRearArmorText;
  engine::Handle<engine::Text> FriendDetailPlusFwSpeedText;
  engine::Handle<engine::Text> FriendDetailPlusBkSpeedText;
  engine::Handle<engine::Text> FriendDetailPlusPivotTurnSpdText;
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
  // The friends' side and top views.
  std::vector<engine::SpritePtr> spritesFriend;
  std::vector<engine::SpritePtr> spritesFriendTop;
  // Six buttons; not used.
  engine::Handle<engine::Button> panzerFriendButton[6];
  // The chosen tank as an owned-list index; 999 = none.
  int cmdPanzer = 999;
  // Suffix of the friends' sprite names.
  std::string subStr;

  // Not a field of the design: the detail button of friendly position 1,
  // so that an empty first position can switch it off too.
  engine::Handle<engine::Button> FriendButton1;

  static constexpr int FriendsPerPage = 3;
  static constexpr int PickerRows = 30;

  void GoButton();
  void GoButton2();
  void QuestionButton();
  void QuestionOkButton();
  void ExitButton();
  void PanzerSelectButton1() { PanzerSelect(1); }
  void PanzerSelectButton2() { PanzerSelect(2); }
  void PanzerSelectButton3() { PanzerSelect(3); }
  void PanzerSelectButton4() { PanzerSelect(4); }
  void PanzerSelectButton5() { PanzerSelect(5); }
  void MenuButton1() { SelectFunc(1); }
  void MenuButton2() { SelectFunc(2); }
  void MenuButton3() { SelectFunc(3); }
  void MenuButton4() { SelectFunc(4); }
  void MenuButton5() { SelectFunc(5); }
  void MenuButton6() { SelectFunc(6); }
  void MenuButton7() { SelectFunc(7); }
  void MenuButton8() { SelectFunc(8); }
  void MenuButton9() { SelectFunc(9); }
  void MenuButton10() { SelectFunc(10); }
  void MenuButton11() { SelectFunc(11); }
  void MenuButton12() { SelectFunc(12); }
  void MenuButton13() { SelectFunc(13); }
  void MenuButton14() { SelectFunc(14); }
  void MenuButton15() { SelectFunc(15); }
  void MenuButton16() { SelectFunc(16); }
  void MenuButton17() { SelectFunc(17); }
  void MenuButton18() { SelectFunc(18); }
  void MenuButton19() { SelectFunc(19); }
  void MenuButton20() { SelectFunc(20); }
  void MenuButton21() { SelectFunc(21); }
  void MenuButton22() { SelectFunc(22); }
  void MenuButton23() { SelectFunc(23); }
  void MenuButton24() { SelectFunc(24); }
  void MenuButton25() { SelectFunc(25); }
  void MenuButton26() { SelectFunc(26); }
  void MenuButton27() { SelectFunc(27); }
  void MenuButton28() { SelectFunc(28); }
  void MenuButton29() { SelectFunc(29); }
  void MenuButton30() { SelectFunc(30); }
  void MenuExitButton();
  void NextButtonProc();
  void FriendDetailButton1();
  void FriendDetailButton2();
  void FriendDetailButton3();
  void DialogBackButton();
  // Puts the flag of nation ctype on battlefield StageNumber into img.
  void SetCountryImageBf(engine::Image* img, int StageNumber, int ctype);
  // num is the chosen tank.
  bool isCommandListGermanyLocal(int num) const;
  // Opens the picker (num: the slot button, 1).
  void PanzerSelect(int num);

 protected:
  void Start() override;
  std::string KindName() const override { return "DispCampaignCommandManagerBf"; }

 private:
  void SelectFunc(int num);
  void DspSelectButton();
  void DspFriendData();
  void SetFriendData(int pzNum);
  void FriendDetail(int position);
  void ClosePicker();
  // The friendly unit at slot 1..6 of the stage (999 when none or no record).
  int FriendNumber(int slot) const;
};
