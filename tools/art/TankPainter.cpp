/*
 * Draws tank models as pictures built from plain shapes: separate hull and turret sprites, a
 * combined top view, a side view and a wreck. Each public function derives the geometry and a
 * seed, chooses the area to show in metres, and passes a drawing callback to Render, which sets up
 * the scale from metres to pixels. The part painters then work purely in metres and depend on
 * painting order, since later shapes cover earlier ones. State passes between them only through
 * the Painter, whose transform is restored by matching Push and Pop calls. Top and side views
 * repeat several proportions, so a change of shape in one usually needs the same change in the
 * other.
 */
#include "tools/art/TankPainter.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Counted in pixels, not metres, so Render adds it after scaling and it stays the same width at
// any resolution.
constexpr float kMargin = 2.0f;  // transparent pixels around each picture

// Slightly transparent, unlike the three colours below, so a little of what lies beneath an
// outline shows through.
const Color kOutline = Rgb(24, 24, 22, 0.85f);
const Color kSteel = Rgb(60, 60, 58);
const Color kDark = Rgb(30, 30, 28);
const Color kRubber = Rgb(36, 34, 32);

// The same model and scheme give the same seed on every run, so the hull sprite, turret sprite and
// static views share one pattern. Characters are mixed in one after another, which makes their
// order matter, and the cast to uint8_t stops characters above 127 from being sign-extended. An
// empty id leaves just the hash of the number.
uint32_t SeedOf(const TankModel& m, const PaintScheme& s) {
  uint32_t h = Hash32(static_cast<uint32_t>(m.number) * 7919u);
  for (char c : s.id) h = Hash32(h ^ static_cast<uint8_t>(c));
  return h;
}

// Drawn guns are never thinner than 5 cm in bore: 0.02 becomes 0.05, while 0.075 stays as it is.
float Bore(const TankGeometry& g) { return std::max(0.05f, g.gunBore); }

// ---- parts seen from above; frame in metres, x forward, y to the right ----

void TrackTop(Painter& p, const TankGeometry& g, const PaintScheme& s, float side) {
  float hl = g.hullLength, tw = g.trackWidth, W = g.hullWidth;
  // The sign of side picks the track. With a width of 3 and tracks of 0.5, the right band starts
  // at 1.0 and the left one at -1.5, so both end flush with the hull width.
  float y0 = side > 0 ? W / 2 - tw : -W / 2;
  float len = hl * 0.99f;
  p.FillRoundRect(-len / 2, y0, len, tw, tw * 0.35f, s.tracks);
  // Track links with their grousers.
  float pitch = std::clamp(hl / 46.0f, 0.13f, 0.2f);
  Color dark = Shade(s.tracks, 0.55f), light = Shade(s.tracks, 1.25f);
  // The pitch is at least 0.13, so the loop always advances: a 5 m hull would give 0.109 and is
  // raised to 0.13, a 7 m hull gives 0.152. Stopping 0.3 of a pitch early keeps the last dark bar,
  // 0.28 of a pitch long, inside the band.
  for (float x = -len / 2 + pitch * 0.5f; x < len / 2 - pitch * 0.3f; x += pitch) {
    p.FillRect(x, y0 + tw * 0.06f, pitch * 0.28f, tw * 0.88f, dark);
    p.FillRect(x + pitch * 0.45f, y0 + tw * 0.18f, pitch * 0.16f, tw * 0.64f, light);
  }
}

// Returns the upper hull as a polygon whose length and width are centred on the origin. HullTop
// relies on this when it scales the outline about the origin to get rims of even width.
std::vector<Vec2> HullOutline(const TankModel& m, const TankGeometry& g) {
  float hl = g.hullLength, W = g.hullWidth;
  // A 3 m hull with 0.5 m tracks gives 1.15, so the upper hull overlaps the inner 30 percent of
  // each track. HullTop computes the same value and the two must agree.
  float wd = W / 2 - g.trackWidth * 0.7f;  // half width of the upper hull
  float r = -hl / 2, f = hl / 2;
  switch (m.hull) {
    case HullForm::Pike:
      // The nose narrows over the front 16 percent to a quarter of the width. On a 6 m hull the
      // taper begins 0.96 m behind the bow.
      return {{r, -wd}, {f - hl * 0.16f, -wd}, {f, -wd * 0.25f}, {f, wd * 0.25f}, {f - hl * 0.16f, wd}, {r, wd}};
    case HullForm::Cast: {
      auto pts = RoundRectPoints(r, -wd, hl, 2 * wd, wd * 0.45f);
      return pts;
    }
    case HullForm::Apc:
      // This one model has a long tapering bow; the other carriers get a nearly square front with
      // 10 cm corners.
      if (m.number == 264)
        return {{r, -wd}, {f - hl * 0.22f, -wd}, {f, -wd * 0.35f}, {f, wd * 0.35f}, {f - hl * 0.22f, wd}, {r, wd}};
      return {{r, -wd}, {f - 0.1f, -wd}, {f, -wd + 0.1f}, {f, wd - 0.1f}, {f - 0.1f, wd}, {r, wd}};
    default: {
      // The corner cut grows with the hull but stops at 18 cm: a half width of 1.15 gives about
      // 0.17, and anything from 1.2 upwards gives the full 0.18.
      float c = std::min(0.18f, wd * 0.15f);
      return {{r + c, -wd}, {f - c, -wd}, {f, -wd + c}, {f, wd - c},
              {f - c, wd},  {r + c, wd},  {r, wd - c},  {r, -wd + c}};
    }
  }
}

void Grille(Painter& p, float x, float y, float w, float h, const PaintScheme& s) {
  p.FillRoundRect(x, y, w, h, std::min(w, h) * 0.12f, Shade(s.base, 0.55f));
  // Slats are about 12 cm apart, with at least three even on a tiny grille. A width of 0.65 gives
  // 5 slats and a step of 0.13, of which each slat fills 45 percent and the dark plate shows
  // between them.
  int n = std::max(3, static_cast<int>(w / 0.12f));
  float step = w / n;
  for (int i = 0; i < n; ++i)
    p.FillRect(x + i * step + step * 0.25f, y + h * 0.08f, step * 0.45f, h * 0.84f, Shade(s.base, 0.82f));
}

void Hatch(Painter& p, float x, float y, float r, const PaintScheme& s, uint32_t seed) {
  // The discs go from largest to smallest, so the first one survives as a dark ring around the
  // lid. The highlight sits towards negative y, the lit side in top views.
  p.FillEllipse(x, y, r * 1.12f, r * 1.12f, Shade(s.base, 0.55f));
  p.FillEllipse(x, y, r, r, SurfacePaint(s, 1.12f, seed));
  p.FillEllipse(x - r * 0.25f, y - r * 0.25f, r * 0.3f, r * 0.3f, Shade(s.base, 1.3f));
  p.FillRect(x - r * 0.1f, y - r * 0.8f, r * 0.2f, r * 0.5f, Shade(s.base, 0.7f));
}

