// Strengthening: the bars and bonuses of each group, the caps, the step
// price and its total, the refusals, what applying raises, the sounds, and
// that the steps are applied once per success dialog.

#include <string>

#include "data/PanzerDataManager.h"
#include "engine/base/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/strengthen/DispStrengthenManager.h"
#include "screens/strengthen/StrengthenScene.h"
#include "tests/screens/TankScreenSupport.h"

namespace {

using KEY = TextManager::KEY;
using screens_test::kClickClip;
using screens_test::kConfirmClip;
using screens_test::kErrorClip;
using screens_test::kStepClip;
using screens_test::SameColor;
using screens_test::StoredProfile;
using screens_test::StoredTank;

// Shown by a group's bonus text while it holds steps not yet applied and the group is below ten.
// At ten steps BonusMaxText replaces it, even when the last ones are still pending.
const engine::Color kBlue(0, 0, 1, 1);

// Each test writes a profile into the preferences, opens the scene, picks a tank's slot and then
// works the panel through its named buttons. Choose and Tap assert inside void helpers, so a
// failed click ends the helper alone. The test is marked failed but its body runs on.
class StrengthenTest : public screens_test::TankScreenTest {
 protected:
  // Looked up again at each call, so it finds the current component after the scene has been
  // loaded anew. The result is null when the object or its component is absent.
  DispStrengthenManager* Screen() { return Find<DispStrengthenManager>("DispStrengthenManager"); }
  // Slots count from 1 while the stored tanks count from 0: slot 2 is p.tanks[1]. The slot is
  // scrolled into view before the click, as the list can reach beyond what is visible.
  void Choose(int slot) {
    ASSERT_TRUE(host->ScrollIntoView(ScreenLayout::SlotButtonName(slot)));
    ASSERT_TRUE(host->Click(ScreenLayout::SlotButtonName(slot)));
  }
  std::string Bar(const std::string& group, int i) {
    return host->GetSpriteName(group + "BarImage" + std::to_string(i)).value_or("<none>");
  }
  // Asserts that the click landed, not that a step was taken, so it can also press a button whose
  // group is full. With times at 0 nothing is pressed, which the refusal table uses.
  void Tap(const std::string& button, int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(host->Click(button));
  }
};

TEST_F(StrengthenTest, BarsShowBoughtAndPendingStepsUpToTen) {
  StoredProfile p;
  // The order is number, hp, at, df, sp: tank 2 with seven HP steps and ten DF steps bought, and
  // none in AT and SP.
  p.tanks = {{2, 7, 0, 10, 0}};
  Open(p, StrengthenScene::Name);
  Choose(1);
  // Sprite 0 is an empty bar, 1 a bought step and 2 a pending one. Sprite 3 fills the whole row
  // once all ten steps are bought. Ten reached with pending steps keeps 1 and 2, as the HP group
  // shows below.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Bar("HP", i), i <= 7 ? "UpDownBar_1" : "UpDownBar_0") << i;
    EXPECT_EQ(Bar("DF", i), "UpDownBar_3") << i;
    EXPECT_EQ(Bar("AT", i), "UpDownBar_0") << i;
  }
  // Five hit points a step: 7 bought steps give +35, and the three pending ones later bring it to
  // +50.
  EXPECT_EQ(host->GetText("PlusMaxHPText"), "+35");
  EXPECT_TRUE(SameColor(*host->GetColor("PlusMaxHPText"), ScreenLayout::BonusText));
  EXPECT_TRUE(SameColor(*host->GetColor("PlusSideArmorText"), ScreenLayout::BonusMaxText));
  EXPECT_EQ(host->GetText("PanzerPriceText"), TextManager::Get(KEY::MSG_TOTAL) + " 0P");

