// Engine problems fail tests: a report nobody expects, or an exception that
// a guard swallowed, fails the running test; a test that provokes one says so.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestSupport.h"
#include "engine/base/EngineReport.h"

using namespace engine;
using coretest::CoreTest;

namespace {

class ThrowsInUpdate : public Component {
 protected:
  void Update() override { throw std::runtime_error("the turret jammed"); }
};

void ReportTrackProblem() { ReportProblem("a track came off"); }

void OneFrameOfABrokenComponent() {
  GameObject::Create("Tank")->AddComponent<ThrowsInUpdate>();
  Runtime::StepFrame(0.25f);
}

void ExpectWhatNeverComes() { test_support::ExpectProblem expected("a wheel came off"); }

void ExpectAWheelButLoseATrack() {
  test_support::ExpectProblem expected("a wheel came off");
  ReportProblem("a wheel came off");
  ReportProblem("a track came off");
}

TEST_F(CoreTest, AProblemNobodyExpectsFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(ReportTrackProblem(), "unexpected engine problem: a track came off");
  EXPECT_NONFATAL_FAILURE(OneFrameOfABrokenComponent(),
                          "unexpected engine problem: Update of Tank ((anonymous namespace)::ThrowsInUpdate) failed: "
                          "the turret jammed");
  // Only what the expectation names is expected.
  EXPECT_NONFATAL_FAILURE(ExpectAWheelButLoseATrack(), "unexpected engine problem: a track came off");
}

TEST_F(CoreTest, ExpectedProblemsAreLoggedAndCounted) {
  test_support::ExpectProblem outer("came off");
  {
    test_support::ExpectProblem inner("wheel");
    ReportProblem("a wheel came off");
    ReportProblem("another wheel came off");
    ReportProblem("a track came off");  // not the inner one's
    EXPECT_EQ(inner.Count(), 2);
  }
  EXPECT_EQ(outer.Count(), 1);
  EXPECT_TRUE(Log::Contains("engine: a wheel came off"));
  EXPECT_TRUE(Log::Contains("engine: a track came off"));
}

TEST_F(CoreTest, AnExpectedProblemThatNeverComesFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(ExpectWhatNeverComes(), "expected an engine problem containing \"a wheel came off\"");
}

TEST_F(CoreTest, TheHandlerCanBeReplacedAndPutBack) {
  std::vector<std::string> seen;
  ProblemHandler previous = SetProblemHandler([&](const std::string& p) { seen.push_back(p); });
  ReportProblem("one");
  {
    ExpectedProblem expected("two");
    ReportProblem("two");
  }
  SetProblemHandler(nullptr);  // only logged
  ReportProblem("three");
  SetProblemHandler(std::move(previous));
  EXPECT_EQ(seen, (std::vector<std::string>{"one"}));
  EXPECT_TRUE(Log::Contains("engine: three"));
  EXPECT_NONFATAL_FAILURE(ReportTrackProblem(), "a track came off");  // the test's watch is back
}

}  // namespace
