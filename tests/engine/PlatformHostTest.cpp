/*
 * Tests `Host`, which runs the game's scenes frame by frame and lets a test set input, read
 * objects and texts, and render a picture. A small component placed in a registered scene reports
 * what reached it, and its frame counter triggers a log line and a scene change at known frames.
 * Much of what a host controls is static, such as time, preferences, language and log, so several
 * tests build one host after another and check that nothing carries over except what a data folder
 * keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/host/Host.h"
#include "engine/host/HostBootScene.h"
#include "engine/host/Scenario.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/App.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/PlatformTestFolder.h"
#include "tests/support/ProblemWatch.h"

using namespace engine;

namespace {

// Counts its frames and reads the stick, as a game component would.
class StickReader : public Component {
 public:
  float h = 0;
  int updates = 0;
  bool fired = false;

 protected:
  void Update() override {
    ++updates;
    h = Input::GetAxis("L_Stick_H");
    if (Input::GetKeyDown("joystick button 1")) fired = true;
    if (updates == 3) Log::Write("StickReader: third frame");
    // Leaves the scene that holds this component, so a test's pointer to it is good for nine
    // frames and must not be followed after the tenth.
    if (updates == 10) SceneManager::LoadScene("HostTestOther");
  }
};

void RegisterTestScenes() {
  SceneManager::RegisterScene("HostTestScene", [] {
    GameObject::Create("Reader")->AddComponent<StickReader>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    // The child itself is never switched off; it is inactive only through its parent.
    GameObject::Create("Child", hidden->GetTransform());
  });
  SceneManager::RegisterScene("HostTestOther", [] { GameObject::Create("OtherMarker"); });
}

class PlatformHost : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    RegisterTestScenes();
    HostBootScene::Register();
  }
};

TEST_F(PlatformHost, StartsScenesAndStepsFrames) {
  Host host;
  EXPECT_FALSE(host.StartScene("NoSuchScene"));
  EXPECT_TRUE(host.LogContains("NoSuchScene"));
  ASSERT_TRUE(host.StartScene("HostTestScene"));
  EXPECT_EQ(host.ActiveScene(), "HostTestScene");
  auto* reader = GameObject::Find("Reader")->GetComponent<StickReader>();
  host.StepFrames(3);
  EXPECT_EQ(reader->updates, 3);
  EXPECT_TRUE(host.LogContains("StickReader: third frame"));
  // Game time is frames times 1/60 s, here 0.05 s, and does not follow the wall clock.
  EXPECT_NEAR(Time::time(), 3.0 / 60, 1e-6);

  // Inactive objects are found too, and their children report inactive.
  EXPECT_EQ(host.IsActive("Reader"), true);
  EXPECT_EQ(host.IsActive("Hidden"), false);
  EXPECT_EQ(host.IsActive("Child"), false);
  // An empty answer means that no such object exists, which is different from false for an
  // inactive one.
  EXPECT_EQ(host.IsActive("Nobody"), std::nullopt);

  host.RunSeconds(0.5f);  // 30 more frames; the reader switches scenes at its tenth
  // The 3 frames from before plus 0.5 s at 60 a second. The count goes on across the scene change
  // in the middle.
  EXPECT_EQ(host.FramesRun(), 33);
  EXPECT_EQ(host.ActiveScene(), "HostTestOther");
  EXPECT_EQ(host.IsActive("OtherMarker"), true);
  EXPECT_EQ(host.IsActive("Reader"), std::nullopt);
}

TEST_F(PlatformHost, AxesAndKeysReachTheGame) {
  Host host;
  ASSERT_TRUE(host.StartScene("HostTestScene"));
  auto* reader = GameObject::Find("Reader")->GetComponent<StickReader>();
  host.SetAxis("L_Stick_H", -0.75f);
  host.StepFrame();
  EXPECT_FLOAT_EQ(reader->h, -0.75f);
  // The host takes the keyboard's key name while the component asks for a joystick button, so this
  // also checks the mapping between them.
  host.TapKey("space");
  host.StepFrame();
  EXPECT_TRUE(reader->fired);
  EXPECT_FALSE(Input::GetKey("joystick button 1")) << "a tap lasts one frame";
}

TEST_F(PlatformHost, EachHostStartsClean) {
  {
    Host host;
    host.SetPref("TutorialLevel", 2);
    Log::Write("from the first host");
    ASSERT_TRUE(host.StartScene("HostTestScene"));
    host.StepFrames(2);
  }
  // Set after the first host is gone, so only the second host's constructor can bring English
  // back.
  App::SetSystemLanguage(SystemLanguage::Korean);
  Host host;
  EXPECT_EQ(App::GetSystemLanguage(), SystemLanguage::English) << "headless runs must not depend on the machine";
  EXPECT_FALSE(host.HasPref("TutorialLevel"));
  EXPECT_FALSE(host.LogContains("from the first host"));
  EXPECT_EQ(host.ActiveScene(), "");
  EXPECT_EQ(Time::frameCount(), 0);
}

// Static state of a game class, as the profile keeps it.
int gameStaticCounter = 0;

TEST_F(PlatformHost, ResetHooksRunForEveryHost) {
  static bool added = false;
  // Hooks stay registered for the life of the process. The static flag keeps the list from growing
  // when the test is repeated in the same process.
  if (!added) Host::AddResetHook([] { gameStaticCounter = 0; });
  added = true;
  gameStaticCounter = 5;
  Host host;
  EXPECT_EQ(gameStaticCounter, 0);
  gameStaticCounter = 7;
  // Built while the first host still exists: the hooks run on construction and do not wait for the
  // earlier host to end.
  Host second;
  EXPECT_EQ(gameStaticCounter, 0);
}

TEST_F(PlatformHost, DataDirHoldsTheProfileAndTheLog) {
  platform_test::TestFolder folder;
  HostOptions options;
  options.headless = true;
  options.dataDir = folder.str();
  {
    Host host(options);
    host.SetPref("Language", 45);
    ASSERT_TRUE(Prefs::Save());
    Log::Write("written to the file");
  }
  // The first host is gone by now, so these checks see what a finished run leaves in the folder.
  EXPECT_TRUE(folder.Exists(Prefs::kFileName));
  EXPECT_NE(folder.Read("log.txt").find("written to the file"), std::string::npos);
  Host again(options);
  EXPECT_EQ(again.GetPref("Language"), 45);
}

TEST_F(PlatformHost, TheProfilesRecoveryAtTheStartReachesTheLogFile) {
  platform_test::TestFolder folder;
  HostOptions options;
  options.headless = true;
  options.dataDir = folder.str();
  {
    Host host(options);
    host.SetPref("Language", 45);
    ASSERT_TRUE(Prefs::Save());
    ASSERT_TRUE(Prefs::Save());  // a good backup
  }
  // Overwrites the profile itself and leaves the backup from the second save alone.
  folder.Write(Prefs::kFileName, "damaged");
  {
    // The damaged profile is met while the host starts. The log file has to be open by then, or
    // the two lines checked below would never reach it.
    Host host(options);
    EXPECT_EQ(host.GetPref("Language"), 45);
  }
  const std::string log = folder.Read("log.txt");
  EXPECT_NE(log.find("is damaged"), std::string::npos) << log;
  EXPECT_NE(log.find("using the last good copy"), std::string::npos) << log;
}

TEST_F(PlatformHost, CountsTheProblemsNobodyExpectsAndPassesThemOn) {
  test_support::CollectProblems collected;  // stands for the test's watch
  Host host;
  ASSERT_TRUE(host.StartScene("HostTestScene"));
  Log::Write("StickReader: a line the game logs on purpose");
  {
    // Takes the matching problem for as long as it lives, so neither the host nor the outer
    // collector counts it. Once the block ends, the same kind of failure counts again.
    test_support::ExpectProblem expected("LoadScene: no scene named \"Nowhere\"");
    SceneManager::LoadScene("Nowhere");
  }
  EXPECT_EQ(host.ProblemCount(), 0);
  SceneManager::LoadScene("Elsewhere");
  SceneManager::LoadScene("Anywhere");
  EXPECT_EQ(host.ProblemCount(), 2);
  EXPECT_EQ(host.Problems(), (std::vector<std::string>{"LoadScene: no scene named \"Elsewhere\"",
                                                       "LoadScene: no scene named \"Anywhere\""}));
  // Counting a problem does not use it up: the outer collector gets the same texts in the same
  // order.
  EXPECT_EQ(collected.Problems(), host.Problems());
}

TEST_F(PlatformHost, OnlyHeadlessRunsKeepARecordOfTheSounds) {
  for (bool headless : {true, false}) {
    HostOptions options;
    options.headless = headless;
    Host host(options);
    // The host's constructor sets this both ways, so the second pass also shows that recording
    // left on by a headless run is turned off.
    EXPECT_EQ(Audio::IsRecording(), headless) << "headless " << headless;
  }
}

TEST_F(PlatformHost, BootSceneShowsNameAndVersion) {
  Host host;
  ASSERT_TRUE(host.StartScene(Host::kFirstScene));
  host.StepFrames(2);
  EXPECT_EQ(host.GetText("TitleText"), "Tanks");
  EXPECT_EQ(host.GetText("VersionText"), "Version " + App::Version());
  EXPECT_EQ(host.GetText("Hidden"), std::nullopt);
}

TEST_F(PlatformHost, IdenticalFramesFromTwoRuns) {
  // Declared outside the blocks, because each picture must outlive the host that drew it.
  Bitmap first, second;
  {
    Host host;
    ASSERT_TRUE(host.StartScene(Host::kFirstScene));
    host.StepFrames(30);
    first = host.RenderFrame();
  }
  {
    Host host;
    ASSERT_TRUE(host.StartScene(Host::kFirstScene));
    host.StepFrames(30);
    second = host.RenderFrame();
  }
  ASSERT_EQ(first.Width(), 720);
  ASSERT_EQ(first.Height(), 1440);
  // Any use of the real clock, or state left over from the first host, could make the pictures
  // differ.
  EXPECT_TRUE(first == second);
  // The frame is not blank: the title is drawn on the background.
  const Color corner = first.GetPixel(0, 0);
  // Two blank frames would be equal as well. Looking at every fourth pixel both ways takes at most
  // 180 by 360 reads, and the search stops at the first pixel unlike the corner.
  bool differs = false;
  for (int y = 0; y < first.Height() && !differs; y += 4)
    for (int x = 0; x < first.Width() && !differs; x += 4) differs = !(first.GetPixel(x, y) == corner);
  EXPECT_TRUE(differs);
}

}  // namespace
