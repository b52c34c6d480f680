// placement_gen OUTDIR: writes the placement tables into OUTDIR (normally
// assets/Text/Stageenemy), replacing the files of the same name.

#include "tools/GeneratedFiles.h"
#include "tools/placement/PlacementGenerator.h"

int main(int argc, char** argv) {
  return WriteGeneratedFiles(argc, argv, "placement_gen", "placement tables", &PlacementGenerator::Generate);
}
