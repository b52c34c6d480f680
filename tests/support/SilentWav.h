#pragma once

// Test support shared by the audio suites: the bytes of a silent clip, so a
// test can hand the engine a real WAV without any file on disk.

#include <cstdint>
#include <string>

namespace test_support {

// A silent 16-bit mono PCM WAV file of this many samples at this rate.
inline std::string SilentWav(std::uint32_t rate, std::uint32_t samples) {
  auto put32 = [](std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto put16 = [](std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
  };
  std::string w = "RIFF";
  put32(w, 36 + samples * 2);
  w += "WAVEfmt ";
  put32(w, 16);
  put16(w, 1);  // PCM
  put16(w, 1);  // mono
  put32(w, rate);
  put32(w, rate * 2);  // bytes a second
  put16(w, 2);         // bytes a frame
  put16(w, 16);        // bits a sample
  w += "data";
  put32(w, samples * 2);
  w.append(samples * 2, '\0');
  return w;
}

}  // namespace test_support
