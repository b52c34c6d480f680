#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The music of one battle scene. It ends with its scene: main then reads
// empty, so callers test it before use.
class MainSoundScript2 : public engine::Component {
 public:
  // The music component of the battle scene made last; empty once that
  // scene has gone.
  static engine::Handle<MainSoundScript2> main;

  void PlaySound();
  void StopSound();
  void MuteOn();
  void MuteOff();

  // Back to the start of the run.
  static void Reset() { main = nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string KindName() const override { return "MainSoundScript2"; }

 private:
  engine::Handle<engine::AudioSource> audiosource;
};
