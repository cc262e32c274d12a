/*
 * Loads each scene of the build list and each template in turn, gathering unwired references and
 * the names and tags that occur. Only then are the expected names and tags compared with what was
 * gathered, since an object may turn up in any of them. Problems become lines of text and do not
 * end the run. The scenes are really loaded into the engine passed in, so its current scene does
 * not survive the check.
 */
#include "engine/content/ContentCheck.h"

#include <set>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace engine {

std::vector<std::string> checkContent(Engine& engine, const ContentExpectations& expect) {
    std::vector<std::string> out;
    std::set<std::string> said;  // a kept object is seen again by every later scene
    std::set<std::string> names, tags;
    auto look = [&](const GameObject& o) {
        names.insert(o.name);
        tags.insert(o.tag);
    };
    auto unwired = [&](const std::vector<UnwiredReference>& found) {
        for (const auto& u : found) {
            std::string line = (u.loadedFrom.empty() ? "" : u.loadedFrom + ": ") + u.text();
            if (said.insert(line).second) out.push_back(std::move(line));
        }
    };
    for (const auto& scene : engine.buildList()) {
        if (auto err = engine.loadSceneNow(scene)) {
            out.push_back(err->message);
            // A scene that fails to load adds no names or tags, so expectations it alone would
            // meet are reported below as well.
            continue;
        }
        unwired(unwiredReferences(engine));
        for (const auto& o : engine.objects()) look(*o);
    }
    for (const auto& file : engine.content().list("templates")) {
        // The length test comes first because size() - 5 would wrap around for shorter names.
        // "Door.json" has 9 characters and yields the template "Door"; a bare ".json" is skipped.
        if (file.size() <= 5 || file.compare(file.size() - 5, 5, ".json") != 0) continue;
        std::string error;
        GameObject* root = engine.templateObject(file.substr(0, file.size() - 5), &error);
        if (!root) {
            out.push_back(error);
            continue;
        }
        unwired(unwiredReferences(*root));
        // Inactive objects count too, as content often keeps them switched off until needed.
        root->visit(/*includeInactive=*/true, [&](GameObject& o) {
            look(o);
            return true;
        });
    }
    for (const auto& n : expect.names)
        if (!names.count(n))
            out.push_back("the code looks up an object named \"" + n + "\"; none has that name");
    for (const auto& t : expect.tags)
        if (!tags.count(t))
            out.push_back("the code looks up objects tagged \"" + t + "\"; none has that tag");
    // Planned entries carry their own kind and place, so one loop serves both sets and the message
    // can begin with where the name was planned.
    for (const auto& p : expect.planned)
        if (!(p.isTag ? tags : names).count(p.name))
            out.push_back((p.where.empty() ? "" : p.where + ": ") + "the plan names " +
                          (p.isTag ? "a tag" : "an object") + " \"" + p.name + "\"; the content has none");
    return out;
}

}  // namespace engine