// Paints from the ground up: tracks, fenders or skirts, hull, deck fittings, superstructure, ring
// and markings. The turret is left out because it may be a separate, turning picture.
void HullTop(Painter& p, const TankModel& m, const TankGeometry& g, const PaintScheme& s, uint32_t seed) {
  float hl = g.hullLength, W = g.hullWidth, tw = g.trackWidth;
  float wd = W / 2 - tw * 0.7f;
  float r = -hl / 2, f = hl / 2;
  // A carriage has neither tracks nor deck, so nothing at all is painted for it here; CarriageTop
  // draws towed guns.
  if (m.hull == HullForm::Carriage) return;
  TrackTop(p, g, s, -1);
  TrackTop(p, g, s, 1);
  // Fenders over the inner part of the tracks, or skirts over all of it.
  Paint fender = SurfacePaint(s, 0.82f, seed);
  if (m.skirts) {
    for (float side : {-1.0f, 1.0f}) {
      // Both sides mirror each other despite the different formulas. With width 3 and track 0.5
      // the skirts cover 1.025 to 1.51 and -1.51 to -1.025, a centimetre beyond the tracks.
      float y0 = side > 0 ? W / 2 - tw * 0.95f : -W / 2 - tw * 0.02f;
      p.FillRect(r + hl * 0.08f, y0, hl * 0.84f, tw * 0.97f, SurfacePaint(s, 0.9f, seed));
      // Plates are roughly 0.95 m long. A 6 m hull has 5.04 m of skirt, hence 5 plates, and the
      // loop starts at 1 so that only the four joints between them are drawn.
      int plates = std::max(3, static_cast<int>(hl * 0.84f / 0.95f));
      for (int i = 1; i < plates; ++i) {
        float x = r + hl * 0.08f + hl * 0.84f * i / plates;
        p.FillRect(x - 0.015f, y0, 0.03f, tw * 0.97f, Shade(s.base, 0.55f));
      }
    }
  } else {
    for (float side : {-1.0f, 1.0f}) {
      // The fender covers the inner 45 percent of the track: 1.0 to 1.225 on the right and -1.225
      // to -1.0 on the left for the same 3 m hull.
      float y0 = side > 0 ? W / 2 - tw : -W / 2 + tw * 0.55f;
      p.FillRect(r + 0.05f, y0, hl - 0.1f, tw * 0.45f, fender);
      // The dark edge belongs on the outer side of the fender, which is the far end of the
      // rectangle on the right but its start on the left.
      p.FillRect(r + 0.05f, side > 0 ? y0 + tw * 0.42f : y0, hl - 0.1f, tw * 0.04f, Shade(s.base, 0.5f));
    }
  }
  // Upper hull with a shaded outline.
  auto outline = HullOutline(m, g);
  p.Push();
  // The shadow falls backwards and to the right, which fits light coming from the front left. The
  // highlights below are shifted to match.
  p.Translate(-0.03f, 0.05f);
  p.FillPoly(outline, Solid(Rgb(0, 0, 0, 0.35f)));
  p.Pop();
  p.FillPoly(outline, Solid(kOutline));
  p.Push();
  p.Translate(0.02f, -0.025f);
  // Scaling about the origin turns a fixed inset into a ratio: a 6 m hull loses 3.5 cm at each
  // end, and 5 cm at each side. The light copy goes forward and left, the dark one back and right,
  // and the smaller surface drawn last leaves just their edges visible.
  p.Scale((hl - 0.07f) / hl, (wd - 0.05f) / wd);
  p.FillPoly(outline, Solid(Shade(s.base, 1.3f)));
  p.Pop();
  p.Push();
  p.Translate(-0.02f, 0.025f);
  p.Scale((hl - 0.07f) / hl, (wd - 0.05f) / wd);
  p.FillPoly(outline, Solid(Shade(s.base, 0.62f)));
  p.Pop();
  p.Push();
  p.Scale((hl - 0.12f) / hl, (wd - 0.09f) / wd);
  p.FillPoly(outline, LinearGradient({0, -wd}, Color{1, 1, 1, 1}, {0, wd}, Color{0.8f, 0.8f, 0.8f, 1}));
  p.FillPoly(outline, SurfacePaint(s, 1.0f, seed), 0.92f);
  p.Pop();
  // Sloped upper hull sides: a darker band along each edge, lit on the left.
  p.FillRect(r + 0.08f, -wd + 0.04f, hl - 0.2f, 0.1f, Solid(Rgb(255, 255, 255, 0.12f)));
  p.FillRect(r + 0.08f, wd - 0.14f, hl - 0.2f, 0.1f, Solid(Rgb(0, 0, 0, 0.22f)));
  // Bolts along the deck edges.
  for (float x = r + 0.3f; x < f - 0.3f; x += 0.55f) {
    // Bolts sit in pairs 20 cm inside the edges. A 6 m hull gets ten pairs, from x = -2.7 to 2.25,
    // since the next step would pass the limit of 2.7.
    p.FillEllipse(x, -wd + 0.2f, 0.035f, 0.035f, Shade(s.base, 0.6f));
    p.FillEllipse(x, wd - 0.2f, 0.035f, 0.035f, Shade(s.base, 0.6f));
  }

  // Glacis or front plate, lighter where the sun catches it.
  float glacis = (m.hull == HullForm::Sloped || m.hull == HullForm::Pike || m.hull == HullForm::Apc) ? 0.2f : 0.09f;
  if (m.hull == HullForm::Pike) {
    // The nose is painted as two halves meeting on the centre line. The left one is lighter than
    // the right, which makes the joint read as a ridge.
    p.FillPoly({{f - hl * 0.16f, -wd + 0.05f}, {f - 0.04f, -wd * 0.23f}, {f - 0.04f, 0}, {f - hl * 0.16f, 0}},
               SurfacePaint(s, 1.14f, seed));
    p.FillPoly({{f - hl * 0.16f, 0}, {f - 0.04f, 0}, {f - 0.04f, wd * 0.23f}, {f - hl * 0.16f, wd - 0.05f}},
               SurfacePaint(s, 0.9f, seed));
  } else if (m.hull != HullForm::Cast) {
    // The plate takes 20 percent of the length on sloped, pike and carrier hulls and 9 percent
    // elsewhere, or 1.2 m against 0.54 m on a 6 m hull. The thin line after it marks the crease
    // where it meets the roof.
    p.FillRect(f - hl * glacis, -wd + 0.06f, hl * glacis - 0.05f, 2 * wd - 0.12f, SurfacePaint(s, 1.1f, seed), 0.9f);
    p.FillRect(f - hl * glacis, -wd + 0.06f, 0.03f, 2 * wd - 0.12f, Shade(s.base, 0.7f));
  } else {
    // A cast bow has no crease, so a soft oval stands in for the plate and its edge line.
    p.FillEllipse(f - hl * 0.12f, 0, hl * 0.1f, wd * 0.85f, SurfacePaint(s, 1.1f, seed), 0.6f);
  }
  // Driver's and bow gunner's hatches.
  float hr = std::clamp(wd * 0.16f, 0.16f, 0.3f);
  // Stepping back 1.3 radii from the glacis leaves room for the hatch's dark rim, which reaches
  // 1.12 radii, so it does not cross the crease.
  float hx = f - hl * glacis - hr * 1.3f;
  // Tank destroyers and carriers get their hatches further down, on the casemate or the rear roof,
  // and would otherwise show two sets.
  if (m.kind != Kind::Jagdpanzer && m.hull != HullForm::Apc) {
    Hatch(p, hx, -wd * 0.5f, hr, s, seed);
    Hatch(p, hx, wd * 0.5f, hr, s, seed);
  }
  // Headlights and tow hooks at the bow.
  p.FillEllipse(f - 0.1f, -wd * 0.78f, 0.08f, 0.08f, kSteel);
  p.FillEllipse(f - 0.1f, wd * 0.78f, 0.08f, 0.08f, kSteel);

  // Engine deck with grilles and the exhausts at the rear.
  float deckLen = hl * 0.3f;
  float dx = r + hl * 0.05f;
  // On these two forms the rear belongs to the troop compartment or the casemate, which are
  // painted later, so there is no engine deck there.
  if (m.hull != HullForm::Apc && m.hull != HullForm::CasemateRear) {
    p.FillRect(dx, -wd * 0.9f, deckLen, wd * 1.8f, SurfacePaint(s, 0.93f, seed));
    p.FillRect(dx + deckLen - 0.03f, -wd * 0.9f, 0.03f, wd * 1.8f, Shade(s.base, 0.6f));
    Grille(p, dx + deckLen * 0.1f, -wd * 0.8f, deckLen * 0.38f, wd * 0.62f, s);
    Grille(p, dx + deckLen * 0.1f, wd * 0.18f, deckLen * 0.38f, wd * 0.62f, s);
    Grille(p, dx + deckLen * 0.55f, -wd * 0.3f, deckLen * 0.38f, wd * 0.6f, s);
  }
  // The paint callback receives points in the same metre frame as the rectangle. Soot is strongest
  // at the tail, with an alpha of 0.35, and fades to nothing over 12 percent of the length, or
  // 0.72 m on a 6 m hull.
  p.FillRect(r, -wd * 0.95f, hl * 0.12f, wd * 1.9f, [r, hl](Vec2 q) {
    float t = std::clamp((q.x - r) / (hl * 0.12f), 0.0f, 1.0f);
    return Color{0.08f, 0.07f, 0.06f, 0.35f * (1 - t)};
  });
  for (float side : {-1.0f, 1.0f}) {
    // The pipes reach up to 7 cm behind the hull. DrawBattleTank allows 8 cm there, so longer
    // exhausts need a larger extent or they are cut off.
    p.FillRoundRect(r - 0.06f, side * wd * 0.55f - 0.09f, 0.22f, 0.18f, 0.06f, kDark);
    p.FillEllipse(r - 0.02f, side * wd * 0.55f, 0.05f, 0.05f, Rgb(20, 18, 16));
  }
  // Tools along the fenders: a tow cable and a shovel.
  p.Line({r + hl * 0.2f, -wd + 0.08f}, {f - hl * 0.25f, -wd + 0.08f}, 0.05f, Rgb(70, 64, 56));
  p.Line({r + hl * 0.35f, wd - 0.08f}, {r + hl * 0.65f, wd - 0.08f}, 0.06f, Rgb(118, 92, 62));
  p.FillRoundRect(r + hl * 0.65f, wd - 0.14f, 0.2f, 0.12f, 0.03f, Rgb(80, 78, 74));
  // Spare track links on the glacis of some models.
  if ((m.number % 3) == 0 && m.kind == Kind::Panzer) {
    for (int i = 0; i < 3; ++i)
      p.FillRect(f - hl * glacis + 0.08f, -wd * 0.3f + i * 0.22f, hl * glacis * 0.5f, 0.16f, Shade(s.tracks, 1.1f));
  }

  // Casemate of a tank destroyer, open fighting compartments, carriers.
  if (m.kind == Kind::Jagdpanzer || m.hull == HullForm::OpenTop) {
    bool rear = m.hull == HullForm::CasemateRear;
    bool open = m.hull == HullForm::OpenTop;
    // Front and rear ends of the superstructure. On a 6 m hull a forward casemate runs from -0.84
    // to 2.52, while a rear one starts at -2.76 and ends 0.9 m ahead of the gun's pivot. SideBody
    // uses the same shares of the length.
    float cf = rear ? g.turretX + hl * 0.15f : f - hl * 0.08f;
    float cr = rear ? r + hl * 0.04f : r + hl * 0.36f;
    if (open) {
      // An open compartment is placed around the gun rather than the hull, 12 percent of the
      // length ahead of the pivot and 28 percent behind it, and replaces the values above.
      cf = g.turretX + hl * 0.12f;
      cr = g.turretX - hl * 0.28f;
    }
    float cw = wd * (open ? 0.9f : 0.95f);
    std::vector<Vec2> cm = {{cr, -cw},        {cf - hl * 0.08f, -cw}, {cf, -cw * 0.72f},
                            {cf, cw * 0.72f}, {cf - hl * 0.08f, cw},  {cr, cw}};
    p.FillPoly(cm, Solid(kOutline));
    p.Push();
    // The casemate is not centred on the hull, so its own middle is moved to the origin before
    // scaling. Without this the smaller copy would slide towards the hull centre and leave an
    // uneven outline.
    p.Translate((cf + cr) / 2, 0);
    p.Scale(0.96f, 0.94f);
    p.Translate(-(cf + cr) / 2, 0);
    p.FillPoly(cm, SurfacePaint(s, 1.08f, seed));
    p.Pop();
    if (open) {
      float inset = 0.12f;
      // The dark floor stops an extra 4 percent of the hull length short of the front because the
      // front corners of the compartment are cut back.
      p.FillRect(cr + inset, -cw + inset, cf - cr - 2 * inset - hl * 0.04f, 2 * cw - 2 * inset, Rgb(40, 38, 34));
      p.FillRect(cr + inset, -cw * 0.4f, 0.4f, 0.3f, Rgb(90, 80, 60));
      p.FillRect(cr + inset, cw * 0.1f, 0.4f, 0.3f, Rgb(90, 80, 60));
    } else {
      p.FillRect(cf - hl * 0.08f, -cw * 0.7f, hl * 0.07f, cw * 1.4f, SurfacePaint(s, 1.2f, seed), 0.8f);
      Hatch(p, cr + (cf - cr) * 0.3f, -cw * 0.45f, hr * 1.1f, s, seed);
      Hatch(p, cr + (cf - cr) * 0.3f, cw * 0.45f, hr, s, seed);
      p.FillEllipse(cr + (cf - cr) * 0.6f, -cw * 0.55f, 0.09f, 0.09f, kSteel);
    }
  }
  if (m.hull == HullForm::Apc) {
    p.FillRect(r + hl * 0.1f, -wd * 0.8f, hl * 0.55f, wd * 1.6f, SurfacePaint(s, 1.05f, seed));
    Hatch(p, r + hl * 0.25f, -wd * 0.4f, hr, s, seed);
    Hatch(p, r + hl * 0.25f, wd * 0.4f, hr, s, seed);
    p.FillRect(r + 0.05f, -wd * 0.5f, 0.12f, wd, Shade(s.base, 0.6f));
    Grille(p, f - hl * 0.35f, -wd * 0.7f, hl * 0.12f, wd * 0.55f, s);
  }
  // Sponson gun of the Lee and the Grant on the right of the hull.
  if (m.number == 112 || m.number == 302) {
    // The gun belongs to the hull picture and so does not turn with the turret. It ends 2.25 m
    // ahead of its mount: on a 5.6 m hull that is 0.85 m past the bow, which is why the top-view
    // extents are widened for these models.
    float bx = f - hl * 0.25f, by = wd * 0.55f;
    p.FillEllipse(bx, by, 0.3f, 0.3f, SurfacePaint(s, 1.1f, seed));
    p.FillRect(bx, by - 0.07f, 0.25f + 2.0f, 0.14f,
               LinearGradient({0, by - 0.07f}, Rgb(70, 70, 66), {0, by + 0.07f}, Rgb(36, 36, 34)));
  }
  // The turret ring, seen when the turret turns.
  if (m.kind == Kind::Panzer) {
    // Drawn slightly larger and smaller than the ring radius so that a dark band remains. Where a
    // turret is painted on top, it hides most of this.
    p.FillRing(g.turretX, 0, g.ringRadius * 0.96f, g.ringRadius * 1.08f, Shade(s.base, 0.45f));
    p.FillEllipse(g.turretX, 0, g.ringRadius * 0.95f, g.ringRadius * 0.95f, Solid(Rgb(0, 0, 0, 0.12f)));
  }
  // Cooling fans on the long engine decks of the big German tanks.
  if (m.wheels == Wheels::Interleaved && m.kind == Kind::Panzer) {
    for (float side : {-1.0f, 1.0f}) {
      p.FillEllipse(dx + deckLen * 0.72f, side * wd * 0.52f, wd * 0.24f, wd * 0.24f, Shade(s.base, 0.5f));
      p.FillEllipse(dx + deckLen * 0.72f, side * wd * 0.52f, wd * 0.2f, wd * 0.2f, SurfacePaint(s, 0.85f, seed));
      for (int k = 0; k < 4; ++k) {
        // Steps of about 45 degrees. Each line is a full diameter, so four lines make eight
        // spokes.
        float a = 0.785f * k;
        p.Line({dx + deckLen * 0.72f - std::cos(a) * wd * 0.2f, side * wd * 0.52f - std::sin(a) * wd * 0.2f},
               {dx + deckLen * 0.72f + std::cos(a) * wd * 0.2f, side * wd * 0.52f + std::sin(a) * wd * 0.2f}, 0.03f,
               Shade(s.base, 0.55f));
      }
    }
  }
  // Stowage bins along the fenders of the cold-war tanks.
  if (m.coldWar && m.kind != Kind::APC) {
    // Three bins of 15 percent of the length start 18 percent apart, leaving gaps of 3 percent
    // between them. They lie outside the upper hull, overlapping it by 2 cm.
    for (float side : {-1.0f, 1.0f})
      for (int k = 0; k < 3; ++k)
        p.FillRoundRect(r + hl * (0.3f + k * 0.18f), side > 0 ? wd - 0.02f : -wd - tw * 0.3f + 0.02f, hl * 0.15f,
                        tw * 0.3f, 0.04f, SurfacePaint(s, 0.9f, seed));
  }
  // National marking on the engine deck for aircraft to see.
  float ms = std::clamp(wd * 0.9f, 0.5f, 1.2f);
  // These two stars sit large in the middle of the engine deck. Other markings are about half the
  // size and nearer the tail, except the red and NK stars, which TurretTop paints on the turret
  // instead.
  if (s.marking == Marking::WhiteStar || s.marking == Marking::UnStar)
    DrawMarking(p, s.marking, dx + deckLen * 0.5f, 0, ms * 1.1f);
  else if (s.marking != Marking::None && s.marking != Marking::RedStar && s.marking != Marking::NkStar)
    DrawMarking(p, s.marking, r + hl * 0.12f, 0, ms * 0.55f);
}

