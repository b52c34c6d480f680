// ui_shots OUTDIR: draws each UI building block (the dialogs, the list) over
// a mock menu screen in the game's skin and saves one PNG per block into
// OUTDIR, the way the headless game draws its frames.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/NumberFormat.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalListLayout.h"

using namespace engine;

namespace {

const Color kFieldAtDusk{0.16f, 0.18f, 0.12f, 1.0f};
const Color kHeaderText{0.93f, 0.89f, 0.74f, 1.0f};

// A menu screen to put the dialogs over: a header with the points, a list
// of 30 tank slots and a back button.
GameObject* MockScreen() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>()->backgroundColor = kFieldAtDusk;

  GameObject* canvas = UiFactory::CreateCanvas();
  // Loaded here rather than taken from the factory's current skin, so the header and the row slots
  // use the sheet even in the shot that asks for the plain skin.
  const std::vector<SpritePtr> skin = SpriteSheet::LoadAll("UI/Skin");
  Image* header = UiFactory::CreateImage(canvas, "Header", UiRect::AnchoredAt({0.5f, 1}, {0, 0}, {720, 140}),
                                         SpriteSheet::Find(skin, "HeaderBar"), Color(0.3f, 0.32f, 0.26f, 1));
  // Without the sprite the header keeps the flat colour passed above; with it, a white tint leaves
  // the art's own colours unchanged.
  if (header->sprite) {
    header->color = Color::White();
    header->type = Image::Type::Sliced;
  }
  UiFactory::CreateText(header->GetGameObject(), "TextDataTecLvl", UiRect::AnchoredAt({0, 0.5f}, {30, 0}, {300, 60}),
                        "Tec Lv " + NumberFormat::Grouped(130), 38, TextAnchor::MiddleLeft, kHeaderText);
  UiFactory::CreateText(header->GetGameObject(), "TextDataPoint", UiRect::AnchoredAt({1, 0.5f}, {-30, 0}, {360, 60}),
                        NumberFormat::Grouped(1234567) + " P", 38, TextAnchor::MiddleRight, kHeaderText);

  ScrollRect* list = UiFactory::CreateScrollView(canvas, "PanzerList", UiRect::Centered(0, 20, 660, 1040), 0);
  auto* rows = list->GetContent()->GetGameObject()->AddComponent<VerticalListLayout>();
  // 30 rows of 130 with 29 gaps of 12 and 12 of padding come to 4260, about four times the 1040
  // height of the view, so the list is cut off as a long one would be.
  rows->rowHeight = 130;
  rows->spacing = 12;
  rows->paddingTop = rows->paddingBottom = 6;
  const SpritePtr slot = SpriteSheet::Find(skin, "ListSlot");
  for (int r = 1; r <= 30; ++r) {
    // Prices grow with the square of the row, from 1500 in row 1 to 1350000 in row 30, so the
    // labels cover short and long numbers.
    const std::string label =
        "Tank " + NumberFormat::Padded(r, 2) + "    " + NumberFormat::Grouped(1500LL * r * r) + " P";
    Button* b = UiFactory::CreateButton(rows->GetGameObject(), "PanzerButton" + NumberFormat::Padded(r, 2), UiRect{},
                                        label, {}, slot);
    // Relies on the button having a child named "Text" that holds a Text component; neither lookup
    // is checked.
    b->GetTransform()->Find("Text")->GetGameObject()->GetComponent<Text>()->color = kHeaderText;
  }
  // The rows were created with an empty rect, so the layout runs once all 30 exist.
  rows->Relayout();
  UiFactory::CreateButton(canvas, "ExitButton", UiRect::AnchoredAt({0, 0}, {30, 30}, {240, 112}), "Back");
  return canvas;
}

// One picture to take. build receives the canvas of a finished mock screen and adds its block on
// top; gameSkin chooses between the sheet's skin and a default UiSkin for what the factory makes.
// file names the output and also forms the scene name, so it must be unique.
struct Shot {
  const char* file;
  bool gameSkin;
  std::function<void(GameObject* canvas)> build;
};

