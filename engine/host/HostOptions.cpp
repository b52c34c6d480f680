/*
 * Turns the command-line words into a HostOptions value and tells the caller in plain text what
 * was wrong with them. Parse walks the arguments once, from left to right, and looks only at the
 * words, not at the disk. Check is the separate step that asks the platform about the assets
 * folder, so it belongs after a successful Parse. Both report failure through the error string and
 * leave it untouched on success.
 */
#include "engine/host/HostOptions.h"

#include <charconv>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

// Succeeds only when the whole text is one number that fits T: "12x" stops early at the x, and
// "-1" is refused for an unsigned T.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

}  // namespace

// Written by hand: a change to the options in Parse or to kMostFrames has to be repeated here.
const char* HostOptions::Usage() {
  return "usage: tanks [options]\n"
         "  --headless            no window and no sound; fixed 60 Hz steps as fast as possible\n"
         "  --scene NAME          start at this scene\n"
         "  --frames N            stop after N frames (0 to 2147483647)\n"
         "  --seed N              seed of the random generator\n"
         "  --data-dir DIR        folder of the profile and the log\n"
         "  --assets-dir DIR      look for assets in DIR first (the folder must exist)\n"
         "  --screenshot FILE.png save the last frame as a PNG\n"
         "  --script FILE         run a scenario; exit 0 when every expectation held\n"
         "  --renderer gpu|software  draw the window through the graphics card (the default)\n"
         "                        or with the software rasteriser\n"
         "  --help                show this text\n";
}

// The first wrong argument ends the parse. When an option is repeated the last one wins, and
// --help does not stop later arguments from being checked.
std::optional<HostOptions> HostOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  HostOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      // Moves the loop's own index, so the value is not read again as an option. A value may
      // itself begin with dashes.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--frames") {
      long long n = 0;
      if (!value(v)) return std::nullopt;
      // Parsed as long long so that 2147483648 is still read, then refused by the range test.
      if (!ParseNumber(v, n) || n < 0 || n > kMostFrames) {
        error = "--frames needs a whole number from 0 to " + std::to_string(kMostFrames) + ", not \"" + v + "\"";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seed") {
      uint32_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n)) {
        error = "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
        return std::nullopt;
      }
      // A given 0 stays distinct from no seed at all, which leaves the optional empty.
      o.seed = n;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--assets-dir") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--renderer") {
      if (!value(v)) return std::nullopt;
      if (v == "gpu") {
        o.renderer = WindowRenderer::Gpu;
      } else if (v == "software") {
        o.renderer = WindowRenderer::Software;
      } else {
        error = "--renderer needs gpu or software, not \"" + v + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

// An empty assetsDir means the option was not given, since Parse refuses empty values.
bool HostOptions::Check(std::string& error) const {
  // A mistyped folder would otherwise go unnoticed: the built-in assets
  // behind it answer every look-up.
  if (!assetsDir.empty() && !platform::FolderExists(assetsDir)) {
    error = "--assets-dir: there is no folder \"" + assetsDir + "\"";
    return false;
  }
  return true;
}

}  // namespace engine
