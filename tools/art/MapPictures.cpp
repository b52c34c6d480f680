/*
 * Draws battle stages as pictures: small framed maps for the menu sheets, and larger pages and
 * stacked maps written as PNG files. Layouts come through LayoutOf, which caches them by scene
 * name and clears gLayoutsComplete when one cannot be loaded. MapSheetJobs loads up front and
 * hands each job its layouts, so the later draw calls touch neither the cache nor the flag.
 * DrawSubMap is the common renderer: it paints the ground, sorts the objects into layers and lets
 * DrawObject stretch each object's art over its footprint.
 */
#include "tools/art/MapPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <optional>

#include "tools/art/ObjectArt.h"
#include "tools/art/PngWriter.h"
#include "tools/art/Terrain.h"

namespace art {

namespace {

using Kind = StageLayout::Kind;

// The map pictures of the menus: 100 x 200 pixels over a sub-map's 5 x 10 units.
constexpr float kMapPixelsPerUnit = 20;

// Cleared by LayoutOf when a layout fails to load and never set back, so one failure marks the
// whole run.
bool gLayoutsComplete = true;

std::string ThreeDigits(int n) {
  char text[16];
  // Pads but does not cut: 7 gives "007" and 235 gives "235".
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

// The layouts read so far; read on the main thread before any drawing starts.
std::shared_ptr<const StageLayout> LayoutOf(const std::string& scene) {
  // The map has no lock, so lookups and loads have to stay on one thread. A null entry is a
  // remembered failure.
  static std::map<std::string, std::shared_ptr<const StageLayout>> layouts;
  auto found = layouts.find(scene);
  if (found != layouts.end()) return found->second;
  std::optional<StageLayout> layout = StageLayout::Load(scene);
  std::shared_ptr<const StageLayout> kept;
  if (layout) {
    kept = std::make_shared<const StageLayout>(std::move(*layout));
  } else {
    std::fprintf(stderr, "tanks_art: no usable layout for %s\n", scene.c_str());
    gLayoutsComplete = false;
  }
  // Failures are stored too, so a bad scene is loaded and reported once, however many callers ask
  // for it.
  layouts.emplace(scene, kept);
  return kept;
}

TerrainKind KindOf(StageLayout::Ground ground) {
  switch (ground) {
    case StageLayout::Ground::Snow:
      return TerrainKind::Snow;
    case StageLayout::Ground::Desert:
      return TerrainKind::Desert;
    default:
      return TerrainKind::Ordinary;
  }
}

// Objects lying flat go first, tree crowns last.
int Layer(Kind kind) {
  // Lower numbers are painted first and end up underneath: a mine (2) covers a trench (1). Kinds
  // not named here fall to 7, above everything else, so a new flat kind needs a case of its own.
  switch (kind) {
    case Kind::Stream:
      return 0;
    case Kind::Trench:
    case Kind::Crater:
      return 1;
    case Kind::Mine:
      return 2;
    case Kind::Hedgerow:
    case Kind::LowObstacle:
    case Kind::Sandbag:
      return 3;
    case Kind::Wall:
    case Kind::Rock:
      return 4;
    case Kind::House:
    case Kind::Building:
      return 5;
    case Kind::WatchTower:
    case Kind::WaterTower:
      return 6;
    default:
      return 7;
  }
}

// An object's picture stretched over its footprint; the painter's frame is
// the world, y up.
void DrawObject(Painter& p, const StageLayout::FieldObject& o) {
  const ObjectArt* art = FindObjectArt(o.sprite);
  // An object whose sprite has no art is left out without a message; the rest of the map still
  // draws.
  if (!art) return;
  p.Push();
  p.Translate(o.x, o.y);
  // Rotating before scaling means o.w and o.h are measured along the object's own axes, not the
  // map's.
  p.Rotate(o.rotation);
  if (o.kind == Kind::Sandbag) {
    // A position of six parts: three bag walls on the enemy's side (up) and
    // three on the player's, with room for a tank between them.
    const float part = o.w / 3, depth = std::min(0.16f, o.h / 4);
    // With a footprint of 1.5 x 0.8, part is 0.5 and depth 0.16, so the parts centre on x = -0.5,
    // 0, 0.5 and y = -0.32, 0.32. The cap of o.h / 4 on depth keeps at least half the height free
    // between the rows.
    for (int side : {-1, 1})
      for (int k = 0; k < 3; ++k) {
        p.Push();
        p.Translate(-o.w / 2 + part * (k + 0.5f), side * (o.h / 2 - depth / 2));
        p.Scale((part - 0.02f) / art->w, depth / art->h);
        art->draw(p);
        p.Pop();
      }
  } else {
    // Maps the art's own frame onto the footprint: art 3.6 wide on an object 1.8 wide is scaled by
    // 0.5. The two axes scale separately, so other proportions stretch the picture.
    p.Scale(o.w / art->w, o.h / art->h);
    art->draw(p);
  }
  p.Pop();
}

Image BlankMap(int w, int h) {
  Image img(w, h);
  Painter p(img);
  p.FillRect(0, 0, float(w), float(h), Rgb(214, 200, 166));
  // Both loops start one step in, so no line falls on the edge: at 100 x 200 the lines lie at y =
  // 20 to 180 and x = 20 to 80, one per world unit.
  for (float y = h / 10.0f; y < h; y += h / 10.0f) p.FillRect(0, y, float(w), 1, Rgb(180, 164, 126));
  for (float x = w / 5.0f; x < w; x += w / 5.0f) p.FillRect(x, 0, 1, float(h), Rgb(180, 164, 126));
  const float size = w * 0.45f;
  p.Text("?", (w - Painter::TextWidth("?", size)) / 2, (h - size) / 2, size, Rgb(120, 100, 70));
  p.Polyline({{1, 1}, {w - 1.0f, 1}, {w - 1.0f, h - 1.0f}, {1, h - 1.0f}}, 2, Rgb(40, 34, 24), true);
  return img;
}

// A stage map of the menus: the first sub-map, framed like a printed map.
Image MapThumbnail(const std::shared_ptr<const StageLayout>& layout) {
  const int w = static_cast<int>(5 * kMapPixelsPerUnit), h = static_cast<int>(10 * kMapPixelsPerUnit);
  // A null layout is a valid input here: it stands for a scene that failed to load or a button
  // without a map.
  if (!layout) return BlankMap(w, h);
  Image img = DrawSubMap(*layout, 1, kMapPixelsPerUnit);
  Painter p(img);
  p.Polyline({{0.5f, 0.5f}, {w - 0.5f, 0.5f}, {w - 0.5f, h - 0.5f}, {0.5f, h - 0.5f}}, 1, Rgb(40, 34, 24), true);
  return img;
}

SheetJob MapSheet(const std::string& path, bool onContactSheet, std::vector<std::string> names,
                  std::vector<std::shared_ptr<const StageLayout>> layouts) {
  // The closure owns the layouts through a shared pointer, so copies of it share one vector, which
  // outlives this call. Entry i belongs to names[i]; an index past the end gives a blank map.
  auto shared = std::make_shared<std::vector<std::shared_ptr<const StageLayout>>>(std::move(layouts));
  SheetJob job{path, 100, std::move(names), nullptr, onContactSheet};
  job.draw = [shared](size_t i) {
    SheetSprite s;
    s.image = i < shared->size() ? MapThumbnail((*shared)[i]) : BlankMap(100, 200);
    return s;
  };
  return job;
}

std::string Describe(const StageLayout& layout) {
  std::string text =
      std::string(StageLayout::GroundName(layout.GetGround())) + " " + StageLayout::PeriodName(layout.GetPeriod());
  if (layout.HasMines()) text += " mines";
  if (layout.SubMapCount() == 1) text += " defence";
  return text;
}

// Centres the text on cx, taking the height down by 1 until it fits. From 8 it tries 7, 6 and 5,
// and at 5 it draws the text even if it is still wider than maxWidth.
void Label(Painter& p, const std::string& text, float cx, float y, float maxWidth, float height, Color c) {
  while (Painter::TextWidth(text, height) > maxWidth && height > 5) height -= 1;
  p.Text(text, cx - Painter::TextWidth(text, height) / 2, y, height, c);
}

Image Page(int w, int h, const std::string& title) {
  Image img(w, h);
  Painter p(img);
  p.FillRect(0, 0, float(w), float(h), Rgb(184, 180, 168));
  p.FillRect(0, 0, float(w), 24, Rgb(40, 44, 40));
  p.Text(title, 8, 6, 14, Rgb(240, 236, 220));
  return img;
}

}  // namespace

// subMap counts from 1. The object positions are in world units of the whole stage, so the
// sub-map's place in the stage has to be taken out when drawing.
Image DrawSubMap(const StageLayout& layout, int subMap, float pixelsPerUnit) {
  const int w = static_cast<int>(std::lround(5 * pixelsPerUnit)), h = static_cast<int>(std::lround(10 * pixelsPerUnit));
  Image img(w, h);
  const bool coldWar = layout.GetPeriod() == StageLayout::Period::ColdWar;
  img.DrawScaled(TerrainPicture(KindOf(layout.GetGround()), coldWar, layout.TerrainVariant(subMap)), 0, 0, float(w),
                 float(h));
  const auto& objects = layout.Objects(subMap);
  // Indices are sorted because the layout is const. The stable sort keeps objects of one layer in
  // the layout's order, so overlaps come out the same each time.
  std::vector<size_t> order(objects.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return Layer(objects[a].kind) < Layer(objects[b].kind); });
  Painter p(img);
  // World to picture: x right from the left edge, y up from the bottom edge.
  const float centre = (subMap - 1) * 10.0f;
  // Sub-map 2 has its centre at y = 10: at 20 pixels per unit its top edge, y = 15, lands on pixel
  // row 0 and its bottom edge, y = 5, on row 200. The negative y scale turns the world's upward
  // axis into rows counted from the top.
  p.Transform({pixelsPerUnit, 0, 0, -pixelsPerUnit, 2.5f * pixelsPerUnit, (5.0f + centre) * pixelsPerUnit});
  for (size_t i : order) DrawObject(p, objects[i]);
  return img;
}

std::vector<SheetJob> MapSheetJobs() {
  std::vector<std::string> campaignNames, eventNames, battlefieldNames;
  std::vector<std::shared_ptr<const StageLayout>> campaign, events, battlefields;
  constexpr int CampaignStages = 235, EventStages = 5, Battlefields = 10;
  for (int n = 1; n <= CampaignStages; ++n) {
    // Sprite names count from 0 but scenes from 1: "Sub1_Stage_0" shows Stage001. The event names
    // shift the same way, while the battlefield names keep the scene's number.
    campaignNames.push_back("Sub1_Stage_" + std::to_string(n - 1));
    campaign.push_back(LayoutOf("Stage" + ThreeDigits(n)));
  }
  for (int n = 1; n <= EventStages; ++n) {
    eventNames.push_back("EventSub1_Stage_" + std::to_string(n - 1));
    events.push_back(LayoutOf("EventStage" + ThreeDigits(n)));
  }
  for (int n = 1; n <= Battlefields; ++n) {
    battlefieldNames.push_back("Battlefield_map" + std::to_string(n));
    battlefields.push_back(LayoutOf("Battlefield" + ThreeDigits(n)));
  }
  // The list's buttons of battlefields that have no map: a blank map sheet.
  battlefieldNames.push_back("Battlefield_map99");
  // The null keeps this list in step with the names. It does not pass through LayoutOf, so it does
  // not count as a failed layout.
  battlefields.push_back(nullptr);
  std::vector<SheetJob> jobs;
  jobs.push_back(MapSheet("Sub1_Stage", false, campaignNames, std::move(campaign)));
  jobs.push_back(MapSheet("EventSub1_Stage", true, eventNames, std::move(events)));
  jobs.push_back(MapSheet("Battlefield_map", true, battlefieldNames, std::move(battlefields)));
  return jobs;
}

// Starts out true, so the answer means something only after MapSheetJobs has asked for its
// layouts.
bool MapLayoutsComplete() { return gLayoutsComplete; }

bool WriteLayoutPages(const std::string& dir) {
  bool ok = true;
  // The first sub-map of a dozen kinds of stage.
  {
    const char* scenes[] = {"Stage001", "Stage009", "Stage016", "Stage062",      "Stage073",       "Stage111",
                            "Stage126", "Stage176", "Stage206", "EventStage002", "Battlefield001", "Battlefield008"};
    constexpr float ppu = 40;
    constexpr int cellW = 210, cellH = 436, cols = 6, top = 30;
    const int w = cols * cellW + 10, h = top + 2 * cellH;
    Image img = Page(w, h, "Battle layouts: the first sub-map of typical stages (40 px per unit)");
    Painter p(img);
    for (int i = 0; i < 12; ++i) {
      // Each cell holds a 200 x 400 map with its label 5 pixels below. Entry 7 is column 1 of row
      // 1, at x = 220, y = 466.
      const int cx = 10 + (i % cols) * cellW, cy = top + (i / cols) * cellH;
      const auto layout = LayoutOf(scenes[i]);
      if (!layout) {
        // A missing layout leaves its cell empty and makes the result false, but the page is still
        // written.
        ok = false;
        continue;
      }
      img.Draw(DrawSubMap(*layout, 1, ppu), cx, cy);
      Label(p, std::string(scenes[i]) + "  " + Describe(*layout), cx + 100.0f, cy + 405.0f, 200, 8, Rgb(20, 20, 20));
    }
    // The write stands left of && so that it runs even when ok is already false.
    ok = WriteFileIfChanged(dir + "/Layouts_01.png", EncodePngPalette(img.ToRgba8(), w, h)) && ok;
  }
  // Whole stages, sub-map 1 at the bottom, as the battle scrolls up.
  {
    const char* scenes[] = {"Stage001", "Stage040", "Stage074",      "Stage150",
                            "Stage176", "Stage207", "EventStage003", "Battlefield005"};
    constexpr float ppu = 24;
    constexpr int subMaps = 3, colW = 140, top = 30;
    const int mapW = static_cast<int>(5 * ppu), mapH = static_cast<int>(10 * ppu);
    const int w = 8 * colW + 10, h = top + subMaps * mapH + 40;
    Image img = Page(w, h, "Battle layouts: three sub-maps of each stage, the first at the bottom (24 px per unit)");
    Painter p(img);
    for (int i = 0; i < 8; ++i) {
      const int cx = 10 + i * colW;
      const auto layout = LayoutOf(scenes[i]);
      if (!layout) {
        ok = false;
        continue;
      }
      // Sub-map 1 goes to y = 510 and sub-map 3 to y = 30. A stage with fewer sub-maps leaves the
      // upper places empty and still starts at the bottom.
      for (int n = 1; n <= std::min(subMaps, layout->SubMapCount()); ++n)
        img.Draw(DrawSubMap(*layout, n, ppu), cx, top + (subMaps - n) * mapH);
      Label(p, scenes[i], cx + mapW / 2.0f, float(top + subMaps * mapH + 6), colW - 8.0f, 8, Rgb(20, 20, 20));
      Label(p, Describe(*layout), cx + mapW / 2.0f, float(top + subMaps * mapH + 20), colW - 8.0f, 7, Rgb(60, 60, 60));
    }
    ok = WriteFileIfChanged(dir + "/Layouts_02.png", EncodePngPalette(img.ToRgba8(), w, h)) && ok;
  }
  return ok;
}

bool WriteSceneMap(const std::string& path, const std::string& scene) {
  const auto layout = LayoutOf(scene);
  if (!layout) return false;
  // The stack is placed in steps of kTerrainHeight, so that must equal the height DrawSubMap gives
  // at kTerrainPixelsPerUnit, or the sub-maps would overlap or leave gaps.
  const int w = kTerrainWidth, h = kTerrainHeight * layout->SubMapCount();
  Image img(w, h);
  for (int n = 1; n <= layout->SubMapCount(); ++n)
    img.Draw(DrawSubMap(*layout, n, kTerrainPixelsPerUnit), 0, (layout->SubMapCount() - n) * kTerrainHeight);
  return WriteFileIfChanged(path, EncodePng(img.ToRgba8(), w, h));
}

}  // namespace art
