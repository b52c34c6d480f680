#pragma once

#include <string>

namespace engine {

// One line to the engine's debug log from the drawing code.
void DrawLog(const std::string& line);

}  // namespace engine
