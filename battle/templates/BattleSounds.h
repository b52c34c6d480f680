#pragma once

// Resource paths of the battle's sounds, as the sound generator writes them
// (a test keeps these equal to the generator's list).
class BattleSounds {
 public:
  BattleSounds() = delete;
  // The effect clips of Sound, by the index passed to PlaySound.
  static constexpr const char* EffectClips[9] = {
      "Sound/se_fire",  "Sound/se_hit",     "Sound/se_destroyed", "Sound/se_explosion", "Sound/se_strengthen",
      "Sound/se_click", "Sound/se_confirm", "Sound/se_error",     "Sound/se_fanfare",
  };
  // The engine loop of "TankSound" and the battle music.
  static constexpr const char* EngineLoop = "Sound/se_engine";
  static constexpr const char* BattleMusic = "Sound/bgm_battle";
};
