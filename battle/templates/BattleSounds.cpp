/*
 * Plays battle effects by clip index, checking mute before the player.
 */
#include "battle/templates/BattleSounds.h"

#include "core/Sound.h"
#include "core/UserStaticData.h"

void BattleSounds::PlayEffect(int clip) {
  if (!UserStaticData::IsSeMute() && Sound::main) Sound::main->PlaySound(clip);
}
