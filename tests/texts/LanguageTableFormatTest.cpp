// Every language table must load as cleanly as the English one: a fault in a
// table makes the game fall back to English for the whole language, and a
// missing text shows as an empty label.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/TextManager.h"
#include "engine/ui/Font.h"
#include "tests/texts/LanguageTables.h"

namespace {

using texts::Language;
using texts::Table;

class LanguageTableFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TextManager::Reset();
    english = texts::ReadTable(texts::AllLanguages().front());
    ASSERT_FALSE(english.entries.empty());
  }
  void TearDown() override { TextManager::Reset(); }

  Table english;
};

TEST_F(LanguageTableFormatTest, EveryTableHoldsEveryKeyOnceInTheOrderOfKEY) {
  const auto& names = TextManager::KeyNames();
  for (const Language& language : texts::AllLanguages()) {
    const Table table = texts::ReadTable(language);
    SCOPED_TRACE(language.file);
    for (const auto& fault : table.faults) ADD_FAILURE() << "line " << fault.line << ": " << fault.reason;

    // Line by line: one key, one tab, one text, keys in declaration order.
    std::vector<std::string> keys;
    std::size_t start = 0;
    int number = 0;
    while (start < table.raw.size()) {
      ++number;
      const std::size_t end = table.raw.find('\n', start);
      const std::string line = table.raw.substr(start, end == std::string::npos ? std::string::npos : end - start);
      start = end == std::string::npos ? table.raw.size() : end + 1;
      const std::size_t tab = line.find('\t');
      if (tab == std::string::npos) {
        ADD_FAILURE() << "line " << number << " has no tab";
        continue;
      }
      EXPECT_EQ(line.find('\t', tab + 1), std::string::npos)
          << "line " << number << " has a second tab: its text would be cut there";
      keys.push_back(line.substr(0, tab));
    }
    EXPECT_EQ(keys, std::vector<std::string>(names.begin(), names.end()))
        << "the keys differ from the KEY list or its order";
    EXPECT_EQ(table.entries.size(), TextManager::KeyCount);
  }
}

TEST_F(LanguageTableFormatTest, FilesAreUtf8WithoutByteOrderMarkAndEndLinesLikeEnglish) {
  // English ends every line, the last one too, with a line feed alone.
  ASSERT_EQ(english.raw.find('\r'), std::string::npos);
  ASSERT_EQ(english.raw.back(), '\n');
  for (const Language& language : texts::Translations()) {
    const Table table = texts::ReadTable(language);
    SCOPED_TRACE(language.file);
    if (table.raw.empty()) continue;
    EXPECT_NE(table.raw.substr(0, 3), "\xEF\xBB\xBF") << "starts with a byte-order mark";
    EXPECT_TRUE(texts::DecodeUtf8(table.raw).has_value()) << "not well-formed UTF-8";
    EXPECT_EQ(table.raw.find('\r'), std::string::npos) << "holds a carriage return";
    EXPECT_EQ(table.raw.back(), '\n') << "the last line has no line break";
    EXPECT_EQ(table.raw.find("\n\n"), std::string::npos) << "holds an empty line";
  }
}

TEST_F(LanguageTableFormatTest, TextsAreFilledAndCarryTheNumbersBreaksAndPlaceholdersOfEnglish) {
  for (const Language& language : texts::Translations()) {
    const Table table = texts::ReadTable(language);
    SCOPED_TRACE(language.file);
    for (const auto& [key, source] : english.entries) {
      const std::string& text = table.Text(key);
      if (text.empty()) {
        ADD_FAILURE() << key << " is empty";
        continue;
      }
      // Tank designations, stage numbers, years and technology levels are
      // the same in every language, written with the same ASCII digits.
      std::vector<std::string> want = texts::DigitRuns(source);
      std::vector<std::string> got = texts::DigitRuns(text);
      std::sort(want.begin(), want.end());
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, want) << key << ": \"" << text << "\" has other numbers than \"" << source << "\"";
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(source.begin(), source.end(), '\n'))
          << key << ": the line breaks differ from English";
      EXPECT_EQ(texts::Placeholders(text), texts::Placeholders(source)) << key;
      // Nothing else is escaped: a backslash would show as itself.
      EXPECT_EQ(text.find('\\'), std::string::npos) << key << " holds a backslash";

      const auto decoded = texts::DecodeUtf8(text);
      if (!decoded) continue;  // reported by the file test
      for (char32_t c : *decoded) {
        EXPECT_FALSE(c >= 0xFF10 && c <= 0xFF19) << key << " writes a number in full-width digits";
        EXPECT_FALSE(c < 0x20 && c != '\n') << key << " holds a control character";
        EXPECT_NE(c, 0xFFFDu) << key << " holds a replacement character";
        EXPECT_NE(c, 0xFEFFu) << key << " holds a byte-order mark";
      }
    }
  }
}

