// placement_gen OUTDIR: writes the placement tables into OUTDIR (normally
// assets/Text/Stageenemy), replacing the files of the same name.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "tools/placement/PlacementGenerator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    const auto tables = PlacementGenerator::Generate();
    for (const auto& [name, text] : tables) {
      std::ofstream out(outDir / name, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", (outDir / name).string().c_str());
        return 1;
      }
    }
    std::printf("%zu placement tables written to %s\n", tables.size(), outDir.string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "placement_gen: %s\n", error.what());
    return 1;
  }
}
