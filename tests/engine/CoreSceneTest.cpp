// Scene loads and objects that survive them.

#include <algorithm>

#include "CoreTestSupport.h"
#include "PhysicsTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Journal;
using coretest::JournalOf;
using coretest::Recorder;

namespace {

using Lines = std::vector<std::string>;

// Asks for a scene from inside Update, in the middle of a frame. The target is cleared after the
// request, so one assignment gives one load. It isn't a Recorder, so it adds no lines to the
// journal.
class Loader : public Component {
 public:
  std::string target;
  void Update() override {
    if (!target.empty()) SceneManager::LoadScene(target);
    target.clear();
  }
};

void RegisterScenes() {
  SceneManager::RegisterScene("S01_Menu", [] {
    GameObject::Create("MenuManager")->AddComponent<Recorder>();
    GameObject::Create("Loader")->AddComponent<Loader>();
  });
  SceneManager::RegisterScene("Stage001", [] { GameObject::Create("GameManager")->AddComponent<Recorder>(); });
}

TEST_F(CoreTest, LoadSceneIsDeferredToTheEndOfTheFrame) {
  RegisterScenes();
  ASSERT_TRUE(SceneManager::LoadSceneNow("S01_Menu"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "S01_Menu");
  // This frame gets the start of the menu objects out of the way, so that the journal compared
  // below holds only the frame of the load.
  Frames(1);
  GameObject::Find("Loader")->GetComponent<Loader>()->target = "Stage001";
  Journal().clear();
  Frames(1);
  // The old scene ran its whole frame, then went; the new one is built but not started.
  EXPECT_EQ(Journal(), (Lines{"MenuManager.Update", "MenuManager.LateUpdate", "MenuManager.OnDisable",
                              "MenuManager.OnDestroy", "GameManager.Awake", "GameManager.OnEnable"}));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Stage001");
  EXPECT_EQ(GameObject::Find("MenuManager"), nullptr);
  Journal().clear();
  Frames(1);
  // Awake and OnEnable ran as the scene was built; Start waits for the new scene's first frame.
  EXPECT_EQ(JournalOf("GameManager.Start").size(), 1u);
}

// Leaves something behind when it goes, as a destroyed tank leaves a wreck.
class LeavesAWreck : public Component {
 public:
  // Names the one hook that leaves the wreck. All three hooks call Leave, which ignores those that
  // don't match.
  enum class When { OnDisable, OnDestroy, OnTriggerExit2D };
  When when = When::OnDestroy;
  int wrecksLeft = 2;      // a wreck leaves one more as it goes
  bool keepWreck = false;  // the wreck itself is kept across loads

 protected:
  void OnDisable() override { Leave(When::OnDisable); }
  void OnDestroy() override { Leave(When::OnDestroy); }
  void OnTriggerExit2D(Collider2D&) override { Leave(When::OnTriggerExit2D); }

 private:
  // Makes a chain that ends: a tank with 2 leaves a wreck with 1, which leaves one with 0, which
  // leaves nothing. The new wreck keeps the default hook, OnDestroy, whatever hook made it, so the
  // chain goes on as the wrecks are destroyed. The smoke is a child, which shows whether a whole
  // tree goes or stays.
  void Leave(When hook) {
    if (hook != when || wrecksLeft == 0) return;
    GameObject* wreck = GameObject::Create("Wreck");
    wreck->AddComponent<LeavesAWreck>()->wrecksLeft = wrecksLeft - 1;
    GameObject::Create("Smoke", wreck->GetTransform());
    if (keepWreck) DontDestroyOnLoad(wreck);
  }
};

TEST_F(CoreTest, ObjectsMadeWhileASceneGoesGoWithIt) {
  struct Case {
    const char* what;
    LeavesAWreck::When when;
    bool onKeptObject;  // the hook runs on an object kept across the load
  };
  const Case cases[] = {
      {"OnDisable of the old scene", LeavesAWreck::When::OnDisable, false},
      {"OnDestroy of the old scene", LeavesAWreck::When::OnDestroy, false},
      {"a kept object's trigger exit as the old scene's collider goes", LeavesAWreck::When::OnTriggerExit2D, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Runtime::Reset();
    // Tank and mine are both made at the default position, so once the tank has a collider too,
    // they overlap.
    SceneManager::RegisterScene("Stage001", [] {
      GameObject::Create("Tank")->AddComponent<LeavesAWreck>();
      GameObject* mine = GameObject::Create("Mine");
      mine->AddComponent<CircleCollider2D>()->SetTrigger(true);
    });
    SceneManager::RegisterScene("S0100_BattleMenu", [] { GameObject::Create("BattleMenu"); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Stage001"));
    GameObject* tank = GameObject::Find("Tank");
    if (c.onKeptObject) {
      DontDestroyOnLoad(tank);
      tank->AddComponent<Rigidbody2D>();
      tank->AddComponent<CircleCollider2D>()->SetTrigger(true);  // on the mine
    }
    // Set after the load, because the scene builder leaves the default hook in place.
    tank->GetComponent<LeavesAWreck>()->when = c.when;
    // Lets the two triggers meet first: without a contact there is no exit to report when the mine
    // goes.
    Frames(1);
    SceneManager::LoadScene("S0100_BattleMenu");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "S0100_BattleMenu");
    EXPECT_NE(GameObject::Find("BattleMenu"), nullptr);
    EXPECT_EQ(c.onKeptObject, GameObject::Find("Tank") != nullptr);
    // In the kept case the one left is the tank's own component. A wreck that outlived the load,
    // from any link of the chain, would raise the count.
    EXPECT_EQ(FindObjectsOfType<LeavesAWreck>(true).size(), c.onKeptObject ? 1u : 0u);
    EXPECT_EQ(GameObject::Find("Smoke"), nullptr);
  }
  // What a hook keeps on purpose stays.
  Runtime::Reset();
  // Relies on the scenes registered in the loop: a reset clears the objects but not the
  // registrations.
  SceneManager::LoadSceneNow("Stage001");
  // The flag isn't handed on to the wreck, and needn't be: the wreck is kept, so its own OnDestroy
  // doesn't run in this load.
  GameObject::Find("Tank")->GetComponent<LeavesAWreck>()->keepWreck = true;
  SceneManager::LoadSceneNow("S0100_BattleMenu");
  EXPECT_NE(GameObject::Find("Wreck"), nullptr);
  EXPECT_NE(GameObject::Find("Wreck/Smoke"), nullptr);
}

TEST_F(CoreTest, ReloadingTheCurrentSceneBuildsItAfresh) {
  RegisterScenes();
  SceneManager::LoadSceneNow("Stage001");
  // Both objects have the same name, so a lookup by name can't tell the old one from the new. The
  // handle can: it empties when its object is destroyed.
  ObjectHandle first(GameObject::Find("GameManager"));
  Frames(1);
  SceneManager::LoadScene("Stage001");
  Frames(1);
  ObjectHandle second(GameObject::Find("GameManager"));
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  // Just one object in all: the old manager went and the builder ran once.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 1u);
}

TEST_F(CoreTest, KeptObjectsSurviveSceneLoads) {
  RegisterScenes();
  SceneManager::LoadSceneNow("S01_Menu");
  GameObject* music = GameObject::Create("MainSound");
  GameObject* child = GameObject::Create("Source", music->GetTransform());
  // The mark is set on the child, yet the root must carry it as well; otherwise the load would
  // take the parent and the child with it.
  Object::DontDestroyOnLoad(child);  // keeps the whole tree
  EXPECT_TRUE(music->IsDontDestroyOnLoad());
  ObjectHandle h(music);
  SceneManager::LoadSceneNow("Stage001");
  EXPECT_TRUE(h);
  EXPECT_NE(GameObject::Find("MainSound/Source"), nullptr);
  Runtime::Reset();  // a reset removes them too
  EXPECT_FALSE(h);
}

// A player kept for the whole run: the first one made stays; a later copy
// (from a scene that holds one too) removes itself when it is made.
class KeptPlayer : public Recorder {
 public:
  static Handle<KeptPlayer> instance;  // the kept one
  static Handle<KeptPlayer> main;      // set by the kept one when it starts
  void Awake() override {
    Recorder::Awake();
    // An empty handle means that no player is kept yet, or that the kept one was destroyed; either
    // way this one takes the place.
    if (instance && instance.Get() != this) {
      // Destroy doesn't end this method, so the return is needed: without it the copy would make
      // itself the instance and survive loads.
      Destroy(GetGameObject());
      return;
    }
    instance = this;
    DontDestroyOnLoad(GetGameObject());
  }
  void Start() override {
    Recorder::Start();
    // A copy that got as far as Start would overwrite this handle, which is how the test below
    // would notice it.
    main = this;
  }
};
Handle<KeptPlayer> KeptPlayer::instance;
Handle<KeptPlayer> KeptPlayer::main;

TEST_F(CoreTest, ACopyThatRemovesItselfWhenMadeTakesNoFurtherPart) {
  // The handles are static and outlive a test, so they are emptied before and after it.
  KeptPlayer::instance = nullptr;
  KeptPlayer::main = nullptr;
  // Both scenes share this builder, so each load makes another player. The two loads after the
  // first one make the two copies counted below.
  auto scene = [] {
    GameObject::Create("Sound")->AddComponent<KeptPlayer>();
    GameObject::Create("Loader")->AddComponent<Loader>();
  };
  SceneManager::RegisterScene("S01_Menu", scene);
  SceneManager::RegisterScene("S0106_Data", scene);
  SceneManager::LoadSceneNow("S01_Menu");
  Frames(2);
  KeptPlayer* first = KeptPlayer::main.Get();
  ASSERT_NE(first, nullptr);
  Journal().clear();
  // Loaded from inside a frame (as a menu does) and directly.
  GameObject::Find("Loader")->GetComponent<Loader>()->target = "S0106_Data";
  // The first of these frames ends with the load; the other two would give the copy time to start
  // if it still took part.
  Frames(3);
  ASSERT_EQ(SceneManager::GetActiveScene().name, "S0106_Data");
  SceneManager::LoadSceneNow("S01_Menu");
  Frames(3);
  // The copies woke up and went; they never started, stepped or took over.
  EXPECT_EQ(KeptPlayer::main.Get(), first);
  EXPECT_EQ(KeptPlayer::instance.Get(), first);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 2u);  // the kept player and the new loader
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Sound.Start"), 0);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Sound.Awake"), 2);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Sound.OnDestroy"), 2);
  // Only the kept one steps: one Update per frame.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Sound.Update"), 6);
  KeptPlayer::instance = nullptr;
  KeptPlayer::main = nullptr;
}

TEST_F(CoreTest, UnknownSceneChangesNothing) {
  RegisterScenes();
  SceneManager::LoadSceneNow("S01_Menu");
  // Must stand before the call, since a problem that nobody expects fails the test.
  test_support::ExpectProblem expected("LoadScene: no scene named \"S99_Nowhere\"");
  EXPECT_FALSE(SceneManager::LoadScene("S99_Nowhere"));
  EXPECT_TRUE(Log::Contains("S99_Nowhere"));
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "S01_Menu");
  EXPECT_NE(GameObject::Find("MenuManager"), nullptr);
}

