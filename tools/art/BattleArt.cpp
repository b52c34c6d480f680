// The rest of the battle: effects as frame animations, shells, field
// objects and obstacles, soft vehicles and the ground of the maps.
#include <cmath>
#include <memory>

#include "tools/art/ArtSets.h"
#include "tools/art/PaintScheme.h"
#include "tools/art/TankSheets.h"
#include "tools/art/Terrain.h"

namespace art {

namespace {

constexpr float kPpm = kBattlePixelsPerUnit * kUnitsPerMetre;  // pixels per metre in the battle

// A picture of w x h metres drawn in metres with the origin at its centre,
// y pointing up the map.
Image Metres(float w, float h, const std::function<void(Painter&)>& draw) {
  int pw = static_cast<int>(std::ceil(w * kPpm)) + 4, ph = static_cast<int>(std::ceil(h * kPpm)) + 4;
  pw += pw & 1;
  ph += ph & 1;
  Image img(pw, ph);
  Painter p(img);
  p.Transform({kPpm, 0, 0, -kPpm, pw / 2.0f, ph / 2.0f});
  draw(p);
  return img;
}

Color Fire(float t) {  // t 0 (white-hot) .. 1 (dark red)
  if (t < 0.3f) return Mix(Rgb(255, 250, 210), Rgb(255, 200, 60), t / 0.3f);
  if (t < 0.7f) return Mix(Rgb(255, 200, 60), Rgb(230, 90, 20), (t - 0.3f) / 0.4f);
  return Mix(Rgb(230, 90, 20), Rgb(120, 30, 10), (t - 0.7f) / 0.3f);
}

// A soft round puff of smoke or flame.
void Puff(Painter& p, float x, float y, float r, Color c, uint32_t seed) {
  p.FillEllipse(x, y, r, r, [=](Vec2 q) {
    float d = std::hypot(q.x - x, q.y - y) / r;
    float n = Fbm(q.x * 3.0f, q.y * 3.0f, seed, 3);
    float a = std::clamp((1.0f - d) * 1.6f, 0.0f, 1.0f) * (0.6f + 0.5f * n);
    return Color{c.r * (0.85f + 0.3f * n), c.g * (0.85f + 0.3f * n), c.b * (0.85f + 0.3f * n), c.a * std::min(1.0f, a)};
  });
}

Image ExplosionFrame(int i, int n, float size, uint32_t seed) {
  float t = float(i) / (n - 1);
  return Metres(size, size, [&](Painter& p) {
    float R = size * 0.5f;
    // Smoke grows and darkens; the fireball flares and dies.
    for (int k = 0; k < 9; ++k) {
      uint32_t h = Hash32(seed + k * 17);
      float a = (h % 360) * 3.14159f / 180, d = R * (0.15f + 0.45f * t) * ((h >> 8) % 100) / 100.0f;
      float r = R * (0.25f + 0.35f * t);
      Puff(p, std::cos(a) * d, std::sin(a) * d, r, Rgb(60, 56, 52, 0.85f * (1 - t * 0.7f)), seed + k);
    }
    if (t < 0.75f) {
      float fr = R * (0.35f + 0.5f * std::sin(t * 3.14159f / 0.75f));
      for (int k = 0; k < 6; ++k) {
        uint32_t h = Hash32(seed * 3 + k);
        float a = (h % 360) * 3.14159f / 180, d = fr * 0.4f * ((h >> 8) % 100) / 100.0f;
        Puff(p, std::cos(a) * d, std::sin(a) * d, fr * 0.7f, WithAlpha(Fire(t + k * 0.05f), 1.0f - t), seed + 50 + k);
      }
    }
    if (i < 2) p.FillEllipse(0, 0, R * 0.3f, R * 0.3f, Rgb(255, 255, 230, 0.9f));
  });
}

enum class Body { Truck, Jeep, OpenCar, ArmouredCar };

struct Vehicle {
  const char* name;
  float length, width;
  Body body;
  Color paint;
  Marking mark;
};

const Color kGerGrey = Rgb(80, 86, 88), kGerYellow = Rgb(176, 152, 96), kUsOd = Rgb(90, 88, 58),
            kDesert = Rgb(196, 172, 120);
const Color kSoviet = Rgb(82, 94, 56), kBw = Rgb(92, 96, 66), kSand = Rgb(180, 160, 116);

const Vehicle kVehicles[] = {
    {"GmcCckw_1", 6.9f, 2.24f, Body::Truck, kUsOd, Marking::WhiteStar},
    {"GmcCckw_2", 6.9f, 2.24f, Body::Truck, Rgb(96, 92, 62), Marking::WhiteStar},
    {"Blitz_e1", 6.0f, 2.27f, Body::Truck, kGerGrey, Marking::Balkenkreuz},
    {"Jeep", 3.33f, 1.57f, Body::Jeep, kUsOd, Marking::WhiteStar},
    {"JeepGpw", 3.33f, 1.57f, Body::Jeep, Rgb(96, 92, 62), Marking::WhiteStar},
    {"Typ82", 3.74f, 1.6f, Body::OpenCar, kGerYellow, Marking::Balkenkreuz},
    {"Blitz_e2", 6.0f, 2.27f, Body::Truck, kGerYellow, Marking::Balkenkreuz},
    {"Blitz_e3", 6.0f, 2.27f, Body::Truck, Rgb(150, 134, 90), Marking::Balkenkreuz},
    {"Typ82_v1", 3.74f, 1.6f, Body::OpenCar, kGerGrey, Marking::Balkenkreuz},
    {"Typ82_bf2", 3.74f, 1.6f, Body::OpenCar, kDesert, Marking::Balkenkreuz},
    {"Blitz_bf2", 6.0f, 2.27f, Body::Truck, kDesert, Marking::Balkenkreuz},
    {"JeepGpw_bf2", 3.33f, 1.57f, Body::Jeep, kDesert, Marking::Roundel},
    {"GmcCckw_bf2", 6.9f, 2.24f, Body::Truck, kDesert, Marking::Roundel},
    {"Typ82_v3", 3.74f, 1.6f, Body::OpenCar, Rgb(150, 134, 90), Marking::Balkenkreuz},
    {"M35", 6.7f, 2.4f, Body::Truck, Rgb(78, 82, 56), Marking::WhiteStar},
    {"BTR-152", 6.55f, 2.32f, Body::ArmouredCar, kSoviet, Marking::RedStar},
    {"GmcCckw_bf9", 6.9f, 2.24f, Body::Truck, kSand, Marking::StarOfDavid},
    {"Munga", 3.44f, 1.7f, Body::Jeep, kBw, Marking::IronCross},
    {"GAZ-69", 3.85f, 1.75f, Body::Jeep, kSoviet, Marking::RedStar},
};

// A soft vehicle from above, front up, in metres.
void VehicleTop(Painter& p, const Vehicle& v, bool wreck) {
  float L = v.length, W = v.width;
  Color paint = wreck ? Rgb(52, 46, 40) : v.paint;
  Color tyre = Rgb(30, 30, 30);
  int axles = v.body == Body::Truck || v.body == Body::ArmouredCar ? 3 : 2;
  for (int a = 0; a < axles; ++a) {
    float y = L * 0.38f - a * (axles == 3 ? L * 0.33f : L * 0.68f);
    if (axles == 3 && a == 2) y = -L * 0.4f;
    for (float s : {-1.0f, 1.0f})
      p.FillRoundRect(s * W * 0.5f - (s > 0 ? 0.28f : 0.0f), y - 0.45f, 0.28f, 0.9f, 0.08f, tyre);
  }
  Paint body = [paint](Vec2 q) { return Shade(paint, 1.0f + (Fbm(q.x * 2, q.y * 2, 5, 3) - 0.5f) * 0.2f); };
  if (v.body == Body::Truck) {
    // Bonnet, cab, and the canvas-covered cargo bed.
    p.FillRoundRect(-W * 0.36f, L * 0.28f, W * 0.72f, L * 0.22f, 0.15f, body);
    p.FillRect(-W * 0.28f, L * 0.42f, W * 0.56f, 0.06f, Shade(paint, 0.6f));
    p.FillRoundRect(-W * 0.45f, L * 0.12f, W * 0.9f, L * 0.18f, 0.1f, Shade(paint, 0.92f));
    p.FillRect(-W * 0.4f, L * 0.25f, W * 0.8f, 0.12f, Rgb(60, 80, 90));
    Color canvas = wreck ? Rgb(40, 36, 32) : Shade(Mix(paint, Rgb(150, 140, 100), 0.35f), 1.05f);
    p.FillRoundRect(-W * 0.5f, -L * 0.5f, W, L * 0.6f, 0.15f, canvas);
    for (int k = 1; k < 5; ++k) p.FillRect(-W * 0.5f, -L * 0.5f + L * 0.6f * k / 5, W, 0.05f, Shade(canvas, 0.75f));
    if (!wreck) DrawMarking(p, v.mark, 0, -L * 0.2f, W * 0.5f);
  } else if (v.body == Body::ArmouredCar) {
    p.FillPoly({{-W * 0.5f, -L * 0.5f},
                {W * 0.5f, -L * 0.5f},
                {W * 0.5f, L * 0.2f},
                {W * 0.3f, L * 0.5f},
                {-W * 0.3f, L * 0.5f},
                {-W * 0.5f, L * 0.2f}},
               body);
    p.FillRect(-W * 0.38f, -L * 0.42f, W * 0.76f, L * 0.5f, Rgb(44, 42, 36));
    p.FillRect(-W * 0.3f, L * 0.22f, W * 0.6f, 0.1f, Shade(paint, 0.5f));
    if (!wreck) DrawMarking(p, v.mark, 0, L * 0.32f, W * 0.35f);
  } else {
    // Jeeps and open cars: bonnet, windscreen, seats.
    p.FillRoundRect(-W * 0.46f, -L * 0.5f, W * 0.92f, L, 0.22f, body);
    p.FillRect(-W * 0.42f, L * 0.08f, W * 0.84f, 0.08f, Rgb(60, 80, 90));
    p.FillRect(-W * 0.36f, -L * 0.38f, W * 0.72f, L * 0.44f, Rgb(50, 46, 40));
    for (float s : {-1.0f, 1.0f})
      p.FillRoundRect(s * W * 0.18f - 0.22f, -L * 0.05f, 0.44f, 0.4f, 0.08f, Rgb(90, 70, 50));
    p.FillRoundRect(-W * 0.36f, -L * 0.36f, W * 0.72f, 0.4f, 0.08f, Rgb(90, 70, 50));
    if (v.body == Body::Jeep) p.FillEllipse(0, -L * 0.45f, 0.25f, 0.25f, Rgb(40, 40, 40));  // spare wheel
    if (!wreck) DrawMarking(p, v.mark, 0, L * 0.3f, W * 0.45f);
  }
  if (wreck) {
    float rx = W * 0.7f, ry = L * 0.55f;
    p.FillEllipse(0, 0, rx, ry, [rx, ry](Vec2 q) {
      float n = Fbm(q.x * 2.0f, q.y * 2.0f, 77, 4);
      float d = std::sqrt((q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry));
      float edge = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
      return Color{0.05f, 0.04f, 0.04f, std::clamp((n - 0.3f) * 1.5f, 0.0f, 0.8f) * edge};
    });
  }
}

struct Obj {
  const char* name;
  float w, h;
  std::function<void(Painter&)> draw;
};

// A shell in flight as a glowing tracer of its side's colour: a soft halo
// and a core that brightens to white at the head.
struct TracerColour {
  int r, g, b;
};
std::function<void(Painter&)> Tracer(TracerColour halo, TracerColour core) {
  return [halo, core](Painter& p) {
    p.FillRoundRect(
        -0.16f, -0.8f, 0.32f, 1.6f, 0.16f,
        LinearGradient({0, -0.8f}, Rgb(halo.r, halo.g, halo.b, 0), {0, 0.8f}, Rgb(halo.r, halo.g, halo.b, 0.45f)));
    p.FillRoundRect(-0.08f, -0.7f, 0.16f, 1.45f, 0.08f,
                    LinearGradient({0, -0.7f}, Rgb(core.r, core.g, core.b, 0), {0, 0.75f}, Rgb(255, 255, 240)));
  };
}

void Tree(Painter& p, float r, Color leaf, uint32_t seed) {
  p.FillEllipse(0.3f, -0.4f, r, r * 0.9f, Rgb(0, 0, 0, 0.3f));
  for (int k = 0; k < 7; ++k) {
    uint32_t h = Hash32(seed + k);
    float a = k * 0.9f, d = r * 0.45f;
    float rr = r * (0.45f + (h % 20) / 100.0f);
    p.FillEllipse(std::cos(a) * d, std::sin(a) * d, rr, rr, Shade(leaf, 0.85f + (h % 30) / 100.0f));
  }
  p.FillEllipse(-r * 0.2f, r * 0.2f, r * 0.4f, r * 0.4f, Shade(leaf, 1.2f));
}

void Rock(Painter& p, float r, uint32_t seed) {
  std::vector<Vec2> pts;
  for (int k = 0; k < 9; ++k) {
    float a = 6.2831853f * k / 9;
    float d = r * (0.75f + (Hash32(seed + k) % 30) / 100.0f);
    pts.push_back({std::cos(a) * d, std::sin(a) * d * 0.8f});
  }
  p.FillPoly(pts, Rgb(70, 68, 64));
  p.Push();
  p.Scale(0.85f, 0.85f);
  p.Translate(-0.08f, 0.08f);
  p.FillPoly(pts, LinearGradient({-r, r}, Rgb(170, 166, 156), {r, -r}, Rgb(96, 92, 86)));
  p.Pop();
}

void House(Painter& p, float w, float h, Color roof, bool ruin) {
  p.FillRect(-w / 2 + 0.3f, -h / 2 - 0.3f, w, h, Rgb(0, 0, 0, 0.3f));
  if (ruin) {
    p.FillRect(-w / 2, -h / 2, w, h, Rgb(120, 110, 100));
    p.FillRect(-w / 2 + 0.3f, -h / 2 + 0.3f, w - 0.6f, h - 0.6f, Rgb(70, 64, 58));
    for (int k = 0; k < 12; ++k) {
      uint32_t q = Hash32(91 + k);
      p.FillRect(-w / 2 + (q % 100) / 100.0f * w * 0.9f, -h / 2 + ((q / 100) % 100) / 100.0f * h * 0.9f, 0.5f, 0.35f,
                 Rgb(130, 120, 110));
    }
    return;
  }
  // Pitched roof: two halves lit differently, tiles as lines.
  p.FillRect(-w / 2, 0, w, h / 2, Shade(roof, 1.1f));
  p.FillRect(-w / 2, -h / 2, w, h / 2, Shade(roof, 0.8f));
  for (float y = -h / 2 + 0.3f; y < h / 2; y += 0.35f) p.FillRect(-w / 2, y, w, 0.04f, Shade(roof, 0.6f));
  p.FillRect(-w / 2, -0.06f, w, 0.12f, Shade(roof, 0.5f));
  p.FillRect(w * 0.2f, h * 0.15f, 0.5f, 0.5f, Rgb(110, 90, 80));
}

}  // namespace

std::vector<SheetJob> BattleArtJobs() {
  std::vector<SheetJob> jobs;
  // Effects as frame animations.
  struct Anim {
    std::string name;
    int frames;
    std::function<Image(int)> draw;
  };
  auto anims = std::make_shared<std::vector<Anim>>(std::vector<Anim>{
      {"Hit", 6,
       [](int i) {
         float t = i / 5.0f;
         return Metres(2.2f, 2.2f, [&](Painter& p) {
           for (int k = 0; k < 12; ++k) {
             float a = k * 0.5236f + 0.2f, d = 0.3f + 0.7f * t;
             p.Line({std::cos(a) * d * 0.35f, std::sin(a) * d * 0.35f}, {std::cos(a) * d, std::sin(a) * d}, 0.08f,
                    WithAlpha(Fire(t), 1 - t));
           }
           Puff(p, 0, 0, 0.45f + 0.35f * t, WithAlpha(Fire(0.2f + t * 0.6f), 1 - t * 0.8f), 5);
           if (t > 0.3f) Puff(p, 0.1f, 0.1f, 0.5f * t + 0.2f, Rgb(90, 86, 80, 0.6f * (1 - t)), 9);
         });
       }},
      {"Smoke", 8,
       [](int i) {
         float t = i / 7.0f;
         return Metres(4.2f, 4.2f, [&](Painter& p) {
           float fade = std::pow(1.0f - t, 0.7f);
           for (int k = 0; k < 6; ++k) {
             float y = k * 0.2f * (0.6f + t);
             float x = (k % 2 ? 0.16f : -0.16f) * (1 + 2 * t);
             Puff(p, x, y, 0.35f + 0.45f * t, Rgb(214, 210, 200, 0.9f * fade), 20 + k);
           }
           if (i < 2) Puff(p, 0, 0.1f, 0.4f, Rgb(255, 220, 120, 0.95f), 3);
         });
       }},
      {"Explosion", 10, [](int i) { return ExplosionFrame(i, 10, 5.0f, 101); }},
      {"MineExplosion", 10, [](int i) { return ExplosionFrame(i, 10, 4.0f, 211); }},
      {"Fire", 8,
       [](int i) {
         return Metres(2.4f, 3.0f, [&](Painter& p) {
           for (int k = 0; k < 7; ++k) {
             uint32_t h = Hash32(i * 31 + k);
             float x = ((h % 100) / 100.0f - 0.5f) * 1.2f, y = -0.8f + (k % 4) * 0.4f + (h % 7) * 0.03f;
             Puff(p, x, y, 0.35f + (h % 20) / 100.0f, WithAlpha(Fire(0.1f + k * 0.12f), 0.9f), i * 7 + k);
           }
           Puff(p, 0.1f, 0.9f, 0.5f, Rgb(50, 46, 44, 0.6f), i + 300);
         });
       }},
  });
  SheetJob fx{"Battle/Effects", kBattlePixelsPerUnit, {}, nullptr, true};
  auto fxIndex = std::make_shared<std::vector<std::pair<int, int>>>();
  for (size_t a = 0; a < anims->size(); ++a)
    for (int f = 0; f < (*anims)[a].frames; ++f) {
      fx.spriteNames.push_back((*anims)[a].name + "_" + std::to_string(f));
      fxIndex->push_back({static_cast<int>(a), f});
    }
  fx.draw = [anims, fxIndex](size_t i) {
    SheetSprite s;
    s.image = (*anims)[(*fxIndex)[i].first].draw((*fxIndex)[i].second);
    return s;
  };
  jobs.push_back(std::move(fx));

  // Shells, marks and field objects.
  const Color leaf = Rgb(52, 92, 40), snowLeaf = Rgb(70, 96, 76), sandbag = Rgb(170, 150, 106);
  auto objs = std::make_shared<std::vector<Obj>>(std::vector<Obj>{
        {"Shell_Player", 0.5f, 1.8f, Tracer({255, 200, 60}, {255, 230, 120})},
        {"Shell_Friend", 0.5f, 1.8f, Tracer({120, 255, 140}, {190, 255, 190})},
        {"Shell_Enemy", 0.5f, 1.8f, Tracer({255, 70, 40}, {255, 150, 120})},
        {"Shell_Miss", 0.5f, 1.8f, [](Painter& p) {
             p.FillRoundRect(-0.07f, -0.7f, 0.14f, 1.45f, 0.07f, LinearGradient({0, -0.7f}, Rgb(210, 210, 210, 0), {0, 0.75f}, Rgb(235, 235, 235, 0.85f)));
         }},
        {"TreadMark", 0.7f, 0.5f, [](Painter& p) {
             for (float y = -0.2f; y < 0.25f; y += 0.12f) p.FillRect(-0.3f, y, 0.6f, 0.06f, Rgb(50, 40, 30, 0.45f));
         }},
        {"AntitankMine", 0.9f, 0.9f, [](Painter& p) {
             // Drawn larger than life so that the player can spot it while it shows.
             p.FillEllipse(0.04f, -0.04f, 0.36f, 0.36f, Rgb(0, 0, 0, 0.35f));
             p.FillEllipse(0, 0, 0.36f, 0.36f, Rgb(40, 44, 34));
             p.FillEllipse(0, 0, 0.3f, 0.3f, LinearGradient({-0.3f, 0.3f}, Rgb(120, 126, 100), {0.3f, -0.3f}, Rgb(70, 74, 58)));
             p.FillRing(0, 0, 0.16f, 0.2f, Rgb(50, 54, 42));
             p.FillEllipse(0, 0, 0.08f, 0.08f, Rgb(180, 40, 30));
         }},
        {"MineCrater", 1.6f, 1.6f, [](Painter& p) {
             p.FillEllipse(0, 0, 0.7f, 0.62f, Rgb(70, 58, 44, 0.8f));
             p.FillEllipse(0.05f, -0.05f, 0.45f, 0.4f, Rgb(36, 30, 24, 0.9f));
         }},
        {"Sandbag", 3.0f, 0.8f, [sandbag](Painter& p) {
             for (int row = 0; row < 2; ++row)
                 for (int k = 0; k < 5; ++k)
                     p.FillRoundRect(-1.45f + k * 0.58f + row * 0.29f - (row ? 0.29f : 0), -0.35f + row * 0.36f, 0.56f, 0.34f, 0.12f, Shade(sandbag, 0.9f + 0.05f * ((k + row) % 3)));
         }},
        {"Hedgerow", 4.0f, 1.4f, [leaf](Painter& p) {
             for (int k = 0; k < 9; ++k) p.FillEllipse(-1.8f + k * 0.45f, (k % 2) * 0.12f - 0.06f, 0.42f, 0.5f, Shade(leaf, 0.8f + 0.06f * (k % 3)));
         }},
        {"HedgerowBroken", 4.0f, 1.4f, [leaf](Painter& p) {
             for (int k = 0; k < 9; k += 2) p.FillEllipse(-1.8f + k * 0.45f, -0.1f, 0.25f, 0.2f, Shade(leaf, 0.6f));
             p.FillRect(-1.9f, -0.05f, 3.8f, 0.1f, Rgb(90, 70, 50, 0.6f));
         }},
        {"Fence", 4.0f, 0.4f, [](Painter& p) {
             p.FillRect(-2, -0.05f, 4, 0.1f, Rgb(110, 84, 56));
             for (float x = -1.9f; x <= 1.95f; x += 0.5f) p.FillRect(x - 0.05f, -0.12f, 0.1f, 0.24f, Rgb(80, 60, 40));
         }},
        {"FenceBroken", 4.0f, 0.6f, [](Painter& p) {
             p.Line({-2, 0}, {-0.4f, 0.15f}, 0.1f, Rgb(100, 76, 50));
             p.Line({0.3f, -0.1f}, {2, 0.05f}, 0.1f, Rgb(100, 76, 50));
         }},
        {"Tree1", 3.6f, 3.6f, [leaf](Painter& p) { Tree(p, 1.4f, leaf, 1); }},
        {"Tree2", 3.0f, 3.0f, [leaf](Painter& p) { Tree(p, 1.1f, Shade(leaf, 1.15f), 2); }},
        {"TreeSnow", 3.6f, 3.6f, [snowLeaf](Painter& p) {
             Tree(p, 1.4f, snowLeaf, 3);
             for (int k = 0; k < 6; ++k) p.FillEllipse(std::cos(k * 1.1f) * 0.6f, std::sin(k * 1.1f) * 0.6f, 0.3f, 0.25f, Rgb(240, 244, 250, 0.85f));
         }},
        {"TreePalm", 4.0f, 4.0f, [](Painter& p) {
             for (int k = 0; k < 7; ++k) {
                 p.Push();
                 p.Rotate(k * 51.4f);
                 p.FillPoly({{0, 0}, {0.3f, 0.8f}, {0, 1.8f}, {-0.3f, 0.8f}}, Rgb(70, 110, 40));
                 p.Pop();
             }
             p.FillEllipse(0, 0, 0.25f, 0.25f, Rgb(110, 80, 50));
         }},
        {"TreeStump", 1.2f, 1.2f, [](Painter& p) {
             p.FillEllipse(0, 0, 0.35f, 0.35f, Rgb(90, 66, 44));
             p.FillRing(0, 0, 0.15f, 0.2f, Rgb(140, 110, 70));
         }},
        {"Rock1", 2.0f, 2.0f, [](Painter& p) { Rock(p, 0.8f, 11); }},
        {"Rock2", 3.0f, 3.0f, [](Painter& p) { Rock(p, 1.3f, 23); }},
        {"Rocks", 4.0f, 3.0f, [](Painter& p) {
             p.Push(); p.Translate(-1, 0); Rock(p, 0.7f, 31); p.Pop();
             p.Push(); p.Translate(0.8f, 0.4f); Rock(p, 0.9f, 37); p.Pop();
             p.Push(); p.Translate(0.3f, -0.7f); Rock(p, 0.5f, 41); p.Pop();
         }},
        {"House1", 8.0f, 7.0f, [](Painter& p) { House(p, 7, 6, Rgb(150, 64, 44), false); }},
        {"House2", 10.0f, 7.0f, [](Painter& p) { House(p, 9, 6, Rgb(96, 90, 96), false); }},
        {"HouseSnow", 8.0f, 7.0f, [](Painter& p) { House(p, 7, 6, Rgb(236, 240, 246), false); }},
        {"HouseDesert", 8.0f, 8.0f, [](Painter& p) {
             p.FillRect(-3.2f, -3.4f, 7, 7, Rgb(0, 0, 0, 0.3f));
             p.FillRect(-3.5f, -3.5f, 7, 7, Rgb(214, 196, 160));
             p.FillRect(-3.1f, -3.1f, 6.2f, 6.2f, Rgb(200, 180, 140));
             p.FillRect(1.0f, 1.0f, 1.4f, 1.4f, Rgb(120, 100, 80));
         }},
        {"HouseRuin", 8.0f, 7.0f, [](Painter& p) { House(p, 7, 6, Rgb(0, 0, 0), true); }},
        {"Building", 12.0f, 10.0f, [](Painter& p) {
             p.FillRect(-5.2f, -4.8f, 11, 9, Rgb(0, 0, 0, 0.3f));
             p.FillRect(-5.5f, -4.5f, 11, 9, Rgb(130, 128, 122));
             p.FillRect(-5, -4, 10, 8, Rgb(150, 148, 140));
             for (int k = 0; k < 3; ++k) p.FillRect(-4 + k * 3.0f, -1, 1.5f, 1.5f, Rgb(90, 90, 86));
         }},
        {"WatchTower", 3.0f, 3.0f, [](Painter& p) {
             p.FillRect(-1.1f, -1.4f, 2.6f, 2.6f, Rgb(0, 0, 0, 0.3f));
             p.FillRect(-1.3f, -1.3f, 2.6f, 2.6f, Rgb(110, 84, 56));
             p.FillPoly({{-1.3f, -1.3f}, {1.3f, -1.3f}, {0, 0}}, Rgb(90, 66, 44));
             p.FillPoly({{-1.3f, 1.3f}, {1.3f, 1.3f}, {0, 0}}, Rgb(130, 100, 66));
         }},
        {"WaterTower", 4.0f, 4.0f, [](Painter& p) {
             p.FillEllipse(0.3f, -0.3f, 1.7f, 1.7f, Rgb(0, 0, 0, 0.3f));
             p.FillEllipse(0, 0, 1.7f, 1.7f, LinearGradient({-1.7f, 1.7f}, Rgb(170, 170, 166), {1.7f, -1.7f}, Rgb(90, 90, 88)));
             p.FillRing(0, 0, 1.2f, 1.3f, Rgb(70, 70, 68));
         }},
        {"Barricade", 3.0f, 1.2f, [](Painter& p) {
             p.Line({-1.3f, -0.4f}, {1.3f, 0.4f}, 0.18f, Rgb(70, 66, 60));
             p.Line({-1.3f, 0.4f}, {1.3f, -0.4f}, 0.18f, Rgb(90, 86, 80));
             p.Line({0, -0.5f}, {0, 0.5f}, 0.18f, Rgb(80, 76, 70));
         }},
        {"DefensiveWall", 6.0f, 1.2f, [](Painter& p) {
             p.FillRect(-2.9f, -0.5f, 5.8f, 1.0f, Rgb(150, 146, 136));
             for (float x = -2.6f; x < 2.9f; x += 0.9f) p.FillRect(x, -0.5f, 0.06f, 1.0f, Rgb(110, 106, 100));
             p.FillRect(-2.9f, 0.3f, 5.8f, 0.2f, Rgb(180, 176, 166));
         }},
        {"DWJoint", 1.4f, 1.4f, [](Painter& p) { p.FillRect(-0.6f, -0.6f, 1.2f, 1.2f, Rgb(140, 136, 126)); }},
        {"CommandBase", 8.0f, 8.0f, [](Painter& p) {
             p.FillRect(-3.3f, -3.8f, 7, 7, Rgb(0, 0, 0, 0.3f));
             p.FillRoundRect(-3.5f, -3.5f, 7, 7, 0.5f, Rgb(100, 104, 76));
             p.FillRoundRect(-3, -3, 6, 6, 0.4f, Rgb(124, 128, 94));
             p.FillRect(-0.2f, -2, 0.4f, 4, Rgb(240, 240, 240));
             p.FillRect(-2, -0.2f, 4, 0.4f, Rgb(240, 240, 240));
             p.FillEllipse(2.2f, 2.2f, 0.5f, 0.5f, Rgb(60, 60, 56));
             p.Line({2.2f, 2.2f}, {3.2f, 3.2f}, 0.08f, Rgb(40, 40, 40));
         }},
        {"CommandBaseRuin", 8.0f, 8.0f, [](Painter& p) { House(p, 7, 7, Rgb(0, 0, 0), true); }},
        {"Trench", 6.0f, 1.4f, [](Painter& p) {
             p.FillRect(-2.9f, -0.45f, 5.8f, 0.9f, Rgb(90, 70, 50));
             p.FillRect(-2.8f, -0.3f, 5.6f, 0.6f, Rgb(46, 36, 26));
         }},
        {"Stream", 4.0f, 2.0f, [](Painter& p) {
             p.FillRect(-2, -0.7f, 4, 1.4f, LinearGradient({0, -0.7f}, Rgb(60, 100, 140), {0, 0.7f}, Rgb(90, 140, 180)));
             p.FillRect(-2, -0.75f, 4, 0.12f, Rgb(110, 96, 70));
             p.FillRect(-2, 0.63f, 4, 0.12f, Rgb(110, 96, 70));
         }},
        {"Crater", 2.4f, 2.4f, [](Painter& p) {
             p.FillEllipse(0, 0, 1.0f, 0.9f, Rgb(90, 74, 56, 0.8f));
             p.FillEllipse(0.1f, -0.1f, 0.7f, 0.6f, Rgb(50, 40, 30, 0.9f));
         }},
    });
  SheetJob ob{"Battle/Objects", kBattlePixelsPerUnit, {}, nullptr, true};
  for (const auto& o : *objs) ob.spriteNames.push_back(o.name);
  ob.draw = [objs](size_t i) {
    SheetSprite s;
    s.image = Metres((*objs)[i].w, (*objs)[i].h, (*objs)[i].draw);
    return s;
  };
  jobs.push_back(std::move(ob));

  // Soft vehicles and their wrecks, named like their templates.
  SheetJob veh{"Battle/Vehicles", kBattlePixelsPerUnit, {}, nullptr, true};
  for (const Vehicle& v : kVehicles) {
    veh.spriteNames.push_back(v.name);
    veh.spriteNames.push_back(std::string(v.name) + "_Wreck");
  }
  veh.draw = [](size_t i) {
    const Vehicle& v = kVehicles[i / 2];
    SheetSprite s;
    s.image = Metres(v.width + 0.4f, v.length + 0.4f, [&](Painter& p) { VehicleTop(p, v, i % 2 == 1); });
    return s;
  };
  jobs.push_back(std::move(veh));

  // The ground of a sub-map: 5 x 10 units at 64 pixels per unit.
  SheetJob ter{"Battle/Terrain", 64, {}, nullptr, false};
  const char* kinds[3] = {"Ordinary", "Snow", "Desert"};
  for (int period = 0; period < 2; ++period)
    for (int k = 0; k < 3; ++k)
      ter.spriteNames.push_back(std::string("Terrain_") + kinds[k] + (period ? "_ColdWar" : "_War"));
  ter.draw = [](size_t i) {
    SheetSprite s;
    s.image = DrawTerrain(static_cast<TerrainKind>(i % 3), i >= 3, 4000u + static_cast<uint32_t>(i), 320, 640);
    return s;
  };
  jobs.push_back(std::move(ter));
  return jobs;
}

}  // namespace art
