// The include layers of the program: app over screens and battle over data over
// core over engine; SDL only in engine/platform/, Box2D only in
// engine/physics/; the engine's own headers kept from the game.
//
// Only the program's folders are checked. tests/, bench/ and tools/ are not:
// tests reach engine internals on purpose to test them, benchmarks measure
// them, and the generators are programs of their own that never ship.

#include "tests/layers/LayerCheck.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using layers_test::LayerCheck;
using Rule = LayerCheck::Rule;

// A source tree of a few files in a fresh temporary folder, removed afterwards.
class FixtureTree {
 public:
  // Must run inside a test body, because current_test_info() is null when no test is running. The
  // process id keeps test programs running side by side out of each other's folder, and the test
  // name does the same for tests within one program.
  FixtureTree() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Names of parameterised tests contain slashes: "Rules/LayerCheckFinds" and
    // "ThePlantedInclude/SdlInCore" join to "Rules_LayerCheckFinds_ThePlantedInclude_SdlInCore".
    // Left in, a slash would nest folders, and the destructor would remove only the innermost one.
    for (char& c : name)
      if (c == '/') c = '_';
    root_ = fs::temp_directory_path() / ("tanks-layers-" + std::to_string(::getpid()) + "-" + name);
    // A run that was killed leaves its folder behind, and process ids come round again. Stale
    // files would be scanned along with the new ones and change the counts.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~FixtureTree() { fs::remove_all(root_); }
  // The object owns the folder on disk. A copy would remove it while the first object still used
  // it.
  FixtureTree(const FixtureTree&) = delete;
  FixtureTree& operator=(const FixtureTree&) = delete;

