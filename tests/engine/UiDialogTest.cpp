// The dialog building blocks: what they are made of and where it lies, that
// an open dialog takes every touch, that clicks by name reach the right
// handler through the host, and how they look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/host/Host.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// One way of making each kind of dialog, and the parts it must have from
// the top of its panel down (paths under the root).
struct Kind {
  const char* what;
  // Builds the dialog on the canvas and returns its root, which is still hidden.
  std::function<GameObject*(GameObject* canvas)> make;
  // The order is checked: each part must begin at or below the bottom edge of the one before it.
  // Parts that sit side by side cannot both be listed, so the OK and Cancel kind names only its OK
  // button here.
  std::vector<std::string> partsTopDown;
  // The buttons whose size and contrast are checked; for the chooser the first and the last stand
  // for the rest.
  std::vector<std::string> buttons;
};

std::vector<Kind> Kinds() {
  return {
      {"message",
       [](GameObject* c) { return UiFactory::CreateDialog(c, "OKDialog", "Saved").root.Get(); },
       {"Panel/MessageText", "Panel/OKButton"},
       {"Panel/OKButton"}},
      {"message with a title",
       [](GameObject* c) { return UiFactory::CreateDialog(c, "OKDialog", "Saved", "OK", {}, "Shop").root.Get(); },
       {"Panel/TitleText", "Panel/MessageText", "Panel/OKButton"},
       {"Panel/OKButton"}},
      {"OK and Cancel",
       [](GameObject* c) {
         return UiFactory::CreateOkCancelDialog(c, "OKCancelDialog", "Reset?", "OK", "Cancel", {}, {}, "Reset")
             .root.Get();
       },
       {"Panel/TitleText", "Panel/MessageText", "Panel/OKButton"},
       {"Panel/CancelButton", "Panel/OKButton"}},
      {"toggle",
       [](GameObject* c) {
         return UiFactory::CreateToggleDialog(c, "TopicDialog", "Tips", "Don't show again", "OK", {}).root.Get();
       },
       {"Panel/MessageText", "Panel/DialogToggle", "Panel/OKButton"},
       {"Panel/OKButton"}},
      {"chooser",
       [](GameObject* c) {
         return UiFactory::CreateChooserDialog(c, "CountrySelectDialog", "Choose", {"A", "B", "C", "D"}, {}).root.Get();
       },
       {"Panel/MessageText", "Panel/ChoiceButton0", "Panel/ChoiceButton1", "Panel/ChoiceButton2",
        "Panel/ChoiceButton3"},
       {"Panel/ChoiceButton0", "Panel/ChoiceButton3"}},
  };
}

// A missing part is recorded as a failure and gives an empty rectangle, so the test goes on and
// can report the other parts too.
Rect RectOf(GameObject* root, const std::string& path) {
  Transform* t = root->GetTransform()->Find(path);
  EXPECT_NE(t, nullptr) << path;
  return t ? t->GetGameObject()->GetComponent<RectTransform>()->GetWorldRect() : Rect{};
}

// Touching edges count as inside, so a part may reach right up to the border of its panel.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
}

class UiDialogs : public uitest::UiTest {
 public:
  void SetUp() override {
    // The base fixture is set up first, because the canvas is created in the state it prepares.
    UiTest::SetUp();
    canvas = UiFactory::CreateCanvas();
  }
  GameObject* canvas = nullptr;
};

TEST_F(UiDialogs, EachKindIsACoverWithAPanelOfItsPartsFromTheTopDown) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.what);
    GameObject* root = kind.make(canvas);
    EXPECT_FALSE(root->IsActiveSelf()) << "starts hidden";
    EXPECT_EQ(root->GetComponent<RectTransform>()->GetWorldRect(), Canvas::FullRect());
    const Rect panel = RectOf(root, "Panel");
    EXPECT_TRUE(Inside(panel, Canvas::FullRect()));
    // The lowest edge used so far. It starts at the top of the panel and moves down to the bottom
    // of each part; y grows upwards, so the next part's yMax must not exceed it.
    float above = panel.yMax();
    for (const std::string& part : kind.partsTopDown) {
      const Rect r = RectOf(root, part);
      EXPECT_TRUE(Inside(r, panel)) << part;
      EXPECT_LE(r.yMax(), above) << part << " overlaps the part above it";
      above = r.y;
    }
    for (const std::string& button : kind.buttons) {
      EXPECT_GE(RectOf(root, button).height, 100.0f) << button << " is too small for a thumb";
      EXPECT_GE(RectOf(root, button).width, 100.0f) << button;
    }
    // Each kind is destroyed and a frame is run before the next is made, so the kinds do not pile
    // up on the canvas.
    Object::Destroy(root);
    Runtime::StepFrame(1.0f / 60);
  }
}

