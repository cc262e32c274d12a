#include "engine/content/SceneBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

constexpr size_t kMaxErrors = 20;

}  // namespace

struct SceneBuilder::ComponentDef {
    const Source* src;
    const Json* json;
    Component* comp;
    GameObject* obj;
    std::string pointer;  // of the component in its file
    std::string path;     // of its object
};

namespace {

class Context : public LoadContext {
public:
    // `kept`: roots of the current scene that survive the load, which the new scene may name too.
    Context(Engine& e, const std::vector<GameObject*>& roots, std::vector<GameObject*> kept)
        : engine_(e), roots_(roots), kept_(std::move(kept)) {}

    GameObject& resolveObject(const std::string& ref) override {
        if (ref.size() < 2 || ref[0] != '@')
            throw FieldError("expected a reference \"@Path\", got \"" + ref + "\"");
        std::string path =
            ref.substr(1, ref.find('#') == std::string::npos ? std::string::npos : ref.find('#') - 1);
        if (!path.empty() && path.front() == '/') path.erase(0, 1);
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
        auto tryRoot = [&](GameObject* r) -> GameObject* {
            if (r->name != first) return nullptr;
            Transform* t = rest.empty() ? &r->transform() : r->transform().find(rest);
            return t ? &t->gameObject() : nullptr;
        };
        GameObject* found = nullptr;
        for (GameObject* r : roots_)
            if (!found) found = tryRoot(r);
        for (GameObject* r : kept_)
            if (!found) found = tryRoot(r);
        if (!found) throw FieldError("\"" + ref + "\" names no object");
        // "@Object#Type" where an object is wanted still names a component, which must be there.
        if (const auto hash = ref.find('#'); hash != std::string::npos) {
            const std::string type = ref.substr(hash + 1);
            if (!engine_.registry().find(type))
                throw FieldError("\"" + ref + "\": unknown component type " + type);
            if (!found->get(type)) throw FieldError("\"" + ref + "\": the object has no " + type);
        }
        return *found;
    }

    Component& resolveComponent(const std::string& ref, std::string_view wanted) override {
        GameObject& o = resolveObject(ref);
        const auto hash = ref.find('#');
        if (hash != std::string::npos) return *o.get(ref.substr(hash + 1));
        const TypeInfo* want = engine_.registry().find(wanted);
        for (const auto& c : o.components())
            if (!want || want->isA(*c)) return *c;
        throw FieldError("\"" + ref + "\": the object has no " + std::string(wanted));
    }

    GameObject& resolveTemplate(const std::string& name) override {
        std::string err;
        GameObject* t = engine_.templateObject(name, &err);
        if (!t) throw FieldError("template \"$" + name + "\": " + (err.empty() ? "not found" : err));
        return *t;
    }

    const AssetCatalogue& assets() const override { return engine_.assets(); }

private:
    Engine& engine_;
    const std::vector<GameObject*>& roots_;
    std::vector<GameObject*> kept_;
};

std::pair<size_t, size_t> lineOf(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < text.size() && i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return {line, col};
}

// "file:line:col" of a byte offset.
std::string at(const std::string& file, const std::string& text, size_t offset) {
    auto [line, col] = lineOf(text, offset + 1);
    return file + ":" + std::to_string(line) + ":" + std::to_string(col);
}

// A walk over JSON text, before the parser builds anything, for what the parser lets through or
// builds at a cost: nesting without bound, a key twice in one object (the parser keeps the last),
// a number too large to hold. It records where each value starts. On text that is no JSON it stops
// quietly and leaves the message to the parser.
class Scan {
public:
    enum Problem { None, TooDeep, DuplicateKey, NumberTooLarge };
    Problem problem = None;
    size_t problemAt = 0;
    std::string problemPointer;  // of the value at fault
    std::string detail;          // the key or the number

