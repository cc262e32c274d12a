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
    // A kind printed only when the filter names it: lines that only a script that asks for them
    // reads, and that would crowd everyone else's trace.
    void printOnlyWhenAsked(std::string kind) { askedOnly_.insert(std::move(kind)); }
    void setKeepEvents(bool keep) { keep_ = keep; }
    // Events of the listed kinds go to `read` as they happen, whether printed or not: a reader that
    // needs a few kinds keeps what it needs of them, not the whole trace.
    void addReader(std::set<std::string> kinds, std::function<void(const TraceEvent&)> read) {
        readers_.push_back({std::move(kinds), std::move(read)});
    }
    // Whether an event of `kind` would be kept, printed or read: what is costly to find out for the
    // trace is looked for only then.
    bool wants(const std::string& kind) const;

    const std::vector<TraceEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Events of one kind, optionally naming one thing.
    std::vector<TraceEvent> of(const std::string& kind, const std::string& name = {}) const;

    static std::string formatText(const TraceEvent& e);
    static std::string formatJson(const TraceEvent& e);
    static std::string quote(const std::string& s);  // "..." with \" and \\ escaped

private:
    struct Reader {
        std::set<std::string> kinds;
        std::function<void(const TraceEvent&)> read;
    };
    bool printed(const std::string& kind) const {
        return out_ && (filter_.empty() ? !askedOnly_.count(kind) : filter_.count(kind) > 0);
    }

    std::function<double()> clock_;
    std::vector<Reader> readers_;
    std::set<std::string> askedOnly_;
    std::vector<TraceEvent> events_;
    std::set<std::string> filter_;
    std::ostream* out_ = nullptr;
    bool json_ = false;
    bool keep_ = true;
};

}  // namespace engine