TEST_F(UiDialogs, OkAndCancelSitSideBySideCancelOnTheLeft) {
  UiOkCancelDialog d = UiFactory::CreateOkCancelDialog(canvas, "OKCancelDialog", "Reset?", "Yes", "No", {}, {});
  const Rect ok = d.ok->GetComponent<RectTransform>()->GetWorldRect();
  const Rect cancel = d.cancel->GetComponent<RectTransform>()->GetWorldRect();
  EXPECT_EQ(ok.y, cancel.y);
  // Cancel must end before OK begins; equal edges are allowed.
  EXPECT_LE(cancel.xMax(), ok.x);
  EXPECT_FALSE(d.title) << "no title was asked for";
  EXPECT_EQ(d.message->text, "Reset?");
  // A button's label is a child object named "Text", so the wording is read from there and not
  // from the button.
  EXPECT_EQ(d.ok->GetTransform()->Find("Text")->GetGameObject()->GetComponent<Text>()->text, "Yes");
  EXPECT_EQ(d.cancel->GetTransform()->Find("Text")->GetGameObject()->GetComponent<Text>()->text, "No");
}

TEST_F(UiDialogs, OpenDialogTakesEveryTouchUnderIt) {
  std::vector<std::string> clicks;
  UiFactory::CreateButton(canvas, "StartButton", UiRect::Centered(0, 0, 200, 100), "Start",
                          [&] { clicks.push_back("start"); });
  UiFactory::CreateButton(canvas, "CornerButton", UiRect::AnchoredAt({0, 0}, {0, 0}, {120, 120}), "Corner",
                          [&] { clicks.push_back("corner"); });
  // The handlers only record their name and leave the dialog open, so the test itself decides when
  // it closes.
  UiOkCancelDialog d = UiFactory::CreateOkCancelDialog(
      canvas, "OKCancelDialog", "Reset?", "OK", "Cancel", [&] { clicks.push_back("ok"); },
      [&] { clicks.push_back("cancel"); });
  d.root->SetActive(true);

  // Anywhere but the dialog's own buttons: the cover, the panel, the message.
  const float points[][2] = {{360, 720}, {60, 60}, {5, 5}, {715, 1435}, {360, 1300}, {100, 720}};
  for (const auto& p : points) {
    Tap(p[0], p[1]);
    // Raycast measures y from the opposite edge to Tap, so y is flipped to test the same spot.
    Graphic* top = PointerDispatcher::Raycast(p[0], kCanvasHeight - p[1]);
    ASSERT_NE(top, nullptr);
    // The topmost graphic may be the cover on the root itself or anything below it; both belong to
    // the dialog.
    EXPECT_TRUE(top->GetTransform()->IsChildOf(d.root->GetTransform()) || top->GetGameObject() == d.root.Get())
        << "at " << p[0] << ", " << p[1];
  }
  EXPECT_TRUE(clicks.empty());
  // A click by name also fails when something lies over the button, so it cannot get round the
  // open dialog.
  EXPECT_FALSE(PointerDispatcher::ClickObject("StartButton"));
  EXPECT_FALSE(PointerDispatcher::ClickObject("CornerButton"));

  EXPECT_TRUE(PointerDispatcher::ClickObject("CancelButton"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"cancel"})) << "a button does not close its dialog";
  d.root->SetActive(false);
  EXPECT_TRUE(PointerDispatcher::ClickObject("StartButton"));
  EXPECT_TRUE(PointerDispatcher::ClickObject("CornerButton"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"cancel", "start", "corner"}));
}

TEST_F(UiDialogs, ShownDialogComesInFrontOfWhatWasMadeAfterIt) {
  // A dialog made before the screen's content, then one over the other.
  UiDialog first = UiFactory::CreateDialog(canvas, "FirstDialog", "First");
  // Both dialogs name their button OKButton. The new name makes sure that the clicks below mean
  // the first dialog's button.
  first.ok->GetGameObject()->SetName("FirstOK");
  int starts = 0;
  UiFactory::CreateButton(canvas, "StartButton", UiRect::Centered(0, 0, 600, 600), "Start", [&] { ++starts; });
  UiToggleDialog second = UiFactory::CreateToggleDialog(canvas, "SecondDialog", "Second", "Again", "OK", {});

  // The first dialog was made before StartButton and would lie behind it in creation order. The
  // click below fails only if showing the dialog brings it to the front.
  first.root->SetActive(true);
  EXPECT_FALSE(PointerDispatcher::ClickObject("StartButton"));
  EXPECT_EQ(starts, 0);
  second.root->SetActive(true);
  EXPECT_FALSE(PointerDispatcher::ClickObject("FirstOK")) << "the dialog opened later lies on top";
  second.root->SetActive(false);
  EXPECT_TRUE(PointerDispatcher::ClickObject("FirstOK"));
  // Shown again, the first dialog comes back in front of the second.
  second.root->SetActive(true);
  // The first dialog is still active here, so it has to be hidden before showing it can count as a
  // new opening.
  first.root->SetActive(false);
  first.root->SetActive(true);
  EXPECT_TRUE(PointerDispatcher::ClickObject("FirstOK"));
}

