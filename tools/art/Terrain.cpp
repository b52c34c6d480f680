/*
 * Paints the ground of a sub-map in three layers: blended noise, scattered tufts and patches, then
 * the roads on top. DrawTerrain takes its colours from GroundOf and RoadLookOf, and RoadField
 * tells it how far each pixel lies from a road. The noise depends on the seed alone, while the
 * scattered marks and the roads also depend on the variant. TerrainPicture keeps one finished
 * image per kind, period and variant behind a once flag, so repeated calls return the same object.
 */
#include "tools/art/Terrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <mutex>
#include <vector>

#include "tools/layout/TerrainRoads.h"

namespace art {

namespace {

struct Ground {
  Color a, b, c;  // base, patches, worn earth
};

// The period changes the ground colours of ordinary terrain only; snow and desert return the same
// three colours for both periods.
Ground GroundOf(TerrainKind k, bool cold) {
  switch (k) {
    case TerrainKind::Snow:
      return {Rgb(226, 230, 236), Rgb(196, 204, 214), Rgb(150, 150, 150)};
    case TerrainKind::Desert:
      return {Rgb(204, 178, 128), Rgb(184, 152, 104), Rgb(150, 120, 84)};
    default:
      return cold ? Ground{Rgb(104, 118, 74), Rgb(128, 124, 84), Rgb(104, 92, 70)}
                  : Ground{Rgb(96, 122, 62), Rgb(124, 116, 72), Rgb(98, 82, 58)};
  }
}

struct RoadLook {
  Color surface, rut, edge;
  bool paved;
};

RoadLook RoadLookOf(TerrainKind k, bool cold) {
  switch (k) {
    case TerrainKind::Snow:
      // Packed snow, the wheel tracks churned to grey slush.
      return {Rgb(200, 204, 210), Rgb(150, 144, 136), Rgb(214, 218, 224), false};
    case TerrainKind::Desert:
      // The cold-war desert road is paved, so it takes the asphalt branch of DrawTerrain and gets
      // a shoulder; the wartime one stays a dirt track.
      return cold ? RoadLook{Rgb(128, 120, 106), Rgb(104, 98, 88), Rgb(186, 162, 118), true}
                  : RoadLook{Rgb(176, 146, 100), Rgb(146, 116, 80), Rgb(192, 166, 120), false};
    default:
      return cold ? RoadLook{Rgb(104, 104, 100), Rgb(84, 84, 82), Rgb(140, 132, 110), true}
                  : RoadLook{Rgb(120, 100, 70), Rgb(86, 70, 50), Rgb(108, 112, 66), false};
  }
}

// Needs e0 below e1, since equal edges would divide by zero. Halfway between them the result is
// 0.5, for example Smoothstep(0.9, 1.0, 0.95).
float Smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// For every pixel, the distance to the nearest road centre line as a share
// of that road's half width (below 1 on the road).
std::vector<float> RoadField(int variant, int w, int h) {
  // The huge start value marks pixels that no road reaches; DrawTerrain skips them with its
  // cut-off of 1.5.
  std::vector<float> field(static_cast<size_t>(w) * h, 1e9f);
  const float ppuX = w / 5.0f, ppuY = h / 10.0f;
  for (const TerrainRoads::Road& road : TerrainRoads::Get(variant).roads) {
    // Must stay above the 1.5 cut-off in DrawTerrain, or the search boxes would clip the soft road
    // edge into straight lines.
    const double reach = road.halfWidth * 1.6;
    for (size_t i = 0; i + 1 < road.line.size(); ++i) {
      const TerrainRoads::Point a = road.line[i], b = road.line[i + 1];
      const int x0 = std::max(0, static_cast<int>((std::min(a.x, b.x) - reach + 2.5) * ppuX) - 1);
      const int x1 = std::min(w - 1, static_cast<int>((std::max(a.x, b.x) + reach + 2.5) * ppuX) + 1);
      // World y points up from the map's centre and rows count down, so the larger y gives the top
      // row. The extra pixel makes up for truncation.
      const int y0 = std::max(0, static_cast<int>((5.0 - std::max(a.y, b.y) - reach) * ppuY) - 1);
      const int y1 = std::min(h - 1, static_cast<int>((5.0 - std::min(a.y, b.y) + reach) * ppuY) + 1);
      const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
      for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
          const double x = (px + 0.5) / ppuX - 2.5, y = 5.0 - (py + 0.5) / ppuY;
          // Projects the pixel onto the segment; the clamp below keeps the foot between its ends.
          // A segment of zero length uses its start point instead of dividing by zero.
          double t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0.0;
          t = std::clamp(t, 0.0, 1.0);
          const double d = std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)) / road.halfWidth;
          // Keeping the minimum merges overlapping segments and crossing roads into one surface,
          // whatever order they come in.
          float& cell = field[static_cast<size_t>(py) * w + px];
          cell = std::min(cell, static_cast<float>(d));
        }
    }
  }
  return field;
}

}  // namespace

