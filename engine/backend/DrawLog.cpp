/*
 * Passes lines from the drawing code on to Log.
 */
#include "engine/backend/DrawLog.h"

#include "engine/Log.h"

namespace engine {

void DrawLog(const std::string& line) { Log::Write(line); }

}  // namespace engine
