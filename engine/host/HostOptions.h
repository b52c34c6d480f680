#pragma once
// The program's command line:
//   --headless            no window, no audio device, fixed steps as fast as possible
//   --scene NAME          start at this scene instead of the first one
//   --frames N            stop after N frames (0 to 2147483647)
//   --seed N              seed of the random generator
//   --data-dir DIR        where the profile and the log live
//   --assets-dir DIR      look for assets here first (the folder must exist)
//   --screenshot FILE.png draw the last frame with the software renderer and save it
//   --script FILE         run a scenario; exit 0 when every expectation held, else 1
//   --renderer gpu|software  how the window draws (default gpu; headless runs always use software)
//   --help                print this list

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How the window draws its frames: through the graphics card, or with our
// own rasteriser (what headless runs and screenshots always use).
enum class WindowRenderer { Gpu, Software };

struct HostOptions {
  bool headless = false;
  WindowRenderer renderer = WindowRenderer::Gpu;
  std::string scene;  // "" = the first scene
  std::optional<long long> frames;
  std::optional<uint32_t> seed;
  std::string dataDir;  // "" = the user's data folder
  std::string assetsDir;
  std::string screenshot;
  std::string script;
  bool help = false;

  // The most frames --frames takes: the runner counts frames in an int
  // (and at 60 a second this is over a year).
  static constexpr long long kMostFrames = std::numeric_limits<int>::max();

  // Parse arguments (without the program name). nullopt with error set when
  // they are wrong.
  static std::optional<HostOptions> Parse(const std::vector<std::string>& args, std::string& error);
  // Check what the options name on disk: the assets folder must exist.
  // false with error set when it does not.
  bool Check(std::string& error) const;
  static const char* Usage();
};

}  // namespace engine