TEST_F(UiDialogs, PartsAreHandlesThatEmptyWithTheDialog) {
  UiChooserDialog chooser = UiFactory::CreateChooserDialog(canvas, "Chooser", "Pick", {"A", "B"}, {});
  UiToggleDialog toggle = UiFactory::CreateToggleDialog(canvas, "Toggle", "Tips", "Again", "OK", {});
  ASSERT_EQ(chooser.choices.size(), 2u);
  EXPECT_EQ(toggle.toggleLabel->text, "Again");
  EXPECT_FALSE(toggle.toggle->IsOn());
  Object::Destroy(chooser.root);
  Object::Destroy(toggle.root);
  Runtime::StepFrame(1.0f / 60);
  EXPECT_FALSE(chooser.root);
  EXPECT_FALSE(chooser.message);
  // The vector keeps its two entries after the dialog is gone; it is the handle inside that
  // becomes empty, so test a choice before using it.
  EXPECT_FALSE(chooser.choices[1]);
  EXPECT_FALSE(toggle.toggle);
  EXPECT_FALSE(toggle.toggleLabel);
}

// ---- the pictures ----

Color At(const Bitmap& b, float x, float y) {
  // Rectangles count y upwards from the bottom, while bitmap rows count down from the top. With y
  // = 10 the row is kCanvasHeight - 11, and y = 0 gives the last row. Coordinates must lie on the
  // canvas.
  return b.GetPixel(static_cast<int>(x), kCanvasHeight - 1 - static_cast<int>(y));
}

// Equal in the picture's eight bits a channel.
bool Same(Color a, Color b) { return a.R8() == b.R8() && a.G8() == b.G8() && a.B8() == b.B8(); }

// Contrast of two colours as the web's accessibility rules measure it (1 to 21).
double Contrast(Color a, Color b) {
  auto lum = [](Color c) {
    // Turns a stored colour channel into linear light; the weights below need linear values.
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
  };
  // Sorting the two makes the order of the arguments irrelevant. Black and white have luminance 0
  // and 1, which gives 1.05 / 0.05 = 21, and two equal colours give 1.
  double hi = std::max(lum(a), lum(b)), lo = std::min(lum(a), lum(b));
  return (hi + 0.05) / (lo + 0.05);
}

TEST_F(UiDialogs, EachKindDimsTheScreenAndShowsAnOpaquePanelWithReadableText) {
  // The screen under the dialog: plain white.
  UiFactory::CreateImage(canvas, "Backdrop", UiRect::Fill(), nullptr, Color::White());
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.what);
    GameObject* root = kind.make(canvas);
    root->SetActive(true);
    const Bitmap shot = Screenshot::Capture();
    // Outside the panel the white screen shows through the dimming cover.
    const Color dimmed = At(shot, 10, 10);
    // A black cover of opacity a leaves 1 - a of the white, so these bounds accept an opacity
    // between about 0.4 and 0.8.
    EXPECT_LT(dimmed.r, 0.6f);
    EXPECT_GT(dimmed.r, 0.2f) << "dimmed, not hidden";
    // Inside, by the panel's left border (no text there), the panel alone.
    const Rect panel = RectOf(root, "Panel");
    const Color panelColor = root->GetTransform()->Find("Panel")->GetGameObject()->GetComponent<Image>()->color;
    const Color inside = At(shot, panel.x + 8, panel.y + panel.height / 2);
    EXPECT_TRUE(Same(inside, panelColor));
    // Same() ignores alpha, so opacity needs a check of its own.
    EXPECT_EQ(panelColor.a, 1.0f);
    // The message and the button labels stand out from what they are on.
    Text* message = root->GetTransform()->Find("Panel/MessageText")->GetGameObject()->GetComponent<Text>();
    EXPECT_GE(Contrast(message->color, panelColor), 7.0);
    EXPECT_GE(message->fontSize, 32) << "readable on a phone";
    for (const std::string& path : kind.buttons) {
      GameObject* b = root->GetTransform()->Find(path)->GetGameObject();
      const Color face = b->GetComponent<Image>()->color;
      // Samples the button 6 units in from its corner, where the face shows and the label does not
      // reach.
      EXPECT_TRUE(Same(At(shot, RectOf(root, path).x + 6, RectOf(root, path).y + 6), face)) << path;
      EXPECT_GE(Contrast(b->GetTransform()->Find("Text")->GetGameObject()->GetComponent<Text>()->color, face), 7.0);
    }
    // The dialog is hidden, not destroyed, so earlier kinds stay on the canvas. The later pictures
    // only come out right if a hidden dialog draws nothing.
    root->SetActive(false);
  }
  // Nothing open: the screen is plain white again.
  EXPECT_TRUE(Same(At(Screenshot::Capture(), 10, 10), Color::White()));
}

