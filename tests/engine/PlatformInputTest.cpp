/*
 * Follows player input along its whole path: Input's own state, InputRouter turning window events
 * into pointer events or Input state, and the router feeding PointerDispatcher until a real list
 * scrolls. Input is static and shared, so the first two fixtures reset it around each test, while
 * the router and its recorded events are fixture members and start fresh. Pointer events leave the
 * router through a callback, which the router tests record in order. Keys and controller events
 * leave that record empty and are read back through Input's queries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/ScrollRect.h"

using engine::Input;

namespace {

class PlatformInput : public ::testing::Test {
 protected:
  // Input outlives a test, so a key left held elsewhere in the same process would still count
  // here. Resetting on both sides keeps the tests independent of their order.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(PlatformInput, KeysDriveTheStickAxes) {
  struct Case {
    const char* key;
    const char* axis;
    float value;
  };
  const Case cases[] = {
      {"up", "L_Stick_V", 1},    {"w", "L_Stick_V", 1},  {"down", "L_Stick_V", -1}, {"s", "L_Stick_V", -1},
      {"left", "L_Stick_H", -1}, {"a", "L_Stick_H", -1}, {"right", "L_Stick_H", 1}, {"d", "L_Stick_H", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Input::SetKeyboardKey(c.key, true);
    EXPECT_EQ(Input::GetAxis(c.axis), c.value);
    // The other axis has to stay at 0, so a key wired to both axes fails here.
    EXPECT_EQ(Input::GetAxis(std::string(c.axis) == "L_Stick_V" ? "L_Stick_H" : "L_Stick_V"), 0);
    // The release also separates the cases: with "w" still held, the next key "down" would cancel
    // to 0 instead of giving -1.
    Input::SetKeyboardKey(c.key, false);
    EXPECT_EQ(Input::GetAxis(c.axis), 0);
  }
  // Opposite keys cancel out.
  Input::SetKeyboardKey("left", true);
  // One arrow key and one letter key: -1 from "left" plus 1 from "d" gives 0, so both key sets
  // feed the same axis.
  Input::SetKeyboardKey("d", true);
  EXPECT_EQ(Input::GetAxis("L_Stick_H"), 0);
}

TEST_F(PlatformInput, ControllerStickWinsOutsideItsDeadZone) {
  Input::SetAxis("L_Stick_H", 0.5f);  // as a scenario sets it
  EXPECT_FLOAT_EQ(Input::GetAxis("L_Stick_H"), 0.5f);
  Input::SetControllerAxis("L_Stick_H", Input::kDeadZone / 2);
  EXPECT_FLOAT_EQ(Input::GetAxis("L_Stick_H"), 0.5f) << "a resting stick must not hide the value";
  // The stick replaces the set value and is not added to it: a sum would read -0.3.
  Input::SetControllerAxis("L_Stick_H", -0.8f);
  EXPECT_FLOAT_EQ(Input::GetAxis("L_Stick_H"), -0.8f);
  // A reading out of range is clamped to -1 and not passed on as -3.
  Input::SetControllerAxis("L_Stick_H", -3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("L_Stick_H"), -1.0f);
  // An unknown axis name reads as 0, not as an error.
  EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0);
}

TEST_F(PlatformInput, ButtonsGoDownForOneFrame) {
  // Space fires ("joystick button 1"), Enter steps the lock ("joystick button 0").
  Input::SetKeyboardKey("space", true);
  EXPECT_TRUE(Input::GetKeyDown("joystick button 1"));
  EXPECT_TRUE(Input::GetKey("joystick button 1"));
  EXPECT_FALSE(Input::GetKeyDown("joystick button 0"));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKeyDown("joystick button 1")) << "down only in the frame it happened";
  EXPECT_TRUE(Input::GetKey("joystick button 1"));
  Input::SetKeyboardKey("space", false);
  EXPECT_TRUE(Input::GetKeyUp("joystick button 1"));
  EXPECT_FALSE(Input::GetKey("joystick button 1"));

  Input::SetControllerButton(0, true);
  EXPECT_TRUE(Input::GetKeyDown("joystick button 0"));
  Input::SetControllerButton(0, true);  // a repeat is not a new press
  Input::EndFrame();
  // Sent again in a later frame with the button still held: the down edge comes from a change of
  // state, not from the call.
  Input::SetControllerButton(0, true);
  EXPECT_FALSE(Input::GetKeyDown("joystick button 0"));
}

TEST_F(PlatformInput, TappedKeyIsDownForTheNextFrameOnly) {
  // A tap needs no release call. It counts as held until the first EndFrame, which turns it into a
  // key-up, and the second EndFrame clears that too.
  Input::TapKey("return");
  EXPECT_TRUE(Input::GetKeyDown("joystick button 0"));
  EXPECT_TRUE(Input::GetKeyDown("return"));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKey("joystick button 0"));
  EXPECT_TRUE(Input::GetKeyUp("joystick button 0"));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKeyUp("joystick button 0"));
}

}  // namespace

namespace {

using engine::InputRouter;
using engine::PlatformEvent;
using engine::PointerPhase;
using Kind = PlatformEvent::Kind;

using Seen = engine::PointerInput;

class PlatformInputRouter : public PlatformInput {
 protected:
  // The default 450 x 900 window: canvas pixels are window pixels x 1.6.
  void Send(PlatformEvent e) {
    // The window size goes in with each event because positions are scaled by it: with 450 x 900,
    // x = 100 becomes 160. The callback has run by the time Send returns, so tests may read seen
    // straight away.
    router.Handle(e, 450, 900, [this](const Seen& p) { seen.push_back(p); });
  }
  // The defaults describe a plain mouse event. Finger events pass the device's own finger id, and
  // fromTouch marks a mouse or wheel event that the system made from a touch.
  static PlatformEvent Pointer(Kind kind, float x, float y, int64_t finger = 0, bool fromTouch = false) {
    PlatformEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.finger = finger;
    e.fromTouch = fromTouch;
    return e;
  }
  InputRouter router;
  std::vector<Seen> seen;
};

// Six events go in and three come out, since the copies marked fromTouch are dropped. Finger 77 is
// reported as pointer 1, and the move to (110, 210) arrives as (176, 336).
TEST_F(PlatformInputRouter, ATouchArrivesOnceEvenWhenAlsoSentAsMouse) {
  Send(Pointer(Kind::FingerDown, 100, 200, 77));
  Send(Pointer(Kind::MouseDown, 100, 200, 0, true));  // the system's copy of the touch
  Send(Pointer(Kind::FingerMove, 110, 210, 77));
  Send(Pointer(Kind::MouseMove, 110, 210, 0, true));
  Send(Pointer(Kind::FingerUp, 110, 210, 77));
  Send(Pointer(Kind::MouseUp, 110, 210, 0, true));
  EXPECT_EQ(seen, (std::vector<Seen>{{PointerPhase::Down, 1, 160, 320},
                                     {PointerPhase::Move, 1, 176, 336},
                                     {PointerPhase::Up, 1, 176, 336}}));
}

TEST_F(PlatformInputRouter, MouseIsPointerZeroAndFingersGetSmallNumbers) {
  Send(Pointer(Kind::MouseMove, 5, 5));  // moving without a button: nothing
  Send(Pointer(Kind::MouseDown, 225, 450));
  Send(Pointer(Kind::MouseUp, 225, 450));
  Send(Pointer(Kind::FingerDown, 0, 0, 900001));
  Send(Pointer(Kind::FingerDown, 0, 0, 900002));
  Send(Pointer(Kind::FingerUp, 0, 0, 900001));
  Send(Pointer(Kind::FingerDown, 0, 0, 900003));  // takes the freed number 1
  Send(Pointer(Kind::FingerUp, 0, 0, 424242));    // never went down: ignored
  // Eight events were sent; the bare mouse move and the unknown finger give nothing, which leaves
  // six. ASSERT stops the test here, because the lines below index into seen.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0], (Seen{PointerPhase::Down, 0, 360, 720}));
  EXPECT_EQ(seen[1].phase, PointerPhase::Up);
  EXPECT_EQ(seen[2].pointer, 1);
  EXPECT_EQ(seen[3].pointer, 2);
  EXPECT_EQ(seen[4], (Seen{PointerPhase::Up, 1, 0, 0}));
  EXPECT_EQ(seen[5], (Seen{PointerPhase::Down, 1, 0, 0}));
  // Fingers 900002 and 900003 are still down; 900001 was lifted.
  EXPECT_EQ(router.FingersDown(), 2);
  router.Forget();
  EXPECT_EQ(router.FingersDown(), 0);
  Send(Pointer(Kind::FingerUp, 0, 0, 900002));
  EXPECT_EQ(seen.size(), 6u) << "a forgotten finger sends nothing more";
}

TEST_F(PlatformInputRouter, WheelScrollsWhereTheMouseIs) {
  PlatformEvent wheel = Pointer(Kind::MouseWheel, 225, 450);
  wheel.value = -2;  // two notches towards the user: further down a list
  Send(wheel);
  wheel.value = 0.5f;  // half a notch back up (a smooth trackpad)
  Send(wheel);
  wheel.value = 0;  // a sideways turn only: nothing to scroll
  Send(wheel);
  wheel.value = 1;
  wheel.fromTouch = true;  // a touch gesture the system also reports as the wheel
  Send(wheel);
  const float notch = InputRouter::kWheelNotch;
  // The sign flips on the way: a wheel value of -2 gives a scroll of +2 notches and 0.5 gives
  // -0.5. Fractions are kept, and the last two events send nothing.
  EXPECT_EQ(seen, (std::vector<Seen>{{PointerPhase::Scroll, 0, 360, 720, 2 * notch},
                                     {PointerPhase::Scroll, 0, 360, 720, -0.5f * notch}}));
}

TEST_F(PlatformInputRouter, KeysAndControllersReachInput) {
  PlatformEvent key;
  key.kind = Kind::Key;
  key.key = "w";
  key.down = true;
  Send(key);
  EXPECT_EQ(engine::Input::GetAxis("L_Stick_V"), 1);
  // With the key let go, the 0.9 read below can only come from the stick.
  key.down = false;
  Send(key);

  PlatformEvent stick;
  stick.kind = Kind::ControllerAxis;
  stick.axis = 1;
  stick.value = -0.9f;  // pushed up: the device reports negative y
  Send(stick);
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("L_Stick_V"), 0.9f);

  PlatformEvent button;
  button.kind = Kind::ControllerButton;
  button.button = 1;
  button.down = true;
  Send(button);
  EXPECT_TRUE(engine::Input::GetKeyDown("joystick button 1"));
  EXPECT_TRUE(seen.empty());
}

}  // namespace

namespace {

// Uses the real dispatcher in place of the recording callback, so a wrong sign or scale between
// router and list shows up as a wrong scroll offset.
class PlatformInputToUi : public uitest::UiTest {};

TEST_F(PlatformInputToUi, WheelOverAListScrollsIt) {
  using engine::UiFactory;
  engine::GameObject* canvas = UiFactory::CreateCanvas();
  // A list window in the top half of the canvas, much taller content.
  engine::ScrollRect* list =
      UiFactory::CreateScrollView(canvas, "PanzerList", engine::UiRect::Centered(0, 360, 600, 600), 3000);
  InputRouter router;
  PlatformEvent wheel;
  wheel.kind = Kind::MouseWheel;
  wheel.value = -3;
  wheel.x = 225, wheel.y = 225;  // the 450 x 900 window: canvas (360, 360) from the top, inside the list
  router.Handle(wheel, 450, 900, engine::PointerDispatcher::Handle);
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 3 * InputRouter::kWheelNotch);
  // The opposite turn takes one notch off the offset: 3 - 1 = 2.
  wheel.value = 1;
  router.Handle(wheel, 450, 900, engine::PointerDispatcher::Handle);
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 2 * InputRouter::kWheelNotch);
  // 800 x 1.6 = 1280 from the top of the canvas, while the list spans 60 to 660. The wheel must
  // act on what lies under the mouse, so the offset stays at 2 notches.
  wheel.y = 800;  // below the list
  router.Handle(wheel, 450, 900, engine::PointerDispatcher::Handle);
  EXPECT_FLOAT_EQ(list->GetScrollOffset().y, 2 * InputRouter::kWheelNotch);
}

}  // namespace
