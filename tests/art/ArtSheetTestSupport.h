// Reading the generated sprite sheets back, for the art tests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace arttest {

// A rectangle of a sheet's page that holds a part of a sprite's picture,
// lying left and top into the whole picture.
struct SpritePart {
  int page = 0, x = 0, y = 0, w = 0, h = 0;
  int left = 0, top = 0;
};

struct SpriteRect {
  std::string name;
  int page = 0, x = 0, y = 0, w = 0, h = 0;  // the first part
  int width = 0, height = 0;                 // the whole picture ("size", else w x h)
  std::vector<SpritePart> parts;             // every part, the first too
  float pivotX = 0.5f, pivotY = 0.5f;
};

struct LoadedSheet {
  bool found = false;
  float pixelsPerUnit = 0;
  int pngWidth = 0, pngHeight = 0;             // the first page
  std::vector<std::pair<int, int>> pageSizes;  // every page's picture, the first first
  std::vector<SpriteRect> sprites;
  // First sprite of that name, as the game's lookup takes it.
  const SpriteRect* Find(const std::string& name) const;
};

std::string GeneratedRoot();  // build/assets
std::string SourceRoot();     // the repository
// Read once and cached for the whole run; the reference stays valid.
const LoadedSheet& LoadSheet(const std::string& resourcePath);
// Width and height from a PNG file's header; nullopt when not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::string& file);
std::vector<uint8_t> ReadBytes(const std::string& file);

// A tank that a committed placement table fields: the table's file name, its
// "TANK_NUMBER_" line and the key that line names ("no tank", 0 or 999, is
// left out). Friend tables of battlefields name the model number itself.
struct PlacedTank {
  std::string table;
  std::string line;
  int key = 0;
  bool friendTable = false;
};
// Every tank of assets/Text/Stageenemy, tables in file-name order; empty
// when the folder is missing.
std::vector<PlacedTank> PlacedTanks();

}  // namespace arttest
