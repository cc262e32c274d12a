#pragma once
// Every component type registers its fields and operations once, by name. The scene loader, the
// type-name lookup, button wiring, clip events and invocation by name all go through here.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/Json.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {

class AssetCatalogue;
class Engine;

// A field value that cannot be used; the loader adds the file, object path and field.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a field reader may ask of the file being loaded.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // "@A/B" (an object) or "@A/B#Type" (a component); throws FieldError when it names nothing.
    virtual GameObject& resolveObject(const std::string& path) = 0;
    virtual Component& resolveComponent(const std::string& path, std::string_view wantedType) = 0;
    // "$Name": a stored template's root object.
    virtual GameObject& resolveTemplate(const std::string& name) = 0;
    virtual const AssetCatalogue& assets() const = 0;
};

// Maps objects and components of a copied tree to their copies.
struct Remap {
    std::unordered_map<const Object*, Object*> map;
    template <class T>
    void apply(Ref<T>& r) const {
        if (T* p = r.get()) {
            auto it = map.find(static_cast<const Object*>(p));
            if (it != map.end()) r = Ref<T>(static_cast<T*>(it->second));
        }
    }
};

std::string jsonTypeName(const Json& j);

// Reading a field's value from JSON. Engine modules add their own specialisations
// (clips, sounds, materials...) beside the types they define.
template <class F, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void read(bool& v, const Json& j, LoadContext&) {
        if (!j.is_boolean()) throw FieldError("expected true or false, got " + jsonTypeName(j));
        v = j.get<bool>();
    }
    static Json write(bool v) { return v; }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static void read(I& v, const Json& j, LoadContext&) {
        // A number too large for the field is an error, not a silent wrap.
        auto outOfRange = [&] { return FieldError("whole number " + j.dump() + " is out of range"); };
        if (j.is_number_unsigned()) {
            if (!std::in_range<I>(j.get<uint64_t>())) throw outOfRange();
            v = static_cast<I>(j.get<uint64_t>());
        } else if (j.is_number_integer()) {
            if (!std::in_range<I>(j.get<int64_t>())) throw outOfRange();
            v = static_cast<I>(j.get<int64_t>());
        } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
            const double d = j.get<double>();
            using Limits = std::numeric_limits<I>;
            if (d < static_cast<double>(Limits::min()) || d >= static_cast<double>(Limits::max()) + 1.0)
                throw outOfRange();
            v = static_cast<I>(d);
        } else {
            throw FieldError("expected a whole number, got " + jsonTypeName(j));
        }
    }
    static Json write(I v) { return v; }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static void read(F& v, const Json& j, LoadContext&) {
        if (!j.is_number()) throw FieldError("expected a number, got " + jsonTypeName(j));
        v = j.get<F>();
    }
    static Json write(F v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void read(std::string& v, const Json& j, LoadContext&) {
        if (!j.is_string()) throw FieldError("expected a string, got " + jsonTypeName(j));
        v = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
};

void readFloats(const Json& j, float* out, size_t n, const char* what);

template <>
struct FieldCodec<Vec2> {
    static void read(Vec2& v, const Json& j, LoadContext&) { readFloats(j, &v.x, 2, "[x, y]"); }
    static Json write(const Vec2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static void read(Vec3& v, const Json& j, LoadContext&) { readFloats(j, &v.x, 3, "[x, y, z]"); }
    static Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vec4> {
    static void read(Vec4& v, const Json& j, LoadContext&) { readFloats(j, &v.x, 4, "[x, y, z, w]"); }
    static Json write(const Vec4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
};
// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<Quat> {
    static void read(Quat& q, const Json& j, LoadContext&) {
        Vec3 e;
        readFloats(j, &e.x, 3, "Euler degrees [x, y, z]");
        q = math::euler(e);
    }
    // As held, [x, y, z, w]: a round trip through degrees would not give the same bits.
    static Json write(const Quat& q) { return Json::array({q.x, q.y, q.z, q.w}); }
};
// [r, g, b] or [r, g, b, a], 0..1.
template <>
struct FieldCodec<Color> {
    static void read(Color& c, const Json& j, LoadContext&);
    static Json write(const Color& c);
};

// A reference as a file writes it: "@Path", "@Path#Type", "$Template/Path" inside a stored
// template; null when it names nothing.
Json writeReference(const Object* target);

template <>
struct FieldCodec<Ref<GameObject>> {
    static void read(Ref<GameObject>& r, const Json& j, LoadContext& ctx);
    static void remap(Ref<GameObject>& r, const Remap& m) { m.apply(r); }
    static std::string unwired(const Ref<GameObject>& r) { return r ? "" : "empty"; }
    static Json write(const Ref<GameObject>& r) { return writeReference(r.get()); }
};

const std::string& registeredNameOf(const std::type_info& t);

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(Ref<T>& r, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            r = nullptr;
            return;
        }
        if (!j.is_string()) throw FieldError("expected a reference \"@Path#Type\", got " + jsonTypeName(j));
        Component& c = ctx.resolveComponent(j.get<std::string>(), registeredNameOf(typeid(T)));
        T* p = dynamic_cast<T*>(&c);
        if (!p) throw FieldError("\"" + j.get<std::string>() + "\" is not a " + registeredNameOf(typeid(T)));
        r = Ref<T>(p);
    }
    static void remap(Ref<T>& r, const Remap& m) { m.apply(r); }
    static std::string unwired(const Ref<T>& r) { return r ? "" : "empty"; }
    static Json write(const Ref<T>& r) { return writeReference(r.get()); }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static void read(std::vector<X>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) throw FieldError("expected a list, got " + jsonTypeName(j));
        std::vector<X> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<X>::read(out[i], j[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        v = std::move(out);
    }
    static void remap(std::vector<X>& v, const Remap& m) {
        if constexpr (requires(X & x) { FieldCodec<X>::remap(x, m); })
            for (auto& x : v) FieldCodec<X>::remap(x, m);
    }
    static Json write(const std::vector<X>& v) requires requires(const X& x) { FieldCodec<X>::write(x); }
    {
        Json out = Json::array();
        for (const auto& x : v) out.push_back(FieldCodec<X>::write(x));
        return out;
    }
    // A list of references is wired when it has items and each of them is.
    static std::string unwired(const std::vector<X>& v) requires requires(const X& x) {
        FieldCodec<X>::unwired(x);
    }
    {
        if (v.empty()) return "an empty list";
        for (size_t i = 0; i < v.size(); ++i)
            if (std::string why = FieldCodec<X>::unwired(v[i]); !why.empty())
                return "item " + std::to_string(i) + " is " + why;
        return "";
    }
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<void(Component&, const Remap&)> remap;  // empty for fields that hold no reference
    std::function<void(Component&)> label;                // names the Refs after their field
    // For a reference field: what is not wired ("empty", "item 2 is empty"), "" when it all is.
    std::function<std::string(const Component&)> unwired;
    std::string optionalBecause;  // a reference field that may stay empty says why
    // The value as JSON, references by their paths, for a dump of what a load built.
    std::function<Json(const Component&)> write;
};

struct OpInfo {
    std::string name;
    bool takesArg = false;
    std::function<void(Component&, const Json* arg)> call;  // arg already checked when loaded
    std::function<void(const Json&)> checkArg;              // throws FieldError
};

struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;  // empty when not copyable
    std::function<bool(const Component&)> isA;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;

    const FieldInfo* field(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
    void labelRefs(Component& c) const {
        for (const auto& f : fields)
            if (f.label) f.label(c);
    }
};

template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info_(info) {}

    template <class F, class C>
    Schema& field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field of another class");
        F T::*m = member;
        FieldInfo f;
        f.name = name;
        f.read = [m](Component& c, const Json& j, LoadContext& ctx) {
            FieldCodec<F>::read(static_cast<T&>(c).*m, j, ctx);
        };
        if constexpr (requires(F & x, const Remap& r) { FieldCodec<F>::remap(x, r); })
            f.remap = [m](Component& c, const Remap& r) { FieldCodec<F>::remap(static_cast<T&>(c).*m, r); };
        if constexpr (requires(F & x) { x.setLabel(name); })
            f.label = [m, name](Component& c) { (static_cast<T&>(c).*m).setLabel(name); };
        if constexpr (requires(const F& x) { FieldCodec<F>::write(x); })
            f.write = [m](const Component& c) { return FieldCodec<F>::write(static_cast<const T&>(c).*m); };
        if constexpr (requires(const F& x) { FieldCodec<F>::unwired(x); })
            f.unwired = [m](const Component& c) {
                return FieldCodec<F>::unwired(static_cast<const T&>(c).*m);
            };
        replace(std::move(f));
        last_ = name;
        return *this;
    }

    // Marks the field declared just before as one the code reads only when it is wired, with the
    // reason, so that the content audit passes over it when it stays empty.
    Schema& optional(const char* because) {
        FieldInfo* f = last_ ? fieldNamed(last_) : nullptr;
        if (!f || !f->unwired) throw std::logic_error(info_.name + ": optional() follows no reference field");
        if (!because || !*because)
            throw std::logic_error(info_.name + "." + f->name + ": optional() needs a reason");
        f->optionalBecause = because;
        return *this;
    }

    // A field whose value must also pass `check`, which returns what is wrong ("" when nothing is).
    template <class F, class C, class Check>
    Schema& field(const char* name, F C::*member, Check check) {
        static_assert(std::is_invocable_r_v<std::string, Check, const F&>, "a check returns what is wrong");
        field(name, member);
        FieldInfo& f = info_.fields.back().name == name ? info_.fields.back() : *fieldNamed(name);
        f.read = [m = static_cast<F T::*>(member), check](Component& c, const Json& j, LoadContext& ctx) {
            F v = static_cast<T&>(c).*m;
            FieldCodec<F>::read(v, j, ctx);
            if (std::string why = check(std::as_const(v)); !why.empty()) throw FieldError(why);
            static_cast<T&>(c).*m = std::move(v);
        };
        last_ = name;
        return *this;
    }

    template <class C>
    Schema& op(const char* name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>, "operation of another class");
        OpInfo o;
        o.name = name;
        o.call = [fn](Component& c, const Json*) { (static_cast<T&>(c).*fn)(); };
        info_.ops.push_back(std::move(o));
        return *this;
    }

    template <class C, class A>
    Schema& op(const char* name, void (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>, "operation of another class");
        using V = std::remove_cvref_t<A>;
        OpInfo o;
        o.name = name;
        o.takesArg = true;
        o.checkArg = [](const Json& j) {
            V v{};
            NoContext ctx;
            FieldCodec<V>::read(v, j, ctx);
        };
        o.call = [fn](Component& c, const Json* j) {
            V v{};
            if (j) {
                NoContext ctx;
                FieldCodec<V>::read(v, *j, ctx);
            }
            (static_cast<T&>(c).*fn)(v);
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }

private:
    // Operation arguments are plain values; a reference argument has nothing to resolve against.
    struct NoContext : LoadContext {
        GameObject& resolveObject(const std::string&) override { throw FieldError("no references here"); }
        Component& resolveComponent(const std::string&, std::string_view) override {
            throw FieldError("no references here");
        }
        GameObject& resolveTemplate(const std::string&) override { throw FieldError("no templates here"); }
        const AssetCatalogue& assets() const override;
    };
    FieldInfo* fieldNamed(const char* name) {
        for (auto& e : info_.fields)
            if (e.name == name) return &e;
        return nullptr;
    }
    void replace(FieldInfo f) {
        for (auto& e : info_.fields)
            if (e.name == f.name) {
                e = std::move(f);
                return;
            }
        info_.fields.push_back(std::move(f));
    }
    TypeInfo& info_;
    const char* last_ = nullptr;
};

