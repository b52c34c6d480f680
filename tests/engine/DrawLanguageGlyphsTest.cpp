#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/Font.h"

namespace {

// Every text of every language table must be drawable with the game's fonts:
// a character that no face has would show as an empty box on screen.
TEST(DrawLanguageGlyphs, EveryLanguageTableIsCoveredByTheFonts) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(TANKS_SOURCE_DIR) / "assets" / "Text";
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no language tables in " << dir;
  ASSERT_TRUE(engine::Font::Available());
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    ++tables;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      auto tab = line.find('\t');
      std::string text = tab == std::string::npos ? line : line.substr(tab + 1);
      if (!text.empty() && text.back() == '\r') text.pop_back();
      EXPECT_TRUE(engine::Font::CanDraw(text)) << entry.path().filename() << " line " << lineNo << ": " << text;
    }
  }
  if (tables == 0) GTEST_SKIP() << "no language tables in " << dir;
}

}  // namespace