// Lays the gun along the x axis from x0 to gunLength, both measured from the current origin, so
// the caller must first move the origin to the gun's pivot. The shape is symmetrical about that
// axis and therefore serves top and side views alike.
void Barrel(Painter& p, const TankModel& m, const TankGeometry& g, float x0) {
  float bore = Bore(g);
  // Outer diameter from the bore: 75 mm gives 0.1875 m. The fixed 3 cm keeps small guns from
  // looking like wires.
  float od = bore * 2.1f + 0.03f;
  float x1 = g.gunLength;
  // If the gun ends before it would leave the turret, nothing is drawn, not even a muzzle brake.
  if (x1 <= x0) return;
  // A slight taper towards the muzzle, shaded as a cylinder.
  std::vector<Vec2> tube = {{x0, -od * 0.62f}, {x1, -od * 0.45f}, {x1, od * 0.45f}, {x0, od * 0.62f}};
  p.FillPoly(tube, Solid(kOutline));
  p.Push();
  // Only the thickness is reduced, so the outline shows along the two long edges and the tube
  // keeps its full length.
  p.Scale(1.0f, 0.8f);
  p.FillPoly(tube, LinearGradient({0, -od * 0.5f}, Rgb(128, 126, 116), {0, od * 0.5f}, Rgb(46, 46, 44)));
  p.Pop();
  float len = x1 - x0;
  // Takes the centre of the collar, hence the l / 2 in the calls that place a brake so that it
  // ends exactly at the muzzle.
  auto collar = [&](float x, float l, float w) {
    p.FillRoundRect(x - l / 2, -w / 2, l, w, w * 0.2f,
                    LinearGradient({0, -w / 2}, Rgb(116, 114, 106), {0, w / 2}, Rgb(40, 40, 38)));
  };
  // This is separate from the switch because EvacuatorBrake needs both parts: the sleeve here and
  // the double baffle at the muzzle. Plain Evacuator gets the sleeve and then the small ring of
  // the default case.
  if (m.brake == Brake::Evacuator || m.brake == Brake::EvacuatorBrake)
    collar(x0 + len * 0.62f, bore * 3.0f, od * 1.45f);
  switch (m.brake) {
    case Brake::DoubleBaffle:
    case Brake::EvacuatorBrake: {
      float l = bore * 3.6f, w = od * 1.55f;
      collar(x1 - l / 2, l, w);
      p.FillRect(x1 - l * 0.62f, -w / 2, l * 0.12f, w, kDark);
      p.FillRect(x1 - l * 0.3f, -w / 2, l * 0.1f, w, kDark);
      break;
    }
    case Brake::Ball:
      collar(x1 - bore * 1.2f, bore * 2.4f, od * 1.35f);
      break;
    case Brake::Multi: {
      float l = bore * 5.5f, w = od * 1.3f;
      collar(x1 - l / 2, l, w);
      // Five slots divide the brake into six equal chambers; starting at 1 keeps a slot from
      // falling on its rear edge.
      for (int i = 1; i < 6; ++i) p.FillRect(x1 - l + l * i / 6.0f, -w / 2, l * 0.06f, w, kDark);
      break;
    }
    case Brake::Deflector: {
      float l = bore * 1.6f, w = od * 2.1f;
      collar(x1 - l / 2, l, w);
      break;
    }
    default:
      collar(x1 - bore * 0.3f, bore * 0.6f, od * 1.08f);
      break;
  }
}

