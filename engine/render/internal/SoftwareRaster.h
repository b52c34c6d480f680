#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws into a Bitmap in memory with plain integer arithmetic: nearest
// sampling, straight-alpha blending, rotation and mirroring. The same input
// gives the same pixels on every run. Coordinates are pixels, y down; a
// pixel is drawn when its centre lies inside the (turned) rectangle.
// A raster may be kept to a band of the target's rows: each pixel's value
// depends only on the commands, never on the band, so rasters on separate
// bands of one target can draw the same list side by side on several
// threads and give the pixels one raster would.
class SoftwareRaster {
 public:
  explicit SoftwareRaster(Bitmap& target) : target_(target) { by1_ = target.Height(); }

  // Keeps all drawing (Clear too) to the rows y0 <= y < y1.
  void SetBand(int y0, int y1);
  // Draws every command of a list, in order, from an unclipped start.
  void Execute(const DrawList& list);

  void Clear(Color c);
  void SetClip(const std::optional<Rect>& clip);
  void FillRect(const Rect& dst, Color c);
  // A Texture command: the texels of its window (TexelWindow::Of) drawn into its rectangle.
  void DrawTexture(const DrawCommand& c);

 private:
  // The clip as whole pixels: x0 <= x < x1, y0 <= y < y1.
  int cx0_ = 0, cy0_ = 0, cx1_ = -1, cy1_ = -1;
  bool clipped_ = false;
  // The band of rows this raster draws: by0_ <= y < by1_.
  int by0_ = 0, by1_ = 0;
  std::vector<int> columns_;  // reused by unturned draws
  void Bounds(int& x0, int& y0, int& x1, int& y1) const;
  Bitmap& target_;
};

}  // namespace engine
