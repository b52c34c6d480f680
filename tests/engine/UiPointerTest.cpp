/*
 * Sends finger input to buttons on a canvas and checks which listeners run, in what order, and
 * which control takes a touch when several overlap. The fixture makes one canvas with one button
 * at its centre, whose press, release and click listeners each append a word to a shared log. A
 * test typically changes the scene, sends a tap or separate down, move and up calls, then compares
 * the log or the drawn colour with what it expects. Tests that loop over cases rebuild the fixture
 * for each case. The last test leaves input aside and checks rectangle arithmetic.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

class UiPointer : public uitest::UiTest {
 public:
  // The click listener goes in at creation, so any onClick listener a test adds later runs after
  // it.
  void SetUp() override {
    UiTest::SetUp();
    canvas = UiFactory::CreateCanvas();
    // A button 200 x 100 at the canvas centre (360, 720).
    button = UiFactory::CreateButton(canvas, "StartButton", UiRect::Centered(0, 0, 200, 100), "Start",
                                     [this] { log.push_back("click"); });
    button->onPress.AddListener([this] { log.push_back("press"); });
    button->onRelease.AddListener([this] { log.push_back("release"); });
  }
  GameObject* canvas = nullptr;
  Button* button = nullptr;
  // Clears the log as well, because table tests call this between cases on the same fixture
  // object, and words from one case would otherwise count in the next.
  void TearDown() override {
    log.clear();
    UiTest::TearDown();
  }
  std::vector<std::string> log;
};

TEST_F(UiPointer, ClickRunsPressReleaseAndClickInOrder) {
  // The button spans x 260..460 and y 670..770, so this point is its middle.
  Tap(360, 720);
  EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));
}

TEST_F(UiPointer, ClicksThatMustDoNothing) {
  struct Case {
    const char* what;
    // Takes the fixture as an argument and reads button and canvas only when called, since both
    // are made anew for each case after this table is built.
    std::function<void(UiPointer&)> arrange;
    std::vector<std::string> expected;
  } cases[] = {
      {"not interactable", [](UiPointer& t) { t.button->interactable = false; }, {}},
      {"component disabled", [](UiPointer& t) { t.button->SetEnabled(false); }, {}},
      {"object inactive", [](UiPointer& t) { t.button->GetGameObject()->SetActive(false); }, {}},
      {"parent inactive", [](UiPointer& t) { t.canvas->SetActive(false); }, {}},
      {"open dialog over it",
       [](UiPointer& t) { UiFactory::CreateDialog(t.canvas, "OKDialog", "Saved").root->SetActive(true); },
       {}},
      {"dialog made but still closed",
       [](UiPointer& t) { UiFactory::CreateDialog(t.canvas, "OKDialog", "Saved"); },
       {"press", "release", "click"}},
      {"clear full-screen cover that takes the pointer",
       [](UiPointer& t) { UiFactory::CreateImage(t.canvas, "Cover", UiRect::Fill(), nullptr, Color::Clear()); },
       {}},
      {"cover that lets the pointer through",
       [](UiPointer& t) {
         // A clear colour alone does not let touches through, as the case before shows; this flag
         // does.
         UiFactory::CreateImage(t.canvas, "Cover", UiRect::Fill(), nullptr, Color::Clear())->raycastTarget = false;
       },
       {"press", "release", "click"}},
      {"dialog drawn under the button (earlier sibling)",
       [](UiPointer& t) {
         UiDialog d = UiFactory::CreateDialog(t.canvas, "OKDialog", "Saved");
         d.root->SetActive(true);
         // The dialog is made after the button and so would lie over it; as first sibling it is
         // drawn before the button and no longer covers it.
         d.root->GetTransform()->SetAsFirstSibling();
       },
       {"press", "release", "click"}},
  };
  for (Case& c : cases) {
    // The test framework has already run SetUp once, so each round first takes that state down;
    // the state of the last round is left to the framework's own TearDown.
    TearDown();
    SetUp();
    c.arrange(*this);
    Tap(360, 720);
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST_F(UiPointer, ReleaseOutsideIsNoClickAndLateDisableStillReleases) {
  Down(360, 720);
  // Far outside the button's x 260..460 and y 670..770. The button still hears the release because
  // it took the press, but there is no click.
  Move(600, 100);
  Up(600, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));

  // Made non-interactable while held: no click, but the held control is let go.
  log.clear();
  Down(360, 720);
  button->interactable = false;
  Up(360, 720);
  EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
}

TEST_F(UiPointer, DisabledChildButtonPassesTheTouchToTheControlAboveIt) {
  std::vector<std::string> outer;
  // Centre (360, 420), spanning x 60..660 and y 320..520. The inner button covers x 310..410 and y
  // 370..470 of it, so a tap at (360, 420) lies on both.
  Button* panel =
      UiFactory::CreateButton(canvas, "Row", UiRect::Centered(0, -300, 600, 200), "", [&] { outer.push_back("row"); });
  Button* inner = UiFactory::CreateButton(panel->GetGameObject(), "Inner", UiRect::Centered(0, 0, 100, 100), "",
                                          [&] { outer.push_back("inner"); });
  Tap(360, 420);
  inner->SetEnabled(false);
  Tap(360, 420);
  // Enabled again so that the third tap tests the interactable flag alone.
  inner->SetEnabled(true);
  inner->interactable = false;  // not interactable: it keeps the touch and does nothing
  Tap(360, 420);
  // Three taps give two words: the inner button, then the panel while the inner one is disabled,
  // then nothing, not even from the panel.
  EXPECT_EQ(outer, (std::vector<std::string>{"inner", "row"}));
}

TEST_F(UiPointer, CanvasOfHigherSortingOrderLiesOnTop) {
  // A popup canvas made before the screen's canvas, but sorted above it.
  GameObject* popup = UiFactory::CreateCanvas("Popup", 10);
  int popupClicks = 0;
  UiFactory::CreateButton(popup, "PopupButton", UiRect::Centered(0, 0, 100, 100), "", [&] { ++popupClicks; });
  GameObject* screen = UiFactory::CreateCanvas("Screen", 0);
  UiFactory::CreateImage(screen, "Cover", UiRect::Fill(), nullptr, Color::Black());
  // The full-screen cover would take this tap if creation order decided between canvases, since
  // its canvas was made last; order 10 against 0 puts the popup above it.
  Tap(360, 720);
  EXPECT_EQ(popupClicks, 1);
  EXPECT_TRUE(log.empty());  // the first canvas's button lies under both
  // The list runs from bottom to top, so its last entry is the graphic drawn over the others. It
  // is checked for being empty first because back() needs an element.
  auto graphics = PointerDispatcher::GraphicsInDrawOrder();
  ASSERT_FALSE(graphics.empty());
  EXPECT_EQ(graphics.back()->GetGameObject()->GetName(), "PopupButton");
}

TEST_F(UiPointer, LabelsLetTouchesThroughUnlessTheyAreControls) {
  // A plain label over the button does not block it.
  UiFactory::CreateText(canvas, "Caption", UiRect::Centered(0, 0, 300, 60), "Start the battle");
  Tap(360, 720);
  EXPECT_EQ(log.back(), "click");
  // A label made into a button takes its own touches.
  Text* link = UiFactory::CreateText(canvas, "PrivacyLink", UiRect::Centered(0, -400, 400, 60), "Privacy policy");
  int opened = 0;
  link->GetGameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++opened; });
  EXPECT_TRUE(PointerDispatcher::ClickObject("PrivacyLink"));
  EXPECT_EQ(opened, 1);
}

TEST_F(UiPointer, TwoFingersHoldTwoButtonsIndependently) {
  std::vector<std::string> events;
  auto* left = UiFactory::CreateButton(canvas, "LT", UiRect::Centered(-200, -500, 100, 100), "");
  auto* right = UiFactory::CreateButton(canvas, "RT", UiRect::Centered(200, -500, 100, 100), "");
  left->onPress.AddListener([&] { events.push_back("L down"); });
  left->onRelease.AddListener([&] { events.push_back("L up"); });
  right->onPress.AddListener([&] { events.push_back("R down"); });
  right->onRelease.AddListener([&] { events.push_back("R up"); });
  // The buttons' centres are x 360 - 200 = 160 and 360 + 200 = 560, at y 720 - 500 = 220. The last
  // argument tells the fingers apart.
  Down(160, 220, 1);
  Down(560, 220, 2);
  // The second finger lifts first, so a release matched to the oldest press instead of to its own
  // finger would show up as a wrong order.
  Up(560, 220, 2);
  Up(160, 220, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"L down", "R down", "R up", "L up"}));
}

TEST_F(UiPointer, PressedButtonShowsThePressedTint) {
  auto* img = button->GetComponent<Image>();
  ASSERT_NE(img, nullptr);
  Color normal = img->DrawnColor();
  Down(360, 720);
  // The tint is multiplied in when the drawn colour is asked for; the image's own colour stays as
  // it was.
  EXPECT_EQ(img->DrawnColor(), img->color * button->colors.pressedColor);
  Up(360, 720);
  EXPECT_EQ(img->DrawnColor(), normal);

  // A finger that slides off drops the tint (lifting there will not click), and
  // gets it back when it slides on again; a cover over the button counts as off.
  const Color pressed = img->color * button->colors.pressedColor;
  struct Step {
    float x, y;
    Color expected;
  } steps[] = {{380, 730, pressed}, {600, 100, normal}, {600, 120, normal}, {360, 720, pressed}};
  // This one press lasts through the steps below and the cover check, up to the single Up.
  Down(360, 720);
  for (const Step& s : steps) {
    Move(s.x, s.y);
    EXPECT_EQ(img->DrawnColor(), s.expected) << s.x << "," << s.y;
  }
  Image* cover = UiFactory::CreateImage(canvas, "Cover", UiRect::Centered(0, 0, 100, 100), nullptr, Color::Clear());
  // This point and the next lie inside both the button and the cover's x 310..410, so only the
  // cover's raycastTarget decides the tint.
  Move(365, 720);
  EXPECT_EQ(img->DrawnColor(), normal);
  cover->raycastTarget = false;
  Move(360, 720);
  EXPECT_EQ(img->DrawnColor(), pressed);
  Up(360, 720);
  // Having slid off and been covered in between does not cost the click; what counts is that the
  // finger lifts over the button.
  EXPECT_EQ(log.back(), "click");
  EXPECT_EQ(img->DrawnColor(), normal);

  button->interactable = false;
  // The disabled tint shows at once, with no frame or pointer event in between.
  EXPECT_EQ(img->DrawnColor(), img->color * button->colors.disabledColor);
  EXPECT_EQ(img->color, Color(0.92f, 0.92f, 0.92f, 1.0f));  // the colour itself is left alone
}

TEST_F(UiPointer, HostHelpersGoThroughTheSameTouchPath) {
  EXPECT_TRUE(PointerDispatcher::ClickObject("StartButton"));
  EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));

  log.clear();
  EXPECT_TRUE(PointerDispatcher::PressObject("StartButton"));
  EXPECT_EQ(log, (std::vector<std::string>{"press"}));
  // The press is held between the two calls, so releasing over the same button also completes the
  // click.
  EXPECT_TRUE(PointerDispatcher::ReleaseObject("StartButton"));
  EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));

  log.clear();
  UiFactory::CreateDialog(canvas, "OKDialog", "Saved").root->SetActive(true);
  EXPECT_FALSE(PointerDispatcher::ClickObject("StartButton"));  // the dialog took it
  // Not even a press reached the covered button.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(PointerDispatcher::ClickObject("OKButton"));
  EXPECT_FALSE(PointerDispatcher::ClickObject("NoSuchObject"));
  EXPECT_FALSE(PointerDispatcher::ReleaseObject("StartButton"));  // nothing is held
}

TEST_F(UiPointer, HandlerMayDestroyOrHideItsOwnDialog) {
  UiDialog d = UiFactory::CreateDialog(canvas, "OKDialog", "Saved");
  int oks = 0;
  d.ok->onClick.AddListener([&] {
    ++oks;
    // Hides the dialog while its own button's click is still being handled; the call that sent the
    // click must still return true.
    d.root->SetActive(false);
  });
  d.root->SetActive(true);
  ASSERT_TRUE(PointerDispatcher::ClickObject("OKButton"));
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(d.root->IsActiveSelf());
  // The button under it works again.
  Tap(360, 720);
  EXPECT_EQ(log.back(), "click");
  // A control destroyed while held is forgotten without harm.
  Down(360, 720);
  Object::Destroy(button->GetGameObject());
  // Destroy takes effect with the frame, so the button goes while the finger is still down.
  Runtime::StepFrame(1.0f / 60);
  Up(360, 720);
  // The last word is still the press: lifting the finger ran neither the release nor the click
  // listener.
  EXPECT_EQ(log.back(), "press");
  // A screen that keeps its dialog finds it gone, not dangling, once destroyed.
  Object::Destroy(d.root);
  Runtime::StepFrame(1.0f / 60);
  EXPECT_FALSE(d.root);
  EXPECT_FALSE(d.message);
  EXPECT_FALSE(d.ok);
}

TEST_F(UiPointer, AThrowingHandlerIsReportedAndTheTouchGoesOn) {
  struct Case {
    const char* throwing;  // the event whose (last) listener throws
    const char* hook;      // the control's handler that the exception escaped
  };
  const Case cases[] = {{"press", "OnPointerDown"}, {"release", "OnPointerUp"}, {"click", "OnPointerClick"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throwing);
    TearDown();
    SetUp();
    // Picked after SetUp, because the events belong to the button just made.
    UiEvent<>& event = std::string(c.throwing) == "press"     ? button->onPress
                       : std::string(c.throwing) == "release" ? button->onRelease
                                                              : button->onClick;
    // Added after the logging listener of the same event, so that word is already in the log when
    // this throws. The later events of the tap must follow all the same.
    event.AddListener([] { throw std::runtime_error("the menu is gone"); });
    const std::string problem = std::string("Button: ") + c.hook + " of StartButton failed: the menu is gone";
    test_support::ExpectProblem expected(problem);
    Tap(360, 720);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_EQ(expected.Count(), 1);
    EXPECT_TRUE(Log::Contains("engine: " + problem));
    // The program goes on: the next tap is handled the same way.
    Tap(360, 720);
    // Two taps of three words each.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(expected.Count(), 2);
  }
}

TEST_F(UiPointer, LayoutOfAnchorsPivotsAndLocalPosition) {
  struct Case {
    Vector2 aMin, aMax, pivot, pos, size;
    Rect expected;  // in a parent at (100, 200) of 400 x 300
  } cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 220, 100, 50}},
      {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {390, 440, 100, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 260}},
      {{0, 0}, {0.5f, 1}, {0, 0.5f}, {5, 0}, {0, 0}, {105, 200, 200, 300}},
  };
  for (const Case& c : cases) {
    // Size is added to the span between the anchors: in the fourth case 400 - 20 = 380 and 300 -
    // 40 = 260, centred on (300, 350), which puts the corner at (110, 220). With equal anchors the
    // span is zero and size is the whole size.
    Rect r = RectTransform::Layout({100, 200, 400, 300}, c.aMin, c.aMax, c.pivot, c.pos, c.size);
    EXPECT_EQ(r, c.expected) << c.expected.x << "," << c.expected.y;
  }
  // Local position: the pivot's offset from the parent's pivot; setting it moves the element.
  GameObject* panel = UiFactory::CreateElement(canvas, "Panel", UiRect::AnchoredAt({0, 0}, {100, 100}, {200, 200}));
  auto* rt = panel->GetComponent<RectTransform>();
  // The panel's pivot is its lower left corner at (100, 100), the canvas's is its centre at (360,
  // 720). Local position zero therefore puts that corner on the canvas centre.
  EXPECT_EQ(rt->GetLocalPosition(), (Vector2{100 - 360, 100 - 720}));
  rt->SetLocalPosition({0, 0});
  EXPECT_EQ(rt->GetWorldRect(), (Rect{360, 720, 200, 200}));
  rt->SetSize({50, 60});
  EXPECT_EQ(rt->GetSize(), (Vector2{50, 60}));
  // An image takes its sprite's pixel size, whatever its anchors.
  SpriteDef def;
  def.name = "flag";
  def.texture = std::make_shared<Texture>("test:flag", Bitmap(120, 80, Color::White()));
  def.rect = {0, 0, 120, 80};
  Image* img = UiFactory::CreateImage(canvas, "Flag", UiRect::Fill(), Sprite::Create(def));
  // The image is stretched over the whole canvas, so its size must come out as 120 x 80 in spite
  // of the anchors' much larger span.
  img->SetNativeSize();
  EXPECT_EQ(img->GetComponent<RectTransform>()->GetSize(), (Vector2{120, 80}));
}

}  // namespace
