#include "tools/art/ArtSets.h"

namespace art {

std::vector<SheetJob> UiArtJobs() { return {}; }

}  // namespace art
