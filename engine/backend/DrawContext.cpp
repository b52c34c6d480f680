/*
 * Draws rectangles and textures either into a bitmap through SoftwareRaster or into a window
 * through an SDL renderer. The factory that built the context decides which: a set raster selects
 * the first path in each drawing call, otherwise the renderer is used. On the window path a
 * texture is uploaded at its first draw and reused from the uploads map until ForgetDeadTextures
 * finds its owner gone.
 */
#include "engine/backend/DrawContext.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <string>

#include "engine/backend/DrawLog.h"
#include "engine/backend/SoftwareRaster.h"

namespace engine {

struct DrawContext::Impl {
  SDL_Renderer* renderer = nullptr;  // window targets only
  // Software targets draw with our own rasteriser into a picture in memory:
  // SDL's software renderer blends scaled sprites pixel by pixel through a
  // slow general path, several times too slow for a frame of battle.
  std::unique_ptr<Bitmap> pixels;
  // Draws into pixels, so it is declared after it and destroyed before it.
  std::unique_ptr<SoftwareRaster> raster;
  bool ownsRenderer = true;
  int width = 0;
  int height = 0;
  struct Upload {
    std::weak_ptr<const Texture> owner;
    SDL_Texture* texture = nullptr;
  };
  // Keyed by texture id. The weak owner lets a texture die while its upload is still here.
  std::map<std::uint64_t, Upload> uploads;

  // Textures go before the renderer, since destroying a renderer also frees its textures. A
  // borrowed renderer is left to its owner, but the uploads made on it are still released here.
  ~Impl() {
    for (auto& [id, up] : uploads) SDL_DestroyTexture(up.texture);
    if (renderer && ownsRenderer) SDL_DestroyRenderer(renderer);
  }

