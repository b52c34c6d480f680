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

// Follows a target through a handle, as a turret follows its enemy.
class Follower : public Component {
 public:
  ObjectHandle target;
  int updates = 0;
  bool caughtItself = false;  // catches std::exception around the access, as some game code does

 protected:
  void Update() override {
    ++updates;
    if (caughtItself) {
      try {
        (void)target->GetName();
      } catch (const std::exception&) {
      }
      return;
    }
    (void)target->GetName();
    ++updates;  // never reached with an empty target
  }
};

TEST_F(CoreTest, DereferencingAnEmptyHandleIsReportedOnceAndEndsOnlyThatHook) {
  GameObject* enemy = GameObject::Create("Enemy");
  auto* follower = GameObject::Create("Turret")->AddComponent<Follower>();
  auto* careful = GameObject::Create("Careful")->AddComponent<Follower>();
  careful->caughtItself = true;
  follower->target = enemy;
  careful->target = enemy;
  GameObject::Create("Later")->AddComponent<coretest::Recorder>();
  Frames(1);
  EXPECT_EQ(follower->updates, 2);
  Object::Destroy(enemy);
  Frames(1);  // the enemy goes at the end of this frame
  ASSERT_FALSE(follower->target);
  coretest::Journal().clear();
  test_support::ExpectProblem expected("an empty handle was dereferenced in Update of ");
  Frames(1);
  EXPECT_EQ(expected.Count(), 2);  // once each, though the careful one caught the exception
  EXPECT_TRUE(Log::Contains("an empty handle was dereferenced in Update of Turret"));
  EXPECT_TRUE(Log::Contains("an empty handle was dereferenced in Update of Careful"));
  EXPECT_EQ(follower->updates, 5);  // cut short at the access
  EXPECT_EQ(coretest::JournalOf("Later.Update").size(), 1u) << "the frame goes on";
}

TEST_F(CoreTest, DereferencingAnEmptyHandleOutsideHooksThrows) {
  test_support::ExpectProblem expected("an empty handle was dereferenced");
  ObjectHandle never;
  Handle<Follower> gone(GameObject::Create("Turret")->AddComponent<Follower>());
  Object::Destroy(gone);
  Frames(1);
  EXPECT_THROW((void)never->GetName(), EmptyHandleError);
  EXPECT_THROW((void)(*gone).updates, EmptyHandleError);
  EXPECT_EQ(expected.Count(), 2);
  // Reading a handle never reports.
  EXPECT_EQ(never.Get(), nullptr);
  EXPECT_FALSE(gone);
  EXPECT_EQ(expected.Count(), 2);
}

TEST_F(CoreTest, ARoutineThatDereferencesAnEmptyHandleEnds) {
  struct Hunter : Component {
    ObjectHandle prey;
    int steps = 0;
    void Start() override { StartCoroutine(Hunt()); }
    Routine Hunt() {
      for (;;) {
        ++steps;
        (void)prey->GetName();
        co_await NextFrame{};
      }
    }
  };
  auto* hunter = GameObject::Create("Hunter")->AddComponent<Hunter>();
  GameObject* prey = GameObject::Create("Prey");
  hunter->prey = prey;
  Frames(2);  // the first step runs in Start, the second in the next frame
  Object::Destroy(prey);
  Frames(1);  // the third step still sees the prey, which goes at the end of the frame
  EXPECT_EQ(hunter->steps, 3);
  test_support::ExpectProblem expected("an empty handle was dereferenced in routine of Hunter");
  Frames(3);
  EXPECT_EQ(hunter->steps, 4);
  EXPECT_EQ(expected.Count(), 1);
}

}  // namespace
