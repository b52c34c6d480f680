/*
 * Software drawing on float pixels: colours, transforms, noise, images and filled shapes. Image
 * holds colour already multiplied by alpha, while Color carries it unmultiplied, so Blend and Set
 * multiply on the way in, and At and ToRgba8 divide on the way out. Painter's shapes all become
 * contours for FillPath, which moves them through the current transform, measures how much of each
 * pixel they cover and blends the paint there. A paint is asked in the shape's own coordinates, so
 * patterns move and turn with the shape.
 */
#include "tools/art/Raster.h"

#include <algorithm>
#include <cmath>

#include "tools/art/Font5x7.h"

namespace art {

namespace {
constexpr float kPi = 3.14159265358979f;
// Sub-scanlines per pixel row; horizontal coverage is exact.
constexpr int kSubRows = 5;
}  // namespace

// The channels are given as 0 to 255 but alpha as 0 to 1.
Color Rgb(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Below 1 the colour is scaled towards black, above 1 mixed towards white: 0.5 becomes 0.4 at k =
// 0.8 and 0.6 at k = 1.2. From k = 2 on it is pure white. Alpha is left alone.
Color Shade(Color c, float k) {
  if (k >= 1.0f) {
    float t = std::min(1.0f, k - 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
  }
  k = std::max(0.0f, k);
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// This transform acts first and o second, so swapping the two generally changes the result. The
// terms follow x' = a*x + c*y + e and y' = b*x + d*y + f.
Affine Affine::Then(const Affine& o) const {
  // o(this(p))
  return {o.a * a + o.c * b, o.b * a + o.d * b,       o.a * c + o.c * d,
          o.b * c + o.d * d, o.a * e + o.c * f + o.e, o.b * e + o.d * f + o.f};
}

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  // A transform that flattens the plane has no inverse, so a default Affine is returned and
  // callers get no error.
  if (std::fabs(det) < 1e-12f) return {};
  float id = 1.0f / det;
  Affine r;
  r.a = d * id;
  r.b = -b * id;
  r.c = -c * id;
  r.d = a * id;
  // The offset is found with the inverted matrix, so r.a to r.d must be set before it.
  r.e = -(r.a * e + r.c * f);
  r.f = -(r.b * e + r.d * f);
  return r;
}

// A positive angle turns the x axis towards the y axis: at 90 degrees (1, 0) goes to (0, 1), which
// looks clockwise where y points down.
Affine Affine::Rotate(float degrees) {
  float t = degrees * kPi / 180.0f;
  float cs = std::cos(t), sn = std::sin(t);
  return {cs, sn, -sn, cs, 0, 0};
}

Paint Solid(Color c) {
  return [c](Vec2) { return c; };
}

Paint LinearGradient(Vec2 p0, Color c0, Vec2 p1, Color c1) {
  Vec2 d = p1 - p0;
  float len2 = d.x * d.x + d.y * d.y;
  // When both points coincide, the floor avoids a division by zero; d is zero then, so t is 0 and
  // c0 is used everywhere.
  if (len2 < 1e-12f) len2 = 1e-12f;
  return [=](Vec2 p) {
    // Projects the point on the line from p0 to p1, so the colour is constant across it and, after
    // the clamp, beyond both ends.
    float t = ((p.x - p0.x) * d.x + (p.y - p0.y) * d.y) / len2;
    t = std::clamp(t, 0.0f, 1.0f);
    return Mix(c0, c1, t);
  };
}

// Scrambles the bits with shifts and odd multipliers. Each step can be undone, so different inputs
// never give the same output. Changing a constant changes every noise pattern.
uint32_t Hash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

namespace {
// A fixed pseudo-random value from 0 to 1 for a grid point. The casts let negative coordinates
// wrap in a defined way, and 24 bits are what a float holds exactly.
float Lattice(int x, int y, uint32_t seed) {
  uint32_t h =
      Hash32(static_cast<uint32_t>(x) * 0x8da6b343U ^ static_cast<uint32_t>(y) * 0xd8163841U ^ seed * 0xcb1ab31fU);
  return (h & 0xffffff) / float(0xffffff);
}
// The slope is 0 at both ends, so neighbouring noise cells meet without a visible crease.
float Smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

// Blends the four grid values around the point. Using floor rather than a plain cast matters below
// zero: x = -0.3 lies in cell -1 at 0.7, not in cell 0.
float Noise2(float x, float y, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = Smooth(x - fx), ty = Smooth(y - fy);
  float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Adds layers of Noise2, each about twice as fine and half as strong, and divides by the total
// strength to stay within 0 to 1. Three octaves weigh 0.5, 0.25 and 0.125. At least one octave is
// needed, or the division is 0 by 0.
float Fbm(float x, float y, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise2(x, y, seed + i * 101);
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

// All zeros means fully transparent.
Image::Image(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}

// Lays a colour over the pixel: half-covering white on an empty pixel stores 0.5 in all four
// channels. Positions outside the image are ignored, so callers need not clip.
void Image::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  float k = 1 - a;
  p[0] = c.r * a + p[0] * k;
  p[1] = c.g * a + p[1] * k;
  p[2] = c.b * a + p[2] * k;
  p[3] = a + p[3] * k;
}

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
  const float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  // Without this test an empty pixel would divide by zero.
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Replaces the pixel, alpha included, where Blend would mix with what is there.
void Image::Set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  p[0] = c.r * c.a;
  p[1] = c.g * c.a;
  p[2] = c.b * c.a;
  p[3] = c.a;
}

void Image::Draw(const Image& src, int x, int y, float opacity) {
  for (int sy = 0; sy < src.h_; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= h_) continue;
    for (int sx = 0; sx < src.w_; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= w_) continue;
      const float* s = &src.px_[(static_cast<size_t>(sy) * src.w_ + sx) * 4];
      // The source is already multiplied by its alpha, so opacity is the only factor its colours
      // still need.
      float a = s[3] * opacity;
      if (a <= 0) continue;
      float* p = &px_[(static_cast<size_t>(dy) * w_ + dx) * 4];
      float k = 1 - a;
      p[0] = s[0] * opacity + p[0] * k;
      p[1] = s[1] * opacity + p[1] * k;
      p[2] = s[2] * opacity + p[2] * k;
      p[3] = a + p[3] * k;
    }
  }
}

void Image::DrawScaled(const Image& src, float x, float y, float w, float h) {
  if (src.w_ == 0 || src.h_ == 0 || w <= 0 || h <= 0) return;
  int x0 = std::max(0, static_cast<int>(std::floor(x))), y0 = std::max(0, static_cast<int>(std::floor(y)));
  int x1 = std::min(w_, static_cast<int>(std::ceil(x + w))), y1 = std::min(h_, static_cast<int>(std::ceil(y + h)));
  // Source pixels per target pixel: 100 pixels drawn 40 wide give 2.5.
  float sxk = src.w_ / w, syk = src.h_ / h;
  for (int dy = y0; dy < y1; ++dy) {
    for (int dx = x0; dx < x1; ++dx) {
      // Box filter over the source footprint of this pixel.
      float fx0 = (dx - x) * sxk, fx1 = (dx + 1 - x) * sxk;
      float fy0 = (dy - y) * syk, fy1 = (dy + 1 - y) * syk;
      int ix0 = std::max(0, static_cast<int>(std::floor(fx0))),
          ix1 = std::min(src.w_, static_cast<int>(std::ceil(fx1)));
      int iy0 = std::max(0, static_cast<int>(std::floor(fy0))),
          iy1 = std::min(src.h_, static_cast<int>(std::ceil(fy1)));
      float acc[4] = {0, 0, 0, 0};
      float wsum = 0;
      for (int iy = iy0; iy < iy1; ++iy) {
        // Source pixels at the rim of the footprint count only by the part that lies inside it.
        float wy = std::min<float>(iy + 1, fy1) - std::max<float>(iy, fy0);
        for (int ix = ix0; ix < ix1; ++ix) {
          float wx = std::min<float>(ix + 1, fx1) - std::max<float>(ix, fx0);
          float wgt = wx * wy;
          if (wgt <= 0) continue;
          const float* s = &src.px_[(static_cast<size_t>(iy) * src.w_ + ix) * 4];
          for (int k = 0; k < 4; ++k) acc[k] += s[k] * wgt;
          wsum += wgt;
        }
      }
      if (wsum <= 0) continue;
      // The share of this target pixel inside the rectangle, for soft edges at fractional
      // positions. With x = 2.25, pixel 2 gets 0.75.
      float cover = std::clamp(
          (std::min(x + w, dx + 1.0f) - std::max(x, float(dx))) * (std::min(y + h, dy + 1.0f) - std::max(y, float(dy))),
          0.0f, 1.0f);
      float a = acc[3] / wsum * cover;
      if (a <= 0) continue;
      float* p = &px_[(static_cast<size_t>(dy) * w_ + dx) * 4];
      float k = 1 - a;
      for (int c = 0; c < 3; ++c) p[c] = acc[c] / wsum * cover + p[c] * k;
      p[3] = a + p[3] * k;
    }
  }
}

void Image::DrawTransformed(const Image& src, const Affine& m) {
  if (src.w_ == 0 || src.h_ == 0) return;
  // The box around the four moved corners limits the loop to pixels the turned image can reach.
  Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({float(src.w_), 0}), m.Apply({0, float(src.h_)}),
                     m.Apply({float(src.w_), float(src.h_)})};
  float minx = corners[0].x, maxx = minx, miny = corners[0].y, maxy = miny;
  for (const Vec2& c : corners) {
    minx = std::min(minx, c.x), maxx = std::max(maxx, c.x);
    miny = std::min(miny, c.y), maxy = std::max(maxy, c.y);
  }
  // Going backwards from each target pixel to the source leaves no holes, which moving source
  // pixels forwards could.
  Affine inv = m.Inverse();
  int x0 = std::max(0, static_cast<int>(std::floor(minx))), x1 = std::min(w_ - 1, static_cast<int>(std::ceil(maxx)));
  int y0 = std::max(0, static_cast<int>(std::floor(miny))), y1 = std::min(h_ - 1, static_cast<int>(std::ceil(maxy)));
  // Reads outside the source count as transparent, so the image's border fades out instead of
  // being smeared.
  auto tap = [&](int x, int y, int k) -> float {
    if (x < 0 || y < 0 || x >= src.w_ || y >= src.h_) return 0.0f;
    return src.px_[(static_cast<size_t>(y) * src.w_ + x) * 4 + k];
  };
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      Vec2 s = inv.Apply({x + 0.5f, y + 0.5f});
      // Pixel centres lie at half positions. Without the shift an unmoved image would be blurred;
      // with it pixel 3 maps to exactly 3 with tx = 0.
      float fx = s.x - 0.5f, fy = s.y - 0.5f;
      int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
      float tx = fx - ix, ty = fy - iy;
      float c[4];
      for (int k = 0; k < 4; ++k) {
        float a = tap(ix, iy, k) * (1 - tx) + tap(ix + 1, iy, k) * tx;
        float b = tap(ix, iy + 1, k) * (1 - tx) + tap(ix + 1, iy + 1, k) * tx;
        c[k] = a * (1 - ty) + b * ty;
      }
      if (c[3] <= 0) continue;
      float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
      float k = 1 - c[3];
      p[0] = c[0] + p[0] * k;
      p[1] = c[1] + p[1] * k;
      p[2] = c[2] + p[2] * k;
      p[3] = c[3] + p[3] * k;
    }
}

