#include "core/MainSoundScript2.h"

#include "engine/scene/GameObject.h"

engine::Handle<MainSoundScript2> MainSoundScript2::main;

void MainSoundScript2::Awake() {
  // Registered at creation, so that the battle controller finds it in its
  // own start whatever the order of the scene's components.
  main = this;
  audiosource = GetComponent<engine::AudioSource>();
}

void MainSoundScript2::Start() {
  main = this;
  audiosource = GetComponent<engine::AudioSource>();
}

void MainSoundScript2::OnDestroy() {
  if (main.Get() == this) {
    main = nullptr;
  }
}

void MainSoundScript2::PlaySound() {
  if (engine::AudioSource* source = audiosource.Get()) {
    source->Play();
  }
}

void MainSoundScript2::StopSound() {
  if (engine::AudioSource* source = audiosource.Get()) {
    source->Stop();
  }
}

void MainSoundScript2::MuteOn() {
  if (engine::AudioSource* source = audiosource.Get()) {
    source->SetMute(true);
  }
}

void MainSoundScript2::MuteOff() {
  if (engine::AudioSource* source = audiosource.Get()) {
    source->SetMute(false);
  }
}