TEST_F(CoreTest, LastRequestedSceneOfAFrameWins) {
  RegisterScenes();
  SceneManager::RegisterScene("S0109_Etc", [] {});
  SceneManager::LoadSceneNow("S01_Menu");
  // This scene is registered, so the request is valid and is dropped only because a later one
  // replaces it.
  SceneManager::LoadScene("S0109_Etc");
  SceneManager::LoadScene("Stage001");
  EXPECT_EQ(SceneManager::GetPendingScene(), "Stage001");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Stage001");
  // The pending name is emptied once the load is done, so the next frame doesn't load again.
  EXPECT_EQ(SceneManager::GetPendingScene(), "");
}

TEST_F(CoreTest, SceneLoadedListenersHearEveryLoad) {
  RegisterScenes();
  std::vector<std::string> heard;
  // Hears both the immediate load and the deferred one. It writes to a local vector, so it must be
  // removed before that goes; the load after the removal shows that it no longer hears anything.
  const int id = SceneManager::AddSceneLoadedListener([&](const Scene& s) { heard.push_back(s.name); });
  SceneManager::LoadSceneNow("S01_Menu");
  SceneManager::LoadScene("Stage001");
  Frames(1);
  SceneManager::RemoveSceneLoadedListener(id);
  SceneManager::LoadSceneNow("S01_Menu");
  EXPECT_EQ(heard, (std::vector<std::string>{"S01_Menu", "Stage001"}));
}

