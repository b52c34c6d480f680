/*
 * Checks the text lookup from the key list up to the loading of language tables. A language code,
 * or the system language when the code is 0, selects a table path; the table's tab-separated lines
 * are parsed into entries, and Get looks keys up in them. The tests follow that path in the same
 * order: key names and positions, parsing and its reported faults, lookup, path selection, and
 * finally Init reading files. The first fixture mostly works on table text passed in directly,
 * while the second writes small tables into a folder of its own. Loaded texts are static, so every
 * test is wrapped in resets.
 */
#include "core/TextManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/system/App.h"
#include "engine/system/Resources.h"

namespace {

using KEY = TextManager::KEY;
using SL = engine::SystemLanguage;

// The loaded table and language list outlive a test, so they are dropped on both sides of it.
class TextManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { TextManager::Reset(); }
  void TearDown() override { TextManager::Reset(); }
};

TEST_F(TextManagerTest, KeyNamesFollowTheDeclarationOrder) {
  const auto& names = TextManager::KeyNames();
  ASSERT_EQ(names.size(), TextManager::KeyCount);
  // A set drops repeats, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size()) << "a key name twice";

  struct Case {
    KEY key;
    int position;
    const char* name;
  };
  // Pins positions at the start and end of each block, so a key inserted or lost in between shifts
  // a later row. The tank block starts at 192 with two keys per tank: tank 069 is the 69th pair,
  // at 192 + 2 * 68 = 328, and tank 101 follows directly at 330. The 227 pairs fill 454 positions,
  // so the last abbreviation is at 645 and the next block starts at 646.
  const Case cases[] = {
      {KEY::INFORMATION_MENU, 0, "INFORMATION_MENU"},
      {KEY::LOGIN_MSG1, 22, "LOGIN_MSG1"},
      {KEY::COUNTRY_USSR, 191, "COUNTRY_USSR"},
      {KEY::PANZER_NAME_001, 192, "PANZER_NAME_001"},
      {KEY::PANZER_ABBREVIATION_001, 193, "PANZER_ABBREVIATION_001"},
      {KEY::PANZER_NAME_069, 192 + 2 * 68, "PANZER_NAME_069"},
      {KEY::PANZER_NAME_101, 192 + 2 * 69, "PANZER_NAME_101"},
      {KEY::PANZER_NAME_161, 192 + 2 * (69 + 44), "PANZER_NAME_161"},
      {KEY::PANZER_ABBREVIATION_952, 192 + 2 * 227 - 1, "PANZER_ABBREVIATION_952"},
      {KEY::INFORMATION_CONFIGURATION, 192 + 454, "INFORMATION_CONFIGURATION"},
      {KEY::MSG_BUY_NOMAL1, 192 + 454 + 23, "MSG_BUY_NOMAL1"},
      {KEY::INFORMATION_ETCMENU, 692, "INFORMATION_ETCMENU"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.key), c.position) << c.name;
    EXPECT_EQ(TextManager::KeyName(c.key), c.name);
    EXPECT_EQ(names[c.position], c.name);
  }
  // Position 692 is the last key, so 693 is the first value past the end. Values outside the list
  // give an empty name instead of reading beyond it.
  EXPECT_EQ(TextManager::KeyName(static_cast<KEY>(693)), "");
  EXPECT_EQ(TextManager::KeyName(static_cast<KEY>(-1)), "");
}

TEST_F(TextManagerTest, TankKeysComeInNameAbbreviationPairsByAscendingNumber) {
  const auto& names = TextManager::KeyNames();
  // Tank numbers start at 1, so 0 lets the first pair pass the strictly ascending check.
  int previous = 0;
  // Steps over the 227 pairs, with the name at the even offset and its abbreviation right behind
  // it.
  for (std::size_t i = 192; i < 192 + 454; i += 2) {
    const std::string name(names[i]);
    const std::string abbreviation(names[i + 1]);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. It has to stop the test on failure, because the lines below cut off exactly those 12
    // characters and convert the rest to a number.
    ASSERT_EQ(name.rfind("PANZER_NAME_", 0), 0u) << name;
    const std::string number = name.substr(12);
    EXPECT_EQ(abbreviation, "PANZER_ABBREVIATION_" + number);
    // Numbers keep their leading zeros: "001" has three characters and converts to 1.
    EXPECT_EQ(number.size(), 3u);
    EXPECT_GT(std::stoi(number), previous);
    previous = std::stoi(number);
  }
}

