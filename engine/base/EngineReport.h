#pragma once

#include <string>

namespace engine {

// Engine-internal: reports a problem the engine recovered from (bad input
// from game code, an exception escaping a hook). Goes to the debug log.
void ReportProblem(const std::string& line);

}  // namespace engine
