#include "engine/base/EngineReport.h"

#include "engine/base/Log.h"

namespace engine {

void ReportProblem(const std::string& line) { Log::Write("engine: " + line); }

}  // namespace engine
