/*
 * Plays short effects by index through a single audio source kept for the whole run. Awake
 * registers the first instance in both handles, and OnDestroy empties whichever still names the
 * object, so a removed copy disturbs neither.
 */
#include "core/Sound.h"

#include <string>

#include "core/KeptForRun.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

engine::Handle<Sound> Sound::main;
engine::Handle<Sound> Sound::instance;

void Sound::Reset() {
  main = nullptr;
  instance = nullptr;
}

void Sound::Awake() {
  if (!KeepForRun(*this, instance)) {
    return;
  }
  // Set already here, so that components starting in the same scene find it.
  main = this;
  audiosource = GetComponent<engine::AudioSource>();
}

void Sound::Start() {
  if (instance.Get() != this) {
    return;
  }
  main = this;
  audiosource = GetComponent<engine::AudioSource>();
}

void Sound::OnDestroy() {
  ForgetOnDestroy(*this, main);
  ForgetOnDestroy(*this, instance);
}

void Sound::PlaySound(int no) {
  engine::AudioSource* source = audiosource.Get();
  // The bounds are tested before the element is read. With nine clips, 0 to 8 pass, while 9 and -1
  // are logged; an empty slot counts as no clip.
  if (no < 0 || static_cast<std::size_t>(no) >= audios.size() || audios[static_cast<std::size_t>(no)] == nullptr) {
    engine::Log::Write("Sound: no effect clip " + std::to_string(no));
    return;
  }
  if (source == nullptr) {
    engine::Log::Write("Sound: no audio source");
    return;
  }
  source->SetClip(audios[static_cast<std::size_t>(no)]);
  source->Play();
}

void Sound::StopSound() {
  if (engine::AudioSource* source = audiosource.Get()) {
    source->Stop();
  }
}