// Outline around the ring at the origin, with the gun towards positive x. Most forms reach further
// back than forward, up to 0.95 of the turret length. SideBody repeats the rear overhang of the
// longest forms, and DrawBattleTank sizes its picture by the full turret length, so a longer
// overhang must be carried into both.
std::vector<Vec2> TurretOutline(const TankModel& m, const TankGeometry& g) {
  float tl = g.turretLength, tw = g.turretWidth;
  float h = tw / 2;
  switch (m.turret) {
    case TurretForm::Round:
      return RoundRectPoints(-tl * 0.55f, -h, tl * 1.05f, tw, h * 0.85f);
    case TurretForm::Cast: {
      std::vector<Vec2> pts;
      for (int i = 0; i < 40; ++i) {
        float a = 6.2831853f * i / 40;
        float cx = std::cos(a), sy = std::sin(a);
        // Two half ellipses share the ring as their centre but have different lengths. A 2 m
        // turret reaches 1.0 m forward and 1.24 m back.
        float rx = cx > 0 ? tl * 0.5f : tl * 0.62f;  // bustle at the rear
        pts.push_back({rx * cx, h * sy * (cx > 0 ? 0.98f : 0.92f)});
      }
      return pts;
    }
    case TurretForm::Dome:
      return EllipsePoints(-tl * 0.02f, 0, tl * 0.56f, h * 1.02f, 48);
    case TurretForm::Panther:
      return {{-tl * 0.55f, -h},       {tl * 0.3f, -h * 0.82f}, {tl * 0.48f, -h * 0.55f},
              {tl * 0.48f, h * 0.55f}, {tl * 0.3f, h * 0.82f},  {-tl * 0.55f, h}};
    case TurretForm::Schmal:
      return {{-tl * 0.55f, -h * 0.85f}, {tl * 0.35f, -h * 0.6f}, {tl * 0.5f, -h * 0.3f},
              {tl * 0.5f, h * 0.3f},     {tl * 0.35f, h * 0.6f},  {-tl * 0.55f, h * 0.85f}};
    case TurretForm::Tiger2:
      return {{-tl * 0.75f, -h * 0.92f}, {tl * 0.25f, -h}, {tl * 0.5f, -h * 0.55f},
              {tl * 0.5f, h * 0.55f},    {tl * 0.25f, h},  {-tl * 0.75f, h * 0.92f}};
    case TurretForm::Oscillating:
      return {{-tl * 0.95f, -h * 0.62f}, {-tl * 0.1f, -h * 0.85f}, {tl * 0.42f, -h * 0.6f}, {tl * 0.52f, 0},
              {tl * 0.42f, h * 0.6f},    {-tl * 0.1f, h * 0.85f},  {-tl * 0.95f, h * 0.62f}};
    case TurretForm::Open:
      return {{-tl * 0.5f, -h * 0.8f}, {tl * 0.15f, -h}, {tl * 0.5f, -h * 0.55f},
              {tl * 0.5f, h * 0.55f},  {tl * 0.15f, h},  {-tl * 0.5f, h * 0.8f}};
    case TurretForm::BigBox:
      return RoundRectPoints(-tl * 0.65f, -h, tl * 1.2f, tw, 0.08f);
    case TurretForm::Centurion:
      return {{-tl * 0.72f, -h * 0.95f}, {tl * 0.1f, -h}, {tl * 0.5f, -h * 0.6f},  {tl * 0.55f, 0},
              {tl * 0.5f, h * 0.6f},     {tl * 0.1f, h},  {-tl * 0.72f, h * 0.95f}};
    case TurretForm::Small:
      return EllipsePoints(0, 0, tl * 0.45f, h * 0.6f, 32);
    case TurretForm::None:
      // There is no body to draw. TurretTop handles this form and returns before it asks for an
      // outline.
      return {};
    case TurretForm::Boxy:
    default:
      return {{-tl * 0.5f, -h},      {tl * 0.38f, -h * 0.92f}, {tl * 0.5f, -h * 0.7f},
              {tl * 0.5f, h * 0.7f}, {tl * 0.38f, h * 0.92f},  {-tl * 0.5f, h}};
  }
}

// The turret (or the fixed gun of a casemate, or the gun and shield of a
// towed gun) drawn with its ring at the origin.
void TurretTop(Painter& p, const TankModel& m, const TankGeometry& g, const PaintScheme& s, uint32_t seed) {
  float tl = g.turretLength, tw = g.turretWidth, h = tw / 2;
  // The kind is tested before the turret form, so carriers and towed guns take their own branches
  // whatever form their style names.
  if (m.kind == Kind::APC) {
    // A pintle machine gun on a small ring.
    p.FillEllipse(0, 0, 0.32f, 0.32f, Shade(s.base, 0.6f));
    p.FillEllipse(0, 0, 0.26f, 0.26f, SurfacePaint(s, 1.1f, seed));
    p.FillRect(0, -0.04f, 1.1f, 0.08f, kDark);
    p.FillRect(-0.05f, -0.12f, 0.22f, 0.24f, kSteel);
    return;
  }
  if (m.kind == Kind::AntitankGun) {
    // Shield, cradle and barrel.
    Barrel(p, m, g, 0.0f);
    p.FillRect(-0.9f, -0.22f, 1.2f, 0.44f, Shade(s.base, 0.75f));
    // The shield is painted over the barrel and spans the full turret width, with its middle
    // further forward than its sides.
    std::vector<Vec2> shield = {{0.3f, -h}, {0.5f, -h * 0.35f}, {0.5f, h * 0.35f}, {0.3f, h}, {0.16f, h}, {0.16f, -h}};
    p.FillPoly(shield, Solid(kOutline));
    p.Push();
    p.Scale(0.92f, 0.94f);
    p.FillPoly(shield, SurfacePaint(s, 1.1f, seed));
    p.Pop();
    p.FillRect(-0.5f, -0.3f, 0.5f, 0.14f, kSteel);
    return;
  }
  // The fixed casemate itself is painted by HullTop, so this picture holds just the gun and its
  // mantlet, pivoting at the origin.
  if (m.turret == TurretForm::None) {
    // The gun in its mantlet at the front of the casemate.
    Barrel(p, m, g, 0.0f);
    p.FillRoundRect(-0.3f, -0.32f, 0.55f, 0.64f, 0.18f, Solid(kOutline));
    p.FillRoundRect(-0.27f, -0.29f, 0.5f, 0.58f, 0.16f, SurfacePaint(s, 1.15f, seed));
    p.FillEllipse(0.05f, 0, 0.16f, 0.2f, SurfacePaint(s, 1.3f, seed));
    return;
  }
  auto outline = TurretOutline(m, g);
  // The barrel starts at 60 percent of the way to the mantlet and is painted before the body, so
  // the turret hides its rear end and no gap can show.
  Barrel(p, m, g, g.mantletX * 0.6f);
  // Mantlet.
  float mw = std::max(Bore(g) * 5.0f, tw * 0.32f);
  p.FillRoundRect(g.mantletX - 0.22f, -mw / 2, 0.36f, mw, 0.08f, Solid(kOutline));
  p.FillRoundRect(g.mantletX - 0.2f, -mw / 2 + 0.03f, 0.32f, mw - 0.06f, 0.07f, SurfacePaint(s, 1.15f, seed));
  // Body with a soft shadow beneath it.
  p.Push();
  p.Translate(-0.05f, 0.08f);
  p.FillPoly(outline, Solid(Rgb(0, 0, 0, 0.4f)));
  p.Pop();
  p.FillPoly(outline, Solid(kOutline));
  // A lit rim on the side towards the light, a shaded one away from it.
  p.Push();
  p.Translate(0.02f, -0.03f);
  p.Scale(0.95f, 0.94f);
  p.FillPoly(outline, Solid(WithAlpha(Shade(s.base, 1.35f), 0.9f)));
  p.Pop();
  p.Push();
  p.Translate(-0.02f, 0.03f);
  p.Scale(0.95f, 0.94f);
  p.FillPoly(outline, Solid(WithAlpha(Shade(s.base, 0.6f), 0.9f)));
  p.Pop();
  p.Push();
  // Smaller than the 0.95 and 0.94 used for the rims, so a few centimetres of light and dark edge
  // stay visible around the surface. The scale is taken from the ring, which makes the rim wider
  // on a long bustle.
  p.Scale(0.91f, 0.9f);
  if (m.turret == TurretForm::Dome || m.turret == TurretForm::Cast || m.turret == TurretForm::Round) {
    p.FillPoly(outline, SurfacePaint(s, 1.0f, seed));
    // Rounded castings catch the light on one side.
    p.FillPoly(outline, LinearGradient({0, -h}, Rgb(255, 255, 255, 0.22f), {0, h}, Rgb(0, 0, 0, 0.28f)));
  } else {
    p.FillPoly(outline, SurfacePaint(s, 1.04f, seed));
    p.FillPoly(outline, LinearGradient({0, -h}, Rgb(255, 255, 255, 0.1f), {0, h}, Rgb(0, 0, 0, 0.18f)));
  }
  p.Pop();
  if (m.turret == TurretForm::Open) {
    auto inner = outline;
    p.Push();
    // A dark copy of the outline becomes the open interior and leaves the walls standing as a
    // frame. The early return also skips the cupola, hatches, searchlight and turret marking.
    p.Scale(0.78f, 0.76f);
    p.FillPoly(inner, Rgb(38, 36, 32));
    p.Pop();
    p.FillRect(-tl * 0.25f, -h * 0.35f, tl * 0.3f, h * 0.25f, Rgb(92, 82, 62));
    return;
  }
  // Cupola, hatch and vents.
  float cr = std::clamp(tw * 0.14f, 0.2f, 0.36f);
  float cx = -tl * 0.18f, cy = -h * 0.42f;
  if (m.maker == Maker::USSR && !m.coldWar) cx = -tl * 0.05f;
  p.FillEllipse(cx, cy, cr * 1.25f, cr * 1.25f, Shade(s.base, 0.5f));
  p.FillEllipse(cx, cy, cr * 1.1f, cr * 1.1f, SurfacePaint(s, 1.1f, seed));
  // Vision blocks every 60 degrees, set at 0.95 of the radius so that they lie on the outer part
  // of the cupola disc, which reaches 1.1.
  for (int i = 0; i < 6; ++i) {
    float a = 6.2831853f * i / 6;
    p.FillEllipse(cx + std::cos(a) * cr * 0.95f, cy + std::sin(a) * cr * 0.95f, cr * 0.14f, cr * 0.14f,
                  Rgb(30, 40, 46));
  }
  Hatch(p, cx, cy, cr * 0.75f, s, seed);
  Hatch(p, -tl * 0.12f, h * 0.42f, cr * 0.8f, s, seed);
  p.FillEllipse(tl * 0.12f, h * 0.1f, 0.07f, 0.07f, Shade(s.base, 0.45f));
  p.FillEllipse(-tl * 0.42f, h * 0.62f, 0.04f, 0.04f, kDark);  // antenna base
  if (m.turret == TurretForm::Centurion || m.turret == TurretForm::Tiger2 || m.turret == TurretForm::Cast) {
    // Stowage bin on the bustle.
    float bx = m.turret == TurretForm::Tiger2 ? -tl * 0.7f : m.turret == TurretForm::Cast ? -tl * 0.56f : -tl * 0.66f;
    // The starting point differs by form because each has its own rear overhang, 0.75, 0.62 or
    // 0.72 of the length. The bin thus stays just inside the rear edge.
    p.FillRoundRect(bx, -h * 0.7f, tl * 0.12f, h * 1.4f, 0.04f, Shade(s.base, 0.8f));
  }
  if (m.coldWar && m.maker != Maker::USSR) {
    // Searchlight box beside the mantlet.
    p.FillRoundRect(g.mantletX - 0.3f, h * 0.55f, 0.3f, 0.22f, 0.04f, Rgb(48, 48, 46));
  }
  // The red and NK stars appear here and not on the hull deck. The roundel and the Star of David
  // appear in both places.
  if (s.marking == Marking::RedStar || s.marking == Marking::Roundel || s.marking == Marking::NkStar ||
      s.marking == Marking::StarOfDavid)
    DrawMarking(p, s.marking, -tl * 0.3f, h * 0.05f, std::min(tw * 0.28f, 0.6f));
}

