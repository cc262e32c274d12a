#pragma once
#include <string>

namespace engine {

// Debug and error lines. They go to the trace as "log" events and to stderr when asked.
void logInfo(const std::string& line);
void logError(const std::string& line);
// Lines for the development view only: trace events of their own kind ("debug"), apart from the
// log that a run reports.
void logDebug(const std::string& line);

}  // namespace engine
