#pragma once

// A clean engine for each UI test, and touches given in canvas space (y up),
// which is how the layouts below are written.

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/ProblemWatch.h"

namespace uitest {

class UiTest : public ::testing::Test {
 public:
  void SetUp() override {
    engine::Runtime::Reset();
    engine::PointerDispatcher::Reset();
  }
  void TearDown() override {
    engine::UiFactory::SetSkin({});
    engine::PointerDispatcher::Reset();
    engine::Runtime::Reset();
  }
  // Touches at canvas points (origin bottom-left, y up).
  static void Down(float x, float y, int finger = 0) {
    engine::PointerDispatcher::PointerDown(finger, x, engine::kCanvasHeight - y);
  }
  static void Move(float x, float y, int finger = 0) {
    engine::PointerDispatcher::PointerMove(finger, x, engine::kCanvasHeight - y);
  }
  static void Up(float x, float y, int finger = 0) {
    engine::PointerDispatcher::PointerUp(finger, x, engine::kCanvasHeight - y);
  }
  static void Tap(float x, float y, int finger = 0) {
    Down(x, y, finger);
    Up(x, y, finger);
  }
};

}  // namespace uitest