// Built once, on the first call, and not changed afterwards, so references to its entries stay
// valid until the program ends. The scene callbacks in main depend on that.
const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots = {
      {"list.png", true, [](GameObject*) {}},
      {"dialog-ok.png", true,
       [](GameObject* canvas) {
         UiDialog d = UiFactory::CreateDialog(canvas, "OKDialog", "Not enough points.");
         d.message->color = Color::Red();
         // Each dialog builder switches its root on itself, so the picture does not depend on the
         // state in which the factory leaves a new dialog.
         d.root->SetActive(true);
       }},
      {"dialog-ok-plain-skin.png", false,
       [](GameObject* canvas) {
         UiFactory::CreateDialog(canvas, "OKDialog", "You bought a new tank.").root->SetActive(true);
       }},
      {"dialog-ok-cancel.png", true,
       [](GameObject* canvas) {
         UiFactory::CreateOkCancelDialog(canvas, "OKCancelDialog",
                                         "Reset this country's progress?\nCleared stages and technology level will "
                                         "be lost.",
                                         "OK", "Cancel", {}, {}, "Reset progress")
             .root->SetActive(true);
       }},
      {"dialog-toggle.png", true,
       [](GameObject* canvas) {
         UiToggleDialog d = UiFactory::CreateToggleDialog(
             canvas, "TopicDialog",
             "Drive with the stick on the left of the screen.\nLock on to an enemy with a lock button and press "
             "Fire to shoot. Watch your reload time and your rounds.\nYour front armour is the thickest: keep it "
             "towards the enemy and hit "
             "theirs from the side or rear.",
             "Don't show again", "OK", {}, "Tips");
         // Ticked before the picture is taken, so that the checkmark is visible in it.
         d.toggle->SetIsOnWithoutNotify(true);
         d.root->SetActive(true);
       }},
      {"dialog-chooser.png", true,
       [](GameObject* canvas) {
         UiFactory::CreateChooserDialog(canvas, "CountrySelectDialog", "Choose the country you will fight for.",
                                        {"Germany", "United Kingdom", "Soviet Union", "United States"}, {})
             .root->SetActive(true);
       }},
      {"dialog-chooser-long.png", true,
       [](GameObject* canvas) {
         // Twelve choices, against four in the previous shot, to show the chooser when its list is
         // longer than the dialog.
         std::vector<std::string> labels;
         for (int i = 1; i <= 12; ++i) labels.push_back("Battlefield " + std::to_string(i));
         UiFactory::CreateChooserDialog(canvas, "ChooserDialog", "More choices than fit scroll.", labels, {},
                                        "Battlefields")
             .root->SetActive(true);
       }},
  };
  return shots;
}

}  // namespace

// Exits with 2 on wrong usage, 1 when the skin sheet is absent or at least one picture failed, and
// 0 when every picture was saved.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::filesystem::create_directories(outDir);
  Host host;
  // MockScreen has a fallback for a header without art, so this check stops the run before it
  // saves pictures without the game's look.
  if (UiSkin::FromSheet("UI/Skin").dialog == nullptr) {
    std::fprintf(stderr, "ui_shots: no UI/Skin sheet; build the art first (cmake --build build)\n");
    return 1;
  }
  int failed = 0;
  for (const Shot& shot : Shots()) {
    const std::string scene = std::string("UiShot_") + shot.file;
    // Captures the entry by reference, which holds because Shots() keeps its vector in static
    // storage.
    SceneManager::RegisterScene(scene, [&shot] {
      // The skin is shared factory state, so it is set before MockScreen creates anything and set
      // anew for each shot; otherwise the plain shot's skin would carry over into the next one.
      UiFactory::SetSkin(shot.gameSkin ? UiSkin::FromSheet("UI/Skin") : UiSkin{});
      shot.build(MockScreen());
    });
    const std::string file = (outDir / shot.file).string();
    // The comma operator steps two frames only if the scene started, drops that result and lets
    // the screenshot decide. A failed shot is counted and the loop goes on to the next.
    if (!host.StartScene(scene) || (host.StepFrames(2), !host.SaveScreenshot(file))) {
      std::fprintf(stderr, "ui_shots: could not draw %s\n", file.c_str());
      ++failed;
    }
  }
  UiFactory::SetSkin({});
  std::printf("%zu pictures written to %s\n", Shots().size() - failed, outDir.string().c_str());
  return failed == 0 ? 0 : 1;
}
