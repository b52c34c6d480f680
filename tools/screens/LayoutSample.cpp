// screens_layout_sample OUTDIR: draws the parts that every owned-tank
// screen shares, filled the way those screens fill them (header, heading,
// the tank slot list with the owned-tank counter, the back button, the
// message dialog, the updating overlay), and saves them into OUTDIR as
// layout-*.png. It shows what a screen built on ScreenLayout looks like
// before the screens that use these parts exist; it is no scene of the game.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/NumberFormat.h"
#include "engine/host/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/ScreenLayout.h"
#include "screens/common/ScreenScenes.h"

namespace {

using CountryType = InheritData::CountryType;
using KEY = TextManager::KEY;

// A player some way into the German campaign, with seven tanks.
void SampleProfile() {
  UserStaticData::SelectCountry = true;
  UserStaticData::UseCountryType = CountryType::Germany;
  // A reference, so the assignments below change the stored record that the screen builders read
  // back through UserStaticData.
  UserStaticData::CountryData& germany = UserStaticData::UseCountryData[CountryType::Germany];
  germany.TechnologyLevel = 72;
  germany.PointValue = 48250;
  germany.PanzerList.clear();
  // The order matters: other code here picks tanks by their position in this list. Position 4,
  // counted from zero, is tank number 9.
  for (int number : {1, 2, 3, 4, 9, 14, 16}) {
    UserPanzerCustomData tank;
    tank.PanzerNumber = number;
    germany.PanzerList.push_back(tank);
  }
  germany.PanzerList[4].MaxHPAdd = 3;
  // The entries are zero-based positions in PanzerList, not tank numbers: 4, 0 and 2 stand for
  // tanks 9, 1 and 3. The last two places stay empty.
  germany.CmdList = {4, 0, 2, UserStaticData::EmptySlot, UserStaticData::EmptySlot};
  PanzerDataManager::PanzerDataSet();
}

// Finds a slot's child by name and gives its Text, or null when there is no such child.
// BuildSampleScreen uses the result unchecked, so the names it passes must match the children that
// CreateTankSlotList gives a slot.
engine::Text* Child(engine::GameObject* slot, const std::string& name) {
  engine::Transform* t = slot->GetTransform()->Find(name);
  return t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

// What the sale screen does with its slots: the owned tanks in order.
void BuildSampleScreen() {
  engine::GameObject* canvas = ScreenLayout::CreateScreen();
  // The shot of the dialog finds this object again by the name "SampleScreen", so the two strings
  // must stay the same.
  DispManager* screen = ScreenLayout::AddScreen<DispManager>(canvas, "SampleScreen");
  (void)screen;
  ScreenLayout::CreateHeading(canvas, "InformationSell", TextManager::Get(KEY::INFORMATION_SELL));
  engine::UiRect listRect = ScreenLayout::ContentRect();
  listRect.size.y -= 60;  // room for the counter under the list
  // Half of the 60 units taken off the height. With the position at the rectangle's centre, the
  // top edge stays where it was and only the bottom edge rises, by 60.
  listRect.position.y += 30;
  ScreenLayout::CreateTankSlotList(canvas, "PanzerList", listRect, {});
  engine::Text* counter = ScreenLayout::CreateLabel(
      canvas, "TroopsetUnitNumText",
      engine::UiRect::AnchoredAt({1, 0}, {-ScreenLayout::Margin, ScreenLayout::BottomRowY + 20}, {300, 70}), "",
      ScreenLayout::BodyFont, engine::TextAnchor::MiddleRight);
  ScreenLayout::CreateBackButton(canvas, {});

  const auto sheets = PanzerPictures::OwnSheets(
      CountryType::Germany, PanzerPictures::LevelRuleSet(CountryType::Germany, UserStaticData::GetTechnologyLevel()));
  // Loaded once, ahead of the loop, because every slot takes its side picture from the same
  // sheets.
  const auto sides = PanzerPictures::LoadSheets({sheets->side});
  const auto& owned = UserStaticData::GetUserPanzerData();
  // Slot names count from 1 while the owned list and the command list count from 0, hence the k -
  // 1 below. The bound is the same 30 that the counter text shows.
  for (int k = 1; k <= 30; ++k) {
    engine::GameObject* slot = engine::GameObject::Find(ScreenLayout::SlotButtonName(k));
    if (slot == nullptr) continue;
    // Slots past the last owned tank keep the look that the list gave them. With the seven sample
    // tanks these are slots 8 to 30.
    if (k > static_cast<int>(owned.size())) continue;
    const UserPanzerCustomData& tank = owned[static_cast<std::size_t>(k - 1)];
    const auto row = PanzerDataManager::GetPanzerData(tank.PanzerNumber);
    Child(slot, "TextName")->text = row->Abbreviation;
    Child(slot, "TextSpec")->text = PanzerDataManager::GetPanzerSpacEditString(tank);
    // The price shown is half of the Price in the tank's data row.
    Child(slot, "TextPrice")->text = engine::NumberFormat::Grouped(row->Price / 2) + "P";
    auto* image = slot->GetTransform()->Find("Image")->GetGameObject()->GetComponent<engine::Image>();
    PanzerPictures::Show(image, sides, PanzerPictures::SideName(tank.PanzerNumber));
    image->color = engine::Color::White();
    // The check mark shows for tanks on the command list. With the sample profile's 4, 0 and 2
    // that means slots 5, 1 and 3.
    slot->GetTransform()
        ->Find("CheckImage")
        ->GetGameObject()
        ->GetComponent<engine::Image>()
        ->SetEnabled(UserStaticData::isCommandList(k - 1));
    slot->GetComponent<engine::Button>()->SetEnabled(true);
  }
  counter->text = std::to_string(UserStaticData::GetUserPanzerCount()) + " / 30";
}

// The owned-tank list's detail panel for the Tiger I with three HP steps.
void ShowSampleDetail() {
  // Works on the running scene: BuildSampleScreen must have made the canvas before this is called.
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  ScreenLayout::TankDetailPanel panel = ScreenLayout::CreateTankDetailPanel(canvas, {});
  // Position 4 is the tank that SampleProfile gave MaxHPAdd = 3, so the HP row has a real bonus to
  // show.
  const UserPanzerCustomData& tank = UserStaticData::GetUserPanzerData()[4];
  const auto row = PanzerDataManager::GetPanzerData(tank.PanzerNumber);
  using R = ScreenLayout::TankDetailPanel;
  using engine::NumberFormat;
  panel.name->text = row->PanzerName;
  // The values are matched to the panel's rows by position alone, so they must follow the panel's
  // row order. A row added to the panel without a value here would show an empty text.
  const std::string values[R::RowCount] = {
      std::to_string(row->MaxBulletNum),
      NumberFormat::General(row->LoadTime),
      std::to_string(row->MaxHP),
      std::to_string(row->PenetratingPower),
      std::to_string(row->Damage),
      NumberFormat::Fixed(row->TurretSpeed, 1),
      std::to_string(row->FrontArmor),
      std::to_string(row->SideArmor),
      std::to_string(row->RearArmor),
      NumberFormat::Fixed(row->FwSpeed * 1000.0f, 1),
      NumberFormat::Fixed(row->BkSpeed * 1000.0f, 1),
      NumberFormat::Fixed(row->PivotTurnSpeed, 1),
  };
  for (int r = 0; r < R::RowCount; ++r) panel.values[r]->text = values[r];
  panel.plus[R::HP]->text = "+" + std::to_string(tank.MaxHPAdd * PanzerDataManager::AddHP);
  // Fills every row from Penetration on with a zero bonus first. The speed and turning rows are
  // overwritten below, so this loop has to run before them.
  for (int r = R::Penetration; r < R::RowCount; ++r) panel.plus[r]->text = "+0";
  // The speeds strengthened to the maximum of 10 steps: the group shows yellow.
  for (int r : {R::ForwardSpeed, R::BackSpeed}) {
    // The ten steps are put in by hand, as the sample tank sets no speed bonus. The factor 1000 is
    // the one used for the base speeds above, which keeps both figures in the same unit.
    panel.plus[r]->text = "+" + NumberFormat::Fixed(10 * PanzerDataManager::AddSpeed * 1000.0f, 1);
    panel.plus[r]->color = ScreenLayout::BonusMaxText;
  }
  panel.plus[R::BodyTurning]->text = "+" + NumberFormat::Fixed(10 * PanzerDataManager::AddPivotTurnSpeed, 1);
  panel.plus[R::BodyTurning]->color = ScreenLayout::BonusMaxText;
  panel.angles[0]->text = std::to_string(row->FrontArmorAngle) + "\u00b0";
  panel.angles[1]->text = std::to_string(row->SideArmorAngle) + "\u00b0";
  panel.angles[2]->text = std::to_string(row->RearArmorAngle) + "\u00b0";
  const auto sheets = PanzerPictures::OwnSheets(CountryType::Germany, 2);
  PanzerPictures::Show(panel.side.Get(), PanzerPictures::LoadSheets({sheets->side}),
                       PanzerPictures::SideName(tank.PanzerNumber));
  PanzerPictures::Show(panel.top.Get(), PanzerPictures::LoadSheets({sheets->top}),
                       PanzerPictures::TopName(tank.PanzerNumber));
  panel.side->color = panel.top->color = engine::Color::White();
  panel.root->SetActive(true);
}

// One picture: its file name inside OUTDIR, and the change made to the started scene before the
// picture is taken.
struct Shot {
  const char* file;
  std::function<void()> after;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::filesystem::create_directories(outDir);
  // One host serves all the shots, and the profile is filled only once. The shots differ just by
  // what their `after` step does.
  engine::Host host;
  ScreenScenes::PrepareDirectStart("LayoutSample");
  SampleProfile();
  // The name must equal the one passed to StartScene below, which is how this builder gets run.
  engine::SceneManager::RegisterScene("LayoutSample", BuildSampleScreen);

  const std::vector<Shot> shots = {
      {"layout-list.png", [] {}},
      {"layout-dialog.png",
       [] {
         engine::GameObject* holder = engine::GameObject::Find("SampleScreen");
         DispManager* screen = holder->GetComponent<DispManager>();
         screen->MessageText->text = TextManager::Get(KEY::MSG_BUY_ERROR2);
         screen->MessageText->color = ScreenLayout::ErrorText;
         screen->OKDialog->SetActive(true);
       }},
      {"layout-detail.png", ShowSampleDetail},
      {"layout-updating.png",
       [] {
         ScreenLayout::UpdatingOverlay overlay =
             ScreenLayout::CreateUpdatingOverlay(engine::GameObject::Find("Canvas"));
         overlay.UpdateText->text = TextManager::Get(KEY::LABEL_UPDATEMSG);
       }},
  };
  // A picture that can't be written is counted and the remaining shots still run, while a scene
  // that doesn't start ends the program at once. Both give exit code 1; wrong usage gives 2.
  int failed = 0;
  for (const Shot& shot : shots) {
    const std::string file = (outDir / shot.file).string();
    // Started anew for each shot, so that a dialog or panel opened for one picture doesn't carry
    // over into the next.
    if (!host.StartScene("LayoutSample")) return 1;
    host.StepFrames(2);
    shot.after();
    // The change made by `after` gets frames of its own before the screenshot is saved.
    host.StepFrames(2);
    if (!host.SaveScreenshot(file)) {
      std::fprintf(stderr, "screens_layout_sample: could not write %s\n", file.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
