#pragma once
// A route script of the bundled content played as the runner plays it with `--scene Scene` and a
// fresh settings file: the settings written first, then the script from the scene's first frame.
// A step is left out by dropping the script's lines at the times it names.
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BundledGame.h"

namespace scenario {

using Settings = std::vector<std::pair<const char*, int>>;

// The script's text without the event lines whose time is one of `left` (as written, "34.6").
inline std::string withoutLines(const std::string& text, const std::set<std::string>& left) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string time;
        fields >> time;
        if (left.count(time)) continue;
        out += line + "\n";
    }
    return out;
}

inline void playRoute(BundledGame& g, const std::string& script, Settings settings) {
    for (const auto& [key, value] : settings) g.engine.settings().setInt(key, value);
    g.script(script, "route");
    g.start("Scene");
}

inline size_t written(const BundledGame& g, const std::string& key) {
    size_t n = 0;
    for (const auto& e : g.engine.trace().of("setting"))
        if (e.name.rfind(key + "=", 0) == 0) ++n;
    return n;
}

}  // namespace scenario
