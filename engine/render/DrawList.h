#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// One step of drawing a frame. Coordinates are pixels of the list's target
// (the 720 x 1440 canvas for frames) with y growing down.
struct DrawCommand {
  enum class Kind : std::uint8_t {
    Clear,    // fill the whole target with `color`; drops the clip
    Clip,     // restrict what follows to `rect`, or to nothing less than the target when !clipped
    Fill,     // blend a rectangle `rect` of `color`
    Texture,  // draw `src` of `texture` into `rect`, tinted by `color`, turned and mirrored
  };
  Kind kind = Kind::Fill;
  bool clipped = false;
  bool flipX = false, flipY = false;
  Color color;
  Rect rect;
  Rect src;
  // Degrees clockwise about (pivotX, pivotY), measured from the rectangle's top-left corner.
  float angle = 0.0f, pivotX = 0.0f, pivotY = 0.0f;
  TexturePtr texture;
  // A region of a sprite's picture (a Texture command made by DrawSprite):
  // `src` is then measured in the sprite's whole picture, x and y from its
  // top-left, and the command draws the texels `kept`, one part of the
  // picture (all of it unless the sprite was trimmed) lying keptLeft and
  // keptTop into it. The rest of the region is left to the other parts'
  // commands, or is clear: drawing it would change nothing, so a trimmed
  // sprite draws the very pixels its whole picture would.
  bool picture = false;
  Rect kept;
  float keptLeft = 0.0f, keptTop = 0.0f;
};

// The texels a Texture command reads, the same for every way of drawing it:
// whole texels, inside the texture. The region drawn (the command's src) is
// width x height texels, of which the texture holds the columns
// x0 <= c < x1 and rows y0 <= r < y1 (all of them, but where a sprite's
// picture was trimmed or the region reaches past it), region texel (x0, y0)
// lying at texture pixel (textureX, textureY). The others are clear.
struct TexelWindow {
  int width = 0, height = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int textureX = 0, textureY = 0;
  // The window of a command, or nullopt when it reads no texel (no texture, an empty or broken region).
  static std::optional<TexelWindow> Of(const DrawCommand& c);
};

// A frame as a list of drawing commands, in the order they are drawn. The
// renderer builds one from the scene; our software rasteriser and the
// graphics card each draw the same list, so both show the same picture.
// Holding a command keeps its texture alive.
class DrawList {
 public:
  // An empty list for a target of the given size in pixels.
  explicit DrawList(int width, int height) : width_(width), height_(height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Forgets every command (the storage is kept for the next frame).
  void Reset() { commands_.clear(); }

  // Fills the whole target (the clip rectangle is ignored and dropped).
  void Clear(Color c);
  // Restricts drawing to a rectangle; nullopt draws everywhere again.
  void SetClip(const std::optional<Rect>& clip);
  // Blends a rectangle of one colour.
  void FillRect(const Rect& dst, Color c);
  // Draws a region of a texture into a rectangle, tinted, rotated by angle
  // degrees clockwise about (pivotX, pivotY) measured from the rectangle's
  // top-left corner, and mirrored when asked. A null texture draws nothing.
  void DrawTexture(const TexturePtr& tex, const Rect& src, const Rect& dst, Color tint, float angleDegrees = 0.0f,
                   float pivotX = 0.0f, float pivotY = 0.0f, bool flipX = false, bool flipY = false);
  // Draws a region of a sprite's whole picture (in its pixels, y down from
  // its top) like DrawTexture, wherever the sheet put the sprite and whatever
  // of its clear edges it cut away. A sprite without a texture draws nothing.
  void DrawSprite(const Sprite& sprite, const Rect& region, const Rect& dst, Color tint, float angleDegrees = 0.0f,
                  float pivotX = 0.0f, float pivotY = 0.0f, bool flipX = false, bool flipY = false);

  const std::vector<DrawCommand>& Commands() const { return commands_; }

 private:
  int width_, height_;
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
