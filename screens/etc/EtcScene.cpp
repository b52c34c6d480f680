/*
 * Builds the other menu: a heading, three large buttons stacked downwards, the back button and the
 * tutorial hint dialog, with their actions bound to DispEtcManager methods. The large buttons are
 * made without text; DispEtcManager::Start writes their captions and the heading's.
 */
#include "screens/etc/EtcScene.h"

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "screens/common/ScreenLayout.h"
#include "screens/etc/DispEtcManager.h"

namespace {

using KEY = TextManager::KEY;

constexpr float kFirstButtonTop = ScreenLayout::ContentTop + 32.0f;
// The distance between the tops of two neighbouring buttons, which leaves a gap of 44. The third
// button therefore starts at ContentTop + 32 + 2 * (LargeButtonHeight + 44).
constexpr float kButtonStep = ScreenLayout::LargeButtonHeight + 44.0f;

}  // namespace

void EtcScene::Build() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<DispEtcManager>(canvas, "DispEtcManager");
  screen->InformationMenu = ScreenLayout::CreateHeading(canvas, "InformationMenu");
  float top = kFirstButtonTop;
  screen->ButtonPrivacyPolicy = ScreenLayout::CreateLargeButton(
      canvas, "ButtonPrivacyPolicy", top, ScreenLayout::Call(screen, &DispEtcManager::PrivacyPolicyButton));
  top += kButtonStep;
  screen->ButtonReleaseNotes = ScreenLayout::CreateLargeButton(
      canvas, "ButtonReleaseNotes", top, ScreenLayout::Call(screen, &DispEtcManager::ReleaseNotesButton));
  top += kButtonStep;
  screen->ButtonTutorial = ScreenLayout::CreateLargeButton(
      canvas, "ButtonTutorial", top, ScreenLayout::Call(screen, &DispEtcManager::TutorialButton), "", true);
  screen->ButtonBack = ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &DispEtcManager::ExitButton));

  const std::string hintText = TextManager::Get(KEY::TU_MENU_MSG1) + "\n" + TextManager::Get(KEY::TU_MENU_MSG2) + "\n" +
                               TextManager::Get(KEY::TU_MENU_MSG3);
  engine::UiDialog hints = ScreenLayout::CreateMessageDialog(
      canvas, "tuOKDialog", ScreenLayout::Call(screen, &DispEtcManager::tuDialogOKButton), hintText);
  // The shared helper builds the dialog, so its text and button are renamed here to names that
  // belong to the hint.
  hints.message->GetGameObject()->SetName("tuMessageText");
  hints.ok->GetGameObject()->SetName("tuOKButton");
  screen->tuOKDialog = hints.root;
  screen->tuMessageText = hints.message;
}
