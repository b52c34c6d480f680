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

// The same Chinese character is written differently in Japan and in China:
// a Chinese player must not read the Japanese forms, nor the other way round.
TEST(DrawLanguageGlyphs, HanCharactersTakeTheFormsOfTheChosenLanguage) {
  ASSERT_TRUE(engine::Font::Available()) << "no font to draw with";
  const auto pixels = [](engine::Font::HanForm form) {
    engine::Font::SetHanForm(form);
    EXPECT_EQ(engine::Font::GetHanForm(), form);
    engine::TexturePtr line = engine::Font::RenderLine("骨直", 64);
    EXPECT_NE(line, nullptr);
    return line ? line->Pixels() : engine::Bitmap();
  };
  const engine::Bitmap japanese = pixels(engine::Font::HanForm::Japanese);
  const engine::Bitmap simplified = pixels(engine::Font::HanForm::SimplifiedChinese);
  const engine::Bitmap traditional = pixels(engine::Font::HanForm::TraditionalChinese);
  EXPECT_NE(japanese, simplified);
  EXPECT_NE(simplified, traditional);
  EXPECT_EQ(pixels(engine::Font::HanForm::Japanese), japanese) << "switching back gives the first forms again";
}

}  // namespace
