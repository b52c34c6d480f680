#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws into a Bitmap in memory with plain integer arithmetic: nearest
// sampling, straight-alpha blending, rotation and mirroring. The same input
// gives the same pixels on every run. Coordinates are pixels, y down; a
// pixel is drawn when its centre lies inside the (turned) rectangle.
class SoftwareRaster {
 public:
  explicit SoftwareRaster(Bitmap& target) : target_(target) {}

  void Clear(Color c);
  void SetClip(const std::optional<Rect>& clip);
  void FillRect(const Rect& dst, Color c);
  void DrawTexture(const Texture& tex, const Rect& src, const Rect& dst, Color tint, float angleDegrees, float pivotX,
                   float pivotY, bool flipX, bool flipY);

 private:
  // The clip as whole pixels: x0 <= x < x1, y0 <= y < y1.
  int cx0_ = 0, cy0_ = 0, cx1_ = -1, cy1_ = -1;
  bool clipped_ = false;
  std::vector<int> columns_;  // reused by unturned draws
  void Bounds(int& x0, int& y0, int& x1, int& y1) const;
  Bitmap& target_;
};

}  // namespace engine