// ---- the towed gun's carriage, seen from above ----
void CarriageTop(Painter& p, const TankModel& m, const TankGeometry& g, const PaintScheme& s, uint32_t seed) {
  // Paints only what stays on the ground. The barrel, cradle and shield come from TurretTop, so
  // the gun can turn above the carriage.
  float hl = g.hullLength, W = g.hullWidth;
  Paint metal = SurfacePaint(s, 0.95f, seed);
  if (m.number == 65) {
    // Cruciform platform: fore and aft beams, two side outriggers with
    // levelling pads, the pedestal in the middle.
    float arm = hl * 0.42f, side = W * 0.45f;
    p.FillRect(-arm, -0.18f, 2 * arm, 0.36f, metal);
    p.FillRect(-0.18f, -side, 0.36f, 2 * side, metal);
    // The pads come after the beams and are centred on their ends, covering the square corners.
    for (Vec2 pad : {Vec2{-arm, 0}, Vec2{arm, 0}, Vec2{0, -side}, Vec2{0, side}}) {
      p.FillEllipse(pad.x, pad.y, 0.26f, 0.26f, Shade(s.base, 0.55f));
      p.FillEllipse(pad.x, pad.y, 0.18f, 0.18f, Shade(s.base, 0.8f));
    }
    p.FillEllipse(0, 0, 0.6f, 0.6f, Shade(s.base, 0.6f));
    p.FillEllipse(0, 0, 0.5f, 0.5f, SurfacePaint(s, 1.05f, seed));
    // Ammunition boxes beside the gun.
    p.FillRect(-arm * 0.7f, side * 0.45f, 0.5f, 0.3f, Rgb(70, 66, 50));
    p.FillRect(-arm * 0.7f + 0.6f, side * 0.45f, 0.5f, 0.3f, Rgb(70, 66, 50));
  } else {
    // Box trail with the round firing platform under the wheels.
    p.FillEllipse(0.1f, 0, W * 0.32f, W * 0.32f, Rgb(76, 66, 52, 0.85f));
    p.FillRing(0.1f, 0, W * 0.3f, W * 0.32f, Rgb(50, 44, 36));
    // The trail narrows from 0.6 m at the wheels to 0.2 m at the spade. The wheels are painted
    // next and the axle last, so that the axle runs visibly to the wheel centres.
    p.FillPoly({{0.2f, -0.3f}, {-hl * 0.5f, -0.1f}, {-hl * 0.5f, 0.1f}, {0.2f, 0.3f}}, metal);
    for (float sd : {-1.0f, 1.0f}) p.FillRoundRect(-0.35f, sd * (W * 0.26f) - 0.12f, 0.75f, 0.24f, 0.08f, kRubber);
    p.Line({0, -W * 0.26f}, {0, W * 0.26f}, 0.12f, kSteel);
    p.FillRect(-hl * 0.5f - 0.1f, -0.28f, 0.25f, 0.56f, Shade(s.base, 0.7f));
  }
}

// ---- side view; frame in metres, x forward (right), y up ----

void Wheel(Painter& p, float x, float y, float r, const PaintScheme& s, bool spokes) {
  // Side views have y pointing up, so the light end of the gradient is at y + r. The first disc
  // remains as a rubber tyre 18 percent of the radius wide, and the spokes flag adds six dark
  // holes around the hub.
  p.FillEllipse(x, y, r, r, kRubber);
  p.FillEllipse(x, y, r * 0.82f, r * 0.82f,
                LinearGradient({x, y + r}, Shade(s.base, 1.1f), {x, y - r}, Shade(s.base, 0.62f)));
  p.FillEllipse(x, y, r * 0.34f, r * 0.34f, Shade(s.base, 0.55f));
  p.FillEllipse(x, y, r * 0.2f, r * 0.2f, Shade(s.base, 1.15f));
  if (spokes) {
    for (int i = 0; i < 6; ++i) {
      float a = 6.2831853f * i / 6;
      p.FillEllipse(x + std::cos(a) * r * 0.55f, y + std::sin(a) * r * 0.55f, r * 0.09f, r * 0.09f,
                    Shade(s.base, 0.5f));
    }
  }
}

// Paints one track with its wheels, standing on y = 0 and reaching up to th. SideBody calls it
// after the hull so that the track covers the hull's lower edge, and before the skirts that hang
// over it.
void RunningGear(Painter& p, const TankModel& m, const TankGeometry& g, const PaintScheme& s, float th) {
  float hl = g.hullLength;
  float x0 = -hl / 2, x1 = hl / 2;
  // Track band and its links.
  p.FillRoundRect(x0, 0, hl, th, th * 0.5f, s.tracks);
  p.FillRoundRect(x0 + th * 0.12f, th * 0.12f, hl - th * 0.24f, th * 0.76f, th * 0.38f, Shade(s.tracks, 0.6f));
  float pitch = std::clamp(hl / 46.0f, 0.13f, 0.2f);
  // Links are marked on the top and bottom runs alone. Starting and stopping 0.4 of the height
  // from the ends keeps them off most of the rounded part of the band.
  for (float x = x0 + th * 0.4f; x < x1 - th * 0.4f; x += pitch) {
    p.FillRect(x, 0, pitch * 0.35f, th * 0.07f, Shade(s.tracks, 1.3f));
    p.FillRect(x, th * 0.93f, pitch * 0.35f, th * 0.07f, Shade(s.tracks, 1.3f));
  }
  // Drive sprocket at the front, idler at the rear.
  float sr = th * 0.36f;
  // Models of this maker numbered 201 to 240, both included, have the sprocket at the rear, and
  // the two end wheels change places. Everything else drives from the front.
  bool rearDrive = m.maker == Maker::USSR && m.number >= 201 && m.number <= 240;
  float sx = rearDrive ? x0 + sr * 1.05f : x1 - sr * 1.05f;
  float ix = rearDrive ? x1 - sr * 1.05f : x0 + sr * 1.05f;
  p.FillPoly(StarPoints(sx, th * 0.58f, sr * 1.08f, sr * 0.85f, 12), Shade(s.base, 0.55f));
  Wheel(p, sx, th * 0.58f, sr * 0.8f, s, true);
  Wheel(p, ix, th * 0.58f, sr * 0.85f, s, false);
  // Road wheels.
  float gx0 = x0 + sr * 2.2f, gx1 = x1 - sr * 2.2f;
  float run = gx1 - gx0;
  // These starting values stand for Wheels::Gun, whose case changes nothing; the other cases
  // replace them as needed.
  float r = th * 0.38f;
  int n = 5;
  bool rollers = true;
  switch (m.wheels) {
    case Wheels::SmallBogie:
      r = th * 0.27f;
      n = m.maker == Maker::Germany ? 8 : 6;
      break;
    case Wheels::SmallTorsion:
      r = th * 0.3f;
      n = 6;
      break;
    case Wheels::Christie:
      r = th * 0.43f;
      // As many large wheels as fit with a small gap, but at least four. A run of 4.5 m at a track
      // height of 0.95 gives 4.79, cut down to 4. Such large wheels leave no room for return
      // rollers.
      n = std::max(4, static_cast<int>(run / (2.3f * r)));
      rollers = false;
      break;
    case Wheels::Interleaved:
      r = th * 0.42f;
      // Eight wheels on a 4.5 m run stand 0.64 m apart yet are 0.8 m across at a track height of
      // 0.95, so each covers part of the one before it.
      n = 8;
      rollers = false;
      break;
    case Wheels::Large:
      r = th * 0.37f;
      // Same fitting rule with smaller wheels: the same run and height give 5.68 and so 5 wheels,
      // held between 4 and 9.
      n = std::clamp(static_cast<int>(run / (2.25f * r)), 4, 9);
      break;
    case Wheels::Hvss:
      r = th * 0.25f;
      n = 12;
      break;
    case Wheels::Gun:
      break;
  }
  if (rollers) {
    // One return roller for every two road wheels, at least two, each in the middle of an equal
    // share of the run just under the upper track.
    int rn = std::max(2, n / 2);
    for (int i = 0; i < rn; ++i) Wheel(p, gx0 + run * (i + 0.5f) / rn, th * 0.84f, th * 0.1f, s, false);
  }
  if (m.wheels == Wheels::Interleaved) {
    for (int i = 0; i < n; ++i) Wheel(p, gx0 + run * i / (n - 1) + (i % 2 ? 0 : 0), r + th * 0.06f, r, s, true);
  } else if (m.wheels == Wheels::SmallBogie || m.wheels == Wheels::Hvss) {
    int bogies = m.wheels == Wheels::Hvss ? 3 : n / 2;
    // The wheel count must divide evenly or wheels are dropped: 12 in 3 bogies makes 4 each, while
    // 8 or 6 small wheels make pairs.
    int per = n / bogies;
    for (int b = 0; b < bogies; ++b) {
      float bc = gx0 + run * (b + 0.5f) / bogies;
      p.FillRoundRect(bc - r * per * 0.9f, r * 0.9f, r * per * 1.8f, r * 0.9f, r * 0.2f, Shade(s.base, 0.6f));
      // The offset centres the group on its bogie: four wheels sit at -1.5, -0.5, 0.5 and 1.5
      // spacings. A spacing of 2.05 radii leaves a thin gap between tyres.
      for (int k = 0; k < per; ++k) Wheel(p, bc + (k - (per - 1) / 2.0f) * r * 2.05f, r + th * 0.05f, r, s, false);
    }
  } else {
    // The first and last wheels stand exactly on the limits of the run; the max guards the
    // division if a count of one is ever used.
    for (int i = 0; i < n; ++i) Wheel(p, gx0 + run * i / std::max(1, n - 1), r + th * 0.05f, r, s, true);
  }
}

