#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprite sheets: a picture P.png and its description P.json under an asset root.
//   {"pixelsPerUnit": 100, "sprites": [{"name": "Panzer_Side1", "x": 0, "y": 0, "w": 64, "h": 32,
//     "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}, ...]}
// x, y is the top-left pixel of the rectangle, pivot is normalised with (0, 0)
// at the bottom-left (default centre), border is left, bottom, right, top in
// pixels (optional), and a sprite may carry its own "pixelsPerUnit".
// A path with only P.png is one sprite: the whole picture, named after the
// file, pivot centre, 100 pixels per unit.
class SpriteSheet {
 public:
  // Every sprite of the sheet at the resource path, in sheet order. A missing
  // sheet gives an empty list; a damaged description is logged and gives the
  // entries read before the damage (none when it does not parse).
  static std::vector<SpritePtr> LoadAll(const std::string& path);
  // The first sprite of the sheet at the path, or null (a single picture's sprite).
  static SpritePtr Load(const std::string& path);
  // The first sprite whose name equals the wanted name exactly (case-sensitive), or null.
  static SpritePtr Find(const std::vector<SpritePtr>& sprites, std::string_view name);
  // The frames of an animation: the sprites named prefix + "0", prefix + "1",
  // ... in number order, up to the first number that is missing.
  static std::vector<SpritePtr> FindSequence(const std::vector<SpritePtr>& sprites, std::string_view prefix);
  // Builds the sprites of a description over an already loaded texture (used by LoadAll).
  static std::vector<SpritePtr> Parse(const TexturePtr& texture, std::string_view json, const std::string& pathForLog);
  // Forgets the loaded sheets (and their textures), so tests start clean.
  static void ClearCache();
};

}  // namespace engine
