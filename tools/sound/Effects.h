#pragma once

#include "tools/sound/Wav.h"

namespace synth {

// The effect clips, mono 22.05 kHz, by the effect player's clip index.
Sound GunFire();         // 0: the main gun: crack, boom and a rolling tail
Sound ArmourHit();       // 1: a shell striking armour: impact and metallic ring
Sound TankDestroyed();   // 2: a tank blowing up: blast, debris and crackling fire
Sound Explosion();       // 3: a mine or a wrecked object going off
Sound StrengthenStep();  // 4: the plus and minus buttons: a ratchet tick with a rising blip
Sound ButtonClick();     // 5: an ordinary button
Sound Confirmation();    // 6: a purchase or a choice accepted: a rising two-note chime
Sound Refusal();         // 7: a refused action: two low buzzes falling
Sound PrizeFanfare();    // 8: the prize tank: a short brass fanfare with snare and cymbal

// The engine of a tank: a seamless two-second loop of a big petrol engine
// at a steady speed; the game changes its pitch with the tank's speed.
Sound EngineLoop();

}  // namespace synth
