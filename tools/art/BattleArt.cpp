#include "tools/art/ArtSets.h"

namespace art {

std::vector<SheetJob> BattleArtJobs() { return {}; }

}  // namespace art
