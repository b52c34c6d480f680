#pragma once

#include <optional>
#include <string>

namespace engine {

// The bytes of an asset file named with its extension ("flags.png"), read
// through the engine's resource search roots; nullopt when no root has it.
std::optional<std::string> ReadAssetBytes(const std::string& fileWithExtension);

}  // namespace engine
