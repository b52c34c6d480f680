#pragma once

// The squad command screen's scene "S0102Sub_CampaignCommand".
//
// Objects (besides the header, dialog and cover of every screen): the
// heading "InformationOrganization"; the body "PanelBody"; the title
// "TitleMessageText", "ResetButton" (caption "ResetButtonText") and the
// help button "QuestionButton"; the slot cards "Panzer1Button" ..
// "Panzer5Button" (each with "SlotNo<n>", "PanzerImage<n>", "NameText<n>",
// "SpecText<n>", "NoneText<n>"); "ButtonBack" and "CommitButton" (caption
// "CommitButtonText"); the picker "PanelSelectPanzer" with its rows
// "PanzerButton01" .. "PanzerButton30", "MenuExitButton" and
// "TroopsetUnitNumText"; the tips "TopicDialog" ("TopicMessage1" ..
// "TopicMessage4", "TopicToggle", "TopicToggleLabel", "TopicOKButton") and
// the same on request "QuestionDialog" ("QuestionMessage1" ..,
// "QuestionOKButton"); the component on "DispCampaignCommandManager".
class CampaignCommandScene {
 public:
  CampaignCommandScene() = delete;

  static constexpr const char* Name = "S0102Sub_CampaignCommand";

  static void Build();
};
