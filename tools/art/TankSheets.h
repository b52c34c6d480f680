// Which tank pictures go into which sheet, and in which paint.
#pragma once

#include <string>
#include <vector>

namespace art {

struct TankPicture {
  int number = 0;
  std::string suffix;     // part of the sprite name after the number
  std::string schemeKey;  // paint: own-set key or the suffix
};

struct TankSheetDef {
  std::string sideSheet;    // resource path of the side views
  std::string topSheet;     // resource path of the whole top views
  std::string battleSheet;  // resource path of the hull and turret pictures
  std::vector<TankPicture> pictures;
};

// All tank sheets in a fixed order.
std::vector<TankSheetDef> TankSheetDefs();

// Units of world space per metre of a real vehicle, and the pixel densities.
constexpr float kUnitsPerMetre = 0.125f;     // a 6 m tank is 0.75 units long
constexpr float kBattlePixelsPerUnit = 160;  // battle sprites
constexpr float kMenuPixelsPerMetre = 24;    // side and top views of the menus

}  // namespace art
