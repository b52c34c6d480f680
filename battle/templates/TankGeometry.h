#pragma once

#include <string>

// The generated measures of every tank model in world units
// (Battle/TankGeometry.json, written by the art tool): hull size, where the
// turret ring sits ahead of the hull centre and the muzzle ahead of the ring.
class TankGeometry {
 public:
  struct Model {
    int number = 0;
    std::string kind;  // "Panzer", "Jagdpanzer", "AntitankGun", "APC"
    float hullLength = 0.7f;
    float hullWidth = 0.35f;
    float turretOffset = 0.0f;
    float muzzle = 0.4f;
    float turretRadius = 0.11f;
  };

  TankGeometry() = delete;

  // The model's measures, or nullptr when the table lacks it.
  static const Model* Find(int number);
  static void Reset();
};