    Scan(const std::string& text, SceneBuilder::Positions* positions) : t_(text), positions_(positions) {
        run();
    }

private:
    struct Frame {
        bool object;
        std::string pointer;
        size_t index = 0;
        std::unordered_map<std::string, size_t> keys;
    };

    void run() {
        size_t i = skipBom();
        std::vector<Frame> stack;
        std::string key;  // the pending key of the object on top
        bool expectKey = false;
        auto note = [&](Problem p, size_t where, std::string ptr, std::string what) {
            if (problem != None) return;
            problem = p;
            problemAt = where;
            problemPointer = std::move(ptr);
            detail = std::move(what);
        };
        auto valuePointer = [&]() -> std::string {
            if (stack.empty()) return "";
            Frame& f = stack.back();
            return f.pointer + "/" + (f.object ? key : std::to_string(f.index));
        };
        auto valueStarts = [&](size_t where) {
            if (positions_) positions_->emplace(valuePointer(), where);
        };
        while (true) {
            i = skipBlank(i);
            if (i >= t_.size()) return;
            const char c = t_[i];
            if (expectKey) {
                if (c == '}') {
                    expectKey = false;
                    close(stack, i);
                    ++i;
                    continue;
                }
                std::string k;
                const size_t start = i;
                if (c != '"' || !string(i, k)) return;
                auto [it, fresh] = stack.back().keys.emplace(k, start);
                if (!fresh) note(DuplicateKey, start, stack.back().pointer + "/" + k, k);
                key = std::move(k);
                i = skipBlank(i);
                if (i >= t_.size() || t_[i] != ':') return;
                ++i;
                expectKey = false;
                continue;
            }
            if (c == ',') {
                if (stack.empty()) return;
                if (stack.back().object)
                    expectKey = true;
                else
                    ++stack.back().index;
                ++i;
                continue;
            }
            if (c == ']' || c == '}') {
                close(stack, i);
                ++i;
                continue;
            }
            valueStarts(i);
            if (c == '{' || c == '[') {
                if (stack.size() >= SceneBuilder::kMaxJsonDepth) {
                    note(TooDeep, i, valuePointer(), "");
                    return;
                }
                stack.push_back(Frame{c == '{', valuePointer(), 0, {}});
                expectKey = c == '{';
                ++i;
            } else if (c == '"') {
                std::string ignored;
                if (!string(i, ignored)) return;
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                const size_t start = i;
                while (i < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i])) || t_[i] == '-' ||
                                         t_[i] == '+' || t_[i] == '.' || t_[i] == 'e' || t_[i] == 'E'))
                    ++i;
                const std::string number = t_.substr(start, i - start);
                if (!std::isfinite(std::strtod(number.c_str(), nullptr)))
                    note(NumberTooLarge, start, valuePointer(), number);
            } else if (std::isalpha(static_cast<unsigned char>(c))) {
                while (i < t_.size() && std::isalpha(static_cast<unsigned char>(t_[i]))) ++i;
            } else {
                return;
            }
        }
    }

    void close(std::vector<Frame>& stack, size_t) {
        if (!stack.empty()) stack.pop_back();
    }

    size_t skipBom() const { return t_.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0; }

    size_t skipBlank(size_t i) const {
        while (i < t_.size()) {
            const char c = t_[i];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++i;
            } else if (c == '/' && i + 1 < t_.size() && t_[i + 1] == '/') {
                while (i < t_.size() && t_[i] != '\n') ++i;
            } else if (c == '/' && i + 1 < t_.size() && t_[i + 1] == '*') {
                const size_t end = t_.find("*/", i + 2);
                i = end == std::string::npos ? t_.size() : end + 2;
            } else {
                break;
            }
        }
        return i;
    }

    // A string from the quote at `i`; `i` ends past its closing quote. Escapes are decoded as far
    // as keys need them to compare.
    bool string(size_t& i, std::string& out) const {
        ++i;
        while (i < t_.size()) {
            const char c = t_[i];
            if (c == '"') {
                ++i;
                return true;
            }
            if (c == '\\') {
                if (i + 1 >= t_.size()) return false;
                const char e = t_[i + 1];
                static const std::string from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
                if (auto p = from.find(e); p != std::string::npos) {
                    out += to[p];
                    i += 2;
                } else if (e == 'u' && i + 5 < t_.size()) {
                    out += t_.substr(i, 6);  // kept as written: only the same spelling compares equal
                    i += 6;
                } else {
                    return false;
                }
                continue;
            }
            out += c;
            ++i;
        }
        return false;
    }

    const std::string& t_;
    SceneBuilder::Positions* positions_;
};

