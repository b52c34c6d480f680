/*
 * Holds a fixed table of named drawings for shells, trees, rocks, buildings, obstacles and ground
 * marks. Each entry gives a frame size and a function that paints around the origin with y up, so
 * a caller places the art and scales from that frame to the size it wants. Tree, Rock and House
 * take sizes, colours or seeds and serve several entries. ObjectArts builds the table on first
 * use, and FindObjectArt searches it by name and returns a pointer into it.
 */
#include "tools/art/ObjectArt.h"

#include <cmath>

namespace art {

namespace {

// A shell in flight as a glowing tracer of its side's colour: a soft halo
// and a core that brightens to white at the head.
struct TracerColour {
  // Channels without alpha, because Tracer uses the halo colour at two different opacities.
  int r, g, b;
};
// The colours are captured by value, since the returned function lives on in the table after this
// call. The head points up, towards positive y.
std::function<void(Painter&)> Tracer(TracerColour halo, TracerColour core) {
  return [halo, core](Painter& p) {
    // The radius is half the width, which rounds the ends fully. The tail end of the gradient
    // keeps the halo's colour at alpha 0, so it fades out without changing hue.
    p.FillRoundRect(
        -0.16f, -0.8f, 0.32f, 1.6f, 0.16f,
        LinearGradient({0, -0.8f}, Rgb(halo.r, halo.g, halo.b, 0), {0, 0.8f}, Rgb(halo.r, halo.g, halo.b, 0.45f)));
    p.FillRoundRect(-0.08f, -0.7f, 0.16f, 1.45f, 0.08f,
                    LinearGradient({0, -0.7f}, Rgb(core.r, core.g, core.b, 0), {0, 0.75f}, Rgb(255, 255, 240)));
  };
}

// Seven clumps of leaves around the centre, varied by hashes of a fixed seed. They reach at most
// 0.45 + 0.64 = 1.09 times r, so Tree1 with r = 1.4 stays within 1.53 of the centre, inside its
// frame's 1.8.
void Tree(Painter& p, float r, Color leaf, uint32_t seed) {
  p.FillEllipse(0.3f, -0.4f, r, r * 0.9f, Rgb(0, 0, 0, 0.3f));
  for (int k = 0; k < 7; ++k) {
    uint32_t h = Hash32(seed + k);
    // Steps of 0.9 radians take the seven clumps from 0 to 5.4, nearly a full turn.
    float a = k * 0.9f, d = r * 0.45f;
    // A hash of 47 gives a radius of 0.52 r and a shade of 1.02. The smallest radius equals the
    // distance d, so each clump reaches the centre and no hole is left there.
    float rr = r * (0.45f + (h % 20) / 100.0f);
    p.FillEllipse(std::cos(a) * d, std::sin(a) * d, rr, rr, Shade(leaf, 0.85f + (h % 30) / 100.0f));
  }
  // The highlight sits up and to the left, opposite the shadow.
  p.FillEllipse(-r * 0.2f, r * 0.2f, r * 0.4f, r * 0.4f, Shade(leaf, 1.2f));
}

// The angle only grows from point to point, so the outline cannot cross itself however the
// distances vary. They run from 0.75 to 1.04 times r, and the height is flattened to 0.8.
void Rock(Painter& p, float r, uint32_t seed) {
  std::vector<Vec2> pts;
  for (int k = 0; k < 9; ++k) {
    float a = 6.2831853f * k / 9;
    float d = r * (0.75f + (Hash32(seed + k) % 30) / 100.0f);
    pts.push_back({std::cos(a) * d, std::sin(a) * d * 0.8f});
  }
  p.FillPoly(pts, Rgb(70, 68, 64));
  p.Push();
  // The same outline again, smaller and shifted up and to the left, leaves the dark first shape
  // showing as a rim, widest at the lower right.
  p.Scale(0.85f, 0.85f);
  p.Translate(-0.08f, 0.08f);
  p.FillPoly(pts, LinearGradient({-r, r}, Rgb(170, 166, 156), {r, -r}, Rgb(96, 92, 86)));
  p.Pop();
}

// w and h are the walls, not the frame, which must also hold the shadow. House1 passes 7 x 6 for a
// frame of 8 x 7: the shadow reaches 3.8 to the right and 3.3 down, within the frame's 4 and 3.5.
void House(Painter& p, float w, float h, Color roof, bool ruin) {
  p.FillRect(-w / 2 + 0.3f, -h / 2 - 0.3f, w, h, Rgb(0, 0, 0, 0.3f));
  // A ruin has no roof, so the roof colour is ignored and callers may pass any.
  if (ruin) {
    p.FillRect(-w / 2, -h / 2, w, h, Rgb(120, 110, 100));
    p.FillRect(-w / 2 + 0.3f, -h / 2 + 0.3f, w - 0.6f, h - 0.6f, Rgb(70, 64, 58));
    for (int k = 0; k < 12; ++k) {
      uint32_t q = Hash32(91 + k);
      // One hash gives both places: 1234 yields 0.34 across and 0.12 up. The factor 0.9 leaves
      // room for the block itself: in a ruin 7 wide it ends at most 6.74 from the left wall.
      p.FillRect(-w / 2 + (q % 100) / 100.0f * w * 0.9f, -h / 2 + ((q / 100) % 100) / 100.0f * h * 0.9f, 0.5f, 0.35f,
                 Rgb(130, 120, 110));
    }
    return;
  }
  // Pitched roof: two halves lit differently, tiles as lines.
  p.FillRect(-w / 2, 0, w, h / 2, Shade(roof, 1.1f));
  p.FillRect(-w / 2, -h / 2, w, h / 2, Shade(roof, 0.8f));
  for (float y = -h / 2 + 0.3f; y < h / 2; y += 0.35f) p.FillRect(-w / 2, y, w, 0.04f, Shade(roof, 0.6f));
  // The ridge comes after the tile lines so that it covers any that run close to it.
  p.FillRect(-w / 2, -0.06f, w, 0.12f, Shade(roof, 0.5f));
  p.FillRect(w * 0.2f, h * 0.15f, 0.5f, 0.5f, Rgb(110, 90, 80));
}

std::vector<ObjectArt> BuildObjectArts() {
  // The drawing functions capture these by value; a reference would dangle once this function
  // returns.
  const Color leaf = Rgb(52, 92, 40), sandbag = Rgb(170, 150, 106);
  return std::vector<ObjectArt>{
      {"Shell_Player", 0.5f, 1.8f, Tracer({255, 200, 60}, {255, 230, 120})},
      {"Shell_Friend", 0.5f, 1.8f, Tracer({120, 255, 140}, {190, 255, 190})},
      {"Shell_Enemy", 0.5f, 1.8f, Tracer({255, 70, 40}, {255, 150, 120})},
      {"Shell_Miss", 0.5f, 1.8f,
       [](Painter& p) {
         // A grey streak without a halo, built like a tracer's core but slightly see-through even
         // at the head.
         p.FillRoundRect(-0.07f, -0.7f, 0.14f, 1.45f, 0.07f,
                         LinearGradient({0, -0.7f}, Rgb(210, 210, 210, 0), {0, 0.75f}, Rgb(235, 235, 235, 0.85f)));
       }},
      {"TreadMark", 0.7f, 0.5f,
       [](Painter& p) {
         // Gives four bars, at y = -0.2, -0.08, 0.04 and 0.16.
         for (float y = -0.2f; y < 0.25f; y += 0.12f) p.FillRect(-0.3f, y, 0.6f, 0.06f, Rgb(50, 40, 30, 0.45f));
       }},
      {"AntitankMine", 0.9f, 0.9f,
       [](Painter& p) {
         // Drawn larger than life so that the player can spot it while it shows.
         p.FillEllipse(0.04f, -0.04f, 0.36f, 0.36f, Rgb(0, 0, 0, 0.35f));
         p.FillEllipse(0, 0, 0.36f, 0.36f, Rgb(40, 44, 34));
         p.FillEllipse(0, 0, 0.3f, 0.3f,
                       LinearGradient({-0.3f, 0.3f}, Rgb(120, 126, 100), {0.3f, -0.3f}, Rgb(70, 74, 58)));
         p.FillRing(0, 0, 0.16f, 0.2f, Rgb(50, 54, 42));
         p.FillEllipse(0, 0, 0.08f, 0.08f, Rgb(180, 40, 30));
       }},
      {"MineCrater", 1.6f, 1.6f,
       [](Painter& p) {
         p.FillEllipse(0, 0, 0.7f, 0.62f, Rgb(70, 58, 44, 0.8f));
         p.FillEllipse(0.05f, -0.05f, 0.45f, 0.4f, Rgb(36, 30, 24, 0.9f));
       }},
      {"Sandbag", 3.0f, 0.8f,
       [sandbag](Painter& p) {
         // The shade cycles through 0.9, 0.95 and 1.0 by k + row, so bags next to or above each
         // other differ.
         for (int row = 0; row < 2; ++row)
           for (int k = 0; k < 5; ++k)
             p.FillRoundRect(-1.45f + k * 0.58f + row * 0.29f - (row ? 0.29f : 0), -0.35f + row * 0.36f, 0.56f, 0.34f,
                             0.12f, Shade(sandbag, 0.9f + 0.05f * ((k + row) % 3)));
       }},
      {"Hedgerow", 4.0f, 1.4f,
       [leaf](Painter& p) {
         // Clumps 0.84 wide stand 0.45 apart, so they merge into one hedge; odd and even ones are
         // shifted 0.06 up and down to roughen the edge.
         for (int k = 0; k < 9; ++k)
           p.FillEllipse(-1.8f + k * 0.45f, (k % 2) * 0.12f - 0.06f, 0.42f, 0.5f, Shade(leaf, 0.8f + 0.06f * (k % 3)));
       }},
      {"HedgerowBroken", 4.0f, 1.4f,
       [leaf](Painter& p) {
         // Every second clump of the whole hedge, at the same x but smaller. The frame is the same
         // too, so either picture fits the same footprint.
         for (int k = 0; k < 9; k += 2) p.FillEllipse(-1.8f + k * 0.45f, -0.1f, 0.25f, 0.2f, Shade(leaf, 0.6f));
         p.FillRect(-1.9f, -0.05f, 3.8f, 0.1f, Rgb(90, 70, 50, 0.6f));
       }},
      {"Fence", 4.0f, 0.4f,
       [](Painter& p) {
         p.FillRect(-2, -0.05f, 4, 0.1f, Rgb(110, 84, 56));
         // Gives eight posts, from x = -1.9 to 1.6.
         for (float x = -1.9f; x <= 1.95f; x += 0.5f) p.FillRect(x - 0.05f, -0.12f, 0.1f, 0.24f, Rgb(80, 60, 40));
       }},
      {"FenceBroken", 4.0f, 0.6f,
       [](Painter& p) {
         // The two leaning rails leave a gap from x = -0.4 to 0.3.
         p.Line({-2, 0}, {-0.4f, 0.15f}, 0.1f, Rgb(100, 76, 50));
         p.Line({0.3f, -0.1f}, {2, 0.05f}, 0.1f, Rgb(100, 76, 50));
       }},
      {"Tree1", 3.6f, 3.6f, [leaf](Painter& p) { Tree(p, 1.4f, leaf, 1); }},
      {"Tree2", 3.0f, 3.0f, [leaf](Painter& p) { Tree(p, 1.1f, Shade(leaf, 1.15f), 2); }},
      {"TreeSnow", 3.6f, 3.6f,
       [](Painter& p) {
         // A fir from above: two whorls of branches with snow lying on them.
         p.FillEllipse(0.3f, -0.4f, 1.5f, 1.35f, Rgb(0, 0, 0, 0.25f));
         for (int layer = 0; layer < 2; ++layer) {
           const float R = layer == 0 ? 1.7f : 1.05f;
           std::vector<Vec2> star;
           for (int k = 0; k < 18; ++k) {
             // Points 20 degrees apart alternate between R and 0.58 R, making nine tips. The upper
             // whorl is turned by 0.17 radians, about half a step, so its tips do not lie over the
             // lower ones.
             const float a = k * 3.14159f / 9 + layer * 0.17f, r = k % 2 == 0 ? R : R * 0.58f;
             star.push_back({std::cos(a) * r, std::sin(a) * r});
           }
           p.FillPoly(star, layer == 0 ? Rgb(34, 62, 46) : Rgb(46, 80, 58));
         }
         for (int k = 0; k < 9; ++k) {
           // Every third patch lies near the trunk at 0.55, the others farther out at 1.05, which
           // spreads the snow over both whorls.
           const float a = k * 6.28318f / 9 + 0.2f, r = k % 3 == 0 ? 0.55f : 1.05f;
           p.FillEllipse(std::cos(a) * r, std::sin(a) * r, 0.3f, 0.22f, Rgb(238, 242, 248, 0.92f));
         }
         p.FillEllipse(-0.08f, 0.08f, 0.3f, 0.3f, Rgb(246, 248, 252));
       }},
      {"TreePalm", 4.0f, 4.0f,
       [](Painter& p) {
         for (int k = 0; k < 7; ++k) {
           p.Push();
           // Rotate takes degrees, unlike the radians given to std::cos elsewhere: 51.4 is about a
           // seventh of a turn. One leaf along y is enough to draw them all.
           p.Rotate(k * 51.4f);
           p.FillPoly({{0, 0}, {0.3f, 0.8f}, {0, 1.8f}, {-0.3f, 0.8f}}, Rgb(70, 110, 40));
           p.Pop();
         }
         // Drawn last to cover the point where the leaves meet.
         p.FillEllipse(0, 0, 0.25f, 0.25f, Rgb(110, 80, 50));
       }},
      {"TreeStump", 1.2f, 1.2f,
       [](Painter& p) {
         p.FillEllipse(0, 0, 0.35f, 0.35f, Rgb(90, 66, 44));
         p.FillRing(0, 0, 0.15f, 0.2f, Rgb(140, 110, 70));
       }},
      {"Rock1", 2.0f, 2.0f, [](Painter& p) { Rock(p, 0.8f, 11); }},
      {"Rock2", 3.0f, 3.0f, [](Painter& p) { Rock(p, 1.3f, 23); }},
      {"Rocks", 4.0f, 3.0f,
       [](Painter& p) {
         // Each rock has its own Push and Pop, so its offset does not carry over to the next;
         // later rocks overlap earlier ones.
         p.Push();
         p.Translate(-1, 0);
         Rock(p, 0.7f, 31);
         p.Pop();
         p.Push();
         p.Translate(0.8f, 0.4f);
         Rock(p, 0.9f, 37);
         p.Pop();
         p.Push();
         p.Translate(0.3f, -0.7f);
         Rock(p, 0.5f, 41);
         p.Pop();
       }},
      {"House1", 8.0f, 7.0f, [](Painter& p) { House(p, 7, 6, Rgb(150, 64, 44), false); }},
      {"House2", 10.0f, 7.0f, [](Painter& p) { House(p, 9, 6, Rgb(96, 90, 96), false); }},
      {"HouseSnow", 8.0f, 7.0f, [](Painter& p) { House(p, 7, 6, Rgb(236, 240, 246), false); }},
      {"HouseDesert", 8.0f, 8.0f,
       [](Painter& p) {
         p.FillRect(-3.2f, -3.4f, 7, 7, Rgb(0, 0, 0, 0.3f));
         p.FillRect(-3.5f, -3.5f, 7, 7, Rgb(214, 196, 160));
         p.FillRect(-3.1f, -3.1f, 6.2f, 6.2f, Rgb(200, 180, 140));
         p.FillRect(1.0f, 1.0f, 1.4f, 1.4f, Rgb(120, 100, 80));
       }},
      {"HouseRuin", 8.0f, 7.0f, [](Painter& p) { House(p, 7, 6, Rgb(0, 0, 0), true); }},
      {"Building", 12.0f, 10.0f,
       [](Painter& p) {
         p.FillRect(-5.2f, -4.8f, 11, 9, Rgb(0, 0, 0, 0.3f));
         p.FillRect(-5.5f, -4.5f, 11, 9, Rgb(130, 128, 122));
         p.FillRect(-5, -4, 10, 8, Rgb(150, 148, 140));
         for (int k = 0; k < 3; ++k) p.FillRect(-4 + k * 3.0f, -1, 1.5f, 1.5f, Rgb(90, 90, 86));
       }},
      {"WatchTower", 3.0f, 3.0f,
       [](Painter& p) {
         p.FillRect(-1.1f, -1.4f, 2.6f, 2.6f, Rgb(0, 0, 0, 0.3f));
         p.FillRect(-1.3f, -1.3f, 2.6f, 2.6f, Rgb(110, 84, 56));
         // Two triangles meeting in the middle make a four-sided roof: the lower face is darker,
         // the upper lighter, and the square beneath shows through as the sides.
         p.FillPoly({{-1.3f, -1.3f}, {1.3f, -1.3f}, {0, 0}}, Rgb(90, 66, 44));
         p.FillPoly({{-1.3f, 1.3f}, {1.3f, 1.3f}, {0, 0}}, Rgb(130, 100, 66));
       }},
      {"WaterTower", 4.0f, 4.0f,
       [](Painter& p) {
         p.FillEllipse(0.3f, -0.3f, 1.7f, 1.7f, Rgb(0, 0, 0, 0.3f));
         p.FillEllipse(0, 0, 1.7f, 1.7f,
                       LinearGradient({-1.7f, 1.7f}, Rgb(170, 170, 166), {1.7f, -1.7f}, Rgb(90, 90, 88)));
         p.FillRing(0, 0, 1.2f, 1.3f, Rgb(70, 70, 68));
       }},
      {"Barricade", 3.0f, 1.2f,
       [](Painter& p) {
         p.Line({-1.3f, -0.4f}, {1.3f, 0.4f}, 0.18f, Rgb(70, 66, 60));
         p.Line({-1.3f, 0.4f}, {1.3f, -0.4f}, 0.18f, Rgb(90, 86, 80));
         p.Line({0, -0.5f}, {0, 0.5f}, 0.18f, Rgb(80, 76, 70));
       }},
      {"DefensiveWall", 6.0f, 1.2f,
       [](Painter& p) {
         p.FillRect(-2.9f, -0.5f, 5.8f, 1.0f, Rgb(150, 146, 136));
         for (float x = -2.6f; x < 2.9f; x += 0.9f) p.FillRect(x, -0.5f, 0.06f, 1.0f, Rgb(110, 106, 100));
         // The lighter strip comes after the joints and covers their upper ends, so it reads as an
         // unbroken edge.
         p.FillRect(-2.9f, 0.3f, 5.8f, 0.2f, Rgb(180, 176, 166));
       }},
      {"DWJoint", 1.4f, 1.4f, [](Painter& p) { p.FillRect(-0.6f, -0.6f, 1.2f, 1.2f, Rgb(140, 136, 126)); }},
      {"CommandBase", 8.0f, 8.0f,
       [](Painter& p) {
         // The 7 x 7 body in an 8 x 8 frame matches CommandBaseRuin, so the two cover the same
         // ground at the same scale.
         p.FillRect(-3.3f, -3.8f, 7, 7, Rgb(0, 0, 0, 0.3f));
         p.FillRoundRect(-3.5f, -3.5f, 7, 7, 0.5f, Rgb(100, 104, 76));
         p.FillRoundRect(-3, -3, 6, 6, 0.4f, Rgb(124, 128, 94));
         p.FillRect(-0.2f, -2, 0.4f, 4, Rgb(240, 240, 240));
         p.FillRect(-2, -0.2f, 4, 0.4f, Rgb(240, 240, 240));
         p.FillEllipse(2.2f, 2.2f, 0.5f, 0.5f, Rgb(60, 60, 56));
         p.Line({2.2f, 2.2f}, {3.2f, 3.2f}, 0.08f, Rgb(40, 40, 40));
       }},
      {"CommandBaseRuin", 8.0f, 8.0f, [](Painter& p) { House(p, 7, 7, Rgb(0, 0, 0), true); }},
      {"Trench", 6.0f, 1.4f,
       [](Painter& p) {
         p.FillRect(-2.9f, -0.45f, 5.8f, 0.9f, Rgb(90, 70, 50));
         p.FillRect(-2.8f, -0.3f, 5.6f, 0.6f, Rgb(46, 36, 26));
       }},
      {"Stream", 4.0f, 2.0f,
       [](Painter& p) {
         // The water and banks span the full frame width, so pieces laid end to end join without a
         // gap. The banks are drawn last, over the water's edges.
         p.FillRect(-2, -0.7f, 4, 1.4f, LinearGradient({0, -0.7f}, Rgb(60, 100, 140), {0, 0.7f}, Rgb(90, 140, 180)));
         p.FillRect(-2, -0.75f, 4, 0.12f, Rgb(110, 96, 70));
         p.FillRect(-2, 0.63f, 4, 0.12f, Rgb(110, 96, 70));
       }},
      {"Crater", 2.4f, 2.4f,
       [](Painter& p) {
         p.FillEllipse(0, 0, 1.0f, 0.9f, Rgb(90, 74, 56, 0.8f));
         p.FillEllipse(0.1f, -0.1f, 0.7f, 0.6f, Rgb(50, 40, 30, 0.9f));
       }},
      // The tutorial's marks on the ground, drawn white so that the lesson
      // tints them: a ring with a dot where to drive, and an arrow up to the
      // exit. Drawn about as large as they show (one world unit across).
      {"TutorialMarker", 6.6f, 6.6f,
       [](Painter& p) {
         // The dark ring is 0.2 wider than the white one on both sides, which outlines the mark
         // against pale ground. Its outer radius of 3.2 just fits the frame's 3.3.
         p.FillRing(0, 0, 2.05f, 3.2f, Rgb(0, 0, 0, 0.35f));
         p.FillRing(0, 0, 2.25f, 3.0f, Rgb(255, 255, 255));
         p.FillEllipse(0, 0, 0.8f, 0.8f, Rgb(0, 0, 0, 0.35f));
         p.FillEllipse(0, 0, 0.62f, 0.62f, Rgb(255, 255, 255));
       }},
      {"TutorialArrow", 6.6f, 6.6f,
       [](Painter& p) {
         const std::vector<Vec2> arrow = {{0, 3.1f},        {2.6f, 0.3f},   {1.05f, 0.3f}, {1.05f, -2.95f},
                                          {-1.05f, -2.95f}, {-1.05f, 0.3f}, {-2.6f, 0.3f}};
         p.FillPoly(arrow, Rgb(0, 0, 0, 0.35f));
         p.Push();
         // The white copy shrinks towards the origin and leaves the dark arrow showing as an
         // outline: the tip moves from 3.1 to about 2.73.
         p.Scale(0.88f, 0.88f);
         p.FillPoly(arrow, Rgb(255, 255, 255));
         p.Pop();
       }},
  };
}

}  // namespace

const std::vector<ObjectArt>& ObjectArts() {
  // Built once, on the first call, and const from then on, so pointers to its entries stay valid.
  static const std::vector<ObjectArt> arts = BuildObjectArts();
  return arts;
}

// The match is exact, including case. Callers must expect null for an unknown name; DrawObject in
// the map pictures then skips the object.
const ObjectArt* FindObjectArt(const std::string& name) {
  for (const ObjectArt& o : ObjectArts())
    if (o.name == name) return &o;
  return nullptr;
}

}  // namespace art