  engine::Audio::ClearPlayed();
  Tap("HPUpButton", 2);
  EXPECT_EQ(Bar("HP", 8), "UpDownBar_2");
  EXPECT_EQ(Bar("HP", 9), "UpDownBar_2");
  EXPECT_TRUE(SameColor(*host->GetColor("PlusMaxHPText"), kBlue));
  Tap("HPUpButton", 1);
  EXPECT_EQ(Bar("HP", 10), "UpDownBar_2");
  EXPECT_EQ(host->GetText("PlusMaxHPText"), "+50");
  EXPECT_TRUE(SameColor(*host->GetColor("PlusMaxHPText"), ScreenLayout::BonusMaxText));
  // A fourth step changes nothing but the sound.
  Tap("HPUpButton", 1);
  EXPECT_EQ(Screen()->barHP, 3);
  EXPECT_EQ(Screen()->TotalCnt, 3);
  // A full group takes no step either way.
  Tap("DFUpButton", 1);
  Tap("DFDownButton", 1);
  EXPECT_EQ(Screen()->barDF, 0);
  EXPECT_EQ(Bar("DF", 10), "UpDownBar_3");
  // Presses that change nothing sound too: four on HP plus one up and one down on DF make 6. The
  // step clip takes the place of the ordinary click.
  EXPECT_EQ(Plays(kStepClip), 6);
  EXPECT_EQ(Plays(kClickClip), 0);

  // Minus takes back only this visit's steps.
  Tap("HPDownButton", 4);
  // Three steps were pending, so the fourth minus finds none left and the seven bought ones stay.
  EXPECT_EQ(Screen()->barHP, 0);
  EXPECT_EQ(Bar("HP", 7), "UpDownBar_1");
  EXPECT_EQ(Bar("HP", 8), "UpDownBar_0");
  EXPECT_EQ(host->GetText("PlusMaxHPText"), "+35");
  EXPECT_TRUE(SameColor(*host->GetColor("PlusMaxHPText"), ScreenLayout::BonusText));
}

// Pure blue is lost on the dark panel: a pending bonus stands on a cream
// plate drawn behind it, sized to the text, and the plate goes with the blue.
TEST_F(StrengthenTest, APendingBonusStandsOnAPlateBehindItsTextUntilItIsTakenBack) {
  StoredProfile p;
  p.tanks = {{2, 0, 0, 0, 0}};
  Open(p, StrengthenScene::Name);
  Choose(1);
  // The plate may be missing or merely inactive before the first pending bonus; value_or accepts
  // both. Once a step is pending it must exist and be active.
  EXPECT_EQ(host->IsActive("PlusDamageTextChip").value_or(false), false);
  Tap("ATUpButton", 1);
  ASSERT_TRUE(SameColor(*host->GetColor("PlusDamageText"), kBlue));
  ASSERT_EQ(host->IsActive("PlusDamageTextChip"), true);
  engine::GameObject* text = engine::GameObject::Find("PlusDamageText");
  engine::GameObject* chip = engine::GameObject::Find("PlusDamageTextChip");
  ASSERT_NE(text, nullptr);
  ASSERT_NE(chip, nullptr);
  // Sibling order decides what is drawn first only among children of one parent, so the shared
  // parent is checked before the index.
  EXPECT_EQ(chip->GetTransform()->GetParent(), text->GetTransform()->GetParent());
  EXPECT_LT(chip->GetTransform()->GetSiblingIndex(), text->GetTransform()->GetSiblingIndex()) << "drawn behind";
  const engine::Rect box = text->GetComponent<engine::RectTransform>()->GetWorldRect();
  const engine::Rect plate = chip->GetComponent<engine::RectTransform>()->GetWorldRect();
  const engine::TextLayoutResult& layout = text->GetComponent<engine::Text>()->GetLayout();
  // The bounds below are taken from the first line, so they cover the whole text only if it did
  // not wrap.
  ASSERT_EQ(layout.lines.size(), 1u);
  const engine::TextLine& line = layout.lines.front();
  // The drawn line (y down from the box's top) lies inside the plate, which
  // is no wider than the line and a margin.
  const float lineLeft = box.x + line.x;
  // World rectangles have y going up, so the line's offset is subtracted from the box's top. With
  // box.y 100, height 40 and line.y 10 the line's top is at 130; at a line height of 20 the plate
  // must then reach from 110 or lower to 130 or higher.
  const float lineTop = box.y + box.height - line.y;
  EXPECT_LE(plate.x, lineLeft);
  EXPECT_GE(plate.x + plate.width, lineLeft + line.width);
  EXPECT_GE(plate.y + plate.height, lineTop);
  EXPECT_LE(plate.y, lineTop - layout.lineHeight);
  // The 40 units are the margins of both sides together.
  EXPECT_LT(plate.width, line.width + 40.0f);
  Tap("ATDownButton", 1);
  EXPECT_TRUE(SameColor(*host->GetColor("PlusDamageText"), ScreenLayout::BonusText));
  EXPECT_EQ(host->IsActive("PlusDamageTextChip"), false);
}

