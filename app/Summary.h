#pragma once
// The runner's last line: what the player got through, read off the trace alone.
#include <string>
#include <vector>

#include "engine/core/Trace.h"

namespace app {

// "2 days played, 1 capture (hexinaTakePlayer), still playing (stopped in \"Scene\")": the days
// begun, the captures by kind, and how the last game ended, with the earlier games' endings.
std::string describeRun(const std::vector<engine::TraceEvent>& events);

// The whole line, with the run's simulated and wall-clock seconds.
std::string summaryLine(const std::vector<engine::TraceEvent>& events, double simulated, double wall);
// Without the wall-clock seconds: the same for every run of a seed and script, so runs can be diffed.
std::string summaryLine(const std::vector<engine::TraceEvent>& events, double simulated);

}  // namespace app