void MarkingSide(Painter& p, const PaintScheme& s, float x, float y, float size) {
  switch (s.marking) {
    case Marking::Roundel: {
      // The white-red-white recognition flash on the hull side.
      float w = size * 0.35f;
      // Three bands of 35 percent of the size lie edge to edge, from -0.52 to 0.53. At a size of
      // 0.6 each is 0.21 m wide.
      p.FillRect(x - size * 0.52f, y - size * 0.3f, w, size * 0.6f, Rgb(236, 236, 228));
      p.FillRect(x - size * 0.17f, y - size * 0.3f, w, size * 0.6f, Rgb(196, 36, 30));
      p.FillRect(x + size * 0.18f, y - size * 0.3f, w, size * 0.6f, Rgb(236, 236, 228));
      break;
    }
    default:
      DrawMarking(p, s.marking, x, y, size);
      break;
  }
}

void SideBody(Painter& p, const TankModel& m, const TankGeometry& g, const PaintScheme& s, uint32_t seed) {
  // The floor of 1.6 m keeps very low vehicles drawable. DrawSideView applies the same floor to
  // its extent, so the two must be changed together.
  float hl = g.hullLength, H = std::max(1.6f, m.height);
  float x0 = -hl / 2, x1 = hl / 2;
  // Track height: a 2.5 m vehicle gives 0.95. Hull, running gear and skirts are all placed by this
  // value.
  float th = std::clamp(H * 0.38f, 0.6f, 1.2f);
  if (m.kind == Kind::AntitankGun) {
    // Carriage, wheels, shield and the long barrel.
    float wy = 0.55f;
    p.FillPoly({{-hl / 2, 0.1f}, {0.3f, wy + 0.1f}, {0.5f, wy + 0.35f}, {-hl / 2 + 0.2f, 0.25f}},
               SurfacePaint(s, 0.85f, seed));
    // The axle height is also the radius, so the wheel just touches the ground at y = 0.
    Wheel(p, 0.1f, wy, wy, s, true);
    float gy = H * 0.5f;
    p.Push();
    p.Translate(0, gy);
    p.Scale(1, -1);
    p.Pop();
    float bore = Bore(g), od = bore * 2.1f + 0.03f;
    // The towed gun is a straight bar here rather than a call to Barrel. It is painted before the
    // cradle and shield, which hide its rear part.
    p.FillRect(0, gy - od / 2, g.gunLength, od,
               LinearGradient({0, gy + od / 2}, Rgb(130, 128, 118), {0, gy - od / 2}, Rgb(46, 46, 44)));
    if (m.brake == Brake::DoubleBaffle)
      p.FillRect(g.gunLength - bore * 3.5f, gy - od * 0.8f, bore * 3.5f, od * 1.6f, kSteel);
    p.FillRect(-0.8f, gy - 0.28f, 1.4f, 0.56f, Shade(s.base, 0.8f));
    p.FillPoly({{0.35f, gy - 0.9f}, {0.55f, gy - 0.9f}, {0.45f, gy + 0.9f}, {0.25f, gy + 0.9f}},
               SurfacePaint(s, 1.05f, seed));
    return;
  }
  // Height of the hull roof, on which the turret or casemate stands. A 2.5 m vehicle gives 1.55
  // for a casemate hull, 1.5 for a turreted one and 2.125 for a carrier, which has just a small
  // gun above it.
  float hh = (m.kind == Kind::Jagdpanzer && m.turret == TurretForm::None) ? H * 0.62f : H * 0.6f;
  if (m.hull == HullForm::Apc) hh = H * 0.85f;
  // Hull side: the lower hull between the tracks and the upper hull above.
  float lowY = th * 0.55f;
  std::vector<Vec2> hull;
  switch (m.hull) {
    case HullForm::Sloped:
    case HullForm::Pike:
    case HullForm::Apc:
      // The third point is the tip of the nose, 5 cm ahead of the hull at nearly track height. The
      // plate then slopes back to the roof 24 percent behind the bow, from 3.05 to 1.56 on a 6 m
      // hull.
      hull = {{x0 + 0.1f, lowY},     {x1 - hl * 0.05f, lowY}, {x1 + 0.05f, th * 0.95f},
              {x1 - hl * 0.24f, hh}, {x0 + hl * 0.03f, hh},   {x0, hh - 0.25f}};
      break;
    case HullForm::Cast:
      hull = {{x0 + 0.1f, lowY},    {x1 - hl * 0.06f, lowY}, {x1 + 0.05f, th * 0.95f}, {x1 - hl * 0.08f, hh * 0.92f},
              {x1 - hl * 0.2f, hh}, {x0 + hl * 0.03f, hh},   {x0, hh - 0.25f}};
      break;
    default:
      hull = {{x0 + 0.1f, lowY},     {x1 - hl * 0.03f, lowY}, {x1 + 0.05f, th * 0.9f}, {x1 + 0.02f, hh * 0.82f},
              {x1 - hl * 0.07f, hh}, {x0 + hl * 0.02f, hh},   {x0, hh - 0.2f}};
      break;
  }
  p.FillPoly(hull, Solid(kOutline));
  p.Push();
  // Scaling happens about the hull's middle height; done from the ground, it would pull the roof
  // down and hardly raise the lower edge.
  p.Translate(0, (lowY + hh) / 2);
  p.Scale(0.985f, 0.95f);
  p.Translate(0, -(lowY + hh) / 2);
  p.FillPoly(hull, SurfacePaint(s, 1.0f, seed));
  p.FillPoly(hull, LinearGradient({0, hh}, Rgb(255, 255, 255, 0.12f), {0, lowY}, Rgb(0, 0, 0, 0.25f)));
  // Dust and mud thrown up by the tracks.
  p.FillPoly(hull, [lowY, hh, seed](Vec2 q) {
    // Mud is thickest at the lower edge and gone at 70 percent of the side's height. With a noise
    // value of 0.5 its alpha is 0.45 at the bottom, and it never exceeds 0.6.
    float t = std::clamp((q.y - lowY) / ((hh - lowY) * 0.7f), 0.0f, 1.0f);
    float n = Fbm(q.x * 2.5f, q.y * 2.5f, seed + 55, 3);
    return Color{0.42f, 0.36f, 0.27f, std::clamp((1 - t) * (0.2f + 0.5f * n), 0.0f, 0.6f)};
  });
  p.Pop();
  RunningGear(p, m, g, s, th);
  // Fender line over the tracks, and skirts.
  p.FillRect(x0 - 0.05f, th * 0.95f, hl + 0.1f, 0.07f, Shade(s.base, 0.65f));
  if (m.skirts) {
    // The skirt hides the upper part of the running gear and leaves the lower 42 percent of the
    // track height in view.
    float sy0 = th * 0.42f, sy1 = th * 1.02f;
    p.FillRect(x0 + hl * 0.06f, sy0, hl * 0.86f, sy1 - sy0, SurfacePaint(s, 0.95f, seed));
    int plates = std::max(3, static_cast<int>(hl * 0.86f / 0.95f));
    for (int i = 1; i < plates; ++i)
      p.FillRect(x0 + hl * 0.06f + hl * 0.86f * i / plates, sy0, 0.03f, sy1 - sy0, Shade(s.base, 0.55f));
  }
  if (m.number == 112 || m.number == 302) {
    // The 75 mm gun in its sponson on the right of the hull.
    float sy = (th + hh) * 0.5f + 0.1f, bx = x1 - hl * 0.22f;
    p.FillRect(bx, sy - 0.07f, 2.2f, 0.14f,
               LinearGradient({0, sy + 0.07f}, Rgb(130, 128, 118), {0, sy - 0.07f}, Rgb(46, 46, 44)));
    // The mount goes on after the gun and hides its rear end.
    p.FillEllipse(bx, sy, 0.3f, 0.3f, SurfacePaint(s, 1.1f, seed));
  }
  // Stowage boxes on the fenders, a vision block at the driver's place.
  p.FillRoundRect(x0 + hl * 0.12f, th * 0.95f, hl * 0.14f, 0.22f, 0.03f, SurfacePaint(s, 0.9f, seed));
  p.FillRect(x0 + hl * 0.12f, th * 0.95f + 0.2f, hl * 0.14f, 0.03f, Shade(s.base, 0.6f));
  if (m.kind == Kind::Panzer) p.FillRect(x1 - hl * 0.3f, hh - 0.24f, 0.22f, 0.07f, Rgb(30, 34, 36));
  // Details: headlight, exhaust, tow cable, hull marking.
  bool slopedFront =
      m.hull == HullForm::Sloped || m.hull == HullForm::Pike || m.hull == HullForm::Apc || m.hull == HullForm::Cast;
  // The lamp has to rest on the roof, which begins further back behind a sloping bow. Hence 27
  // percent from the front there and 12 percent on upright hulls.
  p.FillRoundRect(x1 - hl * (slopedFront ? 0.27f : 0.12f), hh - 0.02f, 0.18f, 0.12f, 0.04f, kSteel);
  p.FillRoundRect(x0 - 0.08f, hh - 0.5f, 0.16f, 0.3f, 0.05f, kDark);
  p.Line({x0 + hl * 0.15f, hh - 0.12f}, {x1 - hl * 0.35f, hh - 0.12f}, 0.05f, Rgb(70, 64, 56));
  float markX = (m.kind == Kind::Jagdpanzer) ? x0 + hl * 0.22f : x0 + hl * 0.25f;
  // The marking fits between track and roof: with heights of 0.95 and 1.5 its size is 0.495, and
  // the limit of 0.62 matters only on tall sides.
  MarkingSide(p, s, markX, (th + hh) * 0.5f + 0.05f, std::min(0.62f, (hh - th) * 0.9f));

  // Turret, casemate or fighting compartment.
  float gunY;
  // Both conditions count: a tank destroyer that does have a turret goes on to the turret code
  // further down.
  if (m.kind == Kind::Jagdpanzer && m.turret == TurretForm::None) {
    bool rear = m.hull == HullForm::CasemateRear;
    bool open = m.hull == HullForm::OpenTop;
    float cf = rear ? g.turretX + hl * 0.15f : x1 - hl * 0.08f;
    float cr = rear ? x0 + hl * 0.04f : x0 + hl * 0.36f;
    if (open) {
      cf = g.turretX + hl * 0.12f;
      cr = g.turretX - hl * 0.28f;
    }
    float top = H;
    // Casemate walls lean in; a forward casemate carries on the line of the glacis.
    float frontSlope = (rear || open) ? 0.9f : 1.5f;
    float frontBase = (rear || open) ? cf : x1 - hl * 0.04f;
    std::vector<Vec2> cm = {{cr, hh - 0.05f},
                            {frontBase, hh - 0.05f},
                            {frontBase - (top - hh) * frontSlope, top},
                            {cr + (top - hh) * 0.35f, top}};
    // After this, cf minus 0.9 of the wall height is the front edge of the roof for either slope,
    // which lets the gun and marking below use one formula. For rear and open compartments the
    // value does not change.
    cf = frontBase - (top - hh) * (frontSlope - 0.9f);
    p.FillPoly(cm, Solid(kOutline));
    p.Push();
    p.Translate((cf + cr) / 2, hh);
    p.Scale(0.97f, 0.94f);
    p.Translate(-(cf + cr) / 2, -hh);
    p.FillPoly(cm, SurfacePaint(s, 1.04f, seed));
    p.Pop();
    if (open) p.FillRect(cr + 0.1f, top - 0.1f, cf - cr - (top - hh), 0.1f, Rgb(40, 38, 34));
    gunY = hh + (top - hh) * 0.42f;
    p.Push();
    p.Translate(cf - (top - hh) * 0.45f, gunY);
    TankGeometry gg = g;
    // The origin has moved from the gun's pivot to the casemate front, so the length is cut by
    // that distance and the muzzle stays at turretX + gunLength. With a pivot at 1.0, a 4 m gun
    // and a front at 1.4, 3.6 m remain.
    gg.gunLength = g.gunLength - (cf - (top - hh) * 0.45f - g.turretX);
    Barrel(p, m, gg, 0.0f);
    p.FillEllipse(0, 0, 0.22f, 0.26f, SurfacePaint(s, 1.15f, seed));
    p.Pop();
    // A second marking on the casemate wall. The roundel is left out because on the side it stands
    // for the recognition flash, already on the hull.
    if (s.marking != Marking::None && s.marking != Marking::Roundel)
      MarkingSide(p, s, (cf + cr) / 2 - 0.3f, (hh + top) / 2, std::min(0.6f, (top - hh) * 0.6f));
    return;
  }
  if (m.kind == Kind::APC) {
    p.FillRect(-0.05f, hh, 0.12f, 0.3f, kDark);
    p.FillRect(-0.05f, hh + 0.22f, 0.9f, 0.07f, kDark);
    return;
  }
  float tx = g.turretX, tl = g.turretLength;
  float top = H;
  // The turret starts 10 cm below the hull roof so that no gap opens between them.
  float tb = hh - 0.1f;
  float rear = tx - tl * 0.55f, front = tx + tl * 0.5f;
  // These overhangs repeat the ones in TurretOutline, which keeps top and side views of a turret
  // equally long.
  switch (m.turret) {
    case TurretForm::Tiger2:
      rear = tx - tl * 0.75f;
      break;
    case TurretForm::Centurion:
      rear = tx - tl * 0.72f;
      break;
    case TurretForm::Oscillating:
      rear = tx - tl * 0.95f;
      break;
    case TurretForm::BigBox:
      rear = tx - tl * 0.65f;
      front = tx + tl * 0.55f;
      break;
    default:
      break;
  }
  std::vector<Vec2> tur;
  if (m.turret == TurretForm::Round) {
    tur = RoundRectPoints(rear, tb, front - rear, top - tb, (top - tb) * 0.35f);
  } else if (m.turret == TurretForm::Dome || m.turret == TurretForm::Cast) {
    float ht = top - tb;
    for (int i = 0; i <= 20; ++i) {
      float a = 3.14159265f * i / 20;
      // At the last step the rounded value of pi can give a sine slightly below zero, and std::pow
      // of a negative number with a fractional exponent is not a number. The max prevents that.
      float c = std::cos(a), sn = std::max(0.0f, std::sin(a));
      float rx = c > 0 ? (front - tx) : (tx - rear);
      // An exponent below one fills out the shoulders: where a dome stands at half its height, a
      // cast turret is already at 0.66.
      float ex = (m.turret == TurretForm::Dome) ? 1.0f : 0.6f;
      tur.push_back({tx + rx * c, tb + ht * std::pow(sn, ex)});
    }
  } else {
    float slope = (m.turret == TurretForm::Panther || m.turret == TurretForm::Tiger2 || m.turret == TurretForm::Schmal)
                      ? 0.25f
                      : 0.12f;
    // The front edge leans back by twice the slope times the height. A turret 1.1 m high leans
    // 0.55 m with the steeper value and 0.26 m with the other.
    tur = {{rear, tb}, {front, tb}, {front - (top - tb) * slope * 2, top - 0.03f}, {rear + 0.05f, top}};
    // An open turret has no roof, so its walls end 30 cm below the full height.
    if (m.turret == TurretForm::Open) tur = {{rear, tb}, {front, tb}, {front - 0.2f, top - 0.3f}, {rear, top - 0.3f}};
  }
  gunY = tb + (top - tb) * 0.4f;
  // Gun first so that the turret covers its breech.
  p.Push();
  // Barrel measures from the ring, so moving the origin to it puts the muzzle at turretX +
  // gunLength, the reach that FrontReach allows for.
  p.Translate(tx, gunY);
  Barrel(p, m, g, g.mantletX * 0.6f);
  p.Pop();
  p.FillPoly(tur, Solid(kOutline));
  p.Push();
  // Scaling from the turret's foot keeps its base in place and leaves the outline at the top and
  // ends.
  p.Translate(tx, tb);
  p.Scale(0.97f, 0.93f);
  p.Translate(-tx, -tb);
  p.FillPoly(tur, SurfacePaint(s, 1.05f, seed));
  p.FillPoly(tur, LinearGradient({0, top}, Rgb(255, 255, 255, 0.16f), {0, tb}, Rgb(0, 0, 0, 0.22f)));
  p.Pop();
  // Mantlet, and vision port and pistol port on the turret side.
  p.FillRoundRect(front - 0.12f, gunY - 0.26f, 0.3f, 0.52f, 0.08f, SurfacePaint(s, 1.15f, seed));
  if (m.turret != TurretForm::Open) {
    p.FillRect(tx + tl * 0.05f, gunY + 0.12f, 0.2f, 0.06f, Rgb(30, 34, 36));
    p.FillEllipse(tx - tl * 0.35f, gunY - 0.05f, 0.06f, 0.06f, Shade(s.base, 0.5f));
  }
  // Cupola on the roof.
  if (m.turret != TurretForm::Open) {
    float cxp = tx - tl * 0.18f;
    p.FillRoundRect(cxp - 0.28f, top - 0.06f, 0.56f, 0.22f, 0.08f, SurfacePaint(s, 0.95f, seed));
    p.FillRect(cxp - 0.22f, top + 0.02f, 0.44f, 0.05f, Rgb(30, 40, 46));
  }
  // Antenna.
  p.Line({rear + 0.15f, top}, {rear + 0.05f, top + H * 0.45f}, 0.025f, Rgb(40, 40, 40, 0.8f));
  // These markings are repeated on the turret; others, such as the roundel and the white star, are
  // shown on the hull side alone.
  if (s.marking == Marking::RedStar || s.marking == Marking::Balkenkreuz || s.marking == Marking::NkStar ||
      s.marking == Marking::IronCross || s.marking == Marking::EgyptRoundel || s.marking == Marking::StarOfDavid ||
      s.marking == Marking::FrenchRoundel)
    DrawMarking(p, s.marking, tx - tl * 0.15f, (tb + top) / 2, std::min(0.55f, (top - tb) * 0.6f));
}