Image DrawTerrain(TerrainKind kind, bool coldWar, int variant, uint32_t seed, int w, int h) {
  Image img(w, h);
  const Ground g = GroundOf(kind, coldWar);
  // Noise is laid out in world units so every size shows the same ground.
  // It tiles from the top edge to the bottom edge (each point is blended
  // with the point one sub-map away), and every variant of a ground shares
  // it, so sub-maps join without a seam whatever their roads.
  const float unitsPerPixel = 5.0f / w, span = h * unitsPerPixel;
  // At fy = 0 the result is f(fx, 0), and at fy = span it is again f(fx, 0), which is why top and
  // bottom meet. Only y is wrapped, not x.
  const auto tiled = [&](const std::function<float(float, float)>& f, float fx, float fy) {
    const float t = fy / span;
    return f(fx, fy) * (1.0f - t) + f(fx, fy - span) * t;
  };
  const auto broad = [&](float fx, float fy) { return Fbm(fx * 1.2f, fy * 1.2f, seed, 5); };
  const auto fine = [&](float fx, float fy) { return Fbm(fx * 3.0f + 9, fy * 3.0f, seed + 3, 3); };
  const auto grainOf = [&](float fx, float fy) { return Noise2(fx * 57.6f, fy * 57.6f, seed + 9); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float fx = x * unitsPerPixel, fy = y * unitsPerPixel;
      const float n = tiled(broad, fx, fy);
      const float m = tiled(fine, fx, fy);
      // Noise up to 0.45 leaves the base colour and about 0.78 gives the full patch colour; 0.6
      // mixes in 45 %.
      Color c = Mix(g.a, g.b, std::clamp((n - 0.45f) * 3.0f, 0.0f, 1.0f));
      const float grain = tiled(grainOf, fx, fy) - 0.5f;
      c = Shade(c, 1.0f + (m - 0.5f) * 0.25f + grain * 0.08f);
      img.Set(x, y, c);
    }
  // Tufts and patches differ from variant to variant.
  const uint32_t groundSeed = seed;
  // Reseeding must come after the ground noise, which all variants share. The road texture below
  // goes on using groundSeed for the same reason.
  seed = seed * 7919u + static_cast<uint32_t>(variant);
  Painter p(img);
  // Tufts of grass, stones or snow drifts, and worn patches.
  for (int i = 0; i < 260; ++i) {
    // One hash supplies position, size and shade. With r = 1234567, x is 0.567 of the width, y is
    // 0.234 of the height, and the size is 1 % of the width.
    const uint32_t r = Hash32(seed * 131 + 7 + i);
    const float x = (r % 1000) / 1000.0f * w, y = ((r / 1000) % 1000) / 1000.0f * h;
    const float sz = w * (0.006f + (r % 5) * 0.002f);
    if (kind == TerrainKind::Ordinary) {
      const Color tuft = WithAlpha(Shade(g.a, (r & 1) ? 0.75f : 1.2f), 0.45f);
      p.Line({x, y}, {x - sz * 0.36f, y - sz * 1.2f}, sz * 0.4f, tuft);
      p.Line({x, y}, {x + sz * 0.3f, y - sz * 1.32f}, sz * 0.4f, tuft);
      p.Line({x, y}, {x + sz * 0.03f, y - sz * 1.56f}, sz * 0.4f, tuft);
    } else if (kind == TerrainKind::Desert) {
      p.FillEllipse(x, y, sz * 0.7f, sz * 0.5f, Rgb(150, 130, 100, 0.7f));
    } else {
      p.FillEllipse(x, y, sz * 1.6f, sz * 0.7f, Rgb(255, 255, 255, 0.6f));
    }
  }
  for (int i = 0; i < 10; ++i) {
    const uint32_t r = Hash32(seed * 31 + i);
    const float x = (r % 1000) / 1000.0f * w, y = ((r / 1000) % 1000) / 1000.0f * h, s = w * (0.02f + (r % 7) * 0.005f);
    p.FillEllipse(x, y, s, s * 0.7f, Shade(WithAlpha(g.b, 0.6f), kind == TerrainKind::Snow ? 0.8f : 0.75f));
  }

  // The roads: a soft, slightly ragged edge, two wheel tracks, and on paved
  // roads a gravel shoulder.
  const RoadLook look = RoadLookOf(kind, coldWar);
  const std::vector<float> field = RoadField(variant, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float t = field[static_cast<size_t>(y) * w + x];
      // With noise in 0..1, raggedness moves the distance by at most 0.15, so pixels beyond 1.5
      // would get no road colour anyway.
      if (t > 1.5f) continue;
      const float wx = x * unitsPerPixel, wy = y * unitsPerPixel;
      // The road's texture tiles like the ground's: it crosses the edges.
      const auto raggedness = [&](float fx, float fy) { return Fbm(fx * 6.0f, fy * 6.0f, groundSeed + 21, 3); };
      const auto wear = [&](float fx, float fy) { return Fbm(fx * 8.0f, fy * 8.0f, groundSeed + 5, 3); };
      const float ragged = (tiled(raggedness, wx, wy) - 0.5f) * (look.paved ? 0.06f : 0.3f);
      const float worn = tiled(wear, wx, wy) - 0.5f;
      const float e = t + ragged;
      Color c = img.At(x, y);
      if (look.paved) {
        c = Mix(c, look.edge, 1.0f - Smoothstep(1.05f, 1.25f, e));
        Color surface = Shade(look.surface, 1.0f + worn * 0.12f);
        // The field has no sign, so a single band around 0.5 yields both wheel tracks, one on each
        // side of the centre line.
        const float tracks = 1.0f - Smoothstep(0.06f, 0.14f, std::fabs(e - 0.5f));
        surface = Mix(surface, look.rut, tracks * 0.5f);
        c = Mix(c, surface, 1.0f - Smoothstep(0.9f, 1.0f, e));
      } else {
        Color surface = Shade(look.surface, 1.0f + worn * 0.25f);
        const float rut = 1.0f - Smoothstep(0.07f, 0.16f, std::fabs(e - 0.48f));
        surface = Mix(surface, look.rut, rut * 0.7f);
        // Grass holds on between the wheel tracks of a country track.
        if (kind == TerrainKind::Ordinary)
          surface = Mix(surface, look.edge, (1.0f - Smoothstep(0.1f, 0.2f, e)) * 0.45f);
        c = Mix(c, surface, (1.0f - Smoothstep(0.78f, 1.05f, e)) * 0.92f);
      }
      img.Set(x, y, c);
    }
  return img;
}

