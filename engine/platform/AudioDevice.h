#pragma once
// The mixer behind Audio (engine-internal; no SDL types).

#include <string>

namespace engine::platform {

bool AudioOpen();
void AudioClose();
bool AudioIsOpen();
// Decode a WAV/OGG file into a mixer chunk for this pitch; nullptr on failure.
// The chunk belongs to the mixer side and is freed by AudioFreeChunks.
void* AudioChunk(const void* clipKey, const std::string& bytes, float pitch);
void AudioFreeChunks(const void* clipKey);
// Start a chunk on a free channel; -1 when none.
int AudioPlayChunk(void* chunk, bool loop, float volume);
void AudioHalt(int channel);
bool AudioChannelPlaying(int channel);
void AudioChannelVolume(int channel, float volume);
// Pause or resume every channel.
void AudioPause(bool paused);

}  // namespace engine::platform
