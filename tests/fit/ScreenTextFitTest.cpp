// Every label of the screens a player sees fits its box in every language.
//
// The walks are the scenarios that draw the pictures of the screens
// (tools/screens/shots/) and a few of our own (tests/fit/walks/): the
// battle's HUD, the tutorial battle. Each walk runs once per language, with
// the profile's language set before the title loads the texts; where a walk
// takes a picture, every label that is shown is measured instead:
//   - no word is cut because it is wider than its box,
//   - no line runs out of its box sideways (labels that do not wrap),
//   - the lines are not taller than the box by more than a quarter line
//     (the glyphs of the last line leave that much room under them),
//   - the font has every character (no empty boxes for missing glyphs).
// Expectations about English texts in the walks are not checked here: the
// walks only lead to the screens. With TANKS_FIT_PICTURES set to a folder,
// the pictures are saved there too ("german-S01_Menu.png"), to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/scenes/BattleScenes.h"
#include "battle/tutorial/TutorialScene.h"
#include "core/InheritData.h"
#include "core/TextManager.h"
#include "engine/host/Host.h"
#include "engine/host/HostBootScene.h"
#include "engine/host/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Font.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/common/ScreenScenes.h"
#include "tests/support/BattleOutcomes.h"
#include "tests/support/GameReset.h"
#include "tests/texts/LanguageTables.h"

