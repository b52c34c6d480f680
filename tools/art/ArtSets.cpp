/*
 * Turns the tank tables into work lists, each a row of sprite names with a closure that draws the
 * sprite at a given index, and into two JSON texts about the same tanks. Nothing is painted while
 * the lists are built; that happens when a job's draw is called, so a job's names and the data its
 * closure reads are filled in the same order. DataFiles spells the hull, turret and wreck names
 * again from number and suffix, and both spellings have to stay equal.
 */
#include "tools/art/ArtSets.h"

#include <algorithm>
#include <memory>

#include "tools/art/MapPictures.h"
#include "tools/art/PaintScheme.h"
#include "tools/art/TankPainter.h"
#include "tools/art/TankSheets.h"
#include "tools/art/TemplateTable.h"

namespace art {

namespace {

constexpr float kBattlePixelsPerMetre = kBattlePixelsPerUnit * kUnitsPerMetre;  // 20

}  // namespace

std::vector<SheetJob> TankSheetJobs() {
  std::vector<SheetJob> jobs;
  for (const TankSheetDef& def : TankSheetDefs()) {
    // The three closures below share this list and keep it alive after the function has returned.
    auto pics = std::make_shared<std::vector<TankPicture>>();
    // Pictures without a model are dropped here, which is why the closures can dereference
    // FindModel without a test.
    for (const TankPicture& p : def.pictures)
      if (FindModel(p.number)) pics->push_back(p);
    // Pixels per metre divided by units per metre gives the pixels per unit of the sheet.
    SheetJob side{def.sideSheet, kMenuPixelsPerMetre / kUnitsPerMetre, {}, nullptr, true};
    SheetJob top{def.topSheet, kMenuPixelsPerMetre / kUnitsPerMetre, {}, nullptr, true};
    SheetJob battle{def.battleSheet, kBattlePixelsPerUnit, {}, nullptr, false};
    for (const TankPicture& p : *pics) {
      std::string id = std::to_string(p.number) + p.suffix;
      side.spriteNames.push_back("Panzer_Side" + id);
      top.spriteNames.push_back("Panzer_Top" + id);
      // Two sprites per picture, hull first. The battle closure relies on this: index 5 is the
      // turret of picture 2, as 5 / 2 = 2 and 5 % 2 = 1.
      battle.spriteNames.push_back("Panzer_Hull" + id);
      battle.spriteNames.push_back("Panzer_Turret" + id);
    }
    side.draw = [pics](size_t i) {
      const TankPicture& p = (*pics)[i];
      const TankModel& m = *FindModel(p.number);
      SheetSprite s;
      s.image = DrawSideView(m, SchemeFor(m, p.schemeKey), kMenuPixelsPerMetre);
      return s;
    };
    top.draw = [pics](size_t i) {
      const TankPicture& p = (*pics)[i];
      const TankModel& m = *FindModel(p.number);
      SheetSprite s;
      s.image = DrawTopView(m, SchemeFor(m, p.schemeKey), kMenuPixelsPerMetre);
      return s;
    };
    battle.draw = [pics](size_t i) {
      const TankPicture& p = (*pics)[i / 2];
      const TankModel& m = *FindModel(p.number);
      // Paints the complete tank on each call and keeps one part of it, so hull and turret can be
      // asked for in any order and share no state.
      TankSprites t = DrawBattleTank(m, SchemeFor(m, p.schemeKey), kBattlePixelsPerMetre);
      SheetSprite s;
      if (i % 2 == 0) {
        s.image = std::move(t.hull);
        s.pivotX = t.hullPivotX;
        s.pivotY = t.hullPivotY;
      } else {
        s.image = std::move(t.turret);
        s.pivotX = t.turretPivotX;
        s.pivotY = t.turretPivotY;
      }
      return s;
    };
    jobs.push_back(std::move(side));
    jobs.push_back(std::move(top));
    jobs.push_back(std::move(battle));
  }
  // Wrecks, one per model.
  SheetJob wrecks{"Battle/Wrecks", kBattlePixelsPerUnit, {}, nullptr, false};
  auto numbers = std::make_shared<std::vector<int>>();
  for (const TankModel& m : AllModels()) {
    numbers->push_back(m.number);
    // The number alone, without a suffix: the variants of a model share one wreck, and the "wreck"
    // field in DataFiles is built the same way.
    wrecks.spriteNames.push_back("Panzer_Wreck" + std::to_string(m.number));
  }
  wrecks.draw = [numbers](size_t i) {
    SheetSprite s;
    s.image = DrawWreck(*FindModel((*numbers)[i]), kBattlePixelsPerMetre);
    return s;
  };
  jobs.push_back(std::move(wrecks));
  return jobs;
}

std::vector<SheetJob> AllSheetJobs() {
  std::vector<SheetJob> all = TankSheetJobs();
  for (auto& j : BattleArtJobs()) all.push_back(std::move(j));
  for (auto& j : UiArtJobs()) all.push_back(std::move(j));
  for (auto& j : MapSheetJobs()) all.push_back(std::move(j));
  return all;
}

std::vector<std::pair<std::string, std::string>> DataFiles() {
  // Geometry of every model in world units, for building tank templates:
  // hull size, where the turret ring sits ahead of the hull centre, and
  // how far the muzzle lies ahead of the ring.
  std::string j = "{\"unitsPerMetre\": " + FixedFour(kUnitsPerMetre) + ", \"tanks\": [\n";
  const auto& models = AllModels();
  for (size_t i = 0; i < models.size(); ++i) {
    const TankModel& m = models[i];
    TankGeometry g = GeometryOf(m);
    float u = kUnitsPerMetre;
    const char* kind = m.kind == Kind::Panzer        ? "Panzer"
                       : m.kind == Kind::Jagdpanzer  ? "Jagdpanzer"
                       : m.kind == Kind::AntitankGun ? "AntitankGun"
                                                     : "APC";
    // The geometry is in metres and u turns it into world units; half the turret's width serves as
    // its radius.
    j += "  {\"number\": " + std::to_string(m.number) + ", \"kind\": \"" + kind +
         "\", \"hullLength\": " + FixedFour(g.hullLength * u) + ", \"hullWidth\": " + FixedFour(g.hullWidth * u) +
         ", \"turretOffset\": " + FixedFour(g.turretX * u) + ", \"muzzle\": " + FixedFour(g.gunLength * u) +
         ", \"turretRadius\": " + FixedFour(g.turretWidth * 0.5f * u) + "}";
    j += i + 1 < models.size() ? ",\n" : "\n";
  }
  j += "]}\n";
  // Every row of every tank template family with the sheet and sprites its
  // template shows. A name that several families add appears once per
  // family; its first row is the picture of the one template of that name.
  std::string t = "{\"templates\": [\n";
  // Lives outside both loops, so that a comma also falls between the last row of one family and
  // the first row of the next.
  bool first = true;
  for (const TemplateFamily& f : AllTemplateFamilies())
    for (const TemplateRow& r : f.rows) {
      TemplatePicture pic = PictureOf(f.name, r.key);
      std::string id = std::to_string(pic.number) + pic.suffix;
      t += std::string(first ? "" : ",\n") + "  {\"name\": \"" + r.name + "\", \"family\": \"" + f.name +
           "\", \"key\": " + std::to_string(r.key) + ", \"number\": " + std::to_string(pic.number) + ", \"sheet\": \"" +
           pic.sheet + "\", \"hull\": \"Panzer_Hull" + id + "\", \"turret\": \"Panzer_Turret" + id +
           "\", \"wreck\": \"Panzer_Wreck" + std::to_string(pic.number) + "\"}";
      first = false;
    }
  t += "\n]}\n";
  return {{"Battle/TankGeometry.json", j}, {"Battle/TankTemplates.json", t}};
}

}  // namespace art
