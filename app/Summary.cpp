/*
 * Turns a run's trace events into a line of text: days begun, captures by kind, and how each game
 * ended. Events pass one at a time through `RunSummary::add`, either live from a trace through
 * `follow` or from a stored list through `summaryOf`, so both ways give the same words. A scene
 * event closes the game that was under way, which makes the order of events matter. `describe`
 * puts the counts into words without changing them, so it can be called in mid-run.
 */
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
    // An ending missing from the table still shows, under its raw trace name.
    return "ended (" + ending + ")";
}

// How a game that has been left for `next` ended.
std::string describeLeft(const std::string& ending, const std::string& next) {
    // A recorded ending outranks the scene that follows it: a game over that leads to the menu is
    // reported as the game over, not as left to the menu.
    if (!ending.empty()) return describeEnding(ending);
    if (next == kMenu) return "left to the menu";
    if (next == kGame) return "started again";
    return "left for " + quoted(next);
}

// One roof and two car captures give "3 captures (2 car, 1 roof)", a single one "1 capture
// (roof)", and none "0 captures" with no brackets.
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
        // With a single capture the total in front has already given the number.
        if (total > 1) out += std::to_string(sorted[i].second) + " ";
        out += sorted[i].first;
    }
    return out + ")";
}

}  // namespace

// A kind that `add` comes to handle must be listed here too, since `follow` registers its reader
// with this set.
const std::set<std::string>& RunSummary::kinds() {
    static const std::set<std::string> read = {"scene", "show", traces::kCapture, traces::kEnding};
    return read;
}

void RunSummary::follow(engine::Trace& trace) {
    trace.setKeepEvents(false);
    // The reader holds a pointer to this very object, so the summary must not be moved or
    // destroyed while the trace can still call it.
    trace.addReader(kinds(), [this](const engine::TraceEvent& ev) { add(ev); });
}

// `scene_` and `ending_` describe the game under way, so an ending counts only while the run is in
// the game scene. Captures and days are counted in whatever scene they come.
void RunSummary::add(const engine::TraceEvent& ev) {
    if (ev.kind == "show" && ev.name == kDayPicture) ++days_;
    if (ev.kind == traces::kCapture) {
        auto it = std::find_if(captures_.begin(), captures_.end(),
                               [&](const auto& c) { return c.first == ev.name; });
        if (it == captures_.end())
            captures_.emplace_back(ev.name, 1);
        else
            ++it->second;
    }
    // The first ending of a game is the one it had.
    if (ev.kind == traces::kEnding && scene_ == kGame && ending_.empty()) ending_ = ev.name;
    if (ev.kind != "scene") return;
    // The event names the scene being entered while `scene_` still holds the one being left, so
    // the game is closed before both fields are reset. The game scene entered from itself closes
    // one game and begins another.
    if (scene_ == kGame) games_.push_back(describeLeft(ending_, ev.name));
    scene_ = ev.name;
    ending_.clear();
}

std::string RunSummary::describe() const {
    // A copy, because the latest game is taken off the list below and the summary may go on
    // collecting.
    auto games = games_;
    std::string last;
    // A game under way is the last one, and all those in the list are earlier. Otherwise the last
    // finished game is taken out of the list, so that it is not told twice.
    if (scene_ == kGame) {
        last = (ending_.empty() ? "still playing" : describeEnding(ending_)) + " (stopped in " +
               quoted(scene_) + ")";
    } else if (!games.empty()) {
        last = games.back();
        games.pop_back();
    } else {
        last = "never reached the game";
        if (!scene_.empty()) last += " (stopped in " + quoted(scene_) + ")";
    }
    if (!games.empty()) {
        // With two games left and a third under way this adds, say, ", after 2 earlier games:
        // escaped by car; left to the menu", oldest first.
        last += ", after " + plural(games.size(), "earlier game", "earlier games") + ": ";
        for (size_t i = 0; i < games.size(); ++i) last += (i > 0 ? "; " : "") + games[i];
    }
    return plural(days_, "day", "days") + " played, " + describeCaptures(captures_) + ", " + last;
}

std::string RunSummary::line(double simulated) const {
    char times[48];
    // `snprintf` cuts a text too long for the buffer instead of writing past it.
    std::snprintf(times, sizeof times, "%.3f s simulated", simulated);
    return "summary: " + describe() + ", " + times;
}

namespace {
RunSummary summaryOf(const std::vector<engine::TraceEvent>& events) {
    RunSummary summary;
    for (const auto& ev : events) summary.add(ev);
    return summary;
}
}  // namespace

std::string describeRun(const std::vector<engine::TraceEvent>& events) {
    return summaryOf(events).describe();
}

std::string summaryLine(const std::vector<engine::TraceEvent>& events, double simulated, double wall) {
    char times[48];
    std::snprintf(times, sizeof times, ", %.3f s wall", wall);
    // The wall-clock time goes on at the very end, so everything before it matches the line
    // without it.
    return summaryLine(events, simulated) + times;
}

std::string summaryLine(const std::vector<engine::TraceEvent>& events, double simulated) {
    return summaryOf(events).line(simulated);
}

}  // namespace app