const AssetCatalogue& emptyAssets();
template <class T>
const AssetCatalogue& Schema<T>::NoContext::assets() const {
    return emptyAssets();
}

class Registry {
public:
    // A name registered twice would leave the first type unreachable by name: refused.
    template <class T>
    TypeInfo& add(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        if (byName_.contains(name))
            throw std::logic_error("component type \"" + name + "\" is registered twice");
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = std::type_index(typeid(T));
        TypeInfo* raw = info.get();
        if constexpr (std::is_default_constructible_v<T>)
            info->create = [raw]() -> std::unique_ptr<Component> {
                auto c = std::make_unique<T>();
                raw->labelRefs(*c);
                return c;
            };
        if constexpr (std::is_copy_constructible_v<T>)
            info->clone = [raw](const Component& src) -> std::unique_ptr<Component> {
                auto c = std::make_unique<T>(static_cast<const T&>(src));
                raw->labelRefs(*c);
                return c;
            };
        info->isA = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        Schema<T> schema(*raw);
        if constexpr (requires(Schema<T> & s) { T::describe(s); }) T::describe(schema);
        byName_[name] = raw;
        byType_[info->type] = raw;
        order_.push_back(std::move(info));
        return *raw;
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(const std::type_info& t) const;
    const std::vector<std::unique_ptr<TypeInfo>>& all() const { return order_; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, TypeInfo*, Hash, std::equal_to<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::vector<std::unique_ptr<TypeInfo>> order_;
};

// A component that says its fields and operations, as every listed one must.
template <class T>
concept Described = requires(Schema<T>& s) {
    T::describe(s);
};

// The component types registered where their classes are (ENGINE_REGISTER at the end of the class's
// source file) rather than in one long list that every new class touches. addTo() gives them to a
// registry in name order, so that the registry's order does not follow the order the linker put
// the files' initialisers in.
class ComponentList {
public:
    using Add = void (*)(Registry&, const std::string& name);
    struct Entry {
        std::string name;
        Add add = nullptr;
    };

    // The program's own list, which ENGINE_REGISTER fills before main runs.
    static ComponentList& program();

    void list(std::string name, Add add) { entries_.push_back({std::move(name), add}); }
    // Throws std::logic_error, having added nothing, when a name is listed twice; a name the registry
    // holds already is refused by Registry::add.
    void addTo(Registry& r) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

template <class T>
void addListed(Registry& r, const std::string& name) {
    r.add<T>(name);
}

struct Listing {
    Listing(const char* name, ComponentList::Add add) { ComponentList::program().list(name, add); }
};

// A reference field of a placed component that is empty, and not marked optional.
struct UnwiredReference {
    std::string object;  // its full path
    std::string type;
    std::string field;
    std::string what;        // "empty", "an empty list", "item 2 is empty"
    std::string loadedFrom;  // the object's file and line, when it was loaded
    std::string text() const { return object + ": " + type + "." + field + " is " + what; }
};
// Over `root` and everything below it, active or not, in depth-first order.
std::vector<UnwiredReference> unwiredReferences(const GameObject& root);
// Over every object of the loaded scene, in creation order.
std::vector<UnwiredReference> unwiredReferences(const Engine& engine);

// A call of a registered operation on a component, wired in a scene file
// ({"target": "@Obj#Type", "op": "name", "arg": value}) or built in code.
struct OperationCall {
    Ref<Component> target;
    std::string op;
    Json arg;             // null when the operation takes none
    void invoke() const;  // through the engine's callback boundary; an empty target is skipped
};

template <>
struct FieldCodec<OperationCall> {
    static void read(OperationCall& c, const Json& j, LoadContext& ctx);
    static void remap(OperationCall& c, const Remap& m) { m.apply(c.target); }
    static Json write(const OperationCall& c) {
        return Json{{"target", writeReference(c.target.get())}, {"op", c.op}, {"arg", c.arg}};
    }
};

}  // namespace engine

// Registers the component class T under its own name, in the program's list; written once, at the
// end of the class's source file. The static library that holds such files must be linked whole,
// or the linker drops the files nothing else refers to, and their registrations with them.
#define ENGINE_REGISTER(T)                                                           \
    static_assert(::engine::Described<T>, #T " is registered without a describe()"); \
    [[maybe_unused]] static const ::engine::Listing engineListing_##T(#T, &::engine::addListed<T>)
