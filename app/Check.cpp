/*
 * Reads the names a plan file quotes in its tables and hands them, with the names and tags the
 * game looks up, to the engine's content check. `checkContent` fills one expectations object from
 * both sources, and the findings that come back decide the printed text and the exit code.
 */
#include "app/Check.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "game/shared/LookedUp.h"

namespace app {

// For example, `| tag "floor" |` on the seventh line of plan.md gives the name floor, marked as a
// tag, at plan.md:7. A name quoted twice is listed twice, each with its own place.
std::vector<engine::ContentExpectations::Planned> plannedNames(const std::string& file,
                                                               const std::string& text) {
    std::vector<engine::ContentExpectations::Planned> out;
    std::istringstream in(text);
    size_t lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the filter below, so that the number is the line's place in the file and
        // not among the table rows.
        ++lineNo;
        if (line.empty() || line[0] != '|') continue;
        // Quotes pair off from the left, and a last one without a partner is ignored. The search
        // resumes after the closing quote, or the text between two names would be taken for a
        // name.
        for (size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open + 1)) {
            const size_t close = line.find('"', open + 1);
            if (close == std::string::npos) break;
            const std::string before = line.substr(0, open);
            auto endsWith = [&](const char* word) {
                // The word must stand right before the quote with one space between.
                const std::string w = std::string(word) + " ";
                return before.size() >= w.size() &&
                       before.compare(before.size() - w.size(), w.size(), w) == 0;
            };
            const std::string name = line.substr(open + 1, close - open - 1);
            if (!name.empty() && !endsWith("stored"))
                out.push_back({name, endsWith("tag"), file + ":" + std::to_string(lineNo)});
            open = close;
        }
    }
    return out;
}

int checkContent(engine::Engine& engine, const std::string& planFile, std::ostream& out) {
    engine::ContentExpectations expect;
    expect.names = game::lookedUpNames();
    expect.tags = game::lookedUpTags();
    // A plan that cannot be opened is no error: the check runs without it and the last line counts
    // 0 planned names.
    if (std::ifstream plan(planFile, std::ios::binary); plan) {
        std::stringstream text;
        text << plan.rdbuf();
        expect.planned = plannedNames(planFile, text.str());
    }
    const auto findings = engine::checkContent(engine, expect);
    for (const auto& f : findings) out << f << "\n";
    if (!findings.empty()) {
        out << findings.size() << (findings.size() == 1 ? " finding" : " findings") << std::endl;
        return 1;
    }
    out << "ok: " << engine.buildList().size() << " scenes, the templates, " << expect.names.size()
        << " names, " << expect.tags.size() << " tags and " << expect.planned.size()
        << " planned names checked" << std::endl;
    return 0;
}

}  // namespace app
