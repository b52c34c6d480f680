/*
 * Plays one tank's clips at a pitch set beforehand: PitchChange only stores the value, and
 * PlaySound hands it to the source together with the clip. A pitch changed during playback is
 * therefore heard from the next PlaySound on.
 */
#include "core/SoundEffect.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void SoundEffect::Start() { audiosource = GetComponent<engine::AudioSource>(); }

void SoundEffect::PlaySound(int no) {
  if (no < 0 || static_cast<std::size_t>(no) >= audios.size() || audios[static_cast<std::size_t>(no)] == nullptr) {
    engine::Log::Write("SoundEffect: no clip " + std::to_string(no));
    return;
  }
  // A tank may drive before its engine-sound object has started.
  if (!audiosource) {
    audiosource = GetComponent<engine::AudioSource>();
  }
  engine::AudioSource* source = audiosource.Get();
  if (source == nullptr) {
    return;
  }
  source->SetClip(audios[static_cast<std::size_t>(no)]);
  source->SetPitch(pitchValue);
  source->Play();
}

bool SoundEffect::IsPlayng() const {
  const engine::AudioSource* source = audiosource.Get();
  // Without a source the answer is false, the same as for silence.
  return source != nullptr && source->isPlaying();
}

void SoundEffect::StopSound() {
  if (engine::AudioSource* source = audiosource.Get()) {
    source->Stop();
  }
}
