// What the art generator knows about each tank model: its size, kind and
// gun, taken from the game's catalogue of base statistics, plus the few
// details of shape that the statistics do not carry (hull and turret
// form, running gear, muzzle brake), kept in our own style table.
#pragma once

#include <string>
#include <vector>

namespace art {

enum class Kind { Panzer, Jagdpanzer, AntitankGun, APC };
enum class Maker { Germany, UK, USSR, USA, France, Israel, Egypt };
enum class HullForm { Boxy, Sloped, Pike, Cast, Casemate, CasemateRear, OpenTop, Carriage, Apc };
enum class TurretForm {
  None,
  Boxy,
  Round,
  Cast,
  Dome,
  Panther,
  Schmal,
  Oscillating,
  Open,
  BigBox,
  Centurion,
  Tiger2,
  Small
};
enum class Wheels { SmallBogie, SmallTorsion, Christie, Interleaved, Large, Hvss, Gun };
enum class Brake { None, DoubleBaffle, Ball, Multi, Deflector, Evacuator, EvacuatorBrake };

struct TankModel {
  int number = 0;
  std::string label;  // short model name for labels and the contact sheet
  Maker maker = Maker::Germany;
  Kind kind = Kind::Panzer;
  float length = 6, width = 3, height = 2.5f;  // metres; length includes the gun overhang
  float gunCalibre = 75;                       // millimetres
  float gunCalibres = 40;                      // barrel length in calibres
  Brake brake = Brake::None;
  HullForm hull = HullForm::Boxy;
  TurretForm turret = TurretForm::Boxy;
  Wheels wheels = Wheels::SmallTorsion;
  float turretPos = 0.5f;   // turret ring from the hull rear, share of hull length
  float turretSize = 1.0f;  // relative to the usual turret for the hull width
  bool skirts = false;
  bool coldWar = false;
  std::string mainGun;  // designation from the catalogue, when known
};

// Every model the game's pictures show, in ascending number order, with the
// size, kind and gun of the catalogue's base statistics where it has them.
const std::vector<TankModel>& AllModels();
// The model of a tank number, or nullptr when the number is unknown.
const TankModel* FindModel(int number);

// Derived geometry in metres, hull centred on the origin, front towards +x.
struct TankGeometry {
  float hullLength = 5, hullWidth = 3;
  float trackWidth = 0.5f;
  float turretX = 0;  // turret ring centre, from the hull centre
  float turretLength = 2, turretWidth = 2;
  float ringRadius = 0.9f;
  float gunLength = 3;     // from the turret ring to the muzzle
  float gunBore = 0.075f;  // metres
  float mantletX = 1;      // where the barrel leaves the turret, from the ring
};
TankGeometry GeometryOf(const TankModel& m);

}  // namespace art
