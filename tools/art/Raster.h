// A small software rasteriser for the art generator: anti-aliased filled
// paths in an affine frame, with paints that may vary over the shape.
// Everything is deterministic: same calls, same pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Vec2 {
  float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }

// Straight (not premultiplied) colour, components 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};
Color Rgb(int r, int g, int b, float a = 1.0f);
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float k);  // k > 1 lighter, k < 1 darker, alpha kept
Color WithAlpha(Color c, float a);

// Affine map x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Affine Then(const Affine& o) const;  // first this, then o
  Affine Inverse() const;
  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Rotate(float degrees);
};

// A paint gives the colour at a point in the local frame of the fill.
using Paint = std::function<Color(Vec2 local)>;
Paint Solid(Color c);
Paint LinearGradient(Vec2 p0, Color c0, Vec2 p1, Color c1);

// Deterministic value noise in [0,1].
float Noise2(float x, float y, uint32_t seed);
float Fbm(float x, float y, uint32_t seed, int octaves = 4);
uint32_t Hash32(uint32_t x);

// RGBA image, premultiplied floats while drawing.
class Image {
 public:
  Image() = default;
  Image(int w, int h);
  int Width() const { return w_; }
  int Height() const { return h_; }
  // Blend a straight colour with the given coverage at a pixel.
  void Blend(int x, int y, Color c, float coverage);
  Color At(int x, int y) const;  // straight colour
  void Set(int x, int y, Color c);
  // Draws src with its top-left at (x, y), source-over.
  void Draw(const Image& src, int x, int y, float opacity = 1.0f);
  // Draws src scaled to fit the rectangle, bilinear, source-over.
  void DrawScaled(const Image& src, float x, float y, float w, float h);
  // Draws src through an affine map from source pixels to these pixels,
  // bilinear, source-over.
  void DrawTransformed(const Image& src, const Affine& srcToDst);
  // 8-bit straight RGBA rows, top row first.
  std::vector<uint8_t> ToRgba8() const;
  // Bounding box of the pixels with alpha above a threshold.
  bool OpaqueBounds(int& x0, int& y0, int& x1, int& y1) const;
  Image Crop(int x, int y, int w, int h) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<float> px_;  // premultiplied r,g,b,a
};

// Draws into an image through a stack of affine frames.
class Painter {
 public:
  explicit Painter(Image& img) : img_(img) {}
  void Push() { stack_.push_back(xf_); }
  void Pop() {
    xf_ = stack_.back();
    stack_.pop_back();
  }
  void Transform(const Affine& local) { xf_ = local.Then(xf_); }
  void Translate(float x, float y) { Transform(Affine::Translate(x, y)); }
  void Scale(float sx, float sy) { Transform(Affine::Scale(sx, sy)); }
  void Rotate(float deg) { Transform(Affine::Rotate(deg)); }
  const Affine& Frame() const { return xf_; }

  // Non-zero winding fill of one or more closed contours.
  void FillPath(const std::vector<std::vector<Vec2>>& contours, const Paint& paint, float opacity = 1.0f);
  void FillPoly(const std::vector<Vec2>& pts, const Paint& paint, float opacity = 1.0f) {
    FillPath({pts}, paint, opacity);
  }
  void FillPoly(const std::vector<Vec2>& pts, Color c) { FillPath({pts}, Solid(c)); }
  void FillRect(float x, float y, float w, float h, const Paint& paint, float opacity = 1.0f);
  void FillRect(float x, float y, float w, float h, Color c) { FillRect(x, y, w, h, Solid(c)); }
  void FillRoundRect(float x, float y, float w, float h, float r, const Paint& paint, float opacity = 1.0f);
  void FillRoundRect(float x, float y, float w, float h, float r, Color c) { FillRoundRect(x, y, w, h, r, Solid(c)); }
  void FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint, float opacity = 1.0f);
  void FillEllipse(float cx, float cy, float rx, float ry, Color c) { FillEllipse(cx, cy, rx, ry, Solid(c)); }
  void FillRing(float cx, float cy, float r0, float r1, Color c);
  void Line(Vec2 p0, Vec2 p1, float width, Color c);
  void Polyline(const std::vector<Vec2>& pts, float width, Color c, bool closed = false);
  // Text in the built-in 5x7 pixel font; height is the cap height in local units.
  void Text(const std::string& s, float x, float y, float height, Color c);
  static float TextWidth(const std::string& s, float height);

 private:
  Image& img_;
  Affine xf_;
  std::vector<Affine> stack_;
};

std::vector<Vec2> RoundRectPoints(float x, float y, float w, float h, float r);
std::vector<Vec2> EllipsePoints(float cx, float cy, float rx, float ry, int segments = 0);
std::vector<Vec2> StarPoints(float cx, float cy, float rOuter, float rInner, int points, float rotDeg = 0);

}  // namespace art
