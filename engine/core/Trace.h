#pragma once
// What a player would see and hear, one event a line, on the run's unscaled clock.
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct TraceEvent {
    double t = 0;
    std::string kind;    // "scene", "show", "hide", "text", "sound", "timescale", "setting", "ad", "link",
                         // "log", or a kind of the game's own
    std::string name;    // what the event is about: a scene, an object path, a clip, a key
    std::string detail;  // the rest, already formatted ("\"You need a key\"", "Door3")
};

class Trace {
public:
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    void emit(std::string kind, std::string name, std::string detail = {});

    // Lines go to `out` as they happen, only the listed kinds when a filter is set.
    void setOutput(std::ostream* out, bool json) {
        out_ = out;
        json_ = json;
    }
    void setFilter(std::set<std::string> kinds) { filter_ = std::move(kinds); }
    void setKeepEvents(bool keep) { keep_ = keep; }
    // Whether an event of `kind` would be kept or printed: what is costly to find out for the trace
    // is looked for only then.
    bool wants(const std::string& kind) const {
        return keep_ || (out_ && (filter_.empty() || filter_.count(kind)));
    }

    const std::vector<TraceEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Events of one kind, optionally naming one thing.
    std::vector<TraceEvent> of(const std::string& kind, const std::string& name = {}) const;

    static std::string formatText(const TraceEvent& e);
    static std::string formatJson(const TraceEvent& e);
    static std::string quote(const std::string& s);  // "..." with \" and \\ escaped

private:
    std::function<double()> clock_;
    std::vector<TraceEvent> events_;
    std::set<std::string> filter_;
    std::ostream* out_ = nullptr;
    bool json_ = false;
    bool keep_ = true;
};

}  // namespace engine
