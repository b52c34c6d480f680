#pragma once

// Resource paths of the sounds that the sound generator writes at build time
// (as WAV files under the generated-assets folder: path + ".wav"). The game
// loads them by these paths; the generator and its tests use the same list.

namespace sound_paths {

// The effect clips of the effect player, by the index passed to PlaySound.
inline constexpr const char* kEffectClips[9] = {
    "Sound/se_fire",        // 0 gun fire
    "Sound/se_hit",         // 1 armour hit
    "Sound/se_destroyed",   // 2 tank destroyed
    "Sound/se_explosion",   // 3 explosion
    "Sound/se_strengthen",  // 4 strengthening step (plus and minus buttons)
    "Sound/se_click",       // 5 button click
    "Sound/se_confirm",     // 6 confirmation
    "Sound/se_error",       // 7 refusal
    "Sound/se_fanfare",     // 8 prize fanfare
};

// The engine sound of the "TankSound" template: a seamless loop whose pitch
// the tank sets.
inline constexpr const char* kEngineLoop = "Sound/se_engine";

// Menu music (a march) and battle music; both seamless loops.
inline constexpr const char* kMenuMusic = "Sound/bgm_menu";
inline constexpr const char* kBattleMusic = "Sound/bgm_battle";

// File name extension of every generated sound.
inline constexpr const char* kExtension = ".wav";

}  // namespace sound_paths
