// Scene loads and objects that survive them.

#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Journal;
using coretest::JournalOf;
using coretest::Recorder;

namespace {

using Lines = std::vector<std::string>;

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
  EXPECT_EQ(JournalOf("GameManager.Start").size(), 1u);
}

TEST_F(CoreTest, ReloadingTheCurrentSceneBuildsItAfresh) {
  RegisterScenes();
  SceneManager::LoadSceneNow("Stage001");
  ObjectHandle first(GameObject::Find("GameManager"));
  Frames(1);
  SceneManager::LoadScene("Stage001");
  Frames(1);
  ObjectHandle second(GameObject::Find("GameManager"));
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 1u);
}

TEST_F(CoreTest, KeptObjectsSurviveSceneLoads) {
  RegisterScenes();
  SceneManager::LoadSceneNow("S01_Menu");
  GameObject* music = GameObject::Create("MainSound");
  GameObject* child = GameObject::Create("Source", music->GetTransform());
  Object::DontDestroyOnLoad(child);  // keeps the whole tree
  EXPECT_TRUE(music->IsDontDestroyOnLoad());
  ObjectHandle h(music);
  SceneManager::LoadSceneNow("Stage001");
  EXPECT_TRUE(h);
  EXPECT_NE(GameObject::Find("MainSound/Source"), nullptr);
  Runtime::Reset();  // a reset removes them too
  EXPECT_FALSE(h);
}

TEST_F(CoreTest, UnknownSceneChangesNothing) {
  RegisterScenes();
  SceneManager::LoadSceneNow("S01_Menu");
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
  SceneManager::LoadScene("S0109_Etc");
  SceneManager::LoadScene("Stage001");
  EXPECT_EQ(SceneManager::GetPendingScene(), "Stage001");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Stage001");
  EXPECT_EQ(SceneManager::GetPendingScene(), "");
}

TEST_F(CoreTest, SceneLoadedListenersHearEveryLoad) {
  RegisterScenes();
  std::vector<std::string> heard;
  const int id = SceneManager::AddSceneLoadedListener([&](const Scene& s) { heard.push_back(s.name); });
  SceneManager::LoadSceneNow("S01_Menu");
  SceneManager::LoadScene("Stage001");
  Frames(1);
  SceneManager::RemoveSceneLoadedListener(id);
  SceneManager::LoadSceneNow("S01_Menu");
  EXPECT_EQ(heard, (std::vector<std::string>{"S01_Menu", "Stage001"}));
}

TEST_F(CoreTest, TemplatesAreFoundByPath) {
  Template::Register("TankSound", [](GameObject& root) { root.SetTag("Sound"); });
  EXPECT_TRUE(Template::Exists("TankSound"));
  GameObject* go = Object::Instantiate(Template::Load("TankSound"));
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetName(), "TankSound(Clone)");
  EXPECT_EQ(go->GetTag(), "Sound");
  EXPECT_FALSE(Template::Load("Missing").IsValid());
}

}  // namespace

namespace {

TEST_F(CoreTest, LoadingOrResettingFromInsideASceneBuilderWaits) {
  SceneManager::RegisterScene("Stage001", [] { GameObject::Create("GameManager"); });
  SceneManager::RegisterScene("S01_Menu", [] {
    GameObject::Create("MenuManager");
    SceneManager::LoadSceneNow("Stage001");  // must not tear down the scene being built
    Runtime::Reset();                        // ignored here, and reported
    GameObject::Create("Header");
  });
  SceneManager::LoadSceneNow("S01_Menu");
  EXPECT_NE(GameObject::Find("MenuManager"), nullptr);
  EXPECT_NE(GameObject::Find("Header"), nullptr);
  EXPECT_TRUE(Log::Contains("Runtime::Reset called inside"));
  EXPECT_EQ(SceneManager::GetPendingScene(), "Stage001");
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Stage001");
  EXPECT_EQ(GameObject::Find("MenuManager"), nullptr);
}

}  // namespace
