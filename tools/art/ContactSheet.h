// Contact pages: every tank picture of every sheet with its sprite name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/art/ArtSets.h"

namespace art {

bool WriteContactSheets(const std::string& dir, const std::vector<SheetJob>& jobs,
                        const std::vector<std::vector<SheetSprite>>& drawn);

// A few sprites side by side, enlarged by an integer factor.
bool WritePreview(const std::string& path, const std::vector<SheetSprite>& sprites, int zoom);

// A mock battle: ground, field objects and a few tanks placed as the game
// would, for judging the battle sprites together. find(sheet, name) returns
// a drawn sprite.
using SpriteFinder = std::function<std::optional<SheetSprite>(const std::string& sheet, const std::string& name)>;
bool WriteBattleScene(const std::string& path, const SpriteFinder& find);

}  // namespace art
