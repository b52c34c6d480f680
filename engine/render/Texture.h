#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

// A picture that sprites cut rectangles from. Immutable once made; shared by
// every sprite of its sheet.
class Texture {
 public:
  Texture(std::string path, Bitmap pixels);

  const std::string& Path() const { return path_; }
  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  const Bitmap& Pixels() const { return pixels_; }
  // Unique for the life of the program.
  std::uint64_t Id() const { return id_; }

 private:
  std::string path_;
  Bitmap pixels_;
  std::uint64_t id_;
};

using TexturePtr = std::shared_ptr<const Texture>;

// Textures by resource path ("flags" -> flags.png under an asset root),
// loaded once and shared.
class TextureCache {
 public:
  // The texture at the path, or null when no asset root has a readable picture there.
  static TexturePtr Get(const std::string& path);
  // Forgets every cached texture (sprites already made keep theirs alive).
  static void Clear();
};

}  // namespace engine
