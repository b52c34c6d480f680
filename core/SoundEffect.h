#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The engine sound of one tank, on the object each tank makes from the
// "TankSound" template. It ends with its tank.
class SoundEffect : public engine::Component {
 public:
  // The clips; only clip 0, the engine sound, is played.
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
  // Pitch of the next PlaySound; the tank sets it from its speed.
  float pitchValue = 1.0f;

  // Plays clip no at pitchValue. An index without a clip is logged and
  // plays nothing.
  void PlaySound(int no);
  bool IsPlayng() const;
  void StopSound();
  void PitchChange(float pitch) { pitchValue = pitch; }

 protected:
  void Start() override;
  std::string KindName() const override { return "SoundEffect"; }

 private:
  engine::Handle<engine::AudioSource> audiosource;
};
