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
};

class GpuDrawer {
 public:
  // Draws with the renderer, which must outlive the drawer.
  explicit GpuDrawer(SDL_Renderer* renderer);
  ~GpuDrawer();
  GpuDrawer(const GpuDrawer&) = delete;
  GpuDrawer& operator=(const GpuDrawer&) = delete;

  // Draws the list into the renderer's current target with the list's
  // whole target placed at (x, y, w, h) of the output in pixels (the
  // letterbox). Nothing outside that rectangle is touched; the caller
  // clears and presents. A texture is uploaded the first time it is drawn
  // and kept while anything still holds the picture.
  void Draw(const DrawList& list, int x, int y, int w, int h);
  // Uploads a picture now unless it is already held; false when the card refuses it.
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
  };
  SDL_Texture* Find(const TexturePtr& texture);
  void ReleaseUnused();
  void Flush();

  SDL_Renderer* renderer_;
  // By texture id: ids are never reused, so an entry whose picture is gone is only waiting to be released.
  std::map<std::uint64_t, Held> held_;
  std::set<std::uint64_t> refused_;  // pictures the card would not take, reported once
  GpuStats stats_;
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