// What a JSON pointer into a scene or template names: "Root/Child: Type.field", from the names
// along it, so a message reads as the loader's own errors do.
std::string describePointer(const Json& doc, const std::string& pointer) {
    // Files of other shapes (assets.json, project.json) are named by the pointer itself.
    if (!doc.is_object() || (!doc.contains("objects") && !doc.contains("name")))
        return pointer.empty() ? pointer : pointer.substr(1);
    std::vector<std::string> steps;
    for (size_t p = 1; p <= pointer.size();) {
        const size_t q = std::min(pointer.find('/', p), pointer.size());
        steps.push_back(pointer.substr(p, q - p));
        p = q + 1;
    }
    const Json* j = &doc;
    std::string path, type, field;
    auto index = [](const std::string& s) {
        return static_cast<size_t>(std::strtoull(s.c_str(), nullptr, 10));
    };
    auto nameOf = [&](const Json& o) {
        auto n = o.is_object() ? o.find("name") : o.end();
        const std::string name = n != o.end() && n->is_string() ? n->get<std::string>() : "(object)";
        path += (path.empty() ? "" : "/") + name;
    };
    size_t k = 0;
    if (doc.is_object() && !steps.empty() && steps[0] == "objects") k = 1;
    bool inObject = k == 0;
    if (k == 1 && steps.size() > 1 && doc["objects"].is_array() && index(steps[1]) < doc["objects"].size()) {
        j = &doc["objects"][index(steps[1])];
        nameOf(*j);
        k = 2;
        inObject = true;
    } else if (k == 0) {
        nameOf(doc);
    }
    while (inObject && k < steps.size()) {
        const std::string& s = steps[k];
        if (s == "children" && k + 1 < steps.size() && j->contains("children") &&
            (*j)["children"].is_array() && index(steps[k + 1]) < (*j)["children"].size()) {
            j = &(*j)["children"][index(steps[k + 1])];
            nameOf(*j);
            k += 2;
        } else if (s == "components" && k + 1 < steps.size() && j->contains("components") &&
                   (*j)["components"].is_array() && index(steps[k + 1]) < (*j)["components"].size()) {
            const Json& c = (*j)["components"][index(steps[k + 1])];
            type = c.is_object() && c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>()
                                                                                : "(component)";
            if (k + 2 < steps.size()) field = steps[k + 2];
            break;
        } else {
            field = "\"" + s + "\"";
            break;
        }
    }
    std::string out = path;
    if (!type.empty())
        out += ": " + type + (field.empty() ? "" : "." + field);
    else if (!field.empty())
        out += (out.empty() ? "" : ": ") + field;
    return out.empty() ? pointer : out;
}

const char* const kObjectKeys[] = {"name",     "tag",      "layer", "active",     "static",  "keep",
                                   "position", "rotation", "scale", "components", "children"};

}  // namespace

