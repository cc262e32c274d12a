#pragma once
// Outside pages (the store page, the maker's site), opened by name. The addresses are fixed in
// project.json, "links": {"store": "https://..."}, and only https addresses are taken: nothing the
// player types or a scene holds can make up an address. A headless run records the opening in the
// trace ("link <url>") and opens nothing.
#include <string>

namespace engine {

class Engine;

// False (and a log line) for a name with no https address configured.
bool openLink(Engine& e, const std::string& name);
bool openLink(const std::string& name);  // on the current engine

}  // namespace engine
