// Flags, icons, the strengthening bars and the UI skin.
#include <cmath>
#include <memory>

#include "tools/art/ArtSets.h"
#include "tools/art/PaintScheme.h"
#include "tools/art/TankModels.h"
#include "tools/art/TankPainter.h"

namespace art {

namespace {

const Color kWhite = Rgb(245, 245, 240), kRed = Rgb(200, 30, 40), kBlue = Rgb(20, 50, 130), kBlack = Rgb(20, 20, 20);
const Color kGold = Rgb(250, 204, 40), kGreen = Rgb(20, 120, 60);

// Several flags below use plain pixel positions that fit 120 x 80, such as the stars of
// flags_China, so changing this size means moving them too.
constexpr int kFlagW = 120, kFlagH = 80;

void Stripes3(Painter& p, Color a, Color b, Color c) {
  // The first two bands are half a pixel too tall and the next band covers the excess. Band
  // borders fall at 26.67 and 53.33, where edges that merely touch could let the empty background
  // show through.
  p.FillRect(0, 0, kFlagW, kFlagH / 3.0f + 0.5f, a);
  p.FillRect(0, kFlagH / 3.0f, kFlagW, kFlagH / 3.0f + 0.5f, b);
  p.FillRect(0, 2 * kFlagH / 3.0f, kFlagW, kFlagH / 3.0f, c);
}

void Star(Painter& p, float x, float y, float r, Color c, float rot = 0) {
  p.FillPoly(StarPoints(x, y, r, r * 0.4f, 5, rot), c);
}

void HammerSickle(Painter& p, float x, float y, float s) {
  // Sickle: a thick crescent; hammer: a handle with a head, crossed.
  auto outer = EllipsePoints(x, y, s, s, 40);
  auto inner = EllipsePoints(x + s * 0.25f, y - s * 0.2f, s * 0.8f, s * 0.8f, 40);
  // Reversing the inner circle gives it the opposite winding, so the area shared with the outer
  // circle cancels out and a crescent remains.
  std::vector<Vec2> ir(inner.rbegin(), inner.rend());
  p.Push();
  p.FillPath({outer, ir}, Solid(kGold));
  p.Pop();
  p.Line({x - s * 0.7f, y - s * 0.7f}, {x + s * 0.8f, y + s * 0.8f}, s * 0.22f, kGold);
  p.Line({x - s * 0.95f, y - s * 0.35f}, {x - s * 0.35f, y - s * 0.95f}, s * 0.3f, kGold);
}

// The name selects the design, and the cloth shading and border then go over whichever was drawn.
// A name without a branch yields only that shading and border on an empty image, so a new flag
// needs a branch here as well as an entry in the list in UiArtJobs.
Image DrawFlag(const std::string& name) {
  Image img(kFlagW, kFlagH);
  Painter p(img);
  float W = kFlagW, H = kFlagH;
  if (name == "flags_Germany") {
    p.FillRect(0, 0, W, H, Rgb(96, 104, 96));
    DrawMarking(p, Marking::Balkenkreuz, W / 2, H / 2, H * 0.7f);
  } else if (name == "flags_Germany_new") {
    Stripes3(p, kBlack, Rgb(221, 0, 0), Rgb(255, 206, 0));
  } else if (name == "flags_uk") {
    p.FillRect(0, 0, W, H, Rgb(1, 33, 105));
    // The layers depend on this order: white diagonals, red diagonals, white cross, red cross. The
    // 26 pixel white cross under the 16 pixel red one leaves a 5 pixel white margin on each side.
    p.Line({0, 0}, {W, H}, 16, kWhite);
    p.Line({W, 0}, {0, H}, 16, kWhite);
    p.Line({0, 0}, {W, H}, 5, kRed);
    p.Line({W, 0}, {0, H}, 5, kRed);
    p.FillRect(W / 2 - 13, 0, 26, H, kWhite);
    p.FillRect(0, H / 2 - 13, W, 26, kWhite);
    p.FillRect(W / 2 - 8, 0, 16, H, kRed);
    p.FillRect(0, H / 2 - 8, W, 16, kRed);
  } else if (name == "flags_ussr" || name == "flags_ussr_new") {
    p.FillRect(0, 0, W, H, Rgb(204, 0, 0));
    bool nw = name == "flags_ussr_new";
    HammerSickle(p, 24, 34, nw ? 10 : 11);
    Star(p, 24, 14, nw ? 5 : 6, kGold);
    // The ring has the colour of the field, so it is visible only where it cuts through the points
    // of the star.
    if (!nw) p.FillRing(24, 14, 4.2f, 5.2f, Rgb(204, 0, 0));
  } else if (name == "flags_usa" || name == "flags_usa_new") {
    // Even stripes are red, so the first and the last of the 13 are red. The extra 0.3 pixel
    // overlaps the next stripe to hide the seam.
    for (int i = 0; i < 13; ++i) p.FillRect(0, i * H / 13, W, H / 13 + 0.3f, i % 2 ? kWhite : Rgb(178, 34, 52));
    // The canton is seven stripes high, about 43 of the 80 pixels, so its lower edge meets a
    // stripe border.
    float cw = W * 0.42f, ch = H * 7 / 13;
    p.FillRect(0, 0, cw, ch, Rgb(60, 59, 110));
    if (name == "flags_usa") {
      // Six rows of eight make 48 stars, each in the middle of its cell.
      for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) Star(p, cw * (c + 0.5f) / 8, ch * (r + 0.5f) / 6, 2.0f, kWhite);
    } else {
      for (int r = 0; r < 9; ++r) {
        // Rows alternate between six and five stars, 5 * 6 + 4 * 5 = 50 in all. The rows of five
        // start half a cell further right, which staggers them.
        int n = r % 2 ? 5 : 6;
        for (int c = 0; c < n; ++c) Star(p, cw * (c + (r % 2 ? 1.0f : 0.5f)) / 6, ch * (r + 0.5f) / 9, 1.8f, kWhite);
      }
    }
  } else if (name == "flags_NKA") {
    p.FillRect(0, 0, W, H, Rgb(2, 79, 162));
    // The white band reaches from 0.17 to 0.83 of the height and the red one from 0.21 to 0.79, so
    // a white line of 3.2 pixels stays visible above and below the red.
    p.FillRect(0, H * 0.17f, W, H * 0.66f, kWhite);
    p.FillRect(0, H * 0.21f, W, H * 0.58f, Rgb(237, 28, 39));
    p.FillEllipse(W * 0.36f, H / 2, H * 0.21f, H * 0.21f, kWhite);
    Star(p, W * 0.36f, H / 2, H * 0.2f, Rgb(237, 28, 39));
  } else if (name == "flags_ROK") {
    p.FillRect(0, 0, W, H, kWhite);
    float cx = W / 2, cy = H / 2, r = H * 0.25f;
    // Moving the origin to the disc's centre lets the whole emblem be drawn level and tilted in
    // one go. The matching Pop must come before the trigrams, which set their own position and
    // angle from the flag's corner.
    p.Push();
    p.Translate(cx, cy);
    p.Rotate(33.7f);
    p.FillEllipse(0, 0, r, r, Rgb(0, 71, 160));
    p.FillPoly(
        [&] {
          std::vector<Vec2> v;
          for (int i = 0; i <= 24; ++i) {
            // The angle runs from pi to 2 pi, where the sine is negative. With y pointing down,
            // that is the upper half of the disc, and the polygon closes along the diameter.
            float a = 3.14159265f * (1 + float(i) / 24);
            v.push_back({r * std::cos(a), r * std::sin(a)});
          }
          return v;
        }(),
        Rgb(205, 46, 58));
    // Two discs of half the radius bend the straight divide into an S: the red one bulges into the
    // blue half on the left, the blue one into the red half on the right. Both must come after the
    // half disc.
    p.FillEllipse(-r / 2, 0, r / 2, r / 2, Rgb(205, 46, 58));
    p.FillEllipse(r / 2, 0, r / 2, r / 2, Rgb(0, 71, 160));
    p.Pop();
    auto trigram = [&](float x, float y, float rot, int pattern) {
      p.Push();
      p.Translate(x, y);
      p.Rotate(rot);
      for (int k = 0; k < 3; ++k) {
        // Bit k of the pattern breaks bar k, counted from the top before the rotation. So 0 draws
        // three whole bars, 7 three broken ones, 5 breaks the outer two and 2 only the middle one.
        bool broken = pattern & (1 << k);
        float yy = -6 + k * 5;
        if (broken) {
          p.FillRect(-8, yy, 7, 3.2f, kBlack);
          p.FillRect(1, yy, 7, 3.2f, kBlack);
        } else {
          p.FillRect(-8, yy, 16, 3.2f, kBlack);
        }
      }
      p.Pop();
    };
    trigram(W * 0.2f, H * 0.22f, -56.3f, 0);
    trigram(W * 0.8f, H * 0.78f, -56.3f, 7);
    trigram(W * 0.8f, H * 0.22f, 56.3f, 5);
    trigram(W * 0.2f, H * 0.78f, 56.3f, 2);
  } else if (name == "flags_China") {
    p.FillRect(0, 0, W, H, Rgb(222, 41, 16));
    Star(p, 20, 20, 12, Rgb(255, 222, 0));
    Star(p, 40, 8, 4, Rgb(255, 222, 0), 20);
    Star(p, 48, 16, 4, Rgb(255, 222, 0), 40);
    Star(p, 48, 28, 4, Rgb(255, 222, 0), 0);
    Star(p, 40, 36, 4, Rgb(255, 222, 0), 20);
  } else if (name == "flags_EGY1952") {
    p.FillRect(0, 0, W, H, Rgb(0, 120, 60));
    auto outer = EllipsePoints(W * 0.42f, H / 2, 22, 22, 48);
    // The centres lie 8.4 pixels apart while the radii differ by only 4, so the smaller circle
    // breaks through the right side of the larger one and opens the crescent towards the stars.
    auto inner = EllipsePoints(W * 0.49f, H / 2, 18, 18, 48);
    std::vector<Vec2> ir(inner.rbegin(), inner.rend());
    p.FillPath({outer, ir}, Solid(kWhite));
    Star(p, W * 0.58f, H * 0.3f, 5, kWhite);
    Star(p, W * 0.62f, H * 0.5f, 5, kWhite);
    Star(p, W * 0.58f, H * 0.7f, 5, kWhite);
  } else if (name == "flags_EGY1958" || name == "flags_Syria1963") {
    Stripes3(p, Rgb(206, 17, 38), kWhite, kBlack);
    int n = name == "flags_EGY1958" ? 2 : 3;
    // Splitting the width into n + 1 parts spaces the stars evenly: at 40 and 80 for two, at 30,
    // 60 and 90 for three.
    for (int i = 0; i < n; ++i) Star(p, W * (i + 1) / (n + 1), H / 2, 9, Rgb(0, 122, 61));
  } else if (name == "flags_EGY1972") {
    Stripes3(p, Rgb(206, 17, 38), kWhite, kBlack);
    // The golden hawk of the federation, simplified.
    p.FillPoly({{W / 2, 30}, {W / 2 + 12, 34}, {W / 2 + 8, 50}, {W / 2, 54}, {W / 2 - 8, 50}, {W / 2 - 12, 34}},
               Rgb(192, 147, 0));
    p.FillEllipse(W / 2, 30, 4, 4, Rgb(192, 147, 0));
    p.FillRect(W / 2 - 9, 51, 18, 4, Rgb(192, 147, 0));
  } else if (name == "flags_ISR") {
    p.FillRect(0, 0, W, H, kWhite);
    p.FillRect(0, 8, W, 11, Rgb(0, 56, 184));
    p.FillRect(0, H - 19, W, 11, Rgb(0, 56, 184));
    auto tri = [&](float rot) {
      std::vector<Vec2> o, i;
      for (int k = 0; k < 3; ++k) {
        // The offset of -90 degrees puts the first corner at the top, since y points down. The
        // call with 180 then draws the inverted triangle over the upright one.
        float a = (rot + 120.0f * k - 90.0f) * 3.14159265f / 180.0f;
        o.push_back({W / 2 + std::cos(a) * 17, H / 2 + std::sin(a) * 17});
        i.push_back({W / 2 + std::cos(a) * 13, H / 2 + std::sin(a) * 13});
      }
      // The reversed inner triangle cuts the middle out and leaves only an outline. Corner radii
      // of 17 and 13 give sides 2 pixels thick, because a triangle's sides lie at half its corner
      // radius from the centre.
      std::vector<Vec2> ir(i.rbegin(), i.rend());
      p.FillPath({o, ir}, Solid(Rgb(0, 56, 184)));
    };
    tri(0);
    tri(180);
  }
  // Cloth shading and a thin border.
  p.FillRect(0, 0, W, H, [](Vec2 q) {
    // The darkening swings between 0 and 12 % black and repeats about every 79 pixels across. The
    // small y term slants the folds.
    return Color{0, 0, 0, 0.12f * (0.5f + 0.5f * std::sin(q.x * 0.08f + q.y * 0.02f))};
  });
  // The half-pixel inset centres the one-pixel line on the outermost pixels, so none of it falls
  // outside the image.
  p.Polyline({{0.5f, 0.5f}, {W - 0.5f, 0.5f}, {W - 0.5f, H - 0.5f}, {0.5f, H - 0.5f}}, 1.0f, Rgb(0, 0, 0, 0.5f), true);
  return img;
}

// A rounded panel with a bevel, the base of the skin. The gloss covers the
// top 40 % of a button; a container's gloss must end inside its nine-slice
// border (`glossPx`), else the stretched middle carries it down the panel.
Image Panel(int w, int h, float r, Color top, Color bottom, Color edge, float edgeW = 3, float glossPx = -1) {
  Image img(w, h);
  Painter p(img);
  // The full shape is filled with the edge colour first, and the smaller gradient shape on top
  // leaves a rim edgeW wide. Reducing the inner radius by the same amount keeps the rim even round
  // the corners.
  p.FillRoundRect(0, 0, float(w), float(h), r, edge);
  p.FillRoundRect(edgeW, edgeW, w - 2 * edgeW, h - 2 * edgeW, std::max(1.0f, r - edgeW),
                  LinearGradient({0, 0}, top, {0, float(h)}, bottom));
  // Zero is a valid gloss height, and only a negative value selects the 40 %. A button 56 high
  // with a 3 pixel edge gets 20 pixels; the Panel skin passes 12, so its gloss runs from 5 to 17,
  // inside its border of 20.
  const float gloss = glossPx >= 0 ? glossPx : (h - 2 * edgeW) * 0.4f;
  p.FillRoundRect(edgeW + 2, edgeW + 2, w - 2 * edgeW - 4, gloss, std::max(1.0f, r - edgeW - 2),
                  Solid(Rgb(255, 255, 255, 0.12f)));
  return img;
}

Image TankIcon(int number, int size, Color ring) {
  Image img(size, size);
  Painter p(img);
  float c = size / 2.0f;
  p.FillEllipse(c, c, c - 1, c - 1, ring);
  p.FillEllipse(c, c, c - 7, c - 7, LinearGradient({0, 0}, Rgb(236, 226, 196), {0, float(size)}, Rgb(176, 164, 130)));
  // An unknown model number is no error here: the icon then stays an empty badge.
  if (const TankModel* m = FindModel(number)) {
    Image side = DrawSideView(*m, SchemeFor(*m, ""), 10);
    // Taking the smaller ratio fits the tank both ways without distorting it. At size 128 the room
    // is 106 x 88, so a side view of 300 x 100 shrinks by 0.353 to 106 x 35.
    float k = std::min((size - 22.0f) / side.Width(), (size - 40.0f) / side.Height());
    img.DrawScaled(side, c - side.Width() * k / 2, c - side.Height() * k / 2 + 4, side.Width() * k, side.Height() * k);
  }
  return img;
}

SheetJob Single(const std::string& path, std::function<Image()> draw) {
  // The sprite is named after the last part of the path. Without a slash, rfind gives npos, and
  // adding 1 wraps to 0, so "iconMap" is used whole.
  SheetJob j{path, 100, {path.substr(path.rfind('/') + 1)}, nullptr, false};
  // The drawing function is captured by value because the job outlives this call. The index is
  // ignored, as the job has just one sprite.
  j.draw = [draw](size_t) {
    SheetSprite s;
    s.image = draw();
    return s;
  };
  j.single = true;
  return j;
}

}  // namespace

