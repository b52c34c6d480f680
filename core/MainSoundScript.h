#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The menu-music player, one for the whole run. PlaySound may be called
// every frame: it starts the music once and leaves it running until
// StopSound. The music-mute setting is the callers' to test.
class MainSoundScript : public engine::Component {
 public:
  // Set at construction; nothing reads it.
  bool dontDestroyEnabled = true;

  // The player callers use; empty until the first one is made. Always
  // test it before use.
  static engine::Handle<MainSoundScript> main;
  // The instance kept for the whole run.
  static engine::Handle<MainSoundScript> Instance() { return instance; }

  // Starts the music unless it was started and not stopped since.
  void PlaySound();
  // Stops the music; the next PlaySound starts it from the beginning.
  void StopSound();
  void MuteOn();
  void MuteOff();

  // Whether PlaySound was called and StopSound not since.
  static bool IsStarted() { return PlayTure; }

  // Back to the start of the run.
  static void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string KindName() const override { return "MainSoundScript"; }

 private:
  engine::Handle<engine::AudioSource> audiosource;
  static engine::Handle<MainSoundScript> instance;
  static bool PlayTure;
};
