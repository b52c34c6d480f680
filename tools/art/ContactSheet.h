// Contact pages: every tank picture of every sheet with its sprite name.
#pragma once

#include <string>
#include <vector>

#include "tools/art/ArtSets.h"

namespace art {

bool WriteContactSheets(const std::string& dir, const std::vector<SheetJob>& jobs, const std::vector<std::vector<SheetSprite>>& drawn);

// A few sprites side by side, enlarged by an integer factor.
bool WritePreview(const std::string& path, const std::vector<SheetSprite>& sprites, int zoom);

}  // namespace art
