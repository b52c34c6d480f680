#include "engine/render/internal/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Blends one source pixel (already tinted, alpha a in 0..255) over a destination pixel.
inline void Blend(std::uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
  if (a == 0) return;
  if (a == 255) {
    d[0] = static_cast<std::uint8_t>(r);
    d[1] = static_cast<std::uint8_t>(g);
    d[2] = static_cast<std::uint8_t>(b);
    d[3] = 255;
    return;
  }
  unsigned ia = 255 - a;
  // (x + 127) / 255 rounded, done as ((x + 128) * 257) >> 16 which is exact for 0..65025.
  auto div255 = [](unsigned x) { return ((x + 128) * 257) >> 16; };
  d[0] = static_cast<std::uint8_t>(div255(r * a + d[0] * ia));
  d[1] = static_cast<std::uint8_t>(div255(g * a + d[1] * ia));
  d[2] = static_cast<std::uint8_t>(div255(b * a + d[2] * ia));
  d[3] = static_cast<std::uint8_t>(a + div255(d[3] * ia));
}

// A coordinate as a whole pixel, kept in [lo, hi] (also for huge values and NaN).
inline int ToPixel(double v, int lo, int hi) {
  if (!(v >= lo)) return lo;
  if (v >= hi) return hi;
  return static_cast<int>(v);
}

inline unsigned Mul255(unsigned x, unsigned y) { return ((x * y + 128) * 257) >> 16; }

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b, r = a % b;
  return (r != 0 && ((r < 0) != (b < 0))) ? q - 1 : q;
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// Narrows [lo, hi] to the steps i with 0 <= a + i * d < limit.
void Narrow(std::int64_t a, std::int64_t d, std::int64_t limit, std::int64_t& lo, std::int64_t& hi) {
  if (d == 0) {
    if (a < 0 || a >= limit) hi = lo - 1;
    return;
  }
  if (d > 0) {
    lo = std::max(lo, CeilDiv(-a, d));
    hi = std::min(hi, FloorDiv(limit - 1 - a, d));
  } else {
    hi = std::min(hi, FloorDiv(a, -d));
    lo = std::max(lo, CeilDiv(a - (limit - 1), -d));
  }
}

// One row of a turned picture: n target pixels from d, texture positions in 16.16 fixed point.
struct TurnedSpan {
  std::uint8_t* d;
  const std::uint8_t* tex;  // the first held texel: the one of picture column ox, row oy
  int texStride;            // bytes per texture row
  int sw, sh;
  int ox, oy;
  std::int64_t u, v, du, dv;
  int n;
  unsigned tr, tg, tb, ta;
};

template <bool White, bool FlipX, bool FlipY>
void DrawSpan(const TurnedSpan& s) {
  std::uint8_t* d = s.d;
  std::int64_t u = s.u, v = s.v;
  for (int i = 0; i < s.n; ++i, d += 4, u += s.du, v += s.dv) {
    int tu = static_cast<int>(u >> 16), tv = static_cast<int>(v >> 16);
    if (FlipX) tu = s.sw - 1 - tu;
    if (FlipY) tv = s.sh - 1 - tv;
    const std::uint8_t* p = s.tex + (tv - s.oy) * s.texStride + (tu - s.ox) * 4;
    if (White) {
      if (p[3] == 255)
        std::memcpy(d, p, 4);
      else
        Blend(d, p[0], p[1], p[2], p[3]);
    } else {
      Blend(d, Mul255(p[0], s.tr), Mul255(p[1], s.tg), Mul255(p[2], s.tb), Mul255(p[3], s.ta));
    }
  }
}

}  // namespace

void SoftwareRaster::SetBand(int y0, int y1) {
  by0_ = std::clamp(y0, 0, target_.Height());
  by1_ = std::clamp(y1, by0_, target_.Height());
}

void SoftwareRaster::Execute(const DrawList& list) {
  SetClip(std::nullopt);
  for (const DrawCommand& c : list.Commands()) {
    switch (c.kind) {
      case DrawCommand::Kind::Clear:
        SetClip(std::nullopt);
        Clear(c.color);
        break;
      case DrawCommand::Kind::Clip:
        SetClip(c.clipped ? std::optional<Rect>(c.rect) : std::nullopt);
        break;
      case DrawCommand::Kind::Fill:
        FillRect(c.rect, c.color);
        break;
      case DrawCommand::Kind::Texture:
        DrawTexture(c);
        break;
    }
  }
}