// ---- through the host, as scenarios click ----

class UiDialogHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handles below are filled when the scene is built, so they are empty until a host has
    // started it. The builder captures this fixture, so the scene may only be started while the
    // fixture exists.
    SceneManager::RegisterScene("UiDialogTest", [this] {
      GameObject* canvas = UiFactory::CreateCanvas();
      UiFactory::CreateButton(canvas, "StartButton", UiRect::Centered(0, 0, 300, 300), "Start",
                              [this] { log.push_back("start"); });
      okCancel = UiFactory::CreateOkCancelDialog(
          canvas, "OKCancelDialog", "Reset?", "OK", "Cancel", [this] { log.push_back("ok"); },
          [this] {
            log.push_back("cancel");
            // Cancel closes the dialog and OK does not, which lets the test click OK and then
            // Cancel without opening it again.
            okCancel.root->SetActive(false);
          });
      // The handler receives the state of the toggle at the moment OK is clicked.
      tips = UiFactory::CreateToggleDialog(canvas, "TopicDialog", "Tips", "Don't show again", "OK", [this](bool on) {
        log.push_back(on ? "ok: hide tips" : "ok: keep tips");
        tips.root->SetActive(false);
      });
      std::vector<std::string> labels;
      // Enough choices to overflow the list, so that the last one has to be scrolled to.
      for (int i = 0; i < 12; ++i) labels.push_back("Choice " + std::to_string(i));
      chooser = UiFactory::CreateChooserDialog(canvas, "ChooserDialog", "Pick", labels, [this](int i) {
        log.push_back("chose " + std::to_string(i));
        chooser.root->SetActive(false);
      });
    });
  }
  // Collects the handler calls in order; comparing the whole list at the end also catches a call
  // that should not have happened.
  std::vector<std::string> log;
  UiOkCancelDialog okCancel;
  UiToggleDialog tips;
  UiChooserDialog chooser;
};

TEST_F(UiDialogHost, ClicksByNameReachTheOpenDialogsHandlers) {
  Host host;
  ASSERT_TRUE(host.StartScene("UiDialogTest"));
  host.StepFrame();
  EXPECT_FALSE(host.Click("OKButton")) << "every dialog starts hidden";

  okCancel.root->SetActive(true);
  EXPECT_FALSE(host.Click("StartButton"));
  EXPECT_TRUE(host.Click("OKButton"));
  EXPECT_TRUE(host.Click("CancelButton"));
  EXPECT_EQ(host.IsActive("OKCancelDialog"), false);

  // This dialog has an OKButton too. The name reaches the right one because the other dialog has
  // just been closed, so keep only one of them open at a time.
  tips.root->SetActive(true);
  EXPECT_EQ(host.GetText("DialogToggle"), "Don't show again");
  EXPECT_TRUE(host.Click("OKButton"));
  // The OK handler closed the dialog, so it is opened again, this time to confirm with the toggle
  // on.
  tips.root->SetActive(true);
  EXPECT_TRUE(host.Click("DialogToggle"));
  EXPECT_EQ(host.GetValue("DialogToggle"), 1.0f);
  EXPECT_TRUE(host.Click("OKButton"));

  // Twelve choices do not fit on the canvas: the last is scrolled to first.
  chooser.root->SetActive(true);
  EXPECT_TRUE(host.Click("ChoiceButton2"));
  chooser.root->SetActive(true);
  EXPECT_FALSE(host.Click("ChoiceButton11")) << "below the list's window";
  EXPECT_TRUE(host.ScrollIntoView("ChoiceButton11"));
  EXPECT_TRUE(host.Click("ChoiceButton11"));
  // Choosing closed the list, so the button under it can be reached again.
  EXPECT_TRUE(host.Click("StartButton"));

  // "start" appears once, from the last click; the attempt made under the open dialog left no
  // entry.
  EXPECT_EQ(log, (std::vector<std::string>{"ok", "cancel", "ok: keep tips", "ok: hide tips", "chose 2", "chose 11",
                                           "start"}));
}

}  // namespace
