// layout_gen OUTDIR: writes the layout of every battle scene into OUTDIR
// (normally assets/Battle/Layouts), replacing the files of the same name.

#include "tools/GeneratedFiles.h"
#include "tools/layout/LayoutGenerator.h"

int main(int argc, char** argv) {
  return WriteGeneratedFiles(argc, argv, "layout_gen", "layouts", &LayoutGenerator::Generate);
}
