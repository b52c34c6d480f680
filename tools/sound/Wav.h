#pragma once

#include <string>
#include <vector>

namespace synth {

// A finished sound: samples in [-1, 1], interleaved when stereo.
struct Sound {
  int rate = 22050;
  int channels = 1;
  std::vector<float> samples;
};

// Scales the sound so that its highest peak is `peak` (a silent sound stays silent).
void Normalize(Sound& sound, double peak);

// Writes the sound as a 16-bit PCM WAV file (little-endian RIFF), rounding
// each sample to the nearest step. Returns false when the file cannot be written.
bool WriteWav(const std::string& path, const Sound& sound);

}  // namespace synth
