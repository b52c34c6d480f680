#include "engine/render/FrameAnimation.h"

#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void FrameAnimation::Start() {
  if (playOnStart && !playing_) Play();
}

void FrameAnimation::Play() {
  playing_ = true;
  index_ = 0;
  elapsed_ = 0.0f;
  playTime_ = Time::timeAsDouble();
  Show();
}

void FrameAnimation::Show() {
  if (index_ < 0 || static_cast<std::size_t>(index_) >= frames.size()) return;
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->sprite = frames[static_cast<std::size_t>(index_)];
}

void FrameAnimation::Update() {
  if (!playing_) return;
  // The frame that started the animation shows frame 0 for a whole frame time from now on.
  if (Time::timeAsDouble() == playTime_) return;
  float step = frameTime > 1e-4f ? frameTime : 1e-4f;
  elapsed_ += Time::deltaTime();
  // Long frames may pass several animation frames; each end of the animation still calls the hook.
  // No frames at all play as one frame that shows nothing, so an effect made of
  // such an animation still ends.
  const int last = frames.empty() ? 0 : static_cast<int>(frames.size()) - 1;
  while (playing_ && elapsed_ >= step) {
    elapsed_ -= step;
    if (index_ < last) {
      ++index_;
      Show();
      continue;
    }
    if (loop) {
      index_ = 0;
      Show();
    } else {
      playing_ = false;
    }
    if (onLastFrame) onLastFrame();
  }
}

}  // namespace engine
