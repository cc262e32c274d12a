#include "app/Summary.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "game/days/EndingVocabulary.h"

namespace app {
namespace {

namespace traces = game::ending::traces;
constexpr const char* kGame = game::ending::scenes::kGame;
constexpr const char* kMenu = game::ending::scenes::kMenu;
constexpr const char* kDayPicture = "DayCanvas/DayPicture";  // shown once every morning

std::string quoted(const std::string& scene) {
    return "\"" + scene + "\"";
}

std::string plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What an "ending" event says to a reader.
std::string describeEnding(const std::string& ending) {
    static const std::pair<const char*, const char*> kEndings[] = {
        {traces::kGameOverCar, "game over (car scene)"},
        {traces::kGameOverRoof, "game over (roof scene)"},
        {traces::kGameOverSubway, "game over (subway scene)"},
        {traces::kGameOverPractice, "game over (practice scene)"},
        {traces::kGateEscape, "escaped by the gate"},
        {traces::kTrainEscape, "escaped by train"},
        {traces::kCarEscape, "escaped by car"},
    };
    for (const auto& [name, text] : kEndings)
        if (ending == name) return text;
    return "ended (" + ending + ")";
}

// How a game that has been left for `next` ended.
std::string describeLeft(const std::string& ending, const std::string& next) {
    if (!ending.empty()) return describeEnding(ending);
    if (next == kMenu) return "left to the menu";
    if (next == kGame) return "started again";
    return "left for " + quoted(next);
}

std::string describeCaptures(const std::vector<std::pair<std::string, size_t>>& byKind) {
    size_t total = 0;
    for (const auto& [kind, n] : byKind) total += n;
    std::string out = plural(total, "capture", "captures");
    if (total == 0) return out;
    // The most frequent first; kinds as frequent keep the order they first came in.
    auto sorted = byKind;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    out += " (";
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0) out += ", ";
        if (total > 1) out += std::to_string(sorted[i].second) + " ";
        out += sorted[i].first;
    }
    return out + ")";
}

}  // namespace

std::string describeRun(const std::vector<engine::TraceEvent>& events) {
    size_t days = 0;
    std::vector<std::pair<std::string, size_t>> captures;  // by kind, in the order first seen
    std::vector<std::string> games;                        // how each finished game ended
    std::string scene;                                     // the scene the run is in
    std::string ending;                                    // of the game under way
    for (const auto& ev : events) {
        if (ev.kind == "show" && ev.name == kDayPicture) ++days;
        if (ev.kind == traces::kCapture) {
            auto it = std::find_if(captures.begin(), captures.end(),
                                   [&](const auto& c) { return c.first == ev.name; });
            if (it == captures.end())
                captures.emplace_back(ev.name, 1);
            else
                ++it->second;
        }
        // The first ending of a game is the one it had.
        if (ev.kind == traces::kEnding && scene == kGame && ending.empty()) ending = ev.name;
        if (ev.kind != "scene") continue;
        if (scene == kGame) games.push_back(describeLeft(ending, ev.name));
        scene = ev.name;
        ending.clear();
    }

    std::string last;
    if (scene == kGame) {
        last = (ending.empty() ? "still playing" : describeEnding(ending)) + " (stopped in " + quoted(scene) +
               ")";
    } else if (!games.empty()) {
        last = games.back();
        games.pop_back();
    } else {
        last = "never reached the game";
        if (!scene.empty()) last += " (stopped in " + quoted(scene) + ")";
    }
    if (!games.empty()) {
        last += ", after " + plural(games.size(), "earlier game", "earlier games") + ": ";
        for (size_t i = 0; i < games.size(); ++i) last += (i > 0 ? "; " : "") + games[i];
    }
    return plural(days, "day", "days") + " played, " + describeCaptures(captures) + ", " + last;
}

std::string summaryLine(const std::vector<engine::TraceEvent>& events, double simulated, double wall) {
    char times[48];
    std::snprintf(times, sizeof times, ", %.3f s wall", wall);
    return summaryLine(events, simulated) + times;
}

std::string summaryLine(const std::vector<engine::TraceEvent>& events, double simulated) {
    char times[48];
    std::snprintf(times, sizeof times, "%.3f s simulated", simulated);
    return "summary: " + describeRun(events) + ", " + times;
}

}  // namespace app