TEST_F(LanguageTableFormatTest, BlanksAtTheEndsOnlyWhereTheGameJoinsAPiece) {
  // English has blanks at the ends only of the pieces the game glues to a
  // number or to another text ("Survive " + 5 + " waves"). A translation
  // keeps those blanks, except that a language writing its words straight
  // onto a number may drop them; nowhere else may a text start or end blank.
  for (const Language& language : texts::Translations()) {
    const Table table = texts::ReadTable(language);
    SCOPED_TRACE(language.file);
    for (const auto& [key, source] : english.entries) {
      const std::string& text = table.Text(key);
      if (text.empty() || source.empty()) continue;
      const bool sourceLeads = source.front() == ' ';
      const bool sourceTrails = source.back() == ' ';
      const bool leads = text.front() == ' ' || text.front() == '\n';
      const bool trails = text.back() == ' ' || text.back() == '\n';
      if (sourceLeads) {
        if (!language.attachesToNumbers) {
          EXPECT_TRUE(leads) << key << ": \"" << text << "\" lost its leading blank";
        }
      } else {
        EXPECT_FALSE(leads) << key << ": \"" << text << "\" starts with a blank";
      }
      if (sourceTrails) {
        if (!language.attachesToNumbers) {
          EXPECT_TRUE(trails) << key << ": \"" << text << "\" lost its last blank";
        }
      } else {
        EXPECT_FALSE(trails) << key << ": \"" << text << "\" ends with a blank";
      }
      EXPECT_EQ(text.find("  "), std::string::npos) << key << ": \"" << text << "\" has a double blank";
    }
  }
}

TEST_F(LanguageTableFormatTest, EveryCharacterCanBeDrawnByTheGamesFonts) {
  ASSERT_TRUE(engine::Font::Available()) << "no font to draw the tables with";
  for (const Language& language : texts::AllLanguages()) {
    const Table table = texts::ReadTable(language);
    SCOPED_TRACE(language.file);
    for (const auto& [key, text] : table.entries) {
      for (const std::string& line : texts::Lines(text))
        EXPECT_TRUE(engine::Font::CanDraw(line)) << key << ": \"" << line << "\" has a character no font draws";
    }
  }
}

TEST_F(LanguageTableFormatTest, TankAbbreviationsStayOneLineAndTellModelsApart) {
  // The abbreviation is a slot's caption in the tank lists, the name the
  // heading of a detail card: one line each, and two models that English
  // tells apart must stay apart in every language.
  const auto& names = TextManager::KeyNames();
  for (const Language& language : texts::Translations()) {
    const Table table = texts::ReadTable(language);
    SCOPED_TRACE(language.file);
    std::map<std::string, std::string> modelOfAbbreviation;  // translated abbreviation -> English one
    for (std::string_view name : names) {
      const std::string key(name);
      if (!texts::IsTankKey(key)) continue;
      EXPECT_EQ(table.Text(key).find('\n'), std::string::npos) << key;
      if (key.rfind("PANZER_ABBREVIATION_", 0) != 0) continue;
      const std::string& source = english.Text(key);
      const auto [it, inserted] = modelOfAbbreviation.emplace(table.Text(key), source);
      EXPECT_TRUE(inserted || it->second == source)
          << key << ": \"" << table.Text(key) << "\" stands for both " << it->second << " and " << source;
    }
  }
}

TEST_F(LanguageTableFormatTest, OneEnglishTermHasOneTranslationThroughoutATable) {
  // The same English text under two keys ("Squad" on the menu button and on
  // the headings, "Not enough points." in three refusals) reads the same in
  // every language. Only a heading may name as a noun what its button says
  // as a verb ("Sell": a Russian button "Продать", its screen "Продажа").
  std::map<std::string, std::vector<std::string>> keysOfText;
  for (const auto& [key, text] : english.entries) keysOfText[text].push_back(key);
  const auto verbAndHeading = [](const std::string& a, const std::string& b) {
    const auto stem = [](const std::string& k, const char* prefix) {
      const std::string p(prefix);
      return k.rfind(p, 0) == 0 ? k.substr(p.size()) : std::string();
    };
    const std::string buttonA = stem(a, "BUTTON_"), headingB = stem(b, "INFORMATION_");
    const std::string buttonB = stem(b, "BUTTON_"), headingA = stem(a, "INFORMATION_");
    return (!buttonA.empty() && buttonA == headingB) || (!buttonB.empty() && buttonB == headingA);
  };
  for (const Language& language : texts::Translations()) {
    const Table table = texts::ReadTable(language);
    SCOPED_TRACE(language.file);
    for (const auto& [source, keys] : keysOfText) {
      for (std::size_t i = 1; i < keys.size(); ++i) {
        if (verbAndHeading(keys[0], keys[i])) continue;
        EXPECT_EQ(table.Text(keys[i]), table.Text(keys[0]))
            << "\"" << source << "\" reads differently under " << keys[0] << " and " << keys[i];
      }
    }
  }
}

}  // namespace
