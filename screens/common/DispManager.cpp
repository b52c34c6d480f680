/*
 * Gives menu screens their common header, click sounds and message dialog, and changes scenes
 * behind a fade to black. A scene change is only recorded when asked for; the per-frame update
 * then darkens the cover and requests the scene once the opacity reaches 1. The cover's active
 * state and the fade flags together keep a second request out, and a failed load resets them all
 * so that the screen can be used again.
 */
#include "screens/common/DispManager.h"

#include <algorithm>
#include <exception>

#include "core/Sound.h"
#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/SceneManager.h"
#include "screens/common/PanzerPictures.h"

namespace {

// Texts longer than this many characters are shrunk to fit by SetText.
constexpr std::size_t kSetTextPlainLength = 8;

// Characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
  // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a character:
  // "é" is two bytes and counts as one.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void DispManager::PlaySe(int no) {
  if (UserStaticData::IsSeMute()) return;
  if (Sound* sound = Sound::main.Get()) sound->PlaySound(no);
}

void DispManager::Start() {
  try {
    if (TextDataTecLvl) TextDataTecLvl->text = CommaFormat(UserStaticData::GetTechnologyLevel());
    if (TextDataPoint) TextDataPoint->text = CommaFormat(UserStaticData::GetPoint());
    SetCountryImage(PanelCountryImage.Get(), UserStaticData::UseCountryType);
  } catch (const std::exception&) {
    // The header is decoration: the screen opens without it.
  }
}

void DispManager::Update() {
  if (!started) {
    // Start has run: touches may reach the screen from now on.
    started = true;
    if (engine::GameObject* guard = StartGuard.Get()) guard->SetActive(false);
  }
  // After a successful request the fade stays finished, so later frames do not ask for the scene
  // again.
  if (!FadeOut || loadRequested) return;
  if (engine::Image* cover = Black.Get()) cover->color = engine::Color(0, 0, 0, Alpha);
  // At rate 4 with frames of 0.1 s the cover is drawn at 0, 0.4 and 0.8; the third frame takes
  // Alpha to 1.2 and asks for the scene.
  Alpha += engine::Time::deltaTime() * static_cast<float>(rate);
  if (Alpha < 1.0f) return;
  loadRequested = true;
  if (engine::SceneManager::LoadScene(sceneName)) return;
  // No such scene (a screen not built yet): say so, and give the screen back.
  engine::Log::Write("DispManager: cannot open \"" + sceneName + "\" from \"" +
                     engine::SceneManager::GetActiveScene().name + "\": there is no such screen");
  // Everything LoadScenes and the fade test is put back, the cover included; anything left set
  // would block the next request or start it part way through.
  loadRequested = false;
  FadeOut = false;
  Alpha = 0.0f;
  if (engine::Image* cover = Black.Get()) cover->GetGameObject()->SetActive(false);
}

void DispManager::LoadScenes(const std::string& name) {
  PlaySe(SeClick);
  engine::Image* cover = Black.Get();
  if (cover != nullptr && cover->GetGameObject()->IsActiveSelf()) return;  // the first scene asked for wins
  // An active cover marks a running fade; without a cover, FadeOut alone has to tell.
  if (cover != nullptr) {
    cover->color = engine::Color(0, 0, 0, Alpha);
    cover->GetGameObject()->SetActive(true);
  } else if (FadeOut) {
    return;
  }
  FadeOut = true;
  sceneName = name;
}

void DispManager::LoadScenes(const std::string& name, int fadeRate) {
  // Set before the request is accepted or refused, so it also changes the speed of a fade already
  // running, and it stays for later calls that give no rate.
  rate = fadeRate;
  LoadScenes(name);
}

std::string DispManager::CommaFormat(int value) {
  return engine::NumberFormat::Grouped(std::min(value, MaxShownNumber));
}

void DispManager::SetCountryImage(engine::Image* img, CountryType ctype) {
  if (!UserStaticData::GetSelectCountry()) {
    if (engine::Image* own = PanelCountryImage.Get()) own->SetEnabled(false);
    return;
  }
  const std::string name = PanzerPictures::HeaderFlagName(ctype, UserStaticData::GetTechnologyLevelGermany(),
                                                          UserStaticData::GetTechnologyLevel());
  PanzerPictures::Show(img, engine::SpriteSheet::LoadAll(PanzerPictures::FlagSheet), name);
}

void DispManager::SetText(engine::Text* text, const std::string& str) {
  if (text == nullptr) return;
  // Nine characters switch best fit on, eight do not. It is never switched off here, so a text
  // that was once long keeps it for shorter strings.
  if (CharacterCount(str) > kSetTextPlainLength) text->resizeTextForBestFit = true;
  text->text = str;
}

void DispManager::DialogOKButton() {
  PlaySe(SeClick);
  if (engine::GameObject* dialog = OKDialog.Get()) dialog->SetActive(false);
}

void DispManager::AspectChange() {
  engine::Camera* camera = engine::Camera::GetMain();
  if (camera == nullptr || engine::Screen::width() <= 0) return;
  // The share of the screen's height that a picture twice as high as wide fills. At 1080 by 2400
  // it is 2 / 2.222 = 0.9, and the rectangle starts at 0.05 to leave equal bands. The width test
  // above prevents a division by zero.
  const float h = 2.0f / (static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()));
  camera->rect = {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
}
