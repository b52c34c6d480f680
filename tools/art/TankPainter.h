// Draws the pictures of one tank model in one paint scheme: the top view
// as hull and turret apart (for the battle), the whole top view and the
// side view (for the menus).
#pragma once

#include "tools/art/PaintScheme.h"
#include "tools/art/Raster.h"
#include "tools/art/TankModels.h"

namespace art {

struct TankSprites {
  Image hull;                                      // front up, pivot at the hull centre
  Image turret;                                    // front up, pivot at the turret ring
  float turretPivotX = 0.5f, turretPivotY = 0.5f;  // normalised, (0,0) bottom-left
  float hullPivotX = 0.5f, hullPivotY = 0.5f;
};

// Battle pictures at ppm pixels per metre.
TankSprites DrawBattleTank(const TankModel& m, const PaintScheme& s, float ppm);
// Whole top view, front up.
Image DrawTopView(const TankModel& m, const PaintScheme& s, float ppm);
// Side view, front to the right.
Image DrawSideView(const TankModel& m, const PaintScheme& s, float ppm);
// A burnt-out wreck seen from above, front up.
Image DrawWreck(const TankModel& m, float ppm);

}  // namespace art