void SoftwareRaster::Bounds(int& x0, int& y0, int& x1, int& y1) const {
  x0 = 0;
  y0 = by0_;
  x1 = target_.Width();
  y1 = by1_;
  if (clipped_) {
    x0 = std::max(x0, cx0_);
    y0 = std::max(y0, cy0_);
    x1 = std::min(x1, cx1_);
    y1 = std::min(y1, cy1_);
  }
}

void SoftwareRaster::Clear(Color c) {
  std::uint8_t px[4] = {c.R8(), c.G8(), c.B8(), c.A8()};
  // The band's rows only (the whole target for an unbanded raster).
  std::uint8_t* p = target_.Bytes().data() + static_cast<std::size_t>(by0_) * target_.Width() * 4;
  std::size_t total = static_cast<std::size_t>(target_.Width()) * (by1_ - by0_) * 4;
  if (total == 0) return;
  // One pixel, then keep doubling the filled part.
  std::memcpy(p, px, 4);
  std::size_t filled = 4;
  while (filled < total) {
    std::size_t n = std::min(filled, total - filled);
    std::memcpy(p + filled, p, n);
    filled += n;
  }
}

void SoftwareRaster::SetClip(const std::optional<Rect>& clip) {
  clipped_ = clip.has_value();
  if (!clip) return;
  cx0_ = ToPixel(std::floor(clip->x + 0.5f), -1, 1 << 20);
  cy0_ = ToPixel(std::floor(clip->y + 0.5f), -1, 1 << 20);
  cx1_ = ToPixel(std::floor(clip->xMax() + 0.5f), -1, 1 << 20);
  cy1_ = ToPixel(std::floor(clip->yMax() + 0.5f), -1, 1 << 20);
}

void SoftwareRaster::FillRect(const Rect& dst, Color c) {
  int bx0, by0, bx1, by1;
  Bounds(bx0, by0, bx1, by1);
  // Pixels whose centres lie inside.
  int x0 = ToPixel(std::ceil(dst.x - 0.5f), bx0, bx1);
  int y0 = ToPixel(std::ceil(dst.y - 0.5f), by0, by1);
  int x1 = ToPixel(std::ceil(dst.xMax() - 0.5f), bx0, bx1);
  int y1 = ToPixel(std::ceil(dst.yMax() - 0.5f), by0, by1);
  unsigned r = c.R8(), g = c.G8(), b = c.B8(), a = c.A8();
  if (a == 0) return;
  if (x0 >= x1 || y0 >= y1) return;
  int w = target_.Width();
  std::uint8_t* base = target_.Bytes().data();
  if (a == 255) {
    // Opaque: fill the first row, copy it down.
    std::uint8_t* first = base + (static_cast<std::size_t>(y0) * w + x0) * 4;
    std::uint8_t px[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                          255};
    for (int x = x0; x < x1; ++x) std::memcpy(first + (x - x0) * 4, px, 4);
    std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * 4;
    for (int y = y0 + 1; y < y1; ++y) std::memcpy(base + (static_cast<std::size_t>(y) * w + x0) * 4, first, rowBytes);
    return;
  }
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* d = base + (static_cast<std::size_t>(y) * w + x0) * 4;
    for (int x = x0; x < x1; ++x, d += 4) Blend(d, r, g, b, a);
  }
}

