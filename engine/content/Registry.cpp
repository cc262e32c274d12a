/*
 * Answers what loading, wiring and content checks ask of the registered component types: lookups
 * by name or C++ type, values read from JSON, references written back as text, and a list of
 * references left empty. The codecs ask a LoadContext supplied by the caller to resolve names, so
 * they know nothing of scenes or files. A refused value throws FieldError, and the caller adds the
 * place. Listed types reach a Registry through ComponentList::addTo(), which must run before they
 * can be looked up.
 */
#include "engine/content/Registry.h"

#include <algorithm>

#include "engine/content/AssetCatalogue.h"
#include "engine/core/Engine.h"

namespace engine {

std::string jsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "true/false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// The caller passes the address of the first of n floats lying side by side, such as &v.x of a
// Vec3. A bad item throws when it is reached, so the items before it are already written to out.
void readFloats(const Json& j, float* out, size_t n, const char* what) {
    if (!j.is_array() || j.size() != n)
        throw FieldError(std::string("expected ") + what + ", got " + jsonTypeName(j));
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) throw FieldError(std::string("expected ") + what + " of numbers");
        out[i] = j[i].get<float>();
    }
}

void FieldCodec<Color>::read(Color& c, const Json& j, LoadContext&) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw FieldError("expected a colour [r, g, b] or [r, g, b, a], got " + jsonTypeName(j));
    // Three numbers leave v[3] at 1, so [1, 0.5, 0] gives alpha 1. Reading into v first leaves c
    // as it was when an item is refused.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw FieldError("expected a colour of numbers");
        v[i] = j[i].get<float>();
    }
    c = {v[0], v[1], v[2], v[3]};
}

Json FieldCodec<Color>::write(const Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

// A component is named through its object: a Light on House/Lamp gives "@House/Lamp#Light". A null
// target fails both casts and gives JSON null, which the reference codecs read back as an empty
// reference.
Json writeReference(const Object* target) {
    const auto* comp = dynamic_cast<const Component*>(target);
    const GameObject* o = comp ? &comp->gameObject() : dynamic_cast<const GameObject*>(target);
    if (!o) return nullptr;
    std::string out = (o->isTemplate() ? "$" : "@") + o->path();
    if (comp) out += "#" + (comp->typeInfo() ? comp->typeInfo()->name : std::string("?"));
    return out;
}

void FieldCodec<Ref<GameObject>>::read(Ref<GameObject>& r, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
        r = nullptr;
        return;
    }
    if (!j.is_string())
        throw FieldError("expected a reference \"@Path\" or \"$Template\", got " + jsonTypeName(j));
    const std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '$')
        r = Ref<GameObject>(&ctx.resolveTemplate(s.substr(1)));
    else
        r = Ref<GameObject>(&ctx.resolveObject(s));
}

const std::string& registeredNameOf(const std::type_info& t) {
    // The result is a reference, so the fallback needs storage that outlives the call; the next
    // fallback on the same thread overwrites it.
    static thread_local std::string fallback;
    if (Engine* e = Engine::current())
        if (const TypeInfo* info = e->registry().find(t)) return info->name;
    fallback = t.name();
    return fallback;
}

const AssetCatalogue& emptyAssets() {
    static const AssetCatalogue empty;
    return empty;
}

// The pointer leads into the fields vector, so it holds only until another field is added.
const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::op(std::string_view n) const {
    for (const auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(const std::type_info& t) const {
    auto it = byType_.find(std::type_index(t));
    return it == byType_.end() ? nullptr : it->second;
}

ComponentList& ComponentList::program() {
    // Made on first use, so that it is there for the first file's initialiser whatever the order.
    static ComponentList list;
    return list;
}

void ComponentList::addTo(Registry& r) const {
    std::vector<const Entry*> sorted;
    sorted.reserve(entries_.size());
    for (const auto& e : entries_) sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });
    // Sorting puts equal names side by side, so comparing neighbours is enough to find a repeat.
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i]->name == sorted[i - 1]->name)
            throw std::logic_error("component type \"" + sorted[i]->name + "\" is listed twice");
    for (const Entry* e : sorted) e->add(r, e->name);
}

namespace {
void unwiredOf(const GameObject& o, std::vector<UnwiredReference>& out) {
    for (const auto& c : o.components()) {
        const TypeInfo* info = c->typeInfo();
        if (!info) continue;
        for (const auto& f : info->fields) {
            // f.unwired is set only where the field's codec can tell, so plain numbers and strings
            // are passed over here.
            if (!f.unwired || !f.optionalBecause.empty()) continue;
            if (std::string what = f.unwired(*c); !what.empty())
                out.push_back({o.path(), info->name, f.name, std::move(what), o.loadedFrom});
        }
    }
}
}  // namespace

std::vector<UnwiredReference> unwiredReferences(const GameObject& root) {
    std::vector<UnwiredReference> out;
    // visit() is called on a non-const object, hence the cast; the callback only reads.
    const_cast<GameObject&>(root).visit(/*includeInactive=*/true, [&](GameObject& o) {
        unwiredOf(o, out);
        return true;
    });
    return out;
}

std::vector<UnwiredReference> unwiredReferences(const Engine& engine) {
    std::vector<UnwiredReference> out;
    for (const auto& o : engine.objects()) unwiredOf(*o, out);
    return out;
}

// Checks the whole call while loading. c is assigned in the last three lines only, so a refused
// call leaves it as it was.
void FieldCodec<OperationCall>::read(OperationCall& c, const Json& j, LoadContext& ctx) {
    if (!j.is_object())
        throw FieldError("expected {\"target\": \"@Object#Type\", \"op\": \"name\"}, got " + jsonTypeName(j));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "op" && it.key() != "arg")
            throw FieldError("unknown key \"" + it.key() + "\" in a call");
    auto t = j.find("target");
    auto o = j.find("op");
    if (t == j.end() || !t->is_string() || o == j.end() || !o->is_string())
        throw FieldError("a call needs \"target\" and \"op\" strings");
    const std::string target = t->get<std::string>();
    const std::string op = o->get<std::string>();
    Component* comp = nullptr;
    if (target.find('#') != std::string::npos) {
        comp = &ctx.resolveComponent(target, "");
        if (!comp->typeInfo() || !comp->typeInfo()->op(op))
            throw FieldError("\"" + target + "\" has no operation \"" + op + "\"");
    } else {
        GameObject& obj = ctx.resolveObject(target);
        // Without "#Type" the first component whose type has the operation is taken; a call meant
        // for a later one must name its type.
        for (const auto& cc : obj.components())
            if (cc->typeInfo() && cc->typeInfo()->op(op)) {
                comp = cc.get();
                break;
            }
        if (!comp) throw FieldError("no component of \"" + target + "\" has an operation \"" + op + "\"");
    }
    const OpInfo* info = comp->typeInfo()->op(op);
    Json arg;
    if (auto a = j.find("arg"); a != j.end()) {
        if (!info->takesArg) throw FieldError("operation \"" + op + "\" takes no argument");
        // A wrong argument is refused now, where the file is known, rather than when the call is
        // made.
        info->checkArg(*a);
        arg = *a;
    }
    c.target = Ref<Component>(comp);
    c.op = op;
    c.arg = std::move(arg);
}

// Does nothing when no engine is current. A null arg is passed on as a null pointer, for which an
// operation with an argument uses a default value.
void OperationCall::invoke() const {
    Component* c = target.get();
    if (!c) return;
    if (Engine* e = Engine::current()) e->invokeOperation(*c, op, arg.is_null() ? nullptr : &arg);
}

}  // namespace engine
