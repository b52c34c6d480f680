#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a list of sprites on the SpriteRenderer of its object, one every
// frameTime seconds of game time. onLastFrame runs when the last frame has
// had its time (an explosion removes itself there, after its last picture
// was seen). Then a looping animation starts over; one that does not loop
// stays on its last frame and stops. An animation without frames runs as
// one frame that shows nothing: its hook still comes after frameTime.
class FrameAnimation : public Component {
 public:
  std::vector<SpritePtr> frames;
  float frameTime = 0.1f;
  bool loop = true;
  bool playOnStart = true;
  std::function<void()> onLastFrame;

  // Starts from the first frame.
  void Play();
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  int GetFrameIndex() const { return index_; }

 protected:
  std::string KindName() const override { return "FrameAnimation"; }
  void Start() override;
  void Update() override;

 private:
  void Show();
  bool playing_ = false;
  int index_ = 0;
  float elapsed_ = 0.0f;
  double playTime_ = -1.0;
};

}  // namespace engine