  // Takes a path relative to the root, with forward slashes, and replaces a file that is already
  // there.
  void Write(const std::string& file, const std::string& text) const {
    // An ofstream creates a file but not its folders, and would fail silently here because the
    // stream is not checked.
    fs::create_directories((root_ / file).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a scan can read it.
    std::ofstream(root_ / file, std::ios::binary) << text;
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

// One line for each violation, so that a wrong count shows what was found. The text is empty when
// there are no violations.
std::string Report(const LayerCheck::Result& result) {
  std::string text;
  for (const LayerCheck::Violation& v : result.violations) text += LayerCheck::ToString(v) + "\n";
  return text;
}

TEST(LayerCheckTest, TheSourceTreeKeepsItsLayers) {
  // The build must define TANKS_SOURCE_DIR as the root of the real source tree; the other tests in
  // this file scan temporary trees instead.
  const LayerCheck::Result result = LayerCheck::Run(TANKS_SOURCE_DIR);
  // An empty scan would pass without looking at anything.
  EXPECT_GT(result.filesChecked, 0u) << "no source files found under " << TANKS_SOURCE_DIR;
  // ADD_FAILURE does not end the test, so one run lists all the violations with their places.
  for (const LayerCheck::Violation& v : result.violations) ADD_FAILURE() << LayerCheck::ToString(v);
}

// One planted include that breaks a rule.
struct Broken {
  // Becomes the last part of the test's name, so it must be unique within the suite and made of
  // letters, digits and underscores.
  const char* name;
  const char* file;
  std::string text;
  int line;
  Rule rule;
  const char* says;        // part of the message a maintainer reads
  // Never null: rows that leave it out get the empty string, which the test recognises by its
  // first character being the terminator. ScreensBesideTheFile sets it, so that the relative path
  // leads to a file that exists.
  const char* other = "";  // a second file the include can reach, if any
};

// Failures name the row, not its bytes.
void PrintTo(const Broken& row, std::ostream* os) { *os << row.name; }

class LayerCheckFinds : public testing::TestWithParam<Broken> {};

TEST_P(LayerCheckFinds, ThePlantedInclude) {
  const Broken& row = GetParam();
  FixtureTree tree;
  tree.Write(row.file, row.text);
  // Written before the scan, because the scan may need to find the file on disk to tell where a
  // relative include leads.
  if (*row.other) tree.Write(row.other, "#pragma once\n");

  const LayerCheck::Result result = LayerCheck::Run(tree.Root());

  // Exactly one violation: an include that breaks a rule must not be reported a second time under
  // another, and allowed includes in the same file must not be reported at all. It is an ASSERT
  // because front() on an empty list is undefined.
  ASSERT_EQ(result.violations.size(), 1u) << Report(result);
  const LayerCheck::Violation& v = result.violations.front();
  EXPECT_EQ(v.file, row.file);
  EXPECT_EQ(v.line, row.line);
  EXPECT_EQ(v.rule, row.rule) << LayerCheck::ToString(v);
  EXPECT_NE(v.message.find(row.says), std::string::npos) << LayerCheck::ToString(v);
  // The start that ToString must give, for example "core/InheritData.cpp:3: [", a form in which
  // file and line can be found at once.
  const std::string place = std::string(row.file) + ":" + std::to_string(row.line) + ": [";
  // rfind with position 0 can match only at the very start, so this tests for a prefix and does
  // not search the rest of the text.
  EXPECT_EQ(LayerCheck::ToString(v).rfind(place, 0), 0u) << LayerCheck::ToString(v);
}

// Each row also fixes which rule wins when several could apply. battle/ including screens/ is
// reported as BattleScreens and not as Layer, and core/ reaching engine/platform/ as
// EngineInternal, although core/ may include engine/. The two rows with ".." need the path
// resolved first: from battle/units/, "../../screens/x.h" leads to screens/x.h. A new rule needs
// at least one row here, and a reworded message needs its text changed in these rows.
INSTANTIATE_TEST_SUITE_P(
    Rules, LayerCheckFinds,
    testing::Values(Broken{"SdlInCore", "core/InheritData.cpp", "#include \"core/InheritData.h\"\n\n#include <SDL.h>\n",
                           3, Rule::Sdl, "only engine/platform/ may include SDL; use the engine's own headers"},
                    Broken{"SdlFolderInApp", "app/main.cpp", "#include <SDL2/SDL.h>\n", 1, Rule::Sdl, "<SDL2/SDL.h>"},
                    Broken{"QuotedSdlInEngineRender", "engine/render/Texture.cpp", "#include \"SDL_image.h\"\n", 1,
                           Rule::Sdl, "put what you need behind engine/platform/"},
                    Broken{"SdlInDefFile", "core/TextKeys.def", "#include <SDL_ttf.h>\n", 1, Rule::Sdl, "<SDL_ttf.h>"},
                    Broken{"SdlInIncFile", "engine/ui/Glyphs.inc", "#include <SDL.h>\n", 1, Rule::Sdl, "<SDL.h>"},
                    Broken{"SpacedSdlInclude", "data/PanzerData.h", "#pragma once\n  #  include\t<SDL.h>\n", 2,
                           Rule::Sdl, "<SDL.h>"},
                    Broken{"Box2dInData", "data/StageData.cpp", "#include <box2d/box2d.h>\n", 1, Rule::Box2d,
                           "only engine/physics/ may include Box2D; use the engine's physics headers"},
                    Broken{"OldBox2dPathInEngineScene", "engine/scene/Transform.cpp", "#include <Box2D/Box2D.h>\n", 1,
                           Rule::Box2d, "put what you need behind engine/physics/"},
                    Broken{"EnginePlatformInCore", "core/Sound.cpp", "#include \"engine/platform/Platform.h\"\n", 1,
                           Rule::EngineInternal, "internal to the engine"},
                    Broken{"EngineInternalInBattle", "battle/units/Tank.cpp",
                           "#include \"engine/scene/internal/World.h\"\n", 1, Rule::EngineInternal,
                           "use the engine's public headers"},
                    Broken{"EnginePlatformInApp", "app/main.cpp", "#include <engine/platform/Window.h>\n", 1,
                           Rule::EngineInternal, "<engine/platform/Window.h>"},
                    Broken{"EngineHostInScreens", "screens/title/Title.cpp", "#include \"engine/host/Host.h\"\n", 1,
                           Rule::EngineHost, "only app/ drives the engine's host"},
                    Broken{"ScreensInBattle", "battle/units/Tank.cpp", "#include \"screens/common/Dialog.h\"\n", 1,
                           Rule::BattleScreens, "battle/ and screens/ never include each other"},
                    Broken{"BattleInScreens", "screens/shop/Shop.h", "#pragma once\n#include <battle/units/Tank.h>\n",
                           2, Rule::BattleScreens, "move what both need down to data/ or core/"},
                    Broken{"ScreensThroughDotDot", "battle/units/Tank.cpp", "#include \"engine/../screens/x.h\"\n", 1,
                           Rule::BattleScreens, "\"engine/../screens/x.h\""},
                    Broken{"ScreensBesideTheFile", "battle/units/Tank.cpp", "#include \"../../screens/x.h\"\n", 1,
                           Rule::BattleScreens, "never include each other", "screens/x.h"},
                    Broken{"DataInCore", "core/Profile.cpp", "#include \"data/PanzerData.h\"\n", 1, Rule::Layer,
                           "core/ may include only core/ and engine/"},
                    Broken{"BattleInData", "data/StageData.cpp", "#include \"battle/units/Tank.h\"\n", 1, Rule::Layer,
                           "data/ may include only data/, core/ and engine/"},
                    Broken{"CoreInEngine", "engine/ui/Text.cpp", "#include \"core/TextManager.h\"\n", 1, Rule::Layer,
                           "engine/ may include only engine/"},
                    Broken{"TestSupportInEngine", "engine/audio/Mixer.cpp", "#include \"tests/support/SilentWav.h\"\n",
                           1, Rule::Layer, "engine/ may include only engine/"},
                    Broken{"AppInBattle", "battle/control/GameMngCtrl.cpp", "#include \"app/Options.h\"\n", 1,
                           Rule::Layer, "nothing includes app/"}),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// A tree whose includes all keep the rules.
struct Clean {
  // Used as the test's name, under the same limits as the name in Broken.
  const char* name;
  // Pairs of path and text; the paths are relative to the root of the tree.
  std::vector<std::pair<std::string, std::string>> files;
  // Can be smaller than the number of files: the last row of the suite writes four files and
  // expects 0, as one is a .txt and the others lie in folders that are not scanned.
  std::size_t checked;  // how many of them are the program's sources
};

void PrintTo(const Clean& row, std::ostream* os) { *os << row.name; }

class LayerCheckAccepts : public testing::TestWithParam<Clean> {};

TEST_P(LayerCheckAccepts, TheTree) {
  const Clean& row = GetParam();
  FixtureTree tree;
  // The whole tree is on disk before the scan starts, so the order of the files in a row does not
  // matter, even where one includes another.
  for (const auto& [file, text] : row.files) tree.Write(file, text);

  const LayerCheck::Result result = LayerCheck::Run(tree.Root());

  EXPECT_EQ(result.violations.size(), 0u) << Report(result);
  // Without this count a scan that skipped the files would pass, since it would find no violations
  // either.
  EXPECT_EQ(result.filesChecked, row.checked);
}

// These rows guard against a check that is too strict. In EachLayerOverThoseBelow the count of 7
// includes a .h and a .def file, so those kinds are read as well as .cpp. In
// CommentedOutAndOtherDirectives the one real include is <cstdio>; the SDL names stand in comments
// and in a macro's string and must not count.
INSTANTIATE_TEST_SUITE_P(
    Rules, LayerCheckAccepts,
    testing::Values(
        Clean{"SdlAndBox2dWhereTheyBelong",
              {{"engine/platform/SdlWindow.cpp", "#include <SDL.h>\n#include <SDL2/SDL_ttf.h>\n"},
               {"engine/physics/internal/PhysicsWorld.cpp", "#include \"PhysicsWorld.h\"\n#include <box2d/box2d.h>\n"},
               {"engine/physics/internal/PhysicsWorld.h", "#pragma once\n"}},
              3},
        Clean{"EngineReachesItsOwnInternals",
              {{"engine/render/Renderer.cpp",
                "#include \"engine/render/internal/DrawContext.h\"\n#include \"engine/platform/Platform.h\"\n"
                "#include \"engine/host/Host.h\"\n#include <nlohmann/json.hpp>\n#include <vector>\n"}},
              1},
        Clean{"EachLayerOverThoseBelow",
              {{"core/Profile.cpp", "#include \"core/Profile.h\"\n#include \"engine/system/Prefs.h\"\n"},
               {"core/Profile.h", "#pragma once\n#include \"engine/base/Log.h\"\n"},
               {"core/TextKeys.def", "#include \"engine/base/Log.h\"\n"},
               {"data/PanzerData.cpp", "#include \"core/Profile.h\"\n#include \"engine/scene/GameObject.h\"\n"},
               {"battle/units/Tank.cpp",
                "#include \"data/PanzerData.h\"\n#include \"core/Profile.h\"\n"
                "#include \"engine/physics/Rigidbody2D.h\"\n"},
               {"screens/shop/Shop.cpp", "#include <data/PanzerData.h>\n#include \"engine/ui/Button.h\"\n"},
               {"app/main.cpp",
                "#include \"battle/units/Tank.h\"\n#include \"screens/shop/Shop.h\"\n"
                "#include \"engine/host/Host.h\"\n#include \"app/Options.h\"\n"}},
              7},
        Clean{"IncludesBesideTheFile",
              {{"core/Helper.h", "#pragma once\n"}, {"core/Profile.cpp", "#include \"Helper.h\"\n"}},
              2},
        Clean{"CommentedOutAndOtherDirectives",
              {{"core/Sound.cpp",
                "// #include <SDL.h>\n  //#include \"screens/x.h\"\n"
                "#define X \"#include <SDL.h>\"\n#include <cstdio>  // not <SDL.h>\n"}},
              1},
        Clean{"OtherFilesAndFoldersAreNotChecked",
              {{"core/notes.txt", "#include <SDL.h>\n"},
               {"tests/engine/WorldTest.cpp", "#include \"engine/scene/internal/World.h\"\n#include <SDL.h>\n"},
               {"bench/engine_frame.cpp", "#include <box2d/box2d.h>\n#include \"app/Options.h\"\n"},
               {"tools/art/ArtGen.cpp", "#include <SDL.h>\n#include \"engine/platform/Platform.h\"\n"}},
              0}),
    [](const testing::TestParamInfo<Clean>& info) { return std::string(info.param.name); });

}  // namespace
