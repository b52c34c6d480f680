#pragma once

// Helpers for the drawing tests: pictures and sheet descriptions written into
// a folder of the build tree that the tests make the engine's only asset root.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/system/Resources.h"

namespace drawtest {

inline std::filesystem::path AssetRoot() { return std::filesystem::path(TANKS_BINARY_DIR) / "test-draw-assets"; }

// Makes the test folder the only asset root (call engine::Resources::Reset() after).
inline void UseTestAssets() {
  std::filesystem::create_directories(AssetRoot());
  engine::Resources::SetRoots({AssetRoot().string()});
}

// Writes FILE (relative to the asset root, with extension) holding the text.
inline void WriteAsset(const std::string& file, const std::string& contents) {
  auto path = AssetRoot() / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

// Writes a picture as PATH.png.
inline void WritePicture(const std::string& path, const engine::Bitmap& b) {
  auto file = AssetRoot() / (path + ".png");
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(b.SavePng(file.string()));
}

inline void RemoveAsset(const std::string& file) { std::filesystem::remove(AssetRoot() / file); }

}  // namespace drawtest