TEST_F(TextManagerTest, ParseTableReadsEntriesAndReportsFaults) {
  struct Case {
    const char* label;
    std::string text;
    std::map<std::string, std::string> entries;
    // Line numbers count from 1. A faulty line yields no new entry but does not stop the lines
    // after it from being read.
    std::vector<int> faultLines;
  };
  // In these literals \\n is a backslash and an n, which the parser turns into a real line break,
  // while \\t stays two characters. CR LF counts as one break, and a break at the very end does
  // not add an empty line. The byte-order mark stands in its own literal because the A after it
  // would otherwise be read as part of the hex escape.
  const Case cases[] = {
      {"LF lines with a final break", "A\tone\nB\ttwo\n", {{"A", "one"}, {"B", "two"}}, {}},
      {"no final break", "A\tone\nB\ttwo", {{"A", "one"}, {"B", "two"}}, {}},
      {"CR LF and lone CR", "A\tone\r\nB\ttwo\rC\tthree\r\n", {{"A", "one"}, {"B", "two"}, {"C", "three"}}, {}},
      {"backslash n is a line break",
       "MSG_PLAYER\tTwo words\\nmore words\n",
       {{"MSG_PLAYER", "Two words\nmore words"}},
       {}},
      {"other backslashes stay", "A\tC:\\path\\t and \\\\\n", {{"A", "C:\\path\\t and \\\\"}}, {}},
      {"further fields are ignored", "A\ttext\tnote\tmore\n", {{"A", "text"}}, {}},
      {"empty text is an entry", "A\t\n", {{"A", ""}}, {}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "A\tone\n",
       {{"A", "one"}},
       {}},
      {"line without a tab", "A\tone\nBROKEN\nC\tthree\n", {{"A", "one"}, {"C", "three"}}, {2}},
      {"empty line inside", "A\tone\n\nC\tthree\n", {{"A", "one"}, {"C", "three"}}, {2}},
      {"key twice keeps the first", "A\tone\nA\tother\n", {{"A", "one"}}, {2}},
      {"empty table", "", {}, {}},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, since the parser reports through it. Only the line numbers are
    // compared, not the messages.
    std::vector<TextManager::TableFault> faults;
    const auto entries = TextManager::ParseTable(c.text, faults);
    EXPECT_EQ(entries, c.entries) << c.label;
    std::vector<int> lines;
    for (const auto& fault : faults) {
      lines.push_back(fault.line);
    }
    EXPECT_EQ(lines, c.faultLines) << c.label;
  }
}

TEST_F(TextManagerTest, GetReadsTheLoadedTableAndGivesEmptyForMissingKeys) {
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "") << "nothing loaded yet";

  // A key that is not in the enum is no fault: the load succeeds, and the text can be read by its
  // string name.
  EXPECT_TRUE(TextManager::LoadTable("BUTTON_BUY\tBuy\nPANZER_NAME_001\tPz.Kpfw. I\nEXTRA\tunused\n"));
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "Buy");
  EXPECT_EQ(TextManager::Get(KEY::PANZER_NAME_001), "Pz.Kpfw. I");
  EXPECT_EQ(TextManager::Get("EXTRA"), "unused");
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_SELL), "");
  // A value without a key name ends in the same empty text as a key the table lacks.
  EXPECT_EQ(TextManager::Get(static_cast<KEY>(5000)), "");

  // A second table replaces every text of the first.
  EXPECT_FALSE(TextManager::LoadTable("BUTTON_SELL\tSell\nbroken\n"));
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_SELL), "Sell");
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "");
}

TEST_F(TextManagerTest, GetCountryNameMapsFiveCountriesAndFranceToEmpty) {
  TextManager::LoadTable(
      "COUNTRY_CZECH\tCzechoslovakia\nCOUNTRY_GERMANY\tGermany\nCOUNTRY_USA\tUSA\n"
      "COUNTRY_UK\tUnited Kingdom\nCOUNTRY_USSR\tSoviet Union\n");
  using CN = TextManager::CountryName;
  EXPECT_EQ(TextManager::GetCountryName(CN::Czech), "Czechoslovakia");
  EXPECT_EQ(TextManager::GetCountryName(CN::Germany), "Germany");
  EXPECT_EQ(TextManager::GetCountryName(CN::USA), "USA");
  EXPECT_EQ(TextManager::GetCountryName(CN::UK), "United Kingdom");
  EXPECT_EQ(TextManager::GetCountryName(CN::USSR), "Soviet Union");
  // France has no text in the mapping and gives an empty string, as does a value outside the enum.
  EXPECT_EQ(TextManager::GetCountryName(CN::France), "");
  EXPECT_EQ(TextManager::GetCountryName(static_cast<CN>(9)), "");
}

