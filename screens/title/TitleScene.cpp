#include "screens/title/TitleScene.h"

#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/ScreenLayout.h"
#include "screens/title/TitleManager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;

// The picture under the game's name: a Tiger I in its late-war camouflage.
constexpr int kTitleTank = 9;
constexpr int kTitleTankSet = 3;
// The side views are drawn at 24 pixels a metre; the title shows this one larger.
constexpr float kTitlePictureWidth = 620.0f;
constexpr float kTitlePictureHeight = 300.0f;

constexpr int kTitleFont = 150;
constexpr int kPromptFont = 52;
constexpr int kVersionFont = 30;

// Where the cover and the error dialog go: over the whole title.
constexpr int kCoverCanvasOrder = 100;

// A label with a dark border, legible over the picture.
engine::Text* OutlinedLabel(GameObject* parent, const std::string& name, const UiRect& rect, const std::string& text,
                            int size) {
  engine::Text* label = ScreenLayout::CreateLabel(parent, name, rect, text, size);
  auto* outline = label->GetGameObject()->AddComponent<engine::Outline>();
  outline->effectColor = Color(0, 0, 0, 0.8f);
  outline->effectDistance = {3, 3};
  return label;
}

}  // namespace

void TitleScene::Build() {
  GameObject* canvas = ScreenLayout::CreateScreen();
  GameObject* holder = GameObject::Create("TitleManager", canvas->GetTransform());
  TitleManager* title = holder->AddComponent<TitleManager>();

  // The whole screen is the start button.
  engine::Image* area = UiFactory::CreateImage(canvas, "StartButton", UiRect::Fill(), nullptr, Color::Clear());
  auto* start = area->GetGameObject()->AddComponent<engine::Button>();
  start->onClick.AddListener(ScreenLayout::Call(title, &TitleManager::GameStartButton));

  OutlinedLabel(canvas, "TitleText", ScreenLayout::FromTop(250, 680, 200), "TANKS", kTitleFont);
  engine::Image* picture = UiFactory::CreateImage(canvas, "TitlePicture",
                                                  ScreenLayout::FromTop(500, kTitlePictureWidth, kTitlePictureHeight));
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  const auto own = PanzerPictures::OwnSheets(InheritData::CountryType::Germany, kTitleTankSet);
  if (!PanzerPictures::Show(picture, PanzerPictures::LoadSheets({own->side}), PanzerPictures::SideName(kTitleTank))) {
    picture->color = Color::Clear();
  }
  // Not a text of the language tables: the title shows it before they are loaded.
  OutlinedLabel(canvas, "TextStart", ScreenLayout::FromTop(1000, 680, 90), "TAP TO START", kPromptFont);
  title->verText = ScreenLayout::CreateLabel(
      canvas, "VersionText", UiRect::AnchoredAt({0.5f, 0}, {0, ScreenLayout::BottomRowY}, {680, 60}), "", kVersionFont);

  GameObject* covers = UiFactory::CreateCanvas("CoverCanvas", kCoverCanvasOrder);
  engine::Image* black = UiFactory::CreateImage(covers, "Black", UiRect::Fill(), nullptr, Color(0, 0, 0, 0));
  black->GetGameObject()->SetActive(false);
  title->Black = black;
  // Over the cover, so that an error of the fade can be read. Its OK reads
  // "OK" in every language: the texts are not loaded yet.
  engine::UiDialog dialog =
      UiFactory::CreateDialog(covers, "OKDialog", "", "OK", ScreenLayout::Call(title, &TitleManager::DialogOKButton));
  title->OKDialog = dialog.root;
  title->MessageText = dialog.message;
  title->StartGuard =
      UiFactory::CreateImage(covers, "StartGuard", UiRect::Fill(), nullptr, Color::Clear())->GetGameObject();
}
