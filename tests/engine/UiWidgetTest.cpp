#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawTestAssets.h"
#include "UiTestSupport.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/system/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownList.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

class UiWidget : public uitest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    canvas = UiFactory::CreateCanvas();
  }
  GameObject* canvas = nullptr;
};

const std::vector<std::string> kLanguages = {"Auto", "English", "Deutsch", "Français", "日本語", "한국어", "Русский"};

TEST_F(UiWidget, DropdownTellsOfChangesFromCodeButNotOfRefills) {
  Dropdown* d = UiFactory::CreateDropdown(canvas, "dropdown", UiRect::Centered(0, 0, 400, 80));
  std::vector<int> changes;
  d->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
  d->ClearOptions();
  d->AddOptions(kLanguages);
  d->RefreshShownValue();
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(d->GetCaptionText()->text, "Auto");

  d->SetValue(4);
  d->SetValue(4);   // no change, no event
  d->SetValue(99);  // clamped to the last option
  d->SetValue(-3);  // clamped to the first
  d->SetValueWithoutNotify(2);
  EXPECT_EQ(changes, (std::vector<int>{4, 6, 0}));
  EXPECT_EQ(d->GetValue(), 2);
  EXPECT_EQ(d->GetCaptionText()->text, "Deutsch");

  d->ClearOptions();  // back to 0 without an event, caption emptied
  EXPECT_EQ(d->GetValue(), 0);
  EXPECT_EQ(d->GetCaptionText()->text, "");
  d->SetValue(3);  // no options: stays 0, nothing to tell
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(UiWidget, DropdownChoiceByTouchOpensChoosesAndCloses) {
  Dropdown* d = UiFactory::CreateDropdown(canvas, "dropdown", UiRect::Centered(0, 300, 400, 80), kLanguages);
  std::vector<int> changes;
  d->onValueChanged.AddListener([&](int v) { changes.push_back(v); });

  ASSERT_TRUE(PointerDispatcher::ClickObject("dropdown"));
  ASSERT_TRUE(d->IsExpanded());
  // The rows are named after their options, and a touch on one chooses it.
  ASSERT_NE(GameObject::Find("Item 5: 한국어"), nullptr);
  ASSERT_TRUE(PointerDispatcher::ClickObject("Item 5: 한국어"));
  EXPECT_EQ(changes, (std::vector<int>{5}));
  EXPECT_EQ(d->GetValue(), 5);
  EXPECT_EQ(d->GetCaptionText()->text, "한국어");
  EXPECT_FALSE(d->IsExpanded());

  // Choosing the option already chosen closes the list and tells nobody.
  ASSERT_TRUE(PointerDispatcher::ClickObject("dropdown"));
  ASSERT_TRUE(PointerDispatcher::ClickObject("Item 5: 한국어"));
  EXPECT_EQ(changes.size(), 1u);

  // A touch outside the list closes it without a choice and reaches nothing under it.
  int under = 0;
  UiFactory::CreateButton(canvas, "Under", UiRect::Centered(0, -600, 200, 100), "", [&] { ++under; });
  ASSERT_TRUE(PointerDispatcher::ClickObject("dropdown"));
  EXPECT_FALSE(PointerDispatcher::ClickObject("Under"));
  EXPECT_FALSE(d->IsExpanded());
  EXPECT_EQ(under, 0);
  EXPECT_EQ(d->GetValue(), 5);
  EXPECT_TRUE(PointerDispatcher::ClickObject("Under"));
  EXPECT_EQ(under, 1);

  // A dropdown that is not interactable does not open.
  d->interactable = false;
  PointerDispatcher::ClickObject("dropdown");
  EXPECT_FALSE(d->IsExpanded());
}

TEST_F(UiWidget, LongDropdownListScrollsByDragging) {
  std::vector<std::string> stages;
  for (int i = 1; i <= 40; ++i) stages.push_back("Stage " + std::to_string(i));
  Dropdown* d = UiFactory::CreateDropdown(canvas, "dropdown", UiRect::Centered(0, 500, 400, 80), stages);
  d->maxVisibleItems = 8;
  d->itemHeight = 64;
  ASSERT_TRUE(PointerDispatcher::ClickObject("dropdown"));
  auto* list = d->GetListObject()->GetComponent<DropdownList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetFirstShown(), 0);
  EXPECT_EQ(GameObject::Find("Item 20: Stage 21"), nullptr);  // not in the window yet
  // Drag the list up by five rows: later stages come into view; lifting is no choice.
  GameObject* row = GameObject::Find("Item 3: Stage 4");
  ASSERT_NE(row, nullptr);
  Rect r = row->GetComponent<RectTransform>()->GetWorldRect();
  Down(r.CenterX(), r.CenterY());
  Move(r.CenterX(), r.CenterY() + 64 * 5);
  Up(r.CenterX(), r.CenterY() + 64 * 5);
  EXPECT_EQ(list->GetFirstShown(), 5);
  EXPECT_TRUE(d->IsExpanded());
  EXPECT_EQ(d->GetValue(), 0);
  PointerDispatcher::Scroll(r.CenterX(), r.CenterY(), 64 * 2);  // the wheel: two rows further
  EXPECT_EQ(list->GetFirstShown(), 7);
  PointerDispatcher::Scroll(r.CenterX(), r.CenterY(), -10);  // a small step is still a row
  EXPECT_EQ(list->GetFirstShown(), 6);
  list->ScrollTo(1000);  // clamped to the end
  EXPECT_EQ(list->GetFirstShown(), 32);
  ASSERT_TRUE(PointerDispatcher::ClickObject("Item 39: Stage 40"));
  EXPECT_EQ(d->GetValue(), 39);
}