TEST_F(TextManagerTest, TablePathByLanguageCode) {
  const std::pair<int, const char*> cases[] = {
      {10, "Text/german"},
      {20, "Text/english"},
      {30, "Text/spanish"},
      {40, "Text/french"},
      {45, "Text/italian"},
      {50, "Text/portuguese"},
      {60, "Text/russian"},
      {65, "Text/ukrainian"},
      {70, "Text/korean"},
      {80, "Text/chinese"},
      {85, "Text/traditionalChinese"},
      {90, "Text/japanese"},
      {15, "Text/english"},
      {99, "Text/english"},
      {-10, "Text/english"},
  };
  // The system language is Japanese throughout, so an unlisted code such as 15 would give
  // Text/japanese if it fell through to the system language. English is expected, which shows that
  // only code 0 may do that.
  for (const auto& [code, path] : cases) {
    EXPECT_EQ(TextManager::TablePath(code, SL::Japanese), path) << code;
  }
}

TEST_F(TextManagerTest, TablePathBySystemLanguage) {
  // Plain Chinese and Simplified Chinese share one table. Languages without a table of their own,
  // and Unknown, get English.
  const std::pair<SL, const char*> cases[] = {
      {SL::Japanese, "Text/japanese"},
      {SL::German, "Text/german"},
      {SL::Russian, "Text/russian"},
      {SL::Ukrainian, "Text/ukrainian"},
      {SL::Spanish, "Text/spanish"},
      {SL::French, "Text/french"},
      {SL::Italian, "Text/italian"},
      {SL::Portuguese, "Text/portuguese"},
      {SL::Korean, "Text/korean"},
      {SL::Chinese, "Text/chinese"},
      {SL::ChineseSimplified, "Text/chinese"},
      {SL::ChineseTraditional, "Text/traditionalChinese"},
      {SL::English, "Text/english"},
      {SL::Dutch, "Text/english"},
      {SL::Arabic, "Text/english"},
      {SL::Unknown, "Text/english"},
  };
  for (const auto& [language, path] : cases) {
    EXPECT_EQ(TextManager::TablePath(0, language), path) << engine::ToString(language);
  }
}

TEST_F(TextManagerTest, MissingKeyLogsOneLineNamingIt) {
  TextManager::LoadTable("BUTTON_BUY\tBuy\n");
  // Clears whatever loading may have logged, because the next check compares the whole log with a
  // single line.
  engine::Log::Clear();
  EXPECT_EQ(TextManager::Get(KEY::MSG_PLAYER), "");
  EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{"error key = MSG_PLAYER"});

  engine::Log::Clear();
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "Buy");
  EXPECT_EQ(TextManager::GetCountryName(TextManager::CountryName::France), "");
  EXPECT_TRUE(engine::Log::Lines().empty()) << "found keys and France log nothing";
}

TEST_F(TextManagerTest, LanguageListMapsPositionsAndCodes) {
  // 0 is also the answer for a code that is not found, so it cannot be told apart from the real
  // position of code 0.
  EXPECT_EQ(TextManager::LanguageToIndex(85), 0) << "before Init the list is empty";
  TextManager::Init();
  // The expected list order. Code 0, which follows the system language, comes first.
  const int codes[] = {0, 10, 20, 30, 40, 45, 50, 60, 65, 70, 80, 85, 90};
  for (int position = 0; position < 13; ++position) {
    EXPECT_EQ(TextManager::IndexToLanguage(position), codes[position]);
    EXPECT_EQ(TextManager::LanguageToIndex(codes[position]), position);
  }
  EXPECT_EQ(TextManager::LanguageToIndex(85), 11);
  // 33 is no listed code, and 13 is one past the last position; both fall back to 0.
  EXPECT_EQ(TextManager::LanguageToIndex(33), 0);
  EXPECT_EQ(TextManager::IndexToLanguage(13), 0);
}

// Init against a folder of small tables of our own.
class TextManagerInitTest : public TextManagerTest {
 protected:
  // Each test gets a folder named after itself, so tests do not see each other's tables. It is
  // deleted first in case an earlier run left files behind. The base setup runs before anything
  // else, and the log is cleared last so that the messages checked later come from the test.
  void SetUp() override {
    TextManagerTest::SetUp();
    root = std::filesystem::path(TANKS_BINARY_DIR) / "core-test-text" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Text");
    engine::Resources::SetRoots({root.string()});
    UserStaticData::Reset();
    engine::Log::Clear();
  }
  // Resource roots are reset before the folder they point to is deleted. The system language is
  // reset too, because a test may have changed it.
  void TearDown() override {
    engine::Resources::Reset();
    engine::App::Reset();
    UserStaticData::Reset();
    std::filesystem::remove_all(root);
    TextManagerTest::TearDown();
  }
  // Binary mode keeps line breaks as written on every platform. The stream is a temporary, so the
  // file is closed and complete when the statement ends, before Init reads it.
  void Write(const std::string& table, const std::string& text) {
    std::ofstream(root / "Text" / (table + ".txt"), std::ios::binary) << text;
  }

