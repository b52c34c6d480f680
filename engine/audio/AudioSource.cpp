/*
 * Turns the component's settings into at most one voice of Audio, whose id is kept in voice_, with
 * 0 for none. Volume and mute are passed on together while an id is held.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::Play() {
  Stop();
  // Without a clip, the previous sound has still been stopped.
  if (!clip_) return;
  voice_ = Audio::Play(clip_, volume_, pitch_, loop_, mute_, GetName());
}

void AudioSource::Stop() {
  if (voice_) Audio::Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Audio::IsPlaying(voice_); }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (voice_) Audio::SetVolume(voice_, volume_, mute_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_) Audio::SetVolume(voice_, volume_, mute_);
}

void AudioSource::Start() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
