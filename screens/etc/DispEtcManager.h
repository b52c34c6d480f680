#pragma once

#include <string>

#include "screens/common/DispManager.h"

// The other menu of scene "S0109_Etc": the privacy policy and the release
// notes in the system's browser, the way to the tutorial menu, and back to
// the main menu.
class DispEtcManager : public DispManager {
 public:
  // A tutorial hint dialog that no code of this screen opens, and its text.
  engine::ObjectHandle tuOKDialog;
  engine::Handle<engine::Text> tuMessageText;
  // The heading; its child "Text" shows INFORMATION_ETCMENU.
  engine::Handle<engine::Image> InformationMenu;
  // Captioned on two lines ("Privacy" / "Policy", "Release" / "Notes").
  engine::Handle<engine::Button> ButtonPrivacyPolicy;
  engine::Handle<engine::Button> ButtonReleaseNotes;
  // Kept for the scene; no code uses it.
  engine::Handle<engine::Text> CountrySelectText;
  // The way to the tutorial menu, captioned BUTTON_TUTORIAL.
  engine::Handle<engine::Button> ButtonTutorial;

  static constexpr const char* MenuScene = "S01_Menu";
  static constexpr const char* TutorialScene = "S0104_Tutorial";
  // The tutorial level that acknowledging the hints sets.
  static constexpr int HintsDoneLevel = 5;

  // The two pages' addresses (settings of the build).
  static std::string PrivacyPolicyUrl();
  static std::string ReleaseNotesUrl();

  void PrivacyPolicyButton();
  void ReleaseNotesButton();
  void TutorialButton();
  void ExitButton();
  void tuDialogOKButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispEtcManager"; }
};