TEST_F(StrengthenTest, EveryStepCostsAFifthOfThePriceBasis) {
  const struct {
    const char* what;
    int tank;
    int steps;
    int total;
  } cases[] = {
      {"Price 7500, no Lock: 1500 a step", 1, 3, 4500},
      {"tank 24, Lock: a fifth of StrengthenPrice 90000", 24, 2, 36000},
      {"tank 2, Price 13500", 2, 1, 2700},
  };
  // The steps are priced before any check of the points: the second row reaches 2 x 18000 = 36000
  // while the profile holds its default 10000. Affordability matters when the steps are applied.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp before the body and will run TearDown after it. Calling
    // them in this order gives each row a fresh host and keeps the pairs balanced.
    TearDown();
    SetUp();
    StoredProfile p;
    p.tanks = {{c.tank}};
    Open(p, StrengthenScene::Name);
    Choose(1);
    Tap("ATUpButton", c.steps);
    EXPECT_EQ(Screen()->TotalPrice, c.total);
    EXPECT_EQ(host->GetText("PanzerPriceText"),
              TextManager::Get(KEY::MSG_TOTAL) + " " + engine::NumberFormat::Grouped(c.total) + "P");
  }
}

TEST_F(StrengthenTest, ApplyingRaisesTheWholeGroupChargesAndSaves) {
  StoredProfile p;
  // Exactly three steps of 1500 for tank 1, so this also checks that a balance equal to the total
  // is enough and ends at 0.
  p.points = 4500;
  // The strengthened tank is the second one. The first is there to show that applying leaves other
  // owned tanks alone.
  p.tanks = {{9}, {1, 1, 2, 0, 0}};
  Open(p, StrengthenScene::Name);
  Choose(2);
  Tap("HPUpButton", 1);
  Tap("ATUpButton", 1);
  Tap("SPUpButton", 1);
  engine::Audio::ClearPlayed();
  ASSERT_TRUE(host->Click("ButtonReinforce"));
  EXPECT_EQ(Plays(kConfirmClip), 1);
  EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(KEY::MSG_REINFORCE_NOMAL1));
  EXPECT_TRUE(SameColor(*host->GetColor("MessageText"), engine::Color::White()));
  EXPECT_EQ(host->GetText("TextDataPoint"), "0");
  // Loads the profile from the store again, so the values below prove that the raise and the
  // charge were saved and not just held in memory.
  Reload();
  const UserPanzerCustomData& t = UserStaticData::GetUserPanzerData()[1];
  // One step raises every counter of its group: HP goes from 1 to 2, the three AT counters from 2
  // to 3, and the three SP counters from 0 to 1. Front armour had no step, and shooting accuracy
  // follows none of the groups raised here.
  EXPECT_EQ(t.MaxHPAdd, 2);
  EXPECT_EQ(t.PenetratingPowerAdd, 3);
  EXPECT_EQ(t.DamageAdd, 3);
  EXPECT_EQ(t.TurretSpeedAdd, 3);
  EXPECT_EQ(t.FrontArmorAdd, 0);
  EXPECT_EQ(t.FwSpeedAdd, 1);
  EXPECT_EQ(t.BkSpeedAdd, 1);
  EXPECT_EQ(t.PivotTurnSpeedAdd, 1);
  EXPECT_EQ(t.ShootingAccuracyAdd, 0);
  EXPECT_EQ(UserStaticData::GetUserPanzerData()[0].MaxHPAdd, 0);
  EXPECT_EQ(UserStaticData::GetPoint(), 0);
  // OK draws the screen again from the stored profile.
  ASSERT_TRUE(host->Click("OKButton"));
  host->RunSeconds(0.5f);
  // The first load is the one made by Open, the second comes from OK.
  EXPECT_EQ(Loads(StrengthenScene::Name), 2);
  Choose(2);
  // The third AT step was pending before and is now drawn as bought.
  EXPECT_EQ(Bar("AT", 3), "UpDownBar_1");
  EXPECT_EQ(Bar("AT", 4), "UpDownBar_0");
}

