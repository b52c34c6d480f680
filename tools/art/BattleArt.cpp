// The rest of the battle: effects as frame animations, shells, field
// objects and obstacles, soft vehicles and the ground of the maps.
#include <cmath>
#include <memory>

#include "tools/art/ArtSets.h"
#include "tools/art/ObjectArt.h"
#include "tools/art/PaintScheme.h"
#include "tools/art/TankSheets.h"
#include "tools/art/Terrain.h"
#include "tools/layout/TerrainRoads.h"

namespace art {

namespace {

constexpr float kPpm = kBattlePixelsPerUnit * kUnitsPerMetre;  // pixels per metre in the battle

// A picture of w x h metres drawn in metres with the origin at its centre,
// y pointing up the map.
Image Metres(float w, float h, const std::function<void(Painter&)>& draw) {
  // The 4 extra pixels leave a margin for soft edges. Both sides are then made even (47 becomes
  // 48, 48 stays), so that the origin at pw / 2, ph / 2 falls on a pixel boundary.
  int pw = static_cast<int>(std::ceil(w * kPpm)) + 4, ph = static_cast<int>(std::ceil(h * kPpm)) + 4;
  pw += pw & 1;
  ph += ph & 1;
  Image img(pw, ph);
  Painter p(img);
  // The negative y scale turns the picture's downward rows into a y that points up, so draw
  // functions can work in map directions.
  p.Transform({kPpm, 0, 0, -kPpm, pw / 2.0f, ph / 2.0f});
  draw(p);
  return img;
}

Color Fire(float t) {  // t 0 (white-hot) .. 1 (dark red)
  // Three blends that meet at 0.3 and 0.7, where both neighbours give the same colour. For example
  // t = 0.5 lies halfway between the yellow and the orange, as (0.5 - 0.3) / 0.4 = 0.5.
  if (t < 0.3f) return Mix(Rgb(255, 250, 210), Rgb(255, 200, 60), t / 0.3f);
  if (t < 0.7f) return Mix(Rgb(255, 200, 60), Rgb(230, 90, 20), (t - 0.3f) / 0.4f);
  return Mix(Rgb(230, 90, 20), Rgb(120, 30, 10), (t - 0.7f) / 0.3f);
}

// A soft round puff of smoke or flame.
void Puff(Painter& p, float x, float y, float r, Color c, uint32_t seed) {
  p.FillEllipse(x, y, r, r, [=](Vec2 q) {
    // Distance from the centre as a share of the radius: 0 in the middle, 1 at the rim.
    float d = std::hypot(q.x - x, q.y - y) / r;
    float n = Fbm(q.x * 3.0f, q.y * 3.0f, seed, 3);
    // The factor 1.6 keeps the core at full strength out to d = 0.375, after which it fades to
    // nothing at the rim. The noise then thins it unevenly, which breaks up the round outline.
    float a = std::clamp((1.0f - d) * 1.6f, 0.0f, 1.0f) * (0.6f + 0.5f * n);
    return Color{c.r * (0.85f + 0.3f * n), c.g * (0.85f + 0.3f * n), c.b * (0.85f + 0.3f * n), c.a * std::min(1.0f, a)};
  });
}

Image ExplosionFrame(int i, int n, float size, uint32_t seed) {
  // Runs from 0 in the first frame to 1 in the last, so n has to be at least 2.
  float t = float(i) / (n - 1);
  return Metres(size, size, [&](Painter& p) {
    float R = size * 0.5f;
    // Smoke grows and darkens; the fireball flares and dies.
    for (int k = 0; k < 9; ++k) {
      // The hash takes the seed and the puff's number but not the frame, so a puff keeps its
      // direction through the whole animation and only its distance and size change. A frame
      // number in here would make the smoke jump about.
      uint32_t h = Hash32(seed + k * 17);
      float a = (h % 360) * 3.14159f / 180, d = R * (0.15f + 0.45f * t) * ((h >> 8) % 100) / 100.0f;
      float r = R * (0.25f + 0.35f * t);
      Puff(p, std::cos(a) * d, std::sin(a) * d, r, Rgb(60, 56, 52, 0.85f * (1 - t * 0.7f)), seed + k);
    }
    // With 10 frames the fireball shows in frames 0 to 6 (6 / 9 = 0.67); from frame 7 (0.78) on
    // only smoke is left.
    if (t < 0.75f) {
      // The sine completes half a wave over the fireball's life: the radius starts at 0.35 R,
      // peaks at 0.85 R when t is 0.375 and shrinks again.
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

// Chooses the drawing branch in VehicleTop and the number of axles there.
enum class Body { Truck, Jeep, OpenCar, ArmouredCar };

// Length and width are in metres. The name becomes the sprite name, and the wreck's with "_Wreck"
// added.
struct Vehicle {
  const char* name;
  float length, width;
  Body body;
  Color paint;
  Marking mark;
};

// The shared paints stand before kVehicles because its rows copy them, and constants of one file
// are initialised in the order they are written.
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
    // Axle positions measured from the centre. Two axles lie at 0.38 L and -0.30 L; three lie at
    // 0.38 L, 0.05 L and, through the next line, -0.4 L instead of -0.28 L.
    float y = L * 0.38f - a * (axles == 3 ? L * 0.33f : L * 0.68f);
    if (axles == 3 && a == 2) y = -L * 0.4f;
    // The tyres go down before the bodywork, which hides them where it reaches the full width.
    // Their outer edge is flush with W on both sides, hence the shift by one tyre width on the
    // right.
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
    // Four hoops divide the bed, 0.6 L long from the tail, into five equal fields.
    for (int k = 1; k < 5; ++k) p.FillRect(-W * 0.5f, -L * 0.5f + L * 0.6f * k / 5, W, 0.05f, Shade(canvas, 0.75f));
    // -0.2 L is the middle of the bed, which reaches from -0.5 L to 0.1 L. Wrecks carry no marking
    // in any of the branches.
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
  // Soot comes last so that it lies over bodywork and tyres alike.
  if (wreck) {
    float rx = W * 0.7f, ry = L * 0.55f;
    p.FillEllipse(0, 0, rx, ry, [rx, ry](Vec2 q) {
      float n = Fbm(q.x * 2.0f, q.y * 2.0f, 77, 4);
      float d = std::sqrt((q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry));
      // Full strength over the inner two thirds of the ellipse, then a fade to zero at the rim.
      float edge = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
      // Noise up to 0.3 leaves the paint bare and the darkest patches stop at 0.8, so the burnt
      // vehicle still shows through.
      return Color{0.05f, 0.04f, 0.04f, std::clamp((n - 0.3f) * 1.5f, 0.0f, 0.8f) * edge};
    });
  }
}

}  // namespace

std::vector<SheetJob> BattleArtJobs() {
  std::vector<SheetJob> jobs;
  // Effects as frame animations.
  struct Anim {
    std::string name;
    int frames;
    // Called with a frame number from 0 to frames - 1. The closures below divide by their own last
    // frame number, so a change to a frame count has to be made in both places.
    std::function<Image(int)> draw;
  };
  auto anims = std::make_shared<std::vector<Anim>>(std::vector<Anim>{
      {"Hit", 6,
       [](int i) {
         float t = i / 5.0f;
         return Metres(2.2f, 2.2f, [&](Painter& p) {
           for (int k = 0; k < 12; ++k) {
             // Twelve sparks 30 degrees apart (0.5236 rad), turned by 0.2 rad off the axes. Their
             // outer ends travel from 0.3 m to 1.0 m, inside the 1.1 m from the centre to the
             // picture's edge.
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
           // Falls to 0 in frame 7, where t is 1, so the cloud has vanished completely when the
           // animation ends.
           float fade = std::pow(1.0f - t, 0.7f);
           for (int k = 0; k < 6; ++k) {
             float y = k * 0.2f * (0.6f + t);
             // Even and odd puffs lean to opposite sides, and the offset grows from 0.16 m to 0.48
             // m as the plume spreads.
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
             // Here the frame number is part of the hash, unlike in ExplosionFrame: each frame
             // throws its flames anew, which gives a flicker instead of a growth from first to
             // last.
             uint32_t h = Hash32(i * 31 + k);
             float x = ((h % 100) / 100.0f - 0.5f) * 1.2f, y = -0.8f + (k % 4) * 0.4f + (h % 7) * 0.03f;
             Puff(p, x, y, 0.35f + (h % 20) / 100.0f, WithAlpha(Fire(0.1f + k * 0.12f), 0.9f), i * 7 + k);
           }
           Puff(p, 0.1f, 0.9f, 0.5f, Rgb(50, 46, 44, 0.6f), i + 300);
         });
       }},
  });
  SheetJob fx{"Battle/Effects", kBattlePixelsPerUnit, {}, nullptr, true};
  // Flattens animation and frame into one sprite index: Hit takes 0 to 5, Smoke 6 to 13, Explosion
  // 14 to 23, and so on. It is filled in the same loop as the names, so both agree.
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
  SheetJob ob{"Battle/Objects", kBattlePixelsPerUnit, {}, nullptr, true};
  for (const ObjectArt& o : ObjectArts()) ob.spriteNames.push_back(o.name);
  ob.draw = [](size_t i) {
    const ObjectArt& o = ObjectArts()[i];
    SheetSprite s;
    // Every object brings its own size in metres, so the sprites keep their true proportions to
    // each other and to the vehicles.
    s.image = Metres(o.w, o.h, o.draw);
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
    // Names were added in pairs, so index 3 is row 1 as a wreck: 3 / 2 = 1 and 3 % 2 = 1.
    const Vehicle& v = kVehicles[i / 2];
    SheetSprite s;
    // Adds 0.2 m of room on each side of the vehicle. Capturing by reference is fine because
    // Metres calls the closure before it returns.
    s.image = Metres(v.width + 0.4f, v.length + 0.4f, [&](Painter& p) { VehicleTop(p, v, i % 2 == 1); });
    return s;
  };
  jobs.push_back(std::move(veh));

  // The ground of a sub-map: 5 x 10 units at 64 pixels per unit, every kind
  // and period in each road variant.
  SheetJob ter{"Battle/Terrain", kTerrainPixelsPerUnit, {}, nullptr, false};
  struct Ground {
    TerrainKind kind;
    bool coldWar;
    int variant;
  };
  // One entry per sprite name, in the same order, and owned jointly with the closure because the
  // job outlives this function.
  auto grounds = std::make_shared<std::vector<Ground>>();
  for (bool coldWar : {false, true})
    for (TerrainKind kind : {TerrainKind::Ordinary, TerrainKind::Snow, TerrainKind::Desert})
      for (int variant = 1; variant <= TerrainRoads::VariantCount; ++variant) {
        grounds->push_back({kind, coldWar, variant});
        ter.spriteNames.push_back(TerrainSpriteName(kind, coldWar, variant));
      }
  ter.draw = [grounds](size_t i) {
    const Ground& g = (*grounds)[i];
    SheetSprite s;
    s.image = TerrainPicture(g.kind, g.coldWar, g.variant);
    return s;
  };
  jobs.push_back(std::move(ter));
  return jobs;
}

}  // namespace art
