#pragma once

namespace engine {

// Small float helpers shared by the engine and the game.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;

  // An angle in degrees brought into [0, 360).
  static float NormalizeAngle(float degrees);
  // The shorter turn from heading `current` to heading `target`, in degrees
  // in (-180, 180]: positive anticlockwise, negative clockwise. Headings may
  // be given in any range: DeltaAngle(1, 358) is -3, DeltaAngle(358, 1) is 3.
  static float DeltaAngle(float current, float target);
  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
};

}  // namespace engine
