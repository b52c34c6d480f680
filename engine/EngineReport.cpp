/*
 * Sends engine problem reports to the log, each prefixed with "engine: ".
 */
#include "engine/EngineReport.h"

#include "engine/Log.h"

namespace engine {

void ReportProblem(const std::string& line) { Log::Write("engine: " + line); }

}  // namespace engine
