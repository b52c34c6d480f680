// layout_gen OUTDIR: writes the layout of every battle scene into OUTDIR
// (normally assets/Battle/Layouts), replacing the files of the same name.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "tools/layout/LayoutGenerator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    const auto layouts = LayoutGenerator::Generate();
    for (const auto& [name, text] : layouts) {
      std::ofstream out(outDir / name, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", (outDir / name).string().c_str());
        return 1;
      }
    }
    std::printf("%zu layouts written to %s\n", layouts.size(), outDir.string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "layout_gen: %s\n", error.what());
    return 1;
  }
}