namespace {

namespace fs = std::filesystem;
using texts::Language;

// Room a box leaves under its last line before the text runs into what lies below.
constexpr float kLineSlack = 0.25f;
// A label that shrinks to fit may lose a quarter of its size; smaller, it
// no longer reads like its neighbours.
constexpr float kLeastShrink = 0.75f;
// Rounding of measured widths.
constexpr float kPixelSlack = 1.0f;

using test_support::ResetGame;

// The scenes as the program registers them.
void RegisterScenes() {
  engine::SceneManager::ClearRegistry();
  engine::HostBootScene::Register();
  ScreenScenes::RegisterScreenScenes();
  BattleScenes::Register(ScreenScenes::FirstScene());
  TutorialScene::Register();
}

std::string Describe(const engine::Text& label) {
  std::string path = label.GetGameObject()->GetName();
  for (engine::Transform* up = label.GetTransform()->GetParent(); up != nullptr; up = up->GetParent())
    path = up->GetGameObject()->GetName() + "/" + path;
  return path;
}

// What is wrong with a label as it is laid out now; empty when it fits.
std::string Fault(const engine::Text& label) {
  if (!engine::Font::CanDraw(label.text)) return "the font lacks characters of it";
  const engine::Rect box = label.GetWorldRect();
  const engine::TextLayoutResult& layout = label.GetLayout();
  std::ostringstream fault;
  if (layout.brokeWord) fault << "a word is wider than the box (" << box.width << " px); ";
  for (const engine::TextLine& line : layout.lines)
    if (line.width > box.width + kPixelSlack) {
      fault << "a line is " << line.width << " px wide in a box of " << box.width << " px; ";
      break;
    }
  if (layout.height > box.height + kLineSlack * layout.lineHeight + kPixelSlack)
    fault << layout.lines.size() << " lines at size " << layout.fontSize << " are " << layout.height
          << " px tall in a box of " << box.height << " px; ";
  if (label.resizeTextForBestFit && layout.fontSize < kLeastShrink * label.resizeTextMaxSize)
    fault << "shrunk to size " << layout.fontSize << " of " << label.resizeTextMaxSize << "; ";
  return fault.str();
}

bool IsAncestor(const engine::GameObject* maybe, const engine::GameObject* of) {
  for (const engine::Transform* t = of->GetTransform(); t != nullptr; t = t->GetParent())
    if (t->GetGameObject() == maybe) return true;
  return false;
}

// The dialog an element lies in (nullptr: the screen itself).
const engine::GameObject* DialogOf(const engine::GameObject* object) {
  for (const engine::Transform* t = object->GetTransform(); t != nullptr; t = t->GetParent())
    if (t->GetGameObject()->GetComponent<engine::ModalDialog>() != nullptr) return t->GetGameObject();
  return nullptr;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x + kPixelSlack < b.xMax() && b.x + kPixelSlack < a.xMax() && a.y + kPixelSlack < b.yMax() &&
         b.y + kPixelSlack < a.yMax();
}

// A control of the same dialog whose box the drawn lines of a label of the
// dialog run into, other than the one the label sits on; empty when none.
// A dialog stacks its message, toggle and buttons from fixed rooms, so a
// message longer than its room runs into them. (The screens lay controls
// over each other on purpose: lists scroll under their frames, a panel
// covers the list it opens from.) Lines are taken without the leading
// above and below their glyphs.
std::string RunsInto(const engine::Text& label) {
  const engine::GameObject* dialog = DialogOf(label.GetGameObject());
  if (dialog == nullptr) return "";
  const engine::Rect box = label.GetWorldRect();
  const engine::TextLayoutResult& layout = label.GetLayout();
  for (const engine::Selectable* control : engine::FindObjectsOfType<engine::Selectable>()) {
    const engine::GameObject* other = control->GetGameObject();
    if (IsAncestor(other, label.GetGameObject()) || DialogOf(other) != dialog) continue;
    const auto* rect = other->GetComponent<engine::RectTransform>();
    if (rect == nullptr) continue;
    const engine::Rect target = rect->GetWorldRect();
    for (const engine::TextLine& line : layout.lines) {
      if (line.text.empty()) continue;
      const float leading = kLineSlack * 0.5f * layout.lineHeight;
      const float top = box.yMax() - line.y - leading;
      const engine::Rect ink{box.x + line.x, top - (layout.lineHeight - 2.0f * leading), line.width,
                             layout.lineHeight - 2.0f * leading};
      if (Overlap(ink, target)) return "its line \"" + line.text + "\" runs into " + other->GetName() + "; ";
    }
  }
  return "";
}

// The faults of every label shown now, one line each.
std::vector<std::string> ShownFaults() {
  std::vector<std::string> faults;
  for (const engine::Text* label : engine::FindObjectsOfType<engine::Text>()) {
    if (!label->IsEnabled() || label->text.empty() || label->color.a <= 0.0f) continue;
    const std::string fault = Fault(*label) + RunsInto(*label);
    if (!fault.empty()) faults.push_back(Describe(*label) + " \"" + label->text + "\": " + fault);
  }
  return faults;
}

// The tutorial battle shows its texts one at a time in one panel: each of
// them must fit there, not only the one on screen.
std::vector<std::string> TutorialPanelFaults() {
  std::vector<std::string> faults;
  engine::GameObject* panel = engine::Host::FindAny("TutorialText");
  engine::Text* label = panel != nullptr ? panel->GetComponent<engine::Text>() : nullptr;
  if (label == nullptr) return faults;
  const std::string shown = label->text;
  for (std::string_view key : TextManager::KeyNames()) {
    if (key.rfind("TU_MOVE_", 0) != 0 && key.rfind("TU_ATTACK_", 0) != 0) continue;
    label->text = TextManager::Get(std::string(key));
    const std::string fault = Fault(*label);
    if (!fault.empty())
      faults.push_back("TutorialText with " + std::string(key) + " \"" + label->text + "\": " + fault);
  }
  label->text = shown;
  return faults;
}

// A label that shows a tank's name or abbreviation shows another tank's
// on another day: each name (or abbreviation) of the catalogue must fit it,
// not only the one on screen. Each label is tried once a test (`tried`).
std::vector<std::string> TankNameFaults(std::set<std::string>& tried) {
  std::map<std::string, std::string> familyOf;  // shown text to "PANZER_NAME_" or "PANZER_ABBREVIATION_"
  std::map<std::string, std::vector<std::string>> keysOf;
  for (const char* family : {"PANZER_NAME_", "PANZER_ABBREVIATION_"})
    for (std::string_view key : TextManager::KeyNames())
      if (key.rfind(family, 0) == 0) keysOf[family].emplace_back(key);
  // An abbreviation that reads as a name is taken for an abbreviation: its
  // label is the narrower kind.
  for (const char* family : {"PANZER_NAME_", "PANZER_ABBREVIATION_"})
    for (const std::string& key : keysOf[family]) familyOf[TextManager::Get(key)] = family;
  std::vector<std::string> faults;
  for (engine::Text* label : engine::FindObjectsOfType<engine::Text>()) {
    if (!label->IsEnabled() || label->text.empty()) continue;
    const auto family = familyOf.find(label->text);
    if (family == familyOf.end() || !tried.insert(Describe(*label)).second) continue;
    const std::string shown = label->text;
    int count = 0;
    std::string examples;
    for (const std::string& key : keysOf[family->second]) {
      label->text = TextManager::Get(key);
      if (Fault(*label).empty()) continue;
      if (++count <= 5) examples += " " + key + " \"" + label->text + "\" (" + Fault(*label) + ")";
    }
    label->text = shown;
    if (count > 0)
      faults.push_back(Describe(*label) + " (showing \"" + shown + "\"): " + std::to_string(count) +
                       " other tanks do not fit, such as" + examples);
  }
  return faults;
}

std::vector<fs::path> Walks() {
  std::vector<fs::path> walks;
  for (const char* folder : {"/tools/screens/shots", "/tests/fit/walks"})
    for (const fs::directory_entry& entry : fs::directory_iterator(std::string(TANKS_SOURCE_DIR) + folder))
      if (entry.path().extension() == ".txt") walks.push_back(entry.path());
  std::sort(walks.begin(), walks.end());
  return walks;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ScreenTextFitTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    FreshGame();
    if (const char* folder = std::getenv("TANKS_FIT_PICTURES")) pictures = folder;
  }
  void TearDown() override {
    host.reset();
    ResetGame();
  }

