/*
 * Plays clips through the platform mixer and keeps a voice for each sound, whether or not it can
 * be heard. A voice on a channel lives as long as the mixer plays it; one without a channel is
 * timed by its remaining seconds, so playback can be followed with no device. Play hands out ids,
 * Stop, IsPlaying and SetVolume look voices up by them, and Update counts frames and removes
 * finished voices.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/AudioDevice.h"

namespace engine {
namespace {

struct Voice {
  std::shared_ptr<AudioClip> clip;
  int channel = -1;     // mixer channel, -1 when silent
  float remaining = 0;  // seconds left for a silent voice
  bool loop = false;
};

struct AudioState {
  std::map<int, Voice> voices;
  // Lets Play drop the earlier voice of a reused channel, which would otherwise seem to play on
  // with the new sound.
  std::map<int, int> channelOwner;  // mixer channel -> voice now on it
  std::deque<AudioPlay> played;     // the newest kMaxRecorded plays
  bool recording = true;
  // Starts at 1 because Play returns 0 when there is no clip.
  int nextId = 1;
  int frame = 0;
};

AudioState& State() {
  static AudioState state;
  return state;
}

}  // namespace

bool Audio::OpenDevice() { return platform::AudioOpen(); }

void Audio::CloseDevice() {
  for (auto& [id, v] : State().voices)
    if (v.channel >= 0) platform::AudioHalt(v.channel);
  State().voices.clear();
  platform::AudioClose();
}

bool Audio::HasDevice() { return platform::AudioIsOpen(); }

void Audio::PauseDevice(bool paused) { platform::AudioPause(paused); }

int Audio::Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop, bool mute,
                const std::string& source) {
  if (!clip) return 0;
  AudioState& s = State();
  volume = std::clamp(volume, 0.0f, 1.0f);
  // Below a tenth the sound would be stretched out of all recognition.
  pitch = std::clamp(pitch, 0.1f, 4.0f);
  if (s.recording) {
    if (s.played.size() >= kMaxRecorded) s.played.pop_front();
    s.played.push_back({clip->name(), source, s.frame, volume, pitch, loop, mute});
  }
  Voice v;
  v.clip = clip;
  v.loop = loop;
  // Pitch changes the length: a 2 second clip at pitch 0.5 lasts 4 seconds.
  v.remaining = clip->length() / pitch;
  if (platform::AudioIsOpen()) {
    // Without a chunk the voice keeps channel -1 and runs on the clock alone.
    if (void* chunk = platform::AudioChunk(clip.get(), clip->bytes(), pitch))
      v.channel = platform::AudioPlayChunk(chunk, loop, mute ? 0.0f : volume);
  }
  const int id = s.nextId++;
  if (v.channel >= 0) {
    // A channel is reused only once free: its earlier voice is over.
    if (auto owner = s.channelOwner.find(v.channel); owner != s.channelOwner.end()) s.voices.erase(owner->second);
    s.channelOwner[v.channel] = id;
  }
  s.voices[id] = std::move(v);
  return id;
}

void Audio::Stop(int voice) {
  auto& voices = State().voices;
  auto it = voices.find(voice);
  // Stopping a voice twice, or one that Update has already removed, does nothing.
  if (it == voices.end()) return;
  if (it->second.channel >= 0) {
    platform::AudioHalt(it->second.channel);
    State().channelOwner.erase(it->second.channel);
  }
  voices.erase(it);
}

bool Audio::IsPlaying(int voice) {
  auto& voices = State().voices;
  auto it = voices.find(voice);
  if (it == voices.end()) return false;
  // Asks the mixer, so a sound that has ended reads as over even before Update removes it.
  if (it->second.channel >= 0) return platform::AudioChannelPlaying(it->second.channel);
  return it->second.loop || it->second.remaining > 0;
}

void Audio::SetVolume(int voice, float volume, bool mute) {
  auto& voices = State().voices;
  auto it = voices.find(voice);
  // Silent voices have no volume to set, and unknown ids are ignored.
  if (it != voices.end() && it->second.channel >= 0)
    platform::AudioChannelVolume(it->second.channel, mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f));
}

void Audio::Update(float dt) {
  AudioState& s = State();
  ++s.frame;
  for (auto it = s.voices.begin(); it != s.voices.end();) {
    Voice& v = it->second;
    bool over = false;
    if (v.channel >= 0) {
      over = !platform::AudioChannelPlaying(v.channel);
    } else if (!v.loop) {
      // Loops skip this countdown, so a silent one lasts until Stop, CloseDevice or Reset.
      v.remaining -= dt;
      over = v.remaining <= 1e-4f;  // frame times add up with rounding error
    }
    // Must come before the erase below, which destroys v.
    if (over && v.channel >= 0) s.channelOwner.erase(v.channel);
    it = over ? s.voices.erase(it) : std::next(it);
  }
}

int Audio::PlayingCount() {
  int n = 0;
  for (auto& [id, v] : State().voices) n += IsPlaying(id) ? 1 : 0;
  return n;
}

std::vector<AudioPlay> Audio::Played() { return {State().played.begin(), State().played.end()}; }

void Audio::ClearPlayed() { State().played.clear(); }

void Audio::SetRecording(bool on) {
  State().recording = on;
  if (!on) State().played.clear();
}

bool Audio::IsRecording() { return State().recording; }

void Audio::Reset() {
  for (auto& [id, v] : State().voices)
    if (v.channel >= 0) platform::AudioHalt(v.channel);
  // Also restarts ids at 1 and turns recording back on; the device is not closed.
  State() = AudioState{};
}

}  // namespace engine