TEST_F(StrengthenTest, RefusalsKeepThePanelAndItsPendingSteps) {
  // 1499 is one point short of a 1500 step. With no step the total is 0, so 1000 points pass the
  // first check and the missing step is reported. With -1 point even a total of 0 is too much,
  // which shows that the points are checked first.
  const struct {
    const char* what;
    int tank;
    int points;
    int steps;
    KEY message;
  } cases[] = {
      {"too few points", 1, 1499, 1, KEY::MSG_REINFORCE_ERROR1},
      {"no pending step", 1, 1000, 0, KEY::MSG_REINFORCE_ERROR2},
      {"too few points comes first", 1, -1, 0, KEY::MSG_REINFORCE_ERROR1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    StoredProfile p;
    p.points = c.points;
    p.tanks = {{c.tank}};
    Open(p, StrengthenScene::Name);
    Choose(1);
    Tap("HPUpButton", c.steps);
    // Drops the step sounds of the taps, so that the sound counted next belongs to the refusal.
    engine::Audio::ClearPlayed();
    ASSERT_TRUE(host->Click("ButtonReinforce"));
    EXPECT_EQ(Plays(kErrorClip), 1);
    EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(c.message));
    EXPECT_TRUE(SameColor(*host->GetColor("MessageText"), engine::Color::Red()));
    ASSERT_TRUE(host->Click("OKButton"));
    EXPECT_EQ(host->IsActive("OKDialog"), false);
    EXPECT_EQ(host->IsActive("PanzerDetail"), true);
    // The panel is not rebuilt after a refusal: the pending steps are still there and can be
    // applied once the cause is gone.
    EXPECT_EQ(Screen()->barHP, c.steps);
    Reload();
    EXPECT_EQ(UserStaticData::GetUserPanzerData()[0].MaxHPAdd, 0);
  }
}

TEST_F(StrengthenTest, APriceBasisBelowFiveMakesEveryStepFreeAndEveryAttemptRefused) {
  StoredProfile p;
  p.tanks = {{1}};
  Open(p, StrengthenScene::Name);
  Choose(1);
  // Set after the tank is chosen, directly on the component. In whole numbers 4 / 5 is 0, so two
  // steps still total 0. The refusal is the one for no pending step, which shows that a total of 0
  // counts as nothing to apply.
  Screen()->PanzerPrice = 4;
  Tap("HPUpButton", 2);
  EXPECT_EQ(Screen()->TotalPrice, 0);
  ASSERT_TRUE(host->Click("ButtonReinforce"));
  EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(KEY::MSG_REINFORCE_ERROR2));
}