// Divides the colour by alpha again, because PNG wants unmultiplied values, and rounds to the
// nearest step. Empty pixels become four zeros, which keeps the output the same for the same
// picture.
std::vector<uint8_t> Image::ToRgba8() const {
  std::vector<uint8_t> out(static_cast<size_t>(w_) * h_ * 4);
  for (size_t i = 0; i < static_cast<size_t>(w_) * h_; ++i) {
    const float* p = &px_[i * 4];
    float a = std::clamp(p[3], 0.0f, 1.0f);
    uint8_t* o = &out[i * 4];
    if (a <= 0.0f) {
      o[0] = o[1] = o[2] = o[3] = 0;
      continue;
    }
    for (int c = 0; c < 3; ++c) o[c] = static_cast<uint8_t>(std::lround(std::clamp(p[c] / a, 0.0f, 1.0f) * 255.0f));
    o[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
  }
  return out;
}

// The bounds include x1 and y1, so the width is x1 - x0 + 1. The threshold is about half an 8-bit
// step, so pixels that ToRgba8 would round to alpha 0 do not count. For an empty image it returns
// false with x1 and y1 at -1.
bool Image::OpaqueBounds(int& x0, int& y0, int& x1, int& y1) const {
  x0 = w_, y0 = h_, x1 = -1, y1 = -1;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (px_[(static_cast<size_t>(y) * w_ + x) * 4 + 3] > 1.0f / 512) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  return x1 >= 0;
}

// The rectangle may reach beyond the image; those parts stay transparent, so it can also add a
// margin.
Image Image::Crop(int x, int y, int w, int h) const {
  Image r(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int sx = x + i, sy = y + j;
      if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
      for (int k = 0; k < 4; ++k)
        r.px_[(static_cast<size_t>(j) * w + i) * 4 + k] = px_[(static_cast<size_t>(sy) * w_ + sx) * 4 + k];
    }
  return r;
}

namespace {
// A side of a contour stored with y0 < y1; dir is 1 if it ran towards larger y and -1 if it was
// turned round.
struct Edge {
  float x0, y0, x1, y1;
  int dir;
};
struct Crossing {
  float x;
  int dir;
};
}  // namespace

// Fills by the nonzero winding rule: a contour inside another is a hole only if it runs the
// opposite way. Contours close by themselves, so the first point need not be repeated. Sides are
// collected in pixel coordinates, then each row is sampled on kSubRows lines.
void Painter::FillPath(const std::vector<std::vector<Vec2>>& contours, const Paint& paint, float opacity) {
  std::vector<Edge> edges;
  float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
  for (const auto& c : contours) {
    size_t n = c.size();
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      Vec2 p = xf_.Apply(c[i]), q = xf_.Apply(c[(i + 1) % n]);
      // A point that is not a number would corrupt the whole scanline.
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) continue;
      minx = std::min({minx, p.x}), maxx = std::max({maxx, p.x});
      miny = std::min({miny, p.y}), maxy = std::max({maxy, p.y});
      // A level side never crosses a sample line, and its height of 0 would later be a divisor.
      // Its points still count for the bounds.
      if (p.y == q.y) continue;
      if (p.y < q.y)
        edges.push_back({p.x, p.y, q.x, q.y, 1});
      else
        edges.push_back({q.x, q.y, p.x, p.y, -1});
    }
  }
  if (edges.empty()) return;
  int W = img_.Width(), H = img_.Height();
  int px0 = std::max(0, static_cast<int>(std::floor(minx))), px1 = std::min(W - 1, static_cast<int>(std::floor(maxx)));
  int py0 = std::max(0, static_cast<int>(std::floor(miny))), py1 = std::min(H - 1, static_cast<int>(std::floor(maxy)));
  if (px0 > px1 || py0 > py1) return;
  Affine inv = xf_.Inverse();
  int span = px1 - px0 + 1;
  std::vector<float> cov(span + 2);
  std::vector<Crossing> xs;
  const float w = 1.0f / kSubRows;
  // Adds the stretch from a to b to the row's coverage. From 2.25 to 4.5 pixel 2 gets 0.75, pixel
  // 3 gets 1 and pixel 4 gets 0.5, each times w.
  auto addSpan = [&](float a, float b) {
    a = std::max(a, float(px0));
    b = std::min(b, float(px1 + 1));
    if (b <= a) return;
    int ia = static_cast<int>(std::floor(a)), ib = static_cast<int>(std::floor(b));
    if (ia == ib) {
      cov[ia - px0] += (b - a) * w;
      return;
    }
    cov[ia - px0] += (ia + 1 - a) * w;
    for (int i = ia + 1; i < ib; ++i) cov[i - px0] += w;
    // After clipping, b may be exactly px1 + 1, one pixel past the row, which must get nothing.
    if (ib <= px1) cov[ib - px0] += (b - ib) * w;
  };
  for (int py = py0; py <= py1; ++py) {
    std::fill(cov.begin(), cov.end(), 0.0f);
    bool any = false;
    for (int s = 0; s < kSubRows; ++s) {
      float sy = py + (s + 0.5f) * w;
      xs.clear();
      for (const Edge& e : edges) {
        // The lower end counts and the upper does not, so a corner shared by two sides running on
        // in the same direction is crossed once. Counting it twice would upset the winding for the
        // rest of the line.
        if (sy < e.y0 || sy >= e.y1) continue;
        float t = (sy - e.y0) / (e.y1 - e.y0);
        xs.push_back({e.x0 + (e.x1 - e.x0) * t, e.dir});
      }
      if (xs.size() < 2) continue;
      std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      // Walking left to right, the sum of directions tells whether the stretch up to the next
      // crossing is inside. Two contours running the same way give 2, which is still inside.
      int wind = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        wind += xs[i].dir;
        if (wind != 0) {
          addSpan(xs[i].x, xs[i + 1].x);
          any = true;
        }
      }
    }
    if (!any) continue;
    for (int i = 0; i < span; ++i) {
      float c = cov[i];
      if (c <= 0.0005f) continue;
      Vec2 local = inv.Apply({px0 + i + 0.5f, py + 0.5f});
      // The paint is asked once per pixel, at its centre, and only coverage softens the edge. The
      // minimum guards against sums slightly above 1.
      img_.Blend(px0 + i, py, paint(local), std::min(c, 1.0f) * opacity);
    }
  }
}