bool SceneBuilder::parse(const std::string& file, const std::string& text, Json& out, std::string& error,
                         Positions* positions) {
    Positions local;
    const Scan scan(text, positions ? positions : &local);
    if (scan.problem == Scan::TooDeep) {
        error = at(file, text, scan.problemAt) + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                " lists and objects";
        return false;
    }
    if (scan.problem == Scan::NumberTooLarge) {
        // Read it again with the number as 0, to name the object and field it belongs to.
        const std::string patched = text.substr(0, scan.problemAt) + std::string(1, '0') +
                                    text.substr(scan.problemAt + scan.detail.size());
        Json doc;
        std::string ignored;
        const std::string where = parse(file, patched, doc, ignored)
                                      ? describePointer(doc, scan.problemPointer)
                                      : scan.problemPointer;
        error = at(file, text, scan.problemAt) + ": " + where + ": number " + scan.detail + " is too large";
        return false;
    }
    try {
        out = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        auto [line, col] = lineOf(text, e.byte);
        std::string what = e.what();
        if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
        error = file + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + what;
        return false;
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return false;
    }
    if (scan.problem == Scan::DuplicateKey) {
        const auto slash = scan.problemPointer.rfind('/');
        const std::string object = describePointer(out, scan.problemPointer.substr(0, slash));
        error = at(file, text, scan.problemAt) + ": " + (object.empty() ? "" : object + ": ") + "key \"" +
                scan.detail + "\" given twice in one object";
        return false;
    }
    return true;
}

std::string SceneBuilder::position(const std::string& file, const std::string& text, size_t offset) {
    return at(file, text, offset);
}

std::optional<std::string> SceneBuilder::loadProject(const Content& content, const std::string& text,
                                                     Json& out, bool scenesThere) {
    const std::string file = content.describe("project.json");
    Positions positions;
    std::string error;
    Json project;
    if (!parse(file, text, project, error, &positions)) return error;
    auto where = [&](const std::string& pointer) {
        auto it = positions.find(pointer);
        return it == positions.end() ? file : at(file, text, it->second);
    };
    if (!project.is_object()) return where("") + ": project.json must be an object";
    // A project may have no build list (a test's, say); the runner then has nothing to start.
    auto scenes = project.find("scenes");
    if (scenes == project.end()) {
        out = std::move(project);
        return std::nullopt;
    }
    if (!scenes->is_array()) return where("/scenes") + ": \"scenes\" must be a list of scene names";
    for (size_t i = 0; i < scenes->size(); ++i) {
        const Json& n = (*scenes)[i];
        const std::string ptr = "/scenes/" + std::to_string(i);
        if (!n.is_string())
            return where(ptr) + ": \"scenes\": item " + std::to_string(i) + ": expected a scene name";
        const std::string name = n.get<std::string>();
        if (!scenesThere) continue;
        bool there = false;
        if (!name.empty() && isSafeContentPath(name) && name.find('/') == std::string::npos) {
            for (const auto& f : content.list("scenes/" + name))
                there = there || (f.size() > 5 && f.compare(f.size() - 5, 5, ".json") == 0);
            TextFileError why;
            there =
                there || content.read("scenes/" + name + ".json", &why) || why.kind != TextFileError::Missing;
        }
        if (!there)
            return where(ptr) + ": \"scenes\": no scene \"" + name + "\" (no " +
                   content.describe("scenes/" + name + ".json") + " nor folder " +
                   content.describe("scenes/" + name) + ")";
    }
    out = std::move(project);
    return std::nullopt;
}

bool SceneBuilder::parseSource(Source& s) {
    return parse(s.file, s.text, s.doc, error_, &s.positions);
}

std::optional<SceneBuilder::Built> SceneBuilder::buildScene(const std::string& name) {
    Content& content = engine_.content();
    std::vector<Source> sources;
    std::vector<std::string> files;
    if (name.empty() || !isSafeContentPath(name) || name.find('/') != std::string::npos) {
        error_ = "unknown scene \"" + name + "\"";
        return std::nullopt;
    }
    for (const auto& f : content.list("scenes/" + name))
        if (f.size() > 5 && f.compare(f.size() - 5, 5, ".json") == 0)
            files.push_back("scenes/" + name + "/" + f);
    if (files.empty()) files.push_back("scenes/" + name + ".json");
    for (const auto& f : files) {
        TextFileError why;
        auto text = content.read(f, &why);
        if (!text) {
            if (why.kind == TextFileError::Missing)
                error_ = "unknown scene \"" + name + "\": no " +
                         content.describe("scenes/" + name + ".json") + " nor folder " +
                         content.describe("scenes/" + name);
            else
                error_ = content.describe(f) + ": " + why.message;
            return std::nullopt;
        }
        Source s{content.describe(f), std::move(*text), {}, {}};
        if (!parseSource(s)) return std::nullopt;
        sources.push_back(std::move(s));
    }
    return build(name, std::move(sources));
}

