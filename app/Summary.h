#pragma once
// The runner's last line: what the player got through, read off the trace alone.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Trace.h"

namespace app {

// The summary taken as the run goes, from the few kinds it reads: counts and the endings of the
// games so far, never the events themselves, so its memory stays flat however long the run.
class RunSummary {
public:
    // The kinds `add` reads; the others pass it by.
    static const std::set<std::string>& kinds();
    // Reads its kinds off `trace` as they come, and has the trace keep no events: the runner's trace
    // is printed and read, never stored. The summary outlives the trace's engine.
    void follow(engine::Trace& trace);
    void add(const engine::TraceEvent& ev);
    // What `describeRun` says of the events added so far.
    std::string describe() const;
    std::string line(double simulated) const;

private:
    size_t days_ = 0;
    std::vector<std::pair<std::string, size_t>> captures_;  // by kind, in the order first seen
    std::vector<std::string> games_;                        // how each finished game ended
    std::string scene_;                                     // the scene the run is in
    std::string ending_;                                    // of the game under way
};

// "2 days played, 1 capture (hexinaTakePlayer), still playing (stopped in \"Scene\")": the days
// begun, the captures by kind, and how the last game ended, with the earlier games' endings.
std::string describeRun(const std::vector<engine::TraceEvent>& events);

// The whole line, with the run's simulated and wall-clock seconds.
std::string summaryLine(const std::vector<engine::TraceEvent>& events, double simulated, double wall);
// Without the wall-clock seconds: the same for every run of a seed and script, so runs can be diffed.
std::string summaryLine(const std::vector<engine::TraceEvent>& events, double simulated);

}  // namespace app
