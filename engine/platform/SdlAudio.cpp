// SDL_mixer side of Audio. Nothing runs on the mixer's thread except the
// mixer itself: voices are polled from the main thread (Mix_Playing), so no
// callback touches engine state.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/AudioDevice.h"

namespace engine::platform {
namespace {

// A WAV whose chunk claims more bytes than the file holds, cut down to what
// is there. The mixer allocates a chunk's declared size before reading it,
// so one damaged length field asks for up to 4 GB for a clip of a few bytes.
std::string WithChunksInsideTheFile(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return b;
  std::string fixed = b;
  std::size_t at = 12;
  while (at + 8 <= fixed.size()) {
    auto* p = reinterpret_cast<unsigned char*>(&fixed[at + 4]);
    const std::uint32_t size =
        std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
    const std::size_t left = fixed.size() - at - 8;
    if (size > left) {
      for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((left >> (8 * i)) & 0xFF);
      break;
    }
    at += 8 + size + (size & 1);
  }
  return fixed;
}

constexpr int kRate = 44100;
constexpr int kChannels = 32;  // enough for every tank's engine and the effects

struct Device {
  bool open = false;
  int channels = 2;
  // (clip, pitch in hundredths) -> decoded chunk
  std::map<std::pair<const void*, int>, Mix_Chunk*> chunks;
};

Device& Dev() {
  static Device device;
  return device;
}

// A copy of a 16-bit chunk played faster (pitch > 1) or slower, by linear
// interpolation; the mixer has no pitch of its own.
Mix_Chunk* Resample(const Mix_Chunk* source, float pitch, int channels) {
  const auto* in = reinterpret_cast<const Sint16*>(source->abuf);
  const size_t frames = source->alen / (sizeof(Sint16) * channels);
  if (frames < 2) return nullptr;
  const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(static_cast<double>(frames) / pitch));
  const Uint32 bytes = static_cast<Uint32>(outFrames * channels * sizeof(Sint16));
  auto* out = static_cast<Sint16*>(SDL_malloc(bytes));
  if (!out) return nullptr;
  for (size_t f = 0; f < outFrames; ++f) {
    const double pos = static_cast<double>(f) * pitch;
    const size_t i = std::min(static_cast<size_t>(pos), frames - 2);
    const double t = std::min(1.0, pos - static_cast<double>(i));
    for (int c = 0; c < channels; ++c) {
      const double a = in[i * channels + c], b = in[(i + 1) * channels + c];
      out[f * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
    }
  }
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), bytes);
  if (!chunk) {
    SDL_free(out);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the buffer too
  return chunk;
}

}  // namespace

bool AudioOpen() {
  Device& d = Dev();
  if (d.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Write(std::string("Audio: no sound device (") + SDL_GetError() + ")");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Write(std::string("Audio: cannot open the mixer (") + Mix_GetError() + ")");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  if (format != AUDIO_S16SYS) {
    Log::Write("Audio: the mixer gave an unexpected sample format");
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  d.channels = channels;
  Mix_AllocateChannels(kChannels);
  d.open = true;
  return true;
}

void AudioClose() {
  Device& d = Dev();
  if (!d.open) return;
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : d.chunks) Mix_FreeChunk(chunk);
  d.chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  d.open = false;
}

bool AudioIsOpen() { return Dev().open; }

void* AudioChunk(const void* clipKey, const std::string& bytes, float pitch) {
  Device& d = Dev();
  if (!d.open) return nullptr;
  const int hundredths = static_cast<int>(std::lround(pitch * 100));
  if (auto it = d.chunks.find({clipKey, hundredths}); it != d.chunks.end()) return it->second;
  Mix_Chunk* base = nullptr;
  if (auto it = d.chunks.find({clipKey, 100}); it != d.chunks.end()) {
    base = it->second;
  } else {
    const std::string file = WithChunksInsideTheFile(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    base = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!base) {
      Log::Write(std::string("Audio: cannot decode a clip (") + Mix_GetError() + ")");
      return nullptr;
    }
    d.chunks[{clipKey, 100}] = base;
  }
  if (hundredths == 100) return base;
  Mix_Chunk* pitched = Resample(base, hundredths / 100.0f, d.channels);
  if (!pitched) return base;
  d.chunks[{clipKey, hundredths}] = pitched;
  return pitched;
}

void AudioFreeChunks(const void* clipKey) {
  Device& d = Dev();
  for (auto it = d.chunks.begin(); it != d.chunks.end();) {
    if (it->first.first == clipKey) {
      Mix_FreeChunk(it->second);  // halts channels still playing it
      it = d.chunks.erase(it);
    } else {
      ++it;
    }
  }
}

int AudioPlayChunk(void* chunk, bool loop, float volume) {
  const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
  if (channel >= 0) AudioChannelVolume(channel, volume);
  return channel;
}

void AudioHalt(int channel) { Mix_HaltChannel(channel); }

bool AudioChannelPlaying(int channel) { return Mix_Playing(channel) != 0; }

void AudioChannelVolume(int channel, float volume) {
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void AudioPause(bool paused) {
  if (!Dev().open) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace engine::platform
