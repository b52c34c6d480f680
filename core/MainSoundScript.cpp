/*
 * Plays the menu music from one component that outlives its scenes. Awake claims the kept place
 * and publishes main, and Start repeats this for the kept instance only. PlayTure is static and
 * records that the music was started, which lets PlaySound be called repeatedly.
 */
#include "core/MainSoundScript.h"

#include "core/KeptForRun.h"
#include "engine/scene/GameObject.h"

engine::Handle<MainSoundScript> MainSoundScript::main;
engine::Handle<MainSoundScript> MainSoundScript::instance;
bool MainSoundScript::PlayTure = false;

void MainSoundScript::Reset() {
  main = nullptr;
  instance = nullptr;
  PlayTure = false;
}

void MainSoundScript::Awake() {
  if (!KeepForRun(*this, instance)) {
    return;
  }
  // Set already here, so that components starting in the same scene find it.
  main = this;
  audiosource = GetComponent<engine::AudioSource>();
}

void MainSoundScript::Start() {
  if (instance.Get() != this) {
    return;
  }
  main = this;
  audiosource = GetComponent<engine::AudioSource>();
}

void MainSoundScript::OnDestroy() {
  ForgetOnDestroy(*this, main);
  // Only the end of the kept player clears the flag. If a removed copy cleared it too, the next
  // PlaySound would call Play again on music that is already running.
  if (instance.Get() == this) {
    // The music ends with its player; a new one starts from silence.
    instance = nullptr;
    PlayTure = false;
  }
}

void MainSoundScript::PlaySound() {
  if (PlayTure) {
    return;
  }
  if (engine::AudioSource* source = audiosource.Get()) {
    source->Play();
  }
  PlayTure = true;
}

void MainSoundScript::StopSound() {
  if (engine::AudioSource* source = audiosource.Get()) {
    source->Stop();
  }
  PlayTure = false;
}

void MainSoundScript::MuteOn() {
  // Muting leaves PlayTure alone, so IsStarted keeps its answer.
  if (engine::AudioSource* source = audiosource.Get()) {
    source->SetMute(true);
  }
}

void MainSoundScript::MuteOff() {
  if (engine::AudioSource* source = audiosource.Get()) {
    source->SetMute(false);
  }
}
