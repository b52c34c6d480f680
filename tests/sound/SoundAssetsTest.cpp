// The generated sounds: every clip the game plays exists after the build, is
// a valid 16-bit PCM WAV of a sensible length, starts and ends without a
// click; the loops join without a click; the generator is reproducible.

#include "tools/sound/SoundPaths.h"

#include "engine/audio/AudioClip.h"
#include "engine/system/Resources.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A WAV file as read back: format and samples per channel, in [-1, 1].
struct Wav {
  int rate = 0;
  int channels = 0;
  std::vector<std::vector<double>> channel;  // channel[c][frame]
  double Seconds() const { return channel.empty() ? 0.0 : double(channel[0].size()) / rate; }
};

std::vector<unsigned char> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Reads a RIFF/WAVE file, walking its chunks; fails the test on anything a
// player would choke on.
bool ReadWav(const fs::path& file, Wav& wav) {
  const std::vector<unsigned char> b = ReadBytes(file);
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    ADD_FAILURE() << file << " is not a RIFF/WAVE file";
    return false;
  }
  EXPECT_EQ(U32(b, 4), b.size() - 8) << file << ": RIFF size";
  bool haveFormat = false;
  int bits = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const std::uint32_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) {
      ADD_FAILURE() << file << ": chunk " << id << " runs past the end";
      return false;
    }
    if (id == "fmt ") {
      EXPECT_EQ(U16(b, body), 1) << file << ": not PCM";
      wav.channels = U16(b, body + 2);
      wav.rate = static_cast<int>(U32(b, body + 4));
      bits = U16(b, body + 14);
      EXPECT_EQ(U32(b, body + 8), std::uint32_t(wav.rate * wav.channels * 2)) << file << ": byte rate";
      EXPECT_EQ(U16(b, body + 12), wav.channels * 2) << file << ": block align";
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat || bits != 16 || wav.channels < 1) {
        ADD_FAILURE() << file << ": data before a 16-bit format chunk";
        return false;
      }
      const std::size_t frames = size / (2 * wav.channels);
      EXPECT_EQ(size, frames * 2 * wav.channels) << file << ": partial frame";
      wav.channel.assign(wav.channels, std::vector<double>(frames));
      for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < wav.channels; ++c)
          wav.channel[c][f] = static_cast<std::int16_t>(U16(b, body + 2 * (f * wav.channels + c))) / 32768.0;
      return true;
    }
    at = body + size + (size & 1);
  }
  ADD_FAILURE() << file << " has no data chunk";
  return false;
}

fs::path FileOf(const fs::path& dir, const std::string& resourcePath) {
  return dir / (resourcePath.substr(resourcePath.rfind('/') + 1) + sound_paths::kExtension);
}

const fs::path kSoundDir = TANKS_SOUND_DIR;

struct Expected {
  std::string path;
  double minSeconds, maxSeconds;
  bool loop;
};

std::vector<Expected> AllSounds() {
  using namespace sound_paths;
  return {
      {kEffectClips[0], 0.5, 2.0, false},    // gun fire: a crack and its rolling tail
      {kEffectClips[1], 0.2, 1.0, false},    // armour hit
      {kEffectClips[2], 1.0, 3.0, false},    // tank destroyed
      {kEffectClips[3], 0.8, 2.5, false},    // explosion
      {kEffectClips[4], 0.05, 0.3, false},   // strengthening step: pressed many times in a row
      {kEffectClips[5], 0.02, 0.15, false},  // button click
      {kEffectClips[6], 0.2, 1.0, false},    // confirmation
      {kEffectClips[7], 0.2, 0.8, false},    // refusal
      {kEffectClips[8], 2.0, 6.0, false},    // prize fanfare
      {kEngineLoop, 0.5, 4.0, true},        {kMenuMusic, 45.0, 120.0, true}, {kBattleMusic, 45.0, 120.0, true},
  };
}

