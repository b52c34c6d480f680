// The shipped English table is the fallback for every other language, so it
// must hold a usable text for every key and follow the table format exactly.

#include "core/TextManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using KEY = TextManager::KEY;

std::string ReadEnglishTable() {
  const std::string path = std::string(TANKS_SOURCE_DIR) + "/assets/Text/english.txt";
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

class EnglishTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TextManager::Reset();
    raw = ReadEnglishTable();
    entries = TextManager::ParseTable(raw, faults);
  }
  void TearDown() override { TextManager::Reset(); }

  std::string raw;
  std::vector<TextManager::TableFault> faults;
  std::map<std::string, std::string> entries;
};

TEST_F(EnglishTableTest, ParsesWithoutFaultAndHoldsExactlyEveryKeyOnce) {
  for (const auto& fault : faults) ADD_FAILURE() << "line " << fault.line << ": " << fault.reason;

  const auto& names = TextManager::KeyNames();
  ASSERT_EQ(names.size(), TextManager::KeyCount);
  for (std::string_view name : names) {
    const auto it = entries.find(std::string(name));
    if (it == entries.end()) {
      ADD_FAILURE() << "no text for " << name;
      continue;
    }
    EXPECT_FALSE(it->second.empty()) << "empty text for " << name;
  }
  const std::set<std::string_view> known(names.begin(), names.end());
  for (const auto& [key, text] : entries) EXPECT_TRUE(known.count(key)) << "unknown key " << key;
  EXPECT_EQ(entries.size(), TextManager::KeyCount);
}

TEST_F(EnglishTableTest, EveryLineIsOneKeyOneTabOneText) {
  ASSERT_FALSE(raw.empty());
  EXPECT_EQ(raw.back(), '\n') << "the table ends without a line break";
  EXPECT_EQ(raw.find('\r'), std::string::npos) << "lines end with a line feed only";

  std::istringstream lines(raw);
  std::string line;
  int number = 0;
  std::set<std::string> seen;
  while (std::getline(lines, line)) {
    ++number;
    const auto tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << "line " << number << " has no tab";
    EXPECT_EQ(line.find('\t', tab + 1), std::string::npos)
        << "line " << number << " has a second tab: its text would be cut there";
    const std::string key = line.substr(0, tab);
    EXPECT_TRUE(seen.insert(key).second) << key << " twice";
    // A stray backslash other than the line-break escape shows as itself on screen.
    const std::string text = line.substr(tab + 1);
    for (std::size_t i = text.find('\\'); i != std::string::npos; i = text.find('\\', i + 2))
      EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == 'n') << key << " has a stray backslash";
  }
  EXPECT_EQ(number, static_cast<int>(TextManager::KeyCount));
}

TEST_F(EnglishTableTest, PiecesJoinedByTheGameCarryTheirOwnSpacing) {
  // Texts the game glues to a number or to another text without a blank of
  // its own; everything else must not start or end with white space.
  const std::map<std::string, std::pair<bool, bool>> spaced = {
      // key: {starts with a blank, ends with a blank}
      {"LABEL_WAVE", {false, true}},  // "Survive " + 5 + " waves"
      {"LABEL_WAVE_TIMES", {true, false}},
      {"LABEL_TIMELIMIT", {false, true}},        // + "(02:30)"
      {"INFORMATION_EVENT_SUB", {false, true}},  // + the event's caption
  };
  for (const auto& [key, text] : entries) {
    ASSERT_FALSE(text.empty()) << key;
    const bool leading = text.front() == ' ';
    const bool trailing = text.back() == ' ';
    const auto it = spaced.find(key);
    const std::pair<bool, bool> expected = it == spaced.end() ? std::pair{false, false} : it->second;
    EXPECT_EQ(leading, expected.first) << key << ": \"" << text << "\"";
    EXPECT_EQ(trailing, expected.second) << key << ": \"" << text << "\"";
    // Nothing in the game formats these texts: a placeholder would show as is.
    EXPECT_EQ(text.find('{'), std::string::npos) << key << " holds a format placeholder";
  }
}

TEST_F(EnglishTableTest, LoadedThroughTheRealLoaderTheEscapesBecomeLineBreaks) {
  ASSERT_TRUE(TextManager::LoadTable(raw, "Text/english"));

  EXPECT_EQ(TextManager::Get(KEY::RESULT_COMPLETE), "MISSION COMPLETE");
  EXPECT_EQ(TextManager::Get(KEY::RESULT_FAILED), "MISSION FAILED");
  const std::string refusal = TextManager::Get(KEY::MSG_BUY_ERROR1);
  EXPECT_NE(refusal.find('\n'), std::string::npos) << refusal;
  EXPECT_EQ(refusal.find("\\n"), std::string::npos) << refusal;

  // The country names of the catalogue come through their own lookup.
  EXPECT_FALSE(TextManager::GetCountryName(TextManager::CountryName::Czech).empty());
  EXPECT_FALSE(TextManager::GetCountryName(TextManager::CountryName::USSR).empty());

  // The condition texts of a timed and of a wave stage, composed as the stage list does.
  EXPECT_EQ(TextManager::Get(KEY::LABEL_TIMELIMIT) + "(02:30)", "Time runs out (02:30)");
  EXPECT_EQ(TextManager::Get(KEY::LABEL_WAVE) + "5" + TextManager::Get(KEY::LABEL_WAVE_TIMES), "Survive 5 waves");
}

TEST_F(EnglishTableTest, TankNamesFitTheirPlaces) {
  const auto& names = TextManager::KeyNames();
  // The abbreviation is the caption of a slot in the tank lists, the full
  // name the heading of a detail card; both must stay on one phone line.
  constexpr std::size_t kAbbreviationMax = 16;
  constexpr std::size_t kNameMax = 32;
  std::set<std::string> abbreviationsOfModels;
  for (std::string_view name : names) {
    const std::string key(name);
    if (key.rfind("PANZER_ABBREVIATION_", 0) == 0) {
      const std::string& text = entries[key];
      EXPECT_LE(CharacterCount(text), kAbbreviationMax) << key << ": " << text;
      EXPECT_EQ(text.find("\\n"), std::string::npos) << key;
    } else if (key.rfind("PANZER_NAME_", 0) == 0) {
      const std::string& text = entries[key];
      EXPECT_LE(CharacterCount(text), kNameMax) << key << ": " << text;
      EXPECT_EQ(text.find("\\n"), std::string::npos) << key;
      const std::string abbreviation = entries["PANZER_ABBREVIATION_" + key.substr(12)];
      if (text != "Classified prototype") {
        // Two models with one abbreviation could not be told apart in a list.
        EXPECT_TRUE(abbreviationsOfModels.insert(abbreviation).second)
            << key << " shares the abbreviation " << abbreviation;
      }
    }
  }
  // Every tank number of the catalogues (player lists, enemies and friends)
  // carries a real designation.
  const std::pair<int, int> catalogue[] = {{1, 35},    {61, 68},   {101, 132}, {134, 136}, {161, 161}, {201, 240},
                                           {261, 264}, {301, 335}, {361, 361}, {431, 432}, {901, 906}, {951, 952}};
  for (const auto& [first, last] : catalogue) {
    for (int number = first; number <= last; ++number) {
      char key[32];
      std::snprintf(key, sizeof key, "PANZER_NAME_%03d", number);
      EXPECT_NE(entries[key], "Classified prototype") << key;
    }
  }
}

}  // namespace
