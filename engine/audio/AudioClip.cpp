/*
 * Loads sound files into shared clips and works out their playing time from the file's headers,
 * without decoding the audio. Load looks in a cache keyed by resource path and reads a file only
 * on a miss, while FromBytes leaves the cache alone. Both end in the constructor, which tries the
 * WAV parser first and then the Ogg one.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/system/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  return cache;
}

// Reads little-endian whatever the host's byte order. The caller must have checked that at + 4
// does not pass the end of b.
uint32_t Le32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// Length of a RIFF/WAVE file: data bytes / byte rate.
float WavLength(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return 0;
  uint32_t byteRate = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = Le32(b, at + 4);
    // The byte rate is bytes 8 to 11 of the fmt chunk's body: all four must
    // be there in a file cut short.
    if (b.compare(at, 4, "fmt ") == 0 && at + 20 <= b.size()) byteRate = Le32(b, at + 16);
    if (b.compare(at, 4, "data") == 0) {
      // A file cut short holds fewer bytes than its header promises, so only those present count:
      // 88200 bytes at 176400 a second give 0.5.
      const uint64_t bytes = std::min<uint64_t>(size, b.size() - at - 8);
      return byteRate ? static_cast<float>(static_cast<double>(bytes) / byteRate) : 0;
    }
    // Chunk bodies are padded to an even size: after one of 5 bytes the step is 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return 0;
}

// Length of an Ogg Vorbis file: last page's granule position / sample rate.
float OggLength(const std::string& b) {
  const size_t id = b.find("\x01vorbis");
  if (b.compare(0, 4, "OggS") != 0 || id == std::string::npos || id + 16 > b.size()) return 0;
  // The rate comes after the 7-byte packet mark, a 4-byte version and a 1-byte channel count,
  // hence 12.
  const uint32_t rate = Le32(b, id + 12);
  const size_t last = b.rfind("OggS");
  if (!rate || last == std::string::npos || last + 14 > b.size()) return 0;
  const uint64_t granule = Le32(b, last + 6) | static_cast<uint64_t>(Le32(b, last + 10)) << 32;
  // A last position of 96000 samples at 48000 a second gives 2 seconds.
  return static_cast<float>(static_cast<double>(granule) / rate);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
  length_ = WavLength(bytes_);
  if (length_ == 0) length_ = OggLength(bytes_);
}

// The mixer's decoded copies die with the clip.
AudioClip::~AudioClip() { platform::AudioFreeChunks(this); }

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  for (const char* ext : {".wav", ".ogg"}) {
    if (auto bytes = Resources::LoadFile(resourcePath + ext)) {
      auto clip = std::make_shared<AudioClip>(resourcePath, std::move(*bytes));
      cache[resourcePath] = clip;
      return clip;
    }
  }
  // A miss is not cached, so the next Load of this path searches again.
  Log::Write("AudioClip: no sound \"" + resourcePath + "\" (.wav or .ogg)");
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, std::string bytes) {
  return std::make_shared<AudioClip>(name, std::move(bytes));
}

void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine
