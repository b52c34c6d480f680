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
// A trimmed sprite (the sheet keeps only what lies inside its clear edges)
// adds "size": [w, h], its whole picture's size, and "offset": [x, y], where
// the rectangle lies in it from its top-left; its pivot is the whole
// picture's (see SpriteTrim). A picture kept in several parts lists the
// others as "parts": [[x, y, w, h, left, top], ...], each a rectangle of the
// sheet and where it lies in the whole picture.
// A sheet too large for one picture (phones take 2048 x 2048) says how many
// it has, "pages": n, and each sprite on another than the first its "page":
// page k (0 = P.png) is the picture P-(k + 1).png, P-2.png for page 1.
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
  // Builds the sprites of a description over an already loaded texture.
  static std::vector<SpritePtr> Parse(const TexturePtr& texture, std::string_view json, const std::string& pathForLog);
  // The same over the pictures of every page, the first page first (used by
  // LoadAll); a sprite on a page without a picture is logged and left out.
  static std::vector<SpritePtr> Parse(const std::vector<TexturePtr>& pages, std::string_view json,
                                      const std::string& pathForLog);
  // The most pages a sheet may have; a description that claims more is logged and read as having this many.
  static constexpr int kMaxPages = 16;
  // The most further parts a sprite may have; more are logged and left out.
  static constexpr std::size_t kMaxParts = 16;
  // The resource path of a page's picture: the path itself for page 0, path-(page + 1) after it.
  static std::string PagePath(const std::string& path, int page);
  // Forgets the loaded sheets (and their textures), so tests start clean.
  static void ClearCache();
};

}  // namespace engine
