#include "engine/render/internal/DrawContext.h"

#include "engine/render/internal/SoftwareRaster.h"

namespace engine {

DrawContext::DrawContext(int width, int height)
    : pixels_(width, height, Color::Black()), raster_(std::make_unique<SoftwareRaster>(pixels_)) {}

DrawContext::~DrawContext() = default;

std::unique_ptr<DrawContext> DrawContext::CreateSoftware(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return std::unique_ptr<DrawContext>(new DrawContext(width, height));
}

void DrawContext::Clear(Color c) {
  raster_->SetClip(std::nullopt);
  raster_->Clear(c);
}

void DrawContext::SetClip(const std::optional<Rect>& clip) { raster_->SetClip(clip); }

void DrawContext::FillRect(const Rect& dst, Color c) { raster_->FillRect(dst, c); }

void DrawContext::DrawTexture(const TexturePtr& tex, const Rect& src, const Rect& dst, Color tint, float angleDegrees,
                              float pivotX, float pivotY, bool flipX, bool flipY) {
  if (tex) raster_->DrawTexture(*tex, src, dst, tint, angleDegrees, pivotX, pivotY, flipX, flipY);
}

}  // namespace engine
