/*
 * Keeps the layer matrix and layer names in one shared settings object, and passes point queries
 * on to the physics world. Changes to the matrix raise a version number that LayerMatrixVersion
 * exposes, so a reader can notice them by comparison.
 */
#include "engine/physics/Physics2D.h"

#include <array>
#include <cstdint>

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

namespace {
struct Settings {
  std::array<std::uint32_t, Physics2D::kLayerCount> ignore{};  // bit b of row a: a and b never meet
  std::array<std::string, Physics2D::kLayerCount> names{};
  unsigned long long version = 1;
  Settings() { Defaults(); }
  void Defaults() {
    ignore.fill(0u);
    names.fill(std::string());
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    // Raised rather than set back, so a reset also shows up as a change.
    ++version;
  }
};
Settings& S() {
  static Settings s;
  return s;
}
bool Valid(int layer) { return layer >= 0 && layer < Physics2D::kLayerCount; }
}  // namespace

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (!Valid(a) || !Valid(b)) return false;
  // Row a is shifted until bit b is lowest: for layers 3 and 5, bit 5 of row 3.
  return (S().ignore[static_cast<std::size_t>(a)] >> b) & 1u;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!Valid(a) || !Valid(b)) return;
  auto& rows = S().ignore;
  // The unsigned 1 matters for layer 31, whose bit does not fit a signed int. Both rows are
  // written below to keep the matrix symmetric, since the getter reads only row a.
  const std::uint32_t bitB = 1u << b, bitA = 1u << a;
  if (ignore) {
    rows[static_cast<std::size_t>(a)] |= bitB;
    rows[static_cast<std::size_t>(b)] |= bitA;
  } else {
    rows[static_cast<std::size_t>(a)] &= ~bitB;
    rows[static_cast<std::size_t>(b)] &= ~bitA;
  }
  ++S().version;
}

std::string Physics2D::LayerToName(int layer) { return Valid(layer) ? S().names[static_cast<std::size_t>(layer)] : ""; }

int Physics2D::NameToLayer(const std::string& name) {
  // Unnamed layers hold empty names, so an empty search would otherwise find one of them.
  if (name.empty()) return -1;
  // When two layers share a name, the lowest number wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (S().names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

void Physics2D::SetLayerName(int layer, const std::string& name) {
  if (Valid(layer)) S().names[static_cast<std::size_t>(layer)] = name;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point) {
  return PhysicsWorld::Get().OverlapPoint(point);
}

void Physics2D::ResetSettings() { S().Defaults(); }

namespace detail {
unsigned long long LayerMatrixVersion() { return S().version; }
}  // namespace detail

}  // namespace engine
