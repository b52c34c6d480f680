// Drawing the pictures again gives the very same files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/art/ArtSheetTestSupport.h"

namespace fs = std::filesystem;

TEST(ArtReproducible, RegeneratingGivesIdenticalBytes) {
  std::string tool = std::string(TANKS_BINARY_DIR) + "/tools/art/tanks_art";
  ASSERT_TRUE(fs::exists(tool)) << tool;
  // The process id keeps test runs at the same time out of each other's directory; a leftover from
  // an earlier process with the same id is removed first.
  fs::path dir = fs::temp_directory_path() / ("tanks_art_repro_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string cmd = "'" + tool + "' --out '" + dir.string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  size_t compared = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    fs::path rel = fs::relative(e.path(), dir);
    // The same relative path in the build's own output is the other half of the comparison.
    fs::path built = fs::path(arttest::GeneratedRoot()) / rel;
    ASSERT_TRUE(fs::exists(built)) << "the build did not write " << rel;
    EXPECT_EQ(arttest::ReadBytes(e.path().string()), arttest::ReadBytes(built.string()))
        << rel << " differs between two runs";
    ++compared;
  }
  fs::remove_all(dir);
  // Without this floor, a generator that wrote no files would pass, as the loop would have nothing
  // to compare.
  EXPECT_GT(compared, 40u) << "the generator wrote almost nothing";
}
