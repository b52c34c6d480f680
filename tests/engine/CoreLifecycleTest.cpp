// Order of the creation, start, per-frame and destroy hooks.

#include <algorithm>
#include <stdexcept>

#include "CoreTestSupport.h"
#include "engine/base/Time.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Journal;
using coretest::JournalOf;
using coretest::Recorder;

namespace {

using Lines = std::vector<std::string>;

// Makes one more object with a Recorder from its Update, once.
class SpawnInUpdate : public Recorder {
 public:
  // The flag goes up before the object is made, so a single "late" object exists however many
  // frames run. Without it every Update would add another one, and the second frame's "late."
  // lines would hold new Awake and OnEnable entries.
  void Update() override {
    Recorder::Update();
    if (!spawned_) {
      spawned_ = true;
      GameObject::Create("late")->AddComponent<Recorder>();
    }
  }

 private:
  bool spawned_ = false;
};

// A unit whose set-up needs a value written by its creator after creation.
class Unit : public Recorder {
 public:
  // The two defaults differ on purpose for the check: seenAtStart stays -2 if Start never ran,
  // becomes -1 if Start ran before the creator wrote the number, and 10 or 11 if the order was
  // right.
  int customNum = -1;
  int seenAtStart = -2;
  void Start() override {
    Recorder::Start();
    seenAtStart = customNum;
  }
};

// Creates two units in its Start and writes their numbers afterwards.
class Controller : public Recorder {
 public:
  std::vector<Handle<Unit>> units;
  void Start() override {
    Recorder::Start();
    for (int i = 0; i < 2; ++i) {
      // AddComponent runs the unit's Awake and OnEnable before it returns, but not its Start. That
      // gap lets the next line write customNum in time, giving 10 for unit0 and 11 for unit1.
      Unit* u = GameObject::Create("unit" + std::to_string(i))->AddComponent<Unit>();
      u->customNum = 10 + i;
      units.emplace_back(u);
    }
  }
};

class Thrower : public Recorder {
 public:
  // The journal line is written before the throw, so the hook counts as run even though it fails.
  void Update() override {
    Recorder::Update();
    throw std::runtime_error("boom");
  }
};

TEST_F(CoreTest, HooksRunInCreationOrderAndStartPrecedesFirstUpdate) {
  GameObject::Create("a")->AddComponent<Recorder>();
  GameObject::Create("b")->AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent, so "a" has finished both before "b" exists. No
  // frame has been stepped yet.
  EXPECT_EQ(Journal(), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  Journal().clear();
  Frames(2);
  // Within a frame each kind of hook goes over all objects before the next kind begins: both
  // Starts, both Updates, both LateUpdates. Start does not come back in the second frame.
  EXPECT_EQ(Journal(), (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.Update",
                              "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(CoreTest, ComponentMadeDuringUpdateStartsBeforePhysicsAndUpdatesNextFrame) {
  GameObject::Create("spawner")->AddComponent<SpawnInUpdate>();
  Frames(1);
  // Started after the frame's per-frame hooks, before the physics step; no Update yet.
  EXPECT_EQ(JournalOf("late."), (Lines{"late.Awake", "late.OnEnable", "late.Start"}));
  // Both searches run over the same journal, so the iterators compare as positions in time. A
  // missing entry would give end(); the check above has already made sure that "late.Start" is
  // there.
  const auto lateStart = std::find(Journal().begin(), Journal().end(), "late.Start");
  const auto spawnerLate = std::find(Journal().begin(), Journal().end(), "spawner.LateUpdate");
  EXPECT_LT(spawnerLate, lateStart);
  Journal().clear();
  Frames(1);
  EXPECT_EQ(JournalOf("late."), (Lines{"late.Update", "late.LateUpdate"}));
}

TEST_F(CoreTest, UnitsMadeInStartRunTheirStartAfterTheCreatorFinished) {
  auto* ctrl = GameObject::Create("ctrl")->AddComponent<Controller>();
  Frames(1);
  // An ASSERT, because the indexing below would read past the end if the controller's Start had
  // not made both units.
  ASSERT_EQ(ctrl->units.size(), 2u);
  EXPECT_EQ(ctrl->units[0]->seenAtStart, 10);
  EXPECT_EQ(ctrl->units[1]->seenAtStart, 11);
  // Started in the same frame, and updated in it too.
  EXPECT_EQ(JournalOf("unit0."),
            (Lines{"unit0.Awake", "unit0.OnEnable", "unit0.Start", "unit0.Update", "unit0.LateUpdate"}));
}

TEST_F(CoreTest, TemplateFieldsAreSetBeforeAwake) {
  // Keeps a copy of value as Awake saw it. The default of -1 would show that Awake never ran, and
  // 0 that it ran before the template's build function wrote its 7.
  struct Seen : Component {
    int value = 0;
    int atAwake = -1;
    void Awake() override { atAwake = value; }
  };
  // While a template is being built, Awake is held back until the build function has finished. In
  // the plain Create and AddComponent path it runs at once, so a value written on the returned
  // pointer would come too late for it.
  Template tmpl("Prefabs/Enemy", [](GameObject& root) {
    root.SetTag("Enemy01");
    root.AddComponent<Seen>()->value = 7;
    GameObject::Create("Turret", root.GetTransform());
  });
  GameObject* made = Object::Instantiate(tmpl, Vector3{1.0f, 2.0f, 0.0f}, 90.0f);
  ASSERT_NE(made, nullptr);
  // The name is the last part of the template's path with "(Clone)" added: "Prefabs/Enemy" gives
  // "Enemy(Clone)".
  EXPECT_EQ(made->GetName(), "Enemy(Clone)");
  EXPECT_EQ(made->GetTag(), "Enemy01");
  EXPECT_EQ(made->GetComponent<Seen>()->atAwake, 7);
  EXPECT_EQ(made->GetTransform()->GetPosition(), (Vector3{1.0f, 2.0f, 0.0f}));
  EXPECT_FLOAT_EQ(made->GetTransform()->GetRotation(), 90.0f);
  EXPECT_NE(made->GetTransform()->Find("Turret"), nullptr);
}

TEST_F(CoreTest, EmptyTemplateGivesNothingAndIsReported) {
  test_support::ExpectProblem expected("Instantiate of an empty template");
  // Loading an unknown name does not fail by itself. It gives an empty template, and Instantiate
  // answers that with null and a log entry, so callers have to check the result.
  EXPECT_EQ(Object::Instantiate(Template::Load("NoSuchThing"), Vector3{}, 0.0f), nullptr);
  EXPECT_TRUE(Log::Contains("empty template"));
}

TEST_F(CoreTest, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Killer : Component {
    ObjectHandle victim;
    bool victimReadableAfterDestroy = false;
    bool foundAfterDestroy = false;
    void Update() override {
      // Once the victim is deleted the handle reads empty, so Update does nothing in the frames
      // that follow.
      if (!victim) return;
      Destroy(victim);
      // Both flags are taken inside the same Update, straight after Destroy, because by the time
      // Frames returns the victim is already gone.
      victimReadableAfterDestroy = victim && victim->GetName() == "victim";
      foundAfterDestroy = GameObject::Find("victim") != nullptr;
    }
  };
  GameObject* victim = GameObject::Create("victim");
  victim->AddComponent<Recorder>();
  GameObject::Create("child", victim->GetTransform())->AddComponent<Recorder>();
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  killer->victim = victim;
  // The raw pointer dangles after the frame, so only the handle may be asked whether the object
  // still exists.
  ObjectHandle h(victim);
  Journal().clear();
  Frames(1);
  EXPECT_TRUE(killer->victimReadableAfterDestroy);
  EXPECT_TRUE(killer->foundAfterDestroy);
  EXPECT_FALSE(h);
  EXPECT_EQ(GameObject::Find("victim"), nullptr);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  // The destroyed ones still ran this frame, then said goodbye: disable first, then destroy.
  const Lines tail(Journal().end() - 4, Journal().end());
  // The hooks go over the whole subtree, parent before child, one kind at a time: every OnDisable
  // comes before the first OnDestroy. The killer is no Recorder and adds no lines that could shift
  // the last four.
  EXPECT_EQ(tail, (Lines{"victim.OnDisable", "child.OnDisable", "victim.OnDestroy", "child.OnDestroy"}));
  Journal().clear();
  Frames(1);
  EXPECT_TRUE(JournalOf("victim.").empty());
}

TEST_F(CoreTest, DestroyFromOnDestroyHappensInTheSameFrame) {
  // Asks for another destruction while the destroy phase is already running. The phase has to pick
  // up such late requests before it ends, or the sound would outlive the tank by a frame.
  struct Owner : Recorder {
    ObjectHandle owned;
    void OnDestroy() override {
      Recorder::OnDestroy();
      Destroy(owned);
    }
  };
  GameObject* sound = GameObject::Create("sound");
  sound->AddComponent<Recorder>();
  GameObject* tank = GameObject::Create("tank");
  tank->AddComponent<Owner>()->owned = sound;
  ObjectHandle hs(sound);
  Frames(1);
  Object::Destroy(tank);
  Frames(1);
  EXPECT_FALSE(hs);
  // Exactly one line: being queued from within a hook must not make the sound's own OnDestroy run
  // twice.
  EXPECT_EQ(JournalOf("sound.OnDestroy").size(), 1u);
}

TEST_F(CoreTest, DelayedDestroyWaitsForGameTime) {
  GameObject* go = GameObject::Create("mark");
  ObjectHandle h(go);
  // The delay counts the time passed to the frames, not real time. Steps of 0.25 add up exactly in
  // binary, so the fourth frame lands on 1.0 itself, and reaching the due time is enough.
  Object::Destroy(go, 1.0f);
  Frames(3, 0.25f);  // t = 0.75
  EXPECT_TRUE(h);
  Frames(1, 0.25f);  // t = 1.0
  EXPECT_FALSE(h);
}

TEST_F(CoreTest, DestroyingOneComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("box");
  auto* r = go->AddComponent<Recorder>();
  Handle<Recorder> hr(r);
  // Given a component, Destroy removes just that component at the end of the frame; the object and
  // its Transform stay. The Transform itself is refused, since no object exists without one.
  Object::Destroy(r);
  Frames(1);
  EXPECT_FALSE(hr);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(GameObject::Find("box"), nullptr);
  test_support::ExpectProblem expected("a Transform cannot be destroyed on its own");
  Object::Destroy(go->GetTransform());
  EXPECT_TRUE(Log::Contains("Transform cannot be destroyed"));
}

TEST_F(CoreTest, InactiveObjectsWaitForActivation) {
  GameObject* parent = GameObject::Create("parent");
  // The parent is switched off before the child gets its component, so even Awake is held back.
  // The child's own flag stays true; only its state in the hierarchy is false.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->GetTransform());
  child->AddComponent<Recorder>();
  EXPECT_TRUE(child->IsActiveSelf());
  EXPECT_FALSE(child->IsActiveInHierarchy());
  Frames(2);
  EXPECT_TRUE(Journal().empty());
  parent->SetActive(true);
  // SetActive runs the waiting Awake and OnEnable before it returns, while Start still waits for a
  // frame.
  EXPECT_EQ(Journal(), (Lines{"child.Awake", "child.OnEnable"}));
  Frames(1);
  parent->SetActive(false);
  Frames(1);
  parent->SetActive(true);
  // Switching off and on again repeats only OnDisable and OnEnable. Awake and Start run once in a
  // component's life.
  EXPECT_EQ(Journal(), (Lines{"child.Awake", "child.OnEnable", "child.Start", "child.Update", "child.LateUpdate",
                              "child.OnDisable", "child.OnEnable"}));
}

TEST_F(CoreTest, DisabledComponentStartsWhenEnabled) {
  GameObject* go = GameObject::Create("gauge");
  auto* r = go->AddComponent<Recorder>();
  // The component was enabled when added, so Awake and OnEnable have already run, and disabling it
  // adds OnDisable. Start is still owed, and is paid in the first frame after it is enabled again.
  r->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(Journal(), (Lines{"gauge.Awake", "gauge.OnEnable", "gauge.OnDisable"}));
  Journal().clear();
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Journal(), (Lines{"gauge.OnEnable", "gauge.Start", "gauge.Update", "gauge.LateUpdate"}));
}

TEST_F(CoreTest, AnExceptionInOneHookDoesNotStopTheFrame) {
  // The text names the hook, the object and the full type name, so it has to follow if Thrower is
  // renamed or moved out of the unnamed namespace.
  test_support::ExpectProblem expected("Update of bad ((anonymous namespace)::Thrower) failed: boom");
  // "bad" must be created first: updates run in creation order, so "good" can only show that the
  // loop went on if the throw comes before its turn.
  GameObject::Create("bad")->AddComponent<Thrower>();
  GameObject::Create("good")->AddComponent<Recorder>();
  Frames(1);
  EXPECT_EQ(JournalOf("good.Update").size(), 1u);
  EXPECT_TRUE(Log::Contains("boom"));
}

TEST_F(CoreTest, PhasesRunInTheirOrder) {
  struct Phases : Component {
    // Invoke looks a method up by its text name, so the name has to be registered before Start
    // uses it.
    Phases() {
      RegisterMethod("Later", [] { Journal().push_back("invoke"); });
    }
    void Start() override {
      Invoke("Later", 0.0f);
      StartCoroutine(Run());
    }
    void Update() override { Journal().push_back("update"); }
    void LateUpdate() override { Journal().push_back("late"); }
    Routine Run() {
      // The first part runs from Start; the rest resumes one frame later, after Update and before
      // LateUpdate. The routine then ends, which is why "routine" is missing from the third frame.
      co_await NextFrame{};
      Journal().push_back("routine");
    }
  };
  GameObject::Create("p")->AddComponent<Phases>();
  const FramePhase hooked[] = {FramePhase::Physics, FramePhase::Contacts, FramePhase::Destroy, FramePhase::SceneLoad};
  const char* names[] = {"physics", "contacts", "destroy", "scene"};
  // The name pointer is copied into each hook, because i and the array end with the test body. The
  // string literals it points to last for the whole program.
  for (int i = 0; i < 4; ++i) Runtime::AddPhaseHook(hooked[i], [n = names[i]] { Journal().push_back(n); });
  Frames(1);
  Journal().clear();
  Frames(1);
  EXPECT_EQ(Journal(), (Lines{"update", "routine", "late", "physics", "contacts", "destroy", "scene"}));
  Journal().clear();
  Frames(1);
  EXPECT_EQ(Journal(), (Lines{"update", "late", "physics", "contacts", "destroy", "scene"}));
}

TEST_F(CoreTest, TimeAdvancesPerFrame) {
  EXPECT_EQ(Time::frameCount(), 0);
  Frames(4, 0.25f);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 1.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
  // A negative step counts as zero: the frame has a delta of 0 and the time stays at 1.0 instead
  // of running backwards.
  Runtime::StepFrame(-1.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 1.0);
  Time::Set(10.0, 0.5f, 100);
  EXPECT_FLOAT_EQ(Time::time(), 10.0f);
  EXPECT_EQ(Time::frameCount(), 100);
}

}  // namespace

namespace {

// Destroy hooks that hang new things on their dying object.
struct Clinger : Recorder {
  // The additions are plain Recorders, not Clingers, so the hook does not set off an endless chain
  // of new objects.
  void OnDestroy() override {
    Recorder::OnDestroy();
    GameObject::Create("orphan", GetTransform())->AddComponent<Recorder>();
    GetGameObject()->AddComponent<Recorder>();
  }
};

TEST_F(CoreTest, ThingsMadeOnADyingObjectByItsDestroyHookGoWithIt) {
  GameObject* go = GameObject::Create("dying");
  go->AddComponent<Clinger>();
  GameObject* survivor = GameObject::Create("survivor");
  Frames(1);
  // Its own hook also moves a child out to a living object.
  struct Mover : Component {
    ObjectHandle to;
    // The object is already marked to go, so moving it under a living parent must not save it, nor
    // leave the survivor with a child that no longer exists.
    void OnDestroy() override { GetTransform()->SetParent(to->GetTransform()); }
  };
  GameObject* kid = GameObject::Create("kid", go->GetTransform());
  kid->AddComponent<Mover>()->to = survivor;
  Object::Destroy(go);
  Frames(1);
  EXPECT_EQ(GameObject::Find("dying"), nullptr);
  EXPECT_EQ(GameObject::Find("orphan"), nullptr);
  EXPECT_EQ(GameObject::Find("kid"), nullptr);
  EXPECT_EQ(survivor->GetTransform()->GetChildCount(), 0);
  // The search includes inactive objects. The survivor has no Recorder, so zero means that the
  // Clinger, the orphan's Recorder and the one added to the dying object are all gone.
  EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), 0u);
  Frames(2);  // nothing dangling is touched
  // The orphan woke up when it was made, but it goes without OnDisable or OnDestroy. Code that
  // hangs things on a dying object cannot count on their clean-up hooks.
  EXPECT_EQ(JournalOf("orphan."), (Lines{"orphan.Awake", "orphan.OnEnable"}));
}

}  // namespace

