#pragma once

namespace engine {

// Small float helpers shared by the engine and the game.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;

  // An angle in degrees brought into [0, 360).
  static float NormalizeAngle(float degrees);
  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
};

}  // namespace engine
