/*
 * Sets up a hidden SDL window, an accelerated renderer and a texture as its render target, then
 * hands draw lists to a GpuDrawer that paints into that texture. Create builds these in dependency
 * order and makes the drawer last, so a canvas it returns has them all. The target stays bound
 * from then on, which is why drawing and reading back never select it again.
 */
#include "engine/platform/GpuCanvas.h"

#include <SDL.h>

namespace engine {

struct GpuCanvas::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;
  // Set only once SDL_InitSubSystem succeeds, so the destructor's quit call stays paired with it.
  bool videoStarted = false;
};

std::vector<std::string> GpuCanvas::AcceleratedDrivers() {
  std::vector<std::string> names;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE))
      names.push_back(info.name);
  }
  return names;
}

std::unique_ptr<GpuCanvas> GpuCanvas::Create(int width, int height, const std::string& driver, std::string& why,
                                             std::uint64_t textureBudgetBytes) {
  // Owned from the start: on an early return the destructor frees whatever had been made, and the
  // null checks there cover the rest.
  std::unique_ptr<GpuCanvas> canvas(new GpuCanvas());
  canvas->sdl_ = std::make_unique<Sdl>();
  Sdl& s = *canvas->sdl_;
  canvas->width_ = width;
  canvas->height_ = height;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("no video (") + SDL_GetError() + ")";
    return nullptr;
  }
  s.videoStarted = true;
  // -1 lets SDL pick the first driver that supports the flags asked for below.
  int index = -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers() && !driver.empty(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && driver == info.name) index = i;
  }
  if (!driver.empty() && index < 0) {
    why = "no render driver named " + driver;
    return nullptr;
  }
  // The window only carries the renderer: it stays hidden and small, and the drawing goes to the target.
  s.window = SDL_CreateWindow("GpuCanvas", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!s.window) {
    why = std::string("no window (") + SDL_GetError() + ")";
    return nullptr;
  }
  s.renderer = SDL_CreateRenderer(s.window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!s.renderer) {
    why = std::string("no accelerated renderer (") + SDL_GetError() + ")";
    return nullptr;
  }
  s.target = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!s.target || SDL_SetRenderTarget(s.renderer, s.target) != 0) {
    why = std::string("no render target (") + SDL_GetError() + ")";
    return nullptr;
  }
  // A new target's contents are undefined, so it starts as opaque black.
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  canvas->drawer_ = std::make_unique<GpuDrawer>(s.renderer, textureBudgetBytes);
  return canvas;
}

GpuCanvas::~GpuCanvas() {
  // The drawer's destructor destroys its textures, so it must go while the renderer still exists.
  drawer_.reset();
  if (!sdl_) return;
  if (sdl_->target) SDL_DestroyTexture(sdl_->target);
  if (sdl_->renderer) SDL_DestroyRenderer(sdl_->renderer);
  if (sdl_->window) SDL_DestroyWindow(sdl_->window);
  if (sdl_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string GpuCanvas::DriverName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdl_->renderer, &info) != 0) return "";
  return info.name;
}

// The list is stretched to the canvas: one 400 wide on an 800 wide canvas is drawn at twice the
// width.
void GpuCanvas::Draw(const DrawList& list) { drawer_->Draw(list, 0, 0, width_, height_); }

void GpuCanvas::Finish() {
  // Reading a pixel back waits for every command before it.
  std::uint32_t pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(sdl_->renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

Bitmap GpuCanvas::ReadPixels() {
  Bitmap b(width_, height_);
  // A null rectangle reads the whole target; rows are packed, so a width of 320 gives 1280 bytes a
  // row. A failed read returns an empty bitmap.
  if (SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, b.Bytes().data(), width_ * 4) != 0)
    return {};
  return b;
}

}  // namespace engine
