/*
 * Steps a sprite renderer through a list of frames: Play shows frame 0, and Update turns elapsed
 * time into steps, carrying the remainder over to the next call.
 */
#include "engine/FrameAnimation.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace engine {

void FrameAnimation::Start() {
  if (playOnStart && !playing_) Play();
}

void FrameAnimation::Play() {
  playing_ = !frames.empty();
  index_ = 0;
  elapsed_ = 0.0f;
  Show();
  if (playing_) ReachedFrame();
}

void FrameAnimation::Show() {
  if (frames.empty()) return;
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->sprite = frames[static_cast<std::size_t>(index_)];
}

void FrameAnimation::ReachedFrame() {
  if (index_ != static_cast<int>(frames.size()) - 1) return;
  // Stopped before the hook runs, so a hook that calls Play again is not undone.
  if (!loop) playing_ = false;
  if (onLastFrame) onLastFrame();
}

void FrameAnimation::Update() {
  if (!playing_ || frames.empty()) return;
  // The floor keeps a zero or negative frameTime from looping forever in the while below.
  float step = frameTime > 1e-4f ? frameTime : 1e-4f;
  elapsed_ += Time::deltaTime();
  // Long frames may pass several animation frames; each last frame still calls the hook.
  while (playing_ && elapsed_ >= step) {
    elapsed_ -= step;
    index_ = index_ + 1 < static_cast<int>(frames.size()) ? index_ + 1 : 0;
    Show();
    ReachedFrame();
  }
}

}  // namespace engine
