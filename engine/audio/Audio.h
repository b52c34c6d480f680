#pragma once
// The audio service under AudioSource: voices playing clips on the mixer, or,
// without a device (headless, tests, a machine without sound), voices that
// only keep time. While recording is on (tests and headless runs; the host
// turns it off for a windowed game) each play is recorded so that tests can
// check what was heard, the newest kMaxRecorded of them. Main thread only.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One start of a clip.
struct AudioPlay {
  std::string clip;    // the clip's resource path or name
  std::string source;  // name of the playing object ("" when not given)
  int frame = 0;       // Audio's frame counter when it started
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
};

class Audio {
 public:
  // Open the sound device; false (and silent voices) when there is none.
  static bool OpenDevice();
  static void CloseDevice();
  static bool HasDevice();
  // Hold every voice while the game is in the background, and go on after.
  static void PauseDevice(bool paused);

  // Start a clip; the id names the voice. Volume in [0, 1]; pitch > 0
  // changes speed and tone together.
  static int Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop, bool mute,
                  const std::string& source);
  static void Stop(int voice);
  static bool IsPlaying(int voice);
  static void SetVolume(int voice, float volume, bool mute);

  // Advance silent voices by dt and count a frame (the loop calls it once a frame).
  static void Update(float dt);

  // Voices sounding now.
  static int PlayingCount();

  // How many plays the record keeps at most; older ones are dropped.
  static constexpr std::size_t kMaxRecorded = 4096;
  // The recorded plays, oldest first.
  static std::vector<AudioPlay> Played();
  static void ClearPlayed();
  // Whether plays are recorded (on after Reset). Turning it off drops the record.
  static void SetRecording(bool on);
  static bool IsRecording();
  // Every voice stopped, nothing recorded, recording on, frame 0 (the device
  // stays as it is).
  static void Reset();
};

}  // namespace engine
