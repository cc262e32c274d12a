#include "engine/content/SceneBuilder.h"

#include <algorithm>
#include <functional>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

constexpr size_t kMaxErrors = 20;

struct ObjectDef {
    const std::string* file;
    const Json* json;
    GameObject* obj;
};

struct ComponentDef {
    const std::string* file;
    const Json* json;
    Component* comp;
    GameObject* obj;
};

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
        for (GameObject* r : roots_)
            if (GameObject* o = tryRoot(r)) return *o;
        for (GameObject* r : kept_)
            if (GameObject* o = tryRoot(r)) return *o;
        throw FieldError("\"" + ref + "\" names no object");
    }

    Component& resolveComponent(const std::string& ref, std::string_view wanted) override {
        GameObject& o = resolveObject(ref);
        const auto hash = ref.find('#');
        if (hash != std::string::npos) {
            const std::string type = ref.substr(hash + 1);
            if (!engine_.registry().find(type))
                throw FieldError("\"" + ref + "\": unknown component type " + type);
            Ref<Component> c = o.get(type);
            if (!c) throw FieldError("\"" + ref + "\": the object has no " + type);
            return *c;
        }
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

const char* const kObjectKeys[] = {"name",     "tag",      "layer", "active",     "static",  "keep",
                                   "position", "rotation", "scale", "components", "children"};

}  // namespace

bool SceneBuilder::parse(const std::string& file, const std::string& text, Json& out, std::string& error) {
    try {
        out = Json::parse(text, nullptr, true, true);
        return true;
    } catch (const Json::parse_error& e) {
        auto [line, col] = lineOf(text, e.byte);
        std::string what = e.what();
        if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
        error = file + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + what;
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
    }
    return false;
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
        auto text = content.read(f);
        if (!text) {
            error_ = "unknown scene \"" + name + "\": no " + content.describe("scenes/" + name + ".json") +
                     " nor folder " + content.describe("scenes/" + name);
            return std::nullopt;
        }
        Source s{content.describe(f), {}};
        if (!parse(s.file, *text, s.doc, error_)) return std::nullopt;
        sources.push_back(std::move(s));
    }
    return build(name, std::move(sources));
}

std::optional<SceneBuilder::Built> SceneBuilder::buildSceneFromText(const std::string& name,
                                                                    const std::string& file,
                                                                    const std::string& text) {
    Source s{file, {}};
    if (!parse(file, text, s.doc, error_)) return std::nullopt;
    std::vector<Source> sources;
    sources.push_back(std::move(s));
    return build(name, std::move(sources));
}