  // A new host over a game at its start, with the program's scenes.
  void FreshGame() {
    host = std::make_unique<engine::Host>();
    ResetGame();
    RegisterScenes();
  }

  // A fresh game in the language under test, started at its title.
  void StartTitle() {
    FreshGame();
    host->SetPref("Language", GetParam().code);
    ASSERT_TRUE(host->StartScene(ScreenScenes::FirstScene()));
  }

  // Measures the labels shown now (and saves the picture when asked).
  void Check(const std::string& where) {
    std::vector<std::string> faults = ShownFaults();
    for (const std::string& fault : TutorialPanelFaults()) faults.push_back(fault);
    for (const std::string& fault : TankNameFaults(triedTankLabels)) faults.push_back(fault);
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << GetParam().file << ", " << where << ":" << all;
    if (!pictures.empty()) {
      fs::create_directories(pictures);
      host->SaveScreenshot((fs::path(pictures) / (std::string(GetParam().file) + "-" + where)).string());
    }
  }

  // The name of the language list's option of the language under test ("Item 2: English").
  std::string LanguageOption() const {
    const std::string prefix = "Item " + std::to_string(TextManager::LanguageToIndex(GetParam().code)) + ":";
    for (const engine::Text* label : engine::FindObjectsOfType<engine::Text>())
      for (engine::Transform* t = label->GetTransform(); t != nullptr; t = t->GetParent())
        if (t->GetGameObject()->GetName().rfind(prefix, 0) == 0) return t->GetGameObject()->GetName();
    return prefix;
  }

  std::unique_ptr<engine::Host> host;
  std::string pictures;
  std::set<std::string> triedTankLabels;
};

TEST_P(ScreenTextFitTest, EveryWalkedScreenFits) {
  ASSERT_TRUE(engine::Font::Available()) << "no font to measure with";
  const std::vector<fs::path> walks = Walks();
  ASSERT_FALSE(walks.empty()) << "no walks found: nothing would be measured";
  for (const fs::path& walk : walks) {
    SCOPED_TRACE(walk.filename().string());
    engine::ScenarioResult error;
    const std::optional<std::vector<engine::ScenarioStep>> steps = engine::Scenario::Parse(ReadFile(walk), error);
    ASSERT_TRUE(steps) << engine::Scenario::Describe(error);
    StartTitle();
    int measured = 0;
    for (const engine::ScenarioStep& step : *steps) {
      if (step.command == "expect-text") continue;  // the walks expect English
      if (step.command == "screenshot") {
        Check(step.value);
        ++measured;
        continue;
      }
      if (step.command == "click" && step.name.rfind("Item ", 0) == 0) {
        // The settings walk closes the language list on its first option,
        // which would change the language under test: close it on that
        // language's own option instead.
        const std::string option = LanguageOption();
        host->ScrollIntoView(option);
        ASSERT_TRUE(host->Click(option)) << option << " at line " << step.line;
        host->StepFrame();
        continue;
      }
      const engine::ScenarioResult result = engine::Scenario::Run(*host, {step});
      ASSERT_TRUE(result.passed) << engine::Scenario::Describe(result);
    }
    EXPECT_GT(measured, 0) << "the walk takes no picture, so none of its screens is measured";
  }
}

// The screens after a battle, with its outcome handed over as a battle leaves it.
TEST_P(ScreenTextFitTest, ResultScreensFit) {
  struct Outcome {
    const char* name;
    const char* scene;
    void (*handOver)();
  };
  const std::vector<Outcome> outcomes = {
      {"won", "S0102Sub_CampaignResult", test_support::CampaignStageWon},
      {"failed", "S0102Sub_CampaignResult", test_support::CampaignStageFailed},
      {"battlefield", "S0102Sub_CampaignResult", test_support::BattlefieldWon},
      {"prize", "S0102Sub_CampaignPrize", test_support::EventPrizeWon},
  };
  for (const Outcome& outcome : outcomes) {
    StartTitle();
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{{"SelectCountry", 1},
                                                                             {"UseCountryType", 0},
                                                                             {"TutorialLevel", 5},
                                                                             {"ClearStageGermany", 11},
                                                                             {"TechnologyLevelGermany", 95}})
      host->SetPref(key, value);
    outcome.handOver();
    ScreenScenes::PrepareDirectStart(outcome.scene);
    ASSERT_TRUE(host->StartScene(outcome.scene));
    host->RunSeconds(4.0f);
    Check(std::string(outcome.scene) + "-" + outcome.name + ".png");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextFitTest, ::testing::ValuesIn(texts::AllLanguages()),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.file); });

}  // namespace
