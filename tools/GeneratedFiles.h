#pragma once
// The command line the generators of committed text files share:
// `TOOL OUTDIR` writes every file the generator makes into OUTDIR,
// replacing the files of the same name.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// Runs `generate` (file name -> contents) and writes its files into the
// folder the command line names; `what` names the files in the closing
// line ("layouts"). The exit code: 0 when all were written, 2 for a wrong
// command line, 1 when generating or writing failed.
inline int WriteGeneratedFiles(int argc, char** argv, const char* tool, const char* what,
                               std::map<std::string, std::string> (*generate)()) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    const auto files = generate();
    for (const auto& [name, text] : files) {
      std::ofstream out(outDir / name, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", (outDir / name).string().c_str());
        return 1;
      }
    }
    std::printf("%zu %s written to %s\n", files.size(), what, outDir.string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", tool, error.what());
    return 1;
  }
}
