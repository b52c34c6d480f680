/*
 * Scales sounds to a chosen peak and saves them as 16-bit PCM WAV files. WriteWav builds the whole
 * file in memory through the Put helpers, header first and samples after, then writes it out in
 * one go. It clips but does not scale, so a caller that wants a set peak calls Normalize
 * beforehand.
 */
#include "tools/sound/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace synth {

void Normalize(Sound& sound, double peak) {
  float highest = 0.0f;
  for (float s : sound.samples) highest = std::max(highest, std::fabs(s));
  // With no samples, or only zeros, highest stays 0 and the division below must not run.
  if (highest <= 0.0f) return;
  const double gain = peak / highest;
  for (float& s : sound.samples) s = static_cast<float>(s * gain);
}

namespace {

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
  // Shifting puts the lowest byte first whatever the host's byte order: 36 goes out as 24 00 00 00
  // in hex.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, const Sound& sound) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  const std::uint16_t channels = static_cast<std::uint16_t>(sound.channels);
  const std::uint32_t rate = static_cast<std::uint32_t>(sound.rate);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, channels);
  PutU32(out, rate);
  PutU32(out, rate * channels * 2);                       // bytes per second
  PutU16(out, static_cast<std::uint16_t>(channels * 2));  // bytes per frame
  PutU16(out, 16);                                        // bits per sample
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : sound.samples) {
    // Without the clamp, a sample above 1 would wrap to a negative value in the 16-bit cast.
    const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
    const long value = std::lround(clamped * 32767.0);
    PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }

  // Write a temporary file and move it into place, so that an interrupted
  // build never leaves a truncated clip behind.
  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  // Closing flushes buffered bytes, so a full disk may show up only here.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace synth
