#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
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

  const std::vector<DrawCommand>& Commands() const { return commands_; }

 private:
  int width_, height_;
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
