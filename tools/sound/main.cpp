// Sound generator: synthesises every effect clip, the engine loop and both
// pieces of music into WAV files. The same program always writes the same
// bytes.
//
// Usage: tanks_soundgen OUTPUT_DIR
// OUTPUT_DIR is the "Sound" folder of the generated assets; each resource
// path of SoundPaths.h becomes OUTPUT_DIR/<name>.wav.

#include "tools/sound/Effects.h"
#include "tools/sound/Music.h"
#include "tools/sound/SoundPaths.h"
#include "tools/sound/Wav.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// The file of a resource path ("Sound/se_fire" -> DIR/se_fire.wav).
std::string FileFor(const std::filesystem::path& dir, std::string_view resourcePath) {
  const auto slash = resourcePath.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1);
  return (dir / (std::string(name) + sound_paths::kExtension)).string();
}

bool Write(const std::filesystem::path& dir, std::string_view resourcePath, const synth::Sound& sound) {
  const std::string file = FileFor(dir, resourcePath);
  if (!synth::WriteWav(file, sound)) {
    std::fprintf(stderr, "tanks_soundgen: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argc > 0 ? argv[0] : "tanks_soundgen");
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "tanks_soundgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
    return 1;
  }

  using Maker = synth::Sound (*)();
  const Maker effects[9] = {synth::GunFire,      synth::ArmourHit,      synth::TankDestroyed,
                            synth::Explosion,    synth::StrengthenStep, synth::ButtonClick,
                            synth::Confirmation, synth::Refusal,        synth::PrizeFanfare};
  bool ok = true;
  for (int i = 0; i < 9; ++i) ok = Write(dir, sound_paths::kEffectClips[i], effects[i]()) && ok;
  ok = Write(dir, sound_paths::kEngineLoop, synth::EngineLoop()) && ok;

  std::string error;
  synth::Sound music;
  if (!synth::MenuMarch(music, error)) {
    std::fprintf(stderr, "tanks_soundgen: menu music: %s\n", error.c_str());
    return 1;
  }
  ok = Write(dir, sound_paths::kMenuMusic, music) && ok;
  if (!synth::BattleTheme(music, error)) {
    std::fprintf(stderr, "tanks_soundgen: battle music: %s\n", error.c_str());
    return 1;
  }
  ok = Write(dir, sound_paths::kBattleMusic, music) && ok;
  return ok ? 0 : 1;
}
