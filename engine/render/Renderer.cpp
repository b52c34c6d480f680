/*
 * Turns the current scene into a draw list and, when the renderer has a canvas, has that list
 * rasterised. The list is emptied, cleared to black, filled with each camera's view of the sorted
 * sprites, then with the UI graphics, so later commands cover earlier ones. World and UI positions
 * have y growing up while the list has y growing down, so each rectangle is turned over on its way
 * in. Clips are list state: whoever sets one drops it before the next stage draws.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/internal/SoftwareCanvas.h"
#include "engine/render/internal/UiDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

void DrawSprite(DrawList& ctx, const SpriteRenderer& sr, const Rect& vpDown, float camX, float camY, float s) {
  const Sprite& sprite = *sr.sprite;
  // Written as negated comparisons so that a NaN size is turned away along with zero.
  if (!(sprite.Width() > 0) || !(sprite.Height() > 0)) return;
  Transform* t = sr.GetTransform();
  Vector3 pos = t->GetPosition();
  Vector3 scale = t->GetLossyScale();
  // The size takes the scale without its sign; a negative scale comes back below as mirroring.
  float dw = sprite.WorldWidth() * std::fabs(scale.x) * s;
  float dh = sprite.WorldHeight() * std::fabs(scale.y) * s;
  if (dw <= 0 || dh <= 0) return;
  float px = vpDown.CenterX() + (pos.x - camX) * s;
  float py = vpDown.CenterY() - (pos.y - camY) * s;
  // Skip sprites that cannot reach the viewport whatever their rotation.
  float reach = dw + dh;
  // With a pivot inside the picture, no corner lies farther from it than the diagonal, which is
  // shorter than dw + dh: 30 x 40 has a diagonal of 50 against a reach of 70.
  if (px + reach < vpDown.x || px - reach > vpDown.xMax() || py + reach < vpDown.y || py - reach > vpDown.yMax())
    return;
  // A flip and a negative scale on the same axis cancel out.
  bool flipX = sr.flipX != (scale.x < 0), flipY = sr.flipY != (scale.y < 0);
  // The pivot must land on (px, py) after mirroring, so it is mirrored too. The sprite measures it
  // from the bottom, the list from the top: with PivotY 0.25 and dh 80 it lies 60 down, or 20 when
  // flipped.
  float pivotX = (flipX ? 1.0f - sprite.PivotX() : sprite.PivotX()) * dw;
  float pivotY = (flipY ? sprite.PivotY() : 1.0f - sprite.PivotY()) * dh;
  // World rotation is anticlockwise; the target's is clockwise.
  float angle = -t->GetRotation();
  // Negating a rotation of 0 gives -0.0, which equals 0 and is stored as plain 0.
  if (angle <= -360.0f || angle == 0.0f) angle = 0.0f;
  ctx.DrawSprite(sprite, {0, 0, sprite.Width(), sprite.Height()}, {px - pivotX, py - pivotY, dw, dh}, sr.color, angle,
                 pivotX, pivotY, flipX, flipY);
}

void DrawWorld(DrawList& ctx) {
  std::vector<Camera*> cameras;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->IsEnabled()) cameras.push_back(c);
  // Stable, so cameras of equal depth keep the order they were found in; a higher depth draws
  // later, over the others.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  if (cameras.empty()) return;

  // Draw order: sorting order, then depth (the camera looks along +z, so larger z is
  // farther and drawn first), then creation order.
  struct Entry {
    SpriteRenderer* sr;
    float z;
  };
  // Gathered and sorted once, then shared by the cameras; z is kept beside the pointer so that
  // sorting need not ask the transform again.
  std::vector<Entry> sprites;
  for (SpriteRenderer* sr : FindObjectsOfType<SpriteRenderer>())
    if (sr->IsEnabled() && sr->sprite && sr->color.A8() > 0)
      sprites.push_back({sr, sr->GetTransform()->GetPosition().z});
  std::stable_sort(sprites.begin(), sprites.end(), [](const Entry& a, const Entry& b) {
    if (a.sr->sortingOrder != b.sr->sortingOrder) return a.sr->sortingOrder < b.sr->sortingOrder;
    return a.z > b.z;
  });

  float targetH = static_cast<float>(ctx.Height());
  float scaleX = static_cast<float>(ctx.Width()) / static_cast<float>(kCanvasWidth);
  float scaleY = targetH / static_cast<float>(kCanvasHeight);
  for (Camera* cam : cameras) {
    Rect vp = cam->PixelRect();
    // The viewport's top edge, y + height, becomes the rectangle's y: in a 1440 high list, y 200
    // and height 1000 give 1440 - 1200 = 240.
    Rect vpDown{vp.x * scaleX, targetH - (vp.y + vp.height) * scaleY, vp.width * scaleX, vp.height * scaleY};
    if (vpDown.width <= 0 || vpDown.height <= 0) continue;
    ctx.SetClip(vpDown);
    // Alpha is forced to 1 so that the background hides what earlier cameras drew there.
    ctx.FillRect(vpDown, Color(cam->backgroundColor.r, cam->backgroundColor.g, cam->backgroundColor.b, 1.0f));
    Vector3 cp = cam->GetTransform()->GetPosition();
    float s = cam->PixelsPerUnit() * scaleY;
    for (const Entry& e : sprites) DrawSprite(ctx, *e.sr, vpDown, cp.x, cp.y, s);
  }
  // Without this the UI would be cut to the last camera's viewport.
  ctx.SetClip(std::nullopt);
}

}  // namespace

// The world, then every UI graphic in draw order.
void Renderer::BuildFrame(DrawList& ctx) {
  ctx.Reset();
  // Outside every viewport (and in the letterbox bands) the screen is black.
  ctx.Clear(Color::Black());
  DrawWorld(ctx);
  UiDrawer ui(ctx);
  float h = static_cast<float>(ctx.Height());
  for (Graphic* g : PointerDispatcher::GraphicsInDrawOrder()) {
    std::optional<Rect> clip = RectMask2D::ClipFor(*g);
    if (clip) {
      // An empty clip means that the mask hides the graphic entirely, unlike no clip, which leaves
      // it unrestricted.
      if (clip->width <= 0 || clip->height <= 0) continue;
      ctx.SetClip(Rect{clip->x, h - clip->yMax(), clip->width, clip->height});
    }
    g->Draw(ui);
    if (clip) ctx.SetClip(std::nullopt);
  }
}

Renderer::Renderer(int bands) : list_(kCanvasWidth, kCanvasHeight) {
  // With 0 bands there is no canvas, and that alone makes a renderer list-only.
  if (bands > 0) canvas_ = std::make_unique<SoftwareCanvas>(kCanvasWidth, kCanvasHeight, bands);
}
// Defined here because the header only declares SoftwareCanvas, and destroying the unique_ptr
// needs the whole type.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateSoftware() {
  return std::unique_ptr<Renderer>(new Renderer(SoftwareCanvas::DefaultBands()));
}

std::unique_ptr<Renderer> Renderer::CreateSoftware(int bands) {
  // Raised to at least 1, since 0 would give a list-only renderer.
  return std::unique_ptr<Renderer>(new Renderer(std::max(1, bands)));
}

std::unique_ptr<Renderer> Renderer::CreateListOnly() { return std::unique_ptr<Renderer>(new Renderer(0)); }

void Renderer::DrawFrame() {
  BuildFrame(list_);
  if (canvas_) canvas_->Draw(list_);
}

const Bitmap& Renderer::Pixels() const {
  // Outlives the call, so a list-only renderer can return a reference too.
  static const Bitmap kNone;
  return canvas_ ? canvas_->Pixels() : kNone;
}

Bitmap Screenshot::Capture() {
  auto r = Renderer::CreateSoftware();
  if (!r) return {};
  r->DrawFrame();
  return r->Pixels();  // a copy: the renderer goes with this scope
}

bool Screenshot::Save(const std::string& file) {
  Bitmap b = Capture();
  if (b.Empty()) return false;
  return b.SavePng(file);
}

}  // namespace engine
