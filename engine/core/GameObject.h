#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool isStatic = false;   // never moves; static colliders on it feed the nav mesh
    std::string loadedFrom;  // "scenes/Scene/house.json:12" for a loaded object (a copy keeps its original's)

    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    bool compareTag(std::string_view t) const { return tag == t; }
    bool isTemplate() const { return template_; }
    bool destroyed() const { return pendingDestroy_; }
    // Objects are kept, and walked, in this order.
    uint64_t creationOrder() const { return order_; }
    // Rises whenever what its behaviours hear may change (one added, gone, or found to skip a hook),
    // so that what the object hears can be kept until then.
    uint64_t hooksVersion() const { return hooksVersion_; }
    std::string path() const;  // "Root/Child/Leaf"
    // Rises whenever this object or one below it comes or goes, is shown or hidden, changes
    // parents, or gains or loses components: while it stands, a walk of its tree meets what it met
    // before (the engine's structure version, for this tree alone).
    uint64_t treeVersion() const { return treeVersion_; }

    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return Ref<T>(raw);
    }
    Component* addByTypeName(std::string_view type);  // nullptr for an unknown type

    template <class T>
    Ref<T> get() const {
        for (const auto& c : components_)
            if (auto* p = c->template as<T>()) return Ref<T>(p);
        return {};
    }
    // What get<T>() answers, kept in `slot` while that component lives on this object (as
    // Component::getKept keeps it on its own): for hooks that ask another object every frame.
    template <class T>
    Ref<T> getKept(Ref<T>& slot) const {
        const T* p = slot.get();
        if (!p || &p->gameObject() != this) [[unlikely]]
            fetchKept(slot);
        return slot;
    }
    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> out;
        for (const auto& c : components_)
            if (auto* p = c->template as<T>()) out.emplace_back(p);
        return out;
    }
    // By registered type name ("CameraFollowExample"), or a base type's name.
    Ref<Component> get(std::string_view typeName) const;
    // This object first, then its children depth first; inactive ones only when asked.
    template <class T>
    Ref<T> getInChildren(bool includeInactive = false) const {
        Ref<T> found;
        const_cast<GameObject*>(this)->visit(includeInactive, [&](GameObject& o) {
            found = o.get<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        const_cast<GameObject*>(this)->visit(includeInactive, [&](GameObject& o) {
            for (auto& r : o.getAll<T>()) out.push_back(r);
            return true;
        });
        return out;
    }
    template <class T>
    Ref<T> getInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto r = t->gameObject().get<T>()) return r;
        return {};
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the registered operation `op` on every component of this object that has it.
    // Returns false when none has it.
    bool sendMessage(std::string_view op);

    // Depth-first over this object and its children; `fn` returns false to stop.
    template <class Fn>
    bool visit(bool includeInactive, Fn&& fn) {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (Transform* c : std::vector<Transform*>(transform_.children()))
            if (!c->gameObject().visit(includeInactive, fn)) return false;
        return true;
    }

private:
    friend class Engine;
    friend class Behaviour;
    friend class Transform;
    friend class SceneBuilder;
    void attach(std::unique_ptr<Component> c);
    void hooksChanged();
    void parentChanged();
    void refreshActive();
    void treeChanged();  // this object's tree and every tree above it take the structure version
    // getKept's lookup, out of line: the hooks that ask every frame keep a short path.
    template <class T>
    [[gnu::noinline]] void fetchKept(Ref<T>& slot) const {
        slot = get<T>();
    }

    Engine* engine_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool live_ = false;  // in the scene (not a template, not yet being built)
    bool pendingDestroy_ = false;
    bool keep_ = false;
    uint64_t order_ = 0;
    uint64_t hooksVersion_ = 0;
    uint64_t treeVersion_ = 0;
};

template <class T>
Ref<T> Component::get() const {
    return owner_ ? owner_->get<T>() : Ref<T>{};
}

template <class T>
Ref<T> Component::getKept(Ref<T>& slot) const {
    if (!owner_) return slot = Ref<T>{};
    return owner_->getKept(slot);
}

}  // namespace engine
