#include "engine/render/internal/DrawContext.h"

#include "engine/render/internal/SoftwareCanvas.h"

namespace engine {

DrawContext::DrawContext(int width, int height)
    : list_(width, height), canvas_(std::make_unique<SoftwareCanvas>(width, height)) {}

DrawContext::~DrawContext() = default;

std::unique_ptr<DrawContext> DrawContext::CreateSoftware(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return std::unique_ptr<DrawContext>(new DrawContext(width, height));
}

void DrawContext::Flush() {
  if (list_.Commands().empty()) return;
  // Each list is drawn from an unclipped start: open the next one with the clip still in force.
  std::optional<Rect> clip;
  for (const DrawCommand& c : list_.Commands()) {
    if (c.kind == DrawCommand::Kind::Clear) clip.reset();
    if (c.kind == DrawCommand::Kind::Clip) clip = c.clipped ? std::optional<Rect>(c.rect) : std::nullopt;
  }
  canvas_->Draw(list_);
  list_.Reset();
  if (clip) list_.SetClip(clip);
}

const Bitmap& DrawContext::Pixels() {
  Flush();
  return canvas_->Pixels();
}

}  // namespace engine
