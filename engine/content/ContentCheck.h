#pragma once
// The content check a level designer runs before play: it loads every scene of the build list and
// every stored template and says what the files leave out. What the code looks up, and what the
// plan names, come from the caller; the engine knows neither.
#include <string>
#include <vector>

namespace engine {

class Engine;

struct ContentExpectations {
    std::vector<std::string> names;  // object names the code looks up
    std::vector<std::string> tags;   // tags the code looks up
    struct Planned {
        std::string name;
        bool isTag = false;
        std::string where;  // "HOUSE.md:31", where the plan names it
    };
    std::vector<Planned> planned;
};

// Each finding a line, "file:line: what" where the place is known, in a stable order: a scene that
// does not load, then the required references left unset (scenes in build order, then templates by
// name), then the names and tags looked up that nothing holds, then what the plan names and lacks.
std::vector<std::string> checkContent(Engine& engine, const ContentExpectations& expect);

}  // namespace engine