namespace {

TEST_F(CoreTest, InstantiateKeepsOrReplacesTheTemplatePose) {
  Template tmpl("Smoke", [](GameObject& root) {
    root.GetTransform()->SetPosition({1, 1, 0});
    root.GetTransform()->SetRotation(30.0f);
  });
  // The numbers of the "under a parent" case come from this pose: the built place (1, 1) turned by
  // 90 becomes (-1, 1), and adding (10, 0) gives (9, 1). The headings add up to 30 + 90 = 120.
  Transform* gun = GameObject::Create("Gun")->GetTransform();
  gun->SetPosition({10, 0, 0});
  gun->SetRotation(90.0f);
  struct Case {
    const char* what;
    GameObject* made;
    Vector3 pos;
    float rot;
    Transform* parent;
  };
  const Case cases[] = {
      {"as built", Instantiate(tmpl), {1, 1, 0}, 30.0f, nullptr},
      {"at a place", Instantiate(tmpl, Vector3{4, 5, 0}), {4, 5, 0}, 30.0f, nullptr},
      {"at a place and heading", Instantiate(tmpl, Vector3{4, 5, 0}, 200.0f), {4, 5, 0}, 200.0f, nullptr},
      // Under a parent without a place: the built pose is local to the parent.
      {"under a parent", Instantiate(tmpl, gun), {9, 1, 0}, 120.0f, gun},
      {"under a parent, placed", Instantiate(tmpl, Vector3{2, 2, 0}, 10.0f, gun), {2, 2, 0}, 10.0f, gun},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.made, nullptr) << c.what;
    // These are world values. With a place given, place and heading are taken as world values even
    // under a parent, so the last case reads (2, 2) and 10 although the gun stands at (10, 0)
    // facing 90.
    const Vector3 p = c.made->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, c.pos.x, 1e-5f) << c.what;
    EXPECT_NEAR(p.y, c.pos.y, 1e-5f) << c.what;
    EXPECT_NEAR(c.made->GetTransform()->GetRotation(), c.rot, 1e-4f) << c.what;
    EXPECT_EQ(c.made->GetTransform()->GetParent(), c.parent) << c.what;
    EXPECT_EQ(c.made->GetName(), "Smoke(Clone)") << c.what;
  }
}

}  // namespace
