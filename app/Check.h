#pragma once
// `hexhouse --check`: the content check with the game's lookups and the plan's names.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"

namespace engine {
class Engine;
}

namespace app {

// The names in double quotes in the plan's tables ("Floor"; tag "floor" a tag), each with its file
// and line. A stored setting's key (stored "randomNR") names no object and is left out.
std::vector<engine::ContentExpectations::Planned> plannedNames(const std::string& file,
                                                               const std::string& text);

// Checks the engine's content against the game and the plan (`planFile`, when it is there), writes
// each finding a line, or "ok" and what was checked, and returns the exit code: 0 clean, 1 not.
int checkContent(engine::Engine& engine, const std::string& planFile, std::ostream& out);

}  // namespace app
