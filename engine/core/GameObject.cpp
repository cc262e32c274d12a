/*
 * Keeps an object's active state, component list and version counters in step with its place in
 * the tree. A change of activity or components first raises the engine's structure version, then
 * stamps it on the object and its ancestors. Running the hooks is left to the engine, and lookups
 * by type name go through its registry.
 */
#include "engine/core/GameObject.h"

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string n)
    : name(std::move(n)), engine_(&engine), transform_(*this) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
    std::string p = name;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

void GameObject::setActive(bool on) {
    if (on == activeSelf_) return;
    activeSelf_ = on;
    refreshActive();
}

void GameObject::parentChanged() {
    refreshActive();
}

void GameObject::refreshActive() {
    const Transform* p = transform_.parent();
    // The parent's state wins: activeSelf_ true under a hidden parent still gives false.
    const bool now = live_ && !pendingDestroy_ && activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    // Children take only this flag from their parent, so an unchanged result ends the walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    engine_->structureChanged();
    treeChanged();
    if (now)
        engine_->objectActivated(*this);
    else
        engine_->objectDeactivated(*this);
    // A hook above may have changed the state again; children follow what holds now.
    for (Transform* c : std::vector<Transform*>(transform_.children())) c->gameObject().refreshActive();
}

void GameObject::hooksChanged() {
    // Drawn from the engine's count, so that no two states of any objects share a version.
    hooksVersion_ = ++engine_->hooksVersions_;
    engine_->structureChanged();
    treeChanged();
}

void GameObject::treeChanged() {
    // Copies the current number, so structureChanged must run first or the ancestors would keep
    // their old version.
    const uint64_t v = engine_->structureVersion();
    for (Transform* t = &transform_; t; t = t->parent_) t->owner_->treeVersion_ = v;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    hooksChanged();
    Component& ref = *c;
    components_.push_back(std::move(c));
    engine_->componentAttached(ref);
}

Component* GameObject::addByTypeName(std::string_view type) {
    const TypeInfo* info = engine_->registry().find(type);
    if (!info || !info->create) return nullptr;
    auto c = info->create();
    Component* raw = c.get();
    attach(std::move(c));
    return raw;
}

Ref<Component> GameObject::get(std::string_view typeName) const {
    const TypeInfo* info = engine_->registry().find(typeName);
    if (info)
        for (const auto& c : components_)
            if (info->isA(*c)) return Ref<Component>(c.get());
    // The empty handle carries the failed lookup, such as get("Door"), as its label.
    Ref<Component> none;
    none.setLabel(detail::internLabel("get(\"" + std::string(typeName) + "\")"));
    return none;
}

bool GameObject::sendMessage(std::string_view op) {
    bool any = false;
    // By index, with the size read again, since an operation may add components and move the
    // vector's storage.
    for (size_t i = 0; i < components_.size(); ++i)
        if (engine_->invokeOperation(*components_[i], op)) any = true;
    return any;
}

}  // namespace engine
