// Keeps the video system of the gpu tests open for the whole test program:
// every canvas would otherwise open and close its own connection to the X
// display, and on a busy machine one of those reopenings now and then failed
// ("x11 not available") although the display was there all along.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/platform/GpuCanvas.h"

namespace {

class VideoHold : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string why;
    hold_ = engine::GpuCanvas::Create(1, 1, "", why, 0);
    // Without a display every test below says why on its own.
    if (!hold_) std::fprintf(stderr, "gpu tests: no canvas to hold the display open: %s\n", why.c_str());
  }
  void TearDown() override { hold_.reset(); }

 private:
  std::unique_ptr<engine::GpuCanvas> hold_;
};

const ::testing::Environment* const kHold = ::testing::AddGlobalTestEnvironment(new VideoHold);

}  // namespace
