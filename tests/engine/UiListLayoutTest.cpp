// The vertical list layout of a scroll view's content: where rows go, that
// the content follows the row count, and that scrolling still works on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalListLayout.h"

using namespace engine;

namespace {

class UiListLayout : public uitest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    canvas = UiFactory::CreateCanvas();
    // A window 600 x 500 centred on the canvas: x 60..660, y 470..970.
    list = UiFactory::CreateScrollView(canvas, "PanzerList", UiRect::Centered(0, 0, 600, 500), 0);
    rows = list->GetContent()->GetGameObject()->AddComponent<VerticalListLayout>();
  }
  static Rect RectOf(const GameObject* o) { return o->GetComponent<RectTransform>()->GetWorldRect(); }
  float ContentHeight() const { return list->GetContent()->GetSize().y; }
  static void Frame() { Runtime::StepFrame(1.0f / 60); }

  GameObject* canvas = nullptr;
  ScrollRect* list = nullptr;
  VerticalListLayout* rows = nullptr;
};

TEST_F(UiListLayout, RowsStackFromTheTopAndTheContentFollowsTheirCount) {
  struct Case {
    float rowHeight, spacing, top, bottom, side;
    int count;
    float contentHeight;
  } cases[] = {
      {100, 10, 0, 0, 0, 3, 320}, {120, 0, 0, 0, 0, 4, 480}, {90, 10, 6, 14, 20, 5, 6 + 5 * 90 + 4 * 10 + 14},
      {100, 10, 8, 8, 0, 1, 116}, {100, 10, 8, 8, 0, 0, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    rows->rowHeight = c.rowHeight;
    rows->spacing = c.spacing;
    rows->paddingTop = c.top;
    rows->paddingBottom = c.bottom;
    rows->paddingSide = c.side;
    rows->Relayout();
    std::vector<GameObject*> made;
    for (int i = 0; i < c.count; ++i) made.push_back(rows->AddRow("Row" + std::to_string(i)));
    EXPECT_EQ(rows->RowCount(), c.count);
    EXPECT_FLOAT_EQ(ContentHeight(), c.contentHeight);
    EXPECT_FLOAT_EQ(rows->ContentHeight(c.count), c.contentHeight);
    for (int i = 0; i < c.count; ++i) {
      const Rect r = RectOf(made[static_cast<std::size_t>(i)]);
      EXPECT_FLOAT_EQ(r.yMax(), 970 - c.top - static_cast<float>(i) * (c.rowHeight + c.spacing)) << "row " << i;
      EXPECT_FLOAT_EQ(r.height, c.rowHeight);
      EXPECT_FLOAT_EQ(r.x, 60 + c.side);
      EXPECT_FLOAT_EQ(r.width, 600 - 2 * c.side);
      EXPECT_EQ(rows->GetRow(i), made[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(rows->GetRow(c.count), nullptr);
    EXPECT_EQ(rows->GetRow(-1), nullptr);
    for (GameObject* row : made) rows->RemoveRow(row);
    Frame();
  }
}

TEST_F(UiListLayout, RemovedAndHiddenRowsCloseTheirGap) {
  rows->rowHeight = 100;
  rows->spacing = 10;
  std::vector<GameObject*> made;
  for (int i = 0; i < 5; ++i) made.push_back(rows->AddRow("Row" + std::to_string(i)));

  // Removed: out of the list at once, gone at the end of the frame.
  rows->RemoveRow(made[1]);
  EXPECT_EQ(rows->RowCount(), 4);
  EXPECT_FLOAT_EQ(ContentHeight(), 430);
  EXPECT_FLOAT_EQ(RectOf(made[2]).yMax(), 970 - 110);
  EXPECT_FALSE(made[1]->IsActiveSelf()) << "neither drawn nor touched until it is gone";
  Frame();
  EXPECT_EQ(GameObject::Find("Row1"), nullptr);

  // Something that is not a row of this list is left alone.
  GameObject* outsider = UiFactory::CreateElement(canvas, "Outsider", UiRect{});
  rows->RemoveRow(outsider);
  rows->RemoveRow(nullptr);
  EXPECT_TRUE(outsider->IsActiveSelf());
  EXPECT_EQ(rows->RowCount(), 4);

  // A row hidden (or added) by other code: the list follows by the end of the frame.
  made[0]->SetActive(false);
  UiFactory::CreateButton(rows->GetGameObject(), "Row5", UiRect::Centered(0, 0, 50, 50), "Late");
  Frame();
  EXPECT_EQ(rows->RowCount(), 4);
  EXPECT_FLOAT_EQ(RectOf(made[2]).yMax(), 970);
  EXPECT_FLOAT_EQ(RectOf(GameObject::Find("Row5")).yMax(), 970 - 3 * 110);
  EXPECT_FLOAT_EQ(RectOf(GameObject::Find("Row5")).width, 600);
  // Shown again, it takes its place back.
  made[0]->SetActive(true);
  rows->Relayout();
  EXPECT_FLOAT_EQ(RectOf(made[0]).yMax(), 970);
  EXPECT_FLOAT_EQ(ContentHeight(), 540);
}

TEST_F(UiListLayout, ScrollingStillWorksAndAShorterListStaysInBounds) {
  // 30 rows of 90 with 10 between them: 2990 tall in a window of 500.
  rows->rowHeight = 90;
  rows->spacing = 10;
  std::vector<int> clicks;
  for (int k = 1; k <= 30; ++k) {
    const std::string name = "PanzerButton" + std::string(k < 10 ? "0" : "") + std::to_string(k);
    UiFactory::CreateButton(rows->GetGameObject(), name, UiRect{}, name, [&clicks, k] { clicks.push_back(k); });
  }
  rows->Relayout();
  EXPECT_FLOAT_EQ(ContentHeight(), 2990);
  EXPECT_FALSE(PointerDispatcher::ClickObject("PanzerButton20")) << "below the window";

  // Row 20 (index 19) spans 1900..1990 from the top: its bottom meets the window's bottom.
  ASSERT_TRUE(list->ScrollIntoView(*GameObject::Find("PanzerButton20")->GetComponent<RectTransform>()));
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 1490);
  EXPECT_TRUE(PointerDispatcher::ClickObject("PanzerButton20"));
  EXPECT_EQ(clicks, (std::vector<int>{20}));

  // Scrolled to the end, then the list loses 27 rows: back at its start.
  list->ScrollBy(0, 10000);
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 2490);
  for (int i = 0; i < 27; ++i) rows->RemoveRow(rows->GetRow(rows->RowCount() - 1));
  EXPECT_FLOAT_EQ(ContentHeight(), 290);
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 0);
  EXPECT_FLOAT_EQ(RectOf(GameObject::Find("PanzerButton01")).yMax(), 970);
  EXPECT_TRUE(PointerDispatcher::ClickObject("PanzerButton03"));
  EXPECT_EQ(clicks, (std::vector<int>{20, 3}));
}

}  // namespace
