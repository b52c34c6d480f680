// Each language table is a translation, and the language list of the
// settings screen reaches it: choosing a language loads that language's own
// table, not the English one in its place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/system/App.h"
#include "engine/system/Resources.h"
#include "tests/texts/LanguageTables.h"

namespace {

using KEY = TextManager::KEY;
using texts::Language;
using texts::Table;

TEST(LanguageTableTranslationTest, NineInTenInterfaceTextsDifferFromEnglish) {
  // The interface keys are those of texts::IsInterfaceKey: everything but
  // the tank names and abbreviations and the battlefields' place names. A
  // few of them may rightly read as in English ("OK", "Tutorial", "HP" in
  // some languages); a table that copies English is no translation.
  const Table english = texts::ReadTable(texts::AllLanguages().front());
  std::vector<std::string> interfaceKeys;
  for (std::string_view name : TextManager::KeyNames())
    if (texts::IsInterfaceKey(name)) interfaceKeys.emplace_back(name);
  ASSERT_GT(interfaceKeys.size(), 200u);

  for (const Language& language : texts::Translations()) {
    const Table table = texts::ReadTable(language);
    std::vector<std::string> same;
    for (const std::string& key : interfaceKeys)
      if (table.Text(key) == english.Text(key)) same.push_back(key);
    std::string list;
    for (const std::string& key : same) list += " " + key;
    EXPECT_GE(10 * (interfaceKeys.size() - same.size()), 9 * interfaceKeys.size())
        << language.file << ": " << same.size() << " of " << interfaceKeys.size()
        << " interface texts read as in English:" << list;
  }
}

// Init against the game's own assets, as the settings screen runs it after a
// language change: the profile's language code set, then Init.
class LanguageChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TextManager::Reset();
    UserStaticData::Reset();
    engine::Resources::SetRoots({std::string(TANKS_SOURCE_DIR) + "/assets"});
    engine::Log::Clear();
  }
  void TearDown() override {
    engine::Resources::Reset();
    engine::App::Reset();
    UserStaticData::Reset();
    TextManager::Reset();
  }
};

TEST_F(LanguageChangeTest, EveryPositionOfTheLanguageListLoadsItsOwnTable) {
  TextManager::Init();  // fills the language list
  for (const Language& language : texts::AllLanguages()) {
    const Table table = texts::ReadTable(language);
    const int position = TextManager::LanguageToIndex(language.code);
    ASSERT_NE(position, 0) << language.file << " has no place in the language list";

    engine::Log::Clear();
    UserStaticData::Language = TextManager::IndexToLanguage(position);
    TextManager::Init();
    EXPECT_TRUE(engine::Log::Lines().empty())
        << language.file << " did not load cleanly; first log line: " << engine::Log::Lines().front();
    for (KEY key :
         {KEY::INFORMATION_MENU, KEY::BUTTON_BUY, KEY::MSG_PLAYER, KEY::PANZER_NAME_036, KEY::INFORMATION_ETCMENU}) {
      const std::string name(TextManager::KeyName(key));
      EXPECT_EQ(TextManager::Get(key), table.Text(name)) << language.file << " " << name;
    }
  }
}

TEST_F(LanguageChangeTest, TheAutomaticChoiceFollowsTheSystemLanguage) {
  using SL = engine::SystemLanguage;
  const std::pair<SL, const char*> cases[] = {
      {SL::German, "german"},
      {SL::Spanish, "spanish"},
      {SL::French, "french"},
      {SL::Italian, "italian"},
      {SL::Portuguese, "portuguese"},
      {SL::Russian, "russian"},
      {SL::Ukrainian, "ukrainian"},
      {SL::Korean, "korean"},
      {SL::ChineseSimplified, "chinese"},
      {SL::ChineseTraditional, "traditionalChinese"},
      {SL::Japanese, "japanese"},
      {SL::Dutch, "english"},
  };
  for (const auto& [system, file] : cases) {
    Language language{};
    for (const Language& l : texts::AllLanguages())
      if (std::string_view(l.file) == file) language = l;
    const Table table = texts::ReadTable(language);

    engine::Log::Clear();
    engine::App::SetSystemLanguage(system);
    UserStaticData::Language = 0;
    TextManager::Init();
    EXPECT_TRUE(engine::Log::Lines().empty()) << file;
    EXPECT_EQ(TextManager::Get(KEY::LABEL_CONFIGURATION_LANGUAGE), table.Text("LABEL_CONFIGURATION_LANGUAGE"))
        << engine::ToString(system);
  }
}

}  // namespace
