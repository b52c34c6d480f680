/*
 * Runs the title screen from its first frame to the request for the main menu. Start resets the
 * fade, starts the blinking prompt and loads the profile before the texts. GameStartButton only
 * shows the cover and sets FadeOut; Update then does the fade frame by frame and asks for the
 * menu. A failure on that path ends in ShowError, whose dialog DialogOKButton hides again.
 */
#include "screens/title/TitleManager.h"

#include <exception>
#include <stdexcept>

#include "core/Sound.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/App.h"

namespace {

// The ordinary button click of the effect player.
constexpr int kClickSound = 5;

void Click() {
  if (UserStaticData::IsSeMute()) return;
  if (Sound* sound = Sound::main.Get()) sound->PlaySound(kClickSound);
}

}  // namespace

TitleManager::TitleManager() { interval = 1.0f; }

void TitleManager::Start() {
  if (verText) verText->text = "Version " + engine::App::Version();
  FadeOut = false;
  Alpha = 0.0f;
  if (Black) Black->GetGameObject()->SetActive(false);
  startText = engine::GameObject::Find("TextStart");
  StartCoroutine(Blink());
  UserStaticData::LoadUserStaticData();
  // The texts come second: they are chosen by the profile's language.
  TextManager::Init();
}

// Looks the prompt up again after each wait, so a prompt that is gone is skipped. With interval 1
// it is hidden for one second and shown for the next.
engine::Routine TitleManager::Blink() {
  for (;;) {
    if (engine::GameObject* prompt = startText.Get()) prompt->SetActive(!prompt->IsActiveSelf());
    co_await engine::WaitForSeconds{interval};
  }
}

void TitleManager::Update() {
  if (!started) {
    started = true;
    if (engine::GameObject* guard = StartGuard.Get()) guard->SetActive(false);
  }
  if (!FadeOut || menuRequested) return;
  try {
    // Painted before Alpha grows, so the frame that finds Alpha at 1 or more draws the full cover
    // before the menu is asked for. With frames of 0.25 s the passes paint 0, 0.25, 0.5, 0.75 and
    // 1, and the fifth loads.
    if (Black) Black->color = engine::Color(0, 0, 0, Alpha);
    if (Alpha < 1.0f) {
      Alpha += engine::Time::deltaTime();
      return;
    }
    phaseStr = "phase2:";
    // The menu is asked for once, however long the cover stays up.
    menuRequested = true;
    if (!engine::SceneManager::LoadScene(MenuScene)) {
      throw std::runtime_error(std::string("no scene ") + MenuScene);
    }
  } catch (const std::exception& e) {
    ShowError("TitleManager Update:" + phaseStr + e.what());
  }
}

void TitleManager::GameStartButton() {
  Click();
  // The active cover doubles as the mark that the fade has begun: a second tap still clicks but
  // changes nothing.
  if (!Black || Black->GetGameObject()->IsActiveSelf()) return;
  Black->GetGameObject()->SetActive(true);
  FadeOut = true;
}

void TitleManager::DialogOKButton() {
  Click();
  if (engine::GameObject* dialog = OKDialog.Get()) dialog->SetActive(false);
}

void TitleManager::ShowError(const std::string& text) {
  if (engine::Text* message = MessageText.Get()) {
    message->text = text;
    message->color = engine::Color::Red();
  }
  if (engine::GameObject* dialog = OKDialog.Get()) dialog->SetActive(true);
}
