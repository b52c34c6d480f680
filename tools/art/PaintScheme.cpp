/*
 * Chooses the colours, camouflage pattern and marking for a tank model and turns them into
 * something a Painter can draw. SchemeFor looks at special keys first and the model number second,
 * fills a PaintScheme through German or National where needed, and sets the track colour last from
 * the finished id. SurfacePaint wraps a scheme in a function from a point to a colour, with noise
 * driven by a seed, so equal inputs give equal pictures. DrawMarking stands apart: it paints flat
 * shapes over whatever is already there.
 */
#include "tools/art/PaintScheme.h"

#include <cmath>

namespace art {

namespace {

bool IsGermanNumber(int n) { return (n >= 1 && n <= 35) || (n >= 61 && n <= 68); }

PaintScheme German(const std::string& set, const TankModel& m) {
  PaintScheme s;
  s.marking = Marking::Balkenkreuz;
  const Color grey = Rgb(78, 84, 86), yellow = Rgb(176, 152, 96), green = Rgb(74, 86, 56), brown = Rgb(104, 68, 46);
  // The cold war flag is tested before the other sets, so such a model gets this scheme even for
  // "1" or "_YB".
  if (m.coldWar || set == "4" || set == "_v4") {
    s.id = "bw";
    s.base = Rgb(92, 96, 66);  // Bundeswehr yellow-olive
    s.camo1 = Rgb(60, 58, 44);
    s.camo2 = Rgb(78, 84, 58);
    s.camo = Camo::None;
    s.marking = Marking::IronCross;
  } else if (set == "1" || set == "_v1" || set == "_DG") {
    s.id = "grey";
    s.base = grey;
  } else if (set == "_YB") {
    s.id = "afrika";
    s.base = Rgb(170, 140, 92);
    s.camo1 = Rgb(120, 118, 96);
    s.camo = Camo::Blotches;
    // With camo2 equal to the base, the second noise layer of Blotches paints nothing visible and
    // only camo1 patches show.
    s.camo2 = s.base;
  } else if (set == "2" || set == "_v2" || set == "_DY" || set.empty()) {
    s.id = "yellow";
    s.base = yellow;
  } else {  // "3", "_v3", "_3C": dark yellow with green and brown
    s.id = "three";
    s.base = yellow;
    s.camo1 = green;
    s.camo2 = brown;
    s.camo = Camo::Blotches;
    // The id stays "three" for both patterns, so code that needs to tell them apart must look at
    // camo.
    if (m.number == 7 || m.number == 8 || m.number == 12 || m.number == 22 || m.number == 35) s.camo = Camo::Ambush;
  }
  return s;
}

PaintScheme National(const TankModel& m, const std::string& key) {
  PaintScheme s;
  int n = m.number;
  // The number ranges win over the maker. The maker counts only for numbers outside all three, and
  // one that is neither France nor Israel ends in the last branch.
  bool uk = (n >= 101 && n <= 161);
  bool ussr = (n >= 201 && n <= 264);
  bool usa = (n >= 301 && n <= 361);
  if (uk) {
    s.marking = Marking::Roundel;
    if (key == "_EA") {
      s.id = "ukdesert";
      s.base = Rgb(196, 176, 128);
      s.camo1 = Rgb(96, 98, 84);
      s.camo2 = Rgb(150, 120, 86);
      s.camo = Camo::Caunter;
    } else if (key == "UK1944" || key == "_UN" || (key.empty() && n >= 103 && n <= 111 && false)) {
      s.id = "ukod";
      s.base = Rgb(86, 84, 56);  // olive drab
    } else if (m.coldWar) {
      s.id = "ukbronze";
      s.base = Rgb(64, 72, 52);  // deep bronze green
    } else {
      s.id = "ukearly";
      s.base = Rgb(104, 96, 66);  // service drab
      s.camo1 = Rgb(70, 72, 56);
      s.camo = Camo::Bands;
    }
    // SchemeFor sends British numbers with "_UN" straight here, so the star is set at this point
    // and the id stays "ukod" without the "un" suffix.
    if (key == "_UN") s.marking = Marking::UnStar;
  } else if (ussr) {
    s.id = m.coldWar ? "sovcold" : "soviet";
    s.base = m.coldWar ? Rgb(74, 88, 58) : Rgb(82, 94, 56);
    s.marking = Marking::RedStar;
  } else if (usa) {
    s.id = m.coldWar ? "uscold" : "usod";
    s.base = m.coldWar ? Rgb(78, 82, 56) : Rgb(90, 88, 58);
    s.marking = Marking::WhiteStar;
  } else if (m.maker == Maker::France) {
    s.id = "french";
    s.base = Rgb(88, 90, 62);
    s.marking = Marking::FrenchRoundel;
  } else if (m.maker == Maker::Israel) {
    s.id = "idf";
    s.base = Rgb(150, 144, 112);
    s.marking = Marking::StarOfDavid;
  } else {
    s.id = "egypt";
    s.base = Rgb(186, 160, 110);
    s.camo1 = Rgb(110, 112, 78);
    s.camo = Camo::Stripes;
    s.marking = Marking::EgyptRoundel;
  }
  return s;
}

}  // namespace

PaintScheme SchemeFor(const TankModel& m, const std::string& key) {
  PaintScheme s;
  if (key == "_NKA") {
    // The empty key gives the plain national scheme; the id, base, pattern and marking are then
    // replaced, and leftover camo colours do not matter once camo is None.
    s = National(m, "");
    s.id = "nka";
    s.base = Rgb(80, 92, 58);
    s.camo = Camo::None;
    s.marking = Marking::NkStar;
  } else if (key == "_EGY") {
    s.id = "egypt";
    s.base = Rgb(186, 160, 110);
    s.camo1 = Rgb(110, 112, 78);
    s.camo = Camo::Stripes;
    s.marking = Marking::EgyptRoundel;
  } else if (key == "_ISR") {
    s.id = "idf";
    s.base = Rgb(150, 144, 112);  // sand grey
    s.marking = Marking::StarOfDavid;
  } else if (key == "_UN" && !(m.number >= 101 && m.number <= 161)) {
    // Must stay ahead of the German test, or a number such as 5 with this key would be painted by
    // German, which has no case for it.
    s = National(m, key);
    s.id += "un";
    s.marking = Marking::UnStar;
  } else if (IsGermanNumber(m.number)) {
    s = German(key, m);
  } else {
    s = National(m, key);
  }
  s.tracks = Rgb(62, 58, 54);
  // Whole ids are compared, so an id with "un" appended, such as "idfun", keeps the darker tracks.
  if (s.id == "egypt" || s.id == "afrika" || s.id == "ukdesert" || s.id == "idf") s.tracks = Rgb(84, 76, 66);
  return s;
}

Paint SurfacePaint(const PaintScheme& s, float k, uint32_t seed) {
  // The scheme is captured by value, so the paint stays valid after the caller's scheme is gone.
  return [s, k, seed](Vec2 p) {
    Color c = s.base;
    switch (s.camo) {
      case Camo::None:
        break;
      case Camo::Blotches: {
        // The two layers use different seeds and offsets so that their patches do not coincide.
        // Where both pass their threshold, camo1 wins.
        float a = Fbm(p.x * 0.55f, p.y * 0.55f, seed + 11, 3);
        float b = Fbm(p.x * 0.6f + 7, p.y * 0.6f - 3, seed + 23, 3);
        if (a > 0.6f)
          c = s.camo1;
        else if (b > 0.63f)
          c = s.camo2;
        break;
      }
      case Camo::Ambush: {
        float a = Fbm(p.x * 0.5f, p.y * 0.5f, seed + 11, 3);
        float b = Fbm(p.x * 0.55f + 7, p.y * 0.55f - 3, seed + 23, 3);
        if (a > 0.58f)
          c = s.camo1;
        else if (b > 0.62f)
          c = s.camo2;
        // Little yellow dots on the dark patches.
        float gx = p.x * 4.0f, gy = p.y * 4.0f;
        // Cells are a quarter of a metre wide, and fx and fy run from -0.5 to 0.5 around the
        // cell's centre. The limit 0.045 is a radius of about 0.21 cells, so a dot is roughly 5 cm
        // in radius.
        float fx = gx - std::floor(gx) - 0.5f, fy = gy - std::floor(gy) - 0.5f;
        if ((a > 0.58f || b > 0.62f) && fx * fx + fy * fy < 0.045f) c = s.base;
        break;
      }
      case Camo::Stripes: {
        // The noise bends the phase by up to 6 radians, which makes the stripes wavy. The sine is
        // above 0.55 for about 31% of a cycle, and that is the share of camo1.
        float w = std::sin(p.x * 1.6f + 2.0f * Fbm(p.x * 0.4f, p.y * 0.4f, seed, 2) * 3.0f + p.y * 0.8f);
        if (w > 0.55f) c = s.camo1;
        break;
      }
      case Camo::Caunter: {
        float v = p.x * 0.7f + p.y * 0.35f;
        // Subtracting the floor keeps f in 0 to 1 for negative v too: -0.1 gives 0.9. Along x the
        // pattern repeats every 1 / 0.7 = 1.43 m, with 22% camo1, 14% camo2 and the rest base.
        float f = v - std::floor(v);
        if (f < 0.22f)
          c = s.camo1;
        else if (f < 0.36f)
          c = s.camo2;
        break;
      }
      case Camo::Bands: {
        // The lower frequency along x stretches the patches about two and a half times in that
        // direction.
        float a = Fbm(p.x * 0.35f, p.y * 0.9f, seed + 5, 3);
        if (a > 0.62f) c = s.camo1;
        break;
      }
    }
    // Weathering: broad uneven fading and fine grain.
    float fade = Fbm(p.x * 0.9f, p.y * 0.9f, seed + 101, 3) - 0.5f;
    float grain = Noise2(p.x * 22.0f, p.y * 22.0f, seed + 7) - 0.5f;
    // Both noises lie within -0.5 to 0.5. With dirt at 0.35, fading moves the brightness by at
    // most about 11% and grain by 3%, so k remains the main factor.
    float kk = k * (1.0f + fade * 0.16f * (1 + s.dirt) + grain * 0.06f);
    return Shade(c, kk);
  };
}

void DrawMarking(Painter& p, Marking m, float x, float y, float size) {
  const Color white = Rgb(236, 236, 228), black = Rgb(22, 22, 22), red = Rgb(196, 36, 30), blue = Rgb(30, 64, 150);
  float h = size * 0.5f;
  switch (m) {
    case Marking::None:
      break;
    case Marking::Balkenkreuz: {
      float t = size * 0.2f;  // arm half width of the white outline
      p.FillRect(x - h, y - t, size, 2 * t, white);
      p.FillRect(x - t, y - h, 2 * t, size, white);
      // For size 1 the white arms are 0.4 wide and 1 long, the black ones 0.22 wide and 0.82 long,
      // which leaves a 0.09 rim on every side.
      float b = t * 0.55f, hb = h * 0.82f;
      p.FillRect(x - hb, y - b, 2 * hb, 2 * b, black);
      p.FillRect(x - b, y - hb, 2 * b, 2 * hb, black);
      break;
    }
    case Marking::IronCross: {
      // One outline of twelve points walks round all four arms, each flaring from n at the centre
      // to w at the tip. Scaling everything by s lets the smaller black cross leave a white rim.
      auto arm = [&](float s, Color c) {
        float hh = h * s, n = size * 0.09f * s, w = size * 0.3f * s;
        std::vector<Vec2> pts = {{x - n, y - n},  {x - w, y - hh}, {x + w, y - hh}, {x + n, y - n},
                                 {x + hh, y - w}, {x + hh, y + w}, {x + n, y + n},  {x + w, y + hh},
                                 {x - w, y + hh}, {x - n, y + n},  {x - hh, y + w}, {x - hh, y - w}};
        p.FillPoly(pts, c);
      };
      arm(1.0f, white);
      arm(0.78f, black);
      break;
    }
    case Marking::Roundel:
    case Marking::FrenchRoundel: {
      bool fr = m == Marking::FrenchRoundel;
      // Discs go from largest to smallest, each covering the middle of the one before, so the
      // order of these calls makes the rings.
      p.FillEllipse(x, y, h, h, fr ? red : blue);
      p.FillEllipse(x, y, h * 0.66f, h * 0.66f, white);
      p.FillEllipse(x, y, h * 0.33f, h * 0.33f, fr ? blue : red);
      break;
    }
    case Marking::RedStar:
      // The larger dark star goes first and shows only as an outline round the red one.
      p.FillPoly(StarPoints(x, y, h * 1.05f, h * 0.45f, 5), Rgb(120, 20, 16));
      p.FillPoly(StarPoints(x, y, h * 0.9f, h * 0.38f, 5), red);
      break;
    case Marking::WhiteStar:
    case Marking::UnStar:
      p.FillRing(x, y, h * 0.86f, h, white);
      p.FillPoly(StarPoints(x, y, h * 0.84f, h * 0.34f, 5), white);
      break;
    case Marking::NkStar:
      p.FillEllipse(x, y, h, h, blue);
      p.FillEllipse(x, y, h * 0.8f, h * 0.8f, white);
      p.FillPoly(StarPoints(x, y, h * 0.76f, h * 0.31f, 5), red);
      break;
    case Marking::EgyptRoundel:
      p.FillEllipse(x, y, h, h, black);
      p.FillEllipse(x, y, h * 0.66f, h * 0.66f, white);
      p.FillEllipse(x, y, h * 0.33f, h * 0.33f, red);
      break;
    case Marking::StarOfDavid: {
      p.FillEllipse(x, y, h, h, white);
      auto tri = [&](float rot) {
        std::vector<Vec2> o, i;
        for (int k = 0; k < 3; ++k) {
          float a = (rot + 120.0f * k - 90.0f) * 3.14159265f / 180.0f;
          o.push_back({x + std::cos(a) * h * 0.8f, y + std::sin(a) * h * 0.8f});
          i.push_back({x + std::cos(a) * h * 0.56f, y + std::sin(a) * h * 0.56f});
        }
        // Reversing the inner triangle makes its winding cancel the outer one, so FillPath leaves
        // the middle open and only a blue band is drawn.
        std::vector<Vec2> ir(i.rbegin(), i.rend());
        p.FillPath({o, ir}, Solid(blue));
      };
      tri(0);
      tri(180);
      break;
    }
  }
}

}  // namespace art
