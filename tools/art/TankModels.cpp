/*
 * Holds a table of vehicles, turns each row into a model and works out the measures of a model's
 * hull, tracks, turret and gun. On first use Models copies every row into a TankModel, passes it
 * through WithCatalogue, which puts in size, kind and gun where base statistics exist, and sorts
 * the result by number. AllModels and FindModel hand out that one shared list. GeometryOf keeps no
 * state and needs only a model, so its results follow the catalogue's figures wherever these took
 * the place of the row's.
 */
#include "tools/art/TankModels.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>

#include "data/PanzerDataManager.h"

namespace art {

namespace {

using K = Kind;
using Mk = Maker;
using H = HullForm;
using T = TurretForm;
using Wh = Wheels;
using B = Brake;

// One line of the table below. The rows are brace lists filled by position, so a field added or
// moved here has to be added or moved in every row, and two neighbouring floats that are swapped
// still compile. Models copies the fields one by one, so a new one needs a line there as well.
struct Row {
  // The key that FindModel searches by and under which the base statistics are looked up. It has
  // to be unique; labels need not be, as 1 and 61 are both "Pz 38(t)".
  int n;
  const char* label;
  Mk maker;
  K kind;
  // Overall length with the gun, width and height, in metres. The catalogue replaces all three
  // together or none of them.
  float L, W, Ht;
  // The bore in millimetres and the barrel's length as a multiple of it: 88 and 56 mean a barrel
  // of 88 * 56 = 4928 mm. Both are 0 in the APC rows.
  float cal, calibres;
  B brake;
  H hull;
  T turret;
  Wh wheels;
  // Where the turret's centre sits along the hull, as a fraction counted from the rear: 0.5 is the
  // middle, and 0.4 lies a tenth of the hull's length behind it. It has no effect on the geometry
  // of a Jagdpanzer or an AntitankGun, which get fixed places instead.
  float tpos;
  // A factor on the turret width that GeometryOf derives from the room between the tracks; 1
  // leaves that width as it is.
  float tsize;
  // This flag and the next go into the model as they are: the catalogue does not touch them and
  // GeometryOf does not read them.
  bool skirts;
  bool cold;
};

// Our reading of each model. Sizes are metres with the gun; for every model
// that has base statistics, the catalogue's size, kind and gun replace these
// (see WithCatalogue), so the sizes here only serve the few models without.
const Row kRows[] = {
    // Germany
    {1, "Pz 38(t)", Mk::Germany, K::Panzer, 4.56f, 2.15f, 2.26f, 37, 47.8f, B::None, H::Boxy, T::Boxy, Wh::Large, 0.55f,
     0.9f, false, false},
    {2, "Pz III L", Mk::Germany, K::Panzer, 6.28f, 2.95f, 2.50f, 50, 60, B::None, H::Boxy, T::Boxy, Wh::SmallTorsion,
     0.5f, 1, false, false},
    {3, "Pz IV G", Mk::Germany, K::Panzer, 6.63f, 2.88f, 2.68f, 75, 43, B::DoubleBaffle, H::Boxy, T::Boxy,
     Wh::SmallBogie, 0.52f, 1, false, false},
    {4, "Pz IV H", Mk::Germany, K::Panzer, 7.02f, 2.88f, 2.68f, 75, 48, B::DoubleBaffle, H::Boxy, T::Boxy,
     Wh::SmallBogie, 0.52f, 1, true, false},
    {5, "Panther D", Mk::Germany, K::Panzer, 8.86f, 3.42f, 2.98f, 75, 70, B::DoubleBaffle, H::Sloped, T::Panther,
     Wh::Interleaved, 0.5f, 1, false, false},
    {6, "Panther A", Mk::Germany, K::Panzer, 8.86f, 3.42f, 2.98f, 75, 70, B::DoubleBaffle, H::Sloped, T::Panther,
     Wh::Interleaved, 0.5f, 1, false, false},
    {7, "Panther G", Mk::Germany, K::Panzer, 8.86f, 3.42f, 2.98f, 75, 70, B::DoubleBaffle, H::Sloped, T::Panther,
     Wh::Interleaved, 0.5f, 1, true, false},
    {8, "Panther F", Mk::Germany, K::Panzer, 8.86f, 3.42f, 2.98f, 75, 70, B::DoubleBaffle, H::Sloped, T::Schmal,
     Wh::Interleaved, 0.5f, 1, true, false},
    {9, "Tiger I", Mk::Germany, K::Panzer, 8.45f, 3.71f, 3.00f, 88, 56, B::DoubleBaffle, H::Boxy, T::Round,
     Wh::Interleaved, 0.5f, 1, false, false},
    {10, "Tiger I late", Mk::Germany, K::Panzer, 8.45f, 3.71f, 3.00f, 88, 56, B::DoubleBaffle, H::Boxy, T::Round,
     Wh::Interleaved, 0.5f, 1, false, false},
    {11, "Porsche Tiger", Mk::Germany, K::Panzer, 9.34f, 3.14f, 2.90f, 88, 56, B::DoubleBaffle, H::Boxy, T::Round,
     Wh::Large, 0.56f, 1, false, false},
    {12, "Tiger II", Mk::Germany, K::Panzer, 10.29f, 3.75f, 3.09f, 88, 71, B::DoubleBaffle, H::Sloped, T::Tiger2,
     Wh::Interleaved, 0.5f, 1, false, false},
    {13, "Maus", Mk::Germany, K::Panzer, 12.66f, 3.67f, 3.63f, 128, 55, B::None, H::Boxy, T::Round, Wh::Large, 0.4f,
     1.1f, true, false},
    {14, "StuG III G", Mk::Germany, K::Jagdpanzer, 6.77f, 2.95f, 1.85f, 75, 48, B::DoubleBaffle, H::Casemate, T::None,
     Wh::SmallTorsion, 0.55f, 1, true, false},
    {15, "StuG IV", Mk::Germany, K::Jagdpanzer, 6.70f, 2.95f, 2.20f, 75, 48, B::DoubleBaffle, H::Casemate, T::None,
     Wh::SmallBogie, 0.55f, 1, true, false},
    {16, "Jagdpz IV", Mk::Germany, K::Jagdpanzer, 6.85f, 3.17f, 1.86f, 75, 48, B::None, H::Casemate, T::None,
     Wh::SmallBogie, 0.6f, 1, false, false},
    {17, "Jagdpz IV/70(V)", Mk::Germany, K::Jagdpanzer, 8.58f, 3.17f, 1.85f, 75, 70, B::None, H::Casemate, T::None,
     Wh::SmallBogie, 0.6f, 1, true, false},
    {18, "Pz IV/70(A)", Mk::Germany, K::Jagdpanzer, 8.87f, 2.90f, 2.20f, 75, 70, B::None, H::Casemate, T::None,
     Wh::SmallBogie, 0.6f, 1, true, false},
    {19, "Jagdpanther", Mk::Germany, K::Jagdpanzer, 9.87f, 3.42f, 2.72f, 88, 71, B::DoubleBaffle, H::Casemate, T::None,
     Wh::Interleaved, 0.6f, 1, false, false},
    {20, "Ferdinand", Mk::Germany, K::Jagdpanzer, 8.14f, 3.38f, 2.97f, 88, 71, B::None, H::CasemateRear, T::None,
     Wh::Large, 0.45f, 1, false, false},
    {21, "Elefant", Mk::Germany, K::Jagdpanzer, 8.14f, 3.38f, 2.97f, 88, 71, B::None, H::CasemateRear, T::None,
     Wh::Large, 0.45f, 1, false, false},
    {22, "Jagdtiger", Mk::Germany, K::Jagdpanzer, 10.65f, 3.63f, 2.95f, 128, 55, B::None, H::CasemateRear, T::None,
     Wh::Interleaved, 0.5f, 1, false, false},
    {23, "Hetzer", Mk::Germany, K::Jagdpanzer, 6.38f, 2.63f, 2.17f, 75, 48, B::None, H::Casemate, T::None, Wh::Large,
     0.6f, 1, false, false},
    {24, "Tiger I (Wittmann)", Mk::Germany, K::Panzer, 8.45f, 3.71f, 3.00f, 88, 56, B::DoubleBaffle, H::Boxy, T::Round,
     Wh::Interleaved, 0.5f, 1, false, false},
    {25, "Tiger I (Wittmann 2)", Mk::Germany, K::Panzer, 8.45f, 3.71f, 3.00f, 88, 56, B::DoubleBaffle, H::Boxy,
     T::Round, Wh::Interleaved, 0.5f, 1, false, false},
    {26, "Tiger I late (Carius)", Mk::Germany, K::Panzer, 8.45f, 3.71f, 3.00f, 88, 56, B::DoubleBaffle, H::Boxy,
     T::Round, Wh::Interleaved, 0.5f, 1, false, false},
    {27, "Jagdtiger (Carius)", Mk::Germany, K::Jagdpanzer, 10.65f, 3.63f, 2.95f, 128, 55, B::None, H::CasemateRear,
     T::None, Wh::Interleaved, 0.5f, 1, false, false},
    {28, "Pz IV F1", Mk::Germany, K::Panzer, 5.92f, 2.88f, 2.68f, 75, 24, B::None, H::Boxy, T::Boxy, Wh::SmallBogie,
     0.52f, 1, false, false},
    {29, "M41 (Bundeswehr)", Mk::USA, K::Panzer, 8.21f, 3.19f, 2.72f, 76, 60, B::Deflector, H::Boxy, T::Cast, Wh::Large,
     0.5f, 1, false, true},
    {30, "M47 (Bundeswehr)", Mk::USA, K::Panzer, 8.51f, 3.51f, 3.35f, 90, 50, B::EvacuatorBrake, H::Cast, T::Cast,
     Wh::Large, 0.5f, 1.05f, false, true},
    {31, "M48A2 (Bundeswehr)", Mk::USA, K::Panzer, 9.31f, 3.63f, 3.10f, 90, 48, B::EvacuatorBrake, H::Cast, T::Cast,
     Wh::Large, 0.5f, 1.05f, false, true},
    {32, "Leopard 1", Mk::Germany, K::Panzer, 9.54f, 3.25f, 2.60f, 105, 52, B::Evacuator, H::Sloped, T::Cast, Wh::Large,
     0.5f, 1, false, true},
    {33, "Leopard 1A1", Mk::Germany, K::Panzer, 9.54f, 3.25f, 2.60f, 105, 52, B::Evacuator, H::Sloped, T::Cast,
     Wh::Large, 0.5f, 1, true, true},
    {34, "Kanonenjagdpanzer", Mk::Germany, K::Jagdpanzer, 8.75f, 2.98f, 2.09f, 90, 40, B::Evacuator, H::Casemate,
     T::None, Wh::Large, 0.6f, 1, false, true},
    {35, "E-100", Mk::Germany, K::Panzer, 10.27f, 4.48f, 3.29f, 150, 38, B::None, H::Boxy, T::Tiger2, Wh::Large, 0.45f,
     1.1f, true, false},
    {61, "Pz 38(t)", Mk::Germany, K::Panzer, 4.56f, 2.15f, 2.26f, 37, 47.8f, B::None, H::Boxy, T::Boxy, Wh::Large,
     0.55f, 0.9f, false, false},
    {62, "Pz III J", Mk::Germany, K::Panzer, 5.52f, 2.95f, 2.50f, 50, 42, B::None, H::Boxy, T::Boxy, Wh::SmallTorsion,
     0.5f, 1, false, false},
    {63, "Pz III J1", Mk::Germany, K::Panzer, 6.28f, 2.95f, 2.50f, 50, 60, B::None, H::Boxy, T::Boxy, Wh::SmallTorsion,
     0.5f, 1, false, false},
    {64, "Pz IV F2", Mk::Germany, K::Panzer, 6.63f, 2.88f, 2.68f, 75, 43, B::Ball, H::Boxy, T::Boxy, Wh::SmallBogie,
     0.52f, 1, false, false},
    {65, "8.8cm Flak 18", Mk::Germany, K::AntitankGun, 8.45f, 3.71f, 3.00f, 88, 56, B::None, H::Carriage, T::Small,
     Wh::Gun, 0.5f, 1, false, false},
    {66, "Pz III M", Mk::Germany, K::Panzer, 6.41f, 2.95f, 2.50f, 50, 60, B::None, H::Boxy, T::Boxy, Wh::SmallTorsion,
     0.5f, 1, true, false},
    {67, "Marder III", Mk::Germany, K::Jagdpanzer, 4.65f, 2.35f, 2.48f, 75, 46, B::DoubleBaffle, H::OpenTop, T::None,
     Wh::Large, 0.5f, 1, false, false},
    {68, "Pz IV J", Mk::Germany, K::Panzer, 7.02f, 2.88f, 2.68f, 75, 48, B::DoubleBaffle, H::Boxy, T::Boxy,
     Wh::SmallBogie, 0.52f, 1, true, false},
    // UK
    {101, "Stuart I", Mk::USA, K::Panzer, 4.53f, 2.24f, 2.64f, 37, 53, B::None, H::Boxy, T::Round, Wh::SmallBogie, 0.5f,
     0.95f, false, false},
    {102, "Crusader III", Mk::UK, K::Panzer, 5.97f, 2.77f, 2.24f, 57, 43, B::None, H::Boxy, T::Boxy, Wh::Christie,
     0.55f, 0.95f, false, false},
    {103, "Centaur I", Mk::UK, K::Panzer, 6.35f, 2.90f, 2.49f, 57, 43, B::None, H::Boxy, T::Boxy, Wh::Christie, 0.52f,
     1, false, false},
    {104, "Cromwell I", Mk::UK, K::Panzer, 6.35f, 2.90f, 2.49f, 57, 43, B::None, H::Boxy, T::Boxy, Wh::Christie, 0.52f,
     1, false, false},
    {105, "Cromwell IV", Mk::UK, K::Panzer, 6.35f, 2.90f, 2.49f, 75, 36.5f, B::None, H::Boxy, T::Boxy, Wh::Christie,
     0.52f, 1, false, false},
    {106, "Cromwell VII", Mk::UK, K::Panzer, 6.42f, 3.05f, 2.49f, 75, 36.5f, B::None, H::Boxy, T::Boxy, Wh::Christie,
     0.52f, 1, false, false},
    {107, "Challenger", Mk::UK, K::Panzer, 8.15f, 2.90f, 2.67f, 76.2f, 55, B::DoubleBaffle, H::Boxy, T::BigBox,
     Wh::Christie, 0.52f, 1.05f, false, false},
    {108, "Comet", Mk::UK, K::Panzer, 7.66f, 3.05f, 2.67f, 77, 50, B::DoubleBaffle, H::Boxy, T::Boxy, Wh::Christie,
     0.52f, 1.05f, false, false},
    {109, "Centurion I", Mk::UK, K::Panzer, 7.50f, 3.40f, 3.00f, 76.2f, 55, B::DoubleBaffle, H::Sloped, T::Centurion,
     Wh::SmallBogie, 0.55f, 1, true, false},
    {110, "Excelsior", Mk::UK, K::Panzer, 6.93f, 3.45f, 2.44f, 75, 36.5f, B::None, H::Boxy, T::Boxy, Wh::Christie,
     0.52f, 0.95f, false, false},
    {111, "Tortoise", Mk::UK, K::Jagdpanzer, 10.10f, 3.91f, 3.05f, 94, 50, B::None, H::Casemate, T::None,
     Wh::SmallBogie, 0.6f, 1, true, false},
    {112, "Grant I", Mk::USA, K::Jagdpanzer, 5.64f, 2.72f, 3.12f, 75, 31, B::None, H::Boxy, T::Small, Wh::SmallBogie,
     0.45f, 1, false, false},
    {113, "Sherman I", Mk::USA, K::Panzer, 5.84f, 2.62f, 2.74f, 75, 40, B::None, H::Sloped, T::Cast, Wh::SmallBogie,
     0.52f, 1, false, false},
    {114, "Sherman IC", Mk::USA, K::Panzer, 7.66f, 2.62f, 2.74f, 76.2f, 55, B::DoubleBaffle, H::Sloped, T::Cast,
     Wh::SmallBogie, 0.52f, 1, false, false},
    {115, "Sherman II", Mk::USA, K::Panzer, 5.84f, 2.62f, 2.74f, 75, 40, B::None, H::Cast, T::Cast, Wh::SmallBogie,
     0.52f, 1, false, false},
    {116, "Sherman IIA", Mk::USA, K::Panzer, 7.39f, 2.62f, 2.97f, 76, 52, B::None, H::Cast, T::Cast, Wh::SmallBogie,
     0.52f, 1.05f, false, false},
    {117, "Sherman IIAY", Mk::USA, K::Panzer, 7.39f, 2.99f, 2.97f, 76, 52, B::Ball, H::Cast, T::Cast, Wh::Hvss, 0.52f,
     1.05f, false, false},
    {118, "Sherman III", Mk::USA, K::Panzer, 5.94f, 2.62f, 2.74f, 75, 40, B::None, H::Sloped, T::Cast, Wh::SmallBogie,
     0.52f, 1, false, false},
    {119, "Sherman IIIA", Mk::USA, K::Panzer, 7.50f, 2.62f, 2.97f, 76, 52, B::None, H::Sloped, T::Cast, Wh::SmallBogie,
     0.52f, 1.05f, false, false},
    {120, "Sherman IIIAY", Mk::USA, K::Panzer, 7.50f, 2.99f, 2.97f, 76, 52, B::Ball, H::Sloped, T::Cast, Wh::Hvss,
     0.52f, 1.05f, false, false},
    {121, "Sherman V", Mk::USA, K::Panzer, 6.06f, 2.62f, 2.74f, 75, 40, B::None, H::Sloped, T::Cast, Wh::SmallBogie,
     0.5f, 1, false, false},
    {122, "Sherman VC Firefly", Mk::UK, K::Panzer, 7.85f, 2.62f, 2.74f, 76.2f, 55, B::DoubleBaffle, H::Sloped, T::Cast,
     Wh::SmallBogie, 0.5f, 1, false, false},
    {123, "Avenger", Mk::UK, K::Panzer, 8.60f, 3.05f, 2.20f, 76.2f, 55, B::DoubleBaffle, H::Boxy, T::Open, Wh::Christie,
     0.52f, 1.05f, false, false},
    {124, "Wolverine", Mk::USA, K::Panzer, 6.83f, 3.05f, 2.57f, 76.2f, 50, B::None, H::Sloped, T::Open, Wh::SmallBogie,
     0.5f, 1, false, false},
    {125, "Achilles", Mk::UK, K::Panzer, 7.20f, 3.05f, 2.57f, 76.2f, 55, B::DoubleBaffle, H::Sloped, T::Open,
     Wh::SmallBogie, 0.5f, 1, false, false},
    {126, "TOG II", Mk::UK, K::Panzer, 10.13f, 3.12f, 3.05f, 76.2f, 55, B::DoubleBaffle, H::Boxy, T::Boxy,
     Wh::SmallBogie, 0.5f, 1.05f, true, false},
    {127, "Charioteer", Mk::UK, K::Panzer, 8.80f, 3.05f, 2.60f, 84, 66, B::Evacuator, H::Boxy, T::BigBox, Wh::Christie,
     0.52f, 1.1f, false, true},
    {128, "Centurion Mk3", Mk::UK, K::Panzer, 7.82f, 3.39f, 3.01f, 84, 66, B::Evacuator, H::Sloped, T::Centurion,
     Wh::SmallBogie, 0.55f, 1, true, true},
    {129, "Centurion Mk5/1", Mk::UK, K::Panzer, 7.82f, 3.39f, 3.01f, 84, 66, B::Evacuator, H::Sloped, T::Centurion,
     Wh::SmallBogie, 0.55f, 1, true, true},
    {130, "Centurion Mk6", Mk::UK, K::Panzer, 9.85f, 3.39f, 3.01f, 105, 52, B::Evacuator, H::Sloped, T::Centurion,
     Wh::SmallBogie, 0.55f, 1, true, true},
    {131, "Centurion Mk10", Mk::UK, K::Panzer, 9.85f, 3.39f, 3.01f, 105, 52, B::Evacuator, H::Sloped, T::Centurion,
     Wh::SmallBogie, 0.55f, 1, true, true},
    {132, "Chieftain", Mk::UK, K::Panzer, 10.80f, 3.50f, 2.90f, 120, 55, B::Evacuator, H::Sloped, T::Dome,
     Wh::SmallBogie, 0.55f, 1.05f, true, true},
    {134, "Caernarvon", Mk::UK, K::Panzer, 7.60f, 3.99f, 3.00f, 84, 66, B::Evacuator, H::Boxy, T::Centurion, Wh::Large,
     0.52f, 1, true, true},
    {135, "Conqueror", Mk::UK, K::Panzer, 11.58f, 3.99f, 3.35f, 120, 55, B::Evacuator, H::Boxy, T::Cast, Wh::Large,
     0.5f, 1.15f, true, true},
    {136, "Conway", Mk::UK, K::Panzer, 8.00f, 3.39f, 3.30f, 120, 55, B::Evacuator, H::Sloped, T::BigBox, Wh::SmallBogie,
     0.55f, 1.1f, true, true},
    {161, "OQF 25-pdr", Mk::UK, K::AntitankGun, 8.45f, 3.71f, 3.00f, 87.6f, 28, B::DoubleBaffle, H::Carriage, T::Small,
     Wh::Gun, 0.5f, 1, false, false},
    // USSR
    {201, "BT-7M", Mk::USSR, K::Panzer, 5.66f, 2.29f, 2.42f, 45, 46, B::None, H::Boxy, T::Round, Wh::Christie, 0.55f,
     0.95f, false, false},
    {202, "T-70M", Mk::USSR, K::Panzer, 4.29f, 2.32f, 2.04f, 45, 46, B::None, H::Sloped, T::Boxy, Wh::SmallTorsion,
     0.55f, 0.85f, false, false},
    {203, "T-80", Mk::USSR, K::Panzer, 4.29f, 2.50f, 2.17f, 45, 46, B::None, H::Sloped, T::Boxy, Wh::SmallTorsion,
     0.55f, 0.9f, false, false},
    {204, "T-34/76", Mk::USSR, K::Panzer, 6.68f, 3.00f, 2.45f, 76.2f, 41, B::None, H::Sloped, T::Dome, Wh::Christie,
     0.6f, 0.95f, false, false},
    {205, "T-34/57", Mk::USSR, K::Panzer, 7.10f, 3.00f, 2.45f, 57, 73, B::None, H::Sloped, T::Dome, Wh::Christie, 0.6f,
     0.95f, false, false},
    {206, "T-34/85", Mk::USSR, K::Panzer, 8.15f, 3.00f, 2.72f, 85, 54.6f, B::None, H::Sloped, T::Round, Wh::Christie,
     0.6f, 1.05f, false, false},
    {207, "T-44", Mk::USSR, K::Panzer, 7.65f, 3.18f, 2.41f, 85, 54.6f, B::None, H::Sloped, T::Round, Wh::Large, 0.58f,
     1.05f, false, false},
    {208, "KV-1 1941", Mk::USSR, K::Panzer, 6.75f, 3.32f, 2.71f, 76.2f, 41, B::None, H::Boxy, T::Boxy, Wh::Large, 0.52f,
     1, false, false},
    {209, "KV-2", Mk::USSR, K::Panzer, 6.79f, 3.32f, 3.24f, 152, 20, B::None, H::Boxy, T::BigBox, Wh::Large, 0.5f,
     1.15f, false, false},
    {210, "KV-1S", Mk::USSR, K::Panzer, 6.90f, 3.25f, 2.64f, 76.2f, 41, B::None, H::Boxy, T::Round, Wh::Large, 0.52f, 1,
     false, false},
    {211, "KV-85", Mk::USSR, K::Panzer, 8.49f, 3.25f, 2.53f, 85, 54.6f, B::None, H::Boxy, T::Round, Wh::Large, 0.52f,
     1.05f, false, false},
    {212, "IS-1", Mk::USSR, K::Panzer, 8.56f, 3.07f, 2.74f, 85, 54.6f, B::None, H::Sloped, T::Round, Wh::Large, 0.52f,
     1.05f, false, false},
    {213, "IS-2", Mk::USSR, K::Panzer, 9.90f, 3.09f, 2.73f, 122, 43, B::DoubleBaffle, H::Sloped, T::Round, Wh::Large,
     0.52f, 1.05f, false, false},
    {214, "IS-2 late", Mk::USSR, K::Panzer, 9.90f, 3.09f, 2.73f, 122, 43, B::DoubleBaffle, H::Sloped, T::Round,
     Wh::Large, 0.52f, 1.05f, false, false},
    {215, "IS-3", Mk::USSR, K::Panzer, 9.85f, 3.09f, 2.45f, 122, 43, B::DoubleBaffle, H::Pike, T::Dome, Wh::Large, 0.5f,
     1.05f, false, false},
    {216, "SU-85", Mk::USSR, K::Jagdpanzer, 8.15f, 3.00f, 2.45f, 85, 54.6f, B::None, H::Casemate, T::None, Wh::Christie,
     0.6f, 1, false, false},
    {217, "SU-85M", Mk::USSR, K::Jagdpanzer, 8.15f, 3.00f, 2.45f, 85, 54.6f, B::None, H::Casemate, T::None,
     Wh::Christie, 0.6f, 1, false, false},
    {218, "SU-100", Mk::USSR, K::Jagdpanzer, 9.45f, 3.00f, 2.24f, 100, 56, B::None, H::Casemate, T::None, Wh::Christie,
     0.6f, 1, false, false},
    {219, "SU-152", Mk::USSR, K::Jagdpanzer, 8.95f, 3.25f, 2.45f, 152, 29, B::DoubleBaffle, H::Casemate, T::None,
     Wh::Large, 0.6f, 1, false, false},
    {220, "ISU-122", Mk::USSR, K::Jagdpanzer, 9.85f, 3.07f, 2.48f, 122, 46, B::None, H::Casemate, T::None, Wh::Large,
     0.6f, 1, false, false},
    {221, "ISU-122S", Mk::USSR, K::Jagdpanzer, 9.85f, 3.07f, 2.48f, 122, 43, B::DoubleBaffle, H::Casemate, T::None,
     Wh::Large, 0.6f, 1, false, false},
    {222, "ISU-152", Mk::USSR, K::Jagdpanzer, 9.18f, 3.07f, 2.48f, 152, 29, B::None, H::Casemate, T::None, Wh::Large,
     0.6f, 1, false, false},
    {223, "Object 704", Mk::USSR, K::Jagdpanzer, 9.80f, 3.24f, 2.50f, 152, 29, B::Multi, H::Casemate, T::None,
     Wh::Large, 0.6f, 1, false, false},
    {224, "T-34/76 (Lavrinenko)", Mk::USSR, K::Panzer, 6.62f, 3.00f, 2.45f, 76.2f, 41, B::None, H::Sloped, T::Boxy,
     Wh::Christie, 0.6f, 0.95f, false, false},
    {225, "T-34/85 (Oskin)", Mk::USSR, K::Panzer, 8.15f, 3.00f, 2.72f, 85, 54.6f, B::None, H::Sloped, T::Round,
     Wh::Christie, 0.6f, 1.05f, false, false},
    {226, "T-34/76 1941", Mk::USSR, K::Panzer, 6.62f, 3.00f, 2.45f, 76.2f, 41, B::None, H::Sloped, T::Boxy,
     Wh::Christie, 0.6f, 0.95f, false, false},
    {227, "KV-1 1942", Mk::USSR, K::Panzer, 6.75f, 3.32f, 2.71f, 76.2f, 41, B::None, H::Boxy, T::Round, Wh::Large,
     0.52f, 1, false, false},
    {228, "T-54-1", Mk::USSR, K::Panzer, 9.00f, 3.27f, 2.40f, 100, 53.5f, B::None, H::Sloped, T::Dome, Wh::Large, 0.58f,
     1.05f, false, true},
    {229, "T-54-3", Mk::USSR, K::Panzer, 9.00f, 3.27f, 2.40f, 100, 53.5f, B::None, H::Sloped, T::Dome, Wh::Large, 0.58f,
     1.05f, false, true},
    {230, "T-55", Mk::USSR, K::Panzer, 9.00f, 3.27f, 2.35f, 100, 53.5f, B::Evacuator, H::Sloped, T::Dome, Wh::Large,
     0.58f, 1.05f, false, true},
    {231, "T-62", Mk::USSR, K::Panzer, 9.34f, 3.30f, 2.40f, 115, 55, B::Evacuator, H::Sloped, T::Dome, Wh::Large, 0.55f,
     1.1f, false, true},
    {232, "T-64", Mk::USSR, K::Panzer, 9.22f, 3.42f, 2.17f, 125, 48, B::None, H::Sloped, T::Dome, Wh::SmallTorsion,
     0.55f, 1.05f, true, true},
    {233, "IS-2M", Mk::USSR, K::Panzer, 9.90f, 3.09f, 2.73f, 122, 43, B::DoubleBaffle, H::Sloped, T::Round, Wh::Large,
     0.52f, 1.05f, true, true},
    {234, "IS-3M", Mk::USSR, K::Panzer, 9.85f, 3.09f, 2.45f, 122, 43, B::DoubleBaffle, H::Pike, T::Dome, Wh::Large,
     0.5f, 1.05f, true, true},
    {235, "IS-4", Mk::USSR, K::Panzer, 9.79f, 3.26f, 2.48f, 122, 43, B::DoubleBaffle, H::Sloped, T::Round, Wh::Large,
     0.55f, 1.05f, false, false},
    {236, "IS-7", Mk::USSR, K::Panzer, 11.17f, 3.44f, 2.60f, 130, 57, B::Multi, H::Pike, T::Dome, Wh::Large, 0.5f, 1.1f,
     false, true},
    {237, "T-10", Mk::USSR, K::Panzer, 10.60f, 3.57f, 2.43f, 122, 46, B::DoubleBaffle, H::Pike, T::Dome, Wh::Large,
     0.5f, 1.1f, false, true},
    {238, "T-10M", Mk::USSR, K::Panzer, 10.60f, 3.57f, 2.43f, 122, 46, B::Multi, H::Pike, T::Dome, Wh::Large, 0.5f,
     1.1f, false, true},
    {239, "ISU-152K", Mk::USSR, K::Jagdpanzer, 9.18f, 3.07f, 2.48f, 152, 29, B::DoubleBaffle, H::Casemate, T::None,
     Wh::Large, 0.6f, 1, false, true},
    {240, "SU-122-54", Mk::USSR, K::Jagdpanzer, 9.97f, 3.27f, 2.06f, 122, 48, B::Evacuator, H::Casemate, T::None,
     Wh::Large, 0.6f, 1, false, true},
    {261, "T-34/76 1940", Mk::USSR, K::Panzer, 5.92f, 3.00f, 2.41f, 76.2f, 30.5f, B::None, H::Sloped, T::Boxy,
     Wh::Christie, 0.6f, 0.95f, false, false},
    {262, "KV-1 1940", Mk::USSR, K::Panzer, 6.25f, 3.32f, 2.71f, 76.2f, 30.5f, B::None, H::Boxy, T::Boxy, Wh::Large,
     0.52f, 1, false, false},
    {263, "SU-76M", Mk::USSR, K::Jagdpanzer, 5.00f, 2.74f, 2.20f, 76.2f, 41, B::None, H::OpenTop, T::None,
     Wh::SmallTorsion, 0.4f, 1, false, false},
    {264, "BTR-50", Mk::USSR, K::APC, 7.08f, 3.14f, 1.97f, 0, 0, B::None, H::Apc, T::None, Wh::Large, 0.6f, 1, false,
     true},
    // USA
    {301, "M5 Stuart", Mk::USA, K::Panzer, 4.34f, 2.24f, 2.60f, 37, 53, B::None, H::Sloped, T::Round, Wh::SmallBogie,
     0.5f, 0.95f, false, false},
    {302, "M3 Lee", Mk::USA, K::Jagdpanzer, 5.64f, 2.72f, 3.12f, 75, 31, B::None, H::Boxy, T::Small, Wh::SmallBogie,
     0.45f, 1, false, false},
    {303, "M4", Mk::USA, K::Panzer, 5.84f, 2.62f, 2.74f, 75, 40, B::None, H::Sloped, T::Cast, Wh::SmallBogie, 0.52f, 1,
     false, false},
    {304, "M4 Firefly", Mk::UK, K::Panzer, 7.66f, 2.62f, 2.74f, 76.2f, 55, B::DoubleBaffle, H::Sloped, T::Cast,
     Wh::SmallBogie, 0.52f, 1, false, false},
    {305, "M4A1", Mk::USA, K::Panzer, 5.84f, 2.62f, 2.74f, 75, 40, B::None, H::Cast, T::Cast, Wh::SmallBogie, 0.52f, 1,
     false, false},
    {306, "M4A1(76)W", Mk::USA, K::Panzer, 7.39f, 2.62f, 2.97f, 76, 52, B::None, H::Cast, T::Cast, Wh::SmallBogie,
     0.52f, 1.05f, false, false},
    {307, "M4A1E8", Mk::USA, K::Panzer, 7.39f, 2.99f, 2.97f, 76, 52, B::Ball, H::Cast, T::Cast, Wh::Hvss, 0.52f, 1.05f,
     false, false},
    {308, "M4A3", Mk::USA, K::Panzer, 5.89f, 2.62f, 2.74f, 75, 40, B::None, H::Sloped, T::Cast, Wh::SmallBogie, 0.52f,
     1, false, false},
    {309, "M4A3(76)W", Mk::USA, K::Panzer, 7.39f, 2.62f, 2.97f, 76, 52, B::None, H::Sloped, T::Cast, Wh::SmallBogie,
     0.52f, 1.05f, false, false},
    {310, "M4A3E8", Mk::USA, K::Panzer, 7.54f, 2.99f, 2.97f, 76, 52, B::Ball, H::Sloped, T::Cast, Wh::Hvss, 0.52f,
     1.05f, false, false},
    {311, "M4A3E2 Jumbo", Mk::USA, K::Panzer, 6.27f, 2.90f, 2.97f, 75, 40, B::None, H::Sloped, T::Cast, Wh::SmallBogie,
     0.52f, 1.12f, false, false},
    {312, "M4A3E2(76)W", Mk::USA, K::Panzer, 7.54f, 2.90f, 2.97f, 76, 52, B::None, H::Sloped, T::Cast, Wh::SmallBogie,
     0.52f, 1.12f, false, false},
    {313, "M6", Mk::USA, K::Panzer, 8.43f, 3.12f, 2.99f, 76.2f, 50, B::None, H::Cast, T::Cast, Wh::Hvss, 0.5f, 1.1f,
     false, false},
    {314, "M10", Mk::USA, K::Panzer, 6.83f, 3.05f, 2.57f, 76.2f, 50, B::None, H::Sloped, T::Open, Wh::SmallBogie, 0.5f,
     1, false, false},
    {315, "M10A1", Mk::USA, K::Panzer, 6.83f, 3.05f, 2.57f, 76.2f, 50, B::None, H::Sloped, T::Open, Wh::SmallBogie,
     0.5f, 1, false, false},
    {316, "M18 Hellcat", Mk::USA, K::Panzer, 6.66f, 2.87f, 2.57f, 76, 52, B::Ball, H::Sloped, T::Open, Wh::Large, 0.5f,
     1, false, false},
    {317, "M24 Chaffee", Mk::USA, K::Panzer, 5.56f, 3.00f, 2.77f, 75, 39, B::None, H::Sloped, T::Cast, Wh::Large, 0.55f,
     1, false, false},
    {318, "M26 Pershing", Mk::USA, K::Panzer, 8.65f, 3.51f, 2.78f, 90, 50, B::DoubleBaffle, H::Sloped, T::Cast,
     Wh::Large, 0.52f, 1.05f, false, false},
    {319, "M36 Jackson", Mk::USA, K::Panzer, 7.47f, 3.05f, 2.72f, 90, 50, B::DoubleBaffle, H::Sloped, T::Open,
     Wh::SmallBogie, 0.5f, 1.05f, false, false},
    {320, "M36B1", Mk::USA, K::Panzer, 7.47f, 2.62f, 2.72f, 90, 50, B::DoubleBaffle, H::Cast, T::Open, Wh::SmallBogie,
     0.5f, 1.05f, false, false},
    {321, "M36B2", Mk::USA, K::Panzer, 7.47f, 3.05f, 2.72f, 90, 50, B::DoubleBaffle, H::Sloped, T::Open, Wh::SmallBogie,
     0.5f, 1.05f, false, false},
    {322, "T28", Mk::USA, K::Jagdpanzer, 11.10f, 4.39f, 2.85f, 105, 65, B::None, H::Casemate, T::None, Wh::Hvss, 0.6f,
     1, true, false},
    {323, "M4 (Tiger's Bane)", Mk::USA, K::Panzer, 5.84f, 2.62f, 2.74f, 75, 40, B::None, H::Sloped, T::Cast,
     Wh::SmallBogie, 0.52f, 1, false, false},
    {324, "M4A3(76)W (Tiger's Bane)", Mk::USA, K::Panzer, 7.39f, 2.62f, 2.97f, 76, 52, B::None, H::Sloped, T::Cast,
     Wh::SmallBogie, 0.52f, 1.05f, false, false},
    {325, "M4A3E8 (Tiger's Bane)", Mk::USA, K::Panzer, 7.54f, 2.99f, 2.97f, 76, 52, B::Ball, H::Sloped, T::Cast,
     Wh::Hvss, 0.52f, 1.05f, false, false},
    {326, "M41 Walker Bulldog", Mk::USA, K::Panzer, 8.21f, 3.19f, 2.72f, 76, 60, B::Deflector, H::Boxy, T::Cast,
     Wh::Large, 0.5f, 1, false, true},
    {327, "M46 Patton", Mk::USA, K::Panzer, 8.48f, 3.51f, 3.18f, 90, 50, B::EvacuatorBrake, H::Sloped, T::Cast,
     Wh::Large, 0.52f, 1.05f, false, true},
    {328, "M47 Patton", Mk::USA, K::Panzer, 8.51f, 3.51f, 3.35f, 90, 50, B::EvacuatorBrake, H::Cast, T::Cast, Wh::Large,
     0.5f, 1.05f, false, true},
    {329, "M48 Patton", Mk::USA, K::Panzer, 9.31f, 3.63f, 3.10f, 90, 48, B::Deflector, H::Cast, T::Cast, Wh::Large,
     0.5f, 1.05f, false, true},
    {330, "M48A2", Mk::USA, K::Panzer, 9.31f, 3.63f, 3.10f, 90, 48, B::EvacuatorBrake, H::Cast, T::Cast, Wh::Large,
     0.5f, 1.05f, false, true},
    {331, "M60", Mk::USA, K::Panzer, 9.31f, 3.63f, 3.21f, 105, 51, B::Evacuator, H::Cast, T::Cast, Wh::Large, 0.5f,
     1.05f, false, true},
    {332, "M60A1", Mk::USA, K::Panzer, 9.44f, 3.63f, 3.27f, 105, 51, B::Evacuator, H::Cast, T::Centurion, Wh::Large,
     0.5f, 1.1f, false, true},
    {333, "T29", Mk::USA, K::Panzer, 11.57f, 3.80f, 3.20f, 105, 65, B::None, H::Sloped, T::Cast, Wh::Large, 0.5f, 1.25f,
     false, false},
    {334, "T34", Mk::USA, K::Panzer, 11.57f, 3.80f, 3.20f, 120, 60, B::None, H::Sloped, T::Cast, Wh::Large, 0.5f, 1.25f,
     false, false},
    {335, "M103", Mk::USA, K::Panzer, 11.23f, 3.76f, 2.88f, 120, 60, B::Deflector, H::Cast, T::Cast, Wh::Large, 0.5f,
     1.2f, false, true},
    {361, "M113", Mk::USA, K::APC, 4.86f, 2.69f, 2.50f, 0, 0, B::None, H::Apc, T::None, Wh::Large, 0.5f, 1, false,
     true},
    // France, Israel, Egypt
    {431, "AMX-13", Mk::France, K::Panzer, 6.36f, 2.51f, 2.35f, 75, 61.5f, B::DoubleBaffle, H::Boxy, T::Oscillating,
     Wh::Large, 0.4f, 1, false, true},
    {432, "M47 (France)", Mk::USA, K::Panzer, 8.51f, 3.51f, 3.35f, 90, 50, B::EvacuatorBrake, H::Cast, T::Cast,
     Wh::Large, 0.5f, 1.05f, false, true},
    {901, "M1 Super Sherman", Mk::Israel, K::Panzer, 7.39f, 2.62f, 2.97f, 76, 52, B::None, H::Cast, T::Cast,
     Wh::SmallBogie, 0.52f, 1.05f, false, true},
    {902, "M50 Super Sherman", Mk::Israel, K::Panzer, 7.10f, 2.62f, 2.97f, 75, 61.5f, B::DoubleBaffle, H::Sloped,
     T::Cast, Wh::SmallBogie, 0.52f, 1.1f, false, true},
    {903, "M50 Mk2", Mk::Israel, K::Panzer, 7.10f, 2.99f, 2.97f, 75, 61.5f, B::DoubleBaffle, H::Sloped, T::Cast,
     Wh::Hvss, 0.52f, 1.1f, false, true},
    {904, "M51", Mk::Israel, K::Panzer, 7.80f, 2.99f, 3.00f, 105, 44, B::DoubleBaffle, H::Sloped, T::Cast, Wh::Hvss,
     0.52f, 1.1f, false, true},
    {905, "Magach 2", Mk::Israel, K::Panzer, 9.31f, 3.63f, 3.10f, 90, 48, B::EvacuatorBrake, H::Cast, T::Cast,
     Wh::Large, 0.5f, 1.05f, false, true},
    {906, "Sho't Meteor", Mk::Israel, K::Panzer, 9.85f, 3.39f, 3.01f, 105, 52, B::Evacuator, H::Sloped, T::Centurion,
     Wh::SmallBogie, 0.55f, 1, true, true},
    {951, "Sherman FL-10", Mk::Egypt, K::Panzer, 6.80f, 2.62f, 2.90f, 75, 61.5f, B::DoubleBaffle, H::Sloped,
     T::Oscillating, Wh::SmallBogie, 0.5f, 1.05f, false, true},
    {952, "AMX-13", Mk::France, K::Panzer, 6.36f, 2.51f, 2.35f, 75, 61.5f, B::DoubleBaffle, H::Boxy, T::Oscillating,
     Wh::Large, 0.4f, 1, false, true},
};

}  // namespace

// Gives all measures in metres, with x counted from the hull's centre towards the bow and the gun
// measured from the turret's centre. The order of the steps matters: the hull length needs the
// barrel, the turret's place and length need the hull length, and the gun length needs the
// mantlet. Changes for one kind of vehicle must therefore come before the values derived from
// them.
TankGeometry GeometryOf(const TankModel& m) {
  TankGeometry g;
  // Floors for missing or tiny sizes: a model with zeros still gets a body 1.5 m wide and 2.5 m
  // long, on which the limits below work.
  float W = std::max(1.5f, m.width);
  float L = std::max(2.5f, m.length);
  g.hullWidth = W;
  // A fifth of the width for each track, within limits: a width of 3.71 gives 0.742, while 4.48
  // would give 0.896 and is held at 0.85. The lower limit is just what the smallest W of 1.5
  // yields.
  g.trackWidth = std::clamp(W * 0.2f, 0.3f, 0.85f);
  g.gunBore = m.gunCalibre / 1000.0f;
  // Barrel outside the mantlet: most of the gun's length in calibres.
  float barrel = g.gunBore * m.gunCalibres * 0.85f;
  // An APC gets no barrel whatever its gun figures say, and with a barrel of 0 its hull keeps the
  // full length below.
  if (m.kind == Kind::APC) barrel = 0;
  // Hull length: the overall length less the overhang of the gun past the
  // bow. The gun leaves the turret a little ahead of the ring.
  float lead = m.turretPos + 0.16f;
  // A Jagdpanzer's gun starts at a fixed place, so turretPos is ignored: 0.92 of the hull's length
  // from the rear, or 0.62 with a rear casemate. These are 0.5 plus the 0.42 and 0.12 used for
  // turretX below, because turretX counts from the centre; change each pair together.
  if (m.kind == Kind::Jagdpanzer) lead = (m.hull == HullForm::CasemateRear) ? 0.62f : 0.92f;
  float hl = L;
  // The overall length is the stretch from the rear to where the barrel starts, lead * hull, plus
  // the barrel; this solves for the hull. The table's figures for model 9 give a barrel of 0.088 *
  // 56 * 0.85 = 4.189, a lead of 0.66 and a hull of (8.45 - 4.189) / 0.66 = 6.46. A gun too short
  // to pass the bow would give a hull longer than the whole vehicle, as for model 28 with (5.92 -
  // 1.53) / 0.68 = 6.46 against 5.92; the hull then stays at L.
  if (barrel > 0 && (L - barrel) / lead < L) hl = (L - barrel) / lead;
  // Keeps a long gun from squeezing the hull below 0.58 of the overall length or 1.35 times the
  // width. For model 9 the limits are max(4.90, 5.01) and 8.45, so 6.46 stands. std::clamp
  // requires that the lower limit does not exceed the upper one, so L has to be at least 1.35 * W
  // here.
  hl = std::clamp(hl, std::max(0.58f * L, W * 1.35f), L);
  // Comes after the clamp because it replaces the result: an AntitankGun takes a fixed share of
  // the length, whatever its barrel.
  if (m.kind == Kind::AntitankGun) hl = L * 0.62f;
  g.hullLength = hl;
  // turretPos counts from the rear and turretX from the centre, hence the 0.5: a turretPos of 0.6
  // on a hull of 6 m puts the turret 0.6 m ahead of the centre.
  g.turretX = (m.turretPos - 0.5f) * hl;
  if (m.kind == Kind::Jagdpanzer) g.turretX = (m.hull == HullForm::CasemateRear ? 0.12f : 0.42f) * hl - 0.0f;
  // The room between the tracks, widened by 6 per cent so that the turret reaches a little over
  // them, times the model's own factor. For model 9 that is (3.71 - 2 * 0.742) * 1.06 = 2.36.
  float tw = (W - 2 * g.trackWidth) * 1.06f * m.turretSize;
  // The cap keeps a large turret inside the hull's outline. With each track at a fifth of the
  // width, the turret takes 0.636 * turretSize of it, so the cap starts to bind at a factor of
  // about 1.32.
  g.turretWidth = std::min(tw, W * 0.84f);
  // Slightly longer than wide, but no more than 0.45 of the hull, so that a broad turret does not
  // cover a short hull. Model 9 gets min(2.48, 2.91) = 2.48.
  g.turretLength = std::min(g.turretWidth * 1.05f, hl * 0.45f);
  g.ringRadius = g.turretWidth * 0.42f;
  // The mantlet sits at the turret's front edge, half its length from the centre. A Jagdpanzer's
  // turretX already marks the place where its gun comes out, so a small fixed step replaces this
  // there.
  g.mantletX = g.turretLength * 0.5f;
  if (m.kind == Kind::Jagdpanzer) g.mantletX = 0.1f;
  // Overrides the general turret values for a gun without a real turret. This has to happen before
  // the gun length is taken, since that starts from mantletX.
  if (m.kind == Kind::AntitankGun) {
    g.turretX = 0.1f * hl;
    g.turretWidth = W * 0.55f;
    g.turretLength = 0.6f;
    g.mantletX = 0.3f;
  }
  // From the turret's centre to the muzzle, so the stretch up to the mantlet counts as well: 1.24
  // + 4.19 = 5.43 for model 9. With no barrel it ends at the mantlet.
  g.gunLength = g.mantletX + barrel;
  return g;
}

namespace {

// The decimal number at the start of text ('.' before the fraction, whatever
// the user's locale); 0 when there is none.
float LeadingNumber(std::string_view text) {
  // from_chars leaves value alone when the text does not start with a number, so this 0 is what
  // the caller then gets. Leading blanks are not skipped: "48 x" gives 48, but " 48" gives 0.
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Bore and length in calibres from a gun designation such as
// "7.5cm KwK40 L/48", "122mm D-25T", "OQF 17-pdr" or "3in Gun M7".
void ParseGun(const std::string& gun, float& calibre, float& calibres) {
  // Walks back over the digits and points that touch pos and converts just those: in "7.5cm", with
  // pos at the c, it yields 7.5. A blank between number and unit leaves nothing to read, and the 0
  // tells the code below to try the next unit.
  auto numberBefore = [&](size_t pos) -> float {
    size_t b = pos;
    while (b > 0 && (std::isdigit(static_cast<unsigned char>(gun[b - 1])) || gun[b - 1] == '.')) --b;
    if (b == pos) return 0;
    // The piece is a temporary string that LeadingNumber only views. It lives until the return
    // value has been computed, so the view stays valid long enough.
    return LeadingNumber(gun.substr(b, pos - b));
  };
  // 0 stands for not found yet: the units are tried in turn and the first one with a number before
  // it wins. Only the first place where a unit's letters occur is looked at. Letters inside a
  // word, with no digit before them, give 0 and leave the turn to the next unit.
  float cal = 0;
  if (size_t at = gun.find("cm"); at != std::string::npos) cal = numberBefore(at) * 10;
  if (cal <= 0)
    if (size_t at = gun.find("mm"); at != std::string::npos) cal = numberBefore(at);
  // "3in Gun M7" gives 3 * 25.4 = 76.2, the same bore that the table below has for 17.
  if (cal <= 0)
    if (size_t at = gun.find("in"); at != std::string::npos) cal = numberBefore(at) * 25.4f;
  if (cal <= 0)
    if (size_t at = gun.find("-pdr"); at != std::string::npos) {
      // British guns by the weight of their shell.
      static const std::map<int, float> pdr = {{2, 40}, {6, 57}, {17, 76.2f}, {20, 84}, {25, 87.6f}, {32, 94}};
      // The bore cannot be computed from the weight, so it is looked up: "OQF 17-pdr" finds 17 and
      // yields 76.2. A weight that is not listed leaves cal at 0.
      auto it = pdr.find(static_cast<int>(numberBefore(at)));
      if (it != pdr.end()) cal = it->second;
    }
  // Both limits are exclusive. A value outside them, the 0 of a failed search included, leaves the
  // caller's figure in place, so the arguments must hold a usable fallback before the call.
  if (cal > 20 && cal < 200) calibre = cal;
  // The length is looked for apart from the bore: "7.5cm KwK40 L/48" sets 75 and 48, while "122mm
  // D-25T" sets 122 and leaves the length the caller had.
  if (size_t at = gun.find("L/"); at != std::string::npos) {
    // The mark is two characters long, so at + 2 is at most the string's length and substr does
    // not throw even when nothing follows the slash. The number is then 0, which the range check
    // drops.
    float l = LeadingNumber(std::string_view(gun).substr(at + 2));
    if (l > 10 && l < 100) calibres = l;
  }
}

// A model with the size, kind and gun of its base statistics, when it has any.
TankModel WithCatalogue(TankModel m) {
  // Fetched once, at the first call, and kept for the later ones. The binary search needs these
  // numbers in ascending order.
  static const std::vector<int> have = PanzerDataManager::BaseStatisticsNumbers();
  // Without base statistics the model goes back as it came, with the table's figures.
  if (!std::binary_search(have.begin(), have.end(), m.number)) return m;
  PanzerData d;
  // The number has to be in d before the call, as it is all that tells which vehicle is wanted;
  // the other fields are read only afterwards.
  d.PanzerNumber = m.number;
  PanzerDataManager::PanzerDataSetOrigin(d);
  // The sizes are taken as a set, so that a model never mixes the table's proportions with the
  // catalogue's. If just one of them is missing, all three stay the row's.
  if (d.Length > 1 && d.Width > 1 && d.Height > 1) {
    m.length = d.Length;
    m.width = d.Width;
    m.height = d.Height;
  }
  // The kind decides how GeometryOf places the gun, so the catalogue can move it: model 112 is a
  // Jagdpanzer in the table, but listed as a Panzer it would follow the turret rules and its
  // turretPos of 0.45. Hull, turret and wheels stay the row's. With no default case, a value not
  // listed here keeps the row's kind.
  switch (d.PanzerType) {
    case PanzerData::TankType::Panzer:
      m.kind = Kind::Panzer;
      break;
    case PanzerData::TankType::Jagdpanzer:
      m.kind = Kind::Jagdpanzer;
      break;
    case PanzerData::TankType::AntitankGun:
      m.kind = Kind::AntitankGun;
      break;
    case PanzerData::TankType::APC:
      m.kind = Kind::APC;
      break;
  }
  m.mainGun = d.MainGun;
  // The row's bore and length go in as the fallback, so a designation that names only one of them
  // replaces only that one. The text in mainGun is replaced either way.
  ParseGun(d.MainGun, m.gunCalibre, m.gunCalibres);
  return m;
}

// The one list behind AllModels and FindModel. It is built at the first call, so the catalogue is
// not read until a model is asked for, and C++ runs that build once even when several threads
// arrive together. The list must not change afterwards: adding or reordering entries would upset
// the pointers FindModel has handed out and the order it searches by.
std::vector<TankModel>& Models() {
  static std::vector<TankModel> models = [] {
    std::vector<TankModel> v;
    for (const Row& r : kRows) {
      // A fresh model for each row, so nothing carries over from the one before. Fields without a
      // column in the table, such as mainGun, keep their defaults unless the catalogue sets them.
      TankModel m;
      m.number = r.n;
      m.label = r.label;
      m.maker = r.maker;
      m.kind = r.kind;
      m.length = r.L;
      m.width = r.W;
      m.height = r.Ht;
      m.gunCalibre = r.cal;
      m.gunCalibres = r.calibres;
      m.brake = r.brake;
      m.hull = r.hull;
      m.turret = r.turret;
      m.wheels = r.wheels;
      m.turretPos = r.tpos;
      m.turretSize = r.tsize;
      m.skirts = r.skirts;
      m.coldWar = r.cold;
      // The catalogue comes last, when all the row's values are in place, because it overwrites
      // some of them and falls back on others.
      v.push_back(WithCatalogue(m));
    }
    // FindModel's binary search relies on this order, so the table itself need not be kept sorted.
    // The sort does not settle which of two equal numbers comes first, one more reason for a
    // single row per number.
    std::sort(v.begin(), v.end(), [](const TankModel& a, const TankModel& b) { return a.number < b.number; });
    return v;
  }();
  return models;
}

}  // namespace

// In ascending order of number, with the catalogue's values already in. The reference stays good
// until the program ends.
const std::vector<TankModel>& AllModels() { return Models(); }

// The pointer leads into the shared list and is not the caller's to delete. The numbers have gaps,
// so null is an ordinary answer that callers must expect.
const TankModel* FindModel(int number) {
  const auto& v = Models();
  auto it = std::lower_bound(v.begin(), v.end(), number, [](const TankModel& m, int n) { return m.number < n; });
  // lower_bound stops at the first model whose number is not below the one sought: 36 stops at 61,
  // which is a different model, and 953 runs to the end. The end is tested first because it must
  // not be dereferenced.
  if (it == v.end() || it->number != number) return nullptr;
  return &*it;
}

}  // namespace art