double Peak(const Wav& wav) {
  double peak = 0.0;
  for (const auto& ch : wav.channel)
    for (double s : ch) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(SoundAssetsTest, EveryClipIsAValidWavOfItsExpectedLength) {
  for (const Expected& e : AllSounds()) {
    SCOPED_TRACE(e.path);
    const fs::path file = FileOf(kSoundDir, e.path);
    ASSERT_TRUE(fs::exists(file)) << file << " was not generated";
    Wav wav;
    ASSERT_TRUE(ReadWav(file, wav));
    EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << wav.channels;
    EXPECT_GE(wav.Seconds(), e.minSeconds);
    EXPECT_LE(wav.Seconds(), e.maxSeconds);
    // Loud enough to be heard, yet never driven into the rails.
    const double peak = Peak(wav);
    EXPECT_GT(peak, 0.3);
    EXPECT_LT(peak, 0.999);
    if (!e.loop) {
      // A one-shot clip starts from silence and dies away: no click at
      // either end when the player starts or cuts it.
      for (const auto& ch : wav.channel) {
        EXPECT_LT(std::fabs(ch.front()), 0.02);
        EXPECT_LT(std::fabs(ch.back()), 0.02);
      }
    }
  }
}

// Size of the jump between sample i and i + 1 of a looping channel (the
// last sample is followed by the first).
double Step(const std::vector<double>& x, std::size_t i) { return std::fabs(x[(i + 1) % x.size()] - x[i]); }

TEST(SoundAssetsTest, LoopsJoinWithoutAClick) {
  for (const Expected& e : AllSounds()) {
    if (!e.loop) continue;
    SCOPED_TRACE(e.path);
    Wav wav;
    ASSERT_TRUE(ReadWav(FileOf(kSoundDir, e.path), wav));
    for (const auto& x : wav.channel) {
      const std::size_t n = x.size();
      ASSERT_GT(n, 1000u);
      const double seam = Step(x, n - 1);
      // The jump from the last sample to the first must look like an
      // ordinary step of the sound. A cut loop jumps by about the
      // signal's own level, many times the mean step.
      double sum = 0.0;
      for (std::size_t i = 0; i + 1 < n; ++i) sum += Step(x, i);
      const double meanStep = sum / double(n - 1);
      EXPECT_GT(meanStep, 0.0);
      EXPECT_LE(seam, 3.0 * meanStep) << "seam " << seam << ", mean step " << meanStep;
      // The slope carries on too: the bend at the seam is an ordinary one.
      auto bend = [&](std::size_t i) { return std::fabs(x[(i + 1) % n] - 2.0 * x[i % n] + x[(i + n - 1) % n]); };
      double bendSum = 0.0;
      for (std::size_t i = 1; i + 1 < n; ++i) bendSum += bend(i);
      const double meanBend = bendSum / double(n - 2);
      EXPECT_LE(std::max(bend(n - 1), bend(0)), 3.0 * meanBend) << "mean bend " << meanBend;
    }
  }
}

TEST(SoundAssetsTest, MusicNeverFallsSilent) {
  for (const char* path : {sound_paths::kMenuMusic, sound_paths::kBattleMusic}) {
    SCOPED_TRACE(path);
    Wav wav;
    ASSERT_TRUE(ReadWav(FileOf(kSoundDir, path), wav));
    const std::size_t window = static_cast<std::size_t>(wav.rate);  // one second
    const auto& x = wav.channel[0];
    for (std::size_t start = 0; start + window <= x.size(); start += window) {
      double sum = 0.0;
      for (std::size_t i = start; i < start + window; ++i) sum += x[i] * x[i];
      const double rms = std::sqrt(sum / window);
      EXPECT_GT(rms, 0.01) << "near silence at " << double(start) / wav.rate << " s";
    }
  }
}

TEST(SoundAssetsTest, TheEngineFindsEveryClipByItsResourcePath) {
  // The game names its sounds by resource path; the engine must resolve
  // each one among its default asset roots and read the right length.
  engine::Resources::Reset();
  engine::AudioClip::ClearCache();
  for (const Expected& e : AllSounds()) {
    SCOPED_TRACE(e.path);
    const auto clip = engine::AudioClip::Load(e.path);
    ASSERT_NE(clip, nullptr);
    Wav wav;
    ASSERT_TRUE(ReadWav(FileOf(kSoundDir, e.path), wav));
    EXPECT_NEAR(clip->length(), wav.Seconds(), 0.001);
  }
  engine::AudioClip::ClearCache();
}

TEST(SoundAssetsTest, GeneratorWritesTheSameBytesEveryRun) {
  const fs::path dir = fs::temp_directory_path() / ("tanks_soundgen_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string command = std::string("\"") + TANKS_SOUNDGEN + "\" \"" + dir.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const Expected& e : AllSounds()) {
    SCOPED_TRACE(e.path);
    const std::vector<unsigned char> again = ReadBytes(FileOf(dir, e.path));
    const std::vector<unsigned char> built = ReadBytes(FileOf(kSoundDir, e.path));
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(again == built) << "this run differs from the build's run";
  }
  // Nothing but the listed sounds is written (no leftover temporary files).
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    ++files;
    EXPECT_EQ(entry.path().extension(), sound_paths::kExtension) << entry.path();
  }
  EXPECT_EQ(files, AllSounds().size());
  fs::remove_all(dir);
}

TEST(SoundAssetsTest, GeneratorFailsWhenItCannotWrite) {
  // An output "folder" that is a file: the generator must say so and fail,
  // so that the build stops instead of shipping without sounds.
  const fs::path blocker = fs::temp_directory_path() / ("tanks_soundgen_block_" + std::to_string(::getpid()));
  { std::ofstream(blocker) << "not a folder"; }
  const std::string command = std::string("\"") + TANKS_SOUNDGEN + "\" \"" + blocker.string() + "\" 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
  fs::remove(blocker);
}

}  // namespace
