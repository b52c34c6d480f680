/*
 * Forwards asset reads from the drawing code to the Resources loader.
 */
#include "engine/backend/AssetRead.h"

#include "engine/Resources.h"

namespace engine {

std::optional<std::string> ReadAssetBytes(const std::string& fileWithExtension) {
  return Resources::LoadFile(fileWithExtension);
}

}  // namespace engine
