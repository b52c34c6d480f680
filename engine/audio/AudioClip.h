#pragma once
// A sound loaded by resource path ("Sounds/gunfire" is Sounds/gunfire.wav or
// Sounds/gunfire.ogg under an asset root). Clips are shared and cached by path.

#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  // The clip at a resource path, or nullptr (logged) when there is none.
  static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
  // A clip from the bytes of a WAV or OGG file (tests, generated sounds).
  static std::shared_ptr<AudioClip> FromBytes(const std::string& name, std::string bytes);
  // Forget the cache (clips in use stay alive).
  static void ClearCache();

  const std::string& name() const { return name_; }
  // Length in seconds read from the file's header; 0 when unknown.
  float length() const { return length_; }
  const std::string& bytes() const { return bytes_; }

  AudioClip(std::string name, std::string bytes);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

 private:
  std::string name_;
  std::string bytes_;
  float length_ = 0;
};

}  // namespace engine