// Collects the jobs without drawing anything: each holds a function that paints a sprite when
// called with its index. That index counts along the job's spriteNames, so names and drawing code
// must stay in the same order.
std::vector<SheetJob> UiArtJobs() {
  std::vector<SheetJob> jobs;
  // Flags.
  SheetJob flags{"flags",
                 100,
                 {"flags_Germany", "flags_Germany_new", "flags_uk", "flags_ussr", "flags_ussr_new", "flags_usa",
                  "flags_usa_new", "flags_NKA", "flags_ROK", "flags_China", "flags_EGY1952", "flags_EGY1958",
                  "flags_EGY1972", "flags_Syria1963", "flags_ISR"},
                 nullptr,
                 true};
  // The closure takes its own copy of the names, because flags is moved into the list just below
  // and is a local anyway.
  auto flagNames = flags.spriteNames;
  flags.draw = [flagNames](size_t i) {
    SheetSprite s;
    s.image = DrawFlag(flagNames[i]);
    return s;
  };
  jobs.push_back(std::move(flags));

  // Icons of the stage screen's map/enemy switch.
  jobs.push_back(Single("iconMap", [] {
    Image img(128, 128);
    Painter p(img);
    std::vector<Vec2> sheet = {{14, 26}, {46, 16}, {82, 28}, {114, 18}, {114, 102}, {82, 112}, {46, 100}, {14, 110}};
    p.FillPoly(sheet, Rgb(60, 50, 36));
    p.Push();
    // Scaling between the two translations shrinks the sheet about the icon's centre instead of
    // its corner: x = 14 moves to 17. The darker, full-size copy underneath remains as a rim.
    p.Translate(64, 64);
    p.Scale(0.94f, 0.92f);
    p.Translate(-64, -64);
    p.FillPoly(sheet, Rgb(226, 208, 160));
    p.Pop();
    p.FillPoly({{46, 18}, {82, 30}, {82, 110}, {46, 98}}, Rgb(204, 186, 140));
    p.Polyline({{22, 80}, {40, 62}, {60, 70}, {78, 48}, {104, 40}}, 4, Rgb(170, 40, 30));
    p.FillEllipse(96, 84, 10, 10, Rgb(60, 110, 50));
    p.FillEllipse(30, 44, 8, 8, Rgb(60, 110, 50));
    Star(p, 104, 40, 8, Rgb(170, 40, 30));
    return img;
  }));
  jobs.push_back(Single("iconTank", [] { return TankIcon(4, 128, Rgb(70, 70, 60)); }));
  // Event icons: the event's own tank on a badge in the country's colour.
  const struct {
    const char* name;
    int tank;
    Color ring;
  } events[] = {{"iconEvent1", 11, Rgb(90, 90, 90)},         {"iconEvent2", 13, Rgb(90, 90, 90)},
                {"iconEvent3", 13, Rgb(150, 120, 40)},       {"iconEvent1_uk", 110, Rgb(30, 60, 140)},
                {"iconEvent2_uk", 111, Rgb(30, 60, 140)},    {"iconEvent3_uk", 136, Rgb(150, 30, 40)},
                {"iconEvent1_ussr", 209, Rgb(170, 20, 20)},  {"iconEvent2_ussr", 223, Rgb(170, 20, 20)},
                {"iconEvent3_ussr", 236, Rgb(200, 160, 30)}, {"iconEvent1_usa", 313, Rgb(40, 60, 110)},
                {"iconEvent2_usa", 322, Rgb(40, 60, 110)},   {"iconEvent3_usa", 333, Rgb(150, 30, 40)}};
  for (const auto& e : events) {
    // The table is local to this function, while the closures run later. Capturing copies of the
    // number and the colour, not the entry itself, keeps them valid.
    int tank = e.tank;
    Color ring = e.ring;
    jobs.push_back(Single(e.name, [tank, ring] { return TankIcon(tank, 128, ring); }));
  }

  // Strengthening bars: empty, bought, pending, all ten bought.
  SheetJob bars{"UpDownBar", 100, {"UpDownBar_0", "UpDownBar_1", "UpDownBar_2", "UpDownBar_3"}, nullptr, true};
  bars.draw = [](size_t i) {
    // Both colour lists follow the order of the four sprite names above, so the index must stay
    // below 4.
    const Color tops[4] = {Rgb(70, 70, 66), Rgb(110, 200, 90), Rgb(250, 220, 80), Rgb(255, 190, 60)};
    const Color bots[4] = {Rgb(40, 40, 38), Rgb(40, 120, 40), Rgb(200, 150, 20), Rgb(210, 110, 20)};
    SheetSprite s;
    s.image = Panel(20, 44, 4, tops[i], bots[i], Rgb(20, 20, 18), 2);
    return s;
  };
  jobs.push_back(std::move(bars));

  // The UI skin: nine-slice panels and buttons, marks, gauges and the
  // battle controls.
  struct SkinItem {
    const char* name;
    // Width of the nine-slice border in pixels, used for all four sides; marks and controls that
    // are not sliced have 0.
    int border;
    std::function<Image()> draw;
  };
  // The table is shared because the job's draw function needs it after this function returns, and
  // copies of that function can then use one table.
  auto skin = std::make_shared<std::vector<SkinItem>>(std::vector<SkinItem>{
        {"Button", 16, [] { return Panel(96, 56, 14, Rgb(120, 128, 96), Rgb(62, 68, 48), Rgb(28, 30, 24)); }},
        {"ButtonPressed", 16, [] { return Panel(96, 56, 14, Rgb(70, 76, 56), Rgb(100, 108, 80), Rgb(28, 30, 24)); }},
        {"ButtonDisabled", 16, [] { return Panel(96, 56, 14, Rgb(110, 110, 106), Rgb(80, 80, 78), Rgb(48, 48, 46)); }},
        {"ButtonRed", 16, [] { return Panel(96, 56, 14, Rgb(200, 70, 50), Rgb(120, 30, 24), Rgb(40, 16, 12)); }},
        {"Panel", 20,
         [] { return Panel(96, 96, 16, Rgb(64, 66, 56, 0.94f), Rgb(40, 42, 36, 0.94f), Rgb(150, 140, 100), 3, 12); }},
        {"Dialog", 24,
         [] { return Panel(128, 128, 20, Rgb(236, 226, 196), Rgb(200, 188, 152), Rgb(80, 66, 40), 5, 14); }},
        {"HeaderBar", 24, [] {
             Image img = Panel(160, 96, 8, Rgb(56, 60, 48), Rgb(28, 30, 24), Rgb(150, 130, 70));
             Painter p(img);
             // Twelve rivets, from x = 10 to 142, sit in the bottom 24 pixels that belong to the
             // border.
             for (int x = 10; x < 150; x += 12) p.FillEllipse(float(x), 88, 2, 2, Rgb(150, 130, 70));
             return img;
         }},
        {"ListSlot", 14, [] { return Panel(96, 64, 10, Rgb(92, 96, 80), Rgb(60, 62, 52), Rgb(30, 30, 26)); }},
        {"ListSlotSelected", 14, [] { return Panel(96, 64, 10, Rgb(140, 150, 90), Rgb(90, 100, 50), Rgb(250, 210, 80)); }},
        {"CheckMark", 0, [] {
             Image img(64, 64);
             Painter p(img);
             // The wider dark stroke goes first, so about 2.5 pixels of it frame the bright stroke
             // on either side.
             p.Polyline({{10, 34}, {26, 50}, {54, 14}}, 12, Rgb(20, 60, 20));
             p.Polyline({{12, 34}, {26, 47}, {52, 15}}, 7, Rgb(110, 220, 90));
             return img;
         }},
        {"LockMark", 0, [] {
             Image img(64, 64);
             Painter p(img);
             // The shackle is a full ring centred on the top edge of the body; the body, drawn
             // afterwards, hides its lower half.
             p.FillRing(32, 26, 10, 16, Rgb(60, 60, 60));
             p.FillRoundRect(12, 26, 40, 32, 6, LinearGradient({0, 26}, Rgb(250, 210, 80), {0, 58}, Rgb(170, 120, 20)));
             p.FillEllipse(32, 40, 5, 5, Rgb(40, 30, 10));
             p.FillRect(30, 40, 4, 10, Rgb(40, 30, 10));
             return img;
         }},
        // Menu icons: the music and the sound effects (settings), paint schemes (encyclopedia).
        {"IconMusic", 0, [] {
             Image img(96, 96);
             Painter p(img);
             const Color ink = Rgb(237, 226, 188);
             p.FillPoly({{34, 22}, {80, 12}, {80, 24}, {34, 34}}, ink);
             p.FillRect(31, 24, 6, 50, ink);
             p.FillRect(77, 14, 6, 50, ink);
             p.FillEllipse(26, 76, 12, 9, ink);
             p.FillEllipse(72, 66, 12, 9, ink);
             return img;
         }},
        {"IconSound", 0, [] {
             Image img(96, 96);
             Painter p(img);
             const Color ink = Rgb(237, 226, 188);
             p.FillRect(10, 36, 18, 24, ink);
             p.FillPoly({{26, 36}, {50, 16}, {50, 80}, {26, 60}}, ink);
             // Two waves in front of the speaker.
             for (float r : {16.0f, 30.0f}) {
               std::vector<Vec2> arc;
               for (int k = -4; k <= 4; ++k) {
                 // Nine points from -0.64 to 0.64 radians, about 37 degrees to either side, make
                 // an arc that opens to the right of the speaker.
                 const float a = 0.16f * static_cast<float>(k);
                 arc.push_back({52 + r * std::cos(a), 48 + r * std::sin(a)});
               }
               p.Polyline(arc, 6, ink);
             }
             return img;
         }},
        {"IconPalette", 0, [] {
             Image img(96, 96);
             Painter p(img);
             p.FillEllipse(48, 50, 42, 36, Rgb(40, 30, 20));
             p.FillEllipse(48, 48, 40, 34, Rgb(214, 186, 140));
             p.FillEllipse(62, 68, 8, 7, Rgb(90, 70, 50));
             const Color paints[] = {Rgb(70, 80, 60), Rgb(200, 170, 90), Rgb(120, 80, 50), Rgb(90, 100, 110)};
             const Vec2 spots[] = {{26, 42}, {40, 26}, {60, 26}, {74, 42}};
             for (int k = 0; k < 4; ++k) p.FillEllipse(spots[k].x, spots[k].y, 8, 8, paints[k]);
             return img;
         }},
        {"GaugeFrame", 8, [] { return Panel(64, 24, 6, Rgb(30, 30, 28), Rgb(50, 50, 46), Rgb(200, 190, 150), 2); }},
        {"GaugeLife", 6, [] { return Panel(64, 20, 5, Rgb(140, 230, 100), Rgb(40, 150, 40), Rgb(20, 60, 20), 1); }},
        {"GaugeReload", 6, [] { return Panel(64, 20, 5, Rgb(255, 220, 100), Rgb(220, 140, 30), Rgb(90, 50, 10), 1); }},
        {"JoystickBase", 0, [] {
             Image img(256, 256);
             Painter p(img);
             p.FillEllipse(128, 128, 124, 124, Rgb(20, 20, 20, 0.35f));
             p.FillRing(128, 128, 112, 124, Rgb(230, 230, 220, 0.55f));
             for (int k = 0; k < 4; ++k) {
                 // Push and Pop inside the loop start every turn from the unrotated state; without
                 // them the angles and offsets would add up. The one arrow, drawn pointing up,
                 // thus appears at 0, 90, 180 and 270 degrees.
                 p.Push();
                 p.Translate(128, 128);
                 p.Rotate(90.0f * k);
                 p.FillPoly({{0, -100}, {12, -84}, {-12, -84}}, Rgb(230, 230, 220, 0.6f));
                 p.Pop();
             }
             return img;
         }},
        {"JoystickKnob", 0, [] {
             Image img(120, 120);
             Painter p(img);
             p.FillEllipse(60, 62, 56, 56, Rgb(0, 0, 0, 0.35f));
             p.FillEllipse(60, 58, 54, 54, LinearGradient({0, 4}, Rgb(240, 240, 232), {0, 112}, Rgb(150, 150, 140)));
             // This gradient runs from dark to light, against that of the rim, which makes the
             // middle of the knob look hollow.
             p.FillEllipse(60, 58, 36, 36, LinearGradient({0, 22}, Rgb(170, 170, 160), {0, 94}, Rgb(230, 230, 222)));
             return img;
         }},
        {"FireButton", 0, [] {
             Image img(180, 180);
             Painter p(img);
             p.FillEllipse(90, 92, 86, 86, Rgb(0, 0, 0, 0.35f));
             // The face lies 4 pixels above the dark disc and is slightly smaller, so the dark one
             // shows as a shadow along the bottom.
             p.FillEllipse(90, 88, 84, 84, LinearGradient({0, 4}, Rgb(240, 90, 60), {0, 172}, Rgb(140, 20, 10)));
             p.FillRing(90, 88, 70, 76, Rgb(255, 220, 200, 0.6f));
             // A shell pointing up.
             p.FillRoundRect(78, 66, 24, 58, 3, Rgb(220, 180, 90));
             p.FillPoly({{78, 68}, {90, 36}, {102, 68}}, Rgb(190, 150, 70));
             p.FillRect(76, 118, 28, 8, Rgb(170, 120, 50));
             return img;
         }},
        {"LockButton", 0, [] {
             Image img(140, 140);
             Painter p(img);
             p.FillEllipse(70, 72, 66, 66, Rgb(0, 0, 0, 0.35f));
             p.FillEllipse(70, 68, 64, 64, LinearGradient({0, 4}, Rgb(90, 140, 220), {0, 132}, Rgb(20, 50, 120)));
             p.FillRing(70, 68, 26, 32, Rgb(240, 240, 240));
             for (int k = 0; k < 4; ++k) {
                 p.Push();
                 p.Translate(70, 68);
                 p.Rotate(90.0f * k);
                 p.FillRect(-3, -50, 6, 20, Rgb(240, 240, 240));
                 p.Pop();
             }
             p.FillEllipse(70, 68, 5, 5, Rgb(240, 60, 40));
             return img;
         }},
        {"LockOnMark", 0, [] {
             Image img(96, 96);
             Painter p(img);
             Color c = Rgb(255, 60, 40, 0.9f);
             for (int k = 0; k < 4; ++k) {
                 p.Push();
                 p.Translate(48, 48);
                 p.Rotate(90.0f * k);
                 // An L-shaped bracket for the upper left corner; the quarter turns about the
                 // centre carry it to the other three. Its outer corner ends up 4 pixels from the
                 // image edges.
                 p.FillPoly({{-44, -44}, {-20, -44}, {-20, -38}, {-38, -38}, {-38, -20}, {-44, -20}}, c);
                 p.Pop();
             }
             p.FillRing(48, 48, 8, 12, c);
             return img;
         }},
        {"BlackCover", 1, [] {
             Image img(8, 8);
             Painter p(img);
             p.FillRect(0, 0, 8, 8, Rgb(0, 0, 0));
             return img;
         }},
    });
  SheetJob skinJob{"UI/Skin", 100, {}, nullptr, true};
  // The names come from the same table that draw indexes, so an entry added to the table needs no
  // second list.
  for (const auto& it : *skin) skinJob.spriteNames.push_back(it.name);
  skinJob.draw = [skin](size_t i) {
    SheetSprite s;
    s.image = (*skin)[i].draw();
    int b = (*skin)[i].border;
    for (int& v : s.border) v = b;
    return s;
  };
  jobs.push_back(std::move(skinJob));

  return jobs;
}

}  // namespace art
