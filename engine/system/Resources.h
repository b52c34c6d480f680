#pragma once
// Assets by resource path, as the game names them: "Text/english" is the
// text file Text/english.txt under one of the asset roots. Roots are searched
// in order; the first that holds the file wins:
//   1. the folder set by SetAssetsDir (--assets-dir), else $TANKS_ASSETS,
//   2. the source tree's assets/, 3. the build's generated assets/,
//   4. assets/ next to the executable.
// Files are read through SDL's file functions so that packaged phone assets
// work too. A path that leaves its root ("..", absolute) is refused.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
 public:
  // The text of the asset at a resource path (".txt" is added when the path
  // has no extension). nullopt = no such asset; "" = an empty asset.
  static std::optional<std::string> LoadText(const std::string& resourcePath);

  // The bytes of a file under an asset root, by its exact relative name
  // (with extension, e.g. "Sprites/Tanks.png").
  static std::optional<std::string> LoadFile(const std::string& relativeFile);

  // The full path of the first root's copy of a file, or nullopt.
  static std::optional<std::string> FindFile(const std::string& relativeFile);

  // Put this folder first among the roots ("" removes it).
  static void SetAssetsDir(const std::string& folder);
  // Replace all roots (tests point the engine at their own folders).
  static void SetRoots(std::vector<std::string> roots);
  // The roots in search order.
  static std::vector<std::string> Roots();
  // Back to the default roots.
  static void Reset();
};

}  // namespace engine