  // Parent of the Text folder, so that a path such as Text/english is found below it.
  std::filesystem::path root;
};

TEST_F(TextManagerInitTest, LoadsTheTableOfTheLanguageCode) {
  Write("english", "BUTTON_BUY\tBuy\n");
  Write("italian", "BUTTON_BUY\tCompra\n");
  Write("traditionalChinese", "BUTTON_BUY\t\xE8\xB3\xBC\xE8\xB2\xB7\n");
  const std::pair<int, const char*> cases[] = {
      {45, "Compra"}, {85, "\xE8\xB3\xBC\xE8\xB2\xB7"}, {20, "Buy"}, {15, "Buy"}, {99, "Buy"}};
  // Each Init replaces the table of the round before. Codes 15 and 99 are not listed and end up
  // with the English text.
  for (const auto& [code, text] : cases) {
    UserStaticData::Language = code;
    TextManager::Init();
    EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), text) << code;
  }
}

TEST_F(TextManagerInitTest, CodeZeroFollowsTheSystemLanguage) {
  Write("english", "BUTTON_BUY\tBuy\n");
  Write("portuguese", "BUTTON_BUY\tComprar\n");
  UserStaticData::Language = 0;
  engine::App::SetSystemLanguage(engine::SystemLanguage::Portuguese);
  TextManager::Init();
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "Comprar");
  // There is no Dutch table, so the second Init must switch from the Portuguese text to the
  // English one.
  engine::App::SetSystemLanguage(engine::SystemLanguage::Dutch);
  TextManager::Init();
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "Buy");
}

TEST_F(TextManagerInitTest, MissingOrBrokenTableFallsBackToEnglish) {
  Write("english", "BUTTON_BUY\tBuy\nBUTTON_SELL\tSell\n");
  Write("german", "BUTTON_BUY\tKaufen\nkein Tabulator\n");
  UserStaticData::Language = 10;
  TextManager::Init();
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_SELL), "Sell");
  // One bad line rejects the whole German table: its valid "Kaufen" is not used, and both texts
  // come from English. Mixing two languages is avoided that way.
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "Buy");
  EXPECT_TRUE(engine::Log::Contains("Text/german: line 2: no tab"));

  engine::Log::Clear();
  UserStaticData::Language = 60;  // no Russian table at all
  TextManager::Init();
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_SELL), "Sell");
  EXPECT_TRUE(engine::Log::Contains("missing language table Text/russian"));
}

TEST_F(TextManagerInitTest, NoTablesAtAllLeavesEveryTextEmpty) {
  UserStaticData::Language = 30;
  TextManager::Init();
  EXPECT_TRUE(engine::Log::Contains("missing language table Text/spanish"));
  // The fallback is tried and reported as well, so the log names both missing tables.
  EXPECT_TRUE(engine::Log::Contains("missing language table Text/english"));
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "");
  EXPECT_EQ(TextManager::IndexToLanguage(3), 30) << "the language list is filled all the same";
}

TEST_F(TextManagerInitTest, BrokenTableWithoutEnglishKeepsItsGoodLines) {
  Write("french", "BUTTON_BUY\tAcheter\n\nBUTTON_SELL\tVendre\n");
  UserStaticData::Language = 40;
  TextManager::Init();
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "Acheter");
  EXPECT_EQ(TextManager::Get(KEY::BUTTON_SELL), "Vendre");
  EXPECT_TRUE(engine::Log::Contains("Text/french: line 2: empty line"));
}

// Loading a table also picks the glyph forms of its Chinese characters, so a
// language change in the settings redraws them as its readers write them.
TEST_F(TextManagerTest, LoadingATablePicksTheHanFormsOfItsLanguage) {
  // Simplified Chinese appears twice, so the form must also change back after another language.
  // The last row goes from there to English, which selects the Japanese form instead of keeping
  // the previous one.
  const struct {
    int code;
    engine::Font::HanForm form;
  } rows[] = {
      {80, engine::Font::HanForm::SimplifiedChinese},
      {85, engine::Font::HanForm::TraditionalChinese},
      {70, engine::Font::HanForm::Korean},
      {90, engine::Font::HanForm::Japanese},
      {80, engine::Font::HanForm::SimplifiedChinese},
      {20, engine::Font::HanForm::Japanese},
  };
  for (const auto& row : rows) {
    UserStaticData::Language = row.code;
    TextManager::Init();
    EXPECT_EQ(engine::Font::GetHanForm(), row.form) << "language " << row.code;
  }
  // The base fixture does not reset UserStaticData, so the language is put back here, and Init
  // runs again to leave the last row's choice behind.
  UserStaticData::Language = 0;
  TextManager::Init();
}

}  // namespace
