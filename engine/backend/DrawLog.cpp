#include "engine/backend/DrawLog.h"

#include <cstdio>

namespace engine {

void DrawLog(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace engine
