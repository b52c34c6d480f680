/*
 * Captions the other menu and carries out its buttons: two open a web page through the platform,
 * two change the scene, and one closes the tutorial hint. The page addresses come from macros that
 * the build must define, or the code does not compile. The widgets themselves are created and
 * bound in EtcScene::Build.
 */
#include "screens/etc/DispEtcManager.h"

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "engine/system/App.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"

namespace {
using KEY = TextManager::KEY;
}  // namespace

std::string DispEtcManager::PrivacyPolicyUrl() { return TANKS_PRIVACY_POLICY_URL; }

std::string DispEtcManager::ReleaseNotesUrl() { return TANKS_RELEASE_NOTES_URL; }

void DispEtcManager::Start() {
  DispManager::Start();
  ScreenLayout::SetCaption(InformationMenu, TextManager::Get(KEY::INFORMATION_ETCMENU));
  ScreenLayout::SetCaption(ButtonPrivacyPolicy, TextManager::Get(KEY::BUTTON_PRIVACYPOLICY1) + "\n" +
                                                    TextManager::Get(KEY::BUTTON_PRIVACYPOLICY2));
  ScreenLayout::SetCaption(ButtonReleaseNotes, TextManager::Get(KEY::BUTTON_RELEASENOTES1) + "\n" +
                                                   TextManager::Get(KEY::BUTTON_RELEASENOTES2));
  ScreenLayout::SetCaption(ButtonTutorial, TextManager::Get(KEY::BUTTON_TUTORIAL));
}

// The platform opens the page (web addresses only); the screen stays as it is.
void DispEtcManager::PrivacyPolicyButton() { engine::App::OpenURL(PrivacyPolicyUrl()); }

void DispEtcManager::ReleaseNotesButton() { engine::App::OpenURL(ReleaseNotesUrl()); }

void DispEtcManager::TutorialButton() { LoadScenes(TutorialScene); }

void DispEtcManager::ExitButton() { LoadScenes(MenuScene); }

// Swaps the hint for the ordinary message dialog, whose text is set before it is shown. The
// tutorial level, 5, is set before the save so that the save includes it.
void DispEtcManager::tuDialogOKButton() {
  PlaySe(SeClick);
  if (tuOKDialog) tuOKDialog->SetActive(false);
  PanzerSheetText::Set(MessageText.Get(),
                       TextManager::Get(KEY::TU_MENU_MSG4) + "\n" + TextManager::Get(KEY::TU_MENU_MSG5));
  if (OKDialog) OKDialog->SetActive(true);
  UserStaticData::SetTutorialLevel(HintsDoneLevel);
  UserStaticData::SaveUserStaticData();
}
