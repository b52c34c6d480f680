#include "engine/platform/WindowLayout.h"

#include <algorithm>

namespace engine {

WindowLayout::WindowLayout(int windowWidth, int windowHeight, int canvasWidth, int canvasHeight)
    : canvasW_(std::max(1, canvasWidth)), canvasH_(std::max(1, canvasHeight)) {
  windowWidth = std::max(1, windowWidth);
  windowHeight = std::max(1, windowHeight);
  // Compare aspect ratios in integers: which side limits the scale.
  if (static_cast<long long>(windowWidth) * canvasH_ <= static_cast<long long>(windowHeight) * canvasW_) {
    w_ = windowWidth;
    h_ = static_cast<int>(static_cast<long long>(windowWidth) * canvasH_ / canvasW_);
  } else {
    h_ = windowHeight;
    w_ = static_cast<int>(static_cast<long long>(windowHeight) * canvasW_ / canvasH_);
  }
  w_ = std::max(1, w_);
  h_ = std::max(1, h_);
  x_ = (windowWidth - w_) / 2;
  y_ = (windowHeight - h_) / 2;
}

bool WindowLayout::ToCanvas(float windowX, float windowY, float& canvasX, float& canvasY) const {
  canvasX = (windowX - static_cast<float>(x_)) * static_cast<float>(canvasW_) / static_cast<float>(w_);
  canvasY = (windowY - static_cast<float>(y_)) * static_cast<float>(canvasH_) / static_cast<float>(h_);
  return canvasX >= 0 && canvasY >= 0 && canvasX < static_cast<float>(canvasW_) &&
         canvasY < static_cast<float>(canvasH_);
}

}  // namespace engine
