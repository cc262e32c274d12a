/*
 * Takes events through emit, stamps them with the clock and hands them to the output stream, the
 * readers and the kept list, in that order. An event that none of the three wants is dropped
 * before it is built. The formatters turn an event into one line of text or JSON.
 */
#include "engine/core/Trace.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/content/Json.h"

namespace engine {

bool Trace::wants(const std::string& kind) const {
    if (keep_ || printed(kind)) return true;
    for (const auto& r : readers_)
        if (r.kinds.count(kind)) return true;
    return false;
}

void Trace::emit(std::string kind, std::string name, std::string detail) {
    if (!wants(kind)) return;
    TraceEvent e{clock_ ? clock_() : 0.0, std::move(kind), std::move(name), std::move(detail)};
    if (printed(e.kind)) {
        *out_ << (json_ ? formatJson(e) : formatText(e)) << '\n';
        out_->flush();
    }
    for (const auto& r : readers_)
        if (r.kinds.count(e.kind)) r.read(e);
    // Last, because the move empties e, which the output and the readers still need.
    if (keep_) events_.push_back(std::move(e));
}

// Returns copies, so the result outlives clear(). An empty name matches every event of the kind.
std::vector<TraceEvent> Trace::of(const std::string& kind, const std::string& name) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events_)
        if (e.kind == kind && (name.empty() || e.name == name)) out.push_back(e);
    return out;
}

std::string Trace::formatText(const TraceEvent& e) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", e.t);
    std::string s = std::string(t) + " " + e.kind;
    if (!e.name.empty()) s += " " + e.name;
    if (!e.detail.empty()) s += " " + e.detail;
    return s;
}

std::string Trace::formatJson(const TraceEvent& e) {
    // Keys in the order of the text line, not sorted: the lines are meant to be read and diffed.
    nlohmann::ordered_json j;
    // Rounds to milliseconds, as the text line does: 1.23456 becomes 1.235.
    j["t"] = std::round(e.t * 1000.0) / 1000.0;
    j["kind"] = e.kind;
    if (!e.name.empty()) j["name"] = e.name;
    if (!e.detail.empty()) j["detail"] = e.detail;
    // Invalid UTF-8 is replaced; the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Trace::quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // A line break becomes a backslash and an n, so that a quoted text stays on one line.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace engine