std::vector<Vec2> RoundRectPoints(float x, float y, float w, float h, float r) {
  // A radius above half the shorter side would make the corner arcs overlap.
  r = std::max(0.0f, std::min(r, std::min(w, h) * 0.5f));
  std::vector<Vec2> pts;
  if (r <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const int seg = 6;
  auto arc = [&](float cx, float cy, float a0) {
    for (int i = 0; i <= seg; ++i) {
      float a = (a0 + 90.0f * i / seg) * kPi / 180.0f;
      pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
  };
  // The corners must follow in this order, each arc starting where the straight side from the last
  // one ends, or the outline would cross itself.
  arc(x + w - r, y + r, -90);
  arc(x + w - r, y + h - r, 0);
  arc(x + r, y + h - r, 90);
  arc(x + r, y + r, 180);
  return pts;
}

std::vector<Vec2> EllipsePoints(float cx, float cy, float rx, float ry, int segments) {
  if (segments <= 0) segments = 48;
  std::vector<Vec2> pts;
  pts.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    // The angle stops one step short of a full turn, as FillPath joins the last point to the
    // first.
    float a = 2 * kPi * i / segments;
    pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return pts;
}

std::vector<Vec2> StarPoints(float cx, float cy, float rOuter, float rInner, int points, float rotDeg) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float r = (i % 2 == 0) ? rOuter : rInner;
    // The first tip points towards smaller y. Outer and inner points alternate, so five tips make
    // ten points, 36 degrees apart.
    float a = (rotDeg - 90.0f + 180.0f * i / points) * kPi / 180.0f;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

void Painter::FillRect(float x, float y, float w, float h, const Paint& paint, float opacity) {
  FillPath({{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}, paint, opacity);
}

void Painter::FillRoundRect(float x, float y, float w, float h, float r, const Paint& paint, float opacity) {
  FillPath({RoundRectPoints(x, y, w, h, r)}, paint, opacity);
}

void Painter::FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint, float opacity) {
  // Enough segments that the outline stays smooth at the drawn size.
  Vec2 o = xf_.Apply({0, 0}), ex = xf_.Apply({rx, 0}), ey = xf_.Apply({0, ry});
  // The larger radius in pixels after the transform, so scaling up also adds segments: 40 pixels
  // give 60.
  float px = std::max(std::hypot(ex.x - o.x, ex.y - o.y), std::hypot(ey.x - o.x, ey.y - o.y));
  int seg = std::clamp(static_cast<int>(px * 1.5f), 12, 160);
  FillPath({EllipsePoints(cx, cy, rx, ry, seg)}, paint, opacity);
}

void Painter::FillRing(float cx, float cy, float r0, float r1, Color c) {
  auto outer = EllipsePoints(cx, cy, r1, r1, 96);
  auto inner = EllipsePoints(cx, cy, r0, r0, 96);
  // Running the inner circle backwards turns it into a hole; otherwise a full disc would be drawn.
  std::reverse(inner.begin(), inner.end());
  FillPath({outer, inner}, Solid(c));
}

void Painter::Line(Vec2 p0, Vec2 p1, float width, Color c) {
  Vec2 d = p1 - p0;
  float len = std::hypot(d.x, d.y);
  if (len <= 1e-6f) return;
  // Half the width at right angles to the line; a level line of width 2 gets (0, 1) or (0, -1).
  // The ends are cut flat at p0 and p1.
  Vec2 n = {-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
  FillPoly({p0 + n, p1 + n, p1 - n, p0 - n}, c);
}

// Each segment is blended on its own, so a translucent colour is laid twice where segments overlap
// at a corner.
void Painter::Polyline(const std::vector<Vec2>& pts, float width, Color c, bool closed) {
  size_t n = pts.size();
  if (n < 2) return;
  for (size_t i = 0; i + 1 < n; ++i) Line(pts[i], pts[i + 1], width, c);
  if (closed) Line(pts[n - 1], pts[0], width, c);
}

void Painter::Text(const std::string& s, float x, float y, float height, Color c) {
  // Glyphs are 5 cells wide and 7 high, so height fixes the cell size. Each set bit becomes one
  // square, with bit 4 as the leftmost column, and (x, y) is the corner of the first cell.
  float cell = height / 7.0f;
  float cx = x;
  for (char ch : s) {
    const uint8_t* rows = Glyph5x7(ch);
    for (int r = 0; r < 7; ++r)
      for (int col = 0; col < 5; ++col)
        if (rows[r] & (1 << (4 - col))) FillRect(cx + col * cell, y + r * cell, cell, cell, c);
    // Five columns and one empty one between letters.
    cx += 6 * cell;
  }
}

float Painter::TextWidth(const std::string& s, float height) {
  if (s.empty()) return 0;
  // The gap after the last letter is left out: three letters at height 7 are 17 wide, not 18.
  return (height / 7.0f) * (6.0f * s.size() - 1.0f);
}

}  // namespace art
