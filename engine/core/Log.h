#pragma once
#include <string>

namespace engine {

// Debug and error lines. They go to the trace as "log" events and to stderr when asked.
void logInfo(const std::string& line);
void logError(const std::string& line);

}  // namespace engine