TEST_F(UiWidget, ToggleFlipsOnClickAndShowsItsCheck) {
  Toggle* t = UiFactory::CreateToggle(canvas, "BgmMuteToggle", UiRect::Centered(0, 0, 300, 60), "Music off");
  std::vector<bool> changes;
  t->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  Graphic* check = t->GetCheckGraphic();
  ASSERT_NE(check, nullptr);
  EXPECT_FALSE(check->IsEnabled());
  ASSERT_TRUE(PointerDispatcher::ClickObject("BgmMuteToggle"));
  EXPECT_TRUE(t->IsOn());
  EXPECT_TRUE(check->IsEnabled());
  t->SetIsOn(true);  // unchanged: no event
  t->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check->IsEnabled());
  t->SetIsOn(true);
  t->interactable = false;
  PointerDispatcher::ClickObject("BgmMuteToggle");
  EXPECT_TRUE(t->IsOn());
  EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

TEST_F(UiWidget, SliderKeepsItsValueInRangeAndMovesItsFill) {
  Slider* gauge =
      UiFactory::CreateSlider(canvas, "PlayerLifeSlider", UiRect::Centered(0, 0, 400, 30), 0, 100, 100, false);
  std::vector<float> changes;
  gauge->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  gauge->SetMaxValue(250);
  gauge->SetValue(250);
  gauge->SetValue(125);
  auto* fill = GameObject::Find("Fill")->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(fill->GetWorldRect().width, 200.0f);  // half of 400
  gauge->SetMaxValue(100);                              // the value follows the smaller range
  EXPECT_FLOAT_EQ(gauge->GetValue(), 100.0f);
  gauge->SetValue(-5);
  EXPECT_FLOAT_EQ(gauge->GetValue(), 0.0f);
  EXPECT_FLOAT_EQ(fill->GetWorldRect().width, 0.0f);
  EXPECT_EQ(changes, (std::vector<float>{250, 125, 100, 0}));
  // A gauge is not moved by touches.
  Tap(460, 720);
  EXPECT_FLOAT_EQ(gauge->GetValue(), 0.0f);

  // An interactable slider follows the finger, in whole numbers when asked.
  Slider* s = UiFactory::CreateSlider(canvas, "Volume", UiRect::Centered(0, 300, 400, 30), 0, 10, 0, true);
  s->wholeNumbers = true;
  Down(160 + 100, 1020);                 // a quarter of the way
  EXPECT_FLOAT_EQ(s->GetValue(), 3.0f);  // 2.5 rounded
  Move(160 + 400, 1020);
  Up(160 + 400, 1020);
  EXPECT_FLOAT_EQ(s->GetValue(), 10.0f);
}

