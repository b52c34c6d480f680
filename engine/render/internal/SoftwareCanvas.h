#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

class SoftwareRaster;

// A picture in memory that draws whole draw lists with our software
// rasteriser. The rows are cut into bands drawn side by side on a few
// threads; every band gives the pixels a single raster would, so the result
// is the same whatever the number of bands, run after run. Engine-internal.
class SoftwareCanvas {
 public:
  // The number of bands a canvas cuts its rows into unless told otherwise.
  static int DefaultBands();

  // A canvas of the given size (clear); bands below 1 count as 1, which
  // draws on the calling thread alone.
  SoftwareCanvas(int width, int height, int bands = DefaultBands());
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  int Bands() const { return static_cast<int>(rasters_.size()); }

  // Draws the list's commands over what the canvas holds, in order.
  void Draw(const DrawList& list);
  const Bitmap& Pixels() const { return pixels_; }

 private:
  Bitmap pixels_;
  std::vector<std::unique_ptr<SoftwareRaster>> rasters_;  // one per band, top to bottom
};

}  // namespace engine
