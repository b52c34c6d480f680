/*
 * Turns an arbitrary outline into convex pieces that the physics can use. SetPoints stores the
 * outline unchecked; LocalShapes shifts it by the offset and hands it to Decompose, which cleans
 * it, makes it anticlockwise, rejects self-crossing and then splits it. The order matters, because
 * the convexity and ear tests are only right for an anticlockwise outline.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EngineReport.h"

namespace engine {

namespace {
// Points closer than this are one point; Box2D welds closer ones itself and
// a piece that loses a corner that way could become degenerate.
constexpr float kWeldDistance = 0.005f;
// Corners bent by less than this (twice the triangle area) count as straight.
constexpr float kStraight = 1e-6f;
constexpr std::size_t kMaxPieceVertices = 8;

// Twice the signed area of triangle o, a, b: positive for a left turn. (0,0), (1,0), (0,1) gives
// 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum: positive for an anticlockwise outline, negative for a clockwise one.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Each segment must have its ends strictly on both sides of the other, so merely touching or
// collinear segments do not count as crossing.
bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
  const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// Needs anticlockwise points; a clockwise convex outline would fail at its first corner.
bool IsConvex(const std::vector<Vector2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0.0f) return false;
  return true;
}

// For an anticlockwise triangle; points on its edges count as inside.
bool InTriangle(const Vector2& q, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f;
}
}  // namespace

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
  points_ = points;
  ShapeChanged();
}

std::vector<std::vector<Vector2>> PolygonCollider2D::Decompose(const std::vector<Vector2>& outline) {
  // Clean: finite, no repeated points, no straight corners.
  std::vector<Vector2> p;
  for (const Vector2& v : outline) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    // Measured from the last point kept, so a run of tiny steps is not swallowed whole once it has
    // moved far enough.
    if (!p.empty() && Vector2::Distance(p.back(), v) < kWeldDistance) continue;
    p.push_back(v);
  }
  while (p.size() > 1 && Vector2::Distance(p.front(), p.back()) < kWeldDistance) p.pop_back();
  for (bool changed = true; changed && p.size() >= 3;) {
    changed = false;
    for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const Vector2& prev = p[(i + p.size() - 1) % p.size()];
      const Vector2& next = p[(i + 1) % p.size()];
      if (std::fabs(Cross(prev, p[i], next)) <= kStraight) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // Erasing gives the neighbours new angles and shifts the indices, so the scan starts over
        // until no straight corner is left.
        break;
      }
    }
  }
  if (p.size() < 3) return {};
  if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
  // An outline that crosses itself has no inside we could agree on.
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      // Neighbouring edges share a corner, and the last edge also meets the first one.
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return {};
    }

  std::vector<std::vector<Vector2>> pieces;
  if (IsConvex(p)) {
    if (n <= kMaxPieceVertices) return {p};
    // A fan of convex pieces sharing the first point.
    for (std::size_t start = 1; start + 1 < n; start += kMaxPieceVertices - 2) {
      // With 10 points the first piece is p0 to p7 and the second p0, p7, p8, p9. The start
      // advances by 6, not 7, so both pieces share the edge p0-p7 and leave no gap.
      std::vector<Vector2> piece{p[0]};
      for (std::size_t k = start; k < n && piece.size() < kMaxPieceVertices; ++k) piece.push_back(p[k]);
      if (piece.size() >= 3) pieces.push_back(piece);
    }
    return pieces;
  }
  // Ear clipping into triangles.
  std::vector<Vector2> rest = p;
  // Each pass cuts off one corner, so an outline of 6 corners takes three cuts and leaves a last
  // triangle.
  while (rest.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const std::size_t ia = (i + rest.size() - 1) % rest.size(), ib = i, ic = (i + 1) % rest.size();
      const Vector2 &a = rest[ia], &b = rest[ib], &c = rest[ic];
      if (Cross(a, b, c) <= kStraight) continue;  // reflex or straight corner
      bool empty = true;
      // Another corner inside or on the edge of the triangle means the cut could run outside the
      // outline, so this corner has to wait.
      for (std::size_t k = 0; k < rest.size() && empty; ++k)
        if (k != ia && k != ib && k != ic && InTriangle(rest[k], a, b, c)) empty = false;
      if (!empty) continue;
      // Copied before the erase, because a, b and c refer to elements of rest.
      pieces.push_back({a, b, c});
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(ib));
      clipped = true;
      break;
    }
    // Without an ear the whole outline is given up, including pieces already cut, rather than
    // returning part of it.
    if (!clipped) return {};
  }
  if (Cross(rest[0], rest[1], rest[2]) > kStraight) pieces.push_back(rest);
  return pieces;
}

std::vector<Collider2D::Shape> PolygonCollider2D::LocalShapes() const {
  std::vector<Shape> out;
  const Vector2 o = GetOffset();
  std::vector<Vector2> moved;
  moved.reserve(points_.size());
  for (const Vector2& v : points_) moved.push_back(v + o);
  // An unusable outline gives no pieces, and so an empty list of shapes.
  for (auto& piece : Decompose(moved)) {
    Shape s;
    s.points = std::move(piece);
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace engine