  // Returns the SDL copy of a texture, made on first use, or null when there are no pixels or SDL
  // fails. Failures are not stored, so the next draw tries again. The pixels are read once per id:
  // later calls return the first upload.
  SDL_Texture* UploadOf(const TexturePtr& texPtr) {
    const Texture& tex = *texPtr;
    if (auto it = uploads.find(tex.Id()); it != uploads.end()) return it->second.texture;
    const Bitmap& px = tex.Pixels();
    if (px.Empty()) return nullptr;
    // The surface borrows the bitmap's memory instead of copying it, so it must be freed while the
    // texture is alive. SDL takes a non-const pointer, hence the cast; a row is 4 bytes per pixel,
    // so 100 pixels make a pitch of 400.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px.Bytes().data()),
                                                        px.Width(), px.Height(), 32, px.Width() * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (!t) {
      DrawLog(std::string("DrawContext: cannot upload ") + tex.Path() + ": " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Upload up;
    up.owner = texPtr;
    up.texture = t;
    uploads[tex.Id()] = up;
    return t;
  }
};

DrawContext::DrawContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
DrawContext::~DrawContext() = default;

std::unique_ptr<DrawContext> DrawContext::CreateSoftware(int width, int height) {
  auto impl = std::make_unique<Impl>();
  impl->width = width;
  impl->height = height;
  // Checked before the bitmap is made, so that it never gets a zero or negative size.
  if (width <= 0 || height <= 0) return nullptr;
  impl->pixels = std::make_unique<Bitmap>(width, height, Color::Black());
  impl->raster = std::make_unique<SoftwareRaster>(*impl->pixels);
  return std::unique_ptr<DrawContext>(new DrawContext(std::move(impl)));
}

std::unique_ptr<DrawContext> DrawContext::CreateForWindow(void* sdlWindow, int logicalWidth,
                                                          int logicalHeight) {
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  if (!window) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->width = logicalWidth;
  impl->height = logicalHeight;
  // A window can have only one SDL renderer, so an existing one is borrowed and must outlive this
  // context's use of it.
  impl->renderer = SDL_GetRenderer(window);
  if (impl->renderer) {
    impl->ownsRenderer = false;
  } else {
    impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Without a renderer that waits for vertical sync, fall back to SDL's software one.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl->renderer) {
    DrawLog(std::string("DrawContext: no renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  // Letterboxing: SDL scales the logical canvas into the window and keeps its aspect.
  SDL_RenderSetLogicalSize(impl->renderer, logicalWidth, logicalHeight);
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<DrawContext>(new DrawContext(std::move(impl)));
}

int DrawContext::Width() const { return impl_->width; }
int DrawContext::Height() const { return impl_->height; }

void DrawContext::Clear(Color c) {
  if (impl_->raster) {
    // The clip is not put back afterwards: a caller that wants one must set it again after Clear.
    impl_->raster->SetClip(std::nullopt);
    impl_->raster->Clear(c);
    return;
  }
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_SetRenderDrawColor(impl_->renderer, c.R8(), c.G8(), c.B8(), c.A8());
  // Blending is off for the clear so that the colour replaces the old pixels, alpha included, and
  // on again for the fills that follow.
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_RenderClear(impl_->renderer);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

void DrawContext::SetClip(const std::optional<Rect>& clip) {
  if (impl_->raster) {
    impl_->raster->SetClip(clip);
    return;
  }
  if (!clip) {
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    return;
  }
  // SDL clips to whole pixels, so values are rounded with floor(v + 0.5), which also works below
  // zero: -1.8 gives floor(-1.3) = -2, where a plain cast of -1.3 would give -1.
  SDL_Rect r{static_cast<int>(SDL_floorf(clip->x + 0.5f)), static_cast<int>(SDL_floorf(clip->y + 0.5f)),
             static_cast<int>(SDL_floorf(clip->width + 0.5f)),
             static_cast<int>(SDL_floorf(clip->height + 0.5f))};
  SDL_RenderSetClipRect(impl_->renderer, &r);
}

void DrawContext::FillRect(const Rect& dst, Color c) {
  // The test uses the rounded 8-bit alpha, so a nearly clear colour is skipped too: 0.001 * 255 +
  // 0.5 = 0.755 becomes 0.
  if (dst.width <= 0 || dst.height <= 0 || c.A8() == 0) return;
  if (impl_->raster) {
    impl_->raster->FillRect(dst, c);
    return;
  }
  SDL_SetRenderDrawColor(impl_->renderer, c.R8(), c.G8(), c.B8(), c.A8());
  SDL_FRect r{dst.x, dst.y, dst.width, dst.height};
  SDL_RenderFillRectF(impl_->renderer, &r);
}

void DrawContext::DrawTexture(const TexturePtr& tex, const Rect& src, const Rect& dst, Color tint,
                              float angleDegrees, float pivotX, float pivotY, bool flipX,
                              bool flipY) {
  if (dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) return;
  if (tint.A8() == 0) return;
  if (!tex) return;
  if (impl_->raster) {
    impl_->raster->DrawTexture(*tex, src, dst, tint, angleDegrees, pivotX, pivotY, flipX, flipY);
    return;
  }
  SDL_Texture* t = impl_->UploadOf(tex);
  if (!t) return;
  // The tint stays on the shared SDL texture after a draw, so it is set each time, white included.
  SDL_SetTextureColorMod(t, tint.R8(), tint.G8(), tint.B8());
  SDL_SetTextureAlphaMod(t, tint.A8());
  // The source region is cut down to whole texels, while the destination keeps its fractions.
  SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.width),
             static_cast<int>(src.height)};
  SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // The pivot matters only to the rotating and mirroring call, so upright sprites take the plain
  // copy.
  if (angleDegrees == 0.0f && flip == 0) {
    SDL_RenderCopyF(impl_->renderer, t, &s, &d);
  } else {
    SDL_FPoint centre{pivotX, pivotY};
    SDL_RenderCopyExF(impl_->renderer, t, &s, &d, angleDegrees, &centre,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

void DrawContext::Present() {
  if (impl_->renderer) SDL_RenderPresent(impl_->renderer);
}

Bitmap DrawContext::ReadPixels() const {
  // Returns a copy, which later drawing does not change.
  if (impl_->pixels) return *impl_->pixels;
  // A window is read at its output size: the logical viewport is what we want.
  SDL_Rect viewport;
  SDL_RenderGetViewport(impl_->renderer, &viewport);
  Bitmap full(viewport.w, viewport.h);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, full.Bytes().data(), viewport.w * 4) == 0)
    return full;
  // If the read fails, the caller still gets a bitmap, of the logical size.
  return Bitmap(impl_->width, impl_->height);
}

void DrawContext::WindowToTarget(float windowX, float windowY, float& x, float& y) const {
  // A software target has no window to scale from, so the position passes through unchanged.
  if (!impl_->renderer) {
    x = windowX;
    y = windowY;
    return;
  }
  SDL_RenderWindowToLogical(impl_->renderer, static_cast<int>(windowX), static_cast<int>(windowY), &x,
                            &y);
}

void DrawContext::ForgetDeadTextures() {
  for (auto it = impl_->uploads.begin(); it != impl_->uploads.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      // erase returns the next entry, so the loop must not advance again.
      it = impl_->uploads.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