TEST_F(CoreTest, TemplatesAreFoundByPath) {
  // The function runs on each new instance to fill it in; the name comes from the template, with
  // "(Clone)" added.
  Template::Register("TankSound", [](GameObject& root) { root.SetTag("Sound"); });
  EXPECT_TRUE(Template::Exists("TankSound"));
  GameObject* go = Object::Instantiate(Template::Load("TankSound"));
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetName(), "TankSound(Clone)");
  EXPECT_EQ(go->GetTag(), "Sound");
  // An unknown path gives an invalid template, which the caller can check before making an
  // instance.
  EXPECT_FALSE(Template::Load("Missing").IsValid());
}

}  // namespace

namespace {

TEST_F(CoreTest, LoadingOrResettingFromInsideASceneBuilderWaits) {
  test_support::ExpectProblem expected("Runtime::Reset called inside");
  SceneManager::RegisterScene("Stage001", [] { GameObject::Create("GameManager"); });
  SceneManager::RegisterScene("S01_Menu", [] {
    GameObject::Create("MenuManager");
    SceneManager::LoadSceneNow("Stage001");  // must not tear down the scene being built
    Runtime::Reset();                        // ignored here, and reported
    // Made after both calls, so finding it shows that the builder ran on to its end.
    GameObject::Create("Header");
  });
  SceneManager::LoadSceneNow("S01_Menu");
  EXPECT_NE(GameObject::Find("MenuManager"), nullptr);
  EXPECT_NE(GameObject::Find("Header"), nullptr);
  EXPECT_TRUE(Log::Contains("Runtime::Reset called inside"));
  // Inside a builder even LoadSceneNow only leaves a request, which the end of the next frame
  // carries out.
  EXPECT_EQ(SceneManager::GetPendingScene(), "Stage001");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Stage001");
  EXPECT_EQ(GameObject::Find("MenuManager"), nullptr);
}

}  // namespace
