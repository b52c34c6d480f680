// Delayed calls by name and timed routines.

#include <stdexcept>

#include "CoreTestSupport.h"
#include "engine/base/Time.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Journal;

namespace {

using Lines = std::vector<std::string>;

// Notes the time of every call of its two named methods.
class Screen : public Component {
 public:
  // Invoke and SendMessage find methods by these names. Registering them in the constructor makes
  // them known as soon as AddComponent returns, before Start has run.
  Screen() {
    RegisterMethod("StartMain", [this] { Note("StartMain"); });
    RegisterMethod("Tick", [this] { Note("Tick"); });
  }
  // The tests compare these lines as text. That works because times are multiples of 0.25, which a
  // float holds exactly and to_string prints with six decimals.
  void Note(const std::string& what) { Journal().push_back(what + "@" + std::to_string(Time::time())); }
};

TEST_F(CoreTest, InvokeCallsTheNamedMethodAfterTheDelay) {
  auto* s = GameObject::Create("stage")->AddComponent<Screen>();
  s->Invoke("StartMain", 0.5f);
  EXPECT_TRUE(s->IsInvoking("StartMain"));
  EXPECT_FALSE(s->IsInvoking("Tick"));
  Frames(1);  // 0.25
  EXPECT_TRUE(Journal().empty());
  Frames(1);  // 0.5
  EXPECT_EQ(Journal(), (Lines{"StartMain@0.500000"}));
  EXPECT_FALSE(s->IsInvoking());
  Frames(4);
  EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(CoreTest, InvokesRunInOrderOfDueTimeThenOfRequest) {
  auto* s = GameObject::Create("s")->AddComponent<Screen>();
  s->Invoke("Tick", 0.5f);
  s->Invoke("StartMain", 0.25f);
  s->Invoke("Tick", 0.25f);
  Frames(2);
  // The Tick due at 0.5 was asked for first but runs last. The two due at 0.25 run in the same
  // frame, in the order they were asked for.
  EXPECT_EQ(Journal(), (Lines{"StartMain@0.250000", "Tick@0.250000", "Tick@0.500000"}));
}

TEST_F(CoreTest, RepeatingInvokeAndCancel) {
  auto* s = GameObject::Create("s")->AddComponent<Screen>();
  // The first number is the delay before the first call, the second the time between calls.
  s->InvokeRepeating("Tick", 0.25f, 0.5f);
  Frames(4);  // 0.25, 0.75 run; next due 1.25
  EXPECT_EQ(Journal(), (Lines{"Tick@0.250000", "Tick@0.750000"}));
  s->CancelInvoke("Tick");
  EXPECT_FALSE(s->IsInvoking("Tick"));
  Frames(4);
  EXPECT_EQ(Journal().size(), 2u);
  // Even a delay of zero waits for a frame, so both calls can still be cancelled here.
  s->Invoke("Tick", 0.0f);
  s->Invoke("StartMain", 0.0f);
  s->CancelInvoke();
  Frames(1);
  EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(CoreTest, UnknownMethodIsReportedAndNothingRuns) {
  auto* s = GameObject::Create("s")->AddComponent<Screen>();
  test_support::ExpectProblem expected("Invoke: s ((anonymous namespace)::Screen) has no method \"NoSuchMethod\"");
  s->Invoke("NoSuchMethod", 0.0f);
  // The name is checked when Invoke is called, not when the call falls due, so nothing is left
  // waiting.
  EXPECT_FALSE(s->IsInvoking());
  EXPECT_TRUE(Log::Contains("NoSuchMethod"));
}

TEST_F(CoreTest, InvokesGoOnWhileInactiveAndEndWithTheObject) {
  GameObject* go = GameObject::Create("s");
  auto* s = go->AddComponent<Screen>();
  s->Invoke("Tick", 0.25f);
  s->Invoke("StartMain", 1.0f);
  go->SetActive(false);
  Frames(1);
  EXPECT_EQ(Journal(), (Lines{"Tick@0.250000"}));
  Object::Destroy(go);
  // Runs to 1.25, past the 1.0 at which StartMain was due, so its absence shows that the call went
  // with the object.
  Frames(4);
  EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(CoreTest, SendMessageReachesEveryComponentWithTheMethod) {
  GameObject* go = GameObject::Create("fx");
  go->AddComponent<Screen>();
  go->AddComponent<Screen>();
  // Runs the methods at once, without a frame, and returns how many components had one. A name
  // that none of them has gives 0 and, unlike in Invoke, no problem report.
  EXPECT_EQ(go->SendMessage("Tick"), 2);
  EXPECT_EQ(go->SendMessage("OnAnimationFinish"), 0);
  EXPECT_EQ(Journal().size(), 2u);
}

// A blinking prompt: flips at once, then every `interval` seconds.
class Blinker : public Component {
 public:
  ObjectHandle target;
  float interval = 1.0f;
  RoutineId id = 0;
  void Start() override { id = StartCoroutine(Blink()); }
  // Has no end of its own: it runs until it is stopped by its id, or its object is deactivated or
  // destroyed. The flip comes before the wait, so the first one happens as the routine starts.
  Routine Blink() {
    while (true) {
      target->SetActive(!target->IsActiveSelf());
      Journal().push_back("flip@" + std::to_string(Time::time()));
      co_await WaitForSeconds{interval};
    }
  }
};

TEST_F(CoreTest, RoutineWaitsSecondsAndFlipsAtOnceOnStart) {
  GameObject* prompt = GameObject::Create("TextStart");
  auto* b = GameObject::Create("Title")->AddComponent<Blinker>();
  b->target = prompt;
  Frames(1);  // start at 0.25: flips off at once
  EXPECT_FALSE(prompt->IsActiveSelf());
  Frames(3);  // 1.0: not yet (due 1.25)
  EXPECT_EQ(Journal().size(), 1u);
  Frames(1);  // 1.25
  EXPECT_TRUE(prompt->IsActiveSelf());
  EXPECT_EQ(Journal(), (Lines{"flip@0.250000", "flip@1.250000"}));
  b->StopCoroutine(b->id);
  Frames(8);
  EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(CoreTest, RoutineEndsWithItsObjectAndWhenTheObjectIsDeactivated) {
  GameObject* prompt = GameObject::Create("TextStart");
  GameObject* title = GameObject::Create("Title");
  auto* b = title->AddComponent<Blinker>();
  b->target = prompt;
  b->interval = 0.25f;
  // Flips at 0.25, when it starts, and at 0.5.
  Frames(2);
  EXPECT_EQ(Journal().size(), 2u);
  // Off and on again with no frame between: the routine must end at the deactivation itself, not
  // at some later check. Start doesn't run a second time, so nothing restarts it.
  title->SetActive(false);
  title->SetActive(true);
  Frames(3);
  EXPECT_EQ(Journal().size(), 2u);  // deactivation ended it; activation does not restart it
  // A routine runs up to its first wait inside StartCoroutine, so the third flip is there before
  // the next frame.
  b->StartCoroutine(b->Blink());
  EXPECT_EQ(Journal().size(), 3u);
  Object::Destroy(title);
  Frames(1);  // the object lives to the end of this frame, its routine too
  EXPECT_EQ(Journal().size(), 4u);
  Frames(3);
  EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(CoreTest, RoutineFramesNestingAndConditions) {
  struct Seq : Component {
    bool go = false;
    void Start() override { StartCoroutine(Outer()); }
    Routine Inner() {
      Journal().push_back("inner-begin@" + std::to_string(Time::frameCount()));
      co_await WaitForFrames{2};
      Journal().push_back("inner-end@" + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
      co_await NextFrame{};
      Journal().push_back("outer@" + std::to_string(Time::frameCount()));
      // Awaiting a routine adds no frame of its own: Inner begins in the frame that awaits it, and
      // Outer goes on in the frame in which Inner ends.
      co_await Inner();
      Journal().push_back("after-inner@" + std::to_string(Time::frameCount()));
      co_await WaitUntil{[this] { return go; }};
      Journal().push_back("go@" + std::to_string(Time::frameCount()));
    }
  };
  auto* s = GameObject::Create("seq")->AddComponent<Seq>();
  Frames(6);
  // Start runs in frame 1, NextFrame leads to frame 2, and the wait of two frames to frame 4.
  // Frames 5 and 6 add nothing while the condition is false.
  EXPECT_EQ(Journal(), (Lines{"outer@2", "inner-begin@2", "inner-end@4", "after-inner@4"}));
  s->go = true;
  Frames(1);
  EXPECT_EQ(Journal().back(), "go@7");
}

TEST_F(CoreTest, ExceptionEndsOnlyThatRoutine) {
  struct Bad : Component {
    int ticks = 0;
    void Start() override {
      StartCoroutine(Fails());
      StartCoroutine(Counts());
    }
    Routine Fails() {
      co_await NextFrame{};
      throw std::runtime_error("routine broke");
    }
    Routine Counts() {
      for (;;) {
        ++ticks;
        co_await NextFrame{};
      }
    }
  };
  test_support::ExpectProblem expected("ended by an exception: routine broke");
  auto* b = GameObject::Create("b")->AddComponent<Bad>();
  Frames(4);
  EXPECT_TRUE(Log::Contains("routine broke"));
  // One step in Start and one in each of the three frames after it, although the other routine
  // threw in frame 2.
  EXPECT_EQ(b->ticks, 4);
}

TEST_F(CoreTest, RoutineThatStopsItselfEndsAtItsNextWait) {
  struct Self : Component {
    int steps = 0;
    void Start() override { StartCoroutine(Run()); }
    Routine Run() {
      for (;;) {
        ++steps;
        // Called from inside the running routine, so it can't cut the step short. The routine
        // still reaches the wait below but isn't resumed from it, which leaves steps at 2.
        if (steps == 2) StopAllCoroutines();
        co_await NextFrame{};
      }
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<Self>();
  Frames(5);
  EXPECT_EQ(s->steps, 2);
}

}  // namespace