std::optional<SceneBuilder::Built> SceneBuilder::build(const std::string& name, std::vector<Source> sources) {
    Built out;
    std::vector<std::string> errors;
    auto fail = [&](const std::string& file, const std::string& where, const std::string& what) {
        if (errors.size() < kMaxErrors)
            errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
    };
    std::vector<ObjectDef> objects;
    std::vector<ComponentDef> components;
    std::vector<GameObject*> roots;
    const bool isTemplate = name.empty();

    std::function<GameObject*(const std::string&, const Json&, GameObject*, const std::string&)> makeObject =
        [&](const std::string& file, const Json& j, GameObject* parent,
            const std::string& parentPath) -> GameObject* {
        if (!j.is_object()) {
            fail(file, parentPath, "an object must be a JSON object, got " + jsonTypeName(j));
            return nullptr;
        }
        auto nameIt = j.find("name");
        if (nameIt == j.end() || !nameIt->is_string()) {
            fail(file, parentPath.empty() ? "(object)" : parentPath + "/(object)",
                 "\"name\" must be a string");
            return nullptr;
        }
        const std::string path =
            parentPath.empty() ? nameIt->get<std::string>() : parentPath + "/" + nameIt->get<std::string>();
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), it.key()) == std::end(kObjectKeys))
                fail(file, path, "unknown key \"" + it.key() + "\"");
        auto o = std::make_unique<GameObject>(engine_, nameIt->get<std::string>());
        GameObject* obj = o.get();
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
                fail(file, path, std::string("\"") + key + "\": " + e.what());
            }
            return false;
        };
        read("tag", obj->tag);
        if (read("layer", obj->layer) && (obj->layer < 0 || obj->layer > 31)) {
            fail(file, path, "\"layer\": must be 0 to 31, got " + std::to_string(obj->layer));
            obj->layer = 0;
        }
        read("active", obj->activeSelf_);
        read("static", obj->isStatic);
        // Only a whole tree can outlive its scene; a kept child would go with its root all the same.
        if (read("keep", obj->keep_) && obj->keep_ && parent) {
            fail(file, path, "\"keep\": only a root object can be kept across scene loads");
            obj->keep_ = false;
        }
        Vec3 v;
        if (read("position", v)) obj->transform_.localPosition_ = v;
        if (read("rotation", v)) obj->transform_.localRotation_ = math::euler(v);
        if (read("scale", v)) obj->transform_.localScale_ = v;
        obj->transform_.touch();
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) {
                fail(file, path, "\"components\" must be a list");
            } else {
                for (const Json& cj : *it) {
                    auto t = cj.is_object() ? cj.find("type") : cj.end();
                    if (!cj.is_object() || t == cj.end() || !t->is_string()) {
                        fail(file, path, "a component must be an object with a \"type\" string");
                        continue;
                    }
                    const std::string type = t->get<std::string>();
                    const TypeInfo* info = engine_.registry().find(type);
                    if (!info || !info->create) {
                        fail(file, path, "unknown component type \"" + type + "\"");
                        continue;
                    }
                    auto c = info->create();
                    Component* raw = c.get();
                    obj->attach(std::move(c));
                    components.push_back({&file, &cj, raw, obj});
                }
            }
        }
        objects.push_back({&file, &j, obj});
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array())
                fail(file, path, "\"children\" must be a list");
            else
                for (const Json& ch : *it) makeObject(file, ch, obj, path);
        }
        return obj;
    };

    for (const Source& s : sources) {
        if (isTemplate) {
            if (GameObject* r = makeObject(s.file, s.doc, nullptr, "")) roots.push_back(r);
            continue;
        }
        if (!s.doc.is_object()) {
            fail(s.file, "", "a scene file must be a JSON object with \"objects\"");
            continue;
        }
        for (auto it = s.doc.begin(); it != s.doc.end(); ++it)
            if (it.key() != "objects" && it.key() != "settings")
                fail(s.file, "", "unknown key \"" + it.key() + "\"");
        if (auto st = s.doc.find("settings"); st != s.doc.end()) {
            if (!st->is_object())
                fail(s.file, "", "\"settings\" must be an object");
            else
                out.settings.merge_patch(*st);
        }
        auto objs = s.doc.find("objects");
        if (objs == s.doc.end() || !objs->is_array()) {
            fail(s.file, "", "\"objects\" must be a list");
            continue;
        }
        for (const Json& oj : *objs)
            if (GameObject* r = makeObject(s.file, oj, nullptr, "")) roots.push_back(r);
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
            const std::string where = d.obj->path();
            const std::string field = info->name + "." + it.key();
            if (it.key() == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(d.comp);
                if (!b || !it->is_boolean())
                    fail(
                        *d.file, where,
                        field + ": " + (b ? "expected true or false" : "this component has no enabled flag"));
                else
                    b->enabled_ = it->get<bool>();
                continue;
            }
            const FieldInfo* f = info->field(it.key());
            if (!f) {
                fail(*d.file, where, field + ": unknown field");
                continue;
            }
            try {
                f->read(*d.comp, *it, ctx);
            } catch (const FieldError& e) {
                fail(*d.file, where, field + ": " + e.what());
            } catch (const std::exception& e) {
                fail(*d.file, where, field + ": " + e.what());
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
    auto text = content.read(path);
    if (!text) {
        error_ = "no template " + content.describe(path);
        return std::nullopt;
    }
    Source s{content.describe(path), {}};
    if (!parse(s.file, *text, s.doc, error_)) return std::nullopt;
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
