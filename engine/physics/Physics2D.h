#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector2.h"

namespace engine {

class Collider2D;

// Settings and queries of the 2D physics: the 32 x 32 layer matrix and the
// layer names. By default every layer meets every layer. Reset by
// Runtime::Reset.
class Physics2D {
 public:
  static constexpr int kLayerCount = 32;

  // Whether colliders on layers a and b can touch (symmetric).
  static bool GetIgnoreLayerCollision(int a, int b);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);

  // Layer names: "Default" for 0, "UI" for 5, as set by SetLayerName; "" unnamed.
  static std::string LayerToName(int layer);
  // The layer of that name, or -1.
  static int NameToLayer(const std::string& name);
  static void SetLayerName(int layer, const std::string& name);

  // Enabled colliders of active objects whose shape contains `point`, in creation order.
  static std::vector<Collider2D*> OverlapPointAll(const Vector2& point);

  // Back to the default matrix and names.
  static void ResetSettings();
};

}  // namespace engine
