// Each language is drawn in one typeface. The game's font has a main face
// (Noto Sans CJK) and a face behind it (DejaVu Sans) for letters the main
// one lacks; a language some of whose texts need the second face would show
// a screen of labels in two typefaces with two baselines, so all of its
// texts are drawn in a face that has every letter of the language.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "engine/system/App.h"
#include "engine/system/Resources.h"
#include "engine/ui/Font.h"
#include "tests/texts/LanguageTables.h"

namespace {

using texts::Language;

class LanguageTypefaceTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    TextManager::Reset();
    UserStaticData::Reset();
    engine::Resources::SetRoots({std::string(TANKS_SOURCE_DIR) + "/assets"});
  }
  void TearDown() override {
    engine::Resources::Reset();
    engine::App::Reset();
    UserStaticData::Reset();
    TextManager::Reset();
    TextManager::Init();  // the next test starts from English's face
  }
};

TEST_P(LanguageTypefaceTest, EveryTextOfTheLanguageIsDrawnInOneFace) {
  ASSERT_TRUE(engine::Font::Available()) << "no font to draw with";
  UserStaticData::Language = GetParam().code;
  TextManager::Init();
  // Texts by the face that draws them, the first of each face kept to name it.
  std::map<std::string, std::string> firstByFace;
  for (std::string_view key : TextManager::KeyNames()) {
    const std::string text = TextManager::Get(std::string(key));
    if (text.empty()) continue;
    firstByFace.emplace(engine::Font::FontFileFor(text), std::string(key) + " \"" + text + "\"");
  }
  std::string faces;
  for (const auto& [file, example] : firstByFace) faces += "\n  " + file + ", such as " + example;
  EXPECT_EQ(firstByFace.size(), 1u) << GetParam().file << " is drawn in several faces:" << faces;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTypefaceTest, ::testing::ValuesIn(texts::AllLanguages()),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.file); });

}  // namespace
