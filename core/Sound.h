#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The sound-effect player of menus and battles, one for the whole run. It
// plays the clip of an index on its object's single audio source, so a new
// effect cuts off the one still playing. It never looks at the mute
// settings: callers test UserStaticData::IsSeMute first (the prize fanfare
// tests IsBgmMute instead).
//
// Effect indices: 0 gun fire, 1 armour hit, 2 tank destroyed, 3 explosion,
// 4 strengthening step, 5 button click, 6 confirmation, 7 refusal, 8 prize
// fanfare.
class Sound : public engine::Component {
 public:
  // The effect clips, set when the scene builds the object.
  std::vector<std::shared_ptr<engine::AudioClip>> audios;

  // The player every caller uses; empty until the first Sound object is
  // made. Always test it before use.
  static engine::Handle<Sound> main;
  // The instance kept for the whole run.
  static engine::Handle<Sound> Instance() { return instance; }

  // Plays effect no, cutting off the current one. An index without a clip
  // is logged and plays nothing.
  void PlaySound(int no);
  void StopSound();

  // Back to the start of the run: no kept instance, no main.
  static void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string KindName() const override { return "Sound"; }

 private:
  engine::Handle<engine::AudioSource> audiosource;
  static engine::Handle<Sound> instance;
};