TEST_F(UiWidget, FloatingJoystickReadsTheFingersOffsetFromWhereItLanded) {
  // The lower half of the canvas; ring of 200 (radius 100).
  FloatingJoystick* j = UiFactory::CreateFloatingJoystick(canvas, "Floating Joystick",
                                                          UiRect::AnchoredAt({0.5f, 0}, {0, 0}, {720, 720}), 200);
  j->deadZone = 0.1f;
  Runtime::StepFrame(1.0f / 60);  // Start hides the ring
  GameObject* ring = GameObject::Find("Floating Joystick")->GetTransform()->Find("Background")->GetGameObject();
  EXPECT_FALSE(ring->IsActiveSelf());

  struct Case {
    float dx, dy;
    float h, v;
  } cases[] = {
      {0, 50, 0, 0.5f}, {-100, 0, -1, 0},     {300, 0, 1, 0},  // beyond the ring: length 1
      {5, 5, 0, 0},     {60, 80, 0.6f, 0.8f}, {600, 800, 0.6f, 0.8f},
  };
  for (const Case& c : cases) {
    Down(200, 300);
    EXPECT_TRUE(ring->IsActiveSelf());
    auto* rrt = ring->GetComponent<RectTransform>();
    EXPECT_EQ(rrt->GetWorldRect().CenterX(), 200.0f);  // the ring appears where the finger landed
    EXPECT_EQ(rrt->GetWorldRect().CenterY(), 300.0f);
    Move(200 + c.dx, 300 + c.dy);
    EXPECT_NEAR(j->Horizontal(), c.h, 1e-4) << c.dx << "," << c.dy;
    EXPECT_NEAR(j->Vertical(), c.v, 1e-4) << c.dx << "," << c.dy;
    Up(200 + c.dx, 300 + c.dy);
    EXPECT_EQ(j->Horizontal(), 0.0f);
    EXPECT_EQ(j->Vertical(), 0.0f);
    EXPECT_FALSE(ring->IsActiveSelf());
  }
  // Outside its area the joystick does not wake.
  Down(200, 1200);
  Move(300, 1200);
  EXPECT_EQ(j->Horizontal(), 0.0f);
  Up(300, 1200);

  // The first finger keeps the stick: a second one landing in the area changes nothing,
  // and lifting the second does not let go of the first.
  Down(200, 300, 1);
  Move(250, 300, 1);
  Down(500, 500, 2);
  Move(500, 600, 2);
  EXPECT_NEAR(j->Horizontal(), 0.5f, 1e-4);
  EXPECT_EQ(j->Vertical(), 0.0f);
  Up(500, 600, 2);
  EXPECT_NEAR(j->Horizontal(), 0.5f, 1e-4);
  Up(250, 300, 1);
  EXPECT_EQ(j->Horizontal(), 0.0f);
  // Switched off while held: reads 0 at once, and a new touch after switching on works.
  Down(200, 300, 3);
  Move(200, 400, 3);
  j->SetEnabled(false);
  EXPECT_EQ(j->Vertical(), 0.0f);
  Up(200, 400, 3);
  j->SetEnabled(true);
  Down(200, 300, 4);
  Move(200, 350, 4);
  EXPECT_NEAR(j->Vertical(), 0.5f, 1e-4);
  Up(200, 350, 4);
}

TEST_F(UiWidget, ScrollListDragsWithoutPressingAndClipsWhatIsOutside) {
  // A window 600 x 500 centred on the canvas (y 470..970), 30 rows of 100: 3000 tall.
  ScrollRect* list = UiFactory::CreateScrollView(canvas, "PanzerList", UiRect::Centered(0, 0, 600, 500), 3000);
  std::vector<int> clicks;
  for (int k = 1; k <= 30; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "PanzerButton%02d", k);
    UiRect r = UiRect::AnchoredAt({0.5f, 1}, {0, -100.0f * (k - 1)}, {560, 90});
    UiFactory::CreateButton(list->GetContent()->GetGameObject(), name, r, name, [&clicks, k] { clicks.push_back(k); });
  }
  // A tap on the first row clicks it; row 7 lies below the window and cannot be touched.
  ASSERT_TRUE(PointerDispatcher::ClickObject("PanzerButton01"));
  EXPECT_FALSE(PointerDispatcher::ClickObject("PanzerButton07"));
  EXPECT_EQ(clicks, (std::vector<int>{1}));

  // A drag that starts on row 2 scrolls by the drag, presses nothing.
  Down(360, 970 - 150);
  Move(360, 970 - 150 + 300);
  Move(360, 970 - 150 + 600);
  Up(360, 970 - 150 + 600);
  EXPECT_EQ(clicks, (std::vector<int>{1}));
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 600.0f);
  ASSERT_TRUE(PointerDispatcher::ClickObject("PanzerButton07"));
  EXPECT_EQ(clicks, (std::vector<int>{1, 7}));

  // The list stops at its ends.
  list->ScrollBy(0, 10000);
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 2500.0f);
  PointerDispatcher::Scroll(360, 720, -100000);  // the wheel, over the list
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 0.0f);
  PointerDispatcher::Scroll(360, 200, 300);  // the wheel outside the list does nothing
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 0.0f);
}

