// Every translated text must fit where the English one is shown. The boxes
// of the screens are laid out for English, with room to spare; a text of
// another language may take that room and no more:
//
//   width <= 1.4 x English width + 3 em   (each line, at the same size)
//
// 40 % is the room a layout leaves for languages longer than English, 3 em
// (three times the font size) the least a box leaves around a short
// caption, so "Sell" may become "Verkaufen". The English width is that of
// the widest English line of the text, or, for captions laid out side by
// side in boxes of one size (the menu buttons, a column of statistics, the
// tank lists), of the widest English text of that group. Texts the game
// joins to a number or to another text are measured joined, as shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/TextManager.h"
#include "engine/ui/Font.h"
#include "tests/texts/LanguageTables.h"

namespace {

using texts::Language;
using texts::Table;

// The size texts are measured at: the shared dialog's message size. Widths
// scale with the size, so the rule reads the same at the sizes of labels.
constexpr int kSize = 36;
constexpr float kRoom = 1.4f;
constexpr float kSlackEm = 3.0f;

// Captions shown side by side in boxes of one size.
const std::vector<std::vector<std::string>>& Groups() {
  static const std::vector<std::vector<std::string>> groups = [] {
    std::vector<std::vector<std::string>> g = {
        // main menu, squad hub, battle menu, tutorial menu, other menu
        {"BUTTON_TROOPSET", "BUTTON_BATTLE", "BUTTON_DICTIONARY", "BUTTON_CONFIGURATION", "BUTTON_ETC",
         "BUTTON_TUTORIAL"},
        {"BUTTON_PANZERS", "BUTTON_ORGANIZATION", "BUTTON_BUY", "BUTTON_SELL", "BUTTON_REINFORCE", "BUTTON_EVOLVE"},
        {"BUTTON_CAMPAIGN", "BUTTON_EVENT", "BUTTON_BATTLEFIELD"},
        {"BUTTON_MOVE", "BUTTON_ATTACK"},
        {"BUTTON_PRIVACYPOLICY1", "BUTTON_PRIVACYPOLICY2", "BUTTON_RELEASENOTES1", "BUTTON_RELEASENOTES2"},
        // the event buttons
        {"BUTTON_EVENT_1", "BUTTON_EVENT_2", "BUTTON_EVENT_3", "BUTTON_EVENT_UK_1", "BUTTON_EVENT_UK_2",
         "BUTTON_EVENT_UK_3", "BUTTON_EVENT_USSR_1", "BUTTON_EVENT_USSR_2", "BUTTON_EVENT_USSR_3", "BUTTON_EVENT_USA_1",
         "BUTTON_EVENT_USA_2", "BUTTON_EVENT_USA_3"},
        // the statistics of a tank (stage, shop, sale, upgrade, evolution, prize screens)
        {"LABEL_BULLETS", "LABEL_LOADTIME", "LABEL_HP", "LABEL_PENETRATION", "LABEL_DAMAGE", "LABEL_TURRET_TURNING",
         "LABEL_FRONT_ARMOR", "LABEL_SIDE_ARMOR", "LABEL_REAR_ARMOR", "LABEL_FORWARD_SPEED", "LABEL_BACK_SPEED",
         "LABEL_BODY_TURNING", "LABEL_OFFENSIVE_POWER", "LABEL_DEFENSE_POWER", "LABEL_MOBILITY"},
        // the encyclopedia's card, its armour columns, the countries
        {"LABEL_LENGTH", "LABEL_WIDTH", "LABEL_HEIGHT", "LABEL_WEIGHT", "LABEL_SPEED", "LABEL_GUN", "LABELCOUNTRY",
         "LABEL_ARMORHULL", "LABEL_ENGINE", "LABEL_CREW"},
        {"LABEL_FRONT", "LABEL_SIDE", "LABEL_REAR"},
        {"COUNTRY_CZECH", "COUNTRY_GERMANY", "COUNTRY_USA", "COUNTRY_UK", "COUNTRY_USSR"},
        // the stage screen's and the result screen's captions
        {"LABEL_WIN", "LABEL_LOSE"},
        {"LABEL_STAGE", "LABEL_REWARD", "LABEL_VEHICLES_DESTROYED", "LABEL_CLEARTIME"},
    };
    // The heading panel is the same on every screen.
    std::vector<std::string> headings;
    std::vector<std::string> names;
    std::vector<std::string> abbreviations;
    std::vector<std::string> battlefields;
    for (std::string_view key : TextManager::KeyNames()) {
      const std::string k(key);
      if (k.rfind("INFORMATION_", 0) == 0 && k != "INFORMATION_EVENT_SUB") headings.push_back(k);
      if (k.rfind("PANZER_NAME_", 0) == 0) names.push_back(k);                  // the detail card's heading
      if (k.rfind("PANZER_ABBREVIATION_", 0) == 0) abbreviations.push_back(k);  // a slot of the tank lists
      if (k.rfind("BUTTON_BATTLEFIELD_", 0) == 0) battlefields.push_back(k);    // the two-line map buttons
    }
    g.push_back(headings);
    g.push_back(names);
    g.push_back(abbreviations);
    g.push_back(battlefields);
    return g;
  }();
  return groups;
}

// A text as the game shows it: the pieces it joins to a number or another
// text are measured joined (with the widest number they are joined to).
struct Shown {
  std::string label;
  std::string text;
};
std::vector<Shown> ShownTexts(const Table& table) {
  const auto t = [&](const char* key) { return table.Text(key); };
  std::vector<Shown> shown = {
      {"LABEL_WAVE + 5 + LABEL_WAVE_TIMES", t("LABEL_WAVE") + "5" + t("LABEL_WAVE_TIMES")},
      {"LABEL_TIMELIMIT + (02:30)", t("LABEL_TIMELIMIT") + "(02:30)"},
      {"OPTION_STAGE 235", t("OPTION_STAGE") + " 235"},
      {"MSG_PRICE 9,999,999P", t("MSG_PRICE") + " 9,999,999P"},
      {"MSG_TOTAL 9,999,999P", t("MSG_TOTAL") + " 9,999,999P"},
  };
  // The stage screen's heading names the event ("Event: " + its caption).
  for (const char* event : {"BUTTON_EVENT_1", "BUTTON_EVENT_3", "BUTTON_EVENT_UK_1", "BUTTON_EVENT_USSR_2"})
    shown.push_back({std::string("INFORMATION_EVENT_SUB + ") + event, t("INFORMATION_EVENT_SUB") + t(event)});
  return shown;
}
const std::set<std::string> kJoinedPieces = {
    "LABEL_WAVE",   "LABEL_WAVE_TIMES", "LABEL_TIMELIMIT", "INFORMATION_EVENT_SUB",
    "OPTION_STAGE", "MSG_PRICE",        "MSG_TOTAL"};

float WidestLine(const std::string& text) {
  float widest = 0;
  for (const std::string& line : texts::Lines(text)) widest = std::max(widest, engine::Font::LineWidth(line, kSize));
  return widest;
}

TEST(LanguageTableFitTest, EveryTextFitsTheRoomOfItsEnglishText) {
  ASSERT_TRUE(engine::Font::Available()) << "no font to measure with";
  const Table english = texts::ReadTable(texts::AllLanguages().front());

  // English width each key is measured against: its own, or its group's.
  std::map<std::string, float> englishWidth;
  for (const auto& [key, text] : english.entries) englishWidth[key] = WidestLine(text);
  for (const auto& group : Groups()) {
    float widest = 0;
    for (const std::string& key : group) widest = std::max(widest, englishWidth[key]);
    for (const std::string& key : group) englishWidth[key] = widest;
  }
  const auto allowed = [](float englishPixels) { return kRoom * englishPixels + kSlackEm * kSize; };
  const auto em = [](float pixels) { return pixels / kSize; };

  for (const Language& language : texts::Translations()) {
    const Table table = texts::ReadTable(language);
    SCOPED_TRACE(language.file);
    for (const auto& [key, source] : english.entries) {
      if (kJoinedPieces.count(key)) continue;  // measured joined below
      const float width = WidestLine(table.Text(key));
      EXPECT_LE(width, allowed(englishWidth[key]))
          << key << ": \"" << table.Text(key) << "\" is " << em(width) << " em wide, room for "
          << em(allowed(englishWidth[key])) << " em (English \"" << source << "\")";
    }
    const std::vector<Shown> englishShown = ShownTexts(english);
    const std::vector<Shown> shown = ShownTexts(table);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const float width = WidestLine(shown[i].text);
      const float room = allowed(WidestLine(englishShown[i].text));
      EXPECT_LE(width, room) << shown[i].label << ": \"" << shown[i].text << "\" is " << em(width)
                             << " em wide, room for " << em(room) << " em";
    }
  }
}

}  // namespace
