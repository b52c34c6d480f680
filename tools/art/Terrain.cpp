#include "tools/art/Terrain.h"

#include <algorithm>
#include <cmath>

namespace art {

TerrainKind CampaignTerrain(int stage) {
  // The desert stages of the cold-war campaign.
  if (stage >= 206 && stage <= 208) return TerrainKind::Desert;
  return TerrainKind::Ordinary;
}

namespace {

struct Ground {
  Color a, b, c;  // base, patches, ruts
};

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

}  // namespace

Image DrawTerrain(TerrainKind kind, bool coldWar, uint32_t seed, int w, int h) {
  Image img(w, h);
  Ground g = GroundOf(kind, coldWar);
  float sc = 48.0f / std::max(1, std::min(w, h)) * 6.0f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float fx = x * sc / 48.0f, fy = y * sc / 48.0f;
      float n = Fbm(fx * 1.2f, fy * 1.2f, seed, 5);
      float m = Fbm(fx * 3.0f + 9, fy * 3.0f, seed + 3, 3);
      Color c = Mix(g.a, g.b, std::clamp((n - 0.45f) * 3.0f, 0.0f, 1.0f));
      float grain = Noise2(x * 0.9f, y * 0.9f, seed + 9) - 0.5f;
      c = Shade(c, 1.0f + (m - 0.5f) * 0.25f + grain * 0.08f);
      img.Set(x, y, c);
    }
  Painter p(img);
  // A track or road running up the map, worn by wheels. It leaves the top
  // where it enters the bottom, so stacked sub-maps join.
  float roadX = w * (0.3f + 0.4f * (Hash32(seed) % 100) / 100.0f);
  float phase = (Hash32(seed + 1) % 628) / 100.0f;
  auto centre = [&](float t) { return roadX + std::sin(6.2831853f * t + phase) * w * 0.08f; };
  auto strip = [&](float off, float halfW, Color c) {
    std::vector<Vec2> left, right;
    for (int i = 0; i <= 48; ++i) {
      float t = float(i) / 48;
      left.push_back({centre(t) + off - halfW, t * h});
      right.push_back({centre(t) + off + halfW, t * h});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    p.FillPoly(left, c);
  };
  float rw = w * 0.12f;
  Color roadC = coldWar && kind == TerrainKind::Ordinary ? Rgb(110, 108, 100, 0.85f) : WithAlpha(g.c, 0.55f);
  strip(0, rw / 2, roadC);
  for (float off : {-rw * 0.28f, rw * 0.28f}) strip(off, rw * 0.05f, Shade(WithAlpha(g.c, 0.5f), 0.7f));
  // Tufts of grass, stones or snow drifts.
  for (int i = 0; i < 260; ++i) {
    uint32_t r = Hash32(seed * 131 + 7 + i);
    float x = (r % 1000) / 1000.0f * w, y = ((r / 1000) % 1000) / 1000.0f * h;
    float sz = w * (0.006f + (r % 5) * 0.002f);
    if (kind == TerrainKind::Ordinary) {
      Color tuft = Shade(g.a, (r & 1) ? 0.75f : 1.2f);
      float k = 0.6f;
      p.Line({x, y}, {x - sz * k * 0.6f, y - sz * k * 2}, sz * 0.4f, WithAlpha(tuft, 0.45f));
      p.Line({x, y}, {x + sz * k * 0.5f, y - sz * k * 2.2f}, sz * 0.4f, WithAlpha(tuft, 0.45f));
      p.Line({x, y}, {x + sz * k * 0.05f, y - sz * k * 2.6f}, sz * 0.4f, WithAlpha(tuft, 0.45f));
    } else if (kind == TerrainKind::Desert) {
      p.FillEllipse(x, y, sz * 0.7f, sz * 0.5f, Rgb(150, 130, 100, 0.7f));
    } else {
      p.FillEllipse(x, y, sz * 1.6f, sz * 0.7f, Rgb(255, 255, 255, 0.6f));
    }
  }
  // Craters and tufts.
  for (int i = 0; i < 14; ++i) {
    uint32_t r = Hash32(seed * 31 + i);
    float x = (r % 1000) / 1000.0f * w, y = ((r / 1000) % 1000) / 1000.0f * h, s = w * (0.015f + (r % 7) * 0.004f);
    if (i % 3 == 0) {
      p.FillEllipse(x, y, s * 1.4f, s * 1.2f, Shade(WithAlpha(g.c, 0.7f), 0.6f));
      p.FillEllipse(x + s * 0.2f, y + s * 0.2f, s, s * 0.8f, Shade(WithAlpha(g.c, 0.8f), 0.4f));
    } else {
      p.FillEllipse(x, y, s, s * 0.7f, Shade(WithAlpha(g.b, 0.6f), kind == TerrainKind::Snow ? 0.8f : 0.75f));
    }
  }
  return img;
}

Image DrawMapThumbnail(const MapLook& look) {
  const int w = 100, h = 200;
  TerrainKind kind = look.kind;
  uint32_t seed = look.seed;
  Image img = DrawTerrain(kind, look.coldWar, seed, w, h);
  Painter p(img);
  // Woods, houses, a stream sometimes, and the enemy.
  for (int i = 0; i < 6; ++i) {
    uint32_t r = Hash32(seed * 97 + i);
    float x = (r % 100) * 1.0f, y = ((r / 100) % 200) * 1.0f;
    Color leaf = kind == TerrainKind::Snow     ? Rgb(60, 86, 60)
                 : kind == TerrainKind::Desert ? Rgb(110, 120, 60)
                                               : Rgb(40, 80, 36);
    for (int k = 0; k < 5; ++k) {
      uint32_t q = Hash32(r + k);
      p.FillEllipse(x + (q % 16) - 8.0f, y + ((q / 16) % 16) - 8.0f, 5, 5, leaf);
    }
  }
  for (int i = 0; i < 3; ++i) {
    uint32_t r = Hash32(seed * 13 + 5 + i);
    float x = 10 + (r % 80) * 1.0f, y = 20 + ((r / 80) % 160) * 1.0f;
    p.FillRect(x, y, 12, 9, Rgb(120, 80, 60));
    p.FillRect(x, y, 12, 4, Rgb(150, 60, 40));
  }
  if (Hash32(seed) % 3 == 0) {
    std::vector<Vec2> river;
    for (int i = 0; i <= 12; ++i) river.push_back({i * 100 / 12.0f, 120 + std::sin(i * 0.9f + seed % 5) * 10});
    p.Polyline(river, 7, kind == TerrainKind::Snow ? Rgb(170, 196, 220) : Rgb(70, 110, 150));
  }
  int marks = 2 + 2 * std::max(1, look.enemyTypes);
  for (int i = 0; i < marks; ++i) {
    uint32_t r = Hash32(seed * 7 + 100 + i);
    float x = 12 + (r % 76) * 1.0f, y = 10 + ((r / 76) % 90) * 1.0f;
    p.FillRect(x - 3, y - 3, 6, 6, Rgb(40, 10, 10));
    p.FillRect(x - 2.2f, y - 2.2f, 4.4f, 4.4f, Rgb(220, 40, 30));
  }
  if (look.mines) {
    for (int i = 0; i < 7; ++i) {
      uint32_t r = Hash32(seed * 11 + 300 + i);
      float x = 10 + (r % 80) * 1.0f, y = 100 + ((r / 80) % 60) * 1.0f;
      p.Line({x - 2.5f, y - 2.5f}, {x + 2.5f, y + 2.5f}, 1.4f, Rgb(250, 220, 60));
      p.Line({x - 2.5f, y + 2.5f}, {x + 2.5f, y - 2.5f}, 1.4f, Rgb(250, 220, 60));
    }
  }
  if (look.commandBase) {
    p.FillRect(38, 160, 24, 18, Rgb(30, 40, 90));
    p.FillRect(40, 162, 20, 14, Rgb(90, 130, 220));
    p.FillRect(49, 163, 2, 12, Rgb(240, 240, 240));
    p.FillRect(43, 168, 14, 2, Rgb(240, 240, 240));
  }
  p.FillRect(44, 184, 12, 8, Rgb(40, 90, 200));
  // A frame like a printed map.
  p.Polyline({{1, 1}, {w - 1.0f, 1}, {w - 1.0f, h - 1.0f}, {1, h - 1.0f}}, 2, Rgb(40, 34, 24), true);
  if (look.veiled) {
    p.FillRect(0, 0, float(img.Width()), float(img.Height()), Solid(Rgb(20, 20, 20, 0.6f)));
    p.Text("?", img.Width() / 2.0f - 10, img.Height() / 2.0f - 17, 35, Rgb(230, 220, 190));
  }
  return img;
}

}  // namespace art