const Image& TerrainPicture(TerrainKind kind, bool coldWar, int variant) {
  constexpr int Count = 3 * 2 * TerrainRoads::VariantCount;
  static std::array<std::once_flag, Count> once;
  static std::array<Image, Count> pictures;
  variant = std::clamp(variant, 1, TerrainRoads::VariantCount);
  // Desert in the cold war gives (3 + 2) * VariantCount + variant - 1. A new kind would need the 3
  // changed here, in Count and in the seed below.
  const int index = ((coldWar ? 1 : 0) * 3 + static_cast<int>(kind)) * TerrainRoads::VariantCount + variant - 1;
  // Threads asking for the same picture wait until it is drawn, and different pictures can be
  // drawn at once. The seed leaves the variant out, so all variants of a ground match.
  std::call_once(once[static_cast<size_t>(index)], [&] {
    pictures[static_cast<size_t>(index)] =
        DrawTerrain(kind, coldWar, variant, 4000u + static_cast<uint32_t>((coldWar ? 3 : 0) + static_cast<int>(kind)),
                    kTerrainWidth, kTerrainHeight);
  });
  return pictures[static_cast<size_t>(index)];
}

std::string TerrainSpriteName(TerrainKind kind, bool coldWar, int variant) {
  const char* kinds[3] = {"Ordinary", "Snow", "Desert"};
  std::string name = std::string("Terrain_") + kinds[static_cast<int>(kind)] + (coldWar ? "_ColdWar" : "_War");
  if (variant > 1) name += "_" + std::to_string(variant);
  return name;
}

}  // namespace art
