/*
 * Tests the scenario scripts that drive the engine: text is parsed into steps, and the steps are
 * run against a Host that has started a scene. The parse tests need no host and check the steps or
 * the error that comes back. The run tests register small scenes whose handlers record clicks in
 * Prefs and Log, then let a script act on them and read the results. A failure at either stage is
 * reported in the same ScenarioResult, with the line number, the text of the line and a message.
 * The last tests check that engine problems and unreadable files also count as failures.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/host/Scenario.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/App.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/PlatformTestFolder.h"
#include "tests/support/ProblemWatch.h"

using namespace engine;

namespace {

// The script has 17 lines but gives 15 steps, since the comment and the blank line make none.
// Names with spaces are accepted with or without quotes, and the last line ends in \r\n to show
// that the carriage return does not end up in the value.
TEST(PlatformScenarioParse, StepsAndTheirValues) {
  ScenarioResult error;
  const auto steps = Scenario::Parse(
      "# a comment\n"
      "\n"
      "click StartButton\n"
      "press \"Floating Joystick\"\n"
      "release Floating Joystick\n"
      "axis L_Stick_V -0.5\n"
      "key joystick button 1\n"
      "wait 1.5\n"
      "frames 12\n"
      "set-pref TutorialLevel 3\n"
      "expect-scene S01_Menu\n"
      "expect-text MessageText \"Say \\\"hi\\\" \\\\ bye\"\n"
      "expect-active OKDialog false\n"
      "expect-color MessageText 1 0 0.5\n"
      "expect-pref PointGermanySv -999\n"
      "expect-log \"UseCountryType=Germany\"\n"
      "screenshot out dir/shot.png\r\n",
      error);
  ASSERT_TRUE(steps) << Scenario::Describe(error);
  ASSERT_EQ(steps->size(), 15u);
  const auto& s = *steps;
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[0].command, "click");
  EXPECT_EQ(s[0].name, "StartButton");
  EXPECT_EQ(s[1].name, "Floating Joystick");
  EXPECT_EQ(s[2].name, "Floating Joystick");
  EXPECT_EQ(s[3].name, "L_Stick_V");
  EXPECT_FLOAT_EQ(s[3].numbers[0], -0.5f);
  EXPECT_EQ(s[4].name, "joystick button 1");
  EXPECT_FLOAT_EQ(s[5].numbers[0], 1.5f);
  EXPECT_FLOAT_EQ(s[6].numbers[0], 12);
  EXPECT_EQ(s[7].value, "3");
  EXPECT_EQ(s[9].name, "MessageText");
  EXPECT_EQ(s[9].value, "Say \"hi\" \\ bye");
  EXPECT_EQ(s[10].value, "false");
  EXPECT_FLOAT_EQ(s[11].numbers[2], 0.5f);
  EXPECT_EQ(s[12].value, "-999");
  EXPECT_EQ(s[13].value, "UseCountryType=Germany");
  EXPECT_EQ(s[14].value, "out dir/shot.png");
  EXPECT_EQ(s[14].line, 17);
}

TEST(PlatformScenarioParse, BadLinesAreNamedByNumber) {
  struct Case {
    const char* line;
    // A fragment that the error message must contain, not the whole message.
    const char* message;
  };
  const Case cases[] = {
      {"jump high", "unknown step \"jump\""},
      {"click", "click needs a name"},
      {"axis L_Stick_H fast", "not a number: fast"},
      {"set-pref Key 1.5", "not a whole number: 1.5"},
      {"expect-active Panel yes", "true or false"},
      {"expect-text Label Tanks", "needs a name and a \"text\""},
      {"expect-text Label \"Tanks", "a quote is not closed"},
      {"expect-color Label 1 0", "needs a name and R G B"},
      {"wait -1", "not a usable number"},
      {"frames 2.5", "not a usable number"},
      {"expect-log Tanks", "needs one \"text\""},
      {"expect-enabled GameOverText on", "expect-enabled needs true or false"},
      {"expect-interactable OKButton", "needs a name and a value"},
      {"expect-sprite PanelCountryImage flags_uk", "expect-sprite needs a name and a \"text\""},
      {"scroll-to", "scroll-to needs a name"},
      {"expect-value PlayerLifeSlider full", "not a number: full"},
      // Keys and axes nothing reads would be set and the step would pass.
      {"key spcae", "no key is named \"spcae\""},
      {"key Space", "no key is named \"Space\""},
      {"key joystick button 99", "no key is named \"joystick button 99\""},
      {"key joystick button 01", "no key is named"},
      {"axis Horizontal 0.5", "no axis is named \"Horizontal\""},
      {"axis l_stick_h 0.5", "no axis is named"},
      {"click Start\tButton\x01", "a control character (\\x01)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScenarioResult error;
    // The bad line is always the third, after a good step and a comment. This shows that one bad
    // line fails the whole parse and that the number counts lines of text, not steps.
    EXPECT_FALSE(Scenario::Parse(std::string("frames 1\n# fine so far\n") + c.line + "\nframes 1\n", error));
    EXPECT_FALSE(error.passed);
    EXPECT_EQ(error.line, 3);
    // The line is kept exactly as written, even with a control character in it; only the message
    // spells such a byte out, as in \x01.
    EXPECT_EQ(error.text, c.line);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

// Counterpart to the refused names above: the name check must not be so strict that it turns these
// away. The lines have no newline at the end, so a last line without one is covered too.
TEST(PlatformScenarioParse, EveryKeyAndAxisTheGameCanSeeIsAccepted) {
  for (const char* line :
       {"key space", "key return", "key enter", "key escape", "key a", "key 1", "key up", "key left shift", "key f1",
        "key joystick button 0", "key joystick button 3", "axis L_Stick_H 1", "axis L_Stick_V -1"}) {
    ScenarioResult error;
    EXPECT_TRUE(Scenario::Parse(line, error)) << Scenario::Describe(error);
  }
}

TEST(PlatformScenarioParse, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  ScenarioResult error;
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows, and the "e" of "expect-scene" is one.
  const auto steps = Scenario::Parse(
      "\xEF\xBB\xBF"
      "expect-scene Boot\nframes 2\n",
      error);
  ASSERT_TRUE(steps) << Scenario::Describe(error);
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_EQ((*steps)[0].command, "expect-scene");
  EXPECT_EQ((*steps)[0].name, "Boot");
}

TEST(PlatformScenarioParse, FailureMessagesShowEveryByteAndStayShort) {
  const std::string longName(100000, 'x');
  std::string wide;  // 150 characters of 3 bytes each
  // Adds one three-byte character per round, 450 bytes in all, so a cut at an arbitrary byte could
  // land inside a character.
  for (int i = 0; i < 150; ++i) wide += "\xE6\x88\xA6";
  const struct {
    std::string line;
    const char* shown;  // in the message as printed
  } cases[] = {
      {std::string("click Start\0Button", 18), "click Start\\x00Button"},
      {"jump " + longName, "more bytes)"},
      {"expect-value Slider " + longName, "not a number: xxx"},
      {"jump " + wide, "more bytes)"},
  };
  for (const auto& c : cases) {
    // Keeps the trace short, as two of the lines are over 100000 bytes long.
    SCOPED_TRACE(c.line.substr(0, 40));
    ScenarioResult error;
    ASSERT_FALSE(Scenario::Parse("frames 1\n" + c.line + "\n", error));
    EXPECT_EQ(error.line, 2);
    const std::string message = Scenario::Describe(error);
    // Printed through a C string, as the program does: nothing may cut it.
    EXPECT_EQ(std::string(message.c_str()), message);
    EXPECT_NE(message.find(c.shown), std::string::npos) << message;
    EXPECT_LT(message.size(), 600u) << "a long line is cut, not echoed in full";
    // A cut never splits a character.
    const size_t from = message.find("jump "), to = message.find("...");
    if (from != std::string::npos && to != std::string::npos && c.line.find(wide) != std::string::npos) {
      EXPECT_EQ((to - from - 5) % 3, 0u) << message;
    }
  }
}

// A scene with a counter button, a label and a hidden dialog.
void RegisterCounterScene() {
  // The builder runs when a host starts the scene, so registering it creates no objects yet.
  SceneManager::RegisterScene("ScenarioCounter", [] {
    GameObject* canvas = UiFactory::CreateCanvas();
    Text* label = UiFactory::CreateText(canvas, "Counter", UiRect::Centered(0, 200, 400, 80), "0");
    label->color = Color(1, 0, 0, 1);
    Button* button = UiFactory::CreateButton(canvas, "CountButton", UiRect::Centered(0, 0, 300, 100), "Count");
    button->onClick.AddListener([] {
      // The count lives in the preferences and not in the button, so a script can change it
      // between clicks: after "set-pref Clicks 10" the next click shows 11. The first click shows
      // 1 because an unset preference reads as 0 here.
      const int clicks = Prefs::GetInt("Clicks") + 1;
      Prefs::SetInt("Clicks", clicks);
      GameObject::Find("Counter")->GetComponent<Text>()->text = std::to_string(clicks);
      Log::Write("clicked " + std::to_string(clicks));
    });
    // Hold-to-act controls listen to press and release.
    button->onPress.AddListener([] { Prefs::SetInt("Held", 1); });
    button->onRelease.AddListener([] { Prefs::SetInt("Held", 0); });
    // The dialog is made last and is larger than the button, so it would catch the button's clicks
    // if it were active. It starts inactive, which leaves the button reachable and gives scripts a
    // hidden object to ask about.
    UiFactory::CreateImage(canvas, "Dialog", UiRect::Centered(0, 0, 600, 600), nullptr, Color(0, 0, 0, 0.5f))
        ->GetGameObject()
        ->SetActive(false);
  });
}

class PlatformScenarioRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    RegisterCounterScene();
  }
  // Gives every script a new host and a newly built scene. A parse error is returned in the same
  // form as a failed run, so a test that expects a failure should also check the message to know
  // which stage it came from.
  ScenarioResult RunText(const std::string& text) {
    Host host;
    EXPECT_TRUE(host.StartScene("ScenarioCounter"));
    ScenarioResult error;
    const auto steps = Scenario::Parse(text, error);
    if (!steps) return error;
    return Scenario::Run(host, *steps);
  }
};

// Two clicks bring the counter to 2, and setting the preference to 10 makes the third click show
// 11. A press followed by a release on the same button also counts as a click, which is why the
// label ends at 12 while Held goes to 1 and back to 0.
TEST_F(PlatformScenarioRun, AScenarioWhoseExpectationsHoldPasses) {
  platform_test::TestFolder folder;
  const ScenarioResult r = RunText("screenshot \"" + folder.File("shot.png") +
                                   "\"\n"
                                   "expect-scene ScenarioCounter\n"
                                   "expect-text Counter \"0\"\n"
                                   "click CountButton\n"
                                   "click CountButton\n"
                                   "expect-text Counter \"2\"\n"
                                   "expect-pref Clicks 2\n"
                                   "expect-log \"clicked 2\"\n"
                                   "expect-active Dialog false\n"
                                   "expect-active CountButton true\n"
                                   "expect-color Counter 1 0 0\n"
                                   "set-pref Clicks 10\n"
                                   "click CountButton\n"
                                   "expect-text Counter \"11\"\n"
                                   "press CountButton\n"
                                   "expect-pref Held 1\n"
                                   "release CountButton\n"
                                   "expect-pref Held 0\n"
                                   "expect-text Counter \"12\"\n"
                                   "wait 0.5\n");
  EXPECT_TRUE(r.passed) << Scenario::Describe(r);
  // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(folder.Read("shot.png").substr(1, 3), "PNG");
}

TEST_F(PlatformScenarioRun, TheFirstFailingLineIsNamed) {
  struct Case {
    const char* failing;
    const char* message;
  };
  const Case cases[] = {
      {"expect-text Counter \"5\"", "found \"1\""},
      {"expect-scene S01_Menu", "the scene is \"ScenarioCounter\""},
      {"expect-active Dialog true", "it is inactive"},
      {"expect-active Nobody true", "no object named \"Nobody\""},
      {"expect-color Counter 0 1 0", "found 1.000 0.000 0.000"},
      {"expect-pref Clicks 7", "found 1"},
      {"expect-pref Missing 0", "no preference \"Missing\""},
      {"expect-log \"never written\"", "no log line contains"},
      {"click Nobody", "no object named \"Nobody\""},
      {"expect-text Dialog \"x\"", "\"Dialog\" has no label"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    const ScenarioResult r =
        RunText(std::string("click CountButton\n# then\n") + c.failing + "\nexpect-text Counter \"1\"\n");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.text, c.failing);
    EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    EXPECT_NE(Scenario::Describe(r).find("line 3: "), std::string::npos);
  }
}

// A result screen: an end message switched off, an OK button that is not
// usable yet, a flag picture, and a list of 30 slots of which a few show.
void RegisterStateScene() {
  SceneManager::RegisterScene("ScenarioStates", [] {
    GameObject* canvas = UiFactory::CreateCanvas();
    // Only the text component is switched off; the object stays active. The script relies on this
    // to tell expect-enabled from expect-active.
    UiFactory::CreateText(canvas, "GameOverText", UiRect::Centered(0, 500, 400, 80), "MISSION FAILED")
        ->SetEnabled(false);
    UiFactory::CreateButton(canvas, "OKButtonObj", UiRect::Centered(0, 300, 300, 100), "OK")->interactable = false;
    Button* off = UiFactory::CreateButton(canvas, "ButtonBattlefield11", UiRect::Centered(0, 180, 300, 100), "11");
    // Disables the button component but not the picture or the label. The script therefore finds
    // the object enabled, since expect-enabled looks at what is drawn, but not interactable.
    off->SetEnabled(false);
    SpriteDef def;
    def.name = "flags_uk";
    def.texture = std::make_shared<const Texture>("flags", Bitmap(4, 4));
    def.rect = {0, 0, 4, 4};
    UiFactory::CreateImage(canvas, "PanelCountryImage", UiRect::Centered(-200, 300, 100, 60), Sprite::Create(def));
    UiFactory::CreateImage(canvas, "EmptyImage", UiRect::Centered(200, 300, 100, 60));
    Dropdown* languages =
        UiFactory::CreateDropdown(canvas, "dropdown", UiRect::Centered(0, 620, 500, 80),
                                  {"Auto", "Deutsch", "English", "Español", "Français", "Italiano", "Português",
                                   "Русский", "Українська", "한국", "中文（简体）", "中文（繁體）", "日本語"});
    languages->onValueChanged.AddListener([](int v) { Prefs::SetInt("Language", v); });
    UiFactory::CreateToggle(canvas, "BgmMuteToggle", UiRect::Centered(-200, 520, 300, 60), "Music", true);
    UiFactory::CreateSlider(canvas, "PlayerLifeSlider", UiRect::Centered(200, 520, 300, 30), 0, 420, 380, false);
    // The content is 3000 units high in a window of 400, so most slots start out of view.
    ScrollRect* list = UiFactory::CreateScrollView(canvas, "List", UiRect::Centered(0, -300, 600, 400), 30 * 100);
    GameObject* content = list->GetContent()->GetGameObject();
    for (int k = 1; k <= 30; ++k) {
      // Pads to two digits, so slot 2 is named PanzerButton02 and slot 25 PanzerButton25.
      const std::string id = (k < 10 ? "0" : "") + std::to_string(k);
      // Slot k lies 100 * (k - 1) units below the top of the content: slot 2 at 100 is in view
      // from the start, slot 25 at 2400 is not.
      Button* slot = UiFactory::CreateButton(content, "PanzerButton" + id,
                                             UiRect::AnchoredAt({0.5f, 1}, {0, -100.0f * (k - 1)}, {560, 90}), id);
      slot->onClick.AddListener([k] { Prefs::SetInt("Slot", k); });
    }
  });
}

// Runs one long script on a host, then reads the same host again with expectations that must fail.
// The order matters, because the second half depends on the state the first half leaves behind.
TEST_F(PlatformScenarioRun, EnabledInteractableSpritesAndListsAreChecked) {
  RegisterStateScene();
  Host host;
  ASSERT_TRUE(host.StartScene("ScenarioStates"));
  ScenarioResult error;
  const auto steps = Scenario::Parse(
      "expect-enabled GameOverText false\n"
      "expect-active GameOverText true\n"
      "expect-interactable OKButtonObj false\n"
      "expect-interactable ButtonBattlefield11 false\n"
      "expect-enabled ButtonBattlefield11 true\n"
      "expect-sprite PanelCountryImage \"flags_uk\"\n"
      "expect-sprite EmptyImage \"\"\n"
      "expect-value BgmMuteToggle 1\n"
      "click BgmMuteToggle\n"
      "expect-value BgmMuteToggle 0\n"
      "expect-value PlayerLifeSlider 380\n"
      "expect-value dropdown 0\n"
      "click PanzerButton02\n"
      "expect-pref Slot 2\n"
      "scroll-to PanzerButton25\n"
      "click PanzerButton25\n"
      "expect-pref Slot 25\n"
      "scroll-to PanzerButton01\n"
      "click PanzerButton01\n"
      "expect-pref Slot 1\n"
      "click dropdown\n"
      "scroll-to \"Item 12: 日本語\"\n"
      "click \"Item 12: 日本語\"\n"
      "expect-pref Language 12\n"
      "expect-value dropdown 12\n"
      "click dropdown\n"
      "scroll-to \"Item 0: Auto\"\n"
      "click \"Item 0: Auto\"\n"
      "expect-pref Language 0\n",
      error);
  ASSERT_TRUE(steps) << Scenario::Describe(error);
  // Deep in the list the slot is out of the window until scrolled to, and a
  // late option of an open dropdown has no row until its list is scrolled.
  EXPECT_FALSE(host.Click("PanzerButton25"));
  // The frame after the click gives the dropdown time to build its rows before they are looked up.
  ASSERT_TRUE(host.Click("dropdown"));
  host.StepFrame();
  EXPECT_EQ(Host::FindAny("Item 12: 日本語"), nullptr);
  EXPECT_NE(Host::FindAny("Item 0: Auto"), nullptr);
  // The script starts by expecting value 0 and later opens the dropdown itself, so the list has to
  // be closed again here.
  ASSERT_TRUE(host.Click("Item 0: Auto"));  // closes the list, value unchanged
  host.StepFrame();
  const ScenarioResult r = Scenario::Run(host, *steps);
  EXPECT_TRUE(r.passed) << Scenario::Describe(r);

  // The same states read back wrong name their line.
  struct Case {
    const char* failing;
    const char* message;
  };
  // These values are the ones the script left: the toggle was clicked once and went from 1 to 0,
  // and the dropdown went to 12 and back to 0.
  const Case cases[] = {
      {"expect-enabled GameOverText true", "it is disabled"},
      {"expect-interactable OKButtonObj true", "it is not interactable"},
      {"expect-interactable PanelCountryImage true", "\"PanelCountryImage\" has no control"},
      {"expect-enabled Content true", "has no label, picture or sprite"},
      {"expect-sprite PanelCountryImage \"flags_usa\"", "found \"flags_uk\""},
      {"expect-sprite GameOverText \"x\"", "has no picture or sprite"},
      {"expect-value PlayerLifeSlider 400", "found 380"},
      {"expect-value dropdown 3", "found 0"},
      {"expect-value BgmMuteToggle 1", "found 0"},
      {"expect-value GameOverText 1", "\"GameOverText\" has no toggle, slider or dropdown"},
      {"expect-enabled Nobody true", "no object named \"Nobody\""},
      {"scroll-to Nobody", "no object named \"Nobody\""},
      {"scroll-to \"Item 3: Español\"", "no object named"},  // no list is open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    const auto one = Scenario::Parse(std::string("frames 1\n") + c.failing + "\n", error);
    ASSERT_TRUE(one) << Scenario::Describe(error);
    const ScenarioResult bad = Scenario::Run(host, *one);
    EXPECT_FALSE(bad.passed);
    EXPECT_EQ(bad.line, 2);
    EXPECT_NE(bad.message.find(c.message), std::string::npos) << bad.message;
  }
}

// The image is made after the button and covers it completely. Although half transparent it still
// takes the click, so the step has to fail instead of calling the handler of a button the player
// could not touch.
TEST_F(PlatformScenarioRun, AClickOnACoveredButtonFails) {
  SceneManager::RegisterScene("ScenarioCovered", [] {
    GameObject* canvas = UiFactory::CreateCanvas();
    UiFactory::CreateButton(canvas, "CountButton", UiRect::Centered(0, 0, 300, 100), "Count");
    UiFactory::CreateImage(canvas, "Dialog", UiRect::Centered(0, 0, 600, 600), nullptr, Color(0, 0, 0, 0.5f));
  });
  Host host;
  ASSERT_TRUE(host.StartScene("ScenarioCovered"));
  ScenarioResult error;
  const auto steps = Scenario::Parse("click CountButton\n", error);
  ASSERT_TRUE(steps);
  const ScenarioResult r = Scenario::Run(host, *steps);
  EXPECT_FALSE(r.passed);
  EXPECT_NE(r.message.find("did not reach"), std::string::npos) << r.message;
}

// Breaks down in its third frame, as a battle hook with a fault would.
class BreaksOnTheThirdFrame : public Component {
 protected:
  void Update() override {
    // The equality makes it throw exactly once, so a run that goes on past the third frame still
    // collects a single problem.
    if (++frames_ == 3) throw std::runtime_error("the gun is gone");
  }

 private:
  int frames_ = 0;
};

TEST_F(PlatformScenarioRun, AnEngineProblemFailsTheStepThatRanIntoIt) {
  SceneManager::RegisterScene("ScenarioBreaks",
                              [] { GameObject::Create("Tank")->AddComponent<BreaksOnTheThirdFrame>(); });
  // Declared before the host so that it is there while the scene starts and outlives the host.
  test_support::CollectProblems collected;
  Host host;
  ASSERT_TRUE(host.StartScene("ScenarioBreaks"));
  ScenarioResult error;
  const auto steps =
      Scenario::Parse("frames 2\nexpect-scene ScenarioBreaks\nframes 2\nexpect-scene ScenarioBreaks\n", error);
  ASSERT_TRUE(steps);
  const ScenarioResult r = Scenario::Run(host, *steps);
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.line, 3);
  // The message includes the object's name and the component's full type name, so renaming the
  // class or moving it out of the anonymous namespace changes this text.
  EXPECT_EQ(r.message,
            "engine problem: Update of Tank ((anonymous namespace)::BreaksOnTheThirdFrame) failed: the gun is gone");
  EXPECT_EQ(collected.Problems().size(), 1u);
}

TEST_F(PlatformScenarioRun, AScriptedRunExitsWithOneOnAnEngineProblem) {
  // A fault while the start scene is built fails the run too, though every step held.
  SceneManager::RegisterScene("ScenarioBadStart", [] {
    // Made before the throw, so "expect-active Tank true" holds and the exit code of 1 can only
    // come from the problem itself.
    GameObject::Create("Tank");
    throw std::runtime_error("no map");
  });
  SceneManager::RegisterScene("ScenarioBreaks",
                              [] { GameObject::Create("Tank")->AddComponent<BreaksOnTheThirdFrame>(); });
  struct Case {
    const char* scene;
    const char* script;
    int exitCode;
  };
  const Case cases[] = {
      {"ScenarioCounter", "expect-active CountButton true\nframes 5\n", 0},
      {"ScenarioBadStart", "expect-active Tank true\nframes 5\n", 1},
      {"ScenarioBreaks", "expect-active Tank true\nframes 5\n", 1},
  };
  platform_test::TestFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    folder.Write("run.txt", c.script);
    test_support::CollectProblems collected;
    // Run() reads the script from the file named in the options, so this covers the whole path
    // from options to exit code, unlike the tests that call Scenario::Run directly.
    HostOptions options;
    options.headless = true;
    options.scene = c.scene;
    options.script = folder.File("run.txt");
    Host host(options);
    EXPECT_EQ(host.Run(), c.exitCode);
    // The failing scenes must report their fault once, not again in each of the five frames.
    EXPECT_EQ(collected.Problems().size(), c.exitCode == 0 ? 0u : 1u);
  }
}

TEST_F(PlatformScenarioRun, MissingFileIsAFailure) {
  Host host;
  const ScenarioResult r = Scenario::RunFile(host, "/nonexistent/scenario.txt");
  EXPECT_FALSE(r.passed);
  EXPECT_NE(r.message.find("cannot read"), std::string::npos);
}

}  // namespace
