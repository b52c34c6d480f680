#pragma once
// A component that plays one clip at a time: Play restarts the clip from the
// beginning (cutting off what was playing), Stop ends it. The source stops
// when its object is deactivated or destroyed.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }

  void Play();
  void Stop();
  bool isPlaying() const;

  // Volume in [0, 1]; applies to a playing clip at once.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  // Mute keeps the clip running silently; applies at once.
  void SetMute(bool mute);
  bool mute() const { return mute_; }
  // Pitch (speed and tone, 1 = as recorded) applies from the next Play.
  void SetPitch(float pitch) { pitch_ = pitch; }
  float pitch() const { return pitch_; }
  // Loop applies from the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  // Play by itself when the component starts.
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool playOnAwake() const { return playOnAwake_; }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  bool playOnAwake_ = false;
  int voice_ = 0;
};

}  // namespace engine