std::optional<SceneBuilder::Built> SceneBuilder::buildSceneFromText(const std::string& name,
                                                                    const std::string& file,
                                                                    const std::string& text) {
    Source s{file, text, {}, {}};
    if (!parseSource(s)) return std::nullopt;
    std::vector<Source> sources;
    sources.push_back(std::move(s));
    return build(name, std::move(sources));
}

std::optional<SceneBuilder::Built> SceneBuilder::build(const std::string& name, std::vector<Source> sources) {
    Built out;
    std::vector<std::string> errors;
    // Each message names the line of the value at fault where the file shows one.
    auto fail = [&](const Source& src, const std::string& pointer, const std::string& where,
                    const std::string& what) {
        if (errors.size() >= kMaxErrors) return;
        auto pos = src.positions.find(pointer);
        const std::string file = pos == src.positions.end() ? src.file : at(src.file, src.text, pos->second);
        errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
    };
    bool tooMany = false;
    auto& failAt = fail;
    // Each object remembers the file and line it came from, for what goes wrong with it in play.
    std::unordered_map<const Source*, std::vector<size_t>> newlines;
    auto lineAt = [&](const Source& src, const std::string& pointer) -> std::string {
        auto pos = src.positions.find(pointer);
        if (pos == src.positions.end()) return src.file;
        auto [it, fresh] = newlines.try_emplace(&src);
        if (fresh)
            for (size_t i = 0; i < src.text.size(); ++i)
                if (src.text[i] == '\n') it->second.push_back(i);
        const auto before = std::lower_bound(it->second.begin(), it->second.end(), pos->second);
        return src.file + ":" + std::to_string(1 + (before - it->second.begin()));
    };
    std::vector<ComponentDef> components;
    std::vector<GameObject*> roots;
    const bool isTemplate = name.empty();

    std::function<GameObject*(const Source&, const Json&, GameObject*, const std::string&, const std::string&,
                              size_t)>
        makeObject = [&](const Source& src, const Json& j, GameObject* parent, const std::string& parentPath,
                         const std::string& ptr, size_t depth) -> GameObject* {
        auto fail = [&](const std::string& pointer, const std::string& where, const std::string& what) {
            failAt(src, pointer, where, what);
        };
        if (!j.is_object()) {
            fail(ptr, parentPath, "an object must be a JSON object, got " + jsonTypeName(j));
            return nullptr;
        }
        auto nameIt = j.find("name");
        if (nameIt == j.end() || !nameIt->is_string()) {
            fail(nameIt == j.end() ? ptr : ptr + "/name",
                 parentPath.empty() ? "(object)" : parentPath + "/(object)", "\"name\" must be a string");
            return nullptr;
        }
        if (depth > kMaxObjectDepth) {
            fail(ptr, parentPath, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
            return nullptr;
        }
        if (out.objects.size() >= kMaxObjects) {
            if (!tooMany) fail(ptr, parentPath, "more than " + std::to_string(kMaxObjects) + " objects");
            tooMany = true;
            return nullptr;
        }
        const std::string path =
            parentPath.empty() ? nameIt->get<std::string>() : parentPath + "/" + nameIt->get<std::string>();
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), it.key()) == std::end(kObjectKeys))
                fail(ptr + "/" + it.key(), path, "unknown key \"" + it.key() + "\"");
        auto o = std::make_unique<GameObject>(engine_, nameIt->get<std::string>());
        GameObject* obj = o.get();
        obj->loadedFrom = lineAt(src, ptr);
        out.objects.push_back(std::move(o));
        if (parent) {
            obj->transform_.parent_ = &parent->transform_;
            parent->transform_.children_.push_back(&obj->transform_);
        }
        struct NoRefs : LoadContext {
            GameObject& resolveObject(const std::string&) override {
                throw FieldError("no reference allowed");
            }
            Component& resolveComponent(const std::string&, std::string_view) override {
                throw FieldError("no reference allowed");
            }
            GameObject& resolveTemplate(const std::string&) override {
                throw FieldError("no reference allowed");
            }
            const AssetCatalogue& assets() const override { return emptyAssets(); }
        } plain;
        auto read = [&](const char* key, auto& target) {
            auto it = j.find(key);
            if (it == j.end()) return false;
            try {
                FieldCodec<std::remove_reference_t<decltype(target)>>::read(target, *it, plain);
                return true;
            } catch (const FieldError& e) {
                fail(ptr + "/" + key, path, std::string("\"") + key + "\": " + e.what());
            }
            return false;
        };
        read("tag", obj->tag);
        if (read("layer", obj->layer) && (obj->layer < 0 || obj->layer > 31)) {
            fail(ptr + "/layer", path, "\"layer\": must be 0 to 31, got " + std::to_string(obj->layer));
            obj->layer = 0;
        }
        read("active", obj->activeSelf_);
        read("static", obj->isStatic);
        // Only a whole tree can outlive its scene; a kept child would go with its root all the same.
        if (read("keep", obj->keep_) && obj->keep_ && parent) {
            fail(ptr + "/keep", path, "\"keep\": only a root object can be kept across scene loads");
            obj->keep_ = false;
        }
        Vec3 v;
        if (read("position", v)) obj->transform_.localPosition_ = v;
        if (read("rotation", v)) obj->transform_.localRotation_ = math::euler(v);
        if (read("scale", v)) obj->transform_.localScale_ = v;
        obj->transform_.touch();
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) {
                fail(ptr + "/components", path, "\"components\" must be a list");
            } else {
                for (size_t ci = 0; ci < it->size(); ++ci) {
                    const Json& cj = (*it)[ci];
                    const std::string cptr = ptr + "/components/" + std::to_string(ci);
                    auto t = cj.is_object() ? cj.find("type") : cj.end();
                    if (!cj.is_object() || t == cj.end() || !t->is_string()) {
                        fail(cptr, path, "a component must be an object with a \"type\" string");
                        continue;
                    }
                    const std::string type = t->get<std::string>();
                    const TypeInfo* info = engine_.registry().find(type);
                    if (!info || !info->create) {
                        fail(cptr + "/type", path, "unknown component type \"" + type + "\"");
                        continue;
                    }
                    auto c = info->create();
                    Component* raw = c.get();
                    obj->attach(std::move(c));
                    components.push_back({&src, &cj, raw, obj, cptr, path});
                }
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array())
                fail(ptr + "/children", path, "\"children\" must be a list");
            else
                for (size_t k = 0; k < it->size(); ++k)
                    makeObject(src, (*it)[k], obj, path, ptr + "/children/" + std::to_string(k), depth + 1);
        }
        return obj;
    };

    for (const Source& s : sources) {
        if (isTemplate) {
            if (GameObject* r = makeObject(s, s.doc, nullptr, "", "", 1)) roots.push_back(r);
            continue;
        }
        if (!s.doc.is_object()) {
            fail(s, "", "", "a scene file must be a JSON object with \"objects\"");
            continue;
        }
        for (auto it = s.doc.begin(); it != s.doc.end(); ++it)
            if (it.key() != "objects" && it.key() != "settings")
                fail(s, "/" + it.key(), "", "unknown key \"" + it.key() + "\"");
        if (auto st = s.doc.find("settings"); st != s.doc.end()) {
            if (!st->is_object())
                fail(s, "/settings", "", "\"settings\" must be an object");
            else
                out.settings.merge_patch(*st);
        }
        auto objs = s.doc.find("objects");
        if (objs == s.doc.end() || !objs->is_array()) {
            fail(s, objs == s.doc.end() ? "" : "/objects", "", "\"objects\" must be a list");
            continue;
        }
        for (size_t k = 0; k < objs->size(); ++k)
            if (GameObject* r = makeObject(s, (*objs)[k], nullptr, "", "/objects/" + std::to_string(k), 1))
                roots.push_back(r);
    }

    if (isTemplate && !roots.empty()) engine_.templatesBuilding_.emplace_back(templateName_, roots.front());
    std::vector<GameObject*> kept;
    if (!isTemplate)
        for (GameObject* r : engine_.roots())
            if (r->keep_) kept.push_back(r);
    Context ctx(engine_, roots, std::move(kept));
    for (const ComponentDef& d : components) {
        const TypeInfo* info = d.comp->typeInfo();
        for (auto it = d.json->begin(); it != d.json->end(); ++it) {
            if (it.key() == "type") continue;
            const std::string& where = d.path;
            const std::string field = info->name + "." + it.key();
            auto fail = [&](const Source&, const std::string&, const std::string& what) {
                failAt(*d.src, d.pointer + "/" + it.key(), where, what);
            };
            if (it.key() == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(d.comp);
                if (!b || !it->is_boolean())
                    fail(
                        *d.src, where,
                        field + ": " + (b ? "expected true or false" : "this component has no enabled flag"));
                else
                    b->enabled_ = it->get<bool>();
                continue;
            }
            const FieldInfo* f = info->field(it.key());
            if (!f) {
                fail(*d.src, where, field + ": unknown field");
                continue;
            }
            try {
                f->read(*d.comp, *it, ctx);
            } catch (const FieldError& e) {
                fail(*d.src, where, field + ": " + e.what());
            } catch (const std::exception& e) {
                fail(*d.src, where, field + ": " + e.what());
            }
        }
    }
    if (isTemplate && !roots.empty()) engine_.templatesBuilding_.pop_back();

    if (!errors.empty()) {
        error_.clear();
        for (const auto& e : errors) error_ += (error_.empty() ? "" : "\n") + e;
        if (errors.size() >= kMaxErrors) error_ += "\n(further errors not shown)";
        // Nothing was woken; the objects go quietly.
        for (auto& o : out.objects) {
            o->transform_.parent_ = nullptr;
            o->transform_.children_.clear();
        }
        return std::nullopt;
    }
    for (auto& o : out.objects) o->template_ = isTemplate;
    return out;
}

std::optional<std::vector<std::unique_ptr<GameObject>>> SceneBuilder::buildTemplate(const std::string& name) {
    Content& content = engine_.content();
    if (name.empty() || !isSafeContentPath(name) || name.find('/') != std::string::npos) {
        error_ = "bad template name \"" + name + "\"";
        return std::nullopt;
    }
    const std::string path = "templates/" + name + ".json";
    TextFileError why;
    auto text = content.read(path, &why);
    if (!text) {
        error_ = why.kind == TextFileError::Missing ? "no template " + content.describe(path)
                                                    : content.describe(path) + ": " + why.message;
        return std::nullopt;
    }
    Source s{content.describe(path), std::move(*text), {}, {}};
    if (!parseSource(s)) return std::nullopt;
    std::vector<Source> sources;
    sources.push_back(std::move(s));
    templateName_ = name;
    auto built = build("", std::move(sources));
    if (!built) return std::nullopt;
    if (built->objects.empty()) {
        error_ = content.describe(path) + ": the template holds no object";
        return std::nullopt;
    }
    return std::move(built->objects);
}

}  // namespace engine
