#include "engine/platform/GpuDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::uint8_t Channel(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

// A small share of a texel: far more than the card's rounding of texture
// positions, far less than the steps between the places of pixel centres.
constexpr float kTexelNudge = 1.0f / 1024.0f;

bool Finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

GpuDrawer::GpuDrawer(SDL_Renderer* renderer, std::uint64_t textureBudgetBytes)
    : renderer_(renderer), budget_(textureBudgetBytes) {}

GpuDrawer::~GpuDrawer() {
  for (auto& [id, held] : held_)
    if (held.texture) SDL_DestroyTexture(held.texture);
}

void GpuDrawer::DeviceLost() {
  for (auto& [id, held] : held_)
    if (held.texture) SDL_DestroyTexture(held.texture);
  held_.clear();
  stats_.textures = 0;
  stats_.textureBytes = 0;
}

bool GpuDrawer::Upload(const TexturePtr& texture) { return texture && Find(texture, false) != nullptr; }

SDL_Texture* GpuDrawer::Find(const TexturePtr& picture, bool drawing) {
  // A picture uploaded ahead counts as drawn by the frame before: the budget keeps what frames draw.
  const std::uint64_t frame = drawing ? frame_ : frame_ - 1;
  const std::uint64_t id = picture->Id();
  if (auto it = held_.find(id); it != held_.end()) {
    it->second.lastFrame = std::max(it->second.lastFrame, frame);
    return it->second.texture;
  }
  if (refused_.count(id)) return nullptr;
  const Bitmap& pixels = picture->Pixels();
  if (pixels.Empty()) return nullptr;
  // RGBA bytes in memory order, whatever the byte order of the machine.
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height());
  if (t && SDL_UpdateTexture(t, nullptr, pixels.Bytes().data(), pixels.Width() * 4) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (!t) {
    Log::Write("GpuDrawer: the graphics card does not take " + picture->Path() + " (" + std::to_string(pixels.Width()) +
               " x " + std::to_string(pixels.Height()) + "): " + SDL_GetError());
    refused_.insert(id);
    ++stats_.failedUploads;
    return nullptr;
  }
  // Straight alpha, sampled like our rasteriser: the nearest texel.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  Held& held = held_[id];
  held.picture = picture;
  held.texture = t;
  held.bytes = static_cast<std::uint64_t>(pixels.Width()) * pixels.Height() * 4;
  held.lastFrame = frame;
  ++stats_.uploads;
  ++stats_.textures;
  stats_.textureBytes += held.bytes;
  return t;
}

void GpuDrawer::Release(std::map<std::uint64_t, Held>::iterator it) {
  SDL_DestroyTexture(it->second.texture);
  --stats_.textures;
  stats_.textureBytes -= it->second.bytes;
  held_.erase(it);
}

void GpuDrawer::ReleaseUnused() {
  for (auto it = held_.begin(); it != held_.end();) {
    auto next = std::next(it);
    if (it->second.picture.expired()) Release(it);
    it = next;
  }
}

void GpuDrawer::KeepToBudget() {
  if (stats_.textureBytes <= budget_) return;
  // Oldest first (by the frame that last drew them, then in upload order); what this frame drew stays.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> idle;  // last frame, id
  for (const auto& [id, held] : held_)
    if (held.lastFrame < frame_) idle.emplace_back(held.lastFrame, id);
  std::sort(idle.begin(), idle.end());
  for (const auto& [lastFrame, id] : idle) {
    if (stats_.textureBytes <= budget_) break;
    Release(held_.find(id));
    ++stats_.released;
  }
}

void GpuDrawer::Flush() {
  if (indices_.empty()) return;
  const Vertex* v = vertices_.data();
  SDL_RenderGeometryRaw(renderer_, batchTexture_, &v->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&v->r),
                        sizeof(Vertex), &v->u, sizeof(Vertex), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()), sizeof(int));
  ++stats_.batches;
  vertices_.clear();
  indices_.clear();
}

