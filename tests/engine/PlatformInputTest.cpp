#include <gtest/gtest.h>

#include "engine/Input.h"

using engine::Input;

namespace {

class PlatformInput : public ::testing::Test {
 protected:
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
      {"up", "L_Stick_V", 1},    {"w", "L_Stick_V", 1},  {"down", "L_Stick_V", -1},
      {"s", "L_Stick_V", -1},    {"left", "L_Stick_H", -1}, {"a", "L_Stick_H", -1},
      {"right", "L_Stick_H", 1}, {"d", "L_Stick_H", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Input::SetKeyboardKey(c.key, true);
    EXPECT_EQ(Input::GetAxis(c.axis), c.value);
    EXPECT_EQ(Input::GetAxis(std::string(c.axis) == "L_Stick_V" ? "L_Stick_H" : "L_Stick_V"), 0);
    Input::SetKeyboardKey(c.key, false);
    EXPECT_EQ(Input::GetAxis(c.axis), 0);
  }
  // Opposite keys cancel out.
  Input::SetKeyboardKey("left", true);
  Input::SetKeyboardKey("d", true);
  EXPECT_EQ(Input::GetAxis("L_Stick_H"), 0);
}

TEST_F(PlatformInput, ControllerStickWinsOutsideItsDeadZone) {
  Input::SetAxis("L_Stick_H", 0.5f);  // as a scenario sets it
  EXPECT_FLOAT_EQ(Input::GetAxis("L_Stick_H"), 0.5f);
  Input::SetControllerAxis("L_Stick_H", Input::kDeadZone / 2);
  EXPECT_FLOAT_EQ(Input::GetAxis("L_Stick_H"), 0.5f) << "a resting stick must not hide the value";
  Input::SetControllerAxis("L_Stick_H", -0.8f);
  EXPECT_FLOAT_EQ(Input::GetAxis("L_Stick_H"), -0.8f);
  Input::SetControllerAxis("L_Stick_H", -3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("L_Stick_H"), -1.0f);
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
  Input::SetControllerButton(0, true);
  EXPECT_FALSE(Input::GetKeyDown("joystick button 0"));
}

TEST_F(PlatformInput, TappedKeyIsDownForTheNextFrameOnly) {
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
