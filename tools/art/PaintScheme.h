// Paint schemes and national markings of the tank pictures.
#pragma once

#include <string>

#include "tools/art/Raster.h"
#include "tools/art/TankModels.h"

namespace art {

enum class Camo { None, Blotches, Ambush, Stripes, Caunter, Bands };
enum class Marking {
  None,
  Balkenkreuz,
  IronCross,
  Roundel,
  RedStar,
  WhiteStar,
  NkStar,
  EgyptRoundel,
  StarOfDavid,
  FrenchRoundel,
  UnStar
};

struct PaintScheme {
  std::string id;  // short name, also part of the seed
  Color base;
  Color camo1, camo2;
  Camo camo = Camo::None;
  Marking marking = Marking::None;
  Color tracks = Rgb(58, 54, 50);
  float dirt = 0.35f;  // weathering strength
};

// The scheme of a model painted for one picture set, identified by the
// sprite suffix or own-set key ("1".."4", "UK", "UK1944", "USSR", "USA",
// "" for the enemy sheets, or a suffix such as "_v2" or "_EGY").
PaintScheme SchemeFor(const TankModel& m, const std::string& key);

// A paint that shows the scheme's colours (with camouflage) at a point in
// metres, darkened or lightened by the factor k.
Paint SurfacePaint(const PaintScheme& s, float k, uint32_t seed);

// Draws the marking centred at (x, y) with the given size, in the
// painter's current frame.
void DrawMarking(Painter& p, Marking m, float x, float y, float size);

}  // namespace art