TEST_F(StrengthenTest, ASecondApplyRaisesAndChargesNothing) {
  StoredProfile p;
  p.points = 100000;
  p.tanks = {{1}};
  Open(p, StrengthenScene::Name);
  Choose(1);
  Tap("HPUpButton", 2);
  ASSERT_TRUE(host->Click("ButtonReinforce"));
  EXPECT_FALSE(host->Click("ButtonReinforce")) << "the success dialog covers the panel";
  EXPECT_FALSE(host->Click("HPUpButton"));
  // Called directly, past the dialog that covers the button, so the component itself has to ignore
  // a second apply. The result is two steps and one charge of 2 x 1500.
  Screen()->StrengthenButton();
  EXPECT_EQ(UserStaticData::GetUserPanzerData()[0].MaxHPAdd, 2);
  EXPECT_EQ(UserStaticData::GetPoint(), 100000 - 3000);
}

TEST_F(StrengthenTest, WithEffectsMutedNoButtonMakesASound) {
  StoredProfile p;
  p.points = 0;
  p.tanks = {{1}};
  // Written before Open so that the setting is in place when the screen starts; Store does not
  // touch this key.
  host->SetPref("SeMute", 1);
  Open(p, StrengthenScene::Name);
  Choose(1);
  Tap("HPUpButton", 2);
  Tap("HPDownButton", 1);
  ASSERT_TRUE(host->Click("ButtonReinforce"));  // refused: too few points
  ASSERT_TRUE(host->Click("OKButton"));
  // Raises the balance of the running profile, so the step still pending after the refusal can now
  // be paid for.
  UserStaticData::AddPoint(100000);
  ASSERT_TRUE(host->Click("ButtonReinforce"));  // applied
  ASSERT_TRUE(host->Click("OKButton"));
  host->RunSeconds(0.5f);
  // The scene was loaded again after the success dialog, so the tank has to be chosen once more
  // before the sheet can be opened.
  ASSERT_EQ(Loads(StrengthenScene::Name), 2);
  Choose(1);
  ASSERT_TRUE(host->Click("PzButton"));
  ASSERT_TRUE(host->Click("BackButton"));
  ASSERT_TRUE(host->Click("CancelButton"));
  ASSERT_TRUE(host->Click("ButtonBack"));
  host->RunSeconds(0.5f);
  // Nothing has cleared the list since Open, so this covers every press above: steps, refusal,
  // success, dialogs and leaving the screen.
  EXPECT_TRUE(engine::Audio::Played().empty());
}

TEST_F(StrengthenTest, TheSheetShowsTheWholeCatalogueRow) {
  StoredProfile p;
  // Three HP steps are bought so that the empty bonus text checked below means something: the
  // sheet leaves bonuses out even for a strengthened tank.
  p.tanks = {{2, 3}};
  Open(p, StrengthenScene::Name);
  Choose(1);
  // The panel uses the short name; the sheet below uses the full one. Objects of the sheet carry
  // the suffix 2.
  EXPECT_EQ(host->GetText("PanzerNameText"), PanzerDataManager::GetPanzerData(2)->Abbreviation);
  ASSERT_TRUE(host->Click("PzButton"));
  EXPECT_EQ(host->IsActive("PanzerDetail2"), true);
  const auto row = PanzerDataManager::GetPanzerData(2);
  EXPECT_EQ(host->GetText("PanzerNameText2"), row->PanzerName);
  EXPECT_EQ(host->GetText("MaxBulletNumText2"), std::to_string(row->MaxBulletNum));
  EXPECT_EQ(host->GetText("RearAngleText2"), std::to_string(row->RearArmorAngle) + "\u00B0");
  EXPECT_EQ(host->GetText("PlusMaxHPText2"), "");
  EXPECT_EQ(host->GetText("LblBullets2"), TextManager::Get(KEY::LABEL_BULLETS));
  EXPECT_EQ(host->GetSpriteName("PanzerTopImage2"), "Panzer_Top2");
  ASSERT_TRUE(host->Click("BackButton"));
  // Back closes the sheet alone and leaves the panel beneath it open.
  EXPECT_EQ(host->IsActive("PanzerDetail2"), false);
  EXPECT_EQ(host->IsActive("PanzerDetail"), true);
}

}  // namespace
