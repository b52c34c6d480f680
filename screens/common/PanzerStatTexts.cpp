/*
 * Formats one catalogue row into strings without keeping any state; a figure is known only by its
 * place in the array.
 */
#include "screens/common/PanzerStatTexts.h"

#include "engine/base/NumberFormat.h"

namespace {

// The catalogue keeps speeds in battle units; the cards show them times this.
constexpr float kSpeedShown = 1000.0f;

}  // namespace

std::array<std::string, PanzerStatTexts::ValueCount> PanzerStatTexts::Values(const PanzerData& row) {
  using engine::NumberFormat;
  // This order is what callers index by: a moved entry would show its figure under another
  // caption.
  return {
      std::to_string(row.MaxBulletNum),
      NumberFormat::General(row.LoadTime),
      std::to_string(row.MaxHP),
      std::to_string(row.PenetratingPower),
      std::to_string(row.Damage),
      NumberFormat::Fixed(row.TurretSpeed, 1),
      std::to_string(row.FrontArmor),
      std::to_string(row.SideArmor),
      std::to_string(row.RearArmor),
      NumberFormat::Fixed(row.FwSpeed * kSpeedShown, 1),
      NumberFormat::Fixed(row.BkSpeed * kSpeedShown, 1),
      NumberFormat::Fixed(row.PivotTurnSpeed, 1),
  };
}

// Any int works, a minus sign included.
std::string PanzerStatTexts::Angle(int degrees) { return std::to_string(degrees) + "\u00B0"; }
