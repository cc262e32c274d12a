/*
 * Turns a loaded engine into comparable lines of text, and rewrites a scene or template document
 * so that placed templates stand written out. The rewriting walks down the tree: a template is
 * expanded under its own root name, its references are moved to the place it is put, then the
 * entry's changes and children are laid over it. One Expander serves a whole call, so its count
 * covers nested templates too.
 */
#include "support/WorldDump.h"

#include <map>
#include <sstream>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"

namespace fixture {

namespace {

std::string floats(std::initializer_list<float> vs) {
    std::ostringstream out;
    // Nine significant digits tell any two different floats apart, so a small drift in a pose
    // still shows.
    out.precision(9);
    for (float v : vs) out << (out.tellp() > 0 ? " " : "") << v;
    return out.str();
}

// Every string of `j` that is a reference into `from` ("@From", "@From/Part", "@From#Type") is
// made one into `to`.
void moveReferences(engine::Json& j, const std::string& from, const std::string& to) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // The character after the prefix must end the name: with from "@Door", "@Door/Hinge" moves
        // but "@Doorway" stays.
        if (s.rfind(from, 0) == 0 &&
            (s.size() == from.size() || s[from.size()] == '/' || s[from.size()] == '#'))
            j = to + s.substr(from.size());
        return;
    }
    if (j.is_array() || j.is_object())
        for (auto& v : j) moveReferences(v, from, to);
}

struct Expander {
    const std::function<engine::Json(const std::string&)>& templateDoc;
    int placed = 0;

    engine::Json object(const engine::Json& entry, const std::string& parentPath) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) return entry;
        const std::string name = entry["name"].get<std::string>();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        engine::Json out;
        if (entry.contains("template")) {
            ++placed;
            out = object(templateDoc(entry["template"].get<std::string>().substr(1)), "");
            // Must run before the entry's keys are copied: out still has the template's own name
            // here, and references the entry brings stay as written. Root Door placed as Gate
            // under Yard turns "@Door/Hinge" into "@Yard/Gate/Hinge".
            moveReferences(out, "@" + out["name"].get<std::string>(), "@" + path);
            out.erase("keep");
            for (auto it = entry.begin(); it != entry.end(); ++it)
                if (it.key() != "template" && it.key() != "components" && it.key() != "children")
                    out[it.key()] = *it;
            std::map<std::string, size_t> seen;
            for (const auto& change : entry.value("components", engine::Json::array())) {
                const std::string type = change["type"].get<std::string>();
                // Changes pair with components by type and order: the second change of a type goes
                // to the second component of that type, whatever lies between.
                size_t nth = seen[type]++;
                for (auto& c : out["components"])
                    if (c["type"] == type && nth-- == 0) {
                        for (auto f = change.begin(); f != change.end(); ++f) c[f.key()] = *f;
                        break;
                    }
            }
        } else {
            out = entry;
            // Children are added back from entry below; left in, they would appear twice.
            out.erase("children");
        }
        engine::Json children = out.value("children", engine::Json::array());
        for (const auto& c : entry.value("children", engine::Json::array())) children.push_back(c);
        // Template children come through here a second time, but they are already expanded, so
        // they are neither replaced nor counted again.
        for (auto& c : children) c = object(c, path);
        if (!children.empty()) out["children"] = children;
        return out;
    }
};

}  // namespace

std::vector<std::string> dumpWorld(const engine::Engine& engine) {
    std::vector<std::string> out;
    for (const auto& o : engine.objects()) {
        const std::string path = o->path();
        const engine::Transform& t = o->transform();
        const engine::Vec3 p = t.localPosition(), s = t.localScale();
        const engine::Quat r = t.localRotation();
        out.push_back(path + ": tag " + o->tag + ", layer " + std::to_string(o->layer) + ", " +
                      (o->activeSelf() ? "on" : "off") + (o->isStatic ? ", static" : "") + ", at " +
                      floats({p.x, p.y, p.z}) + ", turned " + floats({r.x, r.y, r.z, r.w}) + ", scaled " +
                      floats({s.x, s.y, s.z}));
        for (size_t i = 0; i < o->components().size(); ++i) {
            const engine::Component& c = *o->components()[i];
            const engine::TypeInfo* info = c.typeInfo();
            // The index keeps two components of the same type on one object apart.
            const std::string head = path + " #" + std::to_string(i) + " " + (info ? info->name : "?");
            const auto* b = dynamic_cast<const engine::Behaviour*>(&c);
            out.push_back(head + (b && !b->enabled() ? " (disabled)" : ""));
            if (info)
                for (const auto& f : info->fields)
                    out.push_back(head + "." + f.name + " = " +
                                  (f.write ? f.write(c).dump() : "(not written)"));
        }
    }
    return out;
}

engine::Json expandPlacements(const engine::Json& doc,
                              const std::function<engine::Json(const std::string&)>& templateDoc,
                              int* placed) {
    Expander x{templateDoc};
    engine::Json out;
    if (doc.is_object() && doc.contains("objects")) {
        out = doc;
        for (auto& o : out["objects"]) o = x.object(o, "");
    } else {
        out = x.object(doc, "");
    }
    if (placed) *placed = x.placed;
    return out;
}

}  // namespace fixture
