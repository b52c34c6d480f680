#pragma once

// The battlefield command screen's scene "S0102Sub_CampaignCommandBf".
//
// Objects (besides the header, dialog and cover of every screen): the
// heading "InformationOrganization"; the body "PanelBody"; the title
// "TitleMessageText" and the help button "QuestionButton"; the one slot
// card "Panzer1Button" ("PanzerImage1", "NameText1", "SpecText1",
// "NoneText1"); "FriendliesText" and the flags "FriendliesImage",
// "FriendliesImage2", "FriendliesImage3"; the friends' cards
// "FriendButton1" .. "FriendButton3" (pictures "FriendImage1" ..) and the
// page button "NextButton"; "ButtonBack" and "CommitButton" (caption
// "CommitButtonText"); the picker "PanelSelectPanzer" (rows
// "PanzerButton01" .., "MenuExitButton", "TroopsetUnitNumText"); the
// friends' card "PanzerDetail" (texts "FriendDetail...", close
// "ExitButtonSub"); the tips "TopicDialog" and "QuestionDialog" (as on
// the squad command screen); the component on
// "DispCampaignCommandManagerBf".
class CampaignCommandBfScene {
 public:
  CampaignCommandBfScene() = delete;

  static constexpr const char* Name = "S0102Sub_CampaignCommandBf";

  static void Build();
};