void GpuDrawer::Draw(const DrawList& list, int x, int y, int w, int h) {
  ReleaseUnused();
  stats_.batches = 0;
  if (w <= 0 || h <= 0 || list.Width() <= 0 || list.Height() <= 0) return;
  const float sx = static_cast<float>(w) / static_cast<float>(list.Width());
  const float sy = static_cast<float>(h) / static_cast<float>(list.Height());
  const SDL_Rect whole{x, y, w, h};
  // A target pixel edge in output pixels: whole pixels of the target stay whole, as the rasteriser rounds them.
  auto outX = [&](float v) { return static_cast<int>(std::lround(x + std::floor(v + 0.5f) * sx)); };
  auto outY = [&](float v) { return static_cast<int>(std::lround(y + std::floor(v + 0.5f) * sy)); };
  bool nothingShows = false;
  auto setClip = [&](const std::optional<Rect>& clip) {
    Flush();
    SDL_Rect r = whole;
    if (clip) {
      const int x0 = std::max(outX(clip->x), x), y0 = std::max(outY(clip->y), y);
      const int x1 = std::min(outX(clip->xMax()), x + w), y1 = std::min(outY(clip->yMax()), y + h);
      r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    nothingShows = r.w <= 0 || r.h <= 0 || !(clip ? Finite(*clip) : true);
    if (!nothingShows) SDL_RenderSetClipRect(renderer_, &r);
  };
  auto quad = [&](SDL_Texture* texture, const float(&px)[4], const float(&py)[4], const float(&u)[4],
                  const float(&v)[4], Color c) {
    if (texture != batchTexture_) {
      Flush();
      batchTexture_ = texture;
    }
    const int first = static_cast<int>(vertices_.size());
    const std::uint8_t r = Channel(c.r), g = Channel(c.g), b = Channel(c.b), a = Channel(c.a);
    for (int i = 0; i < 4; ++i) vertices_.push_back({x + px[i] * sx, y + py[i] * sy, r, g, b, a, u[i], v[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
  };

  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  setClip(std::nullopt);
  for (const DrawCommand& c : list.Commands()) {
    switch (c.kind) {
      case DrawCommand::Kind::Clear: {
        setClip(std::nullopt);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b),
                               Channel(c.color.a));
        SDL_RenderFillRect(renderer_, &whole);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        break;
      }
      case DrawCommand::Kind::Clip:
        setClip(c.clipped ? std::optional<Rect>(c.rect) : std::nullopt);
        break;
      case DrawCommand::Kind::Fill: {
        if (nothingShows || Channel(c.color.a) == 0 || !Finite(c.rect) || !(c.rect.width > 0) || !(c.rect.height > 0))
          break;
        const Rect& d = c.rect;
        const float px[4] = {d.x, d.xMax(), d.xMax(), d.x}, py[4] = {d.y, d.y, d.yMax(), d.yMax()};
        const float zero[4] = {0, 0, 0, 0};
        quad(nullptr, px, py, zero, zero, c.color);
        break;
      }
      case DrawCommand::Kind::Texture: {
        if (nothingShows || !c.texture || Channel(c.color.a) == 0) break;
        const Rect& d = c.rect;
        // The same limits as the rasteriser: whole texels, inside the picture.
        const Bitmap& pixels = c.texture->Pixels();
        const int tw = pixels.Width(), th = pixels.Height();
        const std::optional<TexelWindow> held = TexelWindow::Of(c);
        if (!held || !Finite(d) || !(d.width >= 1e-3f) || !(d.height >= 1e-3f) || !std::isfinite(c.angle) ||
            !std::isfinite(c.pivotX) || !std::isfinite(c.pivotY))
          break;
        SDL_Texture* texture = Find(c.texture, true);
        if (!texture) break;
        // The part of the rectangle that shows held texels (all of it unless
        // the picture was trimmed), in the rectangle's own unturned frame:
        // column k of the picture covers k / sw to (k + 1) / sw of its width,
        // counted from the other side when mirrored.
        const TexelWindow& h = *held;
        const double fx0 = static_cast<double>(c.flipX ? h.width - h.x1 : h.x0) / h.width;
        const double fx1 = static_cast<double>(c.flipX ? h.width - h.x0 : h.x1) / h.width;
        const double fy0 = static_cast<double>(c.flipY ? h.height - h.y1 : h.y0) / h.height;
        const double fy1 = static_cast<double>(c.flipY ? h.height - h.y0 : h.y1) / h.height;
        const double qx0 = h.x0 == 0 && h.x1 == h.width ? 0.0 : d.width * fx0;
        const double qx1 = h.x0 == 0 && h.x1 == h.width ? d.width : d.width * fx1;
        const double qy0 = h.y0 == 0 && h.y1 == h.height ? 0.0 : d.height * fy0;
        const double qy1 = h.y0 == 0 && h.y1 == h.height ? d.height : d.height * fy1;
        // Corners of that part turned clockwise about the pivot (y grows down).
        const double rad = static_cast<double>(c.angle) * 3.14159265358979323846 / 180.0;
        const double cs = c.angle == 0.0f ? 1.0 : std::cos(rad), sn = c.angle == 0.0f ? 0.0 : std::sin(rad);
        const double ox = d.x + c.pivotX, oy = d.y + c.pivotY;
        const double lx[4] = {qx0 - c.pivotX, qx1 - c.pivotX, qx1 - c.pivotX, qx0 - c.pivotX};
        const double ly[4] = {qy0 - c.pivotY, qy0 - c.pivotY, qy1 - c.pivotY, qy1 - c.pivotY};
        float px[4], py[4];
        for (int i = 0; i < 4; ++i) {
          px[i] = static_cast<float>(ox + lx[i] * cs - ly[i] * sn);
          py[i] = static_cast<float>(oy + lx[i] * sn + ly[i] * cs);
        }
        float u0 = static_cast<float>(h.textureX) / static_cast<float>(tw);
        float u1 = static_cast<float>(h.textureX + h.x1 - h.x0) / static_cast<float>(tw);
        float v0 = static_cast<float>(h.textureY) / static_cast<float>(th);
        float v1 = static_cast<float>(h.textureY + h.y1 - h.y0) / static_cast<float>(th);
        if (c.flipX) std::swap(u0, u1);
        if (c.flipY) std::swap(v0, v1);
        // Where a pixel's centre falls right on the line between two texels
        // (a picture stretched by 1.25, say: it happens all the time in
        // unturned pictures) the rasteriser takes the texel to the right of
        // it (below it) in the rectangle: nudge the texture positions a
        // little that way, so that the card takes the same one instead of
        // whichever its rounding gives at that place of the texture. (The
        // renderer refuses positions outside the texture.)
        const float nudge = sn == 0.0 ? kTexelNudge : 0.0f;
        const float nudgeU = (c.flipX ? -nudge : nudge) / static_cast<float>(tw);
        const float nudgeV = (c.flipY ? -nudge : nudge) / static_cast<float>(th);
        u0 = std::clamp(u0 + nudgeU, 0.0f, 1.0f), u1 = std::clamp(u1 + nudgeU, 0.0f, 1.0f);
        v0 = std::clamp(v0 + nudgeV, 0.0f, 1.0f), v1 = std::clamp(v1 + nudgeV, 0.0f, 1.0f);
        const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
        quad(texture, px, py, u, v, c.color);
        break;
      }
    }
  }
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  KeepToBudget();
  ++frame_;
}

}  // namespace engine
