/*
 * Lays sprites that are already drawn out on pictures for people to look at. WriteContactSheets
 * sorts whole jobs into pages of labelled cells, WriteBattleScene fetches single sprites by name
 * and assembles a small battle from them, and WritePreview enlarges a row of sprites. All three
 * paint into one Image per file and report through their result whether the writing succeeded.
 */
#include "tools/art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/art/PngWriter.h"

namespace art {

namespace {
constexpr int kPageW = 1200, kPageH = 900;
// Below the header a page holds 8 x 7 = 56 wide cells, or 12 x 5 = 60 tall ones.
constexpr int kWideCellW = 150, kWideCellH = 112;  // side views and most art
constexpr int kTallCellW = 100, kTallCellH = 174;  // top views, front up
constexpr int kHeader = 28;

// Turns a resource path into a plain file name, "Battle/Effects" into "Battle_Effects", so that
// the pages need no subfolders.
std::string SafeName(std::string s) {
  for (char& c : s)
    if (c == '/') c = '_';
  return s;
}
}  // namespace

bool WriteContactSheets(const std::string& dir, const std::vector<SheetJob>& jobs,
                        const std::vector<std::vector<SheetSprite>>& drawn) {
  bool ok = true;
  for (size_t j = 0; j < jobs.size(); ++j) {
    const SheetJob& job = jobs[j];
    if (!job.onContactSheet) continue;
    // drawn runs parallel to jobs, so jobs that are skipped here still need their place in it.
    const auto& sprites = drawn[j];
    bool tall = job.path.find("Top") != std::string::npos;
    const int kCellW = tall ? kTallCellW : kWideCellW, kCellH = tall ? kTallCellH : kWideCellH;
    const int cols = kPageW / kCellW, rows = (kPageH - kHeader) / kCellH;
    const int perPage = cols * rows;
    // Rounds up: 56 sprites fill one wide page, 57 need two, and a job without sprites gives no
    // page at all.
    int pages = static_cast<int>((sprites.size() + perPage - 1) / perPage);
    for (int page = 0; page < pages; ++page) {
      Image img(kPageW, kPageH);
      Painter p(img);
      p.FillRect(0, 0, kPageW, kPageH, Rgb(184, 180, 168));
      char title[160];
      std::snprintf(title, sizeof title, "%s  (%zu sprites)  page %d/%d", job.path.c_str(), sprites.size(), page + 1,
                    pages);
      p.FillRect(0, 0, kPageW, kHeader - 4, Rgb(40, 44, 40));
      p.Text(title, 8, 6, 14, Rgb(240, 236, 220));
      // One scale for the whole page, so that sizes can be compared; it
      // fits nine in ten pictures, and the few largest are shrunk to fit.
      float boxW = kCellW - 10.0f, boxH = kCellH - 24.0f;
      std::vector<float> fits;
      for (int k = 0; k < perPage; ++k) {
        size_t i = static_cast<size_t>(page) * perPage + k;
        if (i >= sprites.size()) break;
        const Image& s = sprites[i].image;
        // The scale at which this picture would just fill the box; the lower bound of 1 prevents a
        // division by zero for an empty image.
        fits.push_back(std::min(boxW / std::max(1, s.Width()), boxH / std::max(1, s.Height())));
      }
      std::sort(fits.begin(), fits.end());
      // In ascending order the largest pictures come first. With 56 of them entry 5 is taken, so
      // at most five need a smaller scale, and the cap of 1 keeps tanks from being enlarged.
      float pageScale = std::min(1.0f, fits.empty() ? 1.0f : fits[fits.size() / 10]);
      // Other art is shown each picture at its own best size.
      bool tanks = job.path.rfind("Panzer_", 0) == 0 || job.path.rfind("Battlefield", 0) == 0;
      // Too large to win the minimum below, which leaves the choice to the box alone; small
      // pictures are then enlarged.
      if (!tanks) pageScale = 1e9f;
      for (int k = 0; k < perPage; ++k) {
        size_t i = static_cast<size_t>(page) * perPage + k;
        if (i >= sprites.size()) break;
        int cx = (k % cols) * kCellW, cy = kHeader + (k / cols) * kCellH;
        p.FillRect(cx + 2, cy + 2, kCellW - 4, kCellH - 4, Rgb(222, 218, 206));
        const Image& s = sprites[i].image;
        float scale = std::min({pageScale, boxW / std::max(1, s.Width()), boxH / std::max(1, s.Height())});
        float w = s.Width() * scale, h = s.Height() * scale;
        img.DrawScaled(s, cx + (kCellW - w) / 2, cy + 4 + (boxH - h) / 2, w, h);
        std::string label = sprites[i].name;
        float th = 7;
        while (Painter::TextWidth(label, th) > kCellW - 6 && th > 5) th -= 1;
        p.Text(label, cx + (kCellW - Painter::TextWidth(label, th)) / 2, cy + kCellH - 16, th, Rgb(20, 20, 20));
      }
      char name[64];
      std::snprintf(name, sizeof name, "_%02d.png", page + 1);
      std::string path = dir + "/" + SafeName(job.path) + name;
      // A page that fails is remembered, but the remaining pages are still written.
      if (!WriteFileIfChanged(path, EncodePngPalette(img.ToRgba8(), kPageW, kPageH))) ok = false;
    }
  }
  return ok;
}

bool WriteBattleScene(const std::string& path, const SpriteFinder& find) {
  // The scene is 5 x 10 units. place pastes sprites pixel for pixel, so their sizes are true only
  // if they were drawn at this density.
  const float ppu = 160;
  const int W = 800, H = 1600;
  Image img(W, H);
  // World to picture: x right, y up, origin at the bottom-left corner.
  auto place = [&](const std::string& sheet, const std::string& name, float x, float y, float heading) {
    auto s = find(sheet, name);
    // A sprite that cannot be found is left out and the scene goes on without it.
    if (!s) return;
    // For example y = 1 lands on row 1600 - 160 = 1440.
    float px = x * ppu, py = H - y * ppu;
    float w = float(s->image.Width()), h = float(s->image.Height());
    // The pivot is a fraction counted from the bottom-left corner, so its y is turned over for
    // picture rows.
    float pvx = s->pivotX * w, pvy = (1 - s->pivotY) * h;
    // Heading grows anticlockwise; picture y points down.
    Affine m = Affine::Translate(-pvx, -pvy).Then(Affine::Rotate(-heading)).Then(Affine::Translate(px, py));
    img.DrawTransformed(s->image, m);
  };
  // Later sprites cover earlier ones, so the ground comes first, then objects and wrecks, tanks,
  // and finally shells and effects.
  if (auto t = find("Battle/Terrain", "Terrain_Ordinary_War")) img.DrawScaled(t->image, 0, 0, float(W), float(H));
  place("Battle/Objects", "Hedgerow", 1.0f, 6.2f, 0);
  place("Battle/Objects", "Hedgerow", 4.0f, 6.0f, 8);
  place("Battle/Objects", "House1", 4.1f, 8.7f, 0);
  place("Battle/Objects", "HouseRuin", 0.7f, 9.2f, 90);
  place("Battle/Objects", "Tree1", 0.5f, 4.0f, 0);
  place("Battle/Objects", "Tree2", 4.6f, 3.0f, 0);
  place("Battle/Objects", "Sandbag", 2.5f, 1.6f, 0);
  place("Battle/Objects", "Rocks", 3.9f, 5.0f, 0);
  place("Battle/Objects", "AntitankMine", 2.0f, 4.6f, 0);
  place("Battle/Objects", "Crater", 1.6f, 7.4f, 0);
  for (int i = 0; i < 6; ++i) place("Battle/Objects", "TreadMark", 2.5f, 0.4f + i * 0.1f, 0);
  place("Battle/Vehicles", "Blitz_e1_Wreck", 0.6f, 7.6f, 200);
  place("Battle/Wrecks", "Panzer_Wreck206", 3.3f, 7.4f, 150);
  place("Battle/Effects", "Fire_3", 3.3f, 7.5f, 0);
  struct T {
    const char* sheet;
    int n;
    float x, y, hull, turret;
  } tanks[] = {
      {"Battle/Tanks_2", 4, 2.5f, 1.0f, 0, 10},          {"Battle/Tanks_2", 1004, 1.2f, 0.7f, 350, 5},
      {"Battle/Tanks_2", 9, 3.8f, 0.8f, 10, 20},         {"Battle/Tanks_Enemy", 206, 2.0f, 8.1f, 190, 175},
      {"Battle/Tanks_Enemy", 310, 3.2f, 6.9f, 160, 150}, {"Battle/Tanks_Enemy", 105, 1.1f, 5.3f, 200, 200},
      {"Battle/Tanks_Enemy", 216, 4.2f, 9.3f, 180, 180},
  };
  for (const T& t : tanks) {
    // An entry above 1000 reuses the picture of the number without the thousand: 1004 shows tank 4
    // a second time.
    int n = t.n > 1000 ? t.n - 1000 : t.n;
    std::string id = std::to_string(n);
    // Hull and turret get the same point but separate headings, so their pivots have to mark the
    // same spot of the tank.
    place(t.sheet, "Panzer_Hull" + id, t.x, t.y, t.hull);
    place(t.sheet, "Panzer_Turret" + id, t.x, t.y, t.turret);
  }
  place("Battle/Objects", "Shell_Player", 2.4f, 3.2f, 10);
  place("Battle/Objects", "Shell_Enemy", 2.9f, 5.6f, 150);
  place("Battle/Effects", "Smoke_1", 2.38f, 2.1f, 10);
  place("Battle/Effects", "Explosion_3", 1.3f, 5.5f, 0);
  place("Battle/Effects", "Hit_2", 3.05f, 6.6f, 0);
  return WriteFileIfChanged(path, EncodePngPalette(img.ToRgba8(), W, H));
}

bool WritePreview(const std::string& path, const std::vector<SheetSprite>& sprites, int zoom) {
  int w = 8, h = 8;
  for (const auto& s : sprites) {
    // The same step advances x below. Sprites 20 and 30 pixels wide at zoom 4 need 8 + 88 + 128 =
    // 224 pixels; an empty list gives a plain 8 x 8 picture.
    w += s.image.Width() * zoom + 8;
    h = std::max(h, s.image.Height() * zoom + 16);
  }
  Image img(w, h);
  Painter p(img);
  p.FillRect(0, 0, float(w), float(h), Rgb(150, 150, 140));
  int x = 8;
  for (const auto& s : sprites) {
    img.DrawScaled(s.image, float(x), 8, float(s.image.Width() * zoom), float(s.image.Height() * zoom));
    x += s.image.Width() * zoom + 8;
  }
  return WriteFileIfChanged(path, EncodePng(img.ToRgba8(), w, h));
}

}  // namespace art