void SoftwareRaster::DrawTexture(const DrawCommand& c) {
  const std::optional<TexelWindow> held = TexelWindow::Of(c);
  if (!held) return;
  const Bitmap& pixels = c.texture->Pixels();
  const Rect& dst = c.rect;
  const float angleDegrees = c.angle, pivotX = c.pivotX, pivotY = c.pivotY;
  const bool flipX = c.flipX, flipY = c.flipY;
  const Color tint = c.color;
  const int sw = held->width, sh = held->height;
  if (sw <= 0 || sh <= 0 || !(dst.width > 0) || !(dst.height > 0)) return;
  // Positions from a broken transform (infinite, NaN) draw nothing.
  if (!std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(dst.width) || !std::isfinite(dst.height) ||
      !std::isfinite(angleDegrees) || !std::isfinite(pivotX) || !std::isfinite(pivotY))
    return;
  // Far below a pixel: nothing to draw, and the texel steps would not fit in fixed point.
  if (dst.width < 1e-3f || dst.height < 1e-3f) return;
  unsigned tr = tint.R8(), tg = tint.G8(), tb = tint.B8(), ta = tint.A8();
  if (ta == 0) return;
  bool white = tr == 255 && tg == 255 && tb == 255 && ta == 255;

  // Destination pixel centre -> position in the unturned rectangle (0..w, 0..h):
  // turn back by the angle about the pivot.
  double rad = static_cast<double>(angleDegrees) * 3.14159265358979323846 / 180.0;
  double cs = std::cos(rad), sn = std::sin(rad);
  if (angleDegrees == 0.0f) cs = 1.0, sn = 0.0;
  double ox = dst.x + pivotX, oy = dst.y + pivotY;  // pivot in target pixels

  // Bounding box of the turned rectangle.
  double cornersX[4], cornersY[4];
  double lx[4] = {-pivotX, dst.width - pivotX, dst.width - pivotX, -pivotX};
  double ly[4] = {-pivotY, -pivotY, dst.height - pivotY, dst.height - pivotY};
  for (int i = 0; i < 4; ++i) {
    cornersX[i] = ox + lx[i] * cs - ly[i] * sn;
    cornersY[i] = oy + lx[i] * sn + ly[i] * cs;
  }
  double minX = *std::min_element(cornersX, cornersX + 4), maxX = *std::max_element(cornersX, cornersX + 4);
  double minY = *std::min_element(cornersY, cornersY + 4), maxY = *std::max_element(cornersY, cornersY + 4);
  int bx0, by0, bx1, by1;
  Bounds(bx0, by0, bx1, by1);
  int x0 = ToPixel(std::ceil(minX - 0.5), bx0, bx1);
  int y0 = ToPixel(std::ceil(minY - 0.5), by0, by1);
  int x1 = ToPixel(std::ceil(maxX - 0.5), bx0, bx1);
  int y1 = ToPixel(std::ceil(maxY - 0.5), by0, by1);
  if (x0 >= x1 || y0 >= y1) return;

  const std::uint8_t* texBase = pixels.Bytes().data();
  int texW = pixels.Width();
  int w = target_.Width();
  std::uint8_t* base = target_.Bytes().data();
  double su = sw / static_cast<double>(dst.width), sv = sh / static_cast<double>(dst.height);

  // A part of a trimmed picture shows only in the box around its own turned
  // corners: the rows (and, unturned, the columns) outside it are not
  // visited. Every row and column is worked out on its own from the whole
  // rectangle, so this changes no pixel; the margin covers the rounding of
  // pixel centres and the drift of the fixed-point steps along a row.
  int hx0 = x0, hx1 = x1, hy0 = y0, hy1 = y1;
  if (held->x0 > 0 || held->y0 > 0 || held->x1 < sw || held->y1 < sh) {
    const double qx0 = (flipX ? sw - held->x1 : held->x0) / su, qx1 = (flipX ? sw - held->x0 : held->x1) / su;
    const double qy0 = (flipY ? sh - held->y1 : held->y0) / sv, qy1 = (flipY ? sh - held->y0 : held->y1) / sv;
    const double qx[4] = {qx0 - pivotX, qx1 - pivotX, qx1 - pivotX, qx0 - pivotX};
    const double qy[4] = {qy0 - pivotY, qy0 - pivotY, qy1 - pivotY, qy1 - pivotY};
    double px[4], py[4];
    for (int i = 0; i < 4; ++i) {
      px[i] = ox + qx[i] * cs - qy[i] * sn;
      py[i] = oy + qx[i] * sn + qy[i] * cs;
    }
    const double margin = 1.0 + (x1 - x0 + 2) / 65536.0 / std::min(su, sv);
    hx0 = ToPixel(std::ceil(*std::min_element(px, px + 4) - 0.5 - margin), x0, x1);
    hx1 = ToPixel(std::ceil(*std::max_element(px, px + 4) - 0.5 + margin), x0, x1);
    hy0 = ToPixel(std::ceil(*std::min_element(py, py + 4) - 0.5 - margin), y0, y1);
    hy1 = ToPixel(std::ceil(*std::max_element(py, py + 4) - 0.5 + margin), y0, y1);
    if (hx0 >= hx1 || hy0 >= hy1) return;
  }

  if (sn == 0.0 && cs == 1.0) {
    // Unturned: a column table, then straight rows. The picture's columns
    // and rows follow x and y in order, so the held ones are one run of each.
    columns_.resize(static_cast<std::size_t>(x1 - x0));
    int heldX0 = x1, heldX1 = x0;
    for (int x = hx0; x < hx1; ++x) {
      int tu = ToPixel(std::floor((x + 0.5 - dst.x) * su), 0, sw - 1);
      if (flipX) tu = sw - 1 - tu;
      if (tu < held->x0 || tu >= held->x1) continue;
      columns_[static_cast<std::size_t>(x - x0)] = (held->textureX + tu - held->x0) * 4;
      heldX0 = std::min(heldX0, x);
      heldX1 = std::max(heldX1, x + 1);
    }
    if (heldX0 >= heldX1) return;
    for (int y = hy0; y < hy1; ++y) {
      int tv = ToPixel(std::floor((y + 0.5 - dst.y) * sv), 0, sh - 1);
      if (flipY) tv = sh - 1 - tv;
      if (tv < held->y0 || tv >= held->y1) continue;
      const std::uint8_t* row = texBase + static_cast<std::size_t>(held->textureY + tv - held->y0) * texW * 4;
      std::uint8_t* d = base + (static_cast<std::size_t>(y) * w + heldX0) * 4;
      const int* col = columns_.data() + (heldX0 - x0);
      int n = heldX1 - heldX0;
      if (white) {
        for (int i = 0; i < n; ++i, d += 4) {
          const std::uint8_t* sp = row + col[i];
          if (sp[3] == 255)
            std::memcpy(d, sp, 4);
          else
            Blend(d, sp[0], sp[1], sp[2], sp[3]);
        }
      } else {
        for (int i = 0; i < n; ++i, d += 4) {
          const std::uint8_t* sp = row + col[i];
          Blend(d, Mul255(sp[0], tr), Mul255(sp[1], tg), Mul255(sp[2], tb), Mul255(sp[3], ta));
        }
      }
    }
    return;
  }

  // Turned: step through texture space along each target row, in 16.16 fixed point.
  // Inverse turn: local = R(-angle) * (p - pivot) + pivot.
  double dudx = cs * su, dvdx = -sn * sv;
  constexpr double kOne = 65536.0;
  const int uLo = flipX ? sw - held->x1 : held->x0, uHi = flipX ? sw - held->x0 : held->x1;
  const int vLo = flipY ? sh - held->y1 : held->y0, vHi = flipY ? sh - held->y0 : held->y1;
  for (int y = hy0; y < hy1; ++y) {
    double py = y + 0.5 - oy, px = x0 + 0.5 - ox;
    double u = ((px * cs + py * sn) + pivotX) * su;
    double v = ((-px * sn + py * cs) + pivotY) * sv;
    std::int64_t ufx = static_cast<std::int64_t>(std::floor(u * kOne));
    std::int64_t vfx = static_cast<std::int64_t>(std::floor(v * kOne));
    std::int64_t dufx = static_cast<std::int64_t>(std::llround(dudx * kOne));
    std::int64_t dvfx = static_cast<std::int64_t>(std::llround(dvdx * kOne));
    std::int64_t limU = static_cast<std::int64_t>(uHi - uLo) << 16, limV = static_cast<std::int64_t>(vHi - vLo) << 16;
    // Only the part of the row that falls on the picture's held texels
    // (counted before the mirroring, which turns them end for end).
    std::int64_t lo = 0, hi = x1 - x0 - 1;
    Narrow(ufx - (static_cast<std::int64_t>(uLo) << 16), dufx, limU, lo, hi);
    Narrow(vfx - (static_cast<std::int64_t>(vLo) << 16), dvfx, limV, lo, hi);
    if (lo > hi) continue;
    ufx += lo * dufx;
    vfx += lo * dvfx;
    std::uint8_t* d = base + (static_cast<std::size_t>(y) * w + x0 + lo) * 4;
    int n = static_cast<int>(hi - lo + 1);
    TurnedSpan span{d,        texBase + (static_cast<std::size_t>(held->textureY) * texW + held->textureX) * 4,
                    texW * 4, sw,
                    sh,       held->x0,
                    held->y0, ufx,
                    vfx,      dufx,
                    dvfx,     n,
                    tr,       tg,
                    tb,       ta};
    // One loop per combination, so that the inner loop has no branches but the blend.
    if (white) {
      if (flipX)
        flipY ? DrawSpan<true, true, true>(span) : DrawSpan<true, true, false>(span);
      else
        flipY ? DrawSpan<true, false, true>(span) : DrawSpan<true, false, false>(span);
    } else {
      if (flipX)
        flipY ? DrawSpan<false, true, true>(span) : DrawSpan<false, true, false>(span);
      else
        flipY ? DrawSpan<false, false, true>(span) : DrawSpan<false, false, false>(span);
    }
  }
}

}  // namespace engine
