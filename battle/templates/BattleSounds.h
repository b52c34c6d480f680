#pragma once

// The battle's sounds: resource paths as the sound generator writes them
// (a test keeps these equal to the generator's list), the effect indices,
// and the one way the battle plays an effect.
class BattleSounds {
 public:
  BattleSounds() = delete;
  // The effect clips of Sound, by the index passed to PlaySound.
  static constexpr const char* EffectClips[9] = {
      "Sound/se_fire",  "Sound/se_hit",     "Sound/se_destroyed", "Sound/se_explosion", "Sound/se_strengthen",
      "Sound/se_click", "Sound/se_confirm", "Sound/se_error",     "Sound/se_fanfare",
  };
  // Indices of the effects the battle plays.
  static constexpr int FireClip = 0;
  static constexpr int HitClip = 1;
  static constexpr int DestroyedClip = 2;
  static constexpr int ExplosionClip = 3;
  static constexpr int ClickClip = 5;
  static constexpr int ConfirmClip = 6;
  // The engine loop of "TankSound" and the battle music.
  static constexpr const char* EngineLoop = "Sound/se_engine";
  static constexpr const char* BattleMusic = "Sound/bgm_battle";

  // Plays an effect on the run's effect player, unless effects are muted or
  // there is no player yet.
  static void PlayEffect(int clip);
};