// The area to be pictured, in metres of the vehicle's own frame. Anything painted outside it falls
// off the image apart from the small margin.
struct Extent {
  float minX, maxX, minY, maxY;
};

// Creates the image, maps the middle of the extent to its centre and runs the callback once before
// returning, so callbacks may safely capture the caller's locals by reference.
Image Render(const Extent& e, float ppm, const std::function<void(Painter&)>& draw, bool topView) {
  // Top views: local x forward maps to up in the picture, local y to the right.
  float wM = topView ? (e.maxY - e.minY) : (e.maxX - e.minX);
  float hM = topView ? (e.maxX - e.minX) : (e.maxY - e.minY);
  // A width of 3.06 m at 20 pixels per metre gives 61.2, plus 4 for both margins, rounded up to
  // 66. Rounding up keeps the edge from being cut.
  int w = static_cast<int>(std::ceil(wM * ppm + 2 * kMargin));
  int h = static_cast<int>(std::ceil(hM * ppm + 2 * kMargin));
  // Even sizes keep a centred pivot on a whole pixel.
  w += w & 1;
  h += h & 1;
  Image img(w, h);
  Painter p(img);
  float cx = w * 0.5f, cy = h * 0.5f;
  if (topView) {
    float midX = (e.minX + e.maxX) / 2, midY = (e.minY + e.maxY) / 2;
    // Turns the frame by a quarter: at 20 pixels per metre, one metre forward moves 20 pixels up
    // and one metre to the right moves 20 pixels right.
    p.Transform({0, -ppm, ppm, 0, cx - midY * ppm, cy + midX * ppm});
  } else {
    float midX = (e.minX + e.maxX) / 2, midY = (e.minY + e.maxY) / 2;
    // The y scale is negative because rows count downwards in the image while heights count
    // upwards.
    p.Transform({ppm, 0, 0, -ppm, cx - midX * ppm, cy + midY * ppm});
  }
  draw(p);
  return img;
}

