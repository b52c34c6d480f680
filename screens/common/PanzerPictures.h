#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/InheritData.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// The tank pictures, stage maps and flags of the menu screens: which sprite
// sheets a screen loads (by country, technology level, mode and stage) and
// the names of the sprites it takes from them. A screen loads the sheets it
// is told to when it starts and looks every picture up by its exact name; a
// missing sheet gives no sprites and a missing name leaves the image without
// a sprite, neither of them reported.
//
// The rules only choose; nothing here is kept between scenes.
class PanzerPictures {
 public:
  using CountryType = InheritData::CountryType;
  using ModeType = InheritData::ModeType;

  PanzerPictures() = delete;

  // A side-view sheet and the top-view sheet of the same pictures.
  struct SheetPair {
    std::string side;
    std::string top;
  };

  // ---- the player's own tanks ----

  // The own-tank set `set` of a country (Germany 1 to 4, the UK 1 and 2,
  // the USSR and the USA 1): "Panzer_Side1"/"Panzer_Top1", ...,
  // "Panzer_SideUK1944"/"Panzer_TopUK1944". nullopt for any other pair.
  static std::optional<SheetPair> OwnSheets(CountryType country, int set);
  // The level rule (owned-tank list and detail, shop, sale, strengthening,
  // evolution, the encyclopedia's first set) for technology level T.
  // Germany: T <= 59 set 1, 60..109 set 2, 110..184 set 3, from 185 set 4;
  // the UK: T <= 109 set 1, else 2; the USSR and the USA: 1. 0 for a
  // country outside the four (no sheet is loaded).
  static int LevelRuleSet(CountryType country, int technologyLevel);
  // The prize rule: as the level rule, but Germany stays at set 3 from 110 on.
  static int PrizeRuleSet(CountryType country, int technologyLevel);
  // Every set of the country, in the order the encyclopedia steps through
  // them: Germany 1 to 4, the UK 1 and 2, the USSR and the USA 1.
  static std::vector<int> EncyclopediaSets(CountryType country);
  // The command rule (the squad command screen's side sheet), by mode and
  // stage (from the squad hub: Campaign and the technology level).
  // Germany: Campaign s <= 50 set 1, 51..100 set 2, 101..175 set 3, from
  // 176 set 4; Event1 set 2; the other modes set 3. The UK: Campaign
  // s <= 100 set 1, else 2; Event1 1; the other modes 2. The USSR and the
  // USA: 1. 0 outside the four countries.
  static int CommandRuleSet(CountryType country, ModeType mode, int stageNumber);

  // ---- battlefields ----

  // What the battlefield command screen loads for battlefield b.
  struct BattlefieldCommandSheets {
    std::string playerSide;  // the player's own tank, looked up without suffix
    SheetPair friends;       // the friendly units' sheets
    std::string suffix;      // of the friendly units' sprite names
  };
  // The battlefield command rule. nullopt (nothing loaded) for Germany and
  // the UK outside battlefields 1..10; the USSR and the USA use their
  // general row for every battlefield without a row of its own, also
  // outside 1..10.
  static std::optional<BattlefieldCommandSheets> BattlefieldCommandRule(CountryType country, int battlefield);
  // The nations whose flags stand for the friendly forces of battlefield b
  // (one to three, first flag first). nullopt outside 1..10: the screen then
  // leaves its flag images as they are.
  static std::optional<std::vector<CountryType>> BattlefieldFlagCountries(CountryType country, int battlefield);
  // The flag sprite of nation c on battlefield b (SetCountryImageBf's name):
  // the cold-war forms of Germany, the USSR and the USA from battlefield 7
  // on, Egypt's flag by battlefield; "" for France, Japan and any value
  // outside the nations.
  static std::string BattlefieldFlagName(CountryType nation, int battlefield);

  // ---- the stage screen ----

  // The stage screen's enemy sheets: side sheet A then B form one picture
  // list, top sheet A then B the other. Empty outside the four countries.
  static std::vector<SheetPair> StageScreenSheets(CountryType country, bool battlefield);
  // The suffix of the stage screen's enemy sprite names. Campaign and
  // events: Germany none; the UK, the USSR and the USA by the stage number
  // s: "_v1" up to 50, "_v2" 51..100, "_v3" 101..175, none from 176.
  // Battlefields by the battlefield number. nullopt for a country outside
  // the four (the screen keeps the suffix it had).
  static std::optional<std::string> EnemySuffix(CountryType country, ModeType mode, int stageNumber);

  // ---- flags ----

  // The flag sheet's resource path.
  static constexpr const char* FlagSheet = "flags";
  // The header's flag of the current country: Germany "flags_Germany", or
  // "flags_Germany_new" when Germany's own technology level is 185 or more;
  // the UK "flags_uk" always; the USSR and the USA "flags_ussr"/"flags_usa",
  // "_new" when the current country's level is 185 or more; "" otherwise.
  static std::string HeaderFlagName(CountryType country, int germanyLevel, int currentLevel);
  // A profile country's flag by that country's own technology level (the
  // settings screen's four country buttons): the "_new" forms from 185 on,
  // none for the UK; "" for any other nation.
  static std::string CountryFlagName(CountryType country, int ownLevel);
  // The technology level from which a country shows its new flag.
  static constexpr int NewFlagLevel = 185;

  // ---- maps ----

  static constexpr const char* CampaignMapSheet = "Sub1_Stage";
  static constexpr const char* EventMapSheet = "EventSub1_Stage";
  static constexpr const char* BattlefieldMapSheet = "Battlefield_map";
  // "Sub1_Stage_" + (n - 1), "EventSub1_Stage_" + (n - 1), "Battlefield_map" + n.
  static std::string CampaignMapName(int stageNumber);
  static std::string EventMapName(int stageNumber);
  static std::string BattlefieldMapName(int battlefield);
  // The picture of the two battlefield buttons that have no map.
  static constexpr const char* NoBattlefieldMapName = "Battlefield_map99";

  // ---- sprite names and lookups ----

  // "Panzer_Side" / "Panzer_Top" + the tank number in decimal + suffix.
  static std::string SideName(int panzerNumber, const std::string& suffix = "");
  static std::string TopName(int panzerNumber, const std::string& suffix = "");
  // Every sprite of the sheets, in sheet order, the first sheet's first.
  static std::vector<engine::SpritePtr> LoadSheets(const std::vector<std::string>& paths);
  // The first sprite named exactly `name`, or null.
  static engine::SpritePtr Find(const std::vector<engine::SpritePtr>& sprites, const std::string& name);
  // Shows that sprite on img (no sprite when there is none). Returns whether
  // one was found. Nothing happens for a null img.
  static bool Show(engine::Image* img, const std::vector<engine::SpritePtr>& sprites, const std::string& name);
};