TEST_F(UiWidget, ScrollListBringsARowIntoViewByTheLeastMove) {
  // A window 500 tall over 30 rows of 100; rows are 90 tall with 10 between them.
  ScrollRect* list = UiFactory::CreateScrollView(canvas, "PanzerList", UiRect::Centered(0, 0, 600, 500), 3000);
  GameObject* content = list->GetContent()->GetGameObject();
  auto row = [&](int k, float height = 90) {
    return UiFactory::CreateElement(content, "Row", UiRect::AnchoredAt({0.5f, 1}, {0, -100.0f * k}, {560, height}))
        ->GetComponent<RectTransform>();
  };
  struct Case {
    int row;
    float offsetAfter;  // from the list's start
    bool inside;
  } cases[] = {
      {2, 0, true},                      // already shown: nothing moves
      {20, 1590, true},                  // below: its bottom meets the window's bottom
      {21, 1690, true}, {3, 300, true},  // back above: its top meets the window's top
      {29, 2490, true},                  // the last row, 10 short of the end of the list
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list->ScrollIntoView(*row(c.row)), c.inside) << "row " << c.row;
    EXPECT_FLOAT_EQ(list->GetScrollOffset().y, c.offsetAfter) << "row " << c.row;
  }
  // Taller than the window, coming from above: its bottom is shown, and it cannot be wholly in view.
  list->ScrollToStart();
  EXPECT_FALSE(list->ScrollIntoView(*row(10, 800)));
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 1300.0f);
}

TEST_F(UiWidget, SkinDressesControlsMadeAfterIt) {
  drawtest::UseTestAssets();
  SpriteSheet::ClearCache();
  Bitmap pictures(64, 32, Color::White());
  pictures.FillRect(32, 0, 32, 32, Color(0.1f, 0.1f, 0.1f));
  drawtest::WritePicture("test-draw/skin", pictures);
  drawtest::WriteAsset("test-draw/skin.json", R"({"sprites": [
    {"name": "Button", "x": 0, "y": 0, "w": 32, "h": 32, "border": [8, 8, 8, 8]},
    {"name": "CheckMark", "x": 32, "y": 0, "w": 32, "h": 32},
    {"name": "Dialog", "x": 32, "y": 0, "w": 32, "h": 32}]})");
  UiSkin skin = UiSkin::FromSheet("test-draw/skin");
  ASSERT_NE(skin.button, nullptr);
  EXPECT_EQ(skin.buttonTextColor, Color::Black());  // a white button gets black labels
  ASSERT_NE(skin.checkMark, nullptr);
  EXPECT_EQ(skin.panel, nullptr);                   // not in the sheet
  EXPECT_EQ(skin.dialogTextColor, Color::White());  // a dark dialog gets white text
  UiFactory::SetSkin(skin);

  Button* b = UiFactory::CreateButton(canvas, "Go", UiRect::Centered(0, 0, 200, 80), "Go");
  auto* img = b->GetComponent<Image>();
  EXPECT_EQ(img->sprite, skin.button);
  EXPECT_EQ(img->type, Image::Type::Sliced);  // it has a border
  EXPECT_EQ(img->color, Color::White());
  Toggle* t = UiFactory::CreateToggle(canvas, "T", UiRect::Centered(0, 200, 300, 60), "x");
  EXPECT_EQ(static_cast<Image*>(t->GetCheckGraphic())->sprite, skin.checkMark);
  EXPECT_EQ(static_cast<Image*>(t->GetCheckGraphic())->type, Image::Type::Simple);
  UiDialog d = UiFactory::CreateDialog(canvas, "D", "m");
  EXPECT_EQ(d.root->GetTransform()->Find("Panel")->GetComponent<Image>()->sprite, skin.dialog);
  EXPECT_EQ(d.message->color, Color::White());
  EXPECT_EQ(b->GetGameObject()->GetTransform()->Find("Text")->GetComponent<Text>()->color, Color::Black());

  // A sprite given to the button wins over the skin; the plain skin again gives plain controls.
  SpritePtr own = skin.checkMark;
  EXPECT_EQ(UiFactory::CreateButton(canvas, "Own", UiRect::Centered(0, -200, 80, 80), "", {}, own)
                ->GetComponent<Image>()
                ->sprite,
            own);
  UiFactory::SetSkin({});
  EXPECT_EQ(
      UiFactory::CreateButton(canvas, "Plain", UiRect::Centered(0, -400, 80, 80), "")->GetComponent<Image>()->sprite,
      nullptr);
  EXPECT_EQ(UiSkin::FromSheet("test-draw/no_such_skin").button, nullptr);
  SpriteSheet::ClearCache();
  Resources::Reset();
}

}  // namespace
