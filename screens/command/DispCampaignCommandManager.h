#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/StageData.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"
#include "screens/common/DispManager.h"

// The squad command screen of scene "S0102Sub_CampaignCommand": the five
// squad slots filled from the tanks the current country owns. Slot 1 is
// the tank the player drives, slots 2 to 5 its escorts. Opened from the
// stage screen (CalledScene "S0102_Campaign") it keeps the stage's weight
// limit and its Go saves the squad and starts the battle, with the tips
// before it unless they are switched off; opened from the squad hub it
// only saves the squad and goes back there. Until Go nothing of the
// profile changes: the slots are a working copy, and back drops it.
//
// A slot holding no owned tank (999) is empty; so is a slot whose value
// names no tank of the owned list, which a damaged profile could hold.
class DispCampaignCommandManager : public DispManager {
 public:
  engine::Handle<engine::Image> InformationOrganization;
  // The screen body; the picker is moved onto its local position when opened.
  engine::Handle<engine::Image> PanelBody;
  // The owned-tank picker (30 rows), parked off the screen.
  engine::Handle<engine::Image> PanelSelectPanzer;
  engine::Handle<engine::Text> TitleMessageText;
  engine::Handle<engine::Text> CommitButtonText;
  engine::Handle<engine::Image> PanzerImage1;
  engine::Handle<engine::Text> NameText1;
  engine::Handle<engine::Text> SpecText1;
  engine::Handle<engine::Text> NoneText1;
  engine::Handle<engine::Image> PanzerImage2;
  engine::Handle<engine::Text> NameText2;
  engine::Handle<engine::Text> SpecText2;
  engine::Handle<engine::Text> NoneText2;
  engine::Handle<engine::Image> PanzerImage3;
  engine::Handle<engine::Text> NameText3;
  engine::Handle<engine::Text> SpecText3;
  engine::Handle<engine::Text> NoneText3;
  engine::Handle<engine::Image> PanzerImage4;
  engine::Handle<engine::Text> NameText4;
  engine::Handle<engine::Text> SpecText4;
  engine::Handle<engine::Text> NoneText4;
  engine::Handle<engine::Image> PanzerImage5;
  engine::Handle<engine::Text> NameText5;
  engine::Handle<engine::Text> SpecText5;
  engine::Handle<engine::Text> NoneText5;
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
  engine::Handle<engine::Button> Panzer1Button;
  engine::Handle<engine::Button> Panzer2Button;
  engine::Handle<engine::Button> Panzer3Button;
  engine::Handle<engine::Button> Panzer4Button;
  engine::Handle<engine::Button> Panzer5Button;
  engine::Handle<engine::Button> CommitButton;
  engine::Handle<engine::Text> ResetButtonText;
  engine::Handle<engine::Text> TroopsetUnitNumText;
  // The profile's squad as read at start (never changed here).
  std::vector<int> cmdList;
  // The working copy: five owned-list indices, 999 = empty.
  std::vector<int> cmdListWk;
  engine::Handle<engine::Image> iPanzer[5];
  engine::Handle<engine::Text> tName[5];
  engine::Handle<engine::Text> tSpec[5];
  engine::Handle<engine::Text> tNone[5];
  engine::Handle<engine::Button> panzerButton[5];
  // The side views of the own tanks (the command rule).
  std::vector<engine::SpritePtr> spritesSide;
  // The picker's parked local position, saved when it opens.
  engine::Vector2 posSv;
  // At least one filled slot is over the stage's weight limit.
  bool limitError = false;
  // The stage about to be fought (from the stage screen only).
  std::shared_ptr<const StageData> stageData;
  // The slot being filled, 0-based.
  int selectPanzerBtn = 0;

  static constexpr const char* CampaignScene = "S0102_Campaign";
  static constexpr const char* TroopsetScene = "S0101_Troopset";
  static constexpr int Slots = 5;
  static constexpr int PickerRows = 30;

  void GoButton();
  // OK of the tips.
  void GoButton2();
  void QuestionButton();
  void QuestionOkButton();
  void ResetButton();
  void ExitButton();
  void PanzerSelectButton1() { PanzerSelect(1); }
  void PanzerSelectButton2() { PanzerSelect(2); }
  void PanzerSelectButton3() { PanzerSelect(3); }
  void PanzerSelectButton4() { PanzerSelect(4); }
  void PanzerSelectButton5() { PanzerSelect(5); }
  // Opens the picker for slot num (1 to 5).
  void PanzerSelect(int num);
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
  // Owned-list index num sits in a slot of the working copy.
  bool isCommandListGermanyLocal(int num) const;

 protected:
  void Start() override;
  std::string KindName() const override { return "DispCampaignCommandManager"; }

 private:
  // Puts owned-list index num - 1 into the slot being filled (a tank
  // already in another slot changes places with it).
  void SelectFunc(int num);
  // Redraws the five slots and applies the weight limit.
  void DspSelectButton();
  void ClosePicker();
  void SetCommitUsable(bool usable);
};
