#pragma once
// Draws the engine's draw lists through SDL's accelerated renderer (OpenGL,
// or OpenGL ES 2 as on phones): every picture uploaded as a texture once,
// sprites and UI as textured quads, fills as coloured quads, clips as the
// renderer's clip rectangle. No SDL type shows here. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// What the graphics card holds and has been asked to do.
struct GpuStats {
  std::uint64_t uploads = 0;        // textures made since the drawer was made
  std::uint64_t textures = 0;       // textures held now
  std::uint64_t textureBytes = 0;   // their memory, 4 bytes a pixel
  std::uint64_t batches = 0;        // geometry calls for the last list drawn
  std::uint64_t failedUploads = 0;  // pictures the card refused (too big, out of memory)
  std::uint64_t released = 0;       // textures let go to keep to the budget
};

class GpuDrawer {
 public:
  // What the card may hold of pictures a frame did not draw: above it, the
  // ones drawn longest ago are let go after a frame (and uploaded again when
  // next drawn). Every sheet of the game at once is more than a mid-range
  // phone spares for us; one battle or screen needs a small part of it.
  static constexpr std::uint64_t kTextureBudgetBytes = std::uint64_t{128} << 20;

  // Draws with the renderer, which must outlive the drawer.
  explicit GpuDrawer(SDL_Renderer* renderer, std::uint64_t textureBudgetBytes = kTextureBudgetBytes);
  ~GpuDrawer();
  GpuDrawer(const GpuDrawer&) = delete;
  GpuDrawer& operator=(const GpuDrawer&) = delete;

  // Draws the list into the renderer's current target with the list's
  // whole target placed at (x, y, w, h) of the output in pixels (the
  // letterbox). Nothing outside that rectangle is touched; the caller
  // clears and presents. A texture is uploaded the first time it is drawn
  // and kept while anything still holds the picture (and the budget allows).
  void Draw(const DrawList& list, int x, int y, int w, int h);
  // Uploads a picture now unless it is already held (counted as drawn by the
  // frame before, for the budget); false when the card refuses it.
  bool Upload(const TexturePtr& texture);
  // Lets go of every texture, to be uploaded again when next drawn: the
  // device was reset (a phone back from the background) and lost them.
  void DeviceLost();
  const GpuStats& Stats() const { return stats_; }

 private:
  struct Held {
    std::weak_ptr<const Texture> picture;
    SDL_Texture* texture = nullptr;
    std::uint64_t bytes = 0;
    std::uint64_t lastFrame = 0;  // the frame that drew it last
  };
  SDL_Texture* Find(const TexturePtr& texture, bool drawing);
  void ReleaseUnused();
  void KeepToBudget();
  void Release(std::map<std::uint64_t, Held>::iterator it);
  void Flush();

  SDL_Renderer* renderer_;
  // By texture id: ids are never reused, so an entry whose picture is gone is only waiting to be released.
  std::map<std::uint64_t, Held> held_;
  std::set<std::uint64_t> refused_;  // pictures the card would not take, reported once
  GpuStats stats_;
  std::uint64_t budget_;
  std::uint64_t frame_ = 1;  // the frame being drawn
  // The batch being gathered: consecutive quads of one texture (or none).
  struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
  };
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