float FrontReach(const TankModel& m, const TankGeometry& g) {
  float gun = (m.kind == Kind::APC) ? 0.5f : g.turretX + g.gunLength;
  if (m.kind == Kind::Jagdpanzer && m.turret == TurretForm::None) gun = g.turretX + g.gunLength;
  // The picture must hold whichever reaches further. With a half length of 3, a ring at 0.2 and a
  // 3.5 m gun, that is 3.7 plus 5 cm; for a carrier it is normally the bow.
  return std::max(g.hullLength / 2, gun) + 0.05f;
}

}  // namespace

// Makes two pictures so that the turret can turn over the hull. Both start from extents
// symmetrical about the turning point, which puts the hull centre and the turret ring in the
// middle of their images.
TankSprites DrawBattleTank(const TankModel& m, const PaintScheme& s, float ppm) {
  TankGeometry g = GeometryOf(m);
  uint32_t seed = SeedOf(m, s);
  TankSprites out;
  float hw = g.hullWidth / 2 + 0.03f;
  Extent hullE{-g.hullLength / 2 - 0.08f, g.hullLength / 2 + 0.08f, -hw, hw};
  // The sponson gun needs room at the front, and the rear is extended by the same amount so that
  // the hull centre stays in the middle.
  if (m.number == 112 || m.number == 302) hullE.maxX = g.hullLength / 2 + 1.2f, hullE.minX = -hullE.maxX;
  out.hull = Render(
      hullE, ppm,
      [&](Painter& p) {
        if (m.kind == Kind::AntitankGun)
          CarriageTop(p, m, g, s, seed);
        else
          HullTop(p, m, g, s, seed);
      },
      true);
  // Turret picture centred on its ring, so that its pivot is the ring.
  float tr = std::max({g.gunLength, g.turretLength * 1.0f, 1.0f}) + 0.2f;
  float tside = std::max(g.turretWidth / 2, 0.4f) + 0.15f;
  // Equal reach in front and behind puts the ring at the exact centre, at the price of an empty
  // rear half that is trimmed below.
  Extent turE{-tr, tr, -tside, tside};
  out.turret = Render(
      turE, ppm, [&](Painter& p) { TurretTop(p, m, g, s, seed); }, true);
  // Trim the empty rear half where the picture allows it, keeping the ring
  // at a known place.
  int x0, y0, x1, y1;
  // For a wholly transparent picture neither the image nor the pivot values are touched.
  if (out.turret.OpaqueBounds(x0, y0, x1, y1)) {
    int h = out.turret.Height();
    // Render makes the height even, so half of it is a whole pixel and lies exactly on the ring.
    int ringY = h / 2;
    int bottom = std::min(h, y1 + 2);
    int top = std::max(0, y0 - 2);
    Image c = out.turret.Crop(0, top, out.turret.Width(), bottom - top);
    out.turret = c;
    // The pivot is a share of the height counted from the bottom edge. If the ring is at row 100
    // and rows 10 to 140 are kept, it is 1 - 90 / 130, about 0.31. The width is not cropped, so
    // the horizontal pivot stays at one half.
    out.turretPivotY = 1.0f - float(ringY - top) / float(bottom - top);
    out.turretPivotX = 0.5f;
  }
  return out;
}

Image DrawTopView(const TankModel& m, const PaintScheme& s, float ppm) {
  TankGeometry g = GeometryOf(m);
  uint32_t seed = SeedOf(m, s);
  float hw = std::max(g.hullWidth / 2, g.turretWidth / 2) + 0.1f;
  // No pivot has to be kept here, so the extent fits the vehicle closely and may be longer in
  // front than behind.
  Extent e{-g.hullLength / 2 - 0.15f, FrontReach(m, g), -hw, hw};
  if (m.number == 112 || m.number == 302) e.maxX = std::max(e.maxX, g.hullLength / 2 + 1.2f);
  return Render(
      e, ppm,
      [&](Painter& p) {
        if (m.kind == Kind::AntitankGun)
          CarriageTop(p, m, g, s, seed);
        else
          HullTop(p, m, g, s, seed);
        p.Push();
        // TurretTop draws around its own ring, so the origin is moved there first. It follows the
        // hull because it must cover it.
        p.Translate(g.turretX, 0);
        TurretTop(p, m, g, s, seed);
        p.Pop();
      },
      true);
}

Image DrawSideView(const TankModel& m, const PaintScheme& s, float ppm) {
  TankGeometry g = GeometryOf(m);
  uint32_t seed = SeedOf(m, s);
  float H = std::max(1.6f, m.height);
  // The extra 0.48 of the height above the roof is for the antenna, and the 5 cm below zero keep
  // the track's lower edge clear of the border.
  Extent e{-g.hullLength / 2 - 0.2f, FrontReach(m, g), -0.05f, H + H * 0.48f};
  return Render(
      e, ppm, [&](Painter& p) { SideBody(p, m, g, s, seed); }, false);
}

Image DrawWreck(const TankModel& m, float ppm) {
  PaintScheme burnt;
  burnt.id = "wreck";
  burnt.base = Rgb(58, 50, 44);
  burnt.tracks = Rgb(40, 36, 32);
  burnt.dirt = 1.0f;
  TankGeometry g = GeometryOf(m);
  // The seed depends on the number alone, so a model has one wreck picture whatever scheme it
  // wore. The unsigned arithmetic wraps harmlessly for large numbers.
  uint32_t seed = Hash32(static_cast<uint32_t>(m.number) * 131u + 7u);
  float hw = std::max(g.hullWidth / 2, g.turretWidth / 2) + 0.3f;
  Extent e{-g.hullLength / 2 - 0.4f, g.hullLength / 2 + 0.6f, -hw, hw};
  Image img = Render(
      e, ppm,
      [&](Painter& p) {
        if (m.kind == Kind::AntitankGun)
          CarriageTop(p, m, g, burnt, seed);
        else
          HullTop(p, m, g, burnt, seed);
        if (m.kind == Kind::Panzer) {
          // The turret has been knocked askew; the gun droops short.
          p.Push();
          // Moving before rotating makes the turret turn about its displaced ring; the other order
          // would swing it around the hull centre.
          p.Translate(g.turretX - 0.15f, 0.2f);
          // The remainder runs from 0 to 49, so the angle lies between -25 and 24 and is the same
          // each time for a given model.
          p.Rotate(static_cast<float>(Hash32(seed) % 50) - 25.0f);
          TankGeometry sg = g;
          // A copy is changed so that the real geometry stays intact for the outline below. With
          // the mantlet at 1.0 the barrel runs from 0.6 to just 1.8.
          sg.gunLength = g.mantletX + 0.8f;
          Barrel(p, m, sg, g.mantletX * 0.6f);
          p.FillPoly(TurretOutline(m, g), Solid(Rgb(44, 38, 34)));
          p.Pop();
        }
        // Soot and scorching.
        float L = g.hullLength;
        float rx = L * 0.6f, ry = hw;
        p.FillPath({EllipsePoints(0, 0, rx, ry, 48)}, [seed, rx, ry](Vec2 q) {
          float n = Fbm(q.x * 1.4f, q.y * 1.4f, seed, 4);
          // Distance from the centre as a share of the ellipse: 0 in the middle and 1 on the rim.
          // Full strength holds up to two thirds of the way, then fades, so the soot has no hard
          // edge.
          float d = std::sqrt((q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry));
          float edge = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);  // fades out towards the rim
          // Noise below 0.35 leaves the paint bare, which breaks the soot into patches. A value of
          // 0.6 gives 0.4 near the middle, and 0.24 at a distance of 0.8.
          return Color{0.05f, 0.045f, 0.04f, std::clamp((n - 0.35f) * 1.6f, 0.0f, 0.85f) * edge};
        });
      },
      true);
  return img;
}

}  // namespace art
